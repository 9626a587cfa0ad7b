// The level editor driven through the screen in a data folder of its own: cells drawn, the
// kind set, colours picked for line ends in the chooser, cells shown at the start, the level
// saved in place of the one redrawn and after the last; the file read back by the game's
// loader; an unreadable file kept aside.
#include <filesystem>

#include "engine/core/scenes.h"
#include "engine/input/input_driver.h"
#include "engine/ui/text.h"
#include "games/colour/huelane/huelane_level_store.h"
#include "games/colour/huelane/model/huelane_game.h"
#include "games/colour/huelane/tools/huelane_editor_scene.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/support/games/unreadable_file.h"

namespace {

using Huelane::HuelaneGeneratorController;

class HuelaneEditorScene : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    engine::Scenes::Register(HuelaneGeneratorController::kSceneName, &Huelane::BuildEditorScene);
  }
  HuelaneGeneratorController* Editor() { return engine::Object::FindFirstComponent<HuelaneGeneratorController>(); }
  void TapPath(const std::string& path) { ASSERT_TRUE(driver.Tap("HuelaneEditorCanvas/" + path)) << path; }
  void Cell(int index) { TapPath("cellArea/item" + std::to_string(index + 1)); }
  // Opens the chooser on a line end and picks a colour of the palette.
  void Pick(int index, int swatch) {
    Cell(index);
    ASSERT_TRUE(Editor()->editor.getChooser().shown) << "cell " << index;
    TapPath("ChooseColor/swatch" + std::to_string(swatch));
    TapPath("ChooseColor/btnOk");
  }
  std::string File() { return data_.ReadText(HuelaneGeneratorController::kLevelFile).value_or(""); }
  std::string Toast() {
    engine::UIText* t = Editor()->toast;
    return t && t->object().IsActiveSelf() ? t->text : "";
  }
  // A row of `length` cells on the top row, its two ends picked, saved.
  void DrawRow(int length, int first, int second) {
    for (int i = 0; i < length; ++i) Cell(i);
    TapPath("btnNext");
    TapPath("btnNext");
    Pick(0, first);
    Pick(length - 1, second);
    TapPath("btnNext");
    TapPath("btnNext");
  }
};

TEST_F(HuelaneEditorScene, ALevelIsDrawnPickedAndSavedThroughTheScreen) {
  Open(HuelaneGeneratorController::kSceneName);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->editor.getCurrentLevelNum(), 0);
  TapPath("btnGenerator");
  EXPECT_EQ(Editor()->editor.currentStep(), Huelane::HuelaneEditorStep::One);
  TapPath("btnNext");
  EXPECT_EQ(Toast(), "请先构建关卡图");
  // An L: the top row 0-1-2 and the column 2-7-12.
  for (int index : {0, 1, 2, 7, 12}) Cell(index);
  TapPath("btnNext");
  EXPECT_EQ(Editor()->editor.currentStep(), Huelane::HuelaneEditorStep::Two);
  TapPath("btnNext");
  EXPECT_EQ(Editor()->editor.currentStep(), Huelane::HuelaneEditorStep::Three);
  TapPath("btnNext");
  EXPECT_EQ(Toast(), "请填充所有点的颜色");
  Cell(7);  // the middle of a line opens no chooser
  EXPECT_FALSE(Editor()->editor.getChooser().shown);
  Pick(0, 1);
  Pick(12, 8);
  Shot("HUELANE_editor_picked");
  Pick(2, 5);
  EXPECT_TRUE(Editor()->editor.getBuilder().isAllColorFilled());
  TapPath("btnNext");
  EXPECT_EQ(Editor()->editor.currentStep(), Huelane::HuelaneEditorStep::Four);
  ASSERT_NE(Editor()->nextText, nullptr);
  EXPECT_EQ(Editor()->nextText->text, "保存");
  Cell(2);  // the crossing starts hidden
  TapPath("btnNext");
  EXPECT_EQ(Toast(), "保存成功");
  Shot("HUELANE_editor_saved");

  // The saved line is a level the game's loader accepts and the board can be won.
  const auto read = Huelane::HuelaneLevelStore::ReadText(File());
  ASSERT_EQ(read.Count(), 1);
  ASSERT_EQ(read.Refusal(0), "");
  const Huelane::HuelaneLevel& level = *read.Get(0);
  EXPECT_EQ(level.levelList.size(), 5u);
  kit::Random random(3);
  Huelane::HuelaneGame game;
  game.BuildBoard(level, random);
  for (auto [a, b] : Huelane::SolveSwaps(game)) {
    game.OnTileTapped(a);
    game.OnTileTapped(b);
  }
  EXPECT_TRUE(game.IsGameComplete());

  // Redrawn in its place, then a second level after it.
  TapPath("btnReset");
  DrawRow(5, 13, 20);
  ASSERT_EQ(Huelane::HuelaneLevelStore::ReadText(File()).Count(), 1);
  EXPECT_EQ(Huelane::HuelaneLevelStore::ReadText(File()).Get(0)->levelList.size(), 5u);
  TapPath("btnGenerator");
  EXPECT_EQ(Editor()->editor.getCurrentLevelNum(), 2);
  DrawRow(4, 30, 40);
  const auto both = Huelane::HuelaneLevelStore::ReadText(File());
  ASSERT_EQ(both.Count(), 2);
  EXPECT_EQ(both.Get(1)->levelList.size(), 4u);
  // Back to the first level: it is shown.
  TapPath("levelControl/btnPrevLevel");
  EXPECT_EQ(Editor()->editor.getCurrentLevelNum(), 1);
}

TEST_F(HuelaneEditorScene, AnUnreadableFileIsKeptAsideBeforeASave) {
  const std::string good = "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,800080,0;2,2,0,-1,0000FF,1";
  data_.WriteText(HuelaneGeneratorController::kLevelFile, good + "\nnot a level\n" + good + "\n");
  Open(HuelaneGeneratorController::kSceneName);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->editor.getLevelDataList().size(), 1u);
  EXPECT_EQ(Editor()->editor.getCurrentLevelNum(), 0);
  EXPECT_EQ(data_.ReadText(HuelaneGeneratorController::kUnreadableFile).value_or(""),
            good + "\nnot a level\n" + good + "\n");
  TapPath("btnGenerator");
  DrawRow(3, 2, 9);
  EXPECT_EQ(Huelane::HuelaneLevelStore::ReadText(File()).Count(), 2);
}

}  // namespace

namespace {

TEST_F(HuelaneEditorScene, AFailedSaveIsNotReportedAsSaved) {
  // A folder where the level file should be: every write of the file fails.
  std::filesystem::create_directories(folder_.Path() / HuelaneGeneratorController::kLevelFile);
  Open(HuelaneGeneratorController::kSceneName);
  ASSERT_NE(Editor(), nullptr);
  TapPath("btnGenerator");
  DrawRow(3, 2, 9);
  EXPECT_NE(Toast(), "保存成功");
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / HuelaneGeneratorController::kLevelFile));
  // The level stays in the editor's list for another try.
  EXPECT_EQ(Editor()->editor.getLevelDataList().size(), 1u);
}

TEST_F(HuelaneEditorScene, AFileThatCannotBeReadIsLeftAsItIsAndNamed) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / HuelaneGeneratorController::kLevelFile;
    test_support::UnreadableFile file(path, kind);
    Open(HuelaneGeneratorController::kSceneName);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Toast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << Toast();
    EXPECT_TRUE(log.Contains(test_support::CannotReadPrefix(path)));
    TapPath("btnGenerator");
    DrawRow(3, 2, 9);
    EXPECT_EQ(Toast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << "the save says why: " << Toast();
    EXPECT_TRUE(file.LeftAsItWas());
    EXPECT_FALSE(data_.Exists(HuelaneGeneratorController::kUnreadableFile));
  }
}

}  // namespace
