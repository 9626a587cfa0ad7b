// UnrollBallGame: the playing board. It builds the board from a level record, tests the track
// after every slide, rolls the ball along a completed track and shows the solution as a hint.
// Its scene controller (or the preview tool) listens to its three callback lists.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/motion/tween.h"
#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "games/gridlogic/unrollball/unrollball_base_game.h"

class SoundSource;

namespace UnrollBall {

class UnrollBallGame : public UnrollBallBaseGame {
 public:
  UnrollBallPlay play;
  std::vector<engine::Object*> hintItems;
  engine::Object* ball = nullptr;
  std::vector<std::function<void()>> successAnimEndAction;  // the ball animation has ended
  std::vector<std::function<void()>> successAction;         // a complete track was found
  std::vector<std::function<void()>> hintRemoveAction;      // the hint overlays were removed

  UnrollBallBoard& Board() override { return play.MutableBoard(); }

  void OnStart() override;
  void OnDestroy() override;

  // The level on the board (none: empty), hints removed, the board rebuilt.
  void SetLevelData(std::optional<UnrollBallLevel> level);
  // Rebuilds the board from the level; a level whose items are not square is logged ("Wrong
  // items") and the board stays as it was.
  void ResetLevel();
  // The win test on the tiles as they are; a complete track rolls the ball.
  void CheckLevelConnection();
  void ShowLevelHint();
  void ClearHintItems() override;

  bool IsWon() const { return play.State() == UnrollBallGameState::Ended; }
  bool IsBallRolling() const { return rolling_; }
  // Seconds of the success animation for a won path of `waypoints` points: the roll and the
  // ball's shrink.
  static float SuccessAnimSeconds(std::size_t waypoints) {
    return static_cast<float>(waypoints) * ITEM_ANIM_DURATION + kBallShrinkSeconds;
  }
  static constexpr float kBallShrinkSeconds = 0.15f;
  std::size_t LastWinWaypoints() const { return lastWaypoints_; }

 protected:
  bool AcceptsInput() const override { return play.State() == UnrollBallGameState::Started; }
  bool BeginMove(Slide slide) override { return play.BeginMove(slide); }
  void OnItemMoveStart() override { ClearHintItems(); }
  void OnItemMoveEnd() override;
  void OnLockedItemTouched() override;

 private:
  void PlaySuccessAnim(const std::vector<Point>& path);
  void PlaceBall();
  void StopLoop();

  engine::Handle<SoundSource> loopAudioSource;
  engine::Tween ballTween_;
  bool rolling_ = false;
  std::size_t lastWaypoints_ = 0;
};

}  // namespace UnrollBall
