// The generator scene "flow", driven through its buttons and the board's input path.
#include <filesystem>
#include <fstream>

#include "games/linelink/flow/tools/flow_generator.h"
#include "tests/games/linelink/flow/flow_board_fixture.h"
#include "tests/support/games/register_games.h"
#include "tests/support/games/unreadable_file.h"

namespace {

// Runs the generator scene on top of the flow fixture. The fixture's V, View and Down go through
// FlowGameController::Instance, so they reach this scene's board only while its controller is that
// instance. Generation is spread over frames, so a test starts it, runs frames until isGen drops,
// and only then reads LevelInfo.
class FlowGeneratorScene : public FlowBoardTest {
 protected:
  void SetUp() override {
    FlowBoardTest::SetUp();
    previous_ = std::filesystem::current_path();
    // A file saved under a relative name now lands in the test's own data directory; the old
    // directory is kept for TearDown.
    std::filesystem::current_path(dataDir_.path());
    test_support::RegisterGames();
    engine::Scenes::Load(Generator::kSceneName);
    // As in Start, the loaded scene needs frames to run before its components can be looked up.
    Frames(2);
    generator = engine::Object::FindFirstComponent<Generator>();
    ASSERT_NE(generator, nullptr);
  }
  void TearDown() override {
    // Goes back first, so the process no longer stands in the data directory when the base class
    // cleans up.
    std::filesystem::current_path(previous_);
    FlowBoardTest::TearDown();
  }
  UIContoller* Ui() { return generator->uiController.Get(); }
  // Calls the button directly, without a pointer hit, then runs a frame so the scene can react.
  // The reset test at the end goes through the driver instead.
  void Press(const engine::Handle<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
    Frames(1);
  }
  void PressNamed(const std::string& name) {
    auto* button = engine::Object::Find(name)->GetComponent<engine::Button>();
    button->Press();
    Frames(1);
  }
  // Runs frames until the generation has ended (or a bound is passed).
  void WaitForGeneration() {
    // The bound is 3000 frames, about 100 seconds at the 30 frames a second that Seconds counts
    // with, so a generation that never ends fails the test and does not hang it.
    for (int i = 0; i < 3000 && generator->isGen; ++i) Frames(1);
    ASSERT_FALSE(generator->isGen);
  }
  std::string Label(const engine::Handle<engine::Button>& button) {
    return button->object().FindChild("Text")->GetComponent<engine::UIText>()->text;
  }

  Generator* generator = nullptr;
  std::filesystem::path previous_;
};

TEST_F(FlowGeneratorScene, GeneratesASevenBySevenBoardAndDrawsItsAnswer) {
  // The controls sit on the board's canvas, so they are drawn and hit.
  for (const auto* button : {generator->generateBtn.Get(), generator->saveBtn.Get(), generator->editBtn.Get()}) {
    EXPECT_EQ(button->object().root()->name(), "FlowCanvas");
  }
  // The button only opens the panel; btnOk starts the work. The fields are left alone, so the
  // defaults of side 7 and 5 pairs apply.
  Press(generator->generateBtn);
  EXPECT_TRUE(generator->writePanel->IsActiveSelf());
  PressNamed("btnOk");
  EXPECT_FALSE(generator->writePanel->IsActiveSelf());
  WaitForGeneration();
  ASSERT_TRUE(generator->LevelInfo);
  EXPECT_EQ(generator->LevelInfo->Side(), 7);
  ASSERT_EQ(generator->LevelInfo->answer.size(), 5U);
  EXPECT_TRUE(generator->LevelInfo->CoversAll(generator->LevelInfo->answer));
  EXPECT_EQ(Ui()->vertexToUI.size(), 49U);
  // Six frames, enough for the answer to be drawn on the board as locked hints.
  Seconds(0.2);
  for (auto& v : generator->LevelInfo->vertexList) {
    EXPECT_FALSE(v->reachable) << v->name;
    EXPECT_TRUE(Ui()->ViewOf(v.get())->isHint) << v->name;
  }
  EXPECT_EQ(completedEvents, 0) << "the tool reports no level to the level manager";

  // Saved twice: two level lines in data.txt.
  Press(generator->saveBtn);
  Press(generator->saveBtn);
  std::ifstream in(Generator::SaveFile());
  std::string first, second, none;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  // Exactly two lines: the second save adds to the file and does not replace the first line.
  EXPECT_FALSE(std::getline(in, none));
  EXPECT_EQ(first, second);
  // True only if the line begins with this text, whose 7 is the side of the board. Parsing it next
  // shows that a saved level can be loaded again.
  EXPECT_EQ(first.rfind("0|7,", 0), 0U);
  ASSERT_TRUE(flow::FlowGraph::Parse(first));
}

TEST_F(FlowGeneratorScene, ALevelFileThatCannotBeReadIsLeftAsItIs) {
  Press(generator->generateBtn);
  PressNamed("btnOk");
  WaitForGeneration();
  ASSERT_TRUE(generator->LevelInfo);
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = Generator::SaveFile();
    test_support::UnreadableFile file(path, kind);
    Press(generator->saveBtn);
    EXPECT_EQ(generator->toast->text.rfind(test_support::CannotReadPrefix(path), 0), 0u) << generator->toast->text;
    // Saving adds a line to what the file already holds. If that cannot be read, writing anyway
    // could lose the levels in it, so the save has to stop with a message and leave neither a
    // change nor a temporary file.
    EXPECT_TRUE(file.LeftAsItWas());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  }
}

TEST_F(FlowGeneratorScene, AHopelessGenerationGivesUpAndAStopEndsOne) {
  generator->caps.maxTries = 20;
  generator->columCountTxt->SetText("5");
  // Twelve pairs need 24 end points, which 25 cells can hold, so the panel accepts them and the
  // generation itself has to give up after 20 tries.
  generator->pairCountTxt->SetText("12");  // twelve lines cannot fit 25 cells
  Press(generator->generateBtn);
  PressNamed("btnOk");
  WaitForGeneration();
  EXPECT_FALSE(generator->LevelInfo);
  EXPECT_NE(generator->toast->text.find("gave up"), std::string::npos) << generator->toast->text;
  EXPECT_FALSE(generator->genLoading->IsActiveSelf());

  // Raised so far that the stop button, and not the cap on tries, ends this second run.
  generator->caps.maxTries = 1000000;
  Press(generator->generateBtn);
  PressNamed("btnOk");
  EXPECT_TRUE(generator->isGen);
  PressNamed("btnStop");
  WaitForGeneration();
  EXPECT_FALSE(generator->LevelInfo);
  EXPECT_NE(generator->toast->text.find("stopped"), std::string::npos);
}

TEST_F(FlowGeneratorScene, EntryModeTakesOnlyTheChosenNumberOfPairs) {
  generator->columCountTxt->SetText("3");
  generator->pairCountTxt->SetText("2");
  Press(generator->writeBtn);
  EXPECT_TRUE(Ui()->write);
  EXPECT_EQ(Label(generator->writeBtn), "完成");
  EXPECT_FALSE(generator->saveBtn->interactable());
  PressNamed("btnOk");
  ASSERT_EQ(Ui()->vertexToUI.size(), 9U);
  // Every two presses make a pair, in the order pressed: 0-2, 3-5, then 6-8, which exceeds the two
  // pairs chosen.
  for (int cell : {0, 2, 3, 5, 6, 8}) {
    Down(cell);
    Up();
  }
  EXPECT_EQ(V(0)->target, V(2));
  EXPECT_EQ(V(3)->target, V(5));
  EXPECT_EQ(V(6)->target, nullptr) << "a third pair is refused";
  EXPECT_EQ(Ui()->colorIndex, 2);
  // Leaving entry mode solves the board: rows 0 1 2 and 3 4 5 leave 6 7 8 uncovered.
  Press(generator->writeBtn);
  // Coloured like a chessboard, the nine cells hold one more dark cell (0, 2, 4, 6, 8) than light.
  // The path 0-2 uses one dark cell more, but 3-5 uses one light cell more, so together they can
  // never fill the board.
  EXPECT_TRUE(Ui()->write) << "an unsolvable board keeps entry mode on";
  EXPECT_FALSE(generator->LevelInfo->answer.size() > 0 && generator->LevelInfo->CoversAll(generator->LevelInfo->answer));
  // Cancelling leaves the mode without a solution, and brings back the button's label and saving.
  generator->onPanelCancel();
  EXPECT_FALSE(Ui()->write);
  EXPECT_EQ(Label(generator->writeBtn), "录入");
  EXPECT_TRUE(generator->saveBtn->interactable());
}

TEST_F(FlowGeneratorScene, EditModeMovesEndPointsAndLeavesOnlyWhenSolvable) {
  generator->columCountTxt->SetText("3");
  generator->pairCountTxt->SetText("2");
  Press(generator->writeBtn);
  PressNamed("btnOk");
  for (int cell : {0, 2, 3, 5}) {
    Down(cell);
    Up();
  }
  // Leaves entry mode but keeps the pairs 0-2 and 3-5 on the board, which the edits below start
  // from.
  generator->onPanelCancel();
  Press(generator->editBtn);
  EXPECT_TRUE(Ui()->modify);
  EXPECT_EQ(Label(generator->editBtn), "完成");
  // Select 5 and press 8: the pair 3-5 becomes 3-8.
  Down(5);
  Up();
  Down(8);
  Up();
  // The link between partners must move with the end point: 3 now points to 8, and 5 becomes a
  // plain cell with no partner and no dot.
  EXPECT_EQ(V(3)->target, V(8));
  EXPECT_EQ(V(5)->target, nullptr);
  EXPECT_TRUE(View(8)->colorPair->object().IsActiveSelf());
  EXPECT_FALSE(View(5)->colorPair->object().IsActiveSelf());
  // Move 3 onto 4: the pairs 0-2 and 4-8 cannot cover nine cells, so edit mode stays.
  Down(3);
  Up();
  Down(4);
  Up();
  EXPECT_EQ(V(4)->target, V(8));
  // Both pairs now have two dark ends on the chessboard colouring, so their paths would use two
  // more dark cells than light, while the board has only one more. Moving 4 to the light cell 7
  // afterwards makes the count right.
  Press(generator->editBtn);
  EXPECT_TRUE(Ui()->modify);
  // Move 4 onto 7: 0-2 and 7-8 solve (0 1 2 and 7 6 3 4 5 8).
  Down(4);
  Up();
  Down(7);
  Up();
  Press(generator->editBtn);
  EXPECT_FALSE(Ui()->modify);
  EXPECT_EQ(Label(generator->editBtn), "编辑");
  ASSERT_EQ(generator->LevelInfo->answer.size(), 2U);
  EXPECT_TRUE(generator->LevelInfo->CoversAll(generator->LevelInfo->answer));
}

TEST_F(FlowGeneratorScene, AGenerationKeepsEachFrameToItsStepBudget) {
  // Set by hand, this replaces the budget worked out from the side, and is small enough that a 12
  // x 12 board needs many slices.
  generator->sliceSteps = 40;
  generator->columCountTxt->SetText("12");
  generator->pairCountTxt->SetText("7");
  Press(generator->generateBtn);
  PressNamed("btnOk");
  WaitForGeneration();
  ASSERT_TRUE(generator->LevelInfo) << generator->toast->text;
  EXPECT_EQ(generator->LevelInfo->Side(), 12);
  // Without this check the limit below would also hold if no slice had ever been measured.
  EXPECT_GT(generator->largestSlice, 0);
  EXPECT_LE(generator->largestSlice, 40);
  // Without a budget of its own, the board's side sets it.
  EXPECT_EQ(Generator::SliceSteps(30), 400000 / 900);
  // Side 30 gives 400000 / 900 = 444 steps in whole numbers. A smaller board may get more steps a
  // frame, but not fewer.
  EXPECT_GE(Generator::SliceSteps(2), Generator::SliceSteps(30));
}

TEST_F(FlowGeneratorScene, StopEndsAGenerationOnTheNextFrame) {
  generator->caps.maxTries = 100000000;
  generator->caps.maxSeconds = 0;
  generator->columCountTxt->SetText("5");
  generator->pairCountTxt->SetText("12");  // never solvable: only a stop ends it
  Press(generator->generateBtn);
  PressNamed("btnOk");
  Frames(3);
  // Shows that the run is still going after three frames, so its end below comes from the stop.
  ASSERT_TRUE(generator->isGen);
  generator->onStopGen();
  // The stop is a request that the running generation picks up on its next slice, so one frame
  // must be enough.
  Frames(1);
  EXPECT_FALSE(generator->isGen);
  EXPECT_FALSE(generator->genLoading->IsActiveSelf());
  EXPECT_NE(generator->toast->text.find("stopped"), std::string::npos);
}

TEST_F(FlowGeneratorScene, ValidationReturnsAtItsStepCap) {
  // A 9x9 shipped level whose searches take more than one step.
  generator->LevelInfo = flow::FlowGraph::Parse(
      "0|9,36&27&18|45&46&47&38&29&20&11&12&3&4&5&6&15&16&25&26&17&8&7|37&28&19&10&9&0&1&2|34&35&44&43&42&51&60&59&50&"
      "49&58&67&68|41&40&31&32&33&24&23&14&13&22&21&30&39&48&57&56&65&64&55&54&63&72&73&74|66&75&76&77&78&69&70&79&80&"
      "71&62&61&52&53");
  ASSERT_TRUE(generator->LevelInfo);
  generator->caps.maxSteps = 1;
  EXPECT_FALSE(generator->validate());
  // One step over the cap is allowed, since the search may notice the limit only after taking the
  // step that passes it.
  EXPECT_LE(generator->lastValidateSteps, 2);
  EXPECT_NE(generator->toast->text.find("gave up"), std::string::npos) << generator->toast->text;
  // With room to finish, the same board checks out.
  generator->caps.maxSteps = 20000;
  // The board has not changed, so the refusal above came from the cap and not from the level.
  EXPECT_TRUE(generator->validate());
  EXPECT_TRUE(generator->LevelInfo->CoversAll(generator->LevelInfo->answer));
}

TEST_F(FlowGeneratorScene, ThePanelRefusesSidesNoLevelLineHolds) {
  // Two sides that are too large, one that is too small, and one that is not a number.
  for (const char* side : {"31", "99", "1", "x"}) {
    generator->columCountTxt->SetText(side);
    generator->pairCountTxt->SetText("4");
    Press(generator->generateBtn);
    PressNamed("btnOk");
    EXPECT_TRUE(generator->writePanel->IsActiveSelf()) << side;
    EXPECT_FALSE(generator->isGen) << side;
    // A refused entry must not get through to the settings: the side stays at the default 7.
    EXPECT_EQ(generator->rectLength, 7) << side;
    EXPECT_NE(generator->toast->text.find("refused"), std::string::npos) << side << ": " << generator->toast->text;
    // Closes the panel, which a refusal leaves open, so the next round opens it afresh.
    generator->onPanelCancel();
  }
  // Pairs that cannot fit the board are refused the same way.
  generator->columCountTxt->SetText("5");
  // Thirteen pairs need 26 end points, one more than the 25 cells; twelve, with 24, are still
  // accepted.
  generator->pairCountTxt->SetText("13");
  Press(generator->generateBtn);
  PressNamed("btnOk");
  EXPECT_TRUE(generator->writePanel->IsActiveSelf());
  EXPECT_EQ(generator->colorPairCount, 5);
}

TEST_F(FlowGeneratorScene, TheEndPointDrawNeverTakesTheLastCellLeft) {
  // PickEndpoints is the tool's draw; see the generator tests for the model.
  auto grid = flow::FlowGraph::CreateGrid(2);
  flow::GeneratorRandom random(77);
  // Side 2 has the cells 0 to 3, so "3" is the last. An even draw of two cells out of four would
  // take it about half the time, so a hundred draws would show it. The fixed seed repeats the same
  // draws on each run.
  for (int i = 0; i < 100; ++i) {
    auto names = flow::LevelGenerator::PickEndpoints(*grid, 1, random);
    EXPECT_NE(names[0], "3");
    EXPECT_NE(names[1], "3");
  }
}

TEST_F(FlowGeneratorScene, AClickOnResetBuildsTheSceneAfresh) {
  // The click comes through the scene's own event system, which the reload replaces.
  engine::Handle<Generator> before = generator->HandleAs<Generator>();
  ASSERT_TRUE(driver_.Tap("btnReset"));
  Frames(2);
  EXPECT_FALSE(before.IsAlive());
  EXPECT_NE(engine::Object::FindFirstComponent<Generator>(), nullptr);
}

}  // namespace
