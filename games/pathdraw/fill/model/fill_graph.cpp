#include "games/pathdraw/fill/model/fill_graph.h"

#include <algorithm>
#include <cstdlib>

namespace fill {

FillGraph::FillGraph(int side) : length(side) {
  cells.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) cells[static_cast<std::size_t>(i * side + j)] = std::make_unique<FillVertex>(i, j);
}

FillVertex* FillGraph::At(int row, int column) const {
  return Inside(row, column) ? cells[static_cast<std::size_t>(row * length + column)].get() : nullptr;
}

FillVertex* FillGraph::At(int index) const {
  return index >= 0 && index < length * length ? cells[static_cast<std::size_t>(index)].get() : nullptr;
}

FillVertex* FillGraph::Place(int row, int column, FillKind kind) {
  std::unique_ptr<FillVertex> cell;
  switch (kind) {
    case FillKind::Normal: cell = std::make_unique<FillVertex>(row, column); break;
    case FillKind::Blocked: cell = std::make_unique<FillBlockedVertex>(row, column); break;
    case FillKind::Cross: cell = std::make_unique<FillCrossVertex>(row, column); break;
    case FillKind::Hole: cell = std::make_unique<FillHoleVertex>(row, column); break;
  }
  auto& slot = cells[static_cast<std::size_t>(row * length + column)];
  if (slot.get() == start) start = nullptr;
  slot = std::move(cell);
  return slot.get();
}

void FillGraph::LinkEdges() {
  for (auto& cell : cells) {
    cell->Edges.clear();
    if (cell->IsBlocked()) continue;
    const int i = cell->position.row, j = cell->position.column;
    if (i > 0) cell->Edges.push_back(At(i - 1, j));
    if (j < length - 1) cell->Edges.push_back(At(i, j + 1));
    if (i < length - 1) cell->Edges.push_back(At(i + 1, j));
    if (j > 0) cell->Edges.push_back(At(i, j - 1));
  }
}

void FillGraph::ResetState() {
  for (auto& cell : cells) cell->ResetState();
}

bool FillGraph::IsAllFilled() const {
  for (const auto& cell : cells)
    if (!cell->IsFilled()) return false;
  return true;
}

std::pair<int, int> FillGraph::OpenColumns() const {
  int first = length, last = -1;
  for (const auto& cell : cells) {
    if (cell->IsBlocked()) continue;
    first = std::min(first, cell->position.column);
    last = std::max(last, cell->position.column);
  }
  if (first > last) return {0, length - 1};
  return {first, last};
}

bool FillGraph::ParityAllows() const {
  if (!start) return false;
  int balance = 0;  // visits on dark cells minus visits on light cells
  int sameColourPairs = 0;
  auto dark = [](const FillVertex* v) { return (v->position.row + v->position.column) % 2 == 0; };
  for (const auto& cell : cells) {
    // A cross cell is passed until it is linked to every neighbour: twice inside the board and on
    // an edge (where the path ends in it), once in a corner.
    int visits = 1;
    if (cell->IsBlocked()) visits = 0;
    if (cell->IsCross()) visits = static_cast<int>(cell->Edges.size() + 1) / 2;
    balance += dark(cell.get()) ? visits : -visits;
    if (const FillHoleVertex* hole = cell->AsHole())
      if (hole->targetHole && dark(hole) == dark(hole->targetHole) && IndexOf(hole) < IndexOf(hole->targetHole))
        ++sameColourPairs;
  }
  // Every step changes colour but a jump between two holes of one colour, so the path is
  // sameColourPairs + 1 runs of alternating colours, each with at most one visit more of the
  // colour it starts on.
  if (sameColourPairs == 0) {
    const int fromStart = dark(start) ? balance : -balance;
    return fromStart == 0 || fromStart == 1;
  }
  return std::abs(balance) <= sameColourPairs + 1;
}

std::vector<FillVertex*> FillGraph::Solve(long maxSteps) {
  ResetState();
  lastSolve = {};
  std::vector<FillVertex*> result;
  if (!start) {
    lastSolve.status = SolveStatus::NoStart;
    return result;
  }
  if (!ParityAllows()) {
    lastSolve.status = SolveStatus::NoSolution;
    return result;
  }
  FillVertex* c = start;
  bool found = false;
  long steps = 0;
  while (c) {
    if (maxSteps > 0 && steps >= maxSteps) {
      lastSolve.status = SolveStatus::GaveUp;
      lastSolve.steps = steps;
      ResetState();
      return result;
    }
    ++steps;
    FillVertex* n = FindNextVertex(c);
    if (n) {
      FillVertex* reached = c->LinkTo(n);
      if (reached) {
        c = reached;
        moveCurrent = c;
        if (CheckRegions()) continue;
      } else {
        // Candidates are only cells that accept the step, so this is not expected; the
        // refused cell is in the tried list and the next candidate is tried.
        continue;
      }
    } else if (IsAllFilled()) {
      found = true;
      break;
    }
    c = c->StepBack();
    moveCurrent = c;
  }
  lastSolve.steps = steps;
  if (found) {
    lastSolve.status = SolveStatus::Solved;
    result.push_back(c);
    // A cross cell gives up its latest pass while it is walked back, so that the earlier pass is
    // found when the walk reaches it again. A path never holds more links than twice the cells.
    const std::size_t bound = 2 * cells.size() + 1;
    while (result.size() <= bound) {
      FillVertex* previous = c->IsCross() ? c->AsCross()->PopHead() : c->GetHead();
      if (!previous) break;
      result.push_back(previous);
      c = previous;
    }
    std::reverse(result.begin(), result.end());
  }
  moveCurrent = nullptr;
  ResetState();
  return result;
}

FillVertex* FillGraph::FindNextVertex(FillVertex* vertex) const {
  std::vector<FillVertex*> list = vertex->GetCandidates(false);
  if (list.empty()) return nullptr;
  if (list.size() == 1) return list.front();
  if (!IsCrossVertex(vertex)) {
    const auto crosses = std::count_if(list.begin(), list.end(), [](const FillVertex* x) { return IsCrossVertex(x); });
    if (crosses >= 2) return nullptr;
    if (crosses == 1) return *std::find_if(list.begin(), list.end(), [](const FillVertex* x) { return IsCrossVertex(x); });
  }
  for (FillVertex* x : list)
    if (HasSingleCandidate(x)) return x;
  return list.front();
}

namespace {

// A hole is covered together with its partner, entered from either side; it is stuck only when
// neither of the two can still be entered from a neighbour.
bool HolePairStuck(const FillHoleVertex* hole) {
  for (const FillHoleVertex* h : {hole, static_cast<const FillHoleVertex*>(hole->targetHole)}) {
    if (!h) continue;
    for (const FillVertex* n : h->Edges)
      if (n != h->targetHole && h->CanEnterFrom(n)) return false;
  }
  return true;
}

}  // namespace

int FillGraph::CellWays(const FillVertex* v) const {
  int ways = 0;
  for (const FillVertex* n : v->Edges) {
    if (n->IsCross() || n->IsHole()) return -1;
    if (n == moveCurrent || !n->IsFilled()) ++ways;
  }
  return ways;
}

bool FillGraph::CheckRegions() {
  // A plain cell among plain neighbours is entered and left through free neighbours (or the
  // path's end): with one way only it must be the last cell of the path, and there is one.
  int lastCells = 0;
  for (const auto& cell : cells) {
    const FillVertex* v = cell.get();
    if (v->Kind() != FillKind::Normal || v->IsFilled()) continue;
    const int ways = CellWays(v);
    if (ways == 0) return false;
    if (ways == 1 && ++lastCells == 2) return false;
  }
  int deadEnds = 0;
  for (auto& cell : cells) {
    FillVertex* v = cell.get();
    v->regionVisited = false;
    if (v->IsFilled() || v->GetCandidates(true).size() > 1) continue;
    bool deadEnd = false;
    if (const FillHoleVertex* hole = v->AsHole()) {
      deadEnd = HolePairStuck(hole);
    } else {
      int ways = 0;
      for (const FillVertex* n : v->Edges)
        if (v->CanEnterFrom(n) && ++ways == 2) break;
      deadEnd = ways < 2;
    }
    if (deadEnd && ++deadEnds == 3) return false;
  }
  if (!moveCurrent) return IsAllFilled();
  std::vector<FillVertex*> stack{moveCurrent};
  moveCurrent->regionVisited = true;
  while (!stack.empty()) {
    FillVertex* top = stack.back();
    FillVertex* unmarked = nullptr;
    for (FillVertex* n : top->GetCandidates(true))
      if (!n->regionVisited) {
        unmarked = n;
        break;
      }
    if (unmarked) {
      unmarked->regionVisited = true;
      stack.push_back(unmarked);
    } else {
      stack.pop_back();
    }
  }
  for (const auto& cell : cells)
    if (!cell->IsFilled() && !cell->regionVisited) return false;
  return true;
}

}  // namespace fill
