// The level tools' base: the level file in a temporary data folder, the game's check of every
// level it holds, and the browser panel.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "games/kit/level_tool_file.h"
#include "engine/core/object.h"
#include "tests/data/content/content_fixture.h"

namespace {

// Drives a level file helper and the browser panel over it as components in a stepped runtime,
// with one JSON file in a temporary folder behind them. A test creates the helper, lets one frame
// pass so that the file is read, and then adds, moves or deletes levels. The panel reaches the
// helper through levelDataHelper and reports the index it shows through levelDataChangeEvent, so
// one edit can be checked in the file's text, the helper's list and the panel's labels. Indexes
// count from 0, while the panel's labels count from 1.
struct ToolLevel {
  int id = 0;
  static constexpr auto JsonFields() { return std::tuple{JsonField("id", &ToolLevel::id)}; }
};

// The game's check of the tests' levels: an id from 1 to 99.
class ToolLevelFile : public BaseLevelDataHelper<ToolLevel> {
 public:
  // The path is relative to the data folder. FileText and FilePath spell out the same path, so the
  // three must change together.
  std::string GetLevelDataName() override { return "Tools/dotline_levels.json"; }
  std::string CheckLevel(const ToolLevel& level) const override {
    // An empty text accepts the level; any other text is the reason that Refusal, the log and the
    // toast repeat. Both bounds belong to the range: 1 and 99 pass, 0 and 100 do not.
    return level.id >= 1 && level.id <= 99 ? "" : "id " + std::to_string(level.id) + " is not 1 to 99";
  }
};

class LevelTools : public ContentFixture {
 protected:
  ToolLevelFile* MakeFile() {
    auto* file = engine::Object::Create("LevelFile")->AddComponent<ToolLevelFile>();
    runtime_.Step();  // its first frame reads the file
    return file;
  }
  // The marker keeps a file that gives no text apart from an empty one, which the first test
  // expects after the helper has started.
  std::string FileText() { return data_.ReadText("Tools/dotline_levels.json").value_or("(missing)"); }
  std::filesystem::path FilePath() const { return dataDir_.path() / "Tools/dotline_levels.json"; }
  static std::vector<int> Ids(const ToolLevelFile& file) {
    std::vector<int> ids;
    for (const auto& level : file.GetLevelList()) ids.push_back(level.id);
    return ids;
  }
};

TEST_F(LevelTools, KeepsTheLevelFileInTheDataFolder) {
  ToolLevelFile* file = MakeFile();
  EXPECT_EQ(FileText(), "") << "a missing file is created empty";
  EXPECT_TRUE(log_.Contains("levelFileName:" + (dataDir_.path() / "Tools/dotline_levels.json").string()));
  for (int id = 1; id <= 6; ++id) file->AppendLevelData({id});
  // No save is asked for here, so appending alone must bring the file up to date.
  EXPECT_EQ(FileText(), R"({"list":[{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6}]})");

  file->ChangeLevelOrder(1, 4);  // a swap: the levels between keep their places
  // Indexes 1 and 4 hold the ids 2 and 5. Taking 2 out and inserting it at 4 would give 1, 3, 4,
  // 5, 2, 6 instead.
  EXPECT_EQ(Ids(*file), (std::vector<int>{1, 5, 3, 4, 2, 6}));
  file->DeleteLevel(0);
  file->DeleteLevel(9);  // out of range: nothing
  EXPECT_EQ(Ids(*file), (std::vector<int>{5, 3, 4, 2, 6}));

  // A new tool session reads what the last one saved.
  ToolLevelFile* again = MakeFile();
  EXPECT_EQ(Ids(*again), (std::vector<int>{5, 3, 4, 2, 6}));
}

TEST_F(LevelTools, KeepsAnUnreadableFileAside) {
  data_.WriteText("Tools/dotline_levels.json", "{\"list\": [{\"id\": 1},");
  ToolLevelFile* file = MakeFile();
  // The first record is complete, yet it is not taken: a text that breaks off gives no levels at
  // all.
  EXPECT_EQ(file->GetLevelCount(), 0);
  EXPECT_EQ(data_.ReadText("Tools/dotline_levels.json.unreadable"), "{\"list\": [{\"id\": 1},");
  EXPECT_TRUE(log_.Contains("does not parse"));
}

TEST_F(LevelTools, BrowsesReordersAndDeletesThroughThePanel) {
  ToolLevelFile* file = MakeFile();
  for (int id = 1; id <= 5; ++id) file->AppendLevelData({id});
  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  panel->levelDataHelper = file;
  std::vector<int> shown;
  // Set before the runtime steps, since the panel makes its first report during the steps below
  // and it would otherwise go unrecorded.
  panel->levelDataChangeEvent = [&](int level) { shown.push_back(level); };
  runtime_.StepSeconds(0.2);  // the panel starts on the newest level 0.1 s after its first frame
  EXPECT_EQ(shown, (std::vector<int>{4}));
  EXPECT_EQ(panel->textLevel, "Level:5/5");
  EXPECT_EQ(panel->levelList, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  panel->NextLevel();  // already the last
  EXPECT_EQ(shown.size(), 1u);
  panel->OnQuickDropdownChanged(4);  // the level shown: no change
  EXPECT_EQ(shown.size(), 1u);
  panel->OnQuickDropdownChanged(1);
  EXPECT_EQ(panel->textLevel, "Level:2/5");
  // PreviewLevel goes back by one. From index 1 the first call reaches 0 and the second has
  // nowhere to go, so 0 is reported once.
  panel->PreviewLevel();
  panel->PreviewLevel();  // already the first
  EXPECT_EQ(shown, (std::vector<int>{4, 1, 0}));

  panel->LevelOrderSetting();
  ASSERT_NE(panel->levelOrderSetting, nullptr);
  EXPECT_TRUE(panel->levelOrderSetting->visible);
  EXPECT_EQ(panel->levelOrderSetting->orderValue, 0);
  // The dialog opens on the current index, 0. Confirming 3 swaps indexes 0 and 3, so the ids 1 and
  // 4 change places, and the panel follows the level it was showing to index 3.
  panel->levelOrderSetting->orderValue = 3;
  panel->levelOrderSetting->OnPositiveClick();
  EXPECT_FALSE(panel->levelOrderSetting->visible);
  EXPECT_EQ(panel->currentLevel, 3);
  EXPECT_EQ(Ids(*file), (std::vector<int>{4, 2, 3, 1, 5}));

  panel->OnQuickDropdownChanged(4);
  panel->DeleteCurrentLevel();  // the last index: the one before becomes current
  EXPECT_EQ(panel->currentLevel, 3);
  EXPECT_EQ(panel->textLevel, "Level:4/4");
  // Four levels are left with the last one current, so the index falls through 2, 1 and 0 to -1,
  // which stands for no level.
  for (int i = 0; i < 4; ++i) panel->DeleteCurrentLevel();
  EXPECT_EQ(panel->currentLevel, -1);
  EXPECT_EQ(panel->textLevel, "Level:0/0");
  EXPECT_TRUE(panel->levelList.empty());
}

TEST_F(LevelTools, RefusesLevelNumbersOutsideTheFile) {
  ToolLevelFile* file = MakeFile();
  for (int id = 1; id <= 3; ++id) file->AppendLevelData({id});
  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  panel->levelDataHelper = file;
  std::vector<int> shown;
  panel->levelDataChangeEvent = [&](int level) { shown.push_back(level); };
  runtime_.StepSeconds(0.2);
  ASSERT_EQ(shown, (std::vector<int>{2}));

  // With three levels, 3 is the first index past the end, 7 lies further out and -1 lies below the
  // start. Each is tried through the dropdown and through the order dialog, and neither may move
  // the panel or the levels.
  for (int bad : {3, 7, -1}) {
    panel->OnQuickDropdownChanged(bad);
    panel->LevelOrderSetting();
    panel->levelOrderSetting->orderValue = bad;
    panel->levelOrderSetting->OnPositiveClick();
    EXPECT_EQ(panel->currentLevel, 2) << bad;
  }
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(panel->textLevel, "Level:3/3");
  EXPECT_EQ(Ids(*file), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(log_.Contains("no level 7 in a file of 3"));

  // An empty file: previous stays on "no level".
  for (int i = 0; i < 3; ++i) panel->DeleteCurrentLevel();
  ASSERT_EQ(panel->currentLevel, -1);
  panel->PreviewLevel();
  EXPECT_EQ(panel->currentLevel, -1);
  EXPECT_EQ(panel->textLevel, "Level:0/0");
}

TEST_F(LevelTools, HidesAToastAfterOneAndAHalfSeconds) {
  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  runtime_.Step();
  panel->ShowToast("saved");
  EXPECT_TRUE(panel->toastVisible);
  runtime_.StepSeconds(1.0);
  // The first toast would end at 1.5 s. This one starts at 1.0 s and ends at 2.5 s, so the check
  // at 1.8 s falls between the two ends and the one at 2.8 s after both.
  panel->ShowToast("saved again");
  runtime_.StepSeconds(0.8);
  EXPECT_TRUE(panel->toastVisible) << "the first toast's timer does not hide the second";
  runtime_.StepSeconds(1.0);
  EXPECT_FALSE(panel->toastVisible);
  int backs = 0;
  panel->backEvent = [&] { ++backs; };
  panel->Back();
  panel->ShowLevelHint();  // nobody subscribed: nothing happens
  EXPECT_EQ(backs, 1);
}

TEST_F(LevelTools, ChecksEveryLevelItReadsOrIsGiven) {
  const std::string text = R"({"list":[{"id":1},{"id":0},{"id":3}]})";
  data_.WriteText("Tools/dotline_levels.json", text);
  ToolLevelFile* file = MakeFile();
  ASSERT_EQ(file->GetLevelCount(), 3) << "a refused level keeps its place";
  EXPECT_EQ(file->Refusal(1), "id 0 is not 1 to 99");
  // Null covers two cases: index 1 holds a refused level, and index 3 below lies past the end of
  // the three.
  EXPECT_EQ(file->CheckedLevel(1), nullptr);
  ASSERT_NE(file->CheckedLevel(2), nullptr);
  EXPECT_EQ(file->CheckedLevel(2)->id, 3);
  EXPECT_EQ(file->CheckedLevel(3), nullptr);
  EXPECT_TRUE(log_.Contains("level 2 of " + FilePath().string() + " is refused: id 0 is not 1 to 99"));

  // A level the check refuses is not added; the file stays as it was.
  EXPECT_EQ(file->AppendLevelData({100}), "id 100 is not 1 to 99");
  EXPECT_EQ(file->GetLevelCount(), 3);
  // Reading must not rewrite the file without its refused level either, so the text is compared
  // with the one written at the start.
  EXPECT_EQ(FileText(), text);

  // The panel shows the refused level as refused, until another level is shown.
  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  panel->levelDataHelper = file;
  std::vector<const ToolLevel*> boards;
  panel->levelDataChangeEvent = [&](int level) { boards.push_back(file->CheckedLevel(level)); };
  runtime_.StepSeconds(0.2);
  // The panel starts on index 2, so one step back lands on the refused level at index 1.
  panel->PreviewLevel();
  EXPECT_EQ(boards.back(), nullptr);
  EXPECT_TRUE(panel->toastVisible);
  EXPECT_EQ(panel->textToast, "Level 2 refused: id 0 is not 1 to 99");
  // Twice the time after which an ordinary toast hides.
  runtime_.StepSeconds(3.0);
  EXPECT_TRUE(panel->toastVisible) << "the refusal stays while the level is shown";
  panel->PreviewLevel();
  EXPECT_FALSE(panel->toastVisible);
  ASSERT_NE(boards.back(), nullptr);
}

// A working file that is there but cannot be read: left byte for byte, the tool says why, and
// nothing is saved over it.
class UnreadableLevelFile : public LevelTools, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableLevelFile, IsLeftAsItIsAndNothingIsSavedOverIt) {
  const std::string kind = GetParam();
  const std::string text = R"({"list":[{"id":7}]})";
  std::filesystem::create_directories(FilePath().parent_path());
  if (kind == "folder") {
    // A folder under the file's own name exists but cannot be read as text. The folder within it
    // gives the end of the test something whose survival it can check.
    std::filesystem::create_directories(FilePath() / "inside");
  } else {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads a file of mode 000";
    // Written while the mode still allows it; the permissions are taken away afterwards.
    data_.WriteText("Tools/dotline_levels.json", text);
    ::chmod(FilePath().c_str(), 0);
  }
  ToolLevelFile* file = MakeFile();
  EXPECT_EQ(file->GetLevelCount(), 0);
  EXPECT_NE(file->FileProblem().find("cannot read " + FilePath().string()), std::string::npos) << file->FileProblem();
  EXPECT_NE(file->FileProblem().find("nothing is saved over it"), std::string::npos);
  EXPECT_TRUE(log_.Contains("cannot read " + FilePath().string()));

  // The id 5 would pass CheckLevel, so the refusal comes from the state of the file alone.
  EXPECT_EQ(file->AppendLevelData({5}), file->FileProblem());
  EXPECT_FALSE(file->SaveLevelData());
  EXPECT_EQ(file->GetLevelCount(), 0);

  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  panel->levelDataHelper = file;
  runtime_.StepSeconds(0.2);
  EXPECT_TRUE(panel->toastVisible);
  EXPECT_EQ(panel->textToast, file->FileProblem());

  if (kind == "folder") {
    EXPECT_TRUE(std::filesystem::is_directory(FilePath() / "inside"));
  } else {
    ::chmod(FilePath().c_str(), 0644);
    EXPECT_EQ(FileText(), text);
  }
  // Setting a file aside is for text that was read and does not parse; here nothing could be read,
  // so nothing may be moved.
  EXPECT_FALSE(data_.Exists("Tools/dotline_levels.json.unreadable"));
}

// GoogleTest allows no spaces in the name of a parameterized test, so "mode 000" needs a name of
// its own.
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableLevelFile, ::testing::Values("folder", "mode 000"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param) == "folder" ? "Folder" : "Mode000"; });

}  // namespace
