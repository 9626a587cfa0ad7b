/*
 * Pins down the level data under the game: cell indices, side counts, the stored JSON text and the
 * rules a level must meet. Parsing and validation are separate steps: ParseLevelList throws on
 * text of the wrong shape, while ValidateLevel returns a reason, empty for a playable level.
 */
#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "games/linelink/numberlink/model/level_data.h"
#include "tests/games/linelink/numberlink/board_fixture.h"

namespace NumberLink {
namespace {

using test::MakeLevel;

TEST(NumberLinkValues, PointsAndIndices) {
  // The quotient is x and the remainder y: 7 / 3 = 2, 7 % 3 = 1. Stored levels depend on this
  // order.
  EXPECT_EQ(IndexToPoint(7, 3), Point(2, 1));
  EXPECT_EQ(PointToIndex(Point(2, 1), 3), 7);
  EXPECT_EQ(Point(2, 1).ToString(), "[Point:x:2,y:1]");
  // The hash is x XOR y, here 5, so mirrored points such as (3, 6) share it and equality has to
  // tell them apart.
  EXPECT_EQ(PointHash{}(Point(6, 3)), static_cast<std::size_t>(6 ^ 3));
  EXPECT_EQ(Opposite(Side::Right), Side::Left);
  EXPECT_EQ(Opposite(Side::Bottom), Side::Top);
  EXPECT_EQ(Opposite(Side::Left), Side::Right);
}

TEST(NumberLinkValues, CountsStayBetweenZeroAndTwo) {
  struct Case {
    int start;
    bool increase;
    int expected;
  };
  // Covers both ends: raising 2 leaves 2 and lowering 0 leaves 0.
  for (const Case& c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, true, 2}, Case{2, false, 1}, Case{0, false, 0}}) {
    NumberValue v;
    v.SetValue(Side::Top, c.start);
    c.increase ? v.IncreaseValue(Side::Top) : v.DecreaseValue(Side::Top);
    EXPECT_EQ(v.GetValue(Side::Top), c.expected) << c.start << (c.increase ? " +1" : " -1");
    // The other three sides are still zero, so the total equals the one side set.
    EXPECT_EQ(v.GetTotal(), c.expected);
  }
  NumberValue fresh;
  EXPECT_EQ(fresh.index, 0);
  EXPECT_EQ(fresh.values, std::vector<int>(4, 0));
}

TEST(NumberLinkLevelText, ReadsAndWritesTheStoredForm) {
  const std::string text = R"({"list":[{"size":3,"hints":[{"index":1,"values":[0,0,1,0]},{"index":7,"values":[1,0,0,0]}]}]})";
  NumberLinkLevelList list = ParseLevelList(text);
  ASSERT_EQ(list.list.size(), 1u);
  EXPECT_EQ(list.list[0].size, 3);
  ASSERT_EQ(list.list[0].hints.size(), 2u);
  EXPECT_EQ(list.list[0].hints[1].index, 7);
  EXPECT_EQ(list.list[0].hints[1].GetValue(Side::Left), 1);
  // Byte for byte, so key order and the absence of spaces are part of the stored form.
  EXPECT_EQ(WriteLevelList(list), text);
  EXPECT_EQ(ValidateLevel(list.list[0]), "");
}

TEST(NumberLinkLevelText, NotALevelListThrows) {
  EXPECT_THROW(ParseLevelList("not json"), JsonError);
  EXPECT_THROW(ParseLevelList(R"({"list":[{"size":"big"}]})"), JsonError);
  // Well-formed JSON, yet it must throw and not pass for an empty list.
  EXPECT_THROW(ParseLevelList("null"), JsonError);
}

TEST(NumberLinkLevelCheck, RefusesLevelsThatBreakTheRules) {
  struct Case {
    const char* name;
    NumberLinkLevel level;
    const char* reason;  // part of the message
  };
  NumberLinkLevel outside = MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {2, 1, {1, 0, 0, 0}}});
  // A 3 x 3 board has indices 0 to 8, so 9 is the first one outside.
  outside.hints[1].index = 9;
  NumberLinkLevel negative = outside;
  negative.hints[1].index = -1;
  NumberLinkLevel twice = MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {0, 1, {1, 0, 0, 0}}});
  NumberLinkLevel shortValues = MakeLevel(3, {{0, 1, {0, 0, 1}}, {2, 1, {1, 0, 0, 0}}});
  // Some levels break more than one rule, so the table also fixes which is reported. The 2 x 2
  // level lacks a partner too, but the size must be named. The crossing pair shares no cell and so
  // is not joined either, yet the message must speak of the crossing.
  const Case cases[] = {
      {"size too small", MakeLevel(2, {{0, 0, {0, 0, 1, 0}}}), "board size"},
      {"size too large", MakeLevel(11, {{0, 0, {0, 0, 1, 0}}}), "board size"},
      {"no cells", MakeLevel(5, {}), "no numbered cell"},
      {"index outside", outside, "outside the board"},
      {"negative index", negative, "outside the board"},
      {"cell twice", twice, "twice"},
      {"three counts", shortValues, "four side counts"},
      {"count of three", MakeLevel(3, {{0, 1, {0, 0, 3, 0}}, {2, 1, {3, 0, 0, 0}}}), "side count of 3"},
      {"count below zero", MakeLevel(3, {{0, 1, {0, 0, -1, 0}}, {2, 1, {1, 0, 0, 0}}}), "side count of -1"},
      {"no line", MakeLevel(3, {{0, 1, {0, 0, 0, 0}}, {2, 1, {0, 0, 0, 0}}}), "has no line"},
      {"off the lattice", MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {1, 1, {1, 0, 0, 0}}}), "off the lattice"},
      {"no partner", MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {2, 1, {1, 0, 0, 1}}}), "no partner"},
      {"partners disagree", MakeLevel(3, {{0, 1, {0, 0, 2, 0}}, {2, 1, {1, 0, 0, 0}}}), "disagree"},
      {"two networks", MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {2, 0, {1, 0, 0, 0}}, {0, 4, {0, 0, 1, 0}}, {2, 4, {1, 0, 0, 0}}}),
       "does not join"},
      {"crossing", MakeLevel(5, {{0, 2, {0, 0, 1, 0}}, {4, 2, {1, 0, 0, 0}}, {2, 0, {0, 0, 0, 1}}, {2, 4, {0, 1, 0, 0}}}),
       "cross"},
  };
  for (const Case& c : cases) {
    const std::string reason = ValidateLevel(c.level);
    // A level wrongly accepted gives an empty reason, in which no fragment is found, so it fails
    // here too.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
  }
}

}  // namespace
}  // namespace NumberLink
