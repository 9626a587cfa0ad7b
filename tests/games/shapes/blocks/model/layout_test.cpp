// The scene's geometry: the board in its panel, the rounding of positions to cells, the slots of
// the selection area, the selection order and the palettes.
#include <gtest/gtest.h>

#include "games/shapes/blocks/model/blocks_layout.h"
#include "games/shapes/blocks/model/blocks_pieces.h"
#include "tests/games/shapes/blocks/model/blocks_test_support.h"

namespace Blocks {
namespace {

// Each rectangle is x, y, width, height with y growing upwards, so the default selection panel
// spans y -600 to -120, below a game panel that starts at zero.
BlocksAreaUtils Area(kit::Rect game, kit::Rect select = {0, -600, 960, 480}, int cells = 9) {
  BlocksAreaUtils area;
  area.gameAreaPanel = game;
  area.selectAreaPanel = select;
  area.cellCount = cells;
  return area;
}

TEST(BlocksAreaUtilsTest, TheBoardIsTheSquareCentredInTheGamePanel) {
  // The board side is the panel's smaller side, 900, and the spare height of 100 is split evenly:
  // the start is y = 20 + 50 = 70.
  BlocksAreaUtils area = Area({10, 20, 900, 1000});
  EXPECT_FLOAT_EQ(area.getGameAreaWidth(), 900);
  EXPECT_EQ(area.getGameAreaStartPos(), (kit::Vec2{10, 70}));
  EXPECT_FLOAT_EQ(area.getOneCellWidth(), 100);
  EXPECT_FLOAT_EQ(area.getGameAreaCellScale(), 1);
  // CellIndex is row then column while Vec2 is x then y, so row 3, column 1 gives x = 10 + 100 and
  // y = 70 + 300.
  EXPECT_EQ(area.getCellPosition({3, 1}), (kit::Vec2{110, 370}));
  // A new cell count leaves the board's size and start alone; only the cells grow, to 900 / 6 =
  // 150, which is 1.5 times the 100-unit cell of scale 1.
  area.setCellCount(6);
  EXPECT_FLOAT_EQ(area.getOneCellWidth(), 150);
  EXPECT_FLOAT_EQ(area.getGameAreaCellScale(), 1.5f);
  EXPECT_EQ(area.getGameAreaStartPos(), (kit::Vec2{10, 70}));
}

TEST(BlocksAreaUtilsTest, PositionsRoundToTheNearestCellCornerHalvesAwayFromZero) {
  const BlocksAreaUtils area = Area({0, 0, 900, 900});
  struct Case {
    kit::Vec2 pos;
    CellIndex cell;
  };
  // Each axis is divided by the cell width and rounded: y 250 gives 2.5, so row 3, and x 149 gives
  // 1.49, so column 1. Results are not clamped to the board: -160 gives column -2 and 951 gives
  // row 10, so whoever uses the index has to check its range.
  const Case cases[] = {
      {{149, 250}, {3, 1}}, {{-49, 10}, {0, 0}},  {{-51, 10}, {0, -1}}, {{-120, 10}, {0, -1}},
      {{-160, 10}, {0, -2}}, {{0, 0}, {0, 0}},    {{50, 50}, {1, 1}},    {{899, 951}, {10, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(area.getPositionCellIndex(c.pos), c.cell) << c.pos.x << "," << c.pos.y;
  }
  // A piece's position is the middle of its box's bottom edge.
  EXPECT_EQ(area.getPositionCellIndex({450, 0}, 300).column, 3);
  // The reverse of the lookup above: column 3 starts at x 300, and half the width of 300 is added
  // to reach the middle, 450.
  EXPECT_EQ(area.PiecePositionAt({2, 3}, 300), (kit::Vec2{450, 200}));
}

TEST(BlocksAreaUtilsTest, SelectionMarginsFollowThePanel) {
  const BlocksAreaUtils area = Area({0, 0, 900, 900}, {0, 0, 960, 480});
  EXPECT_FLOAT_EQ(area.getGameSelectAreaItemMargin(), 20);
  EXPECT_FLOAT_EQ(area.getGameSelectAreaLineMargin(), 30);
  EXPECT_FLOAT_EQ(area.SelectAreaTop(), 480);
}

// Builds one-row pieces directly, numbered from 1, without cutting them from a level. Only the
// index, the box and its cells are filled in, so these pieces suit layout and order tests, not
// drops.
std::vector<BlocksPiece> Bars(int count, int length) {
  std::vector<BlocksPiece> pieces;
  for (int i = 0; i < count; ++i) {
    BlocksPiece piece;
    piece.pieceIndex = i + 1;
    piece.rowCount = 1;
    piece.columnCount = length;
    piece.cellsStatus = {std::vector<int>(static_cast<std::size_t>(length), i + 1)};
    pieces.push_back(piece);
  }
  return pieces;
}

TEST(BlocksSelectionLayoutTest, SixPiecesTakeOneRowAndSevenTwoRowsOfFour) {
  const BlocksAreaUtils area = Area({0, 0, 900, 900}, {0, -500, 960, 480});
  const float m = 20, lineMargin = 30;
  {
    const auto slots = LayoutSelection(area, Bars(6, 2));
    ASSERT_EQ(slots.size(), 6u);
    // Six slots share the width left by five margins: 860 / 6, about 143.3.
    const float sw = (960 - m * 5) / 6;
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(slots[i].position.x, sw / 2 + i * (sw + m)) << i;
    // Scale: the slot's smaller side over the largest box (2 cells of 100).
    EXPECT_FLOAT_EQ(slots[0].scale, std::min(sw, 480.0f) / 2 / 100);
    // The drag size is in the piece's own unscaled units, so multiplying it by the scale must give
    // back the full slot width.
    EXPECT_FLOAT_EQ(slots[0].dragSize.x * slots[0].scale, sw);
  }
  {
    const auto slots = LayoutSelection(area, Bars(7, 3));
    ASSERT_EQ(slots.size(), 7u);
    // Four slots in a full row are (960 - 60) / 4 = 225 wide, and two rows are (480 - 30) / 2 =
    // 225 high.
    const float sw = (960 - m * 3) / 4;
    const float sh = (480 - lineMargin) / 2;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slots[i].position.x, sw / 2 + i * (sw + m));
    // The shorter second row is shifted right by half a slot and a margin.
    for (int i = 4; i < 7; ++i) EXPECT_FLOAT_EQ(slots[i].position.x, sw / 2 + (sw + m) / 2 + (i - 4) * (sw + m)) << i;
    // A bar of three cells in a 225 slot gets scale 0.75, so its single row is 75 high. It is
    // centred vertically by its bottom edge: y = -170 in the upper row and -425 in the lower one.
    const float h = std::min(sw, sh) / 3 / 100;
    const float ph = 100 * h;
    EXPECT_FLOAT_EQ(slots[0].position.y, -500 + 480 - sh + (sh - ph) / 2);
    EXPECT_FLOAT_EQ(slots[4].position.y, -500 + 480 - 2 * sh - lineMargin + (sh - ph) / 2);
  }
}

TEST(BlocksSelectionOrderTest, EvenAndOddLevelsSwapDifferently) {
  auto order = [](int level, int n) {
    std::vector<int> indices;
    for (const BlocksPiece& p : orderPieces(level, Bars(n, 1))) indices.push_back(p.pieceIndex);
    return indices;
  };
  // Both kinds of level exchange the first and last piece; on level 1 the second and third change
  // places as well.
  EXPECT_EQ(order(0, 5), (std::vector<int>{5, 2, 3, 4, 1}));
  EXPECT_EQ(order(1, 5), (std::vector<int>{5, 3, 2, 4, 1}));
  EXPECT_EQ(order(2, 4), (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(order(3, 1), (std::vector<int>{1}));
}

TEST(BlocksPaletteTest, CountsWithoutAPaletteFallBackToTheTenColourOne) {
  kit::Random random(7);
  for (int n : {2, 19, 1}) {
    const PaletteChoice choice = ChoosePalette(n, random);
    EXPECT_TRUE(choice.fellBack) << n;
    // The fallback has ten colours whatever the piece count, so colours must be looked up through
    // PaletteColour, which wraps: position 13 becomes 13 % 10 = 3.
    ASSERT_EQ(choice.colours.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(choice.colours[i], kPieceColours[i]);
    // With 19 pieces the colours repeat from the palette's start.
    EXPECT_EQ(PaletteColour(choice.colours, 13), kPieceColours[3]);
  }
  for (int n = 3; n <= 18; ++n) {
    const PaletteChoice choice = ChoosePalette(n, random);
    EXPECT_FALSE(choice.fellBack) << n;
    EXPECT_EQ(static_cast<int>(choice.colours.size()), n);
  }
  EXPECT_EQ(PalettesFor(3).size(), 4u);
  // Palette entries are colour numbers counted from 1, so subtract 1 before indexing
  // kPieceColours.
  EXPECT_EQ(PalettesFor(8)[1], (std::vector<int>{7, 2, 3, 4, 5, 9, 10, 8}));
}

TEST(BlocksPaletteTest, EveryPaletteOfACountIsChosenSometimes) {
  kit::Random random(11);
  std::vector<int> seen(4);
  for (int i = 0; i < 200; ++i) {
    const PaletteChoice choice = ChoosePalette(3, random);
    const auto palettes = PalettesFor(3);
    // A draw is recognised by its first two colours alone. Two palettes of three that began with
    // the same pair would both be counted for one draw.
    for (std::size_t p = 0; p < palettes.size(); ++p)
      if (kPieceColours[palettes[p][0] - 1] == choice.colours[0] && kPieceColours[palettes[p][1] - 1] == choice.colours[1]) ++seen[p];
  }
  // An even choice would give about 50 of the 200 draws to each of the four palettes. The limit of
  // 20 leaves room for chance, and the fixed seed keeps the result repeatable.
  for (int count : seen) EXPECT_GT(count, 20);
}

TEST(BlocksColourTest, ColourTextsParse) {
  EXPECT_EQ(parseColorStr("#fc4c4cff"), (Rgba{0xfc, 0x4c, 0x4c, 0xff}));
  EXPECT_EQ(parseColorStr("#41495BFF"), (Rgba{0x41, 0x49, 0x5b, 0xff}));
  // The bad texts cover an empty one, a short form, nine characters without the leading #, a digit
  // that is not hexadecimal, and two digits too many.
  for (const char* bad : {"", "#fff", "fc4c4cff0", "#fc4c4cfg", "#fc4c4cff00"}) EXPECT_FALSE(parseColorStr(bad)) << bad;
  for (auto colour : kPieceColours) EXPECT_TRUE(parseColorStr(colour)) << colour;
}

TEST(BlocksPickUpTest, APieceAtTheScreenEdgeIsMovedInsideTheSideMargin) {
  // Screen from -540 to 540, game area 900 wide: the side margin is (1080 - 900) / 4 = 45.
  EXPECT_FLOAT_EQ(ClampPickUpX(-540, 150, 540, 900), -540 + 45 + 150);
  // 150 is half the piece's width and 540 half the screen's, so the piece's middle may lie between
  // -345 and 345; the 10 below is already inside and stays.
  EXPECT_FLOAT_EQ(ClampPickUpX(540, 150, 540, 900), 540 - 45 - 150);
  EXPECT_FLOAT_EQ(ClampPickUpX(10, 150, 540, 900), 10);
}

TEST(BlocksPickUpTest, CellPicturesLeaveAGapOfTwoUnits) {
  const BlocksAreaUtils area = Area({0, 0, 900, 900});
  EXPECT_FLOAT_EQ(CellPictureScale(area, 1), 98.0f / 100.0f);
  // The gap is not scaled with the piece: at half size a cell is 50 wide and still loses 2, giving
  // 48 / 50.
  EXPECT_FLOAT_EQ(CellPictureScale(area, 0.5f), 48.0f / 50.0f);
}

}  // namespace
}  // namespace Blocks
