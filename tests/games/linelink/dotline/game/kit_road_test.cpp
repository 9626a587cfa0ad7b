// The dot-line game on the games' test kit: the road of a level through the shell and autoplay
// of every shipped level through the input path (each step of the level's hints dragged from a
// point of its line to its dot on the screen, a switch step as two taps), at both phone sizes.
#include "engine/core/object.h"
#include "engine/world/camera.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"
#include "tests/support/games/game_road.h"

namespace {

struct DotLineAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::DOTLINE; }
  DotLineGameView* View() const {
    auto* c = engine::Object::FindFirstComponent<DotLineGameController>();
    return c ? c->dotLineGame : nullptr;
  }
  DotLine::DotLineGame& Board() const { return View()->game; }
  engine::Vector2 At(const DotLine::Point& p) const { return View()->DotScreenPoint(p); }
  bool OnLine(engine::Vector2 screen, const DotLine::PointPair& pair) const {
    const engine::Vector3 w = engine::WorldCamera::Main()->ScreenToWorld(screen);
    auto line = View()->Touch()->FindTouchedLine({w.x, w.y});
    return line && line->Pair() == pair;
  }

  bool Ready() override { return View() != nullptr && Board().LevelData().has_value() && Board().IsGameOn(); }
  bool Won() override { return Board().CheckWin(); }
  double WinSeconds() const override { return 1.5; }

  // A press on a point of the step's line that picks that line, pulled to the step's dot.
  void Drag(engine::InputDriver& driver, const DotLine::DotLineStep& step, float part = 1) const {
    const engine::Vector2 a = At(step.pointPair->start), b = At(step.pointPair->end), to = At(*step.point);
    engine::Vector2 from = (a + b) * 0.5f;
    for (float t : {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.35f, 0.65f, 0.3f, 0.7f}) {
      if (OnLine(a + (b - a) * t, *step.pointPair)) {
        from = a + (b - a) * t;
        break;
      }
    }
    driver.Down(from);
    for (int i = 1; i <= 4; ++i) driver.MoveTo(from + (to - from) * (part * static_cast<float>(i) / 4.0f));
    if (part >= 1) driver.Up();
  }
  // Two taps on a dot that no line runs through switch the line set.
  void Switch(engine::InputDriver& driver) const {
    DotLine::Point spot(4, 4);
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 5; ++y) {
        const engine::Vector3 w = engine::WorldCamera::Main()->ScreenToWorld(At(DotLine::Point(x, y)));
        if (!View()->Touch()->FindTouchedLine({w.x, w.y})) spot = DotLine::Point(x, y);
      }
    }
    driver.TapAt(At(spot));
    driver.TapAt(At(spot));
  }
  void PlayToWin(engine::InputDriver& driver) override {
    // The guide shows the level's steps itself; elsewhere the hints do, as the hint button asks.
    if (!Board().IsLevelGuide() && !Board().IsUsingHint()) Board().ShowGameHint();
    for (int i = 0; i < 100 && Board().IsGameOn() && Board().ShownHint(); ++i) {
      const DotLine::DotLineStep step = *Board().ShownHint();
      if (step.IsEmpty()) {
        Switch(driver);
      } else {
        Drag(driver, step);
      }
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    if (!Board().IsLevelGuide() && !Board().IsUsingHint()) Board().ShowGameHint();
    if (Board().ShownHint() && !Board().ShownHint()->IsEmpty()) Drag(driver, *Board().ShownHint(), 0.5f);
  }
};

class DotLineKitRoad : public game_kit_test::GameRoad {
 protected:
  void SetUp() override {
    DotLineLevelLoader::ResetShared();
    GameRoad::SetUp();
  }
  void TearDown() override {
    GameRoad::TearDown();
    DotLineLevelLoader::ResetShared();
  }
};

TEST_P(DotLineKitRoad, ALevelFromTheSectionListToTheNextLevel) {
  DotLineAdapter game;
  RunRoad(game);
}

TEST_P(DotLineKitRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  DotLineAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DotLineKitRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
