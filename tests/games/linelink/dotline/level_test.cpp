// The dot-line level record: keys, hints, the range check and the reading of a pack.
#include <gtest/gtest.h>

#include "games/linelink/dotline/model/dotline_level.h"

namespace DotLine {
namespace {

// Checks how a DotLineLevel is coded and validated, from single keys up to a whole pack. Hints and
// line keys convert to points and back, CheckLevel returns an empty text for a level within its
// ranges, and ParseLevelList reads a pack record by record, giving an empty optional for a bad one
// and adding reasons to errors. The ranges depend on the board size passed in, here 5.
TEST(DotLineLevelTest, HintExampleDecodesAndEncodes) {
  // 257 is 1 * 256 + 1, the point (1,1). 10 has the bytes 0 and 10; dots are numbered x * 5 + y,
  // so dot 10 is (2,0).
  DotLineStep step = HintToStep({257, 10}, 5);
  ASSERT_FALSE(step.IsEmpty());
  EXPECT_EQ(*step.point, Point(1, 1));
  EXPECT_EQ(*step.pointPair, PointPair(Point(0, 0), Point(2, 0)));
  EXPECT_EQ(StepToHint(step, 5), (DotLineHint{257, 10}));
  EXPECT_TRUE(HintToStep({0, 0}, 5).IsEmpty());
  EXPECT_EQ(StepToHint(DotLineStep(), 5), (DotLineHint{0, 0}));
}

TEST(DotLineLevelTest, LineKeysPutTheSmallerIndexFirst) {
  PointPair pair(Point(2, 0), Point(0, 0));
  EXPECT_EQ(PackLineKey(pair, 5), 10);
  EXPECT_EQ(PackLineKey(PointPair(Point(4, 4), Point(0, 1)), 5), DotLineUtils::Combine(1, 24));
  // Reading takes the ends in either order and gives the ordered pair.
  EXPECT_EQ(KeyToPointPair(DotLineUtils::Combine(24, 1), 5), PointPair(Point(0, 1), Point(4, 4)));
}

TEST(DotLineLevelTest, RangeChecks) {
  struct Case {
    const char* name;
    // Filled in the order graphs, lines, extras, hints, m. Five by five dots have the indexes 0 to
    // 24, so 25 is the first one refused.
    DotLineLevel level;
    bool ok;
  } cases[] = {
      {"fine", {{10}, {10}, {}, {}, 0}, true},
      {"mode 3", {{10}, {10}, {}, {}, 3}, false},
      {"mode -1", {{10}, {10}, {}, {}, -1}, false},
      {"no lines", {{10}, {}, {}, {}, 0}, false},
      {"no target", {{}, {10}, {}, {}, 0}, false},
      {"line key past the board", {{10}, {DotLineUtils::Combine(0, 25)}, {}, {}, 0}, false},
      {"line to itself", {{10}, {DotLineUtils::Combine(3, 3)}, {}, {}, 0}, false},
      {"extra past the board", {{10}, {10}, {DotLineUtils::Combine(30, 1)}, {}, 2}, false},
      {"target past the board", {{DotLineUtils::Combine(1, 200)}, {10}, {}, {}, 0}, false},
      {"negative key", {{10}, {-4}, {}, {}, 0}, false},
      {"hint point past the board", {{10}, {10}, {}, {{DotLineUtils::Combine(5, 0), 10}}, 0}, false},
      {"hint key past the board", {{10}, {10}, {}, {{257, DotLineUtils::Combine(0, 99)}}, 0}, false},
      {"switch hint", {{10}, {10}, {11}, {{0, 0}}, 2}, true},
  };
  // The check is about ranges, not play: the first case has a target equal to its start and still
  // passes.
  for (const Case& c : cases) EXPECT_EQ(CheckLevel(c.level, 5).empty(), c.ok) << c.name << ": " << CheckLevel(c.level, 5);
}

TEST(DotLineLevelTest, PacksAreReadAndWrittenBack) {
  // The second level carries extras and a switch hint, so the round trip covers {0, 0} too.
  std::vector<DotLineLevel> levels{{{10, 6}, {10}, {}, {{257, 10}}, 0}, {{1, 2}, {1}, {2}, {{0, 0}}, 2}};
  std::vector<std::string> errors;
  auto read = ParseLevelList(WriteLevelList(levels), 5, &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(*read[0], levels[0]);
  EXPECT_EQ(*read[1], levels[1]);
}

// The record next to the one with mode 7 shows that a bad record does not spoil its neighbour, and
// that extras and hints may be absent. In the hint case p is 1285 = 5 * 256 + 5, the point (5,5),
// which is past the board.
TEST(DotLineLevelTest, BadPacksAreRefusedWithAReason) {
  struct Case {
    const char* text;
    // Refused records count here too, so places in the result match those in the text.
    std::size_t records;
    std::size_t good;
  } cases[] = {
      {"not json", 0, 0},
      {"[1,2]", 0, 0},
      {"{\"list\": 4}", 0, 0},
      {"{\"list\": []}", 0, 0},
      {"{\"list\": [{\"graphs\":[10],\"lines\":[10],\"m\":0}, {\"graphs\":[10],\"lines\":[10],\"m\":7}]}", 2, 1},
      {"{\"list\": [{\"graphs\":[10],\"lines\":\"x\",\"m\":0}, 5]}", 2, 0},
      {"{\"list\": [{\"graphs\":[10],\"lines\":[10],\"hints\":[{\"p\":1285,\"k\":10}],\"m\":0}]}", 1, 0},
      {"{\"list\": [{\"graphs\":[10],\"lines\":[],\"m\":0}]}", 1, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    auto read = ParseLevelList(c.text, 5, &errors);
    EXPECT_EQ(read.size(), c.records) << c.text;
    std::size_t good = 0;
    for (const auto& level : read) good += level.has_value();
    EXPECT_EQ(good, c.good) << c.text;
    const bool emptyList = std::string(c.text) == "{\"list\": []}";
    // An empty list is no error. Text that is not a pack gives no records either, but must leave a
    // reason.
    EXPECT_EQ(errors.empty(), emptyList || (good == read.size() && !read.empty())) << c.text;
  }
}

}  // namespace
}  // namespace DotLine
