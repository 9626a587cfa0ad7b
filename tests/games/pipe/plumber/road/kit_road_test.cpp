// The pipe game on the games' test kit: the road of a level through the shell and autoplay of
// every shipped level through the input path (a tap at each cell's place on the screen, as
// often as the solution turns it), at both phone sizes.
#include "engine/core/object.h"
#include "engine/ui/rect_layout.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/plumber_level_store.h"
#include "games/pipe/plumber/main_ui.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/model/solution.h"
#include "tests/support/games/game_road.h"

namespace {

using namespace Plumber;

struct PlumberAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::PLUMBER; }
  LevelGenerator* Board() const { return LevelGenerator::Instance(); }

  bool Ready() override { return Board() != nullptr && !Board()->Cells().empty(); }
  bool Won() override { return Board()->Board().IsCompleted(); }
  double WinSeconds() const override { return 0.6; }

  std::optional<engine::Vector2> At(int cell) const {
    for (EmptyPipeComponent* c : Board()->Cells()) {
      if (c->Vertex == cell) return engine::ScreenCenter(*c->object().rectTransform());
    }
    return std::nullopt;
  }
  void PlayToWin(engine::InputDriver& driver) override {
    // The guide level's tutorial takes the taps it scripts: the shell's skip ends it.
    if (!Board()->Board().GuideQueue().empty()) UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
    const auto taps = SolveByTaps(Board()->Board().CurrentLevel());
    ASSERT_TRUE(taps.has_value());
    for (int cell : *taps) {
      const auto at = At(cell);
      ASSERT_TRUE(at.has_value()) << cell;
      driver.TapAt(*at);
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    const auto taps = SolveByTaps(Board()->Board().CurrentLevel());
    if (taps && !taps->empty()) {
      if (const auto at = At(taps->front())) driver.Down(*at);
    }
  }
};

class PlumberKitRoad : public game_kit_test::GameRoad {
 protected:
  void SetUp() override {
    PipeRecording::ResetForTests();
    PlumberLevelStore::ResetShared();
    GameRoad::SetUp();
  }
  void TearDown() override {
    GameRoad::TearDown();
    PipeRecording::ResetForTests();
    PlumberLevelStore::ResetShared();
  }
};

TEST_P(PlumberKitRoad, ALevelFromTheSectionListToTheNextLevel) {
  PlumberAdapter game;
  RunRoad(game);
}

TEST_P(PlumberKitRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  PlumberAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlumberKitRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
