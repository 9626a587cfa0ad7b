/*
 * Draws pairs of end points on a square grid and searches each draw until one yields a level with
 * a stored answer. GeneratorRun keeps the state between slices: Advance moves from draw to pruned
 * search to level order search, returns to the draw when a try fails, and ends through Accept or
 * Finish. The searches work on the cell indices in ends_; the graph receives paths only in Accept.
 * Generate drives a run to its end in one call, while SolveEndPoints applies the same two searches
 * to end points the caller already has.
 */
#include "games/linelink/flow/model/level_generator.h"

#include <algorithm>
#include <chrono>

namespace flow {

int GeneratorRandom::Below(int bound) {
  if (bound <= 0) return 0;
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  // The largest multiple of range that fits. For bound 10 the remainder is 5, so the top six
  // values are redrawn; without that, low results would come up slightly more often.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t value = 0;
  do {
    value = engine_();
  } while (value >= limit);
  return static_cast<int>(value % range);
}

std::vector<std::string> LevelGenerator::PickEndpoints(const FlowGraph& graph, int pairCount, GeneratorRandom& random) {
  std::vector<std::string> names;
  if (pairCount < 1 || graph.vertexList.size() < static_cast<std::size_t>(pairCount) * 2) return names;
  std::vector<const Vertex*> remaining;
  for (const auto& v : graph.vertexList) remaining.push_back(v.get());
  for (int i = 0; i < pairCount * 2; ++i) {
    int count = static_cast<int>(remaining.size());
    // From 0 to count - 2: the last remaining cell is left out of the draw.
    int index = count > 1 ? random.Below(count - 1) : 0;
    names.push_back(remaining[static_cast<std::size_t>(index)]->name);
    // Erasing keeps the remaining cells in grid order, so the cells a seed picks depend on it;
    // swapping in the last cell would change them.
    remaining.erase(remaining.begin() + index);
  }
  return names;
}

std::string LevelGenerator::CheckSettings(const GeneratorSettings& settings) {
  if (settings.rectLength < 2 || settings.rectLength > FlowGraph::kMaxSide) {
    return "side " + std::to_string(settings.rectLength) + " is outside 2.." + std::to_string(FlowGraph::kMaxSide);
  }
  // Each pair needs two cells of its own: side 7 has 49, so 24 pairs pass and 25 are refused.
  if (settings.colorPairCount < 1 || settings.colorPairCount * 2 > settings.rectLength * settings.rectLength) {
    return std::to_string(settings.colorPairCount) + " pairs do not fit a " + std::to_string(settings.rectLength) +
           "x" + std::to_string(settings.rectLength) + " grid";
  }
  return {};
}

GeneratorResult LevelGenerator::Generate(const GeneratorSettings& settings, GeneratorRandom& random) {
  GeneratorRun run(settings, random);
  // Slices only matter to a caller that draws frames; here one large slice follows another.
  while (!run.Advance(1000000)) {
  }
  return run.TakeResult();
}

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GeneratorRun::GeneratorRun(const GeneratorSettings& settings, GeneratorRandom& random)
    : settings_(settings), random_(random), begin_(Now()) {
  // A refused run is done before its graph and searches exist; Advance returns on done_ and so
  // does not touch the null pointers.
  if (std::string refused = LevelGenerator::CheckSettings(settings_); !refused.empty()) {
    Finish(refused);
    return;
  }
  graph_ = FlowGraph::CreateGrid(settings_.rectLength);
  pruned_ = std::make_unique<FlowSearch>();
  levelOrder_ = std::make_unique<LevelOrderSearch>();
}

GeneratorRun::~GeneratorRun() = default;

void GeneratorRun::Finish(std::string failure) {
  done_ = true;
  result_.failure = std::move(failure);
  Log("generation gave up: " + result_.failure);
}

void GeneratorRun::Accept(const std::vector<std::vector<int>>& paths) {
  graph_->ResetState();
  graph_->SetAnswer(paths);
  // This leaves graph_ null, so done_ has to be set with it to keep Advance from drawing again.
  result_.level = std::move(graph_);
  done_ = true;
}

bool GeneratorRun::Advance(long stepBudget) {
  sliceSteps_ = 0;
  if (done_) return true;
  const long budget = std::max(1L, stepBudget);
  while (!done_ && sliceSteps_ < budget) {
    if (phase_ == Phase::kDraw) {
      if (result_.tries >= settings_.maxTries) {
        Finish("no solvable end points in " + std::to_string(settings_.maxTries) + " tries");
        break;
      }
      // Checked only between tries, so a search under way is not cut short; pauses between slices
      // count too.
      if (settings_.maxSeconds > 0 && Now() - begin_ > settings_.maxSeconds) {
        Finish("no level in " + std::to_string(static_cast<long>(settings_.maxSeconds)) + " s (" +
               std::to_string(result_.tries) + " tries)");
        break;
      }
      ++result_.tries;
      // The draw itself costs a step, so a slice ends even if no draw leads to any search steps.
      ++sliceSteps_;
      const std::vector<std::string> names = LevelGenerator::PickEndpoints(*graph_, settings_.colorPairCount, random_);
      CellIndices(settings_.rectLength, names, ends_);
      pruned_->SetLimits(std::min(settings_.maxSteps, settings_.pruneSteps), 0);
      pruned_->Start(settings_.rectLength, ends_);
      phase_ = Phase::kPruned;
      continue;
    }
    FlowSearch& pruned = *pruned_;
    if (phase_ == Phase::kPruned) {
      // The counter runs over the whole search, so only the difference belongs to this slice: from
      // 300 to 500 charges 200.
      const long before = pruned.steps();
      const SearchStatus status = pruned.Run(budget - sliceSteps_);
      sliceSteps_ += pruned.steps() - before;
      result_.steps += pruned.steps() - before;
      // The phase stays as it is, so the next Advance resumes this same search.
      if (status == SearchStatus::kRunning) break;
      const bool tryLevelOrder =
          status == SearchStatus::kSolved || (settings_.levelOrderOnly && status != SearchStatus::kNoSolution);
      if (!tryLevelOrder) {
        phase_ = Phase::kDraw;
        continue;
      }
      // The level order's answer where it has one in time: the answer Solve gives.
      if (levelOrder_->Start(settings_.rectLength, ends_) != LevelOrderSearch::Setup::kReady) {
        // Without levelOrderOnly only a solved pruned search gets this far, so its paths are a
        // full answer to fall back on.
        if (settings_.levelOrderOnly) {
          phase_ = Phase::kDraw;
        } else {
          Accept(pruned.Paths());
        }
        continue;
      }
      levelOrder_->SetStepLimit(settings_.maxSteps);
      phase_ = Phase::kLevelOrder;
      continue;
    }
    const long before = levelOrder_->steps();
    // The loop condition keeps this argument at 1 or more; 0 would mean no bound.
    const SearchStatus status = levelOrder_->Run(budget - sliceSteps_);
    sliceSteps_ += levelOrder_->steps() - before;
    result_.steps += levelOrder_->steps() - before;
    if (status == SearchStatus::kRunning) break;
    if (status == SearchStatus::kSolved) {
      Accept(levelOrder_->Paths());
    } else if (settings_.levelOrderOnly) {
      phase_ = Phase::kDraw;
    } else {
      Accept(pruned.Paths());
    }
  }
  return done_;
}

EndPointAnswer SolveEndPoints(int side, const std::vector<int>& ends, long maxSteps) {
  EndPointAnswer result;
  FlowSearch pruned;
  pruned.SetLimits(maxSteps, 0);
  pruned.Start(side, ends);
  result.status = pruned.Run();
  result.steps = pruned.steps();
  if (result.status != SearchStatus::kSolved) return result;
  LevelOrderSearch levelOrder;
  if (levelOrder.Start(side, ends) == LevelOrderSearch::Setup::kReady) {
    levelOrder.SetStepLimit(maxSteps);
    // Kept apart from result.status, which stays kSolved when this search fails and the pruned
    // paths are used.
    const SearchStatus status = levelOrder.Run();
    result.steps += levelOrder.steps();
    if (status == SearchStatus::kSolved) {
      result.paths = levelOrder.Paths();
      return result;
    }
  }
  result.paths = pruned.Paths();
  return result;
}

}  // namespace flow
