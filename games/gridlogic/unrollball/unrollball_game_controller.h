// UnrollBallGameController: the "UnrollBallGame" scene's link between the board and the shell.
// It takes the loader's checked level (or the tutorial level on the game's first level), answers
// the shell's hint, reset and skip-tutorial events (the game has no undo), drives the tutorial
// hand, and reports the win when a track is complete: the shell's buttons go off at once and
// LevelComplete follows when the ball has rolled home.
#pragma once

#include "frontend/shell/base_game_controller.h"

class GuideHand;
namespace engine {
class Object;
}

namespace UnrollBall {
class UnrollBallGame;
}

class UnrollBallGameController : public BaseGameController {
 public:
  static constexpr const char* kHandTemplate = "UnrollBall/GuideHand";

  UnrollBall::UnrollBallGame* game = nullptr;
  bool showGuide = false;
  engine::Object* handObj = nullptr;
  GuideHand* guideHand = nullptr;
  // 0 no tutorial step shown yet, 1 step one (cell 9 up into 8), 2 step two (10 right into 14).
  int guideType = 0;

  static UnrollBallGameController* instance();
  static bool RefreshLevelData() { return BaseGameController::RefreshLevelData(); }

  void OnStart() override;
  void OnUpdate() override;

  bool HasLevel() const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  void PrepareGuideHand();
  void UpdateGuide(float delay);
  void OnSuccess();
  void OnSuccessAnimEnd() {}
  void OnHintRemoved();

  bool started_ = false;
};
