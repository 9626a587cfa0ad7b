// A second, independent reading of the fill rules for the tests, on plain cell indices and
// written apart from the game's cells: whether a path covers a board, and a plain exhaustive
// search for one. It shares nothing with the model but the level record.
#pragma once

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/pathdraw/fill/model/fill_level.h"

namespace fill::check {

enum class Cell { Open, Blocked, Cross, Hole };

struct Board {
  int n = 0;
  int start = -1;
  std::vector<Cell> cells;
  std::vector<int> partner;  // per cell: the paired hole, or -1

  explicit Board(const FillGraphBuilder& b) : n(b.length), start(b.start), cells(static_cast<std::size_t>(n * n), Cell::Open),
                                               partner(static_cast<std::size_t>(n * n), -1) {
    auto has = [](const std::vector<int>& l, int v) { for (int x : l) if (x == v) return true; return false; };
    for (int a = 0; a < n * n; ++a) {
      if (has(b.unfill, a)) cells[a] = Cell::Blocked;
      else if (has(b.cross, a)) cells[a] = Cell::Cross;
      else if (has(b.hole, a)) cells[a] = Cell::Hole;
    }
    for (std::size_t k = 0; k + 1 < b.hole.size(); k += 2) {
      partner[b.hole[k]] = b.hole[k + 1];
      partner[b.hole[k + 1]] = b.hole[k];
    }
  }
  bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < n && c < n; }
  std::vector<int> Around(int a) const {
    std::vector<int> out;
    const int r = a / n, c = a % n;
    const int d[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (const auto& x : d)
      if (Inside(r + x[0], c + x[1])) out.push_back((r + x[0]) * n + c + x[1]);
    return out;
  }
  // The cell one step from `a` in the direction from `from` to `to`, or -1 off the board.
  int Beyond(int a, int from, int to) const {
    const int r = a / n + (to / n - from / n), c = a % n + (to % n - from % n);
    return Inside(r, c) ? r * n + c : -1;
  }
  static bool Adjacent(int n, int a, int b) { return std::abs(a / n - b / n) + std::abs(a % n - b % n) == 1; }
};

// Empty when `path` starts on the start cell, moves between grid neighbours only (a hole pair:
// into the entry hole, to its partner, out beside it in the same direction), never enters a
// blocked cell, covers every open cell and hole once and links every cross cell to each of its
// neighbours once; otherwise what is wrong.
inline std::string CoveringProblem(const FillGraphBuilder& record, const std::vector<int>& path) {
  const Board b(record);
  const int cells = b.n * b.n;
  if (path.empty() || path.front() != b.start) return "does not begin on the start cell";
  for (int a : path)
    if (a < 0 || a >= cells) return "index outside the board";
  std::vector<int> visits(static_cast<std::size_t>(cells), 0);
  std::vector<std::set<int>> links(static_cast<std::size_t>(cells));
  auto enter = [&](int from, int a) -> std::string {
    if (b.cells[a] == Cell::Blocked) return "enters a blocked cell " + std::to_string(a);
    ++visits[a];
    if (from >= 0 && b.cells[from] == Cell::Cross && !links[from].insert(a).second) return "links a cross cell twice to one neighbour";
    if (from >= 0 && b.cells[a] == Cell::Cross && !links[a].insert(from).second) return "links a cross cell twice to one neighbour";
    return {};
  };
  visits[b.start] = 1;
  std::size_t k = 0;
  int at = b.start;
  while (k + 1 < path.size()) {
    const int next = path[k + 1];
    if (!Board::Adjacent(b.n, at, next)) return "jumps from " + std::to_string(at) + " to " + std::to_string(next);
    if (b.cells[next] != Cell::Hole) {
      if (std::string e = enter(at, next); !e.empty()) return e;
      at = next;
      ++k;
      continue;
    }
    // Into a hole, to its partner, out beside the partner in the same direction; a hole there
    // is the next pair of the same jump.
    if (b.cells[at] == Cell::Cross && !links[at].insert(next).second) return "links a cross cell twice to one neighbour";
    int from = at, hole = next;
    std::size_t i = k + 1;
    while (true) {
      const int t = b.partner[hole];
      if (t < 0) return "hole " + std::to_string(hole) + " has no partner";
      if (i + 1 >= path.size() || path[i + 1] != t) return "enters hole " + std::to_string(hole) + " without passing to its partner";
      ++visits[hole];
      ++visits[t];
      const int exit = b.Beyond(t, from, hole);
      if (i + 2 >= path.size()) return "ends inside a hole pair";
      if (exit < 0 || path[i + 2] != exit) return "leaves hole " + std::to_string(t) + " in another direction";
      if (b.cells[exit] == Cell::Hole) {
        from = t;
        hole = exit;
        i += 2;
        continue;
      }
      if (std::string e = enter(t, exit); !e.empty()) return e;
      at = exit;
      k = i + 2;
      break;
    }
  }
  for (int a = 0; a < cells; ++a) {
    switch (b.cells[a]) {
      case Cell::Blocked: break;
      case Cell::Open:
      case Cell::Hole:
        if (visits[a] != 1) return "cell " + std::to_string(a) + " covered " + std::to_string(visits[a]) + " times";
        break;
      case Cell::Cross:
        if (links[a].size() != b.Around(a).size()) return "cross " + std::to_string(a) + " not linked to every neighbour";
        break;
    }
  }
  return {};
}

// A plain exhaustive search for a covering path: every move the rules allow, in the order up,
// right, down, left, no pruning but a budget of tried moves. None when there is none or the
// budget ran out (`exhausted` tells which).
class Search {
 public:
  explicit Search(const FillGraphBuilder& record, long maxMoves = 2000000) : b(record), budget(maxMoves) {}

  std::optional<std::vector<int>> Run(bool* exhausted = nullptr) {
    const int cells = b.n * b.n;
    visits.assign(static_cast<std::size_t>(cells), 0);
    links.assign(static_cast<std::size_t>(cells), {});
    path = {b.start};
    visits[b.start] = 1;
    const bool found = Walk(b.start);
    if (exhausted) *exhausted = budget <= 0;
    if (!found) return std::nullopt;
    return path;
  }

 private:
  bool Done() const {
    for (int a = 0; a < b.n * b.n; ++a) {
      if (b.cells[a] == Cell::Open || b.cells[a] == Cell::Hole) {
        if (visits[a] != 1) return false;
      } else if (b.cells[a] == Cell::Cross && links[a].size() != b.Around(a).size()) {
        return false;
      }
    }
    return true;
  }
  bool Free(int a, int from) const {
    if (a < 0) return false;
    switch (b.cells[a]) {
      case Cell::Open: return visits[a] == 0;
      case Cell::Cross: return links[a].size() < b.Around(a).size() && !links[a].count(from);
      default: return false;
    }
  }
  void Link(int p, int a) {
    if (b.cells[p] == Cell::Cross) links[p].insert(a);
    if (b.cells[a] == Cell::Cross) links[a].insert(p);
  }
  void Unlink(int p, int a) {
    if (b.cells[p] == Cell::Cross) links[p].erase(a);
    if (b.cells[a] == Cell::Cross) links[a].erase(p);
  }
  bool Walk(int at) {
    if (Done()) return true;
    if (--budget <= 0) return false;
    for (int next : b.Around(at)) {
      if (b.cells[at] == Cell::Cross && links[at].count(next)) continue;
      if (b.cells[next] == Cell::Hole) {
        // Follow the pairs to the first cell that is not a hole.
        std::vector<int> added;
        int from = at, hole = next, exit = -1;
        bool ok = true;
        while (true) {
          const int t = b.partner[hole];
          if (t < 0 || visits[hole] || visits[t]) { ok = false; break; }
          added.push_back(hole);
          added.push_back(t);
          visits[hole] = visits[t] = 1;
          exit = b.Beyond(t, from, hole);
          if (exit >= 0 && b.cells[exit] == Cell::Hole) { from = t; hole = exit; continue; }
          break;
        }
        if (ok && Free(exit, added.back())) {
          for (int h : added) path.push_back(h);
          path.push_back(exit);
          ++visits[exit];
          Link(at, next);
          Link(added.back(), exit);
          if (Walk(exit)) return true;
          Unlink(added.back(), exit);
          Unlink(at, next);
          --visits[exit];
          path.resize(path.size() - added.size() - 1);
        }
        for (int h : added) visits[h] = 0;
        continue;
      }
      if (!Free(next, at)) continue;
      path.push_back(next);
      ++visits[next];
      Link(at, next);
      if (Walk(next)) return true;
      Unlink(at, next);
      --visits[next];
      path.pop_back();
    }
    return false;
  }

  Board b;
  long budget;
  std::vector<int> visits;
  std::vector<std::set<int>> links;
  std::vector<int> path;
};

}  // namespace fill::check
