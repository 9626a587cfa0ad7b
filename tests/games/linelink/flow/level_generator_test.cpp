// The level generator: its end-point draw, seeded runs and its caps.
#include <gtest/gtest.h>

#include <fstream>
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

namespace flow {
namespace {

TEST(FlowGenerator, SlicesKeepToTheirBudgetAndGiveTheLevelsOfOneRun) {
  GeneratorSettings settings;
  settings.rectLength = 12;
  settings.colorPairCount = 7;
  GeneratorRandom whole(31);
  GeneratorResult expected = LevelGenerator::Generate(settings, whole);
  ASSERT_TRUE(expected.level) << expected.failure;

  GeneratorRandom random(31);
  GeneratorRun run(settings, random);
  int slices = 0;
  while (!run.Advance(25)) {
    EXPECT_LE(run.LastSliceSteps(), 25);
    EXPECT_GT(run.LastSliceSteps(), 0);
    ++slices;
  }
  EXPECT_LE(run.LastSliceSteps(), 25);
  EXPECT_GT(slices, 1);
  GeneratorResult sliced = run.TakeResult();
  ASSERT_TRUE(sliced.level);
  EXPECT_EQ(FlowGraph::Serialize(*sliced.level), FlowGraph::Serialize(*expected.level));
  EXPECT_EQ(sliced.tries, expected.tries);
  EXPECT_TRUE(sliced.level->CoversAll(sliced.level->answer));
}

TEST(FlowGenerator, MakesLargeBoardsAndGivesUpAtItsTimeCap) {
  for (int side : {10, 14}) {
    GeneratorSettings settings;
    settings.rectLength = side;
    settings.colorPairCount = side / 2;
    GeneratorRandom random(static_cast<std::uint64_t>(side));
    GeneratorResult result = LevelGenerator::Generate(settings, random);
    ASSERT_TRUE(result.level) << result.failure;
    EXPECT_EQ(result.level->Side(), side);
    EXPECT_EQ(result.level->answer.size(), static_cast<std::size_t>(side / 2));
    EXPECT_TRUE(result.level->CoversAll(result.level->answer));
    auto back = FlowGraph::Parse(FlowGraph::Serialize(*result.level));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->CoversAll(back->answer));
  }
  // Twelve lines of three cells or more cannot fit 25 cells: only the clock ends this one.
  GeneratorSettings hopeless{5, 12, 100000000, 20000};
  hopeless.maxSeconds = 0.05;
  GeneratorRandom random(3);
  GeneratorResult result = LevelGenerator::Generate(hopeless, random);
  EXPECT_FALSE(result.level);
  EXPECT_EQ(result.failure.rfind("no level in 0 s", 0), 0U) << result.failure;
}

// The rows of cli/make_levels.sh: each section's "size:pairs" rows, six levels each, seed
// section x 100 + size, with the level order deciding every try.
TEST(FlowGenerator, TheCommittedSectionsAreWhatTheLevelOrderGeneratorMakes) {
  const std::map<int, std::vector<std::pair<int, int>>> rows = {
      {1, {{5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 6}}},
      {2, {{5, 4}, {6, 5}, {7, 5}, {8, 6}, {9, 6}}},
      {3, {{5, 4}, {6, 4}, {7, 5}, {8, 5}, {9, 5}}},
      {4, {{5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}},
  };
  for (const auto& [section, sizes] : rows) {
    std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt");
    for (const auto& [size, pairs] : sizes) {
      GeneratorSettings settings{size, pairs, 50000, 20000};
      settings.levelOrderOnly = true;
      GeneratorRandom random(static_cast<std::uint64_t>(section * 100 + size));
      for (int i = 0; i < 6; ++i) {
        std::string committed;
        ASSERT_TRUE(std::getline(in, committed));
        GeneratorResult result = LevelGenerator::Generate(settings, random);
        ASSERT_TRUE(result.level) << result.failure;
        EXPECT_EQ(FlowGraph::Serialize(*result.level), committed) << "section " << section << " size " << size;
      }
    }
  }
}

}  // namespace
}  // namespace flow
