// The rolling-ball scene through the shell's events and the input path: the hint and its
// button, reset, a locked tile's sound, the tutorial's locks and its skip, the roll that ends
// input, and the pack's refused levels.
#include "app/audio/audio_manager.h"
#include "engine/io/resources.h"
#include "games/gridlogic/unrollball/model/unrollball_guide.h"
#include "games/gridlogic/unrollball/unrollball_level_loader.h"
#include "games/gridlogic/unrollball/unrollball_square_item.h"
#include "games/kit/game_module.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/games/gridlogic/unrollball/game/unrollball_adapter.h"

namespace {

using UnrollBall::Point;
using UnrollBall::Slide;

// Runs the rolling-ball scene inside the whole shell, once for each phone size. SetUp opens the
// shipped content, registers the games and opens the home screen, and Play then starts a level and
// returns its running game. The tests send shell events or drag tiles through the driver, and
// afterwards read the board, the overlays, the ball and the clips held by the sound sources. Two
// loader tests at the end need no scene: they give level text straight to the loader.
class UnrollBallViews : public gameview_test::GameViewFixture, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  UnrollBallViews() : GameViewFixture(GetParam()) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    // Modules are forgotten before they are registered, so the set does not depend on an earlier
    // test. TearDown forgets them again for the next one.
    games::ForgetRegisteredModules();
    games::RegisterAll();
    OpenHomeWithTheShell();
    // The fixture itself is the listener's key, which is how TearDown finds it to remove it. The
    // lambda writes into this fixture, so it must be gone before the fixture is destroyed.
    UIEventCenter::Instance().AddListener(UIEventType::UI_Set_GameHitButtonInteractable, this,
                                          [this](UIEvent& e) { hintButtonOn = e.m_eventParams.bool_param1; });
    runtime.Step();
  }
  void TearDown() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Set_GameHitButtonInteractable, this);
    games::ForgetRegisteredModules();
  }
  UnrollBall::UnrollBallGame& Play(int section, int level) {
    LevelManager::StartLevel(GameType::UNROLLBALL, section, level);
    // The scene gets a second of frames to open, because the controller's game is looked up only
    // after that.
    StepSeconds(1.0);
    UnrollBall::UnrollBallGame* g = unrollball_test::Game();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  void Send(UIEventType id) {
    UIEventCenter::Instance().SendEvent(id);
    // One frame runs after the event, so work the scene leaves to its next update is done before
    // the test looks.
    runtime.Step();
  }
  // Finds sounds by the clip each source holds, looked up in the manager's dictionary. This tells
  // which clip was given to a source, not whether it is still sounding, and a source that has
  // since taken another clip no longer shows the earlier one.
  std::vector<AudioId> Sounds() {
    std::vector<AudioId> played;
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return played;
    for (SoundSource* source : engine::Object::FindAllComponents<SoundSource>(true))
      for (const auto& [id, clip] : manager->dictionary)
        if (clip == source->source().Clip()) played.push_back(id);
    return played;
  }
  bool Played(AudioId id) {
    const std::vector<AudioId> s = Sounds();
    return std::find(s.begin(), s.end(), id) != s.end();
  }
  // Empty until the first button event arrives, so a check for false cannot pass merely because no
  // event came.
  std::optional<bool> hintButtonOn;
};

TEST_P(UnrollBallViews, TheHintShowsTheSolutionUntilTheNextSlide) {
  UnrollBall::UnrollBallGame& game = Play(2, 4);
  // A copy of the level's first state, compared again after the last reset.
  const std::vector<int> start = game.play.Board().Values();
  Send(UIEventType::UI_Game_Hint);
  EXPECT_EQ(hintButtonOn, false);
  std::size_t track = 0;
  // Each comparison adds 0 or 1, so the sum is the number of cells whose hint value is above zero.
  for (int v : game.play.HintValues()) track += v > 0;
  EXPECT_EQ(game.hintItems.size(), track) << "one overlay per cell of the solved track";
  Shot("UNROLLBALL_hint");
  Send(UIEventType::UI_Game_Hint);
  EXPECT_EQ(game.hintItems.size(), track) << "nothing new while on show";

  // A reset puts the tiles back and keeps the overlays.
  const std::vector<Slide> solution = unrollball_test::Solution(game);
  // With a solution of a single slide, the first drag below would already win the board and start
  // the roll.
  ASSERT_GE(solution.size(), 2u);
  Send(UIEventType::UI_Game_Reset);
  EXPECT_EQ(game.hintItems.size(), track);
  // The first slide removes them and turns the button on again.
  unrollball_test::DragSlide(driver, game, solution[0]);
  EXPECT_TRUE(game.hintItems.empty());
  EXPECT_EQ(hintButtonOn, true);
  EXPECT_TRUE(Played(AudioId::audio_block_move));
  EXPECT_NE(game.play.Board().Values(), start);
  Send(UIEventType::UI_Game_Reset);
  EXPECT_EQ(game.play.Board().Values(), start) << "the tiles back where the level put them";
}

TEST_P(UnrollBallViews, ALockedTileDoesNotMoveAndSaysSo) {
  UnrollBall::UnrollBallGame& game = Play(4, 29);
  const UnrollBall::UnrollBallBoard& board = game.play.Board();
  EXPECT_EQ(board.Size(), 8);
  Shot("UNROLLBALL_locks");
  // A locked tile with an empty neighbour would slide if it could.
  for (const Point p : board.lockPoints.Points()) {
    // A locked cell without a tile has nothing to drag.
    if (!board.HasValue(p)) continue;
    const std::vector<int> before = board.Values();
    // The drag goes to the left neighbour, or to the right one in column 0: from x = 5 to 4, from
    // x = 0 to 1. Both stay on the board.
    driver.DragAt(game.CellScreenPoint(p), game.CellScreenPoint({p.x == 0 ? 1 : p.x - 1, p.y}), 3);
    StepSeconds(0.2);
    EXPECT_EQ(board.Values(), before);
  }
  EXPECT_TRUE(Played(AudioId::audio_block_static));
}

TEST_P(UnrollBallViews, TheTutorialLetsOnlyItsStepMoveAndTheSkipFreesTheBoard) {
  UnrollBall::UnrollBallGame& game = Play(1, 0);
  // A reference to the board in play, so the checks after each drag see its new state, while the
  // vectors copied from it keep the old one.
  const UnrollBall::UnrollBallBoard& board = game.play.Board();
  ASSERT_EQ(board.Size(), 4);
  EXPECT_EQ(game.play.LevelData()->items, UnrollBall::ParseLevel(UnrollBall::kGuideLevelText).items)
      << "the tutorial level replaces the pack's first level";
  // Cells are numbered by columns, index = x * 4 + y, so 9 is (2, 1) and 8 is the cell above it,
  // (2, 0). Step one slides 9 to 8, and both its ends must be unlocked.
  EXPECT_FALSE(board.IsLocked(board.IndexToPoint(9)));
  EXPECT_FALSE(board.IsLocked(board.IndexToPoint(8)));
  EXPECT_TRUE(board.IsLocked(board.IndexToPoint(10))) << "not before step one";
  // The wrong tile: locked by the tutorial.
  const std::vector<int> before = board.Values();
  // This is step two's own slide, from (2, 2) to (3, 2), tried too early. Cell 14 is empty in this
  // level, so the lock is what holds the tile.
  driver.DragAt(game.CellScreenPoint(board.IndexToPoint(10)), game.CellScreenPoint(board.IndexToPoint(14)), 3);
  StepSeconds(0.2);
  EXPECT_EQ(board.Values(), before);
  EXPECT_TRUE(Played(AudioId::audio_block_static));
  // Step one, then step two is open.
  unrollball_test::DragSlide(driver, game, {board.IndexToPoint(9), board.IndexToPoint(8)});
  EXPECT_FALSE(board.IsLocked(board.IndexToPoint(10)));
  EXPECT_FALSE(board.IsLocked(board.IndexToPoint(14)));
  EXPECT_TRUE(board.IsLocked(board.IndexToPoint(1)));
  Send(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_TRUE(board.invisibleLockPoints.Empty());
}

TEST_P(UnrollBallViews, TheRollTakesAQuarterSecondAWaypointAndNothingMovesMeanwhile) {
  UnrollBall::UnrollBallGame& game = Play(1, 3);
  std::vector<Slide> solution = unrollball_test::Solution(game);
  ASSERT_FALSE(solution.empty());
  for (const Slide& s : solution) unrollball_test::DragSlide(driver, game, s);
  ASSERT_TRUE(game.IsWon());
  const std::size_t waypoints = game.LastWinWaypoints();
  // The path can be dereferenced because the board was just found to be won.
  EXPECT_EQ(waypoints, game.play.Board().CheckLevelConnection()->size());
  EXPECT_TRUE(game.IsBallRolling());
  EXPECT_TRUE(Played(AudioId::audio_ball_start));
  // A press during the roll moves nothing.
  const std::vector<int> won = game.play.Board().Values();
  const std::vector<Slide> any = game.play.Board().PossibleSlides();
  // A won board may still have legal slides, which makes this a real attempt. If it has none, the
  // comparison below holds trivially.
  if (!any.empty()) unrollball_test::DragSlide(driver, game, any.front());
  EXPECT_EQ(game.play.Board().Values(), won);
  // Stops half a second before the roll is due to end. With 8 waypoints the roll takes 2 s and 1.5
  // s are stepped here; the 0.6 s further down then carry it past the end.
  StepSeconds(static_cast<double>(waypoints) * 0.25 - 0.5);
  Shot("UNROLLBALL_rolling");
  EXPECT_TRUE(game.IsBallRolling());
  StepSeconds(0.6);
  EXPECT_FALSE(game.IsBallRolling());
  EXPECT_NEAR(game.ball->transform().localScale().x, game.layout.itemScale * 0.8f, 1e-3) << "the ball sinks in";
  EXPECT_TRUE(Played(AudioId::audio_ball_goal));
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnrollBallViews, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

TEST(UnrollBallLoaderTest, RefusesEveryLevelItCannotPlayWithItsReason) {
  // A board of two by two with one empty cell. The refused records with the same tiles each change
  // one thing in it, so each reason has a single cause.
  const std::string good = R"({"items":[7,11,6,0],"hints":[7,11,6,0],"start":0,"end":2,"locked":[0,2]})";
  const auto read = UnrollBallLevelLoader::ReadText(
      std::string(R"({"list":[)") + good + "," + R"({"items":[1,2,3],"start":0,"end":1},)" +
      R"({"items":[7,11,6,13],"start":0,"end":2},)" + R"({"items":[7,11,6,0],"start":0,"end":9},)" +
      R"({"items":[7,11,6,0],"start":0,"end":2,"locked":[4]},)" + R"({"items":"no","start":0,"end":2},)" +
      R"("a text"]})");
  // A refused level does not fail the list: it keeps its place and its reason, so the count is 7
  // and the good level is still read.
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.Count(), 7);
  EXPECT_NE(read.Get(0), nullptr);
  // The first entry only fills the place of the good level, so that a reason's index is its
  // level's index.
  const char* reasons[] = {"", "not a square board", "not a tile value", "end 9 is off the board", "locked index 4",
                           "\"items\" is not an array", "not a JSON object"};
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(read.Get(i), nullptr) << i;
    EXPECT_NE(read.Refusal(i).find(reasons[i]), std::string::npos) << i << ": " << read.Refusal(i);
  }
  EXPECT_NE(UnrollBallLevelLoader::ReadText("{").error, "");
  EXPECT_EQ(UnrollBallLevelLoader::GetSceneName(), "UnrollBallGame");
}

TEST(UnrollBallLoaderTest, TheTutorialLevelIsReadFromItsResourceOnEveryCall) {
  engine::Resources::Default().Unregister(UnrollBall::kGuideLevelResource);
  EXPECT_FALSE(UnrollBallLevelLoader::LoadGuideLevel()) << "missing";
  engine::Resources::Default().Register(UnrollBall::kGuideLevelResource, "{\"items\":[1,2]}");
  EXPECT_FALSE(UnrollBallLevelLoader::LoadGuideLevel()) << "refused";
  // Puts the real text back after the bad one, for the reads below and for later tests in the same
  // process.
  UnrollBallLevelLoader::RegisterGuideResource();
  const auto guide = UnrollBallLevelLoader::LoadGuideLevel();
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->items.size(), 16u);
  // The two empty cells are the targets of the tutorial's first two slides, 9 to 8 and 10 to 14.
  EXPECT_EQ(guide->items[8], 0);
  EXPECT_EQ(guide->items[14], 0);
}

}  // namespace
