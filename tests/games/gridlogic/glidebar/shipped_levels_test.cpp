// Every shipped sliding-block level: read by hand for its ranges, then by the game's reader; its
// fewest moves found by a breadth-first search written here, apart from the game's own; solved
// by the game's solver within reach of that; the sections ordered easy to hard; and the level
// tool, run again with the committed seeds, gives the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "games/gridlogic/glidebar/model/gd_levels.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"

namespace Glidebar {
namespace {

std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/escape_" + std::to_string(section) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The test's own reading of a level: horizontal?, row, column, length per block.
struct Piece {
  bool horizontal;
  int row, col, len;
};

std::vector<Piece> ReadByHand(const std::string& line, int& side) {
  std::vector<Piece> pieces;
  std::stringstream in(line);
  std::string part;
  std::getline(in, part, ',');
  side = std::stoi(part);
  while (std::getline(in, part, ',')) {
    std::stringstream fields(part);
    std::string o, r, c, l;
    std::getline(fields, o, '|');
    std::getline(fields, r, '|');
    std::getline(fields, c, '|');
    std::getline(fields, l, '|');
    pieces.push_back({o == "0", std::stoi(r), std::stoi(c), std::stoi(l)});
  }
  return pieces;
}

// A plain breadth-first search over positions: a state is every piece's place along its axis;
// a move slides one piece by one or more free cells. Solved when the target's row is empty to
// the right of it.
int FewestByHand(const std::vector<Piece>& pieces, int n) {
  using State = std::string;
  const auto occupied = [&](const State& s, int skip) {
    std::vector<bool> grid(static_cast<std::size_t>(n * n), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (static_cast<int>(i) == skip) continue;
      for (int k = 0; k < pieces[i].len; ++k) {
        const int r = pieces[i].horizontal ? pieces[i].row : s[i] + k;
        const int c = pieces[i].horizontal ? s[i] + k : pieces[i].col;
        grid[static_cast<std::size_t>(r * n + c)] = true;
      }
    }
    return grid;
  };
  const auto solved = [&](const State& s) {
    const std::vector<bool> grid = occupied(s, 0);
    for (int c = s[0] + pieces[0].len; c < n; ++c) {
      if (grid[static_cast<std::size_t>(pieces[0].row * n + c)]) return false;
    }
    return true;
  };
  State start;
  for (const Piece& p : pieces) start += static_cast<char>(p.horizontal ? p.col : p.row);
  if (solved(start)) return 0;
  std::unordered_map<State, int> depth{{start, 0}};
  std::deque<State> open{start};
  while (!open.empty()) {
    const State s = open.front();
    open.pop_front();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const std::vector<bool> grid = occupied(s, static_cast<int>(i));
      const Piece& p = pieces[i];
      const auto fits = [&](int at) {
        if (at < 0 || at + p.len > n) return false;
        for (int k = 0; k < p.len; ++k) {
          const int r = p.horizontal ? p.row : at + k;
          const int c = p.horizontal ? at + k : p.col;
          if (grid[static_cast<std::size_t>(r * n + c)]) return false;
        }
        return true;
      };
      for (const int step : {-1, 1}) {
        for (int at = s[i] + step; fits(at); at += step) {
          State t = s;
          t[i] = static_cast<char>(at);
          if (!depth.emplace(t, depth[s] + 1).second) continue;
          if (solved(t)) return depth[t];
          open.push_back(t);
        }
      }
    }
  }
  return -1;
}

TEST(GdShippedLevelsTest, EveryLevelIsInRangeSolvableAndInOrder) {
  int levels = 0, solverFewest = 0, previous = 0;
  double worst = 1;
  for (int section = 1; section <= 4; ++section) {
    const std::vector<std::string> lines = Lines(ReadSection(section));
    ASSERT_GE(lines.size(), 30u) << section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string where = std::to_string(section) + "/" + std::to_string(i) + " " + lines[i];
      int n = 0;
      const std::vector<Piece> pieces = ReadByHand(lines[i], n);
      ASSERT_EQ(n, 6) << where;
      ASSERT_GE(pieces.size(), 2u) << where;
      ASSERT_TRUE(pieces[0].horizontal) << where;
      std::vector<int> grid(36, 0);
      for (const Piece& p : pieces) {
        ASSERT_TRUE(p.len == 2 || p.len == 3) << where;
        for (int k = 0; k < p.len; ++k) {
          const int r = p.horizontal ? p.row : p.row + k;
          const int c = p.horizontal ? p.col + k : p.col;
          ASSERT_TRUE(r >= 0 && r < 6 && c >= 0 && c < 6) << where;
          ASSERT_EQ(grid[static_cast<std::size_t>(r * 6 + c)]++, 0) << where << ": overlap";
        }
      }
      std::string error;
      const std::optional<GdBoardState> board = GdBoardState::ParseLevel(lines[i], &error);
      ASSERT_TRUE(board) << where << ": " << error;
      EXPECT_EQ(board->ToLine(), lines[i]);

      const int fewest = FewestByHand(pieces, n);
      ASSERT_GT(fewest, 0) << where << ": unsolvable or solved at the start";
      EXPECT_GE(fewest, previous) << where << ": out of order";
      previous = fewest;
      GdSolver solver;
      solver.Start(*board);
      ASSERT_EQ(solver.Run(), GdSolver::Status::Solved) << where;
      EXPECT_GE(solver.Moves(), fewest) << where;
      // The search's estimate can overrate a board, so its answer is not always the fewest;
      // on the shipped levels it stays within a third more moves.
      EXPECT_LE(solver.Moves(), fewest + (fewest + 2) / 3) << where;
      const std::vector<GdBoardState> path = solver.Path();
      ASSERT_EQ(static_cast<int>(path.size()), solver.Moves() + 1);
      EXPECT_TRUE(path.back().IsSolved());
      solverFewest += solver.Moves() == fewest;
      worst = std::max(worst, static_cast<double>(solver.Moves()) / fewest);
      ++levels;
    }
  }
  std::cout << "the solver finds the fewest moves on " << solverFewest << " of " << levels
            << " levels; at worst " << worst << " times the fewest\n";
  RecordProperty("solverFewest", solverFewest);
}

TEST(GdShippedLevelsTest, TheGuideLevelTakesAFewMoves) {
  const std::vector<std::string> lines = Lines(ReadSection(1));
  ASSERT_FALSE(lines.empty());
  int n = 0;
  const std::vector<Piece> pieces = ReadByHand(lines[0], n);
  const int fewest = FewestByHand(pieces, n);
  EXPECT_GE(fewest, 1);
  EXPECT_LE(fewest, 3);
}

class GdLevelToolTest : public ::testing::TestWithParam<int> {};

TEST_P(GdLevelToolTest, RunAgainWithTheCommittedSeedItWritesTheSameSection) {
  const int section = GetParam();
  // The seeds of games/gridlogic/glidebar/cli/make_levels.sh.
  EXPECT_EQ(GdSectionText(GdMakeSection(section, static_cast<std::uint64_t>(section) * 1009, 30)), ReadSection(section));
}

INSTANTIATE_TEST_SUITE_P(Sections, GdLevelToolTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace Glidebar
