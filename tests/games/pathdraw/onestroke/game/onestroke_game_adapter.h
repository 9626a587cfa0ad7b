// How the tests play the one-stroke scene as a player: the rule pages closed with their button,
// then the stored solution drawn with the finger at the screen points of the node views, one
// drag per run (lifted where a wormhole carries the stroke on).
#pragma once

#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "engine/core/object.h"
#include "engine/input/input_driver.h"
#include "games/pathdraw/onestroke/model/onestroke_touch.h"
#include "games/pathdraw/onestroke/onestroke_level_loader.h"
#include "tests/support/games/game_road.h"

namespace onestroke_test {

inline OneStrokeLevelLoader* Controller() { return OneStrokeLevelLoader::instance(); }

inline bool RulePagesOpen() { return ContextManager::Instance().FindContext(UIType::OnestrokeUserGuideView) != nullptr; }

// Taps the dialog's close button until every page of the level was shown and it is gone.
inline void CloseRulePages(engine::InputDriver& driver) {
  for (int i = 0; i < 8 && RulePagesOpen(); ++i) {
    driver.Tap("CanvasRoot/OnestrokeUserGuideView/Content/Panel/btnClose");
    driver.StepFrames(20);
  }
}

// A drag from node to node in a few frames.
inline void DragBetween(engine::InputDriver& driver, int from, int to, int frames = 4) {
  const engine::Vector2 a = Controller()->NodeScreenPoint(from), b = Controller()->NodeScreenPoint(to);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    driver.MoveTo(a + (b - a) * t);
  }
}

inline void DrawRun(engine::InputDriver& driver, const std::vector<int>& run) {
  driver.Down(Controller()->NodeScreenPoint(run.front()));
  for (std::size_t i = 1; i < run.size(); ++i) DragBetween(driver, run[i - 1], run[i]);
  driver.Up();
}

struct OneStrokeAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::ONESTROKE; }
  bool Ready() override { return Controller() != nullptr && Controller()->HasLevel(); }
  void PlayToWin(engine::InputDriver& driver) override {
    CloseRulePages(driver);
    OneStroke::OneStrokeLevelData level;
    level.nodes = Controller()->Board().nodesOri();
    level.steps = Controller()->Board().successSteps();
    for (const std::vector<int>& run : OneStroke::SolutionRuns(level)) DrawRun(driver, run);
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    CloseRulePages(driver);
    const std::vector<int>& steps = Controller()->Board().successSteps();
    driver.Down(Controller()->NodeScreenPoint(steps[0]));
    DragBetween(driver, steps[0], steps[1]);
    const engine::Vector2 a = Controller()->NodeScreenPoint(steps[1]), b = Controller()->NodeScreenPoint(steps[2]);
    driver.MoveTo(a + (b - a) * 0.5f);
  }
  bool Won() override { return Controller() != nullptr && Controller()->Board().IsWon(); }
  double WinSeconds() const override { return 0.2; }
};

}  // namespace onestroke_test
