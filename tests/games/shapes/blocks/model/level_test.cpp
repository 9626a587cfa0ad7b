// The level records: the grid built from the stored array, the checks that refuse a level, and
// the chapter text read and written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "games/shapes/blocks/model/blocks_level.h"
#include "tests/games/shapes/blocks/model/blocks_test_support.h"

namespace Blocks {
namespace {

using testing::LevelFromRows;

TEST(BlocksLevelDataTest, TheGridSideIsTheTruncatedRootOfTheArrayLength) {
  struct Case {
    int values;
    int side;
  };
  // The root of 82 is about 9.06, so the side is 9 and the last value never reaches the grid. An
  // empty array gives an empty grid.
  for (Case c : {Case{81, 9}, Case{82, 9}, Case{0, 0}, Case{4, 2}}) {
    BlocksLevelData level;
    // The array must be filled before the first getCellsStatus call, which builds the grid. Each
    // value equals its own index, so a grid with rows and columns exchanged would show up below.
    for (int i = 0; i < c.values; ++i) level.cellsStatusArray.push_back(i);
    const CellGrid& grid = level.getCellsStatus();
    ASSERT_EQ(static_cast<int>(grid.size()), c.side) << c.values;
    for (int r = 0; r < c.side; ++r) {
      ASSERT_EQ(static_cast<int>(grid[r].size()), c.side);
      for (int k = 0; k < c.side; ++k) EXPECT_EQ(grid[r][k], r * c.side + k);
    }
    // Built once: the same grid on every call.
    EXPECT_EQ(&level.getCellsStatus(), &grid);
  }
}

TEST(BlocksLevelDataTest, SetCellsStatusKeepsTheGridAndStoresItRowByRow) {
  BlocksLevelData level = LevelFromRows({{1, 1, 2}, {1, 2, 2}, {-1, 2, 2}});
  // The hole at row 2, column 0 lands at index 2 * 3 + 0 = 6.
  EXPECT_EQ(level.cellsStatusArray, (std::vector<int>{1, 1, 2, 1, 2, 2, -1, 2, 2}));
  EXPECT_EQ(level.getCellsStatus()[2][0], -1);
  EXPECT_EQ(level.Side(), 3);
}

TEST(BlocksLevelDataTest, CheckLevelRefusesWhatCannotBePlayed) {
  struct Case {
    const char* name;
    std::vector<int> cells;
    const char* reasonPart;  // empty: playable
  };
  // 82 values are refused here although getCellsStatus would build a 9 by 9 grid from them. The 17
  // * 17 case is a true square, so only the size limit can refuse it. In {1, 2, 2, 1} both pieces
  // touch only at corners, which does not count as connected. Indices are labels and may skip
  // numbers.
  const Case cases[] = {
      {"playable with a hole", {1, 1, 2, 1, 2, 2, -1, 2, 2}, ""},
      {"no cells", {}, "no cells"},
      {"not a square", {1, 1, 1, 1, 1}, "not a square"},
      {"82 values", std::vector<int>(82, 1), "not a square"},
      {"too large", std::vector<int>(17 * 17, 1), "larger than"},
      {"uncovered board cell", {1, 1, 0, 1}, "no piece covers"},
      {"unknown value", {1, 1, -3, 1}, "unknown value"},
      {"no pieces", {-1, -1, -1, -1}, "no pieces"},
      {"piece in two parts", {1, 2, 2, 1}, "not connected"},
      {"indices with gaps", {3, 3, 7, 7}, ""},
  };
  for (const Case& c : cases) {
    BlocksLevelData level;
    level.cellsStatusArray = c.cells;
    const std::string reason = CheckLevel(level);
    if (std::string(c.reasonPart).empty()) {
      EXPECT_EQ(reason, "") << c.name;
    } else {
      // Only a part of the reason is compared, so the rest of its wording can change freely.
      EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
    }
  }
}

TEST(BlocksLevelDataTest, ReadLevelRecordRefusesMalformedRecords) {
  struct Case {
    const char* json;
    bool playable;
    bool accepted;
  };
  // Turning playable off admits an uncovered cell (0) but not a broken shape: three values are
  // still refused. Numbers must be whole and fit an int, so 1.5 is not truncated and 99999999999
  // does not wrap round.
  const Case cases[] = {
      {R"({"cellsStatusArray":[1,1,1,1]})", true, true},
      {R"({"cellsStatusArray":[1,1,0,1]})", true, false},
      {R"({"cellsStatusArray":[1,1,0,1]})", false, true},  // the tools open unfinished drawings
      {R"({"cellsStatusArray":[1,1,1]})", false, false},
      {R"({"cellsStatusArray":"1,1"})", true, false},
      {R"({"cells":[1]})", true, false},
      {R"([1,1,1,1])", true, false},
      {R"({"cellsStatusArray":[1,1.5,1,1]})", true, false},
      {R"({"cellsStatusArray":[1,1,1,99999999999]})", true, false},
  };
  for (const Case& c : cases) {
    std::string reason;
    // The record is parsed here, so every text in the table must be valid JSON; broken text is
    // covered by the ParseChapter test.
    auto level = ReadLevelRecord(nlohmann::json::parse(c.json), &reason, c.playable);
    EXPECT_EQ(level.has_value(), c.accepted) << c.json << " " << reason;
    if (!c.accepted) {
      EXPECT_FALSE(reason.empty()) << c.json;
    }
  }
}

TEST(BlocksChapterTest, AWrittenChapterHoldsOnlyItsStoredKeysAndReadsBack) {
  BlocksChapterData chapter;
  chapter.chapterIndex = 3;
  chapter.levels.push_back(LevelFromRows({{1, 1, 2}, {1, 2, 2}, {-1, 2, 2}}));
  // The levels of one chapter may differ in size: this one has side 2, the one before side 3.
  chapter.levels.push_back(LevelFromRows({{1, 2}, {1, 2}}));
  const std::string text = WriteChapter(chapter);
  nlohmann::json doc = nlohmann::json::parse(text);
  EXPECT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc["chapterIndex"], 3);
  ASSERT_EQ(doc["levels"].size(), 2u);
  // A level writes its array and nothing else; the grid that setCellsStatus also keeps must stay
  // out of the text, as it can be rebuilt from the array.
  EXPECT_EQ(doc["levels"][0].size(), 1u);
  EXPECT_EQ(doc["levels"][0]["cellsStatusArray"], nlohmann::json::parse("[1,1,2,1,2,2,-1,2,2]"));

  std::string reason;
  auto read = ParseChapter(text, &reason);
  ASSERT_TRUE(read) << reason;
  EXPECT_EQ(read->chapterIndex, 3);
  ASSERT_EQ(read->levels.size(), 2u);
  // Row 1 comes from indices 3 to 5 of the array that was read, which shows the grid is rebuilt in
  // the order it was written.
  EXPECT_EQ(read->levels[0].getCellsStatus()[1], (std::vector<int>{1, 2, 2}));
}

TEST(BlocksChapterTest, ParseChapterRefusesTextsThatAreNotChapters) {
  // The texts fail at different depths: not JSON, not an object, levels missing or not an array, a
  // chapterIndex that is not a number, and a level that is not square. That last one shows that a
  // single bad level refuses the whole chapter.
  for (const char* text : {"", "{", "[]", R"({"chapterIndex":1})", R"({"levels":{}})", R"({"chapterIndex":"x","levels":[]})",
                           R"({"levels":[{"cellsStatusArray":[1,1,1]}]})"}) {
    std::string reason;
    // Broken JSON has to come back as an empty result with a reason; an exception escaping from
    // the parser would fail the test.
    EXPECT_FALSE(ParseChapter(text, &reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

}  // namespace
}  // namespace Blocks
