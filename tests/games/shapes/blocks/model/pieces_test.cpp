// Cutting a level into its pieces and tracing the board's outlines.
#include <gtest/gtest.h>

#include "games/shapes/blocks/model/blocks_pieces.h"
#include "tests/games/shapes/blocks/model/blocks_test_support.h"

namespace Blocks {
namespace {

using testing::LevelFromRows;
using Corners = std::vector<kit::GridPoint>;

// The crop keeps the smallest box around a piece and writes -1 where the box holds another piece.
// Piece 2 spans rows 0 to 2 and columns 1 to 2, so Correct() is {0, 1}, although that cell itself
// belongs to piece 1.
TEST(BlocksPieceExtractionTest, TheThreeByThreeExampleGivesTwoCroppedPieces) {
  const BlocksLevelData level = LevelFromRows({{1, 1, 2}, {1, 2, 2}, {-1, 2, 2}});
  const std::vector<BlocksPiece> pieces = generatePieceData(level);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].pieceIndex, 1);
  EXPECT_EQ(pieces[0].cellsStatus, (CellGrid{{1, 1}, {1, -1}}));
  EXPECT_EQ(pieces[0].Correct(), (CellIndex{0, 0}));
  EXPECT_EQ(pieces[0].rowCount, 2);
  EXPECT_EQ(pieces[0].columnCount, 2);
  EXPECT_EQ(pieces[1].pieceIndex, 2);
  EXPECT_EQ(pieces[1].cellsStatus, (CellGrid{{-1, 2}, {2, 2}, {2, 2}}));
  EXPECT_EQ(pieces[1].Correct(), (CellIndex{0, 1}));
  EXPECT_EQ(pieces[1].rowCount, 3);
  EXPECT_EQ(pieces[1].columnCount, 2);
  EXPECT_EQ(pieces[1].CellTotal(), 5);
}

// Reading the rows in order meets 9, then 4, then 2, yet the pieces must come out as 2, 4, 9; gaps
// between indices are fine. A board of nothing but -1 gives an empty list.
TEST(BlocksPieceExtractionTest, PiecesAreSortedByIndexWhateverTheirPlace) {
  const BlocksLevelData level = LevelFromRows({{9, 9, 4}, {9, 2, 4}, {-1, 2, 2}});
  const std::vector<BlocksPiece> pieces = generatePieceData(level);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].pieceIndex, 2);
  EXPECT_EQ(pieces[0].Correct(), (CellIndex{1, 1}));
  EXPECT_EQ(pieces[1].pieceIndex, 4);
  EXPECT_EQ(pieces[1].cellsStatus, (CellGrid{{4}, {4}}));
  EXPECT_EQ(pieces[2].pieceIndex, 9);
  EXPECT_TRUE(generatePieceData(LevelFromRows({{-1, -1}, {-1, -1}})).empty());
}

TEST(BlocksOutlineTest, OutlinesOfTheCasesThatMatter) {
  struct Case {
    const char* name;
    CellGrid rowsFromBottom;
    std::vector<Corners> outlines;
  };
  // Corners are {column, row} and the lists are compared exactly, so the first corner, the
  // direction and the order of the loops all count. Straight sides keep a corner at each unit
  // step.
  const Case cases[] = {
      {"full 2 x 2", {{1, 1}, {1, 1}}, {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}}},
      {"3 x 3 with its centre missing",
       {{1, 1, 1}, {1, -1, 1}, {1, 1, 1}},
       {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
        {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}}},
      // Two cells meeting only at a corner, on the anti-diagonal: the walk passes the shared
      // corner twice and must be allowed to close onto its first corner.
      {"anti-diagonal",
       {{-1, 1}, {1, -1}},
       {{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}}}},
      {"diagonal", {{1, -1}, {-1, 1}}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}}},
      {"no board cells", {{-1, -1}, {-1, -1}}, {}},
  };
  for (const Case& c : cases) {
    BlocksLevelData level;
    level.setCellsStatus(c.rowsFromBottom);
    EXPECT_EQ(TraceOutlines(level.getCellsStatus()), c.outlines) << c.name;
  }
}

TEST(BlocksOutlineTest, EveryBoundaryEdgeOfTheShapesIsDrawnOnce) {
  // An L with a notch and a separate hole: every boundary edge of the cells appears in exactly
  // one outline, and every outline is closed.
  const CellGrid grid = {{1, 1, 1, 1, -1}, {1, -1, 1, 1, -1}, {1, 1, 1, 1, 1}, {-1, 1, 1, -1, 1}, {-1, 1, 1, 1, 1}};
  // Outside the grid counts as no cell, so edges on the rim are boundaries too.
  auto board = [&](int r, int c) { return r >= 0 && c >= 0 && r < 5 && c < 5 && grid[r][c] >= 1; };
  int boundaryEdges = 0;
  // Starting at -1 pairs the first row and column with the outside, as r + 1 and c + 1 do at the
  // far side. The count comes to 28: 20 around the shape and 4 around each of its two holes.
  for (int r = -1; r < 5; ++r)
    for (int c = -1; c < 5; ++c) {
      if (board(r, c) != board(r + 1, c) && c >= 0) ++boundaryEdges;
      if (board(r, c) != board(r, c + 1) && r >= 0) ++boundaryEdges;
    }
  int drawn = 0;
  for (const Corners& loop : TraceOutlines(grid)) {
    ASSERT_GE(loop.size(), 5u);
    EXPECT_EQ(loop.front(), loop.back());
    // The closing corner repeats the first, so n corners make n - 1 edges. A single cell gives the
    // shortest loop, 5 corners for 4 edges.
    drawn += static_cast<int>(loop.size()) - 1;
  }
  EXPECT_EQ(drawn, boundaryEdges);
}

TEST(BlocksOutlineTest, CollidersAreCornersTimesTheCellWidth) {
  const auto outlines = getSelectColliderPos1({{1, 1}, {1, 1}}, 150);
  ASSERT_EQ(outlines.size(), 1u);
  ASSERT_EQ(outlines[0].size(), 9u);
  // Corner 2 is {2, 0}, so x = 2 * 150; corner 5 below is {1, 2}, giving {150, 300}.
  EXPECT_EQ(outlines[0][2], (kit::Vec2{300, 0}));
  EXPECT_EQ(outlines[0][5], (kit::Vec2{150, 300}));
}

}  // namespace
}  // namespace Blocks
