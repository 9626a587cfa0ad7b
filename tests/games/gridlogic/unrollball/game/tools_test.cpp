// The generator and preview scenes over the designer's level file in a temporary data folder:
// the four choices, the steps in order with their refusals, a lock by right click, fill, the
// animated shuffle and the save with its checks and toasts; then the preview's browsing, check,
// hint, delete and swap, and a file that does not parse kept aside.
#include <fstream>
#include <sstream>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "games/gridlogic/unrollball/model/unrollball_generator.h"
#include "games/gridlogic/unrollball/tools/unrollball_tools.h"
#include "games/gridlogic/unrollball/unrollball_game.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tests/games/gridlogic/unrollball/game/unrollball_adapter.h"
#include "tests/support/games/unreadable_file.h"

namespace {

using UnrollBall::Point;

// Runs the two tool scenes with a fixed random source and a level file in the fixture's folder.
// The helpers act through pointer input and read results back from the widgets or from the file
// itself, so a test covers the path from a click to the saved text.
class UnrollBallToolScenes : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    // The default source points at a member of this fixture, so TearDown must clear it before the
    // fixture is destroyed. The fixed seed makes each generated track and shuffle repeatable.
    engine::Random::SetDefault(&random_);
    engine::Scenes::Register(UnrollBallTools::kGeneratorScene, &UnrollBallTools::BuildGeneratorScene);
    engine::Scenes::Register(UnrollBallTools::kPreviewScene, &UnrollBallTools::BuildPreviewScene);
  }
  void TearDown() override { engine::Random::SetDefault(nullptr); }

  // Press and release fall in separate frames, so the scene sees the button go down before it
  // comes up.
  void RightClick(engine::Vector2 at) {
    engine::Input::Instance().MouseDown(engine::MouseButton::Right, at);
    driver.StepFrames(1);
    engine::Input::Instance().MouseUp(engine::MouseButton::Right, at);
    driver.StepFrames(1);
  }
  // A hidden label counts as empty text whatever it last said. This is how the tests notice that a
  // toast has gone away.
  std::string Text(engine::UIText* text) const { return text->object().IsActiveSelf() ? text->text : ""; }
  std::string FileText() const {
    // Reads the file from disk and not through the tools' own data, so a change that was made only
    // in memory does not pass for a saved one. A missing file reads as an empty string.
    std::ifstream in(folder_.Path() / UnrollBallLevelDataHelper::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  UnrollBall::UnrollBallLevelList FileLevels() const { return UnrollBall::ParseLevelList(FileText()); }
  // Three levels told apart by their start cells.
  static UnrollBall::UnrollBallLevelList ThreeLevels() {
    UnrollBall::SectionPlan plan;
    // Both ends of the plan are equal, so the three levels share their settings, and the fixed
    // seed yields the same three on every run.
    plan.first = plan.last = {4, 2, 5, 1, 0, 2};
    plan.count = 3;
    return UnrollBall::GenerateSection(plan, 21).levels;
  }
  // A tap on the button of that name through the input path (the designer's click).
  void Press(const std::string& name) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the name is printed
    // to show which button was missing. The extra frame lets the scene react before the caller
    // looks at the result.
    ASSERT_TRUE(driver.Tap(name)) << name;
    driver.StepFrames(1);
  }
  // Opens a drop-down list and picks an entry, as a designer's taps do.
  void Choose(const std::string& dropdown, int entry) {
    ASSERT_TRUE(driver.Tap(dropdown)) << dropdown;
    // The entries can be tapped only once the list is open, hence a frame between the two taps.
    // Entries count from zero.
    driver.StepFrames(1);
    ASSERT_TRUE(driver.Tap("Item " + std::to_string(entry))) << dropdown << " entry " << entry;
    driver.StepFrames(1);
  }
  void WriteFile(const std::string& text) { data_.WriteText(UnrollBallLevelDataHelper::kFileName, text); }

  engine::Random random_{5};
};

TEST_F(UnrollBallToolScenes, ALevelIsMadeStepByStepAndSavedWithItsChecks) {
  Open(UnrollBallTools::kGeneratorScene);
  auto* controller = engine::Object::FindFirstComponent<LevelGeneratorController>();
  ASSERT_NE(controller, nullptr);
  UnrollBall::LevelGeneratorBoard& board = *controller->levelGenerator;
  ASSERT_TRUE(board.IsLaidOut());
  UnrollBall::LevelGenerator& gen = board.levelGenerator;

  // The four choices and what each sets.
  EXPECT_EQ(controller->cellDropdown->options.size(), 5u);
  EXPECT_EQ(controller->blankDropdown->options.size(), 19u);
  EXPECT_EQ(controller->pathPointDropdown->options.size(), 37u);
  EXPECT_EQ(controller->distractionDropdown->options.size(), 21u);
  Choose("cellDropdown", 1);
  EXPECT_EQ(gen.Board().Size(), 5);
  Choose("blankDropdown", 1);
  EXPECT_EQ(gen.emptyCellCount, 3);
  Choose("pathPointDropdown", 6);
  EXPECT_EQ(gen.pathPointCount, 10);
  Choose("distractionDropdown", 2);
  EXPECT_EQ(gen.distractionCount, 2);

  // Out of order: refused with their messages.
  Press("btnSave");
  // Nothing has been laid yet, so the save is turned down with a toast and no level is written.
  EXPECT_EQ(Text(controller->toast), "无效关卡数据");
  StepSeconds(1.2);
  EXPECT_EQ(Text(controller->toast), "") << "the toast hid itself";
  Press("btnFill");
  EXPECT_EQ(Text(controller->toast), UnrollBall::kToastNoPoint);
  Press("btnStart");
  // The later steps build on this one: the track needs a start, the fill needs a track and the
  // shuffle needs a filled board. Each press out of turn is expected to leave a toast and nothing
  // else.
  ASSERT_TRUE(gen.HasStart());
  Press("btnTrack");
  ASSERT_FALSE(gen.PathHints().empty());
  EXPECT_TRUE(gen.Board().CheckLevelConnection());

  // A right click on an empty cell locks it; on the start it does nothing.
  Point empty{-1, -1};
  // Takes the first cell without a tile. The search relies on the track leaving at least one free,
  // which a side of 5 and 10 path points allow.
  for (int i = 0; i < gen.Board().CellCount(); ++i) {
    if (gen.Board().Values()[static_cast<std::size_t>(i)] == 0) {
      empty = gen.Board().IndexToPoint(i);
      break;
    }
  }
  RightClick(board.CellScreenPoint(empty));
  EXPECT_TRUE(gen.Board().lockPoints.Contains(empty));
  RightClick(board.CellScreenPoint(gen.Board().startPoint));
  // The clicked cell makes three with the two locks that were there before it. Had the click on
  // the start removed its lock, the count would be two.
  EXPECT_EQ(gen.Board().lockPoints.Size(), 3u);

  Press("btnShuffle");
  EXPECT_EQ(Text(controller->toast), UnrollBall::kToastFillFirst);
  Press("btnFill");
  int holes = 0;
  for (int v : gen.Board().Values()) holes += v == 0;
  // The fill leaves exactly as many holes as the blank list chose at the beginning.
  EXPECT_EQ(holes, 3);
  Press("btnShuffle");
  EXPECT_TRUE(board.IsShuffling());
  Shot("UNROLLBALL_generator_shuffle");
  // The shuffle is animated over many frames. The steps below need it finished, so both flags are
  // checked before going on.
  StepSeconds(8);
  EXPECT_FALSE(board.IsShuffling());
  EXPECT_FALSE(board.IsMoving());
  Press("btnFill");
  EXPECT_EQ(Text(controller->toast), UnrollBall::kToastFillAfterShuffle);
  // The designer's own slide, dragged on the board, joins the slides the save can undo.
  const std::size_t shuffled = gen.SlidesSinceTrack().size();
  // The list is taken before the drag because the drag changes the board; the recorded slide is
  // then compared with the one that was meant.
  const std::vector<UnrollBall::Slide> possible = gen.Board().PossibleSlides();
  ASSERT_FALSE(possible.empty());
  unrollball_test::DragSlide(driver, board, possible.front());
  EXPECT_EQ(gen.SlidesSinceTrack().size(), shuffled + 1);
  EXPECT_EQ(gen.SlidesSinceTrack().back(), possible.front());

  Press("btnSave");
  EXPECT_EQ(Text(controller->toast), "保存成功");
  Shot("UNROLLBALL_generator_saved");
  const UnrollBall::UnrollBallLevelList saved = FileLevels();
  ASSERT_EQ(saved.list.size(), 1u);
  // What is saved is the board as it stands now, with the shuffle and the hand-made slide in it,
  // not the solved track.
  EXPECT_EQ(saved.list[0].items, gen.Board().Values());
  EXPECT_EQ(saved.list[0].locked.size(), 3u);
  Press("btnSave");
  // Nothing has moved since the first save, so the same level comes again. It is refused, and the
  // file still holds one entry.
  EXPECT_EQ(Text(controller->toast), "关卡数据重复");
  EXPECT_EQ(FileLevels().list.size(), 1u);

  // The preview opens on it.
  Press("btnPreview");
  // The new scene needs a few frames to load before its components can be found.
  StepSeconds(0.3);
  auto* preview = engine::Object::FindFirstComponent<GamePreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:1/1");
  ASSERT_TRUE(preview->game->play.LevelData().has_value());
  EXPECT_EQ(preview->game->play.LevelData()->items, saved.list[0].items);
}

TEST_F(UnrollBallToolScenes, ThePreviewBrowsesChecksHintsDeletesAndSwaps) {
  const UnrollBall::UnrollBallLevelList three = ThreeLevels();
  WriteFile(UnrollBall::WriteLevelList(three));
  Open(UnrollBallTools::kPreviewScene);
  auto* preview = engine::Object::FindFirstComponent<GamePreview>();
  ASSERT_NE(preview, nullptr);
  UnrollBall::UnrollBallGame& game = *preview->game;
  // Stands for the level on show by its start cell, or -1 when there is none, so it can be
  // compared with the generated list directly.
  auto shown = [&] { return game.play.LevelData() ? game.play.LevelData()->start : -1; };
  EXPECT_EQ(preview->textLevel->text, "Level:3/3") << "the newest first";
  EXPECT_EQ(shown(), three.list[2].start);
  Shot("UNROLLBALL_preview");
  Press("btnPrevious");
  EXPECT_EQ(preview->textLevel->text, "Level:2/3");
  Press("btnNext");
  Press("btnNext");
  // One press goes from 2 to 3 and the second has no effect, so browsing stops at the end and does
  // not wrap round to the first level.
  EXPECT_EQ(preview->textLevel->text, "Level:3/3") << "no level after the last";

  // Check: not won yet; the hint shows the solution's overlays, a reset keeps them.
  Press("btnCheck");
  EXPECT_FALSE(game.IsWon());
  Press("btnHint");
  EXPECT_FALSE(game.hintItems.empty());
  Shot("UNROLLBALL_preview_hint");
  Press("btnReset");
  EXPECT_TRUE(game.hintItems.empty()) << "the preview's reset clears the hint first";

  // Won through the board, then checked: the ball rolls.
  for (const UnrollBall::Slide& s : unrollball_test::Solution(game)) unrollball_test::DragSlide(driver, game, s);
  EXPECT_TRUE(game.IsWon());
  // The last slide alone sets the ball rolling; btnCheck has not been pressed again since the
  // board was solved.
  EXPECT_TRUE(game.IsBallRolling());
  StepSeconds(0.5);
  Shot("UNROLLBALL_preview_rolling");

  // Delete the last while it is shown: the new last is shown.
  Press("btnDelete");
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");
  // With the third level gone, the view must fall back to the second. Checking the start cell as
  // well as the label catches a label that moved on while the board did not.
  EXPECT_EQ(shown(), three.list[1].start);
  ASSERT_EQ(FileLevels().list.size(), 2u);

  // Swap level 2 with level 1 through the dialog.
  Press("btnOrder");
  ASSERT_NE(preview->levelPanel, nullptr);
  EXPECT_TRUE(preview->levelPanel->IsActiveSelf());
  // Entry 0 stands for level 1, as the list counts from zero and the label from one.
  Choose("orderDropdown", 0);
  Press("btnOrderOk");
  EXPECT_FALSE(preview->levelPanel->IsActiveSelf());
  // The view stays with the level that was moved: it was second and is now first, so the label
  // follows it to 1/2.
  EXPECT_EQ(preview->textLevel->text, "Level:1/2");
  const UnrollBall::UnrollBallLevelList swapped = FileLevels();
  ASSERT_EQ(swapped.list.size(), 2u);
  // Read back from the file, which shows that the swap was written and not just displayed.
  EXPECT_EQ(swapped.list[0].start, three.list[1].start);
  EXPECT_EQ(swapped.list[1].start, three.list[0].start);

  // The quick list jumps.
  Choose("levelDropdown", 1);
  EXPECT_EQ(preview->textLevel->text, "Level:2/2");

  // Deleting both leaves an empty board.
  Press("btnDelete");
  Press("btnDelete");
  // The first press leaves one level, the second none. The label then reads 0/0, the game holds no
  // level data, and the file is an empty list that still parses.
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  EXPECT_FALSE(game.play.LevelData().has_value());
  EXPECT_TRUE(FileLevels().list.empty());
}

TEST_F(UnrollBallToolScenes, AFileThatDoesNotParseIsKeptAsideAndAFreshOneStarted) {
  WriteFile("{\"list\": [ this is not json");
  Open(UnrollBallTools::kPreviewScene);
  auto* preview = engine::Object::FindFirstComponent<GamePreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->textLevel->text, "Level:0/0");
  std::ifstream aside(folder_.Path() / (std::string(UnrollBallLevelDataHelper::kFileName) + ".unreadable"));
  std::stringstream text;
  text << aside.rdbuf();
  // The damaged text must survive unchanged under the second name, so that a designer can still
  // recover levels from it by hand.
  EXPECT_EQ(text.str(), "{\"list\": [ this is not json");
}

TEST_F(UnrollBallToolScenes, ALevelOfTheFileThatTheGameWouldRefuseIsNotShown) {
  UnrollBall::UnrollBallLevelList three = ThreeLevels();
  // The file remains well formed and parses; only the tile value is outside the range the board
  // knows. The refusal therefore comes when the level is shown, not when the list is read.
  three.list[2].items[0] = 42;
  WriteFile(UnrollBall::WriteLevelList(three));
  Open(UnrollBallTools::kPreviewScene);
  auto* preview = engine::Object::FindFirstComponent<GamePreview>();
  ASSERT_NE(preview, nullptr);
  // The refused level keeps its place in the count, so its number still matches its position in
  // the file. The toast names the field and the value, and the levels before it can still be
  // opened.
  EXPECT_EQ(preview->textLevel->text, "Level:3/3");
  EXPECT_FALSE(preview->game->play.LevelData().has_value());
  EXPECT_NE(Text(preview->textToast).find("items[0] is 42"), std::string::npos) << Text(preview->textToast);
  Press("btnPrevious");
  EXPECT_TRUE(preview->game->play.LevelData().has_value());
}

TEST_F(UnrollBallToolScenes, ALevelFileThatCannotBeReadIsLeftAsItIs) {
  // Here the file cannot be read at all, unlike text that was read but does not parse. Its
  // contents are unknown, so the tools may neither replace it nor set it aside.
  for (test_support::Unreadable kind : test_support::UnreadableKinds()) {
    SCOPED_TRACE(test_support::KindName(kind));
    const std::filesystem::path path = folder_.Path() / UnrollBallLevelDataHelper::kFileName;
    test_support::UnreadableFile file(path, kind);
    Open(UnrollBallTools::kGeneratorScene);
    auto* controller = engine::Object::FindFirstComponent<LevelGeneratorController>();
    ASSERT_NE(controller, nullptr);
    // A search that is allowed to match only at position 0 tests for a beginning, which leaves the
    // rest of the message free to vary.
    EXPECT_EQ(Text(controller->toast).rfind(test_support::CannotReadPrefix(path), 0), 0u) << Text(controller->toast);
    Open(UnrollBallTools::kPreviewScene);
    auto* preview = engine::Object::FindFirstComponent<GamePreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(Text(preview->textToast).rfind(test_support::CannotReadPrefix(path), 0), 0u) << Text(preview->textToast);
    // Delete is an action that would normally write the file. Pressing it shows that the failed
    // read also blocks later writes, which would otherwise put an empty list over the designer's
    // levels.
    Press("btnDelete");
    EXPECT_TRUE(file.LeftAsItWas());
    EXPECT_FALSE(data_.Exists(std::string(UnrollBallLevelDataHelper::kFileName) + ".unreadable"));
  }
}

}  // namespace
