// The one-stroke chapter: reading and writing with its nulls and key order, the look-up of a
// level by number, and the check that refuses what the board could not play.
#include <gtest/gtest.h>

#include "games/pathdraw/onestroke/model/onestroke_level.h"

namespace OneStroke {
namespace {

// Nodes 0 - 1 - 2 joined by two-way lines: a path of two lines, drawn from 0.
constexpr const char* kPath =
    R"({"nodes":{"0":{"nodeIndex":0,"nextIndexsTwoWay":[1],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
    R"("1":{"nodeIndex":1,"nextIndexsTwoWay":[0,2],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
    R"("2":{"nodeIndex":2,"nextIndexsTwoWay":[1],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}},)"
    R"("steps":[0,1,2],"levelIndex":0})";

// Reads the one-level chapter and hands back a copy that a test may edit. The results are used
// without a check, so kPath has to remain a text ParseChapter accepts.
OneStrokeLevelData PathLevel() {
  auto chapter = ParseChapter(std::string(R"({"chapterIndex":1,"levels":[)") + kPath + "]}");
  return chapter->levels->front();
}

// The written text must equal the input to the last character, so the line breaks between levels,
// the order of the fields and the final newline are part of the format.
TEST(OneStrokeLevelTest, ChapterTextRoundTripsWithNullsAndKeyOrder) {
  // Node keys out of numeric order ("40" before "7"), a null list, a null steps list.
  const std::string text =
      "{\"chapterIndex\":3,\"levels\":[\n"
      R"({"nodes":{"40":{"nodeIndex":40,"nextIndexsTwoWay":[7,7],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("7":{"nodeIndex":7,"nextIndexsTwoWay":[40,40],"nextIndexsOneWay":[8],"wormHoleIndex":-1,"triggerToChangeDirection":true},)"
      R"("8":{"nodeIndex":8,"nextIndexsTwoWay":null,"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}},"steps":[40,7,40,7,8],"levelIndex":0},)"
      "\n"
      R"({"nodes":{},"steps":null,"levelIndex":1})"
      "\n]}\n";
  std::string error;
  auto chapter = ParseChapter(text, &error);
  ASSERT_TRUE(chapter) << error;
  EXPECT_EQ(chapter->chapterIndex, 3);
  ASSERT_EQ(chapter->levels->size(), 2u);
  const OneStrokeLevelData& level = (*chapter->levels)[0];
  std::vector<int> order;
  for (const OneStrokeNode& node : level.nodes) order.push_back(node.nodeIndex);
  // Nodes are walked in the order of the text, not sorted by index; a sorted table would give 7,
  // 8, 40 and break the round trip below.
  EXPECT_EQ(order, (std::vector<int>{40, 7, 8}));
  // A null list is kept as an absent value, distinct from an empty list, which is what lets it be
  // written as null again.
  EXPECT_FALSE(level.nodes.Find(40)->nextIndexsOneWay.has_value());
  EXPECT_TRUE(level.nodes.Find(7)->triggerToChangeDirection);
  EXPECT_FALSE((*chapter->levels)[1].steps.has_value());
  EXPECT_EQ(WriteChapter(*chapter), text);
  EXPECT_EQ(ParseChapter(WriteChapter(*chapter)), chapter);
}

// Lists that are left out read the same as null ones, a missing wormhole index reads as -1 and a
// missing trigger flag as false. A chapter without levels is accepted too and is written with an
// explicit null.
TEST(OneStrokeLevelTest, MissingListsAndKeysReadAsDefaults) {
  auto chapter = ParseChapter(R"({"levels":[{"nodes":{"5":{"nodeIndex":5}},"levelIndex":2}]})");
  ASSERT_TRUE(chapter);
  // The reference points into the chapter, which therefore has to outlive it.
  const OneStrokeNode& node = *chapter->levels->front().nodes.Find(5);
  EXPECT_EQ(node.wormHoleIndex, -1);
  EXPECT_FALSE(node.triggerToChangeDirection);
  EXPECT_FALSE(node.nextIndexsTwoWay.has_value());
  EXPECT_FALSE(ParseChapter(R"({"chapterIndex":4})")->levels.has_value());
  EXPECT_NE(WriteChapter(*ParseChapter(R"({"chapterIndex":4})")).find("\"levels\":null"), std::string::npos);
}

// Beyond broken JSON, these texts have a wrong type or a value that does not fit. A node's key
// must be a number equal to its nodeIndex, so key 7 with index 8 is refused. Numbers must be whole
// and fit an int: 1.5 fails, and so does 99999999999, which is above 2147483647. A flag given as 1
// is no boolean, and levelIndex may not be null although the lists may.
TEST(OneStrokeLevelTest, TextsThatAreNoChapterAreRefusedWithAReason) {
  const char* cases[] = {
      "",
      "not json",
      "[1, 2]",
      R"({"levels": 5})",
      R"({"levels": [7]})",
      R"({"chapterIndex": "three"})",
      R"({"levels":[{"nodes":[1,2]}]})",
      R"({"levels":[{"nodes":{"7":{"nodeIndex":8}}}]})",
      R"({"levels":[{"nodes":{"x":{"nodeIndex":0}}}]})",
      R"({"levels":[{"nodes":{"7":{"nodeIndex":7,"nextIndexsTwoWay":"8"}}}]})",
      R"({"levels":[{"nodes":{"7":{"nodeIndex":7,"nextIndexsTwoWay":[1.5]}}}]})",
      R"({"levels":[{"nodes":{"7":{"nodeIndex":7,"wormHoleIndex":99999999999}}}]})",
      R"({"levels":[{"nodes":{"7":{"nodeIndex":7,"triggerToChangeDirection":1}}}]})",
      R"({"levels":[{"steps":{"a":1}}]})",
      R"({"levels":[{"levelIndex":null}]})",
  };
  for (const char* text : cases) {
    // A fresh string for each text, so a reason left from the one before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseChapter(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(OneStrokeLevelTest, FindLevelMatchesTheLevelNumberNotThePosition) {
  OneStrokeChapterData chapter;
  chapter.levels.emplace();
  // Positions 0 to 3 get the level numbers 2, 0, 1, 0, so number and position agree for none of
  // them and a look-up by position would be caught.
  for (int number : {2, 0, 1, 0}) {
    OneStrokeLevelData level;
    level.levelIndex = number;
    level.steps = std::vector<int>{static_cast<int>(chapter.levels->size())};  // tells the records apart
    chapter.levels->push_back(level);
  }
  ASSERT_NE(FindLevel(chapter, 0), nullptr);
  // Addresses are compared: the result points at the record inside the chapter, not at a copy, and
  // is good only as long as that list is left as it is.
  EXPECT_EQ(FindLevel(chapter, 0), &(*chapter.levels)[1]) << "the first of two records with the same number";
  EXPECT_EQ(FindLevel(chapter, 2), &(*chapter.levels)[0]);
  EXPECT_EQ(FindLevel(chapter, 5), nullptr);
  // A chapter whose levels are null gives null, like a number that is not there.
  EXPECT_EQ(FindLevel(OneStrokeChapterData{}, 0), nullptr);
}

// The unedited level passes first, and each case then edits its own copy, so a refusal is due to
// the edit. Only the presence of a reason is tested, not which rule gave it; an edit can break
// several rules, as an added line also leaves the steps incomplete.
TEST(OneStrokeLevelTest, CheckLevelRefusesWhatTheBoardCannotPlay) {
  const OneStrokeLevelData good = PathLevel();
  ASSERT_EQ(CheckLevel(good), "");
  // The lists hold four entries, 0 to 1, 1 to 0, 1 to 2 and 2 to 1, but each two-way line is
  // counted once, which makes two.
  EXPECT_EQ(CountLines(good.nodes), 2);
  struct Case {
    const char* name;
    void (*edit)(OneStrokeLevelData&);
  } cases[] = {
      {"negative level number", [](OneStrokeLevelData& l) { l.levelIndex = -1; }},
      {"node outside the board", [](OneStrokeLevelData& l) {
         // Place 81 is one past the last. The link is entered at both ends, so the node's place is
         // at fault and not a one-sided line.
         l.nodes.Put({81, std::vector{1}, std::nullopt, -1, false});
         l.nodes.Find(1)->AddTwoWayLink(81);
       }},
      {"link outside the board", [](OneStrokeLevelData& l) { l.nodes.Find(2)->AddOneWayLink(99); }},
      {"link to a missing node", [](OneStrokeLevelData& l) { l.nodes.Find(2)->AddOneWayLink(3); }},
      {"link to itself", [](OneStrokeLevelData& l) { l.nodes.Find(2)->AddOneWayLink(2); }},
      {"two-way lines counted apart", [](OneStrokeLevelData& l) { l.nodes.Find(0)->AddTwoWayLink(1); }},
      {"pair joined two-way and one-way", [](OneStrokeLevelData& l) { l.nodes.Find(0)->AddOneWayLink(1); }},
      {"one-way both directions", [](OneStrokeLevelData& l) {
         // Nodes 0 and 2 share no line in the path, so the two opposed one-way links are all that
         // joins them.
         l.nodes.Find(0)->AddOneWayLink(2);
         l.nodes.Find(2)->AddOneWayLink(0);
       }},
      {"wormhole partner that does not name it back", [](OneStrokeLevelData& l) { l.nodes.Find(0)->wormHoleIndex = 2; }},
      {"wormhole to a missing node", [](OneStrokeLevelData& l) { l.nodes.Find(0)->wormHoleIndex = 50; }},
      {"wormhole and trigger", [](OneStrokeLevelData& l) {
         // The two nodes name each other correctly; what is refused is a node that is both a
         // wormhole and a trigger.
         l.nodes.Put({60, std::nullopt, std::nullopt, 61, true});
         l.nodes.Put({61, std::nullopt, std::nullopt, 60, false});
       }},
      {"line between wormhole partners", [](OneStrokeLevelData& l) {
         // The partnership is made valid from both sides first, so the line added between the
         // partners is the new breach.
         l.nodes.Find(0)->wormHoleIndex = 2;
         l.nodes.Find(2)->wormHoleIndex = 0;
         l.nodes.Find(0)->AddTwoWayLink(2);
         l.nodes.Find(2)->AddTwoWayLink(0);
       }},
      {"too many parallel lines", [](OneStrokeLevelData& l) {
         // Seven more on top of the existing line make eight between 0 and 1, entered equally at
         // both ends so that the counts still agree.
         for (int i = 0; i < 7; ++i) {
           l.nodes.Find(0)->AddTwoWayLink(1);
           l.nodes.Find(1)->AddTwoWayLink(0);
         }
       }},
      {"no lines", [](OneStrokeLevelData& l) {
         // The steps become an empty list rather than null, which keeps this case apart from the
         // one without steps.
         l.nodes.Clear();
         l.steps = std::vector<int>{};
       }},
      {"no steps", [](OneStrokeLevelData& l) { l.steps.reset(); }},
      {"one step short", [](OneStrokeLevelData& l) { l.steps = std::vector<int>{0, 1}; }},
      {"a step off the table", [](OneStrokeLevelData& l) { l.steps = std::vector<int>{0, 1, 9}; }},
      {"steps that do not draw it", [](OneStrokeLevelData& l) { l.steps = std::vector<int>{0, 1, 0}; }},
  };
  for (const Case& c : cases) {
    OneStrokeLevelData level = good;
    c.edit(level);
    EXPECT_NE(CheckLevel(level), "") << c.name;
  }
}

}  // namespace
}  // namespace OneStroke
