// The road of a dot-line level through the shell: started through the level manager as the
// section list starts it, with the shipped catalogue and packs, played through the pointer
// input path (down, moves and up at the screen points of the board's own dots), to the win,
// LevelComplete after the success animation, the settlement and the next level.
#include "app/audio/audio_manager.h"
#include "data/content/config_files.h"
#include "data/content/launcher_config.h"
#include "app/locale/localize_util.h"
#include "engine/ui/text.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace {

class DotLineRoad : public gameview_test::GameViewFixture, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  DotLineRoad() : GameViewFixture(GetParam()) {}

  void SetUp() override {
    DotLineLevelLoader::ResetShared();
    auto launcher = GameLauncherConfig::Load();
    ASSERT_TRUE(launcher);
    auto catalogue = LoadPackedRecord<ResponseGames>("pb_game");
    ASSERT_TRUE(catalogue);
    GameContentManager::Instance().Init(catalogue, catalogue, launcher->iv, launcher->key, true);
    GameData::Initialize(settings_);
    LevelManager::SetProgress(&progress_);
    games::RegisterLevelLoaders();
    OpenHomeWithTheShell();
    runtime.Step();
  }
  void TearDown() override { DotLineLevelLoader::ResetShared(); }

  DotLineGameView* View() {
    auto* c = engine::Object::FindFirstComponent<DotLineGameController>();
    return c ? c->dotLineGame : nullptr;
  }
  DotLine::DotLineGame& Board() { return View()->game; }
  engine::Vector2 At(const DotLine::Point& p) { return View()->DotScreenPoint(p); }
  // Whether a sound source of the sound was started.
  bool Played(AudioId id) {
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return false;
    auto clip = manager->dictionary.find(id);
    if (clip == manager->dictionary.end() || !clip->second) return false;
    for (SoundSource* source : engine::Object::FindAllComponents<SoundSource>(true))
      if (source->source().Clip() == clip->second) return true;
    return false;
  }
  int Completed() { return LevelManager::GetCompletedLevelCount(LevelManager::currentSection); }

  // A press on the line, a pull in a few frames, a release on the dot; `stopAt` < 1 leaves the
  // finger down part of the way.
  void Drag(const DotLine::DotLineStep& move, float stopAt = 1) {
    const engine::Vector2 a = At(move.pointPair->start), b = At(move.pointPair->end), to = At(*move.point);
    engine::Vector2 from = (a + b) * 0.5f;
    for (float t : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.35f, 0.65f, 0.3f, 0.7f}) {
      engine::Vector2 p = a + (b - a) * t;
      engine::WorldCamera* camera = engine::WorldCamera::Main();
      engine::Vector3 w = camera->ScreenToWorld(p);
      auto line = View()->Touch()->FindTouchedLine({w.x, w.y});
      if (line && line->Pair() == *move.pointPair) {
        from = p;
        break;
      }
    }
    driver.Down(from);
    for (int i = 1; i <= 4; ++i) driver.MoveTo(from + (to - from) * (stopAt * static_cast<float>(i) / 4.0f));
    if (stopAt >= 1) driver.Up();
  }
  // Plays the hints shown, one after the other, through the input path.
  void PlayShownHints(std::size_t limit = 100) {
    for (std::size_t i = 0; i < limit && Board().IsUsingHint() && Board().ShownHint(); ++i) {
      const DotLine::DotLineStep step = *Board().ShownHint();
      if (step.IsEmpty()) {
        // Two taps on a dot no active line runs through.
        DotLine::Point spot(4, 4);
        for (int x = 0; x < 5; ++x)
          for (int y = 0; y < 5; ++y) {
            engine::Vector3 w = engine::WorldCamera::Main()->ScreenToWorld(At(DotLine::Point(x, y)));
            if (!View()->Touch()->FindTouchedLine({w.x, w.y})) spot = DotLine::Point(x, y);
          }
        driver.TapAt(At(spot));
        driver.TapAt(At(spot));
      } else {
        Drag(step);
      }
    }
  }
  std::string Size() const { return std::to_string(static_cast<int>(GetParam().x)); }
};

TEST_P(DotLineRoad, ALevelFromTheSectionListToTheNextLevel) {
  LevelManager::StartLevel(GameType::DOTLINE, 1, 0);
  StepSeconds(1.0);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), "DotLineGame");
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(TopIs(UIType::GameView));
  ASSERT_TRUE(Board().LevelData().has_value());
  // The first Classic level opened is the Classic guide level: the guide shows its first move.
  EXPECT_TRUE(Board().IsLevelGuide());
  ASSERT_TRUE(Board().ShownHint().has_value());
  EXPECT_EQ(Board().GuideText(), std::optional<std::string>("str_Dragthelinea"));
  ASSERT_NE(View()->guideText, nullptr);
  EXPECT_TRUE(View()->guideText->object().IsActiveSelf());
  EXPECT_EQ(View()->guideText->text, LocalizeUtil::GetString("str_Dragthelinea"));
  Shot("dotline_start");

  // A drag in progress, the elastic arms out to the finger.
  const DotLine::DotLineStep first = *Board().ShownHint();
  Drag(first, 0.6f);
  EXPECT_TRUE(Board().IsTouchingLine());
  EXPECT_TRUE(View()->Touch()->Arms().shown);
  Shot("dotline_drag");
  driver.Up();
  StepSeconds(0.2);
  Shot("dotline_bounce");
  StepSeconds(1.0);
  EXPECT_EQ(Board().Lines().size(), 1u);

  PlayShownHints();
  EXPECT_FALSE(Board().IsGameOn());  // won
  EXPECT_EQ(Completed(), 0);
  Shot("dotline_win");
  EXPECT_FALSE(Played(AudioId::weave_win));
  StepSeconds(DotLineGameController::kSuccessAnimSeconds + 0.1);
  EXPECT_TRUE(Played(AudioId::weave_win));  // 0.3 s after the win
  EXPECT_EQ(Completed(), 1);
  StepSeconds(0.5);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  StepSeconds(1.5);
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.0);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(Board().LevelData().has_value());
  DotLineLevelLoader loader;
  EXPECT_EQ(*Board().LevelData(), loader.GetLevelList(1)[1]);
  // The Mirror guide: its moves through the input path too.
  EXPECT_EQ(Board().GetGameMode(), DotLine::DotLineMode::Mirror);
  Shot("dotline_mirror_start");
  PlayShownHints();
  StepSeconds(DotLineGameController::kSuccessAnimSeconds + 0.1);
  EXPECT_EQ(Completed(), 2);

  // The Puzzle guide: a move, a switch by two taps, a move of the other set.
  StepSeconds(2.0);
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Board().GetGameMode(), DotLine::DotLineMode::Puzzle);
  Shot("dotline_puzzle_start");
  PlayShownHints();
  EXPECT_FALSE(Board().IsGameOn());
  Shot("dotline_puzzle_win");
  StepSeconds(DotLineGameController::kSuccessAnimSeconds + 0.1);
  EXPECT_EQ(Completed(), 3);
}

TEST_P(DotLineRoad, AHintAfterMovesRestartsTheLevel) {
  LevelManager::StartLevel(GameType::DOTLINE, 2, 3);
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(Board().IsLevelGuide());  // the first Classic level opened
  // The shell's skip of the guide: the hint button comes back on, the figure stays.
  GameUIEventBinder::Send(UIEventType::UI_Skip_NewbieGuide);
  StepSeconds(0.2);
  EXPECT_FALSE(Board().IsLevelGuide());
  const auto hints = Board().LevelData()->hints;
  Drag(DotLine::HintToStep(hints.back(), 5));
  ASSERT_TRUE(Board().HasUserSteps());
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  runtime.Step();
  EXPECT_FALSE(Board().HasUserSteps());
  EXPECT_TRUE(Board().IsUsingHint());
  PlayShownHints();
  EXPECT_FALSE(Board().IsGameOn());
}

INSTANTIATE_TEST_SUITE_P(Screens, DotLineRoad, ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{1080, 1920}));

}  // namespace
