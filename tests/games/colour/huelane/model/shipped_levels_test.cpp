// The shipped colour-gradient sections: the level tool makes them again from their seeds, and
// every level reads, passes the range check, can be won by the swaps its kind allows and runs
// as smooth gradients whose neighbouring tiles are told apart. The win and the gradients are
// confirmed here by checks of their own, apart from the game's code.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "games/colour/huelane/model/huelane_game.h"
#include "games/colour/huelane/model/huelane_generator.h"

namespace Huelane {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string SectionPath(int section) {
  return std::string(COGMERE_SOURCE_DIR) + "/content/levels/huelane_" + std::to_string(section) + ".txt";
}

std::vector<HuelaneLevel> Shipped(int section) {
  std::vector<std::string> errors;
  std::vector<HuelaneLevel> levels;
  for (auto& level : ReadSection(ReadFile(SectionPath(section)), &errors)) {
    if (level) levels.push_back(*level);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
  return levels;
}

// Bytes of a "RRGGBB" text, read here by hand.
std::array<int, 3> Bytes(const std::string& hex) {
  std::array<int, 3> bytes{};
  for (int c = 0; c < 3; ++c) bytes[static_cast<std::size_t>(c)] = std::stoi(hex.substr(static_cast<std::size_t>(c) * 2, 2), nullptr, 16);
  return bytes;
}

// Every maximal run of three or more cells next to each other in a row or a column is a line;
// each channel moves by one step along it (within a byte of rounding, ends pinned at 0 or 255
// aside), and no neighbour is within 20 units of the next.
void ExpectSmoothLines(const HuelaneLevel& level, const std::string& name) {
  std::map<std::pair<int, int>, std::string> colour;
  for (const HuelaneCell& cell : level.levelList) colour[{cell.x, cell.y}] = cell.color;
  int lines = 0;
  for (int dir = 0; dir < 2; ++dir) {
    for (int a = 0; a < level.itemSize; ++a) {
      std::vector<std::array<int, 3>> run;
      for (int b = 0; b <= level.itemSize; ++b) {
        auto it = colour.find(dir == 0 ? std::pair{b, a} : std::pair{a, b});
        if (b < level.itemSize && it != colour.end()) {
          run.push_back(Bytes(it->second));
          continue;
        }
        if (run.size() >= 3) {
          ++lines;
          for (int c = 0; c < 3; ++c) {
            // The steps of the channel between its unpinned values are all about equal.
            std::vector<int> steps;
            for (std::size_t k = 1; k < run.size(); ++k) {
              int before = run[k - 1][static_cast<std::size_t>(c)];
              int after = run[k][static_cast<std::size_t>(c)];
              if (before == 0 || before == 255 || after == 0 || after == 255) continue;
              steps.push_back(after - before);
            }
            for (int step : steps) EXPECT_LE(std::abs(step - steps.front()), 2) << name << " channel " << c;
          }
          for (std::size_t k = 1; k < run.size(); ++k) {
            double d = 0;
            for (int c = 0; c < 3; ++c) {
              double diff = run[k][static_cast<std::size_t>(c)] - run[k - 1][static_cast<std::size_t>(c)];
              d += diff * diff;
            }
            EXPECT_GE(std::sqrt(d), 20) << name << ": neighbours too alike";
          }
        } else {
          EXPECT_NE(run.size(), 2u) << name << ": two neighbours that make no line";
        }
        run.clear();
      }
    }
  }
  EXPECT_GE(lines, 1) << name;
}

// The board at its start can be won: each hidden cell (a hidden clone pair counts once) needs a
// colour, and the tiles that may move carry every needed colour as often as it is needed.
// Swaps of two tiles reach any order of the movable colours, so that is all a win needs.
void ExpectWinnableStart(const HuelaneGame& game, const std::string& name) {
  std::multiset<std::string> needed;
  std::multiset<std::string> movable;
  std::set<int> pairCounted;
  for (const HuelaneTile& tile : game.Tiles()) {
    if (tile.isFixed()) continue;
    if (!tile.cell.filledColor.empty()) movable.insert(tile.cell.filledColor);
    if (tile.type != HuelaneItemKind::ANSWER) continue;
    if (game.GameType() == HuelaneLevelType::GAME_TYPE_CLONE && tile.cell.cloneIndex != -1) {
      if (pairCounted.count(tile.cell.cloneIndex)) continue;
      pairCounted.insert(tile.cell.index);
      // The partner repeats this cell's colour; take it off the movable ones once.
      needed.insert(tile.cell.color);
      continue;
    }
    needed.insert(tile.cell.color);
  }
  // A painted clone partner shows the pair's colour a second time; count the pair's colour once.
  if (game.GameType() == HuelaneLevelType::GAME_TYPE_CLONE) {
    for (const HuelaneTile& tile : game.Tiles()) {
      if (tile.type != HuelaneItemKind::ANSWER || tile.cell.cloneIndex == -1 || tile.isFixed()) continue;
      if (!pairCounted.count(tile.cell.index) && !tile.cell.filledColor.empty()) movable.erase(movable.find(tile.cell.filledColor));
    }
  }
  for (const std::string& colour : needed) {
    EXPECT_GE(movable.count(colour), needed.count(colour)) << name << ": " << colour << " is missing";
  }
}

TEST(HuelaneShippedLevelsTest, TheToolMakesTheCommittedSectionsAgain) {
  for (int section = 1; section <= 4; ++section) {
    const std::vector<HuelaneLevel> made = GenerateSection(section, SectionSeed(section));
    ASSERT_EQ(made.size(), 30u) << section;
    EXPECT_EQ(WriteSection(made), ReadFile(SectionPath(section))) << "section " << section;
  }
}

TEST(HuelaneShippedLevelsTest, EveryLevelReadsIsInRangeAndCanBeWon) {
  for (int section = 1; section <= 4; ++section) {
    const std::vector<HuelaneLevel> levels = Shipped(section);
    ASSERT_EQ(levels.size(), 30u);
    std::set<int> kinds;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const HuelaneLevel& level = levels[i];
      const std::string name = "section " + std::to_string(section) + " level " + std::to_string(i + 1);
      EXPECT_EQ(CheckLevel(level), "") << name;
      EXPECT_EQ(CheckLevelQuality(level), "") << name;
      EXPECT_GE(level.itemSize, 5) << name;
      EXPECT_LE(level.itemSize, 8) << name;
      kinds.insert(level.gameType);
      ExpectSmoothLines(level, name);
      for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Random random(seed * 1000 + i);
        HuelaneGame game;
        game.BuildBoard(level, random);
        ExpectWinnableStart(game, name);
        auto swaps = SolveSwaps(game);
        for (auto [a, b] : swaps) {
          game.OnTileTapped(a);
          game.OnTileTapped(b);
        }
        EXPECT_TRUE(game.IsGameComplete()) << name << " seed " << seed;
      }
    }
    EXPECT_EQ(kinds.size(), 5u) << "section " << section << " has every kind";
  }
  // The tutorial level is a plain one.
  EXPECT_EQ(Shipped(1).front().gameType, HuelaneLevelType::GAME_TYPE_DEFAULT);
}

}  // namespace
}  // namespace Huelane
