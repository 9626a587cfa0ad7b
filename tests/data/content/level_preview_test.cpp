// The level tools' base: the level file in a temporary data folder, and the browser panel.
#include <gtest/gtest.h>

#include "data/content/level_preview.h"
#include "engine/core/object.h"
#include "tests/data/content/content_fixture.h"

namespace {

// The smallest level the helper can store: one field, which JsonFields ties to the key "id". That
// is why a saved level reads {"id":1} in the file texts below.
struct ToolLevel {
  int id = 0;
  static constexpr auto JsonFields() { return std::tuple{JsonField("id", &ToolLevel::id)}; }
};

// Supplies just the file's path, relative to the data folder; reading, saving and reordering come
// from the base class.
class ToolLevelFile : public BaseLevelDataHelper<ToolLevel> {
 public:
  std::string GetLevelDataName() override { return "Tools/dotline_levels.json"; }
};

class LevelTools : public ContentFixture {
 protected:
  // A second call in the same test builds a new component that reads the file afresh, which is how
  // a later tool session is imitated.
  ToolLevelFile* MakeFile() {
    auto* file = engine::Object::Create("LevelFile")->AddComponent<ToolLevelFile>();
    runtime_.Step();  // its first frame reads the file
    return file;
  }
  // The fallback text keeps a file that does not exist apart from one that exists and is empty.
  std::string FileText() { return data_.ReadText("Tools/dotline_levels.json").value_or("(missing)"); }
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
  // The file is compared right after the loop with no frame stepped between, so each append has to
  // be on disk when it returns.
  for (int id = 1; id <= 6; ++id) file->AppendLevelData({id});
  EXPECT_EQ(FileText(), R"({"list":[{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6}]})");

  // Positions count from 0: 1 and 4 hold the ids 2 and 5.
  file->ChangeLevelOrder(1, 4);  // a swap: the levels between keep their places
  EXPECT_EQ(Ids(*file), (std::vector<int>{1, 5, 3, 4, 2, 6}));
  file->DeleteLevel(0);
  file->DeleteLevel(9);  // out of range: nothing
  EXPECT_EQ(Ids(*file), (std::vector<int>{5, 3, 4, 2, 6}));

  // A new tool session reads what the last one saved.
  ToolLevelFile* again = MakeFile();
  EXPECT_EQ(Ids(*again), (std::vector<int>{5, 3, 4, 2, 6}));
}

TEST_F(LevelTools, KeepsAnUnreadableFileAside) {
  // JSON cut off after the first level, so it cannot be parsed although its start looks right.
  data_.WriteText("Tools/dotline_levels.json", "{\"list\": [{\"id\": 1},");
  ToolLevelFile* file = MakeFile();
  EXPECT_EQ(file->GetLevelCount(), 0);
  // The damaged text must survive byte for byte under the new name, because the helper carries on
  // with an empty list and a later save would otherwise replace it.
  EXPECT_EQ(data_.ReadText("Tools/dotline_levels.json.unreadable"), "{\"list\": [{\"id\": 1},");
  EXPECT_TRUE(log_.Contains("does not parse"));
}

TEST_F(LevelTools, BrowsesReordersAndDeletesThroughThePanel) {
  ToolLevelFile* file = MakeFile();
  for (int id = 1; id <= 5; ++id) file->AppendLevelData({id});
  auto* panel = engine::Object::Create("Panel")->AddComponent<BaseLevelPreviewController>();
  // The helper and the event handler are set before the first frame, since the panel picks its
  // starting level shortly after it and would otherwise report to nobody.
  panel->levelDataHelper = file;
  std::vector<int> shown;
  panel->levelDataChangeEvent = [&](int level) { shown.push_back(level); };
  runtime_.StepSeconds(0.2);  // the panel starts on the newest level 0.1 s after its first frame
  // The event carries a position counted from 0, while the label counts from 1: position 4 of five
  // levels reads "Level:5/5".
  EXPECT_EQ(shown, (std::vector<int>{4}));
  EXPECT_EQ(panel->textLevel, "Level:5/5");
  EXPECT_EQ(panel->levelList, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // The event must fire on a real change and stay quiet when the position remains the same, as
  // here and in the dropdown call below.
  panel->NextLevel();  // already the last
  EXPECT_EQ(shown.size(), 1u);
  panel->OnQuickDropdownChanged(4);  // the level shown: no change
  EXPECT_EQ(shown.size(), 1u);
  panel->OnQuickDropdownChanged(1);
  EXPECT_EQ(panel->textLevel, "Level:2/5");
  // PreviewLevel steps back by one: from 1 to 0, and then it stays at 0 without a second event.
  panel->PreviewLevel();
  panel->PreviewLevel();  // already the first
  EXPECT_EQ(shown, (std::vector<int>{4, 1, 0}));

  panel->LevelOrderSetting();
  ASSERT_NE(panel->levelOrderSetting, nullptr);
  EXPECT_TRUE(panel->levelOrderSetting->visible);
  // The dialog opens with the current position filled in, so confirming it untouched would ask for
  // no move.
  EXPECT_EQ(panel->levelOrderSetting->orderValue, 0);
  panel->levelOrderSetting->orderValue = 3;
  // Confirming swaps positions 0 and 3, turning 1,2,3,4,5 into 4,2,3,1,5. The panel follows the
  // level it moved, so the current position becomes 3.
  panel->levelOrderSetting->OnPositiveClick();
  EXPECT_FALSE(panel->levelOrderSetting->visible);
  EXPECT_EQ(panel->currentLevel, 3);
  EXPECT_EQ(Ids(*file), (std::vector<int>{4, 2, 3, 1, 5}));

  panel->OnQuickDropdownChanged(4);
  panel->DeleteCurrentLevel();  // the last index: the one before becomes current
  EXPECT_EQ(panel->currentLevel, 3);
  EXPECT_EQ(panel->textLevel, "Level:4/4");
  // Each deletion hits the last position, so the current one falls 3, 2, 1, 0 and ends at -1, the
  // value for "no level".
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

  // 3 is the first position past a file of three, 7 lies far outside and -1 is the "no level"
  // value. The dropdown and the order dialog must both refuse them.
  for (int bad : {3, 7, -1}) {
    panel->OnQuickDropdownChanged(bad);
    // Has to come before the two lines below, as it opens the dialog they use.
    panel->LevelOrderSetting();
    panel->levelOrderSetting->orderValue = bad;
    panel->levelOrderSetting->OnPositiveClick();
    EXPECT_EQ(panel->currentLevel, 2) << bad;
  }
  // The one event is the opening one; refused numbers raise none.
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
  panel->ShowToast("saved again");
  // The time is now 1.8 s. The first toast would have ended at 1.5 s, but the second was shown at
  // 1.0 s and lasts until 2.5 s.
  runtime_.StepSeconds(0.8);
  EXPECT_TRUE(panel->toastVisible) << "the first toast's timer does not hide the second";
  // At 2.8 s the second toast's own time has run out.
  runtime_.StepSeconds(1.0);
  EXPECT_FALSE(panel->toastVisible);
  int backs = 0;
  panel->backEvent = [&] { ++backs; };
  panel->Back();
  panel->ShowLevelHint();  // nobody subscribed: nothing happens
  EXPECT_EQ(backs, 1);
}

}  // namespace
