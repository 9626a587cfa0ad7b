// The hand editor: clicks, closing, orientation, blocked points, undo, obstacles and the save.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_editor.h"

namespace Tangram {
namespace {

// Clicks nodes given as (column, row) points.
void Click(TangramLevelGenerator2& editor, const std::vector<std::pair<int, int>>& nodes) {
  for (auto [column, row] : nodes) editor.OnNodeClicked(row, column);
}

TEST(TangramEditorTest, APieceClosesOnItsFirstNodeAfterTwoOthers) {
  TangramLevelGenerator2 editor;
  Click(editor, {{0, 0}, {2, 0}});
  EXPECT_FALSE(editor.OnNodeClicked(0, 0));  // two points: no polygon yet
  EXPECT_FALSE(editor.OnNodeClicked(0, 2));  // the last point again
  EXPECT_TRUE(editor.OnNodeClicked(2, 0));
  EXPECT_TRUE(editor.IsHighlighted(0, 0));   // the first stays lit
  EXPECT_FALSE(editor.IsHighlighted(0, 2));  // the one before the last goes out
  EXPECT_TRUE(editor.IsHighlighted(2, 0));
  EXPECT_TRUE(editor.OnNodeClicked(0, 0));
  ASSERT_EQ(editor.pieceDatas.size(), 1u);
  EXPECT_EQ(editor.pieceDatas[0].vertexs, (std::vector<Vector3>{{0, 0}, {2, 0}, {0, 2}}));
  EXPECT_EQ(editor.pieceDatas[0].triangles.size(), 3u);
  EXPECT_EQ(editor.pieceIndex, (std::vector<int>{0, 4}));
  EXPECT_EQ(editor.selectPoints.size(), 4u);
  EXPECT_EQ(editor.lineRenders, (std::vector<bool>{false, true, true, true}));
  EXPECT_FALSE(editor.IsHighlighted(0, 0));
  EXPECT_FALSE(editor.IsHighlighted(2, 0));
}

TEST(TangramEditorTest, OutlinesAreStoredCounterClockwise) {
  TangramLevelGenerator2 editor;
  Click(editor, {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}});  // clockwise on screen, y up
  ASSERT_EQ(editor.pieceDatas.size(), 1u);
  EXPECT_EQ(editor.pieceDatas[0].vertexs, (std::vector<Vector3>{{2, 0}, {2, 2}, {0, 2}, {0, 0}}));
  EXPECT_TRUE(PolygonOrientation::IsCounterClockwise(editor.pieceDatas[0].vertexs));
  Click(editor, {{2, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 0}});  // counter-clockwise: click order
  ASSERT_EQ(editor.pieceDatas.size(), 2u);
  EXPECT_EQ(editor.pieceDatas[1].vertexs, (std::vector<Vector3>{{2, 0}, {4, 0}, {4, 2}, {2, 2}}));
}

TEST(TangramEditorTest, SegmentsMayTouchButNotCrossAndPointsMayNotLieInsideAPiece) {
  TangramLevelGenerator2 editor;
  Click(editor, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  EXPECT_FALSE(editor.OnNodeClicked(1, 1));  // inside the square
  EXPECT_TRUE(editor.OnNodeClicked(0, 4));   // its corner
  EXPECT_TRUE(editor.OnNodeClicked(0, 6));
  EXPECT_TRUE(editor.OnNodeClicked(2, 6));
  EXPECT_TRUE(editor.OnNodeClicked(2, 4));   // on its edge
  // From (4, 2) to (3, 0) would cross the square's right edge.
  TangramLevelGenerator2 crossing;
  Click(crossing, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  Click(crossing, {{6, 2}, {5, 4}});
  EXPECT_FALSE(crossing.OnNodeClicked(1, 3));  // (3, 1): the segment from (5, 4) crosses (4, 0)-(4, 4)
  EXPECT_FALSE(crossing.OnNodeClicked(1, 3));
  EXPECT_TRUE(crossing.OnNodeClicked(0, 6));
  // The segment joining two pieces (a closing point to the next start) is no edge.
  TangramLevelGenerator2 joined;
  Click(joined, {{0, 0}, {2, 0}, {0, 2}, {0, 0}});
  Click(joined, {{3, 3}, {5, 3}});
  EXPECT_TRUE(joined.OnNodeClicked(0, 4));  // (4, 0): would cross (0, 0)-(3, 3) were it an edge
}

TEST(TangramEditorTest, UndoReopensAPieceAndKeepsAClosedOne) {
  TangramLevelGenerator2 editor;
  Click(editor, {{0, 0}, {2, 0}, {2, 2}, {0, 0}});
  ASSERT_EQ(editor.pieceDatas.size(), 1u);
  editor.undoLastPoint();  // takes back the closing click
  EXPECT_TRUE(editor.pieceDatas.empty());
  EXPECT_EQ(editor.pieceIndex, std::vector<int>{0});
  EXPECT_EQ(editor.selectPoints.size(), 3u);
  EXPECT_TRUE(editor.IsHighlighted(2, 2));
  EXPECT_TRUE(editor.OnNodeClicked(2, 0));  // the outline goes on from its last corner
  EXPECT_TRUE(editor.OnNodeClicked(0, 0));
  ASSERT_EQ(editor.pieceDatas.size(), 1u);
  EXPECT_EQ(editor.pieceDatas[0].vertexs.size(), 4u);
  // Undo of the next piece's first point leaves the closed piece alone.
  EXPECT_TRUE(editor.OnNodeClicked(0, 4));
  editor.undoLastPoint();
  EXPECT_EQ(editor.pieceDatas.size(), 1u);
  EXPECT_EQ(editor.pieceIndex, (std::vector<int>{0, 5}));
  EXPECT_EQ(editor.lineRenders.size(), editor.selectPoints.size());
  // Undo all the way back, and once more.
  for (int i = 0; i < 8; ++i) editor.undoLastPoint();
  EXPECT_TRUE(editor.selectPoints.empty());
  EXPECT_TRUE(editor.pieceDatas.empty());
  EXPECT_TRUE(editor.lineRenders.empty());
  EXPECT_EQ(editor.pieceIndex, std::vector<int>{0});
}

TEST(TangramEditorTest, ObstaclesAreMarkedInObstacleModeAndSavedLast) {
  TangramLevelGenerator2 editor(6);
  EXPECT_EQ(editor.cellCount(), 6);
  EXPECT_TRUE(editor.OnNodeClicked(6, 6));  // a 7 × 7 node grid
  EXPECT_FALSE(editor.OnNodeClicked(7, 0));
  editor.undoLastPoint();
  Click(editor, {{0, 0}, {2, 0}, {2, 6}, {0, 6}, {0, 0}});
  Click(editor, {{2, 0}, {4, 0}, {4, 6}, {2, 6}, {2, 0}});
  Click(editor, {{4, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 0}});
  EXPECT_FALSE(editor.markObstacle({1, 1, 0}));  // not in obstacle mode
  editor.zhangai = true;
  EXPECT_FALSE(editor.OnNodeClicked(0, 0));  // clicks are off in obstacle mode
  EXPECT_TRUE(editor.markObstacle({0.5f, 1, 0}));
  EXPECT_TRUE(editor.markObstacle({2.5f, 1, 0}));
  EXPECT_FALSE(editor.markObstacle({7, 3, 0}));  // outside the grid
  EXPECT_FALSE(editor.markObstacle({2, 3, 0}));  // on an edge: inside no piece
  EXPECT_FALSE(editor.markObstacle({5, 3, 0}));  // on the third piece's inner diagonal
  std::string toast;
  std::optional<LevelData> level = editor.save(toast);
  ASSERT_TRUE(level);
  EXPECT_EQ(toast, TangramLevelGenerator2::kSaved);
  EXPECT_EQ(level->cellCount, 6);
  ASSERT_EQ(level->pieces.size(), 1u);
  ASSERT_EQ(level->obstaclePieces.size(), 2u);
  // The obstacles in reverse drawing order: the second piece, then the first.
  EXPECT_EQ(level->obstaclePieces[0].centerIndex, 3 + 3 * 6);
  EXPECT_EQ(level->obstaclePieces[1].centerIndex, 1 + 3 * 6);
  EXPECT_EQ(CheckLevel(*level), "");
}

TEST(TangramEditorTest, NothingDrawnOrNothingButObstaclesCannotBeSaved) {
  TangramLevelGenerator2 editor;
  std::string toast;
  EXPECT_FALSE(editor.save(toast));
  EXPECT_EQ(toast, TangramLevelGenerator2::kSaveFailed);
  Click(editor, {{0, 0}, {2, 0}, {0, 2}, {0, 0}});
  editor.zhangai = true;
  ASSERT_TRUE(editor.markObstacle({0.5f, 0.5f, 0}));
  EXPECT_FALSE(editor.save(toast));
  EXPECT_EQ(toast, TangramLevelGenerator2::kSaveFailed);
}

}  // namespace
}  // namespace Tangram
