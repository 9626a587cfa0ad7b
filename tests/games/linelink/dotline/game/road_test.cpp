// The road of a dot-line level through the shell: started through the level manager as the
// section list starts it, with the shipped catalogue and packs, played through the pointer
// input path (down, moves and up at the screen points of the board's own dots), to the win,
// LevelComplete after the success animation, the settlement and the next level.
#include "app/audio/audio_manager.h"
#include "app/base/ui_event_center.h"
#include "app/locale/localize_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/renderers.h"
#include "games/linelink/dotline/dotline_dot_item.h"
#include "games/linelink/dotline/dotline_hint_arrow.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

class DotLineRoad : public gameview_test::GameViewFixture, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  DotLineRoad() : GameViewFixture(GetParam()) {}

  void SetUp() override {
    DotLineLevelLoader::ResetShared();
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    test_support::RegisterGames();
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
        // A switch step: the double-tap text pulses in place of the arrow and the guide line.
        EXPECT_TRUE(View()->dotLineHintArrow->IsTextShown());
        EXPECT_FALSE(View()->dotLineHintArrow->IsArrowShown());
        EXPECT_FALSE(View()->guideText->object().IsActiveSelf());
        Shot("dotline_switch_hint");
        // Two taps on a dot no active line runs through.
        DotLine::Point spot(4, 4);
        for (int x = 0; x < 5; ++x)
          for (int y = 0; y < 5; ++y) {
            engine::Vector3 w = engine::WorldCamera::Main()->ScreenToWorld(At(DotLine::Point(x, y)));
            if (!View()->Touch()->FindTouchedLine({w.x, w.y})) spot = DotLine::Point(x, y);
          }
        driver.TapAt(At(spot));
        driver.TapAt(At(spot));
        if (Board().ShownHint() && !Board().ShownHint()->IsEmpty()) {
          EXPECT_FALSE(View()->dotLineHintArrow->IsTextShown());
          EXPECT_TRUE(View()->dotLineHintArrow->IsArrowShown());
        }
      } else {
        Drag(step);
      }
    }
  }
  std::string Size() const { return std::to_string(static_cast<int>(GetParam().x)); }

  // Every line of the board has its own item joining its dots, and there are no others.
  void ExpectOneItemPerLine() {
    EXPECT_EQ(View()->LineItemCount(), Board().Lines().size());
    for (const DotLine::LinePtr& line : Board().Lines()) {
      DotLine::DotLineItem* item = View()->GetLineItem(line);
      ASSERT_NE(item, nullptr) << line->Pair().ToString();
      EXPECT_EQ(item->startPoint, line->startPoint);
      EXPECT_EQ(item->endPoint, line->endPoint);
      EXPECT_EQ(item->isLineActive, line->isLineActive);
      const DotLine::Vec2 at = View()->layout.GetDotPosition(line->startPoint);
      EXPECT_NEAR(item->lineRenderer->PointAt(0).x, at.x, 1e-4);
      EXPECT_NEAR(item->lineRenderer->PointAt(0).y, at.y, 1e-4);
    }
  }
  DotLine::DotItem* Dot(const DotLine::Point& p) { return View()->GetDotItem(p); }
};

DotLine::DotLineHint MakeHint(int px, int py, const DotLine::PointPair& pair) {
  return {DotLine::DotLineUtils::Combine(px, py), DotLine::PackLineKey(pair, 5)};
}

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
  StepSeconds(0.7);
  Shot("dotline_success");  // the burst of the line ends, half-way
  EXPECT_TRUE(Played(AudioId::weave_win));  // 0.3 s after the win
  EXPECT_EQ(Completed(), 0);
  StepSeconds(DotLineGameController::kSuccessAnimSeconds + 0.1 - 0.7);
  EXPECT_EQ(Completed(), 1);
  StepSeconds(0.5);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  StepSeconds(1.5);
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.0);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(Board().LevelData().has_value());
  ASSERT_NE(DotLineLevelLoader::GetSection(1).Get(1), nullptr);
  EXPECT_EQ(*Board().LevelData(), *DotLineLevelLoader::GetSection(1).Get(1));
  // The Mirror guide: its moves through the input path too.
  EXPECT_EQ(Board().GetGameMode(), DotLine::DotLineMode::Mirror);
  Shot("dotline_mirror_start");
  Drag(*Board().ShownHint(), 0.6f);
  Shot("dotline_mirror_drag");  // both arms, the mirrored ones in the mirror colour
  EXPECT_TRUE(View()->ArmLine(1, true)->lineRenderer->enabled());
  EXPECT_EQ(View()->ArmLine(1, true)->lineRenderer->colorAtStart, View()->ArmLine(1, true)->colorPair->mirrorColor);
  driver.Up();
  EXPECT_TRUE(View()->IsBouncing(0));
  EXPECT_TRUE(View()->IsBouncing(1));  // the mirrored line bounces back too
  StepSeconds(1.2);
  EXPECT_FALSE(View()->IsBouncing(1));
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

TEST_P(DotLineRoad, TheGuideArrowFollowsTheDragAndTheWinWaitsForTheSuccessBurst) {
  int completions = 0;
  UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [&completions](UIEvent&) { ++completions; });
  LevelManager::StartLevel(GameType::DOTLINE, 1, 0);
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  ASSERT_TRUE(Board().IsLevelGuide());
  ExpectOneItemPerLine();
  DotLine::DotLineHintArrow* arrow = View()->dotLineHintArrow;
  ASSERT_NE(arrow, nullptr);
  // The guide's first step: the arrow to the hook dot, the ring at the line's middle.
  const DotLine::DotLineStep first = *Board().ShownHint();
  EXPECT_TRUE(arrow->IsArrowShown());
  EXPECT_TRUE(arrow->IsGuideCircleShown());
  const DotLine::Vec2 a = View()->layout.GetDotPosition(first.pointPair->start);
  const DotLine::Vec2 b = View()->layout.GetDotPosition(first.pointPair->end);
  const DotLine::Vec2 to = View()->layout.GetDotPosition(*first.point);
  EXPECT_NEAR(arrow->guideCircle->object().transform().position().x, (a.x + b.x) / 2, 1e-3);
  EXPECT_NEAR(arrow->guideCircle->object().transform().position().y, (a.y + b.y) / 2, 1e-3);
  EXPECT_NEAR(arrow->head->object().transform().position().x, to.x, 1e-3);
  EXPECT_NEAR(arrow->head->object().transform().position().y, to.y, 1e-3);

  // Grabbing the line hides the ring and the line, shows the arms and rings its two ends.
  const DotLine::LinePtr grabbed = Board().FindLine(first.pointPair->start, first.pointPair->end, true);
  ASSERT_NE(grabbed, nullptr);
  Drag(first, 0.6f);
  EXPECT_FALSE(arrow->IsGuideCircleShown());
  EXPECT_FALSE(View()->GetLineItem(grabbed)->lineRenderer->enabled());
  EXPECT_TRUE(View()->ArmLine(0, true)->lineRenderer->enabled());
  EXPECT_TRUE(View()->ArmLine(0, false)->lineRenderer->enabled());
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Dot(first.pointPair->start)->CircleScale(), 1);
  EXPECT_FLOAT_EQ(Dot(first.pointPair->end)->CircleScale(), 1);
  // Let go short of the dot: the arms go, the line bounces back, the rings shrink away.
  driver.Up();
  EXPECT_TRUE(View()->IsBouncing(0));
  EXPECT_TRUE(View()->CurveLine(0)->lineRenderer->enabled());
  EXPECT_EQ(View()->CurveLine(0)->lineRenderer->pointCount(), 15);
  EXPECT_FALSE(View()->ArmLine(0, true)->lineRenderer->enabled());
  EXPECT_FALSE(View()->GetLineItem(grabbed)->lineRenderer->enabled());
  StepSeconds(1.1);
  EXPECT_FALSE(View()->IsBouncing(0));
  EXPECT_FALSE(View()->CurveLine(0)->lineRenderer->enabled());
  EXPECT_TRUE(View()->GetLineItem(grabbed)->lineRenderer->enabled());
  EXPECT_TRUE(arrow->IsGuideCircleShown());  // back where it was once the bounce ended
  EXPECT_FLOAT_EQ(Dot(first.pointPair->start)->CircleScale(), 0);

  // The guide's moves, one item per line after every hook; the hook dot's halo was shown.
  while (Board().IsUsingHint() && Board().ShownHint()) {
    const DotLine::DotLineStep step = *Board().ShownHint();
    Drag(step);
    ExpectOneItemPerLine();
  }
  ASSERT_FALSE(Board().IsGameOn());  // won
  EXPECT_FALSE(arrow->IsArrowShown());
  EXPECT_TRUE(View()->IsSuccessAnimPlaying());
  DotLine::DotItem* end = Dot(Board().Lines().front()->startPoint);
  // 0.3 s, then the burst of every line's ends over 1 s, then LevelComplete, once.
  StepSeconds(0.8);
  EXPECT_GT(end->WapperScale(), 0.5f);
  EXPECT_LT(end->WapperScale(), 2);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.4);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(View()->IsSuccessAnimPlaying());
  StepSeconds(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(View()->IsSuccessAnimPlaying());
  EXPECT_FLOAT_EQ(end->WapperScale(), 2);
  EXPECT_FLOAT_EQ(end->WapperAlpha(), 0);
  StepSeconds(1.0);
  EXPECT_EQ(completions, 1);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
}

TEST_P(DotLineRoad, LineItemsFollowHooksSplitsUndoAndSwitches) {
  LevelManager::StartLevel(GameType::DOTLINE, 2, 3);
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  GameUIEventBinder::Send(UIEventType::UI_Skip_NewbieGuide);
  StepSeconds(0.2);
  using DotLine::Point;
  using DotLine::PointPair;
  // (0,0)-(0,2) hooked onto (2,2) passes (1,2), the end of (1,2)-(1,3): that line is cut too.
  DotLine::DotLineLevel level;
  level.m = 0;
  level.lines = {DotLine::PackLineKey(PointPair(Point(0, 0), Point(0, 2)), 5),
                 DotLine::PackLineKey(PointPair(Point(1, 2), Point(1, 3)), 5)};
  level.graphs = level.lines;
  level.hints = {MakeHint(2, 2, PointPair(Point(0, 0), Point(0, 2)))};
  Board().SetLevelData(level);
  runtime.Step();
  ExpectOneItemPerLine();
  ASSERT_EQ(View()->LineItemCount(), 2u);
  ASSERT_TRUE(Board().TryHook(PointPair(Point(0, 0), Point(0, 2)), Point(2, 2)));
  runtime.Step();
  ExpectOneItemPerLine();
  EXPECT_EQ(View()->LineItemCount(), 4u);
  // The hook dot's halo fades when the step is undone; the hooked line comes back bouncing.
  Board().Undo();
  ExpectOneItemPerLine();
  EXPECT_EQ(View()->LineItemCount(), 2u);
  const DotLine::LinePtr restored = Board().FindLine(Point(0, 0), Point(0, 2), true);
  ASSERT_NE(restored, nullptr);
  EXPECT_FALSE(View()->GetLineItem(restored)->lineRenderer->enabled());
  EXPECT_TRUE(View()->IsBouncing(0));
  EXPECT_EQ(View()->CurveLine(0)->lineRenderer->colorAtStart, View()->GetLineItem(restored)->GetDotLineColor());
  StepSeconds(1.1);
  EXPECT_TRUE(View()->GetLineItem(restored)->lineRenderer->enabled());
  EXPECT_FALSE(View()->IsBouncing(0));

  // A win whose level is restarted before the success burst ends is never reported.
  int completions = 0;
  UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [&completions](UIEvent&) { ++completions; });
  level.graphs = {DotLine::PackLineKey(PointPair(Point(0, 0), Point(2, 2)), 5),
                  DotLine::PackLineKey(PointPair(Point(2, 2), Point(0, 2)), 5),
                  DotLine::PackLineKey(PointPair(Point(1, 2), Point(1, 3)), 5)};
  Board().SetLevelData(level);
  runtime.Step();
  ASSERT_TRUE(Board().TryHook(PointPair(Point(0, 0), Point(0, 2)), Point(2, 2)));
  ASSERT_FALSE(Board().IsGameOn());
  EXPECT_TRUE(View()->IsSuccessAnimPlaying());
  StepSeconds(0.6);
  Board().ResetGame();
  EXPECT_FALSE(View()->IsSuccessAnimPlaying());
  StepSeconds(1.5);
  EXPECT_EQ(completions, 0);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);

  // Puzzle: both sets get items; a switch recolours them and moves them back or forth.
  level.m = 2;
  level.lines = {DotLine::PackLineKey(PointPair(Point(0, 0), Point(2, 0)), 5)};
  level.extras = {DotLine::PackLineKey(PointPair(Point(0, 4), Point(2, 4)), 5)};
  level.hints = {};
  Board().SetLevelData(level);
  runtime.Step();
  ExpectOneItemPerLine();
  ASSERT_EQ(View()->LineItemCount(), 2u);
  const DotLine::LinePtr extra = Board().FindLine(Point(0, 4), Point(2, 4), false);
  ASSERT_NE(extra, nullptr);
  DotLine::DotLineItem* item = View()->GetLineItem(extra);
  EXPECT_EQ(item->lineRenderer->sortingOrder, item->sortingOrder - 5);
  EXPECT_FALSE(item->shadowRenderer->enabled());
  StepSeconds(0.5);  // the zoom of the level's start is over
  ASSERT_TRUE(Board().SwitchLines());
  runtime.Step();
  ExpectOneItemPerLine();
  EXPECT_EQ(item->lineRenderer->sortingOrder, item->sortingOrder);
  EXPECT_TRUE(item->shadowRenderer->enabled());
  EXPECT_EQ(item->lineRenderer->colorAtStart, item->colorPair->mainColor);
  // The dots of the set now active zoom once, to 1.2 and back; the others stay.
  float peak = 0, other = 0;
  for (int frame = 0; frame < 8; ++frame) {
    runtime.Step();
    peak = std::max(peak, Dot(Point(0, 4))->DotScale());
    other = std::max(other, Dot(Point(0, 0))->DotScale());
  }
  EXPECT_NEAR(peak, 1.2f, 1e-3);
  EXPECT_NEAR(other, 1, 1e-4);
  EXPECT_NEAR(Dot(Point(0, 4))->DotScale(), 1, 1e-4);
  // A reset puts the items back to the level's lines.
  Board().ResetGame();
  runtime.Step();
  ExpectOneItemPerLine();
  EXPECT_EQ(View()->LineItemCount(), 2u);

  // A pull that would cross a line: a marker where it crosses, and the line bounces back.
  level.m = 0;
  level.lines = {DotLine::PackLineKey(PointPair(Point(0, 1), Point(2, 1)), 5),
                 DotLine::PackLineKey(PointPair(Point(3, 0), Point(3, 3)), 5)};
  level.extras = {};
  Board().SetLevelData(level);
  runtime.Step();
  Drag(DotLine::DotLineStep(Point(0, 2), PointPair(Point(3, 0), Point(3, 3))), 1.0f - 1e-3f);
  EXPECT_EQ(View()->Touch()->Crosses().size(), 1u);
  Shot("dotline_cross");
  driver.Up();
  EXPECT_TRUE(View()->IsBouncing(0));
  EXPECT_EQ(Board().Lines().size(), 2u);
}

TEST_P(DotLineRoad, APressOnTheShellsPauseDialogDoesNotGrabTheLineUnderIt) {
  LevelManager::StartLevel(GameType::DOTLINE, 2, 3);
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  GameUIEventBinder::Send(UIEventType::UI_Skip_NewbieGuide);
  StepSeconds(0.2);
  const DotLine::DotLineStep move = DotLine::HintToStep(Board().LevelData()->hints.back(), 5);
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/TopBar/btnPause"));
  StepSeconds(1.0);
  ASSERT_TRUE(TopIs(UIType::PauseView));
  Drag(move, 0.5f);
  EXPECT_FALSE(Board().IsTouchingLine());
  driver.Up();
  EXPECT_FALSE(Board().HasUserSteps());
}

TEST_P(DotLineRoad, TheBounceFollowsTheConfiguredCurve) {
  LevelManager::StartLevel(GameType::DOTLINE, 2, 3);
  StepSeconds(1.0);
  ASSERT_NE(View(), nullptr);
  GameUIEventBinder::Send(UIEventType::UI_Skip_NewbieGuide);
  StepSeconds(0.2);
  const DotLine::DotLineStep move = DotLine::HintToStep(Board().LevelData()->hints.back(), 5);
  // How far the curve's middle sample is from the straight line, half a second into a bounce.
  auto bendAtHalfASecond = [&] {
    Drag(move, 0.5f);
    driver.Up();
    StepSeconds(0.5);
    const DotLine::Vec2 a = View()->layout.GetDotPosition(move.pointPair->start);
    const DotLine::Vec2 b = View()->layout.GetDotPosition(move.pointPair->end);
    const engine::Vector3 mid = View()->CurveLine(0)->lineRenderer->PointAt(7);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float bend = std::abs((mid.x - a.x) * dy - (mid.y - a.y) * dx) / std::hypot(dx, dy);
    StepSeconds(0.7);
    return bend;
  };
  const std::optional<engine::Curve> saved = View()->dotLineConfigs->lineBounceCurve;
  View()->SetBounceCurve(std::nullopt);
  const float elastic = bendAtHalfASecond();
  // A curve that holds the bend until the very end.
  View()->SetBounceCurve(engine::Curve{{0, 0, 0, 0}, {0.95f, 0, 0, 0}, {1, 1, 0, 0}});
  const float held = bendAtHalfASecond();
  View()->SetBounceCurve(saved);
  EXPECT_LT(elastic, View()->layout.itemWidth * 0.1f);
  EXPECT_GT(held, View()->layout.itemWidth * 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, DotLineRoad, ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{1080, 1920}));

}  // namespace
