// Every shipped flow level: checked by a reading of the text written for this test alone,
// then solved again by the game's solver from its end points.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "games/linelink/flow/model/flow_graph.h"

namespace {

// A file that cannot be opened yields an empty list, not an error, because the first getline on it
// fails at once. Blank lines are dropped, so a position in the result counts levels and not lines
// of the file.
std::vector<std::string> ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // With Windows line endings the '\r' would stay on the last cell's name, and the digit check
    // in IsWonByItsPaths would refuse the level.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::stringstream stream(text);
  std::string piece;
  while (std::getline(stream, piece, separator)) pieces.push_back(piece);
  // getline gives no piece after a final separator: "3&4&" yields "3" and "4" only. The empty
  // piece added here lets the caller notice the dangling separator as an empty cell name.
  if (!text.empty() && text.back() == separator) pieces.emplace_back();
  return pieces;
}

// The level's stored paths: steps between side neighbours only, every cell exactly once, and
// no line of two cells (two end points side by side are never joined directly).
::testing::AssertionResult IsWonByItsPaths(const std::string& line, int& side, int& pairs) {
  auto parts = SplitAt(line, ',');
  if (parts.size() != 2) return ::testing::AssertionFailure() << "not header,paths";
  auto header = SplitAt(parts[0], '|');
  if (header.size() != 2 || header[0] != "0") return ::testing::AssertionFailure() << "header " << parts[0];
  side = std::stoi(header[1]);
  // Visits per cell, with cells numbered row by row: on side 5, cell 7 is row 1, column 2.
  std::vector<int> seen(static_cast<std::size_t>(side * side), 0);
  auto paths = SplitAt(parts[1], '|');
  pairs = static_cast<int>(paths.size());
  for (const auto& pathText : paths) {
    std::vector<int> cells;
    for (const auto& name : SplitAt(pathText, '&')) {
      if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
        return ::testing::AssertionFailure() << "cell name \"" << name << "\"";
      }
      cells.push_back(std::stoi(name));
    }
    if (cells.size() < 3) return ::testing::AssertionFailure() << "path " << pathText << " is too short";
    for (std::size_t i = 0; i < cells.size(); ++i) {
      int cell = cells[i];
      if (cell < 0 || cell >= side * side) return ::testing::AssertionFailure() << "cell " << cell << " is off the board";
      // The increment returns the count before this visit, so the first visit passes and the
      // second fails.
      if (seen[static_cast<std::size_t>(cell)]++) return ::testing::AssertionFailure() << "cell " << cell << " twice";
      if (i > 0) {
        int a = cells[i - 1];
        // Rows and columns are compared apart because close numbers need not be neighbours: on
        // side 5, cells 4 and 5 give dr = 1 and dc = 4, which is refused.
        int dr = std::abs(a / side - cell / side);
        int dc = std::abs(a % side - cell % side);
        if (dr + dc != 1) return ::testing::AssertionFailure() << "a jump from " << a << " to " << cell;
      }
    }
  }
  for (std::size_t cell = 0; cell < seen.size(); ++cell) {
    if (seen[cell] != 1) return ::testing::AssertionFailure() << "cell " << cell << " is left free";
  }
  return ::testing::AssertionSuccess();
}

TEST(FlowShippedLevels, EverySectionHoldsThirtyLevelsFromFiveToNine) {
  for (int section = 1; section <= 4; ++section) {
    auto lines = ReadSection(section);
    EXPECT_GE(lines.size(), 30U) << section;
    // Starting from 0 lets any first size pass; after that a size may repeat but not shrink.
    int previous = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      int side = 0;
      int pairs = 0;
      // A failure stops the whole test here, since side and pairs may not have been filled in when
      // the text is refused.
      ASSERT_TRUE(IsWonByItsPaths(lines[i], side, pairs)) << "section " << section << " level " << i + 1;
      EXPECT_GE(side, previous) << "sizes grow within a section";
      EXPECT_GE(side, 5);
      EXPECT_LE(side, 9);
      EXPECT_LE(pairs, 12) << "more pairs than the game has colours";
      previous = side;
    }
    // rfind with position 0 can match only at the very start, so this is a "starts with" check:
    // the first level is 5 wide and the last one 9.
    EXPECT_EQ(ReadSection(section).front().rfind("0|5,", 0), 0U);
    EXPECT_EQ(ReadSection(section).back().rfind("0|9,", 0), 0U);
  }
}

TEST(FlowShippedLevels, TheSolverSolvesEveryLevelFromItsEndPoints) {
  for (int section = 1; section <= 4; ++section) {
    auto lines = ReadSection(section);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto graph = flow::FlowGraph::Parse(lines[i]);
      ASSERT_TRUE(graph) << lines[i];
      // Writing the parsed graph back must give the same text, so nothing in the line is lost or
      // reordered by Parse.
      EXPECT_EQ(flow::FlowGraph::Serialize(*graph), lines[i]);
      std::vector<std::string> pairs;
      // The list is flat, two names per stored path: its first cell, then its last.
      for (const auto& p : graph->answer) {
        pairs.push_back(p.Get(0)->name);
        pairs.push_back(p.Get(-1)->name);
      }
      auto solution = graph->Solve(pairs, 5000000);
      ASSERT_FALSE(solution.empty()) << "section " << section << " level " << i + 1;
      // The solver may find other paths than the stored ones, so the result is judged by coverage
      // and matching ends and not compared with the answer.
      EXPECT_TRUE(graph->CoversAll(solution));
      for (const auto& p : solution) EXPECT_EQ(p.Get(0)->target, p.Get(-1));
    }
  }
}

}  // namespace
