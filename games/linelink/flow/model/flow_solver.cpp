// The solver (the level order search, after the pruned search's proof that no answer exists
// where it has one) and the route search the controller uses when a finger skips cells.
#include <algorithm>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"
#include "games/linelink/flow/model/level_order_search.h"

namespace flow {

namespace {

bool Contains(const std::vector<FlowGraph::Vertex*>& list, const FlowGraph::Vertex* v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Takes out the first match only, and leaves the list as it is when `v` is not in it.
void Remove(std::vector<FlowGraph::Vertex*>& list, const FlowGraph::Vertex* v) {
  auto it = std::find(list.begin(), list.end(), v);
  if (it != list.end()) list.erase(it);
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += ",";
    text += names[i];
  }
  return text;
}

// Steps from `v` along the route-search links to a vertex without one.
std::size_t SearchDepth(const FlowGraph::Vertex* v, std::size_t bound) {
  std::size_t depth = 0;
  // The bound ends the count at `bound` + 1 even if the links ran in a circle, so the walk cannot
  // hang.
  while (v && v->AHead && depth <= bound) {
    v = v->AHead;
    ++depth;
  }
  return depth;
}

}  // namespace

// Both searches are kept with the graph and reused, so the tables they have grown, such as the
// pruned search's dead states, need not be allocated again for the next call.
struct FlowGraph::SearchScratch {
  LevelOrderSearch levelOrder;
  FlowSearch pruned;
};

// These are defaulted below the full SearchScratch because a unique_ptr can destroy what it owns
// only where that type is complete.
FlowGraph::FlowGraph() = default;
FlowGraph::~FlowGraph() = default;
FlowGraph::FlowGraph(FlowGraph&&) noexcept = default;
FlowGraph& FlowGraph::operator=(FlowGraph&&) noexcept = default;

// Row steps plus column steps: (1, 4) to (3, 1) gives 2 + 3 = 5. The casts come before the
// subtraction so that a difference can be negative.
int FlowGraph::GridDistance(const Vertex* vertex1, const Vertex* vertex2) {
  int r1 = static_cast<int>(vertex1->location.first);
  int c1 = static_cast<int>(vertex1->location.second);
  int r2 = static_cast<int>(vertex2->location.first);
  int c2 = static_cast<int>(vertex2->location.second);
  return std::abs(r1 - r2) + std::abs(c1 - c2);
}

// More lenient than Solve: a pair with an unknown name is left out and an odd last name is
// ignored. The result speaks only for the pairs that were kept.
bool FlowGraph::SetTargets(const std::vector<std::string>& colorPair) {
  std::vector<int> ends;
  for (std::size_t k = 0; k + 1 < colorPair.size(); k += 2) {
    const Vertex* a = GetVertex(colorPair[k]);
    const Vertex* b = GetVertex(colorPair[k + 1]);
    if (a == nullptr || b == nullptr) continue;
    ends.push_back(a->Index());
    ends.push_back(b->Index());
  }
  SetTargetsOnly(ends);
  return CheckRegions(nullptr);
}

// Picks the reachable end point with the fewest free neighbours. The strict comparison leaves a
// tie with the earlier one in `targets`; the result is null when no end point is reachable.
FlowGraph::Vertex* FlowGraph::PickStart() const {
  Vertex* best = nullptr;
  std::size_t fewest = 100;
  for (Vertex* v : targets) {
    if (!v->reachable) continue;
    std::size_t count = FreeNeighbours(v, v->target).size();
    if (count < fewest) {
      fewest = count;
      best = v;
    }
  }
  return best;
}

// Resets the level order search and copies each vertex's free flag and target into it, so whatever
// that search held before is lost. Null means the board is too large or is not a full square. The
// pointer belongs to `search_`.
LevelOrderSearch* FlowGraph::LoadLevelOrder() {
  // The search's sets hold boards up to the largest side a level may have.
  if (Side() > kMaxSide || vertexList.size() != static_cast<std::size_t>(Side()) * static_cast<std::size_t>(Side())) {
    return nullptr;
  }
  if (!search_) search_ = std::make_unique<SearchScratch>();
  LevelOrderSearch& order = search_->levelOrder;
  order.Reset(Side());
  for (std::size_t i = 0; i < vertexList.size(); ++i) {
    const Vertex* v = vertexList[i].get();
    order.SetFree(static_cast<int>(i), v->reachable);
    order.SetTarget(static_cast<int>(i), v->target ? v->target->Index() : -1);
  }
  return &order;
}

// Translates between the vertices and the search's cell indices: the children already tried go in
// as a four-bit mask, bit d standing for direction d, and the newly refused ones are written back.
FlowGraph::Vertex* FlowGraph::FindNextVertex(Vertex* current, Vertex* target, Vertex* lastReachVertex) {
  LevelOrderSearch* loaded = current && target ? LoadLevelOrder() : nullptr;
  if (loaded == nullptr) return nullptr;
  LevelOrderSearch& order = *loaded;
  const int at = current->Index();
  std::uint8_t tried = 0;
  for (int d = 0; d < 4; ++d) {
    const int n = order.Neighbour(at, d);
    for (const Vertex* v : current->pathChildReached) tried |= (n >= 0 && v->Index() == n) ? (1U << d) : 0U;
  }
  order.SetTried(at, tried);
  const int next = order.FindNextVertex(at, target->Index(), lastReachVertex ? lastReachVertex->Index() : -1);
  // The candidates the region test refused join the cell's tried list.
  const std::uint8_t refused = static_cast<std::uint8_t>(order.Tried(at) & ~tried);
  // With 0001 going in and 0101 coming out, `refused` is 0100, so only the neighbour in direction
  // 2 is added and earlier entries are not repeated.
  for (int d = 0; d < 4; ++d) {
    if (refused & (1U << d)) current->pathChildReached.push_back(VertexAt(order.Neighbour(at, d)));
  }
  return VertexAt(next);
}

// Also returns false when the board cannot be loaded; the visited marks are cleared by then.
bool FlowGraph::CheckRegions(Vertex* vertexInPath) {
  for (auto& v : vertexList) v->regionVisited = false;
  LevelOrderSearch* order = LoadLevelOrder();
  return order != nullptr && order->CheckRegions(vertexInPath ? vertexInPath->Index() : -1);
}

// Only totals are compared, so this relies on paths that share no cell.
bool FlowGraph::CoversAll(const std::vector<Path>& result) const {
  std::size_t total = 0;
  for (const Path& p : result) total += p.Count();
  return total == vertexList.size();
}

// An empty result covers refused input, no solution and the step limit; `stepLimitHit` singles out
// the last. `answer` changes only on success.
std::vector<FlowGraph::Path> FlowGraph::Solve(const std::vector<std::string>& colorPair, long maxSteps) {
  stepLimitHit = false;
  lastSolveSteps = 0;
  // An odd list, a name that is no cell of the board or a cell named twice cannot be set up.
  std::vector<int> ends;
  // The side is checked before CellIndices multiplies it by itself, and the targets are not
  // touched until the whole list has passed.
  bool wellFormed = colorPair.size() % 2 == 0 && Side() <= kMaxSide && CellIndices(Side(), colorPair, ends) &&
                    vertexList.size() == static_cast<std::size_t>(Side()) * static_cast<std::size_t>(Side());
  if (wellFormed) {
    // A copy is sorted because the order of `ends` carries the pairs. Cells 5, 2, 5, 9 become 2,
    // 5, 5, 9, which puts the repeat side by side.
    std::vector<int> sorted = ends;
    std::sort(sorted.begin(), sorted.end());
    wellFormed = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
  }
  if (!wellFormed) {
    Log("target fail:" + JoinNames(colorPair));
    return {};
  }
  SetTargetsOnly(ends);
  if (!search_) search_ = std::make_unique<SearchScratch>();
  LevelOrderSearch& order = search_->levelOrder;
  const LevelOrderSearch::Setup setup = order.Start(Side(), ends);
  if (setup != LevelOrderSearch::Setup::kReady) {
    for (auto& v : vertexList) v->reachable = true;
    Log((setup == LevelOrderSearch::Setup::kRegionsFail ? "target fail:" : "target fail 1:") + JoinNames(colorPair));
    return {};
  }

  // End points that the pruned search proves apart have no answer in the level order either:
  // a search that has not ended after a first stretch asks for that proof, and fails at once
  // with it instead of searching every order.
  order.SetStepLimit(maxSteps);
  // The first slice grows with the number of cells. kRunning afterwards means that only the slice
  // ended, and the later Run call carries on with the same search.
  SearchStatus status = order.Run(kFirstStretch * static_cast<long>(vertexList.size()));
  if (status == SearchStatus::kRunning) {
    FlowSearch& pruned = search_->pruned;
    pruned.SetLimits(maxSteps > 0 ? maxSteps : kProofSteps, 0);
    pruned.Start(Side(), ends);
    // Only a proof of no solution is used. If the pruned search solves the board or gives up, the
    // level order still has to find the answer itself.
    if (pruned.Run() == SearchStatus::kNoSolution) {
      lastSolveSteps = order.steps() + pruned.steps();
      for (auto& v : vertexList) v->reachable = true;
      Log("logic fail");
      return {};
    }
    status = order.Run();
  }
  lastSolveSteps = order.steps();
  // Copied before the status is examined, so the vertices show the search's free cells after a
  // failure or a step limit too.
  for (std::size_t i = 0; i < vertexList.size(); ++i) vertexList[i]->reachable = order.IsFree(static_cast<int>(i));
  if (status == SearchStatus::kStepLimit) {
    stepLimitHit = true;
    Log("step limit:" + std::to_string(maxSteps));
    return {};
  }
  if (status != SearchStatus::kSolved) {
    Log("logic fail");
    return {};
  }
  answer = ToPaths(order.Paths());
  Log("success");
  return answer;
}

// Expects valid, distinct cell indices, since the vertices are used unchecked. The two ends of a
// pair stand next to each other in `targets`.
void FlowGraph::SetTargetsOnly(const std::vector<int>& ends) {
  targets.clear();
  for (auto& v : vertexList) {
    v->target = nullptr;
    v->reachable = true;
    v->regionVisited = false;
  }
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
    Vertex* a = VertexAt(ends[k]);
    Vertex* b = VertexAt(ends[k + 1]);
    a->target = b;
    b->target = a;
    targets.push_back(a);
    targets.push_back(b);
  }
}

// The end points are read off each path's first and last cell. An empty path adds no targets but
// keeps its place in `answer`.
void FlowGraph::SetAnswer(const std::vector<std::vector<int>>& cells) {
  std::vector<int> ends;
  for (const std::vector<int>& path : cells) {
    if (path.empty()) continue;
    ends.push_back(path.front());
    ends.push_back(path.back());
  }
  SetTargetsOnly(ends);
  answer = ToPaths(cells);
}

std::vector<FlowGraph::Path> FlowGraph::ToPaths(const std::vector<std::vector<int>>& cells) const {
  std::vector<Path> paths(cells.size());
  for (std::size_t p = 0; p < cells.size(); ++p) {
    paths[p].path.reserve(cells[p].size());
    for (int cell : cells[p]) paths[p].Add(VertexAt(cell));
  }
  return paths;
}

// A greedy depth-first walk: it steps to the cheapest neighbour not yet closed and backs up along
// `stack` at a dead end. AHead links each vertex to the one it was reached from. The route runs
// from start to end, both included, and is empty when none is found.
std::vector<FlowGraph::Vertex*> FlowGraph::FindPath(Vertex* start, Vertex* end, const CostFunction& cost) {
  std::vector<Vertex*> open{start};
  std::vector<Vertex*> closed;
  std::vector<Vertex*> stack;
  const std::size_t bound = vertexList.size();
  Vertex* first = start;
  while (start) {
    Vertex* choice = nullptr;
    int best = 10000;
    for (Vertex* v : FreeNeighbours(start, end)) {
      // Skipping closed vertices before any link is written keeps the starting vertex without a
      // link, so it stays at depth 0.
      if (Contains(closed, v)) continue;
      if (!Contains(open, v)) {
        open.push_back(v);
        v->AHead = start;
      }
      int c = cost(end, v);
      if (c < best) {
        best = c;
        choice = v;
      }
    }
    closed.push_back(start);
    Remove(open, start);
    if (choice) {
      stack.push_back(start);
      // Relinks only for a strictly shorter way: if `start` is at depth 2 and the old link at
      // depth 5, the choice moves from depth 6 to 3.
      if (choice->AHead != start && SearchDepth(start, bound) < SearchDepth(choice->AHead, bound)) {
        choice->AHead = start;
      }
      if (choice == end) {
        std::vector<Vertex*> route;
        // The links lead backwards from the end, so the route is gathered in reverse and must be
        // read before they are cleared.
        for (Vertex* at = end; at && route.size() <= bound; at = at->AHead) {
          route.push_back(at);
          if (at == first) break;
        }
        std::reverse(route.begin(), route.end());
        ClearSearchLinks();
        return route;
      }
      start = choice;
    } else if (!stack.empty()) {
      start = stack.back();
      stack.pop_back();
    } else {
      start = nullptr;
    }
  }
  ClearSearchLinks();
  return {};
}

// FindPath calls this on both ways out, as links left behind would distort the depths of the next
// search.
void FlowGraph::ClearSearchLinks() {
  for (auto& v : vertexList) v->AHead = nullptr;
}

}  // namespace flow
