// The one-stroke level designer driven through the screen in a data folder of its own: numbers
// typed into its fields, special nodes, a stroke of node presses, undo and save; the chapter
// file it writes is then read by the game's level store and its steps win the level.
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "games/pathdraw/onestroke/tools/onestroke_level_generator.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"

namespace {

class OneStrokeDesignerScene : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    OneStrokeLevelStore::ResetShared();
    engine::Scenes::Register(OneStrokeLevelGenerator::kSceneName, &OneStrokeLevelGenerator::BuildScene);
    Open(OneStrokeLevelGenerator::kSceneName);
    designer = OneStrokeLevelGenerator::instance();
    ASSERT_NE(designer, nullptr);
  }
  // Clicks a field and types into it, as the author does.
  void Type(const char* field, const std::string& text) {
    engine::Object::Find(field)->GetComponent<engine::InputField>()->SetText("");
    ASSERT_TRUE(driver.Tap(field));
    engine::Input::Instance().TypeText(text);
    runtime.Step();
  }
  void Fields(const std::string& first, const std::string& second = "") {
    Type("input1", first);
    if (!second.empty()) Type("input2", second);
  }
  void Click(const char* button) { ASSERT_TRUE(driver.Tap(button)) << button; }
  void Nodes(std::initializer_list<int> nodes) {
    for (int node : nodes) ASSERT_TRUE(driver.Tap("node" + std::to_string(node))) << node;
  }
  const OneStroke::OneStrokeDesigner& Model() { return *designer->designer; }

  OneStrokeLevelGenerator* designer = nullptr;
};

TEST_F(OneStrokeDesignerScene, DesignsALevelThatTheGameLoadsAndItsStepsWin) {
  EXPECT_EQ(designer->level->text, "请先加载关卡");
  EXPECT_EQ(designer->input1->text(), "1") << "the fields open on chapter 1, level 0";
  Nodes({40});
  EXPECT_EQ(designer->toast->text, "请先设置加载的关卡");

  Fields("1", "0");
  Click("btnLoad");
  EXPECT_EQ(designer->level->text, "第 1 章节第 0 关");
  EXPECT_EQ(designer->input1->text(), "") << "the fields are cleared";

  Fields("99");
  Click("btnTrigger");
  EXPECT_EQ(designer->toast->text, "节点编号必须在 0 到 80 之间");
  Fields("30", "50");
  Click("btnWormHole");
  Fields("12");
  Click("btnTrigger");
  Fields("12", "13");
  Click("btnDirection");
  EXPECT_EQ(Model().wormHoleNodeIndexs(), (std::vector<int>{30, 50}));
  EXPECT_EQ(Model().triggerNodeIndexs(), (std::vector<int>{12}));
  EXPECT_EQ(Model().directionNodeIndexs(), (std::vector<int>{12, 13}));

  Nodes({11, 12, 11, 12, 13, 14, 30, 51, 52});
  EXPECT_FALSE(designer->triggerButton->IsActiveSelf()) << "special nodes only before the stroke";
  EXPECT_EQ(Model().steps().back(), 52);
  Click("btnUndo");
  EXPECT_EQ(Model().steps().back(), 51);
  EXPECT_EQ(Model().steps()[6], 50) << "the wormhole's partner stands in the stroke";
  StepSeconds(0.3);
  Shot("ONESTROKE_designer_540");

  Click("btnSave");
  EXPECT_EQ(designer->toast->text, "保存成功 第1章节第0关");
  std::optional<std::string> file = data_.ReadText("OneStroke/OneStrokeChapterData_1.json");
  ASSERT_TRUE(file);

  // The game's loader reads the chapter and the board replays its steps to the win.
  const auto read = OneStrokeLevelStore::ReadText(*file);
  ASSERT_EQ(read.Refusal(0), "");
  const OneStroke::OneStrokeLevelData& level = *read.Get(0);
  EXPECT_TRUE(OneStroke::ReplayWins(level));
  EXPECT_EQ(OneStroke::CountLines(level.nodes), 7);

  Nodes({20});
  EXPECT_EQ(designer->toast->text, "要修改这个关卡，请先清除之前的数据");
  StepSeconds(3.5);
  EXPECT_EQ(designer->toast->text, "") << "the toast clears itself";
}

TEST_F(OneStrokeDesignerScene, AChapterFileThatDoesNotReadIsKeptAsideAndAFreshOneStarted) {
  ASSERT_TRUE(data_.WriteText("OneStroke/OneStrokeChapterData_2.json", "{ broken"));
  Fields("2", "0");
  Click("btnLoad");
  EXPECT_EQ(designer->toast->text, "还没有该关卡数据， 你可以开始重新设计了");
  EXPECT_EQ(data_.ReadText("OneStroke/OneStrokeChapterData_2.json.bad"), std::optional<std::string>("{ broken"));
  Nodes({1, 2});
  Click("btnSave");
  std::optional<std::string> file = data_.ReadText("OneStroke/OneStrokeChapterData_2.json");
  ASSERT_TRUE(file);
  EXPECT_TRUE(OneStroke::ParseChapter(*file));
}

}  // namespace
