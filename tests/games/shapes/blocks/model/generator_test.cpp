// The random generator: the eleven board shapes, and per shape a seeded batch whose levels have
// the asked piece count and tile the board exactly with 4-connected pieces. Its passes are
// bounded: a count the board cannot reach gives up with a reason.
#include <gtest/gtest.h>

#include <set>

#include "games/shapes/blocks/model/blocks_generator.h"
#include "games/shapes/blocks/model/blocks_pieces.h"
#include "tests/games/shapes/blocks/model/exact_cover.h"

namespace Blocks {
namespace {

int BoardCells(const CellGrid& grid) {
  int count = 0;
  for (const auto& row : grid)
    for (int v : row) count += v != STATUS_NO_CELL;
  return count;
}

TEST(BlocksGeneratorTest, TheElevenShapesHaveTheirCellCounts) {
  const int expected[kShapeCount] = {81, 77, 48, 59, 45, 51, 61, 49, 50, 44, 49};
  for (int shape = 0; shape < kShapeCount; ++shape) {
    const CellGrid grid = BlocksLevelGenerator::BoardShape(shape, 9);
    EXPECT_EQ(BoardCells(grid), expected[shape]) << shape;
    // The whole board is one piece, so it must hang together.
    BlocksLevelData level;
    level.setCellsStatus(grid);
    EXPECT_EQ(CheckLevel(level), "") << shape;
  }
  const CellGrid corners = BlocksLevelGenerator::BoardShape(1, 9);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      EXPECT_EQ(corners[r][c] == STATUS_NO_CELL, (r == 0 || r == 8) && (c == 0 || c == 8)) << r << "," << c;
  // Row 0 of shape 4 keeps only its middle cell.
  const CellGrid four = BlocksLevelGenerator::BoardShape(4, 9);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(four[0][c] != STATUS_NO_CELL, c == 4);
  EXPECT_EQ(BoardCells(BlocksLevelGenerator::BoardShape(11, 9)), 81);
  EXPECT_EQ(BoardCells(BlocksLevelGenerator::BoardShape(3, 6)), 36);
}

TEST(BlocksGeneratorTest, EveryShapeGivesExactTilingsOfTheAskedPieceCount) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    for (int pieces : {3, 7, 12}) {
      kit::Random random(static_cast<std::uint64_t>(shape * 100 + pieces));
      BlocksLevelGenerator generator(random);
      const auto batch = generator.generate(pieces, shape, 12);
      ASSERT_TRUE(batch.gaveUp.empty()) << batch.gaveUp;
      ASSERT_EQ(batch.levels.size(), 12u);
      const CellGrid board = BlocksLevelGenerator::BoardShape(shape, 9);
      for (const BlocksLevelData& level : batch.levels) {
        EXPECT_EQ(testing::ExactCoverFault(level.cellsStatusArray, 9), "") << shape << "/" << pieces;
        EXPECT_EQ(CheckLevel(level), "");
        const auto cut = generatePieceData(level);
        ASSERT_EQ(static_cast<int>(cut.size()), pieces) << shape;
        // Indices 1 to the count, without gaps.
        for (int i = 0; i < pieces; ++i) EXPECT_EQ(cut[i].pieceIndex, i + 1);
        for (int r = 0; r < 9; ++r)
          for (int c = 0; c < 9; ++c) EXPECT_EQ(level.getCellsStatus()[r][c] == STATUS_NO_CELL, board[r][c] == STATUS_NO_CELL);
      }
    }
  }
}

TEST(BlocksGeneratorTest, ABatchHoldsFiftyLevelsAndAFewPiecesStillGiveTwo) {
  kit::Random random(3);
  BlocksLevelGenerator generator(random);
  const auto batch = generator.generate(1, 0);
  EXPECT_EQ(batch.levels.size(), 50u);
  for (const auto& level : batch.levels) EXPECT_EQ(generatePieceData(level).size(), 2u);
  const auto nine = generator.generate(10, 9, 5);
  for (const auto& level : nine.levels) EXPECT_EQ(generatePieceData(level).size(), 10u);
}

TEST(BlocksGeneratorTest, RandomShapesVaryWithinABatch) {
  kit::Random random(9);
  BlocksLevelGenerator generator(random);
  const auto batch = generator.generate(4, kRandomShape);
  std::set<int> sizes;
  for (const auto& level : batch.levels) {
    int cells = 0;
    for (int v : level.cellsStatusArray) cells += v != STATUS_NO_CELL;
    sizes.insert(cells);
  }
  EXPECT_GE(sizes.size(), 5u);
}

TEST(BlocksGeneratorTest, TheSameSeedGivesTheSameLevels) {
  kit::Random a(42), b(42);
  BlocksLevelGenerator first(a), second(b);
  const auto x = first.generate(6, kRandomShape, 10);
  const auto y = second.generate(6, kRandomShape, 10);
  ASSERT_EQ(x.levels.size(), y.levels.size());
  for (std::size_t i = 0; i < x.levels.size(); ++i) EXPECT_EQ(x.levels[i].cellsStatusArray, y.levels[i].cellsStatusArray);
}

TEST(BlocksGeneratorTest, ACountOutOfReachGivesUpAndSaysSo) {
  kit::Random random(1);
  std::vector<std::string> lines;
  BlocksLevelGenerator generator(random, 9, [&](const std::string& line) { lines.push_back(line); });
  // Shape 9 has 44 cells: 44 single cells cannot come from splitting the largest piece, since a
  // piece of two cells is regrown whole.
  const auto batch = generator.generate(60, 9, 3);
  EXPECT_TRUE(batch.levels.empty());
  EXPECT_NE(batch.gaveUp.find("gave up"), std::string::npos) << batch.gaveUp;
  EXPECT_NE(batch.gaveUp.find("of 60 pieces"), std::string::npos) << batch.gaveUp;
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), batch.gaveUp);
}

TEST(BlocksGeneratorTest, ProgressIsLoggedWithTheGridsTopRowFirst) {
  kit::Random random(2);
  std::vector<std::string> lines;
  BlocksLevelGenerator generator(random, 9, [&](const std::string& line) { lines.push_back(line); });
  generator.generate(2, 1, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "==================normalStart to splite");
  // The whole board as piece 1, corners missing.
  EXPECT_EQ(lines[1].substr(0, 20), "\n -1 1 1 1 1 1 1 1 -");
}

}  // namespace
}  // namespace Blocks
