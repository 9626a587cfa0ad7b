#include <algorithm>

#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {
namespace {

const std::vector<Rgba>& Colors() {
  static const std::vector<Rgba> colors = InkfoldConfigs::Default().GetColorList(0);
  return colors;
}

// A board from rows of digits drawn as columns: `columns[x][y]`, missing cells colour 1.
std::vector<Rgba> Board(const std::vector<std::string>& columns) {
  std::vector<Rgba> cells(static_cast<std::size_t>(kCellCount), Colors()[1]);
  for (std::size_t x = 0; x < columns.size(); ++x) {
    for (std::size_t y = 0; y < columns[x].size(); ++y) {
      cells[x * kVerticalItemCount + y] = Colors()[static_cast<std::size_t>(columns[x][y] - '0')];
    }
  }
  return cells;
}

// Counts the hooks so that tests see what the board reported.
class Recording : public BaseInkfoldGame {
 public:
  std::vector<int> stepCounts;
  int floodsDone = 0;
  bool allowTaps = true;

 protected:
  bool CanTap() const override { return allowTaps; }
  void OnStepCountChanged(int stepCount) override { stepCounts.push_back(stepCount); }
  void OnFloodDone() override { ++floodsDone; }
};

TEST(InkfoldBoard, CellShapes) {
  const struct {
    Point p;
    bool half;
    bool left;
  } cases[] = {
      {{0, 0}, true, false}, {{0, 28}, true, false}, {{1, 0}, true, true},   {{1, 28}, true, true},
      {{0, 1}, false, true}, {{0, 2}, false, false}, {{1, 1}, false, false}, {{9, 27}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BaseInkfoldGame::IsHalfTriangle(c.p), c.half) << c.p.ToString();
    EXPECT_EQ(BaseInkfoldGame::IsPointToLeft(c.p), c.left) << c.p.ToString();
  }
  EXPECT_EQ(kHorizontalSize, 10);
  EXPECT_EQ(kVerticalItemCount, 29);
}

TEST(InkfoldBoard, NeighboursThroughSharedEdgesOfTheSameColour) {
  Recording board;
  board.SetItemColors(Board({}));  // all colour 1
  struct Case {
    Point p;
    std::optional<Point> above, below, right, left;
  };
  const Case cases[] = {
      {{0, 0}, Point(0, 1), std::nullopt, std::nullopt, std::nullopt},  // points right, no column left
      {{1, 0}, Point(1, 1), std::nullopt, Point(2, 0), std::nullopt},   // points left: shares with x + 1
      {{2, 0}, Point(2, 1), std::nullopt, std::nullopt, Point(1, 0)},
      {{9, 1}, Point(9, 2), Point(9, 0), std::nullopt, Point(8, 1)},
      {{9, 2}, Point(9, 3), Point(9, 1), std::nullopt, std::nullopt},   // points left at the right edge
      {{4, 28}, std::nullopt, Point(4, 27), std::nullopt, Point(3, 28)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board.GetNeighbourAbove(c.p), c.above) << c.p.ToString();
    EXPECT_EQ(board.GetNeighbourBelow(c.p), c.below) << c.p.ToString();
    EXPECT_EQ(board.GetNeighbourRight(c.p), c.right) << c.p.ToString();
    EXPECT_EQ(board.GetNeighbourLeft(c.p), c.left) << c.p.ToString();
  }
  // Another colour across the edge: no neighbour.
  board.SetItemColor(Point(2, 0), Colors()[2]);
  EXPECT_EQ(board.GetNeighbourRight(Point(1, 0)), std::nullopt);
}

TEST(InkfoldBoard, AreasStopAtOtherColoursAndCornersKeepAreasApart) {
  Recording board;
  // Column 0: cells 0..2 colour 2; column 1: cell 0 colour 2 touches (0,0) only at a corner
  // ((0,0) points right: its vertical edge faces no cell), cells (1,1) colour 3.
  std::vector<std::string> columns = {"2223", "23"};
  board.SetItemColors(Board(columns));
  std::vector<Point> area = board.CollectArea(Point(0, 1));
  EXPECT_EQ(area.front(), Point(0, 1));
  std::sort(area.begin(), area.end());
  EXPECT_EQ(area, (std::vector<Point>{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(board.CollectArea(Point(1, 0)), (std::vector<Point>{{1, 0}}));
  // The whole rest of the board is one area of colour 1, reached around the corner pieces.
  EXPECT_EQ(board.CollectArea(Point(5, 5)).size(), static_cast<std::size_t>(kCellCount - 6));
}

TEST(InkfoldBoard, TapFloodsBehindTheCircleWithTheColourOfTheTap) {
  Recording board;
  board.SetItemColors(Board({"2223", "23"}));
  std::optional<InkfoldFlood> started;
  board.floodStarted = [&](const InkfoldFlood& f) { started = f; };
  board.CurrentColor = Colors()[3];
  ASSERT_TRUE(board.Tap(Point(0, 2)));
  ASSERT_TRUE(started);
  EXPECT_EQ(started->area.size(), 3u);
  EXPECT_EQ(board.UserSteps().size(), 1u);             // counted at the tap
  EXPECT_EQ(board.OriginalColor(Point(0, 2)), Colors()[2]);  // not yet coloured
  EXPECT_EQ(board.stepCounts, (std::vector<int>{1}));
  // A second tap while the circle grows is ignored and records nothing.
  EXPECT_FALSE(board.Tap(Point(5, 5)));
  EXPECT_EQ(board.UserSteps().size(), 1u);
  // A colour picked meanwhile does not change the flood.
  board.CurrentColor = Colors()[4];
  board.CompleteFlood();
  EXPECT_EQ(board.floodsDone, 1);
  for (Point p : {Point(0, 0), Point(0, 1), Point(0, 2), Point(0, 3)}) EXPECT_EQ(board.OriginalColor(p), Colors()[3]);
  EXPECT_EQ(board.CollectArea(Point(0, 0)).size(), 5u);  // joined (0,3) and (1,1)
}

TEST(InkfoldBoard, RefusedTaps) {
  Recording board;
  std::vector<Rgba> cells = Board({"012"});
  board.SetItemColors(cells);
  board.CurrentColor = Colors()[2];
  EXPECT_TRUE(board.IsItemLocked(Point(0, 0)));
  EXPECT_FALSE(board.Tap(Point(0, 0)));             // holder colour
  EXPECT_FALSE(board.Tap(Point(0, 2)));             // already the picked colour
  EXPECT_FALSE(board.Tap(std::nullopt));            // beside the cells
  EXPECT_FALSE(board.Tap(Point(10, 0)));            // outside the board
  board.IsAllPointAlive = false;
  board.AddAlivePoints({Point(3, 3)});
  EXPECT_FALSE(board.Tap(Point(0, 1)));             // not alive
  board.allowTaps = false;
  EXPECT_FALSE(board.Tap(Point(3, 3)));             // the subclass says no
  board.allowTaps = true;
  EXPECT_TRUE(board.Tap(Point(3, 3)));
  EXPECT_TRUE(board.stepCounts == std::vector<int>{1});
}

TEST(InkfoldBoard, ResetDropsARunningFloodWithoutItsCompletion) {
  Recording board;
  board.SetItemColors(Board({"2"}));
  int dropped = 0;
  board.floodDropped = [&] { ++dropped; };
  board.CurrentColor = Colors()[3];
  ASSERT_TRUE(board.Tap(Point(0, 0)));
  board.ResetBoardState();
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(board.IsFloodRunning());
  board.CompleteFlood();
  EXPECT_EQ(board.floodsDone, 0);
  EXPECT_EQ(board.OriginalColor(Point(0, 0)), Colors()[2]);
  EXPECT_FALSE(board.HasUserSteps());
  EXPECT_EQ(board.stepCounts.back(), 0);
}

TEST(InkfoldBoard, SetItemColorsNeedsOneColourPerCell) {
  Recording board;
  EXPECT_FALSE(board.SetItemColors({Colors()[1]}));
  EXPECT_TRUE(board.SetItemColors(Board({"0"})));
  EXPECT_TRUE(board.IsItemLocked(Point(0, 0)));
  board.SetAllItemsColor(Colors()[2]);
  EXPECT_TRUE(board.IsItemLocked(Point(0, 0)));  // locks stay
  EXPECT_EQ(board.GetItemColors(), std::vector<Rgba>(static_cast<std::size_t>(kCellCount), Colors()[2]));
}

}  // namespace
}  // namespace Inkfold
