// The one-stroke level generator: the same seed gives the same chapter, and every level meets
// its spec and is one the game can play.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/model/onestroke_generator.h"

namespace OneStroke {
namespace {

// The chapters are compared as written text. The run with seed 78 must differ, otherwise a
// generator that ignored its seed would pass too.
TEST(OneStrokeGeneratorTest, SameSeedSameChapter) {
  auto a = GenerateChapter(2, 4, 77);
  auto b = GenerateChapter(2, 4, 77);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(WriteChapter(*a), WriteChapter(*b));
  auto c = GenerateChapter(2, 4, 78);
  ASSERT_TRUE(c);
  EXPECT_NE(WriteChapter(*a), WriteChapter(*c));
}

TEST(OneStrokeGeneratorTest, LevelsMeetTheirSpec) {
  struct Case {
    const char* name;
    GeneratorSpec spec;
  } cases[] = {
      {"plain", {6, 4, 0, 0, 0, 0, false}},
      {"parallel", {8, 4, 1, 0, 0, 0, false}},
      {"one-way", {8, 5, 0, 2, 0, 0, false}},
      {"wormhole", {8, 5, 0, 0, 1, 0, false}},
      {"trigger", {10, 5, 0, 1, 0, 1, true}},
      {"everything", {16, 6, 1, 3, 1, 1, true}},
  };
  // All cases draw from this one generator in turn, so the levels of a case depend on the cases
  // before it; adding or moving a case changes what the later ones get.
  GeneratorRandom random(5);
  for (const Case& c : cases) {
    std::optional<OneStrokeLevelData> level;
    // An attempt may give no level, so it is repeated until one comes, at most 5000 times.
    for (int attempt = 0; attempt < 5000 && !level; ++attempt) level = GenerateLevel(c.spec, 7, random);
    ASSERT_TRUE(level) << c.name;
    EXPECT_EQ(level->levelIndex, 7);
    EXPECT_EQ(CheckLevel(*level), "") << c.name;
    EXPECT_EQ(CountLines(level->nodes), c.spec.lines) << c.name;
    OneStrokeBoard board;
    board.Build(*level);
    const RuleFlags& flags = board.Flags();
    EXPECT_EQ(flags.hasMoreThanOneLine, c.spec.parallel > 0) << c.name;
    // A trigger also counts towards the direction-line flag, not just the one-way lines of the
    // spec.
    EXPECT_EQ(flags.hasDirectionLine, c.spec.oneWay + c.spec.triggers > 0) << c.name;
    EXPECT_EQ(flags.hasWormHole, c.spec.wormHoles > 0) << c.name;
    EXPECT_EQ(flags.hasTriggerHole, c.spec.triggers > 0) << c.name;
    // The span is a window centred on the board: a span of 4 on nine columns gives low = (9 - 4) /
    // 2 = 2, so the places 2 to 5.
    const int span = c.spec.span, low = (kNodeCount - span) / 2;
    for (const OneStrokeNode& node : level->nodes) {
      EXPECT_GE(node.nodeIndex % kNodeCount, low) << c.name;
      EXPECT_LT(node.nodeIndex / kNodeCount, low + span) << c.name;
    }
  }
}

}  // namespace
}  // namespace OneStroke
