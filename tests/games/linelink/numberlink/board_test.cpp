/*
 * Drives a number-link board directly through its model calls and checks partner search, adding
 * and removing lines, crossings, jumped numbers, connectivity and layout. The fixture places six
 * numbers on a 7 x 7 board and collects the board's log lines, and each test then builds the lines
 * it needs step by step. Lines are stored per pair of cells, while counts are kept per cell and
 * side, so the tests look at both after a change. The later checks in a test depend on the lines
 * left by the earlier ones. The layout tests make their own boards, as they need other sizes and
 * margins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/linelink/numberlink/model/board.h"
#include "tests/games/linelink/numberlink/board_fixture.h"

namespace NumberLink {
namespace {

using test::PlaceNumbers;

// A 7 x 7 board with numbers at (0,2), (4,2), (6,2), (2,0), (2,6), (4,6).
class BoardTest : public ::testing::Test {
 protected:
  // PlaceNumbers lays the board out before it creates the numbers, and its log sink writes into
  // `log` for as long as the board is used.
  void SetUp() override {
    PlaceNumbers(board, {{0, 2}, {4, 2}, {6, 2}, {2, 0}, {2, 6}, {4, 6}}, &log);
  }
  // Matches a whole log line, not a part of one.
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  BaseGameLevel board{7};
  std::vector<std::string> log;
};

TEST_F(BoardTest, PartnerSearch) {
  struct Case {
    Point from;
    Side side;
    int step;
    std::optional<Point> expected;
  };
  // Points are (x, y) with y growing downwards: from (2,0) towards Bottom the search passes (2,2)
  // and (2,4), which hold no number, and stops at (2,6).
  const Case cases[] = {
      {{0, 2}, Side::Right, 2, Point(4, 2)},   // (2,2) holds no number
      {{4, 2}, Side::Right, 2, Point(6, 2)},
      {{6, 2}, Side::Right, 2, std::nullopt},  // the edge
      {{4, 2}, Side::Left, 2, Point(0, 2)},
      {{2, 0}, Side::Bottom, 2, Point(2, 6)},
      {{2, 6}, Side::Top, 2, Point(2, 0)},
      {{2, 0}, Side::Top, 2, std::nullopt},
      {{4, 6}, Side::Top, 2, Point(4, 2)},
      {{3, 2}, Side::Left, 1, Point(0, 2)},    // from an empty cell, step 1
      {{3, 2}, Side::Right, 1, Point(4, 2)},
      {{1, 2}, Side::Right, 2, std::nullopt},  // off the lattice, steps of 2 miss (4,2)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board.Find(c.from, c.side, c.step), c.expected)
        << c.from.ToString() << " side " << SideIndex(c.side) << " step " << c.step;
  }
}

TEST_F(BoardTest, AtMostTwoLinesPerPairAndAThirdClearsThem) {
  board.AddLine(Point(4, 2), Point(0, 2), LineColour::Normal);  // either order
  EXPECT_EQ(board.LineCount(Point(0, 2), Point(4, 2)), 1);
  // The line was added from (4,2) to (0,2) and is found under the key of the reverse order, so
  // both orders share one entry. at() would throw if they did not.
  const auto& single = board.Lines().at(BaseGameLevel::KeyOf(Point(0, 2), Point(4, 2)));
  // A lone line has no offset and runs through the cell centres.
  EXPECT_FALSE(single[0].offset.has_value());
  EXPECT_TRUE(board.HasLineOnSide(Point(0, 2), Side::Right));
  EXPECT_TRUE(board.HasLineOnSide(Point(4, 2), Side::Left));

  board.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  const auto& pair = board.Lines().at(BaseGameLevel::KeyOf(Point(0, 2), Point(4, 2)));
  ASSERT_EQ(pair.size(), 2u);
  // Adding the second line also shifts the first, which had no offset until now.
  EXPECT_EQ(pair[0].offset, Side::Top);  // a row pair moves apart up and down
  EXPECT_EQ(pair[1].offset, Side::Bottom);
  EXPECT_EQ(board.Counts().at(Point(0, 2)).GetValue(Side::Right), 2);

  // The third line is not just refused: it takes the two existing ones with it, so the count goes
  // 1, 2, 0 and the sides of both cells are free again.
  board.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  EXPECT_EQ(board.LineCount(Point(0, 2), Point(4, 2)), 0);
  EXPECT_TRUE(Logged("No more lines"));
  EXPECT_FALSE(board.HasLineOnSide(Point(0, 2), Side::Right));
  EXPECT_FALSE(board.HasLineOnSide(Point(4, 2), Side::Left));

  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  const auto& column = board.Lines().at(BaseGameLevel::KeyOf(Point(2, 0), Point(2, 6)));
  EXPECT_EQ(column[0].offset, Side::Left);
  EXPECT_EQ(column[1].offset, Side::Right);
}

TEST_F(BoardTest, RemovingOneOfTwoLinesRecentresTheOther) {
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  // The ends are given in the opposite order to the one used for adding, and still one line of the
  // pair goes.
  board.RemoveLine(Point(2, 6), Point(2, 0));
  const auto& left = board.Lines().at(BaseGameLevel::KeyOf(Point(2, 0), Point(2, 6)));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FALSE(left[0].offset.has_value());
  // Both ends must drop from 2 to 1, each on the side that faces the other: Bottom for the upper
  // cell, Top for the lower.
  EXPECT_EQ(board.Counts().at(Point(2, 0)).GetValue(Side::Bottom), 1);
  EXPECT_EQ(board.Counts().at(Point(2, 6)).GetValue(Side::Top), 1);
}

TEST_F(BoardTest, RemovingAtATappedCell) {
  board.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  // Cell (3,4) is off row 2, where the only line runs, so the call must change nothing.
  board.RemoveLine(Point(3, 4));  // no line there
  EXPECT_EQ(board.LineCount(Point(0, 2), Point(4, 2)), 1);
  EXPECT_TRUE(board.IsUnderLine(Point(1, 2)));
  // (5,2) is in the same row but past the line's right end at x = 4.
  EXPECT_FALSE(board.IsUnderLine(Point(5, 2)));
  board.RemoveLine(Point(1, 2));
  EXPECT_EQ(board.LineCount(Point(0, 2), Point(4, 2)), 0);
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  board.RemoveLine(Point(2, 3));
  EXPECT_EQ(board.LineCount(Point(2, 0), Point(2, 6)), 0);
  // Cells that share neither row nor column are no pair.
  board.RemoveLine(Point(0, 2), Point(2, 0));
  // The four are (0,2), (4,2), (2,0) and (2,6). The number of entries therefore says nothing about
  // how many lines are left; read the side values for that.
  EXPECT_EQ(board.Counts().size(), 4u);  // the cells that had lines keep their entries
}

TEST_F(BoardTest, Crossings) {
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);  // the column through (2,2)
  EXPECT_TRUE(board.IsPathCrossed(Point(0, 2), Point(4, 2)));
  EXPECT_TRUE(board.IsPathCrossed(Point(4, 2), Point(0, 2)));
  // This stretch covers x = 4 to 6, and the column line stands at x = 2.
  EXPECT_FALSE(board.IsPathCrossed(Point(4, 2), Point(6, 2)));
  EXPECT_FALSE(board.IsPathCrossed(Point(0, 2), Point(2, 0)));  // not one row or column
  EXPECT_FALSE(board.IsLineCrossed(0, 2));                      // no horizontal link yet
  board.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  EXPECT_TRUE(board.IsLineCrossed(0, 2));
  // The link is looked up from its left end: (4,2) is the right end of the same crossed link, yet
  // the answer is false because no link leaves it to the right.
  EXPECT_FALSE(board.IsLineCrossed(4, 2));
  EXPECT_TRUE(board.IsPathCrossed(Point(2, 0), Point(2, 6)));  // and the other way round
}

TEST_F(BoardTest, JumpedPoints) {
  // Numbers here sit on even coordinates, so two cells that are two apart have no room for another
  // between them.
  EXPECT_FALSE(board.IsPointJumped(Point(4, 2), Point(6, 2)));  // two apart
  EXPECT_FALSE(board.IsPointJumped(Point(0, 2), Point(4, 2)));  // the nearest number
  EXPECT_TRUE(board.IsPointJumped(Point(0, 2), Point(6, 2)));   // (4,2) lies between
  EXPECT_TRUE(board.IsPointJumped(Point(6, 2), Point(0, 2)));
  // (4,0) holds no number, and the way up from (4,6) meets (4,2) first.
  EXPECT_TRUE(board.IsPointJumped(Point(4, 6), Point(4, 0)));   // nothing found that way
  // Cells that share neither row nor column have nothing between them to jump.
  EXPECT_FALSE(board.IsPointJumped(Point(0, 2), Point(2, 0)));
}

TEST_F(BoardTest, Connectivity) {
  EXPECT_FALSE(board.AreAllNumbersLinked());  // no lines at all
  board.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  board.AddLine(Point(4, 2), Point(6, 2), LineColour::Normal);
  board.AddLine(Point(4, 2), Point(4, 6), LineColour::Normal);
  board.AddLine(Point(4, 6), Point(2, 6), LineColour::Normal);
  EXPECT_FALSE(board.AreAllNumbersLinked());  // (2,0) never had a line
  board.AddLine(Point(2, 0), Point(2, 6), LineColour::Normal);
  EXPECT_TRUE(board.AreAllNumbersLinked());
  // This cuts the only bridge: (2,0) and (2,6) stay joined to each other, and the other four
  // numbers form the second network.
  board.RemoveLine(Point(4, 6), Point(2, 6));
  EXPECT_FALSE(board.AreAllNumbersLinked());  // two networks, every cell has an entry

  BaseGameLevel empty(5);
  test::LayOut(empty);
  // A board without numbers counts as not linked, so it can't pass for a solved one.
  EXPECT_FALSE(empty.AreAllNumbersLinked());
}

TEST(BoardLayout, CellsPositionsAndSize) {
  BaseGameLevel board(5);
  // The padding is set before LayoutBoard, which uses it to work out the cell size.
  board.bgPadding = 0.5f;
  board.LayoutBoard(Rect{-3, 3, 6, 6});
  // The width of 6 less 0.5 on both sides leaves 5 units for 5 cells, so a cell is 1 wide.
  EXPECT_FLOAT_EQ(board.itemScaleWidth, 1.0f);
  EXPECT_FLOAT_EQ(board.lineLockLimit, 0.5f);
  EXPECT_FLOAT_EQ(board.itemSuckDistance, 0.2f);
  // Left edge -3, plus 0.5 padding, plus half a cell gives x = -2; from the top, 3 - 0.5 - 0.5
  // gives y = 2.
  EXPECT_EQ(board.PointPosition(Point(0, 0)), (Vec3{-2.0f, 2.0f, 0}));
  EXPECT_EQ(board.PointPosition(Point(4, 1)), (Vec3{2.0f, 1.0f, 0}));
  // Cell of a position: the margin belongs to no cell.
  EXPECT_EQ(board.PositionToPoint(Vec3{-2.45f, 2.45f, 0}), Point(0, 0));
  // Cell (0,0) covers x from -2.5 to -1.5, so this point and the one before lie just inside
  // opposite corners.
  EXPECT_EQ(board.PositionToPoint(Vec3{-1.55f, 1.55f, 0}), Point(0, 0));
  EXPECT_EQ(board.PositionToPoint(Vec3{2.45f, -2.45f, 0}), Point(4, 4));
  EXPECT_EQ(board.PositionToPoint(Vec3{-2.75f, 0, 0}), std::nullopt);
  EXPECT_EQ(board.PositionToPoint(Vec3{0, 2.8f, 0}), std::nullopt);

  board.CreateNumberItem(0, 0);
  board.AddLockPoint(Point(1, 1));
  board.SetCellSize(5);  // same size: cleared, layout kept
  EXPECT_FALSE(board.HasNumber(0, 0));
  EXPECT_TRUE(board.LockPoints().empty());
  EXPECT_FLOAT_EQ(board.itemScaleWidth, 1.0f);
  board.SetCellSize(10);
  // The same 5 units are now shared by 10 cells, 0.5 each, and the first centre moves to -2.5 +
  // 0.25 = -2.25.
  EXPECT_FLOAT_EQ(board.itemScaleWidth, 0.5f);
  EXPECT_EQ(board.PointPosition(Point(0, 0)), (Vec3{-2.25f, 2.25f, 0}));
}

TEST(BoardLayout, BackgroundFitsNarrowScreens) {
  EXPECT_FLOAT_EQ(BaseGameLevel::FitBackgroundWidth(1000, 1080, 1920), 1000);  // 9:16
  // 9:19.5: g = 0.5625 / (1080/2340) = 1.21875 > w, unchanged.
  EXPECT_FLOAT_EQ(BaseGameLevel::FitBackgroundWidth(1000, 1080, 2340), 1000);
  // A wide screen (3:4): g = 0.75 < w = 0.9259 -> (g + w g) / 2.
  const float w = 1000.0f / 1080.0f;
  // In numbers: (0.75 + 0.6944) / 2 = 0.7222, times 1080 gives about 780, so the background
  // shrinks from 1000.
  EXPECT_NEAR(BaseGameLevel::FitBackgroundWidth(1000, 1536, 2048), (0.75f + w * 0.75f) * 0.5f * 1080.0f, 0.01f);
}

}  // namespace
}  // namespace NumberLink
