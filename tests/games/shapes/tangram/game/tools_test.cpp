// The tangram tools' scene driven through the screen: the selector's generation, ticks, the
// 50/100 save into the data folder and the moves of levels; the editor's nodes clicked into a
// piece stored counter-clockwise, the right button's undo, obstacles saved last and the level
// handed back to the list.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "games/kit/game_module.h"
#include "games/registry/game_loaders.h"
#include "games/shapes/tangram/tools/tangram_tools.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"

namespace TangramTools {
namespace {

class TangramToolsTest : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    games::ForgetRegisteredModules();
    games::RegisterAll();
    Open(kSelectorScene);
    view = engine::Object::Find("TangramLevelSelector")->GetComponent<TangramLevelSelectorView>();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override { games::ForgetRegisteredModules(); }

  void Type(engine::InputField* field, const std::string& text) {
    field->SetText(text);
    runtime.Step();
  }
  void RightClick(engine::Vector2 at) {
    engine::Input::Instance().MouseDown(engine::MouseButton::Right, at);
    runtime.Step();
    engine::Input::Instance().MouseUp(engine::MouseButton::Right, at);
    runtime.Step();
  }
  void ClickNode(int row, int column) { driver.TapAt(view->editorPanel->NodeScreenPoint(row, column)); }

  TangramLevelSelectorView* view = nullptr;
};

TEST_F(TangramToolsTest, GenerateTickAndSaveAChapterOfFifty) {
  Type(view->pieceCount, "3");
  Press("btnGenerate");
  ASSERT_EQ(view->Model().levels.size(), 200u);
  EXPECT_EQ(view->items[0]->DrawnPieces(), 3);
  Press("btnSave");
  EXPECT_EQ(view->toast->text, Tangram::TangramLevelSelector::kPickFiftyOrHundred);
  Press("btnFront50");
  // One tick taken off through its box: 49 cannot be saved.
  driver.Tap("TangramToolsCanvas/selectPanel/item0/toggle");
  EXPECT_EQ(view->Model().selectedIndex.size(), 49u);
  Press("btnSave");
  EXPECT_EQ(view->toast->text, Tangram::TangramLevelSelector::kPickFiftyOrHundred);
  driver.Tap("TangramToolsCanvas/selectPanel/item0/toggle");
  Type(view->chapterCount, "7");
  Press("btnSave");
  EXPECT_EQ(view->toast->text, Tangram::TangramLevelSelector::kSaved);
  auto saved = Tangram::TangramChapterFiles(data_.Root() / "Tangram").LoadGeneratedChapter(7);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->levels.size(), 50u);
  EXPECT_TRUE(saved->levels[0].SameStored(view->Model().levels[0]));
  // Loading it back ticks every level.
  Press("btnClear");
  Press("btnLoad");
  EXPECT_EQ(view->Model().levels.size(), 50u);
  EXPECT_EQ(view->Model().selectedIndex.size(), 50u);
}

TEST_F(TangramToolsTest, InsertMovesALevelInFrontOfTheOneNumbered) {
  Type(view->pieceCount, "2");
  Press("btnGenerate");
  const std::vector<Tangram::LevelData> before(view->Model().levels.begin(), view->Model().levels.begin() + 6);
  Type(view->oriIndexText, "5");
  Type(view->newIndexText, "2");
  Press("btnInsert");
  EXPECT_TRUE(view->Model().levels[1].SameStored(before[4]));
  EXPECT_TRUE(view->Model().levels[2].SameStored(before[1]));
  Press("btnClear");
  Press("btnGenerate");
  const std::vector<Tangram::LevelData> again(view->Model().levels.begin(), view->Model().levels.begin() + 6);
  Type(view->oriIndexText, "2");
  Type(view->newIndexText, "5");
  Press("btnInsert");
  EXPECT_TRUE(view->Model().levels[3].SameStored(again[1]));
  EXPECT_TRUE(view->Model().levels[1].SameStored(again[2]));
}

TEST_F(TangramToolsTest, TheEditorDrawsAPieceUndoesAndSavesObstaclesLast) {
  Type(view->pieceCount, "2");
  Press("btnGenerate");
  driver.Tap("TangramToolsCanvas/selectPanel/item0/modify");
  runtime.Step();
  ASSERT_TRUE(view->modifyPanel->IsActiveSelf());
  ASSERT_FALSE(view->selectPanel->IsActiveSelf());
  TangramEditorPanel* panel = view->editorPanel;
  EXPECT_EQ(panel->level->text, "当前修改序号: 1");
  // A square clicked clockwise (y up): the left half of the grid.
  for (auto [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}) ClickNode(row, column);
  ASSERT_EQ(panel->editor.pieceDatas.size(), 1u);
  EXPECT_TRUE(Tangram::PolygonOrientation::IsCounterClockwise(panel->editor.pieceDatas[0].vertexs));
  // The right button takes the closing click back; the square closes again.
  RightClick(panel->NodeScreenPoint(5, 5));
  EXPECT_TRUE(panel->editor.pieceDatas.empty());
  ClickNode(0, 0);
  ASSERT_EQ(panel->editor.pieceDatas.size(), 1u);
  for (auto [row, column] : std::vector<std::pair<int, int>>{{0, 5}, {0, 10}, {10, 10}, {10, 5}, {0, 5}}) ClickNode(row, column);
  ASSERT_EQ(panel->editor.pieceDatas.size(), 2u);
  Shot("tangram_editor");
  // Obstacle mode: a click inside the left square marks it.
  driver.Tap("TangramToolsCanvas/modifyPanel/zhangai");
  ASSERT_TRUE(panel->zhangai->isOn());
  const engine::Vector2 a = panel->NodeScreenPoint(3, 1), b = panel->NodeScreenPoint(3, 2);
  driver.TapAt({(a.x + b.x) / 2, a.y + 3});
  EXPECT_TRUE(panel->editor.pieceDatas[0].isObstacle);
  Shot("tangram_editor_obstacle");
  Press("btnEditorSave");
  EXPECT_FALSE(view->modifyPanel->IsActiveSelf());
  const Tangram::LevelData& saved = view->Model().levels[0];
  ASSERT_EQ(saved.pieces.size(), 1u);
  ASSERT_EQ(saved.obstaclePieces.size(), 1u);
  EXPECT_EQ(saved.cellCount, 10);
  EXPECT_EQ(Tangram::CheckLevel(saved), "");
  EXPECT_EQ(Tangram::TangramLevelGenerator::CheckTiling(saved), "");
}

}  // namespace
}  // namespace TangramTools
