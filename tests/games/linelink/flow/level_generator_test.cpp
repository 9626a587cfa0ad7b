// The level generator: its end-point draw, seeded runs and its caps.
#include <gtest/gtest.h>

#include <map>

#include "games/linelink/flow/model/level_generator.h"

namespace flow {
namespace {

TEST(FlowGenerator, SeededSevenBySevenRunsGiveCoveredLevelsThatSolveAgain) {
  GeneratorRandom random(2024);
  GeneratorSettings settings;  // 7x7, 5 pairs
  std::vector<std::string> lines;
  for (int i = 0; i < 3; ++i) {
    GeneratorResult result = LevelGenerator::Generate(settings, random);
    ASSERT_TRUE(result.level) << result.failure;
    FlowGraph& level = *result.level;
    EXPECT_EQ(level.Side(), 7);
    ASSERT_EQ(level.answer.size(), 5U);
    EXPECT_TRUE(level.CoversAll(level.answer));
    // Handed out reset: nothing covered, the pairs kept.
    for (auto& v : level.vertexList) EXPECT_TRUE(v->reachable);
    std::vector<std::string> pairs;
    for (const Path& p : level.answer) {
      EXPECT_EQ(p.Get(0)->target, p.Get(-1));
      pairs.push_back(p.Get(0)->name);
      pairs.push_back(p.Get(-1)->name);
    }
    // The stored line reads back and its end points solve again.
    std::string line = FlowGraph::Serialize(level);
    auto again = FlowGraph::Parse(line);
    ASSERT_TRUE(again) << line;
    EXPECT_FALSE(again->Solve(pairs, 1000000).empty()) << line;
    EXPECT_TRUE(again->CoversAll(again->answer));
    lines.push_back(line);
  }
  // The same seed gives the same levels.
  GeneratorRandom same(2024);
  for (const std::string& line : lines) {
    GeneratorResult result = LevelGenerator::Generate(settings, same);
    ASSERT_TRUE(result.level);
    EXPECT_EQ(FlowGraph::Serialize(*result.level), line);
  }
}

TEST(FlowGenerator, TheDrawNeverTakesTheLastRemainingCell) {
  auto grid = FlowGraph::CreateGrid(2);
  std::map<std::string, int> drawn;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    GeneratorRandom random(seed);
    auto names = LevelGenerator::PickEndpoints(*grid, 1, random);
    ASSERT_EQ(names.size(), 2U);
    EXPECT_NE(names[0], names[1]);
    for (const auto& n : names) ++drawn[n];
  }
  // Cell 3 is last in the list on both draws of one pair.
  EXPECT_EQ(drawn.count("3"), 0U);
  EXPECT_GT(drawn["0"], 0);
  EXPECT_GT(drawn["1"], 0);
  EXPECT_GT(drawn["2"], 0);
  // Taking every cell: the last one left is drawn as index 0.
  GeneratorRandom random(5);
  auto all = LevelGenerator::PickEndpoints(*grid, 2, random);
  EXPECT_EQ(all.size(), 4U);
  EXPECT_TRUE(LevelGenerator::PickEndpoints(*grid, 3, random).empty());
  EXPECT_TRUE(LevelGenerator::PickEndpoints(*grid, 0, random).empty());
}

TEST(FlowGenerator, GivesUpWithinItsCapsAndSaysWhy) {
  std::vector<std::string> log;
  SetLogSink([&](const std::string& line) { log.push_back(line); });
  struct Case {
    GeneratorSettings settings;
    const char* failure;
    int tries;
  };
  const Case cases[] = {
      // Twelve lines of three cells or more cannot fit 25 cells.
      {{5, 12, 3, 20000}, "no solvable end points in 3 tries", 3},
      {{3, 5, 3, 20000}, "do not fit", 0},
      {{5, 0, 3, 20000}, "do not fit", 0},
      {{1, 1, 3, 20000}, "outside", 0},
      {{31, 4, 3, 20000}, "outside", 0},
      // A step cap too small for any board.
      {{6, 4, 4, 5}, "no solvable end points in 4 tries", 4},
  };
  for (const Case& c : cases) {
    log.clear();
    GeneratorRandom random(9);
    GeneratorResult result = LevelGenerator::Generate(c.settings, random);
    EXPECT_FALSE(result.level);
    EXPECT_NE(result.failure.find(c.failure), std::string::npos) << result.failure;
    EXPECT_EQ(result.tries, c.tries);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "generation gave up: " + result.failure);
  }
  SetLogSink(nullptr);
}

}  // namespace
}  // namespace flow
