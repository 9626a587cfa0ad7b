// The developer's level file: levels saved from the authoring board land in the data folder and
// read back as a level pack the game accepts.
#include <fstream>
#include <sstream>

#include "engine/io/data_folder.h"
#include "games/linelink/dotline/dotline_level_data_helper.h"
#include "games/linelink/dotline/model/dotline_generator.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace {

// Points the default data folder at a temporary one, has a level helper write levels into it and
// parses the resulting file from disk. The fields are built in declaration order and destroyed in
// reverse: the folder exists before the data folder takes its path, and the scope over the default
// ends before either of them goes.
class DotLineLevelFile : public gameview_test::GameViewFixture {
 protected:
  DotLineLevelFile() : data_(folder_.Path()), dataScope_(data_) {}
  std::string Text() const {
    std::ifstream in(folder_.Path() / DotLineLevelDataHelper::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  engine::testing_support::TempFolder folder_;
  engine::DataFolder data_;
  engine::ScopedDefault<engine::DataFolder> dataScope_;
};

TEST_F(DotLineLevelFile, SavedLevelsAreAppendedAndReadBack) {
  auto* helper = engine::Object::Create("LevelData")->AddComponent<DotLineLevelDataHelper>();
  // One frame is enough for the file to appear, with no level in it yet.
  runtime.Step();
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / DotLineLevelDataHelper::kFileName));
  EXPECT_EQ(helper->GetLevelCount(), 0);

  DotLine::DotLineLevelGenerator board;
  board.AddLinePoint(DotLine::Point(0, 0));
  board.AddLinePoint(DotLine::Point(2, 0));
  ASSERT_EQ(board.SaveDotLine(), "");
  ASSERT_TRUE(board.TryHook(DotLine::PointPair(DotLine::Point(0, 0), DotLine::Point(2, 0)), DotLine::Point(1, 1)));
  std::vector<DotLine::DotLineLevel> made;
  ASSERT_EQ(board.SaveLevel(made), DotLine::DotLineLevelGenerator::kSaved);
  // The same level goes in twice: the second call must add a record, not replace or merge the
  // first, so two are read back.
  helper->AppendLevelData(made.front());
  helper->AppendLevelData(made.front());

  std::vector<std::string> errors;
  auto levels = DotLine::ParseLevelList(Text(), DotLine::kDefaultCellSize, &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(levels.size(), 2u);
  // An entry can be empty, so it is checked before the comparison dereferences it.
  ASSERT_TRUE(levels[0]);
  EXPECT_EQ(*levels[0], made.front());
  EXPECT_NE(Text().find("\"graphs\""), std::string::npos);
  EXPECT_LT(Text().find("\"graphs\""), Text().find("\"m\""));  // the record's own order
}

}  // namespace
