// Every shipped block-fitting level: read by hand and checked as an exact cover of its board by
// the test's own check, then read by the game and played to its win by dropping every piece at
// its solution place. The level tool run again gives the committed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unistd.h>

#include "games/shapes/blocks/model/blocks_game.h"
#include "games/shapes/blocks/model/blocks_generator.h"
#include "games/shapes/blocks/model/blocks_pieces.h"
#include "tests/games/shapes/blocks/model/exact_cover.h"

namespace Blocks {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are, which the comparison with the tool's output needs. A
  // file that cannot be opened gives an empty string, which then fails in the JSON parser.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReadSection(int section) {
  return ReadFile(std::filesystem::path(COGMERE_SOURCE_DIR) / "content/levels" / ("blocks_" + std::to_string(section) + ".json"));
}

// The board's mask as a text of '#' and '.', to tell the shapes apart.
std::string Mask(const std::vector<int>& cells) {
  // Only -1 becomes '#', so two levels with the same board but different pieces give the same
  // text.
  std::string mask;
  for (int v : cells) mask += v == -1 ? '#' : '.';
  return mask;
}

TEST(BlocksShippedLevelsTest, EveryLevelTilesItsBoardAndPlaysToOneWin) {
  std::set<std::string> shapes;
  std::set<int> pieceCounts;
  for (int section = 1; section <= 4; ++section) {
    const std::string text = ReadSection(section);
    // By hand first.
    const nlohmann::json doc = nlohmann::json::parse(text);
    ASSERT_EQ(doc["chapterIndex"], section);
    ASSERT_TRUE(doc["levels"].is_array());
    ASSERT_GE(doc["levels"].size(), 30u) << section;
    // Starts again in each section: piece counts may stay level or rise within a section, but a
    // new section may begin lower.
    int lastPieces = 0;
    for (const auto& record : doc["levels"]) {
      const std::vector<int> cells = record["cellsStatusArray"].get<std::vector<int>>();
      ASSERT_EQ(cells.size(), 81u);
      // This works on the raw numbers, before the game's reader is involved, so a mistake in the
      // reader cannot hide a bad level. An empty text means no fault.
      EXPECT_EQ(testing::ExactCoverFault(cells, 9), "") << section;
      shapes.insert(Mask(cells));
      std::set<int> indices(cells.begin(), cells.end());
      // -1 marks a missing cell, not a piece, and would otherwise add one to the count.
      indices.erase(-1);
      const int pieces = static_cast<int>(indices.size());
      EXPECT_GE(pieces, lastPieces) << "the piece count grows through section " << section;
      EXPECT_LE(pieces, 18) << "every piece has a palette colour of its own";
      lastPieces = pieces;
      pieceCounts.insert(pieces);
    }
    // Then the game's reader and rules.
    const kit::SectionRead<BlocksLevelData> read = kit::ReadSection<BlocksLevelData>(PackFormat::JsonChapter, text, ParseLevel);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.Count(), static_cast<int>(doc["levels"].size()));
    for (int i = 0; i < read.Count(); ++i) {
      ASSERT_NE(read.Get(i), nullptr) << section << "/" << i << ": " << read.Refusal(i);
      const BlocksLevelData& level = *read.Get(i);
      kit::Random random(1);
      BlocksGame game(random);
      // The last argument is true just for the first level of section 1, the one the next test
      // calls the guide level.
      game.init(level, static_cast<int>(i), section == 1 && i == 0);
      int wins = 0;
      for (const BlocksPiece& piece : game.Pieces()) {
        ASSERT_TRUE(game.CanPickUp(piece.pieceIndex));
        const auto result = game.dropPiece(piece.pieceIndex, piece.Correct(), false);
        ASSERT_EQ(result.outcome, BlocksGame::DropOutcome::Placed) << section << "/" << i;
        // won adds 0 or 1 per drop, so the sum of exactly 1 checked below rules out both a missing
        // win and a win reported twice.
        wins += result.won;
      }
      EXPECT_EQ(wins, 1) << section << "/" << i;
    }
  }
  // Gathered over all four sections: together they must use exactly kShapeCount different boards,
  // neither more nor fewer.
  EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kShapeCount));
  // The set is sorted, so begin() is the smallest piece count and rbegin() the largest.
  EXPECT_LE(*pieceCounts.begin(), 3);
  EXPECT_GE(*pieceCounts.rbegin(), 14);
}

TEST(BlocksShippedLevelsTest, TheGuideLevelIsSmall) {
  auto chapter = ParseChapter(ReadSection(1), nullptr);
  ASSERT_TRUE(chapter);
  EXPECT_EQ(generatePieceData(chapter->levels.front()).size(), 3u);
}

// The tool must give the same bytes on each run. A change to its output therefore needs the
// committed level files made anew along with it.
TEST(BlocksShippedLevelsTest, TheLevelToolGivesTheCommittedFilesAgain) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("blocks_levels_" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  const std::string command = std::string("BLOCKS_LEVELGEN='") + BLOCKS_LEVELGEN + "' '" + COGMERE_SOURCE_DIR +
                              "/games/shapes/blocks/cli/make_levels.sh' '" + out.string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int section = 1; section <= 4; ++section) {
    EXPECT_EQ(ReadFile(out / ("blocks_" + std::to_string(section) + ".json")), ReadSection(section)) << section;
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace Blocks
