// Every shipped fill level: read by hand for its ranges, then by the game's reader; its stored
// answer covers the board by the independent rules of fill_check.h; the game's solver solves it
// within its frame-thread bound; and the level tool makes the same files again.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "games/kit/model/section_reader.h"
#include "games/pathdraw/fill/model/fill_generator.h"
#include "tests/games/pathdraw/fill/fill_check.h"

namespace fill {
namespace {

std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/fill_" + std::to_string(section) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FillShippedLevelsTest, EveryLevelIsInRangeCoveredByItsAnswerAndSolved) {
  int withBlocked[5] = {}, withCross[5] = {}, withHoles[5] = {};
  for (int section = 1; section <= 4; ++section) {
    const std::string text = ReadSection(section);
    const auto lines = kit::SplitSection(PackFormat::Lines, text).lines;
    ASSERT_GE(lines.size(), 30u) << section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string where = std::to_string(section) + "/" + std::to_string(i);
      // By hand first.
      const auto doc = nlohmann::json::parse(lines[i]);
      const int n = doc["length"];
      ASSERT_GE(n, 5) << where;
      ASSERT_LE(n, FillGraphBuilder::kMaxLength) << where;
      for (const char* key : {"unfill", "cross", "hole", "answer"})
        for (int a : doc[key]) ASSERT_TRUE(a >= 0 && a < n * n) << where << " " << key;
      EXPECT_EQ(doc["hole"].size() % 2, 0u) << where;
      withBlocked[section] += !doc["unfill"].empty();
      withCross[section] += !doc["cross"].empty();
      withHoles[section] += !doc["hole"].empty();
      // The game's reader.
      std::string error;
      const auto record = ParseFillLevel(lines[i], &error);
      ASSERT_TRUE(record) << where << ": " << error;
      // The answer, by the independent rules.
      ASSERT_FALSE(record->answer.empty()) << where;
      EXPECT_EQ(check::CoveringProblem(*record, record->answer), "") << where;
      // The game's solver, within the bound it has on the frame thread.
      auto graph = FillGraphBuilder::Build(*record);
      std::vector<int> path;
      for (const FillVertex* v : graph->Solve()) path.push_back(graph->IndexOf(v));
      EXPECT_EQ(graph->LastSolve().status, SolveStatus::Solved) << where;
      EXPECT_EQ(check::CoveringProblem(*record, path), "") << where;
    }
  }
  // Blocked cells from the first section on, cross cells from the second, holes from the third.
  EXPECT_EQ(withCross[1] + withHoles[1] + withHoles[2], 0);
  for (int section = 1; section <= 4; ++section) EXPECT_GT(withBlocked[section], 0) << section;
  for (int section = 2; section <= 4; ++section) EXPECT_GT(withCross[section], 0) << section;
  for (int section = 3; section <= 4; ++section) EXPECT_GT(withHoles[section], 0) << section;
}

// The first level teaches the game: a plain 5x5 board whose path the tutorial hand shows, so
// the solver must solve it.
TEST(FillShippedLevelsTest, TheFirstLevelIsAPlainBoardTheSolverSolves) {
  const std::string text = ReadSection(1);
  const auto lines = kit::SplitSection(PackFormat::Lines, text).lines;
  ASSERT_FALSE(lines.empty());
  const auto record = ParseFillLevel(lines[0]);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->length, 5);
  EXPECT_TRUE(record->unfill.empty() && record->cross.empty() && record->hole.empty());
  EXPECT_EQ(FillGraphBuilder::Build(*record)->Solve().size(), 25u);
}

// The committed sections are what the level tool makes from its seeds (cli/make_levels.sh).
TEST(FillShippedLevelsTest, TheLevelToolMakesTheSameSections) {
  for (int section = 1; section <= 4; ++section) {
    std::string error;
    const auto levels = MakeSection(section, 30, static_cast<std::uint64_t>(section) * 7919, section == 1, &error);
    ASSERT_EQ(levels.size(), 30u) << error;
    std::string text;
    for (const auto& level : levels) text += level.ToJson() + "\n";
    EXPECT_EQ(text, ReadSection(section)) << section;
  }
}

}  // namespace
}  // namespace fill
