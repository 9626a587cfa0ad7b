// The level record: its cell order, its reading with a reason for every refusal, and its text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "games/gridlogic/unrollball/model/unrollball_level.h"

namespace UnrollBall {
namespace {

// Checks the level record without a scene or a board in play: index and point conversion,
// CheckLevel on records changed in memory, ParseLevel on text, and lists written and read back.
// kLevel is the valid record most tests start from, a board of 16 cells whose start and end are
// locked. CheckLevel returns its reason as text, empty for a good level, while the parse functions
// throw std::runtime_error with the reason in its message.
constexpr const char* kLevel =
    R"({"items":[7,11,3,0, 1,1,10,0, 0,0,8,1, 1,1,1,1],"hints":[7,11,3,0, 0,0,10,0, 0,0,8,0, 0,0,0,0],)"
    R"("start":0,"end":10,"locked":[0,10]})";

TEST(UnrollBallLevelTest, SixteenItemsAreAFourByFourBoardByColumns) {
  const UnrollBallLevel level = ParseLevel(kLevel);
  EXPECT_EQ(BoardSideFor(level.items.size()), 4);
  // The index is x * side + y: 5 is 1 * 4 + 1, and 10 is 2 * 4 + 2.
  EXPECT_EQ(IndexToPoint(5, 4), Point(1, 1));
  EXPECT_EQ(IndexToPoint(3, 4), Point(0, 3)) << "the bottom cell of the leftmost column";
  EXPECT_EQ(PointToIndex(Point(2, 2), 4), 10);
  EXPECT_EQ(level.start, 0);
  EXPECT_EQ(level.end, 10);
  EXPECT_EQ(level.locked, (std::vector<int>{0, 10}));
  EXPECT_EQ(BoardSideFor(0), 0);
  // A count that is not a square gives side 0, the same answer as no cells at all.
  EXPECT_EQ(BoardSideFor(15), 0);
  EXPECT_EQ(BoardSideFor(64), 8);
}

TEST(UnrollBallLevelTest, RefusesWhatCannotBePlayed) {
  const UnrollBallLevel good = ParseLevel(kLevel);
  struct Case {
    const char* what;
    void (*change)(UnrollBallLevel&);
    const char* reason;
  };
  // Several cases sit right at a limit: kLevel uses tile 11 while 12 is refused, and start 16 is
  // one past the last cell, 15.
  const Case cases[] = {
      {"15 items", [](UnrollBallLevel& l) { l.items.pop_back(); }, "not a square board"},
      {"no items", [](UnrollBallLevel& l) { l.items.clear(); }, "not a square board"},
      {"tile 12", [](UnrollBallLevel& l) { l.items[4] = 12; }, "items[4] is 12"},
      {"tile -1", [](UnrollBallLevel& l) { l.items[0] = -1; }, "items[0] is -1"},
      {"hint 99", [](UnrollBallLevel& l) { l.hints[1] = 99; }, "hints[1] is 99"},
      {"short hints", [](UnrollBallLevel& l) { l.hints.pop_back(); }, "hints holds 15"},
      {"start off", [](UnrollBallLevel& l) { l.start = 16; }, "start 16 is off the board"},
      {"end off", [](UnrollBallLevel& l) { l.end = -1; }, "end -1 is off the board"},
      {"lock off", [](UnrollBallLevel& l) { l.locked.push_back(40); }, "locked index 40"},
  };
  EXPECT_EQ(CheckLevel(good), "");
  for (const Case& k : cases) {
    // Each case changes a fresh copy, so no fault carries over into the next one.
    UnrollBallLevel level = good;
    k.change(level);
    EXPECT_NE(CheckLevel(level).find(k.reason), std::string::npos) << k.what << ": " << CheckLevel(level);
  }
  UnrollBallLevel noHints = good;
  // Hints may be missing altogether, but if present they must cover the board: the 15 hints above
  // are refused.
  noHints.hints.clear();
  EXPECT_EQ(CheckLevel(noHints), "") << "a level without hints plays, its hint shows nothing";
}

TEST(UnrollBallLevelTest, TextThatIsNotALevelIsRefusedWithItsReason) {
  const char* bad[][2] = {
      {"{", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"hints":[],"start":0,"end":1})", "no \"items\""},
      {R"({"items":[0,0,0,0],"end":1})", "no \"start\""},
      {R"({"items":"x","start":0,"end":1})", "\"items\" is not an array"},
      {R"({"items":[0,0,0,1.5],"start":0,"end":1})", "not a whole number"},
      {R"({"items":[0,0,0,0],"start":"0","end":1})", "\"start\" is not a whole number"},
      {R"({"items":[0,0,0,0],"start":0,"end":99999999999})", "\"end\" is out of range"},
      {R"({"items":[0,0,0],"start":0,"end":1})", "not a square board"},
  };
  for (const auto& k : bad) {
    try {
      ParseLevel(k[0]);
      // Reached only when ParseLevel did not throw, so text accepted by mistake fails the test.
      ADD_FAILURE() << k[0] << " was read";
    } catch (const std::runtime_error& e) {
      // Only a part of the message is compared, which leaves the rest of its wording free.
      EXPECT_NE(std::string(e.what()).find(k[1]), std::string::npos) << k[0] << ": " << e.what();
    }
  }
}

TEST(UnrollBallLevelTest, ListsReadBackWhatWasWritten) {
  UnrollBallLevelList list;
  list.list.push_back(ParseLevel(kLevel));
  UnrollBallLevel second = list.list[0];
  // The extra lock makes the two levels differ, so a list read back in the wrong order would show.
  second.locked = {0, 10, 15};
  list.list.push_back(second);
  const std::string text = WriteLevelList(list);
  // A search by rfind from position 0 can match only at the very start, so this tests how the text
  // begins.
  EXPECT_EQ(text.rfind("{\"list\": [\n  {\"items\":[7,11,3,0,", 0), 0u) << text;
  const UnrollBallLevelList back = ParseLevelList(text);
  ASSERT_EQ(back.list.size(), 2u);
  EXPECT_EQ(back.list[0], list.list[0]);
  EXPECT_EQ(back.list[1], second);
  // Empty or blank text counts as a list without levels, not as bad JSON.
  EXPECT_TRUE(ParseLevelList("").list.empty());
  EXPECT_TRUE(ParseLevelList(" \n").list.empty());
  EXPECT_TRUE(ParseLevelList(WriteLevelList({})).list.empty());
  // One bad level refuses the whole list here, while UnrollBallLevelLoader::ReadText keeps the
  // others and notes the refusal.
  EXPECT_THROW(ParseLevelList(R"({"list":[{"items":[1,2,3],"start":0,"end":0}]})"), std::runtime_error);
  EXPECT_THROW(ParseLevelList(R"({"list":{}})"), std::runtime_error);
}

}  // namespace
}  // namespace UnrollBall
