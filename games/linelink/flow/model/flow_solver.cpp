// The solver (a depth-first search over one pair at a time, pruned by a region test) and the
// route search the controller uses when a finger skips cells.
#include <algorithm>

#include "games/linelink/flow/model/flow_graph.h"

namespace flow {

namespace {

bool Contains(const std::vector<FlowGraph::Vertex*>& list, const FlowGraph::Vertex* v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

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
  while (v && v->AHead && depth <= bound) {
    v = v->AHead;
    ++depth;
  }
  return depth;
}

}  // namespace

int FlowGraph::GridDistance(const Vertex* vertex1, const Vertex* vertex2) {
  int r1 = static_cast<int>(vertex1->location.first);
  int c1 = static_cast<int>(vertex1->location.second);
  int r2 = static_cast<int>(vertex2->location.first);
  int c2 = static_cast<int>(vertex2->location.second);
  return std::abs(r1 - r2) + std::abs(c1 - c2);
}

bool FlowGraph::SetTargets(const std::vector<std::string>& colorPair) {
  targets.clear();
  for (auto& v : vertexList) {
    v->target = nullptr;
    v->reachable = true;
    v->regionVisited = false;
  }
  for (std::size_t k = 0; k + 1 < colorPair.size(); k += 2) {
    Vertex* a = GetVertex(colorPair[k]);
    Vertex* b = GetVertex(colorPair[k + 1]);
    a->target = b;
    b->target = a;
    targets.push_back(a);
    targets.push_back(b);
  }
  return CheckRegions(nullptr);
}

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

FlowGraph::Vertex* FlowGraph::FindNextVertex(Vertex* current, Vertex* target, Vertex* lastReachVertex) {
  while (true) {
    if (current->edge.empty()) return nullptr;
    int lowerBound = lastReachVertex ? GridDistance(target, lastReachVertex) : -1;
    Vertex* choice = nullptr;
    int best = 10000;
    for (Vertex* v : current->edge) {
      if (v == lastReachVertex || !v->reachable || Contains(current->pathChildReached, v)) continue;
      if (v->IsEndpoint() && v != target) continue;
      int d = GridDistance(target, v);
      if (lowerBound <= d && d < best) {
        best = d;
        choice = v;
      }
    }
    if (!choice || choice == target) return choice;
    // The candidate carries the pair's target during the test, so that it counts as the
    // open end of this pair.
    choice->target = target;
    bool fits = CheckRegions(choice);
    choice->target = nullptr;
    if (fits) return choice;
    current->pathChildReached.push_back(choice);
  }
}

bool FlowGraph::CheckRegions(Vertex* vertexInPath) {
  // Phase 1: a free cell with no way on, or a plain cell that could only be a dead end.
  for (auto& owned : vertexList) {
    Vertex* v = owned.get();
    v->regionVisited = false;
    if (!v->reachable) continue;
    std::size_t count = FreeNeighbours(v, nullptr).size();
    if (count == 0) return false;
    if (count == 1 && !v->IsEndpoint()) return false;
  }

  // Phase 2: every region of free plain cells must be reachable by a pair that can still
  // meet, inside it or through a region not explored yet.
  std::vector<Vertex*> pending;
  std::vector<Vertex*> paired;
  std::vector<Vertex*> stack;
  std::size_t seedFrom = 0;
  while (true) {
    Vertex* seed = nullptr;
    for (; seedFrom < vertexList.size(); ++seedFrom) {
      Vertex* v = vertexList[seedFrom].get();
      if (v->reachable && !v->regionVisited && !v->IsEndpoint()) {
        seed = v;
        break;
      }
    }
    if (!seed) return pending.empty();

    std::vector<Vertex*> ends;
    seed->regionVisited = true;
    stack.clear();
    stack.push_back(seed);
    while (!stack.empty()) {
      Vertex* top = stack.back();
      Vertex* pushed = nullptr;
      for (Vertex* v : top->edge) {
        if (!v->reachable) continue;
        if (v->IsEndpoint()) {
          if (!Contains(ends, v)) ends.push_back(v);
        } else if (!v->regionVisited) {
          v->regionVisited = true;
          pushed = v;
          break;
        }
      }
      if (pushed) {
        stack.push_back(pushed);
      } else {
        stack.pop_back();
      }
    }

    if (ends.empty()) return false;

    for (Vertex* e : ends) {
      if (Contains(ends, e->target)) {
        Remove(pending, e);
        Remove(pending, e->target);
        paired.push_back(e);
        paired.push_back(e->target);
      } else if (vertexInPath == nullptr ||
                 (e != vertexInPath->target && !vertexInPath->IsNeighbour(vertexInPath->target))) {
        if (!Contains(paired, e)) pending.push_back(e);
      }
    }

    for (Vertex* p : pending) {
      bool open = false;
      for (Vertex* v : p->edge) {
        if (v->reachable && !v->regionVisited && !v->IsEndpoint()) {
          open = true;
          break;
        }
      }
      if (!open) return false;
    }
  }
}

bool FlowGraph::CoversAll(const std::vector<Path>& result) const {
  std::size_t total = 0;
  for (const Path& p : result) total += p.Count();
  return total == vertexList.size();
}

std::vector<FlowGraph::Path> FlowGraph::Solve(const std::vector<std::string>& colorPair, long maxSteps) {
  stepLimitHit = false;
  lastSolveSteps = 0;
  // An odd list or a name that is no cell of the board cannot be set up at all.
  bool wellFormed = colorPair.size() % 2 == 0;
  for (const std::string& name : colorPair) wellFormed = wellFormed && GetVertex(name) != nullptr;
  if (!wellFormed || !SetTargets(colorPair)) {
    Log("target fail:" + JoinNames(colorPair));
    return {};
  }
  Vertex* s = PickStart();
  if (!s) {
    Log("target fail 1:" + JoinNames(colorPair));
    return {};
  }
  std::vector<Path> result;
  Path current;
  s->reachable = false;
  current.Add(s);
  Vertex* last = nullptr;

  // Takes the last accepted path back to search it further.
  auto reopen = [&]() {
    current = std::move(result.back());
    result.pop_back();
    last = current.Pop();
    last->reachable = true;
    s = current.Get(0);
  };

  while (true) {
    ++lastSolveSteps;
    if (maxSteps > 0 && lastSolveSteps > maxSteps) {
      stepLimitHit = true;
      Log("step limit:" + std::to_string(maxSteps));
      return {};
    }
    if (current.IsEmpty()) {
      Log("logic fail");
      return {};
    }
    Vertex* head = current.Get(-1);
    Vertex* goal = s->target;
    if (head == goal) {
      // Two end points side by side are never joined directly.
      if (CheckRegions(nullptr) && current.Count() != 2) {
        result.push_back(std::move(current));
        current = Path();
        s = PickStart();
        if (s) {
          s->reachable = false;
          current.Add(s);
          last = nullptr;
        } else if (CoversAll(result)) {
          answer = result;
          Log("success");
          return result;
        } else {
          reopen();
        }
      } else {
        last = current.Pop();
        last->reachable = true;
      }
      continue;
    }
    Vertex* next = FindNextVertex(head, goal, last);
    if (next) {
      current.Add(next);
      next->reachable = false;
      head->pathChildReached.push_back(next);
      last = nullptr;
    } else {
      last = current.Pop();
      last->reachable = true;
      head->pathChildReached.clear();
      if (current.IsEmpty() && !result.empty()) reopen();
    }
  }
}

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
      if (choice->AHead != start && SearchDepth(start, bound) < SearchDepth(choice->AHead, bound)) {
        choice->AHead = start;
      }
      if (choice == end) {
        std::vector<Vertex*> route;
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

void FlowGraph::ClearSearchLinks() {
  for (auto& v : vertexList) v->AHead = nullptr;
}

}  // namespace flow
