// Every shipped dot-line level: read by hand for its ranges, then by the game's reader, and its
// hints replayed through the game's rules to a win.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "games/linelink/dotline/model/dotline_game.h"

namespace DotLine {
namespace {

// Reads the four section files of shipped levels and checks them twice: on the raw JSON, with the
// ranges written out here, and through ParseLevelList and DotLineGame. The raw pass does its own
// unpacking, so an error in the game's unpacking cannot hide a bad number. The second pass answers
// ShownHint step by step and expects one win for each level. A file that cannot be opened reads as
// empty text, on which the JSON parser throws.
std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/dotline_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The two bytes are dot indexes on a board of 25 and must differ. 10 gives 0 and 10 and passes; 0
// gives 0 twice and fails.
bool KeyInRange(int key) { return key >= 0 && key < 65536 && (key >> 8) < 25 && (key & 255) < 25 && (key >> 8) != (key & 255); }

TEST(DotLineShippedLevelsTest, EveryLevelIsInRangeAndItsHintsWinIt) {
  int modes[3] = {0, 0, 0};
  for (int section = 1; section <= 4; ++section) {
    const std::string text = ReadSection(section);
    // By hand first: the ranges of every packed number.
    nlohmann::json doc = nlohmann::json::parse(text);
    ASSERT_TRUE(doc["list"].is_array());
    ASSERT_GE(doc["list"].size(), 30u) << section;
    for (const auto& record : doc["list"]) {
      const int m = record["m"].get<int>();
      // m is used as an index into modes next, so its range has to be settled first.
      ASSERT_TRUE(m >= 0 && m <= 2);
      ++modes[m];
      ASSERT_FALSE(record["lines"].empty());
      ASSERT_FALSE(record["graphs"].empty());
      ASSERT_FALSE(record["hints"].empty());
      // The record is const, and a const json does not add a missing key, so all three lists must
      // be present in the file, even when empty.
      for (const char* key : {"graphs", "lines", "extras"})
        for (int v : record[key]) EXPECT_TRUE(KeyInRange(v)) << section << " " << key << " " << v;
      EXPECT_EQ(record["extras"].empty(), m != 2);
      for (const auto& h : record["hints"]) {
        const int p = h["p"], k = h["k"];
        // The switch step has to be skipped before the range checks, because its key 0 would fail
        // them.
        if (p == 0 && k == 0) {
          EXPECT_EQ(m, 2);
          continue;
        }
        EXPECT_TRUE((p >> 8) < 5 && (p & 255) < 5 && p < 65536) << p;
        EXPECT_TRUE(KeyInRange(k)) << k;
      }
    }
    // Then the game's reader and rules.
    std::vector<std::string> errors;
    auto levels = ParseLevelList(text, kDefaultCellSize, &errors);
    // The streamed message is evaluated only when the check fails, that is when errors has a first
    // entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      ASSERT_TRUE(levels[i].has_value()) << section << "/" << i;
      DotLineGame game;
      int wins = 0;
      game.gameSuccessEvent = [&] { ++wins; };
      game.SetLevelData(*levels[i]);
      ASSERT_FALSE(game.CheckWin()) << "won before a move: " << section << "/" << i;
      game.ShowGameHint();
      int steps = 0;
      // The limit of 64 ends a replay whose hints never run out.
      while (game.IsUsingHint() && game.ShownHint() && steps < 64) {
        const DotLineStep step = *game.ShownHint();
        if (step.IsEmpty()) {
          game.HandleDoubleTap();
        } else {
          ASSERT_TRUE(game.TryHook(*step.pointPair, *step.point)) << section << "/" << i << " step " << steps;
        }
        ++steps;
      }
      // Catches a replay that stops before its last hint or runs on past it.
      EXPECT_EQ(steps, static_cast<int>(levels[i]->hints.size()));
      EXPECT_EQ(wins, 1) << section << "/" << i;
    }
  }
  for (int m = 0; m < 3; ++m) EXPECT_GE(modes[m], 30) << "mode " << m;
}

// The first level of each mode in the first section teaches it: one starting line, few moves.
TEST(DotLineShippedLevelsTest, TheFirstSectionOpensWithAnEasyLevelOfEachMode) {
  auto levels = ParseLevelList(ReadSection(1), kDefaultCellSize, nullptr);
  ASSERT_GE(levels.size(), 3u);
  // In the first three records the position is also the mode: 0, 1, 2.
  for (int m = 0; m < 3; ++m) {
    ASSERT_TRUE(levels[static_cast<std::size_t>(m)]);
    EXPECT_EQ(levels[static_cast<std::size_t>(m)]->m, m);
    EXPECT_EQ(levels[static_cast<std::size_t>(m)]->lines.size(), 1u);
    // A switch counts as a hint too, so a level that uses one has at most two hooks.
    EXPECT_LE(levels[static_cast<std::size_t>(m)]->hints.size(), 3u);
  }
}

}  // namespace
}  // namespace DotLine
