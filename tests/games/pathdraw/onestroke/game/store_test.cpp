// The one-stroke level store's designer files in the data folder: a save makes the folder and
// the file a load reads back equal; a missing file gives nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/scoped_default.h"
#include "engine/io/data_folder.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "tests/engine/io/temp_folder.h"

namespace {

// A temporary folder stands in for the default DataFolder, so the store's static functions work
// there. The load ahead of the save shows that a missing file gives an empty result, so the later
// match can only come from what the save wrote.
TEST(OneStrokeLevelStoreFiles, SaveMakesTheFolderAndLoadReadsTheChapterBack) {
  engine::testing_support::TempFolder folder;
  engine::DataFolder data(folder.Path());
  engine::ScopedDefault<engine::DataFolder> scope(data);
  EXPECT_FALSE(OneStrokeLevelStore::LoadGeneratedChapter(3));

  OneStroke::OneStrokeLevelData level;
  level.levelIndex = 0;
  // A two-way line is listed at both of its ends: 40 names 41 and 41 names 40, which makes one
  // line, and the steps 40, 41 draw it.
  level.nodes.Put({40, std::vector<int>{41}, std::nullopt, -1, false});
  level.nodes.Put({41, std::vector<int>{40}, std::nullopt, -1, false});
  level.steps = std::vector<int>{40, 41};
  const OneStroke::OneStrokeChapterData chapter{3, std::vector<OneStroke::OneStrokeLevelData>{level}};
  ASSERT_TRUE(OneStrokeLevelStore::SaveGeneratedChapter(chapter));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "OneStroke" / "OneStrokeChapterData_3.json"));
  EXPECT_EQ(OneStrokeLevelStore::LoadGeneratedChapter(3), chapter);
  // Two empty results would be equal as well, so this comparison means something only after the
  // one above it.
  EXPECT_EQ(OneStrokeLevelStore::LoadGeneratedChapter(3), OneStrokeLevelStore::LoadGeneratedChapter(3));
}

}  // namespace

namespace {

// Records are asked for by their position in the text. The first one links to 99, past the last
// place 80 of the 9 x 9 board, and is refused, yet the second still answers at position 1 instead
// of moving up.
TEST(OneStrokeLevelStoreRead, EveryRecordIsCheckedAndARefusedOneKeepsItsPlace) {
  EXPECT_NE(OneStrokeLevelStore::ReadText("not json").Refusal(0), "");
  EXPECT_NE(OneStrokeLevelStore::ReadText(R"({"chapterIndex":1,"levels":[]})").Refusal(0), "") << "an empty section";
  const auto read = OneStrokeLevelStore::ReadText(
      R"({"chapterIndex":1,"levels":[)"
      R"({"nodes":{"0":{"nodeIndex":0,"nextIndexsTwoWay":[99]}},"steps":[0,99],"levelIndex":0},)"
      R"({"nodes":{"0":{"nodeIndex":0,"nextIndexsTwoWay":[1]},"1":{"nodeIndex":1,"nextIndexsTwoWay":[0]}},"steps":[0,1],"levelIndex":1}]})");
  ASSERT_EQ(read.Count(), 2);
  EXPECT_NE(read.Refusal(0).find("leaves the board"), std::string::npos) << read.Refusal(0);
  EXPECT_EQ(read.Refusal(1), "");
  ASSERT_NE(read.Get(1), nullptr);
  EXPECT_EQ(read.Get(1)->levelIndex, 1);
  // Position 2 is one past the two records: asking for it gives a reason, not a failure.
  EXPECT_NE(read.Refusal(2), "") << "a missing level";
}

}  // namespace
