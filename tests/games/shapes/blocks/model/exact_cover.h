// An exact-cover check written for the tests, apart from the game's own reading: the pieces cut
// from a level, laid at their solution places, cover every board cell exactly once and no other
// cell, and each piece's cells hang together through their sides.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Blocks::testing {

// `cells` is the stored array (row by row), `side` its side. Empty when the level is a tiling.
inline std::string ExactCoverFault(const std::vector<int>& cells, int side) {
  if (side <= 0 || static_cast<int>(cells.size()) != side * side) return "not a square";
  std::map<int, std::set<std::pair<int, int>>> pieces;
  for (int i = 0; i < side * side; ++i) {
    const int v = cells[static_cast<std::size_t>(i)];
    if (v == -1) continue;
    if (v < 1) return "cell " + std::to_string(i) + " holds " + std::to_string(v);
    pieces[v].insert({i / side, i % side});
  }
  if (pieces.empty()) return "no pieces";
  std::vector<std::vector<int>> cover(static_cast<std::size_t>(side), std::vector<int>(static_cast<std::size_t>(side)));
  for (const auto& [index, set] : pieces) {
    // Breadth-first over side neighbours.
    std::set<std::pair<int, int>> reached{*set.begin()};
    std::vector<std::pair<int, int>> queue{*set.begin()};
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const auto [r, c] = queue[q];
      for (auto next : {std::pair{r + 1, c}, std::pair{r - 1, c}, std::pair{r, c + 1}, std::pair{r, c - 1}}) {
        if (set.count(next) && reached.insert(next).second) queue.push_back(next);
      }
    }
    if (reached.size() != set.size()) return "piece " + std::to_string(index) + " is not 4-connected";
    for (auto [r, c] : set) ++cover[r][c];
  }
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const bool board = cells[static_cast<std::size_t>(r * side + c)] != -1;
      if (cover[r][c] != (board ? 1 : 0)) return "cell (" + std::to_string(r) + "," + std::to_string(c) + ") covered " + std::to_string(cover[r][c]) + " times";
    }
  return {};
}

}  // namespace Blocks::testing
