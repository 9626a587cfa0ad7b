// The level tools' scene driven through the screen: a generated batch previewed, the first 50
// ticked and saved as a chapter file, a level edited cell by cell, the save checks, and a
// chapter loaded back; a chapter file that does not parse is kept aside.
#include <nlohmann/json.hpp>

#include "engine/io/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/shapes/blocks/blocks_level_store.h"
#include "games/shapes/blocks/tools/blocks_tools_scene.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/support/games/unreadable_file.h"

namespace {

// Drives the level tools through taps on their scene paths and compares the screen, the tool's
// model and the chapter files with each other. The fixture seeds the random source, opens the
// scene and keeps its selector, whose model holds the levels while its rows show one page of them.
// The tests generate a batch, then save, load, edit or reorder it, and read the outcome from the
// toast, the model or the data folder. A refused or failed action must leave the levels in the
// tool as they were.
constexpr const char* kList = "BlocksToolsCanvas/panelSelector";

class BlocksToolScene : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    // A fixed seed, set before the scene is built, keeps the engine's default random sequence the
    // same from run to run.
    engine::Random::Default().Seed(17);
    engine::Scenes::Register(BlocksToolsScene::kSceneName, &BlocksToolsScene::Build);
    Open(BlocksToolsScene::kSceneName);
    selector = BlocksLevelSelector::instance;
    ASSERT_NE(selector, nullptr);
  }
  // Taps and then runs one frame, so callers can check the result at once. A path that cannot be
  // tapped fails with its name.
  void TapPath(const std::string& path) {
    ASSERT_TRUE(driver.Tap(path)) << path;
    runtime.Step();
  }
  std::string Toast() const { return selector->toast->text; }
  int PreviewCells(int row) const { return static_cast<int>(selector->rows[static_cast<std::size_t>(row)]->cellImages.size()); }

  BlocksLevelSelector* selector = nullptr;
};

TEST_F(BlocksToolScene, ABatchIsPreviewedTickedAndSavedAsAChapter) {
  selector->pieceCount->SetText("5");
  TapPath(std::string(kList) + "/btnGenerate");
  ASSERT_EQ(selector->model.levels.size(), 50u);
  // Nine rows of 9 x 9 previews, numbered from 1.
  for (int row = 0; row < BlocksLevelSelector::kPageSize; ++row) EXPECT_EQ(PreviewCells(row), 81) << row;
  // Rows count from 0 and labels from 1, so row 4 shows 5.
  EXPECT_EQ(selector->rows[4]->index->text, "5");
  Shot("BLOCKS_tools_list");

  // 49 ticked cannot be saved.
  TapPath(std::string(kList) + "/btnFront50");
  // Front50 ticks 50 levels and this toggle unticks the first, leaving 49, one short of a chapter.
  TapPath(std::string(kList) + "/row0/toggle");
  EXPECT_EQ(selector->selectedCount->text, "49");
  selector->chapterCount->SetText("7");
  TapPath(std::string(kList) + "/btnSave");
  EXPECT_EQ(Toast(), Blocks::kSelectFiftyText);
  // The refusal must come before the file is written.
  EXPECT_FALSE(engine::DataFolder::Default().Exists(BlocksLevelStore::ChapterPath(7)));

  TapPath(std::string(kList) + "/row0/toggle");
  EXPECT_EQ(selector->selectedCount->text, "50");
  TapPath(std::string(kList) + "/btnSave");
  EXPECT_EQ(Toast(), Blocks::kSavedText);
  // The path is spelled out here instead of taken from ChapterPath, which pins the file's name on
  // disk.
  const auto text = engine::DataFolder::Default().ReadText("Blocks/BlocksChapterData_7.json");
  ASSERT_TRUE(text);
  const nlohmann::json doc = nlohmann::json::parse(*text);
  EXPECT_EQ(doc["chapterIndex"], 7);
  ASSERT_EQ(doc["levels"].size(), 50u);
  EXPECT_EQ(doc["levels"][3]["cellsStatusArray"].get<std::vector<int>>(), selector->model.levels[3].cellsStatusArray);

  // Cleared, then the chapter loaded back with every level ticked.
  TapPath(std::string(kList) + "/btnClear");
  EXPECT_TRUE(selector->model.levels.empty());
  EXPECT_FALSE(selector->rows[0]->object().IsActiveSelf());
  // The chapter field still holds 7, so this reads the file saved above.
  TapPath(std::string(kList) + "/btnLoad");
  EXPECT_EQ(selector->model.levels.size(), 50u);
  EXPECT_EQ(selector->selectedCount->text, "50");
  selector->chapterCount->SetText("8");
  TapPath(std::string(kList) + "/btnLoad");
  EXPECT_EQ(Toast(), Blocks::kNoChapterText);
  // A chapter that is not there must not replace the 50 levels already in the tool.
  EXPECT_EQ(selector->model.levels.size(), 50u);
}

TEST_F(BlocksToolScene, ALevelIsEditedCellByCell) {
  selector->pieceCount->SetText("4");
  selector->shapeIndex->SetText("3");
  TapPath(std::string(kList) + "/btnGenerate");
  ASSERT_EQ(selector->model.levels.size(), 50u);
  // Shape 3: the bottom row is off the board.
  EXPECT_EQ(selector->model.levels[0].cellsStatusArray[4], Blocks::STATUS_NO_CELL);
  // A level is stored flat, row by row: index 40 is 4 * 9 + 4, the middle cell of the 9 x 9 board.
  const int before = selector->model.levels[0].cellsStatusArray[40];
  // The cell must start on the board, or painting it as an edge would change nothing.
  ASSERT_NE(before, Blocks::STATUS_NO_CELL);

  TapPath(std::string(kList) + "/row0/modify");
  BlocksLevelModify* modify = BlocksLevelModify::instance;
  ASSERT_NE(modify, nullptr);
  EXPECT_FALSE(selector->panelSelector->IsActiveSelf());
  ASSERT_EQ(modify->cells.size(), 81u);
  // The values 1 to 4 and the edge.
  ASSERT_EQ(modify->choices.size(), 5u);
  Shot("BLOCKS_tools_editor");
  TapPath("BlocksToolsCanvas/panelModify/pieceColors/value-1");
  // The button named value-1 chooses the edge, which takes a cell off the board.
  EXPECT_EQ(modify->model.currenModifyCellStatus, Blocks::STATUS_NO_CELL);
  TapPath("BlocksToolsCanvas/panelModify/grid/cell40");
  // The editor's copy is a grid, so flat index 40 is found at [4][4].
  EXPECT_EQ(modify->model.copyedCellsStatus[4][4], Blocks::STATUS_NO_CELL);
  // Not saved yet: the level is unchanged.
  EXPECT_EQ(selector->model.levels[0].cellsStatusArray[40], before);
  TapPath("BlocksToolsCanvas/panelModify/btnModifySave");
  EXPECT_EQ(selector->model.levels[0].cellsStatusArray[40], Blocks::STATUS_NO_CELL);
  // The edge is still the chosen value. Were the saved level sharing the editor's cells, this tap
  // would change it without a save.
  TapPath("BlocksToolsCanvas/panelModify/grid/cell41");
  EXPECT_NE(selector->model.levels[0].cellsStatusArray[41], Blocks::STATUS_NO_CELL) << "saved as a copy";

  modify->cellCountView->SetText("7");
  modify->colorCountView->SetText("3");
  TapPath("BlocksToolsCanvas/panelModify/btnSetCellCount");
  // 7 x 7 cells are 49, and 3 values plus the edge give 4 choices.
  EXPECT_EQ(modify->cells.size(), 49u);
  EXPECT_EQ(modify->choices.size(), 4u);

  TapPath("BlocksToolsCanvas/panelModify/btnBack");
  EXPECT_TRUE(selector->panelSelector->IsActiveSelf());
  // The preview shows the saved cell in black.
  const auto& cells = selector->rows[0]->cellImages;
  // The change to 7 x 7 was never saved, so the preview still has 81 cells.
  ASSERT_EQ(cells.size(), 81u);
  EXPECT_EQ(cells[40]->color, engine::Color::FromBytes(0, 0, 0));
}

TEST_F(BlocksToolScene, ReorderingAndAChapterThatDoesNotParse) {
  TapPath(std::string(kList) + "/btnGenerate");
  // Copies, since the exchange below changes the levels in place.
  const std::vector<int> first = selector->model.levels[0].cellsStatusArray;
  const std::vector<int> third = selector->model.levels[2].cellsStatusArray;
  // The fields count from 1: 1 and 3 mean the levels at indices 0 and 2.
  selector->oriIndexText->SetText("1");
  selector->newIndexText->SetText("3");
  TapPath(std::string(kList) + "/btnExchange");
  EXPECT_EQ(selector->model.levels[0].cellsStatusArray, third);
  EXPECT_EQ(selector->model.levels[2].cellsStatusArray, first);
  // Beyond the 50 levels, so the insert must leave the order alone.
  selector->newIndexText->SetText("99");
  TapPath(std::string(kList) + "/btnInsert");
  EXPECT_EQ(selector->model.levels[0].cellsStatusArray, third);
  TapPath(std::string(kList) + "/btnNext");
  // A page holds nine levels, so the second one starts at 10.
  EXPECT_EQ(selector->rows[0]->index->text, "10");

  ASSERT_TRUE(engine::DataFolder::Default().WriteText("Blocks/BlocksChapterData_2.json", "{\"levels\": [oops"));
  selector->chapterCount->SetText("2");
  TapPath(std::string(kList) + "/btnLoad");
  EXPECT_NE(Toast().find("BlocksChapterData_2.json"), std::string::npos) << Toast();
  EXPECT_EQ(selector->model.levels.size(), 50u);
  // The broken file is moved to a .bad name with its text unchanged, which frees the chapter's own
  // path.
  EXPECT_FALSE(engine::DataFolder::Default().Exists("Blocks/BlocksChapterData_2.json"));
  EXPECT_EQ(engine::DataFolder::Default().ReadText("Blocks/BlocksChapterData_2.json.bad").value_or(""), "{\"levels\": [oops");
}

TEST_F(BlocksToolScene, AChapterFileThatCannotBeReadIsLeftAsItIs) {
  selector->pieceCount->SetText("5");
  TapPath(std::string(kList) + "/btnGenerate");
  // With fifty levels ticked the save gets past the count check and reaches the file.
  TapPath(std::string(kList) + "/btnFront50");
  selector->chapterCount->SetText("3");
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / BlocksLevelStore::ChapterPath(3);
    test_support::UnreadableFile file(path, kind);
    TapPath(std::string(kList) + "/btnLoad");
    // rfind with position 0 can match only at the start, so this tests that the toast begins with
    // the prefix.
    EXPECT_EQ(Toast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << Toast();
    EXPECT_EQ(selector->model.levels.size(), 50u) << "the levels in the tool stay";
    // Saving must refuse too: writing would replace a file whose content could not be read.
    TapPath(std::string(kList) + "/btnSave");
    EXPECT_EQ(Toast().rfind(test_support::CannotReadPrefix(path), 0), 0u) << Toast();
    EXPECT_TRUE(file.LeftAsItWas());
    // Only a file that was read and did not parse is set aside; an unreadable one keeps its name.
    EXPECT_FALSE(engine::DataFolder::Default().Exists(BlocksLevelStore::ChapterPath(3) + ".bad"));
  }
}

}  // namespace
