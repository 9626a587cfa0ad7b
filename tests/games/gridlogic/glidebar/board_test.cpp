// The sliding-block board: the level line, moves and free ranges, the estimate and the order
// the solver's search runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/gridlogic/glidebar/model/gd_board.h"

namespace Glidebar {
namespace {

GdBoardState Board(const char* line) {
  std::string error;
  std::optional<GdBoardState> board = GdBoardState::Parse(line, &error);
  EXPECT_TRUE(board.has_value()) << line << ": " << error;
  return board ? *board : GdBoardState(6);
}

TEST(GdBoardTest, RoundsHalvesToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1.49, 1}, {1.51, 2}};
  for (const auto& [v, want] : cases) EXPECT_EQ(RoundHalfEven(v), want) << v;
}

TEST(GdBoardTest, LevelLinesRoundTrip) {
  const std::pair<const char*, const char*> cases[] = {
      {"6,0|2|0|2,1|0|3|3", "6,0|2|0|2,1|0|3|3"},
      {"6,0|2|1|2,2|0|3|3", "6,0|2|1|2,1|0|3|3"},           // any orientation but "0" is vertical
      {"6,0|2|1|2,0|0|0|3|7|x", "6,0|2|1|2,0|0|0|3"},       // fields after the fourth are ignored
      {"6", "6"},                                           // no blocks
      {"  5,0|2|0|2\r", "5,0|2|0|2"},                       // white space around the line
      {"8,0|3|0|2,1|4|7|3,0|7|5|3", "8,0|3|0|2,1|4|7|3,0|7|5|3"},
  };
  for (const auto& [line, written] : cases) {
    const GdBoardState board = Board(line);
    EXPECT_EQ(board.ToLine(), written) << line;
    EXPECT_EQ(Board(board.ToLine().c_str()).ToLine(), written) << line;
  }
  const GdBoardState empty = Board("6");
  EXPECT_TRUE(empty.blocks().empty());
  EXPECT_EQ(empty.cost(), 0);
  EXPECT_TRUE(empty.IsSolved());
  const GdBoardState two = Board("6,0|2|0|2,1|0|3|3");
  ASSERT_EQ(two.blocks().size(), 2u);
  EXPECT_EQ(two.blocks()[0].ID, 1);
  EXPECT_TRUE(two.blocks()[0].IsHorizontal());
  EXPECT_EQ(two.blocks()[1].ID, 2);
  EXPECT_EQ(two.blocks()[1].allPosition(), (std::vector<GdCell>{{0, 3}, {1, 3}, {2, 3}}));
  EXPECT_EQ(two.Value({1, 3}), 2);
  EXPECT_EQ(two.Value({2, 1}), 1);
  EXPECT_EQ(two.Value({2, 2}), 0);
}

TEST(GdBoardTest, LinesThatCannotBeBuiltOrPlayedAreRefusedWithAReason) {
  struct Case {
    const char* line;
    bool parses;   // Parse builds a board
    bool playable; // ParseLevel accepts it
  } cases[] = {
      {"6,0|2|0|2,1|0|3|3", true, true},
      {"", false, false},
      {"six,0|2|0|2", false, false},
      {"6,0|2|0", false, false},               // three fields
      {"6,0|2|x|2", false, false},             // not a number
      {"6,0|2| 1|2", false, false},            // spaces inside a field
      {"6,0|2|5|2", false, false},             // off the right edge
      {"6,0|-1|0|2", false, false},            // above the top
      {"6,1|5|0|2", false, false},             // below the bottom
      {"6,0|2|0|99999999", false, false},      // very long
      {"2,0|0|0|2", false, false},             // side below the smallest
      {"1000000000,0|0|0|2", false, false},    // side far above the largest
      {"6", true, false},                      // no target
      {"6,1|0|0|2", true, false},              // vertical target
      {"6,0|2|0|2,1|1|1|2", true, false},      // overlapping blocks
      {"6,0|2|0|2,1|0|4|1", true, false},      // one cell
      {"6,0|2|0|2,1|0|4|4", true, false},      // four cells
      {"6,0|2|0|2,1|0|4|0", true, false},      // no cells: one cell
      {"6,0|2|0|2,,1|0|4|2", false, false},    // an empty entry
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(GdBoardState::Parse(c.line, &error).has_value(), c.parses) << c.line << ": " << error;
    error.clear();
    EXPECT_EQ(GdBoardState::ParseLevel(c.line, &error).has_value(), c.playable) << c.line;
    if (!c.playable) {
      EXPECT_FALSE(error.empty()) << c.line;
    }
  }
}

TEST(GdBoardTest, BlocksMoveOnlyAlongTheirAxisOverEmptyCells) {
  // Target row 2, cols 0-1; block 2 vertical col 3 rows 0-2; block 3 horizontal row 4 cols 1-2.
  GdBoardState board = Board("6,0|2|0|2,1|0|3|3,0|4|1|2");
  const GdBlock target = board.blocks()[0];
  const GdBlock vertical = board.blocks()[1];
  const GdBlock lower = board.blocks()[2];
  struct Case {
    const char* name;
    const GdBlock& block;
    GdCell move;
    bool can;
  } cases[] = {
      {"across the axis", vertical, {0, 1}, false},
      {"zero move", vertical, {0, 0}, true},
      {"down three", vertical, {3, 0}, true},
      {"down four leaves the board", vertical, {4, 0}, false},
      {"up leaves the board", vertical, {-1, 0}, false},
      {"target right into the block", target, {0, 2}, false},
      {"target right one", target, {0, 1}, true},
      {"horizontal left one", lower, {0, -1}, true},
      {"horizontal right three", lower, {0, 3}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(board.CanMove(c.block, c.move), c.can) << c.name;

  // A slide is tested cell by cell: with block 3 on the second cell of the way down, block 2
  // moves one cell at most.
  GdBoardState blocked = Board("6,0|2|0|2,1|0|3|2,0|3|3|2");
  EXPECT_FALSE(blocked.CanMove(blocked.blocks()[1], {3, 0}));
  EXPECT_FALSE(blocked.CanMove(blocked.blocks()[1], {2, 0}));
  EXPECT_TRUE(blocked.CanMove(blocked.blocks()[1], {1, 0}));
  GdBoardState far = Board("6,0|2|0|2,1|0|4|2,0|3|4|2");
  EXPECT_FALSE(far.CanMove(far.blocks()[1], {4, 0})) << "the destination is free but the way is not";

  EXPECT_EQ(board.FreeRange(vertical), (std::pair<int, int>{0, 3}));
  EXPECT_EQ(board.FreeRange(target), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(board.FreeRange(lower), (std::pair<int, int>{1, 3}));

  GdBlock copy = vertical;
  EXPECT_FALSE(copy.Move({0, 1}));
  EXPECT_EQ(copy.first, (GdCell{0, 3}));
  board.MoveBlock(vertical, {3, 0});
  EXPECT_EQ(board.Value({2, 3}), 0);
  EXPECT_EQ(board.Value({5, 3}), 2);
  EXPECT_TRUE(board.IsSolved()) << "the row right of the target is clear, though it does not touch the edge";
  EXPECT_EQ(board.FreeRange(board.blocks()[0]), (std::pair<int, int>{0, 4}));
}

TEST(GdBoardTest, TheEstimateCountsTheMovesThatClearTheExitRow) {
  // Block 2 can only leave row 2 downwards, by three cells.
  GdBoardState one = Board("6,0|2|0|2,1|0|3|3");
  EXPECT_EQ(one.cost(), 1);
  EXPECT_EQ(one.nextClearStepCount(), 3);
  // Block 3 stands where block 2 would go; it clears by two cells to the left.
  GdBoardState two = Board("6,0|2|0|2,1|0|3|3,0|4|2|3");
  EXPECT_EQ(two.cost(), 1);
  EXPECT_EQ(two.nextClearStepCount(), 5);
  // Two blocking cells of two blocks.
  GdBoardState three = Board("6,0|2|0|2,1|2|3|2,1|1|5|2");
  EXPECT_EQ(three.cost(), 2);
  EXPECT_EQ(three.nextClearStepCount(), 1 + 1);

  std::vector<bool> cache(36, false);
  EXPECT_EQ(one.StepsToClear({4, 4}, cache), 0) << "an empty cell";
  std::fill(cache.begin(), cache.end(), false);
  EXPECT_EQ(one.MoveCost(one.blocks()[1], {-1, 0}, cache), -1) << "off the board";
  std::fill(cache.begin(), cache.end(), false);
  EXPECT_EQ(two.MoveCost(two.blocks()[1], {3, 0}, cache), 5);
  // A blocker met a second time in one estimate is a cycle, and costs 10.
  std::fill(cache.begin(), cache.end(), false);
  cache[4 * 6 + 3] = true;
  EXPECT_EQ(two.MoveCost(two.blocks()[1], {3, 0}, cache), 10);
  std::fill(cache.begin(), cache.end(), false);
  cache[2 * 6 + 3] = true;
  EXPECT_EQ(one.StepsToClear({2, 3}, cache), -1) << "a cell already visited";
}

TEST(GdBoardTest, EqualBoardsHoldTheSameIdOnEveryCell) {
  EXPECT_TRUE(Board("6,0|2|0|2,1|0|3|3").Equals(Board("6,0|2|0|2,1|0|3|3")));
  // The same blocks listed in another order get other IDs.
  EXPECT_FALSE(Board("6,0|2|0|2,1|0|3|3,1|0|4|2").Equals(Board("6,0|2|0|2,1|0|4|2,1|0|3|3")));
  // The same IDs on the same cells, whatever the list order.
  GdBoardState a(6), b(6);
  const GdBlock t(GdOrientation::Horizontal, {2, 0}, 2, 1), v(GdOrientation::Vertical, {0, 3}, 3, 2);
  a.AddBlock(t, -1);
  a.AddBlock(v, -1);
  b.AddBlock(v, -1);
  b.AddBlock(t, 0);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a.Equals(Board("5,0|2|0|2,1|0|3|3")));
}

TEST(GdBoardTest, TheSmallerDepthPlusEstimateComesFirstThenTheSmallerCost) {
  // a: estimate 1 at depth 2; b: estimate 3 at depth 1; c: solved at depth 3.
  GdBoardState root = Board("6,0|2|0|2");
  GdBoardState mid = root;
  mid.SetParent(&root);
  GdBoardState a = Board("6,0|2|0|2,1|2|3|2");
  a.SetParent(&mid);
  GdBoardState b = Board("6,0|2|0|2,1|0|3|3");
  b.SetParent(&root);
  ASSERT_EQ(a.Depth(), 2);
  ASSERT_EQ(a.nextClearStepCount(), 1);
  ASSERT_EQ(b.nextClearStepCount(), 3);
  EXPECT_EQ(a.CompareTo(b), 1);
  EXPECT_EQ(b.CompareTo(a), -1);
  GdBoardState c = Board("6,0|2|0|2");
  c.SetParent(&a);
  ASSERT_EQ(c.Depth() + c.nextClearStepCount(), a.Depth() + a.nextClearStepCount());
  EXPECT_EQ(c.CompareTo(a), 1) << "equal f: the lower cost compares greater";
  EXPECT_EQ(a.CompareTo(c), -1);
  EXPECT_EQ(a.CompareTo(a), 0);
}

TEST(GdBoardTest, EditingAddsOnlyOnFreeCellsAndRemovesByIdAndFirstCell) {
  GdBoardState board(6);
  const GdBlock v(GdOrientation::Vertical, {0, 3}, 3, 5);
  EXPECT_TRUE(board.AddBlock(v, -1));
  EXPECT_FALSE(board.AddBlock(GdBlock(GdOrientation::Horizontal, {1, 2}, 2, 6), -1)) << "over block 5";
  EXPECT_FALSE(board.AddBlock(GdBlock(GdOrientation::Horizontal, {0, 5}, 2, 6), -1)) << "across the edge";
  EXPECT_TRUE(board.AddBlock(GdBlock(GdOrientation::Horizontal, {2, 0}, 2, 1), 0));
  EXPECT_EQ(board.blocks().front().ID, 1);
  EXPECT_EQ(board.ToLine(), "6,0|2|0|2,1|0|3|3");
  board.RemoveBlock(GdBlock(GdOrientation::Vertical, {1, 3}, 3, 5));  // another first cell
  EXPECT_EQ(board.blocks().size(), 2u);
  board.RemoveBlock(GdBlock(GdOrientation::Horizontal, {0, 3}, 2, 5));  // orientation is not compared
  EXPECT_EQ(board.ToLine(), "6,0|2|0|2");
  EXPECT_EQ(board.Value({1, 3}), 0);
}

TEST(GdBoardTest, AppendingKeepsWhatTheFileHeld) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gd_board_test";
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "sub" / "data.txt").string();
  const GdBoardState board = Board("6,0|2|0|2,1|0|3|3");
  ASSERT_TRUE(AppendToFile(board, path));
  ASSERT_TRUE(AppendToFile(board, path));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "6,0|2|0|2,1|0|3|3\n6,0|2|0|2,1|0|3|3\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Glidebar
