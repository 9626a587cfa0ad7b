// The kit's engine-free values: grid points and sides, the board layout and the section reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/kit/model/board_layout.h"
#include "games/kit/model/grid.h"
#include "games/kit/model/section_reader.h"

namespace {

// Checks plain values that need no engine: a grid with its cell indexes and sides, the placing of
// a board in an area, and the splitting of a pack's text into levels. The layout builds on the
// grid, as it turns cells into centres and positions back into cells. The section reader hands
// each level's source to a parser and keeps either the value or the reason for refusal at that
// level's index, so one bad level does not shift the others.
TEST(KitGrid, IndexAndPointAreInversesAndNeighboursStayOnTheBoard) {
  const kit::Grid grid{4, 3};
  for (int i = 0; i < grid.CellCount(); ++i) EXPECT_EQ(grid.Index(grid.Point(i)), i);
  // Cells are numbered row by row. With a width of 4, index 5 is 1 * 4 + 1, which is x 1 in row 1.
  EXPECT_EQ(grid.Point(5), (kit::GridPoint{1, 1}));
  EXPECT_FALSE(grid.Contains({4, 0}));
  EXPECT_FALSE(grid.Contains({0, -1}));
  EXPECT_FALSE(grid.ContainsIndex(12));
  struct Case {
    kit::GridPoint p;
    std::size_t count;
  };
  // Two opposite corners, an edge cell and an inner cell have 2, 2, 3 and 4 neighbours. The
  // distance of 1 checked below rules out diagonals and the cell itself.
  for (const Case& c : {Case{{0, 0}, 2}, Case{{3, 2}, 2}, Case{{1, 0}, 3}, Case{{1, 1}, 4}}) {
    const auto n = grid.Neighbours(c.p);
    EXPECT_EQ(n.size(), c.count) << c.p.x << "," << c.p.y;
    for (kit::GridPoint q : n) EXPECT_EQ(kit::ManhattanDistance(c.p, q), 1);
  }
  EXPECT_EQ(kit::Grid{}.CellCount(), 0);
}

TEST(KitGrid, SidesStepTurnAndAreFoundBetweenNeighbours) {
  for (kit::Side s : kit::kSides) {
    EXPECT_EQ(kit::Step(s) + kit::Step(kit::Opposite(s)), (kit::GridPoint{0, 0}));
    EXPECT_EQ(kit::SideTowards({2, 2}, kit::GridPoint{2, 2} + kit::Step(s)), s);
  }
  EXPECT_EQ(kit::Clockwise(kit::Side::Left), kit::Side::Up);
  // Rows count downwards, so a step up lowers y.
  EXPECT_EQ(kit::Step(kit::Side::Up), (kit::GridPoint{0, -1}));
  EXPECT_FALSE(kit::SideTowards({0, 0}, {1, 1}).has_value());
}

TEST(KitBoardLayout, FitsCentresAndMapsPointsToCells) {
  // 4 x 2 cells on a 10 x 10 area: the width decides, cells of 2.5, row 0 at the top.
  const auto layout = kit::BoardLayout::Fit({4, 2}, {0, 0, 10, 10});
  EXPECT_FLOAT_EQ(layout.CellSize(), 2.5f);
  // The cells take 2 * 2.5 = 5 of the height, and the 5 left over is shared between both sides,
  // which puts the lower edge at 2.5.
  EXPECT_EQ(layout.Bounds(), (kit::Rect{0, 2.5f, 10, 5}));
  // The area's y grows upwards while rows count down. The top edge is at 7.5, so the centre of row
  // 0 is half a cell below it, at 6.25.
  EXPECT_EQ(layout.CellCentre({0, 0}), (kit::Vec2{1.25f, 6.25f}));
  EXPECT_EQ(layout.CellCentre({3, 1}), (kit::Vec2{8.75f, 3.75f}));
  for (int i = 0; i < 8; ++i) {
    const kit::GridPoint p = layout.grid().Point(i);
    EXPECT_EQ(layout.CellAt(layout.CellCentre(p)), p);
  }
  EXPECT_FALSE(layout.CellAt({5, 9}).has_value());
  EXPECT_FALSE(layout.CellAt({-0.1f, 5}).has_value());
  // Every ordered comparison with NAN is false, so a test for "outside" alone would let it
  // through.
  EXPECT_FALSE(layout.CellAt({NAN, 5}).has_value());
  // Each coordinate is held to the board by itself: too far left gives column 0, too far up gives
  // row 0.
  EXPECT_EQ(layout.NearestCell({-3, 100}), (kit::GridPoint{0, 0}));
  EXPECT_EQ(layout.NearestCell({30, -30}), (kit::GridPoint{3, 1}));

  // A largest cell and a margin of one cell.
  EXPECT_FLOAT_EQ(kit::BoardLayout::Fit({4, 2}, {0, 0, 10, 10}, 1.5f).CellSize(), 1.5f);
  // The margin is counted in cells and lies on both sides, so three cells need room for five: 10 /
  // 5 = 2. INFINITY sets no largest cell.
  EXPECT_FLOAT_EQ(kit::BoardLayout::Fit({3, 3}, {0, 0, 10, 10}, INFINITY, 1).CellSize(), 2.0f);
  // Nothing to fit: no cells, no hits.
  const auto empty = kit::BoardLayout::Fit({0, 3}, {0, 0, 10, 10});
  EXPECT_EQ(empty.CellSize(), 0);
  EXPECT_FALSE(empty.CellAt({5, 5}).has_value());
  EXPECT_FALSE(empty.NearestCell({5, 5}).has_value());
}

// A level of the tests' own: a whole number from 0 to 9.
kit::Parsed<int> ParseDigit(const kit::LevelSource& source) {
  // Levels of the JSON formats arrive as a JSON value and those of a Lines pack as text; dumping
  // the number 7 gives "7", so one check serves both.
  std::string text = source.json ? source.json->dump() : std::string(source.line);
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return kit::Parsed<int>::Refuse("not a digit: " + text);
  return {text[0] - '0', ""};
}

TEST(KitSectionReader, SplitsEachFormatAndKeepsRefusedLevelsInPlace) {
  struct Case {
    PackFormat format;
    const char* text;
    int count;
    const char* error;
  };
  // In the first text the blank line is no level and "\r\n" ends a line like "\n", which leaves 1,
  // 2 and 3. List keys match in either case, and an empty section is no error.
  const Case cases[] = {
      {PackFormat::Lines, "1\n\n2\r\n3", 3, ""},
      {PackFormat::Lines, "", 0, ""},
      {PackFormat::JsonList, R"({"list":[1,2]})", 2, ""},
      {PackFormat::JsonList, R"({"LIST":[1]})", 1, ""},
      {PackFormat::JsonChapter, R"({"chapterIndex":1,"levels":[4,5,6]})", 3, ""},
      {PackFormat::JsonSection, R"({"Id":2,"Levels":[]})", 0, ""},
      {PackFormat::JsonList, R"({"levels":[1]})", 0, "has no \"list\" array"},
      {PackFormat::JsonList, R"([1,2])", 0, "not a JSON object"},
      {PackFormat::JsonChapter, R"({"levels":)", 0, "not valid JSON"},
      {PackFormat::Unknown, "1", 0, "cannot be read: the games registry states no pack format for this game"},
  };
  for (const Case& c : cases) {
    const kit::SectionSplit split = kit::SplitSection(c.format, c.text);
    EXPECT_EQ(split.Count(), c.count) << c.text;
    EXPECT_EQ(split.error, c.error) << c.text;
  }

  const auto read = kit::ReadSection<int>(PackFormat::Lines, "7\nx\n3\n", &ParseDigit);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(*read.Get(0), 7);
  EXPECT_EQ(read.Get(1), nullptr);
  EXPECT_EQ(read.Refusal(1), "not a digit: x");
  EXPECT_EQ(*read.Get(2), 3);
  EXPECT_EQ(read.Refusal(3), "the section has no level 3");
  EXPECT_EQ(read.Refusal(-1), "the section has no level -1");
  EXPECT_EQ(kit::ReadSection<int>(PackFormat::Lines, "", &ParseDigit).Refusal(0), "the section has no levels");
  // When the whole section fails, its error is what a single level's refusal reports.
  EXPECT_EQ(kit::ReadSection<int>(PackFormat::JsonList, "{", &ParseDigit).Refusal(0), "not valid JSON");
}

TEST(KitSectionReader, AParserThatThrowsOrGivesNothingRefusesOnlyItsLevel) {
  const std::function<kit::Parsed<int>(const kit::LevelSource&)> parse = [](const kit::LevelSource& s) {
    if (s.index == 0) throw std::runtime_error("bad member");
    // Neither a value nor a reason: the reader must supply the reason itself and not take the
    // level as good.
    if (s.index == 1) return kit::Parsed<int>{};
    return kit::Parsed<int>{s.json->get<int>(), ""};
  };
  const auto read = kit::ReadSection<int>(PackFormat::JsonList, R"({"list":[0,1,2]})", parse);
  EXPECT_EQ(read.Refusal(0), "the level does not parse: bad member");
  EXPECT_EQ(read.Refusal(1), "the level does not parse");
  EXPECT_EQ(*read.Get(2), 2);
}

}  // namespace
