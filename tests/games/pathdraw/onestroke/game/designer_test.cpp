// The one-stroke level designer driven through the screen in a data folder of its own: numbers
// typed into its fields, special nodes, a stroke of node presses, undo and save; the chapter
// file it writes is then read by the game's level store and its steps win the level. The four
// fly-animation buttons go through the shell's FlyRoutes: a recording route, then the real fly
// panel as start-up binds it.
#include "app/views/view_templates.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/shell/fly_routes.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "games/pathdraw/onestroke/tools/onestroke_level_generator.h"
#include "startup/launcher/startup_wiring.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/support/games/unreadable_file.h"

namespace {

// Works the level designer through its own screen and checks the files it leaves in the data
// folder. SetUp registers and opens the scene, and a test then types numbers, clicks buttons and
// presses nodes by object name. The results are read from the toast, from the model behind the
// screen and from the chapter file. The fly buttons depend on shared routes, which are emptied
// before and after each test, so a test that needs them sets them itself.
class OneStrokeDesignerScene : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    FlyRoutes::Reset();
    OneStrokeLevelStore::ResetShared();
    // The scene has to be registered before it can be opened by name.
    engine::Scenes::Register(OneStrokeLevelGenerator::kSceneName, &OneStrokeLevelGenerator::BuildScene);
    Open(OneStrokeLevelGenerator::kSceneName);
    designer = OneStrokeLevelGenerator::instance();
    ASSERT_NE(designer, nullptr);
  }
  // Clicks a field and types into it, as the author does.
  void Type(const char* field, const std::string& text) {
    // Empties the field first, so that text left from an earlier entry cannot join the new number.
    engine::Object::Find(field)->GetComponent<engine::InputField>()->SetText("");
    // The tap gives the field the focus; typed text goes to the input system and not to a named
    // field.
    ASSERT_TRUE(driver.Tap(field));
    engine::Input::Instance().TypeText(text);
    // The typed text is taken up during a step, so the field is up to date when the helper
    // returns.
    runtime.Step();
  }
  void Fields(const std::string& first, const std::string& second = "") {
    Type("input1", first);
    // An empty second text leaves input2 as it is; it does not clear it.
    if (!second.empty()) Type("input2", second);
  }
  void Click(const char* button) { ASSERT_TRUE(driver.Tap(button)) << button; }
  void Nodes(std::initializer_list<int> nodes) {
    for (int node : nodes) ASSERT_TRUE(driver.Tap("node" + std::to_string(node))) << node;
  }
  // Test routes may hold references to a test's local variables, so they must not outlive it.
  void TearDown() override { FlyRoutes::Reset(); }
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

  // A number outside the board is refused with a toast, and the design stays usable for the
  // entries that follow.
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

  // Entering trigger 12 twice turns its arrow and turns it back, which opens the way to 13.
  // Pressing 30 lands on 50, and 52 is there to be undone.
  Nodes({11, 12, 11, 12, 13, 14, 30, 51, 52});
  EXPECT_FALSE(designer->triggerButton->IsActiveSelf()) << "special nodes only before the stroke";
  EXPECT_EQ(Model().steps().back(), 52);
  Click("btnUndo");
  EXPECT_EQ(Model().steps().back(), 51);
  // The stroke is 11, 12, 11, 12, 13, 14, 50, 51, so index 6 holds the partner although node 30
  // was pressed.
  EXPECT_EQ(Model().steps()[6], 50) << "the wormhole's partner stands in the stroke";
  StepSeconds(0.3);
  Shot("ONESTROKE_designer_540");

  Click("btnSave");
  EXPECT_EQ(designer->toast->text, "保存成功 第1章节第0关");
  // Read back as text from the data folder, so the check covers the file itself and not the
  // designer's memory.
  std::optional<std::string> file = data_.ReadText("OneStroke/OneStrokeChapterData_1.json");
  ASSERT_TRUE(file);

  // The game's loader reads the chapter and the board replays its steps to the win.
  const auto read = OneStrokeLevelStore::ReadText(*file);
  // An empty refusal means that the level is accepted, which is needed before the level is
  // dereferenced below.
  ASSERT_EQ(read.Refusal(0), "");
  const OneStroke::OneStrokeLevelData& level = *read.Get(0);
  EXPECT_TRUE(OneStroke::ReplayWins(level));
  // Parallel lines count one by one: three between 11 and 12, then 12-13, 13-14, 14-30 and 50-51.
  // The jump from 30 to 50 is not a line.
  EXPECT_EQ(OneStroke::CountLines(level.nodes), 7);

  // After the save the level counts as stored data, so a press changes nothing until it is
  // cleared.
  Nodes({20});
  EXPECT_EQ(designer->toast->text, "要修改这个关卡，请先清除之前的数据");
  StepSeconds(3.5);
  EXPECT_EQ(designer->toast->text, "") << "the toast clears itself";
}

// Text that does not parse is moved to a ".bad" file with its content unchanged, and the load goes
// on as for a chapter that does not exist. The later save then writes a new chapter under the
// usual name.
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
  // Reading the chapter back shows that the new file replaced the broken text and was not added to
  // it.
  EXPECT_TRUE(OneStroke::ParseChapter(*file));
}

// A file that cannot be read is treated differently from one that does not parse: its content is
// unknown, so it is neither set aside nor replaced.
TEST_F(OneStrokeDesignerScene, AChapterFileThatCannotBeReadIsLeftAsItIs) {
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / "OneStroke/OneStrokeChapterData_4.json";
    // Lives for one round of the loop, so each kind of unreadable file is set up anew at the same
    // path.
    test_support::UnreadableFile file(path, kind);
    Fields("4", "0");
    Click("btnLoad");
    // A search from position 0 that returns 0 means the toast starts with the prefix; the text
    // after it is left open.
    EXPECT_EQ(designer->toast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << designer->toast->text;
    Nodes({1, 2});
    Click("btnSave");
    // The save is refused for the same reason as the load, so pressing nodes after a failed load
    // cannot lead to an overwrite.
    EXPECT_EQ(designer->toast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << designer->toast->text;
    EXPECT_TRUE(file.LeftAsItWas());
    EXPECT_FALSE(data_.Exists("OneStroke/OneStrokeChapterData_4.json.bad"));
  }
}

// A chapter with a level the game refuses is not opened on the designer's board, and nothing
// is saved over it.
TEST_F(OneStrokeDesignerScene, AChapterWithARefusedLevelIsNotOpenedNorSavedOver) {
  // A triangle whose stored steps stop after one of its three lines.
  const std::string text =
      R"({"chapterIndex":5,"levels":[{"nodes":{)"
      R"("40":{"nodeIndex":40,"nextIndexsTwoWay":[42,60],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("42":{"nodeIndex":42,"nextIndexsTwoWay":[40,60],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false},)"
      R"("60":{"nodeIndex":60,"nextIndexsTwoWay":[42,40],"nextIndexsOneWay":null,"wormHoleIndex":-1,"triggerToChangeDirection":false}},)"
      R"("steps":[40,42],"levelIndex":0}]})";
  ASSERT_TRUE(data_.WriteText("OneStroke/OneStrokeChapterData_5.json", text));
  Fields("5", "0");
  Click("btnLoad");
  EXPECT_NE(designer->toast->text.find("level 0 of chapter 5 refused: "), std::string::npos) << designer->toast->text;
  Nodes({1, 2});
  Click("btnSave");
  // Compared as text, so even rewriting the same chapter in another layout would fail.
  EXPECT_EQ(data_.ReadText("OneStroke/OneStrokeChapterData_5.json"), std::optional<std::string>(text));
}

// What a fly route was asked for, its callbacks run at once.
struct FlyCall {
  std::string route;
  // The sprite route takes one point where the coin route takes two, so its recorder puts that
  // point in both start and second.
  engine::Vector3 start, second, end;
  // Stays 0 for the sprite, which has no count.
  int number = 0;
  bool hideShopButton = false;
  std::string sprite;
};

// Compares exactly, without a tolerance, because the positions are passed on and not computed.
bool Same(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST_F(OneStrokeDesignerScene, TheFlyButtonsAskTheRoutesForTheThreeBurstsAndTheSprite) {
  // The routes below capture this list by reference.
  std::vector<FlyCall> calls;
  FlyRoutes::Get().flyCoins = [&](engine::Vector3 start, engine::Vector3 second, engine::Vector3 end, int number,
                                  std::function<void()> onCoin, bool hide) {
    calls.push_back({"coins", start, second, end, number, hide, ""});
    // Checked before the call, since calling an empty std::function throws.
    ASSERT_TRUE(onCoin);
    onCoin();
  };
  FlyRoutes::Get().flySprite = [&](const std::string& sprite, engine::Vector3 point, engine::Vector3 end,
                                   std::function<void()> onStart, std::function<void()> onFinish) {
    calls.push_back({"sprite", point, point, end, 0, false, sprite});
    ASSERT_TRUE(onStart && onFinish);
    // The callbacks run in the order a real flight would use, start before finish, but without any
    // time passing.
    onStart();
    onFinish();
  };
  for (const char* button : {"btnPlayLevel1", "btnPlayLevel2", "btnPlayLevel3", "btnPlayOneImage"}) Click(button);

  const struct {
    const char* route;
    int number;
  } want[] = {{"coins", 50}, {"coins", 200}, {"coins", 1500}, {"sprite", 0}};
  // The sizes must agree before the loop, which indexes both lists.
  ASSERT_EQ(calls.size(), std::size(want));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].route, want[i].route);
    EXPECT_EQ(calls[i].number, want[i].number);
    EXPECT_TRUE(Same(calls[i].start, {0, 0, 0}));
    EXPECT_TRUE(Same(calls[i].second, {0, 0, 0}));
    EXPECT_FALSE(calls[i].hideShopButton);
  }
  // The first three calls are the coin bursts, which share one target; the sprite is checked
  // separately because it ends where it starts.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(calls[i].end, {5, 8, 0})) << i;
  EXPECT_TRUE(Same(calls[3].end, {0, 0, 0})) << "the sprite hops and fades where it is";
  EXPECT_EQ(calls[3].sprite, designer->oneSpriteAnim);
  EXPECT_TRUE(log.Contains("============first reach"));
  // This message comes from the end of the sprite's flight; coin bursts alone do not log it.
  EXPECT_TRUE(log.Contains("============last reach"));
  EXPECT_EQ(Model().title(), "请先加载关卡") << "the tests leave the design alone";
}

// The routes are empty after SetUp, so each click only logs that its route is absent, and no panel
// is created.
TEST_F(OneStrokeDesignerScene, WithoutTheFrontEndTheFlyButtonsAreSkipped) {
  for (const char* button : {"btnPlayLevel1", "btnPlayOneImage"}) Click(button);
  runtime.Step();
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
  EXPECT_TRUE(log.Contains("shell: no route for the fly coins"));
  EXPECT_TRUE(log.Contains("shell: no route for the fly sprite"));
}

TEST_F(OneStrokeDesignerScene, TheRealFlyPanelFliesTheBurstsAndTheSpriteOverTheDesigner) {
  // The templates and the UI root come first, so that the panel can be built and has a place to go
  // when a route is called.
  ViewTemplates::Register();
  EconomyTemplates::Register();
  ViewTemplates::CreateUIRoot();
  WireFlyRoutes();

  using Level = FlyPanelController::PanelLevel;
  const struct {
    const char* button;
    Level level;
  } bursts[] = {{"btnPlayLevel1", Level::Level_1}, {"btnPlayLevel2", Level::Level_2}, {"btnPlayLevel3", Level::Level_3}};
  for (const auto& burst : bursts) {
    SCOPED_TRACE(burst.button);
    Click(burst.button);
    // Looked up again for each burst, because the panel of the burst before has been destroyed by
    // then.
    FlyPanelController* fly = engine::Object::FindFirstComponent<FlyPanelController>();
    ASSERT_NE(fly, nullptr);
    const std::vector<engine::Object*> coins = fly->CoinsOf(burst.level);
    // Guards the front() call below as well as the burst itself.
    ASSERT_FALSE(coins.empty());
    EXPECT_TRUE(fly->PanelOf(burst.level)->IsActiveInHierarchy());
    engine::Object* button = fly->object().FindChild(FlyPanelController::kShopButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsActiveSelf()) << "the shop button stays";
    if (burst.level == Level::Level_2) {
      StepSeconds(0.4);
      Shot("ONESTROKE_designer_fly_540");
    }
    // The coins land on (5, 8) and the overlay goes once they are in.
    engine::Handle<engine::Object> first = coins.front()->handle();
    bool shown = false, landed = false;
    // Runs until the panel is gone, with 200 steps as a limit so that a burst that never ends
    // fails and does not hang.
    for (int i = 0; i < 200 && engine::Object::FindFirstComponent<FlyPanelController>() != nullptr; ++i) {
      runtime.Step();
      engine::Object* coin = first.Get();
      if (coin == nullptr || landed) continue;
      if (coin->IsActiveSelf()) {
        shown = true;
      } else if (shown) {
        landed = true;
        EXPECT_NEAR(coin->transform().position().x, 5.0f, 1e-3);
        EXPECT_NEAR(coin->transform().position().y, 8.0f, 1e-3);
      }
    }
    EXPECT_TRUE(landed);
    // Tells a finished burst from one stopped by the step limit.
    EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
  }
  EXPECT_TRUE(log.Contains("============first reach"));

  Click("btnPlayOneImage");
  FlyPanelController* fly = engine::Object::FindFirstComponent<FlyPanelController>();
  ASSERT_NE(fly, nullptr);
  engine::Handle<engine::UIImage> image = fly->oneSprite;
  // Lets the image be set up before its sprite and place are read.
  runtime.StepFrames(2);
  ASSERT_TRUE(image.IsAlive());
  EXPECT_EQ(image.Get()->sprite, designer->oneSpriteAnim);
  EXPECT_TRUE(image.Get()->object().IsActiveInHierarchy());
  EXPECT_NEAR(image.Get()->object().transform().position().x, 0.0f, 1e-3);
  StepSeconds(0.6);
  Shot("ONESTROKE_designer_sprite_540");
  // Neither the three bursts nor the sprite still in flight has logged the end, so the message
  // found after three more seconds belongs to the sprite.
  EXPECT_FALSE(log.Contains("============last reach"));
  StepSeconds(3);
  EXPECT_TRUE(log.Contains("============last reach"));
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
}

}  // namespace
