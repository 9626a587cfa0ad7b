/*
 * Produces levels by planning paths on a grid and replaying them as pointer input on an
 * EditorBoard. Make repeats two stages: PlanDrawing yields strokes and end pipes without touching
 * the editor, then DrawAndFinish enters them, has the editor check and mix the board, and measures
 * the result with SolveByTaps. The planning and the editor draw from the same random_, so a level
 * depends on the seed and on the draws made before it; reordering draws changes the levels.
 */
#include "games/pipe/plumber/model/level_maker.h"

#include <algorithm>

#include "games/pipe/plumber/model/solution.h"

namespace Plumber {

PathLevelMaker::PathLevelMaker(std::filesystem::path scratchFolder, std::uint64_t seed)
    : random_(seed), editor_(std::move(scratchFolder)) {
  // The lambda keeps `this`, so the maker must stay at one address while editor_ can call it. It
  // is installed before Start so the editor has the seeded generator from the beginning.
  editor_.SetRandom([this](int lo, int hi) { return random_.Int(lo, hi); });
  editor_.Start();
}

namespace {

// Cells are numbered row by row, and the column tests stop a step from wrapping into another row:
// with size 5, cell 9 gives 4, 14 and 8 but not 10.
std::vector<int> FreeNeighbours(int cell, const std::vector<bool>& taken, int size) {
  std::vector<int> result;
  const int row = cell / size, column = cell % size;
  if (row > 0) result.push_back(cell - size);
  if (row + 1 < size) result.push_back(cell + size);
  if (column > 0) result.push_back(cell - 1);
  if (column + 1 < size) result.push_back(cell + 1);
  std::erase_if(result, [&](int c) { return taken[static_cast<size_t>(c)]; });
  return result;
}

}  // namespace

// A self-avoiding walk over free cells, as long as it can make it up to `length` cells (the
// first included): a depth-first search in random order with a budget of steps, keeping the
// longest walk seen.
std::vector<int> PathLevelMaker::Walk(int from, int length, const std::vector<bool>& taken, int size) {
  std::vector<bool> used = taken;
  std::vector<int> path{from}, best{from};
  used[static_cast<size_t>(from)] = true;
  // Runs parallel to `path`: each entry holds the untried neighbours of the path cell at that
  // depth. They are free again whenever the search returns there, because backtracking releases
  // the deeper cells.
  std::vector<std::vector<int>> options{FreeNeighbours(from, used, size)};
  random_.Shuffle(options.back());
  int budget = 4000;
  // Forward and backward steps both spend the budget. An empty path means the search is exhausted,
  // and testing it first keeps options.back() off an empty vector.
  while (!path.empty() && static_cast<int>(best.size()) < length && budget-- > 0) {
    if (options.back().empty()) {
      used[static_cast<size_t>(path.back())] = false;
      path.pop_back();
      options.pop_back();
      continue;
    }
    const int next = options.back().back();
    options.back().pop_back();
    path.push_back(next);
    used[static_cast<size_t>(next)] = true;
    if (path.size() > best.size()) best = path;
    options.push_back(FreeNeighbours(next, used, size));
    random_.Shuffle(options.back());
  }
  return best;
}

std::optional<PathLevelMaker::Drawing> PathLevelMaker::PlanDrawing(const LevelPlan& plan) {
  const int size = plan.size;
  const int cells = size * size;
  std::vector<bool> taken(static_cast<size_t>(cells), false);
  Drawing drawing;
  const int networks = static_cast<int>(plan.networks.size());
  // Cells per network, at least 3. Size 5 with coverage 0.5 gives 12 cells, so two networks get 6
  // each; a branched one plans 6 * 3 / 5 = 3 for its main path and leaves 3 for the branch.
  const int share = std::max(3, static_cast<int>(plan.coverage * static_cast<float>(cells)) / std::max(1, networks));
  for (const NetworkPlan& network : plan.networks) {
    const bool branched = network.sources.size() + network.destinations.size() == 3;
    const int mainLength = branched ? std::max(3, share * 3 / 5) : share;
    std::vector<int> starts;
    for (int c = 0; c < cells; ++c) {
      if (!taken[static_cast<size_t>(c)] && !FreeNeighbours(c, taken, size).empty()) starts.push_back(c);
    }
    if (starts.empty()) return std::nullopt;
    std::vector<int> main = plan.fixedPath.empty() ? Walk(starts[random_.Index(starts.size())], mainLength, taken, size)
                                                   : plan.fixedPath;
    // Three cells are the least that leave an inner cell, which is where a branch has to join.
    if (main.size() < 3) return std::nullopt;
    for (int c : main) taken[static_cast<size_t>(c)] = true;
    drawing.strokes.push_back(main);

    std::vector<int> branch;
    if (branched) {
      // A branch leaves an inner cell of the main path sideways and ends at the third end pipe.
      std::vector<std::pair<int, int>> joints;
      for (size_t i = 1; i + 1 < main.size(); ++i) {
        for (int k : FreeNeighbours(main[i], taken, size)) joints.emplace_back(main[i], k);
      }
      if (joints.empty()) return std::nullopt;
      const auto [joint, first] = joints[random_.Index(joints.size())];
      branch = Walk(first, std::max(2, share - static_cast<int>(main.size())), taken, size);
      if (branch.size() < 2) return std::nullopt;
      for (int c : branch) taken[static_cast<size_t>(c)] = true;
      // Reversed so that the stroke runs from the branch's far end to the joint, the cell it
      // shares with the main stroke.
      std::vector<int> stroke(branch.rbegin(), branch.rend());
      stroke.push_back(joint);
      drawing.strokes.push_back(stroke);
    }

    using End = Drawing::End;
    // Two sources need exactly one destination: `branch` is filled only for three ends in total,
    // and its last cell becomes the second source.
    if (network.sources.size() == 2) {
      drawing.ends.push_back(End{PipeKind::First, network.sources[0], main.front()});
      drawing.ends.push_back(End{PipeKind::First, network.sources[1], branch.back()});
      drawing.ends.push_back(End{PipeKind::Last, network.destinations[0], main.back()});
    } else {
      drawing.ends.push_back(End{PipeKind::First, network.sources[0], main.front()});
      drawing.ends.push_back(End{PipeKind::Last, network.destinations[0], main.back()});
      if (branched) drawing.ends.push_back(End{PipeKind::Last, network.destinations[1], branch.back()});
    }
  }
  return drawing;
}

std::optional<PlumberLevelData> PathLevelMaker::DrawAndFinish(const LevelPlan& plan, const Drawing& drawing, int id) {
  EditorBoard& e = editor_;
  e.SelectLevel(id);
  e.OnDropDownSelectedChanged(plan.size - kMinBoardSide);
  for (const std::vector<int>& stroke : drawing.strokes) {
    e.PointerDown(stroke.front(), PointerButton::Left, false, false);
    for (size_t i = 1; i < stroke.size(); ++i) e.PointerEnter(stroke[i], true, PointerButton::Left, false, false);
    e.PointerUp(stroke.back(), PointerButton::Left, false, false);
  }
  for (const Drawing::End& end : drawing.ends) {
    e.SelectColor(end.color);
    if (!e.BeginPaletteDrag(end.kind)) {
      lastError_ = "the palette offers no such end pipe";
      return std::nullopt;
    }
    e.EndDrag(end.cell);
  }
  e.OnBtnMix();
  if (e.GetEditState() != EditState::Save) {
    lastError_ = "the editor's check refused the drawing: " + e.TextError();
    return std::nullopt;
  }
  if (plan.guide) {
    // Three quarter turns clockwise put every pipe one tap short of its solution.
    for (const EditorCell& cell : e.Cells()) {
      const bool normal = std::any_of(cell.pipes.begin(), cell.pipes.end(),
                                      [](const auto& t) { return t->GetBasePipe().IsNormal(); });
      if (!normal) continue;
      for (int i = 0; i < 3; ++i) e.Click(cell.Vertex, PointerButton::Left, true, false);
    }
  } else {
    for (int attempt = 0; attempt < 8; ++attempt) {
      e.OnBtnMix();
      const auto taps = SolveByTaps(e.GetSaveLs_Pipe());
      // A mix is accepted once the solution has at least one tap per three tiles, so 12 tiles need
      // 4 taps. After eight misses the last mix stands.
      if (taps && taps->size() * 3 >= e.TilesInCellOrder().size()) break;
    }
  }
  PlumberLevelData level = e.GetSaveLs_Pipe();
  level.Id = id;
  // Solved again because the loop may have ended on a mix that missed its test. No solution and a
  // solution of zero taps are both refused.
  const auto taps = SolveByTaps(level);
  if (!taps || taps->empty()) {
    lastError_ = "the shuffle left the level solved";
    return std::nullopt;
  }
  return level;
}

std::optional<PlumberLevelData> PathLevelMaker::Make(const LevelPlan& plan, int id) {
  lastError_.clear();
  // Retries carry on from the current random state, so random paths can differ. Judge success by
  // the returned value: lastError_ may still hold an earlier attempt's reason.
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::optional<Drawing> drawing = PlanDrawing(plan);
    if (!drawing) {
      lastError_ = "no room for the paths";
      continue;
    }
    if (auto level = DrawAndFinish(plan, *drawing, id)) return level;
  }
  return std::nullopt;
}

}  // namespace Plumber
