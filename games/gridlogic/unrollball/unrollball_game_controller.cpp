/*
 * Connects the board to the shell and runs the tutorial. OnStart hooks the board's three callback
 * lists, and OnUpdate holds the level back until the board is laid out, then calls InitLevel,
 * which hands over either the tutorial level or the loader's current one. While showGuide is set,
 * a finished touch makes UpdateGuide read the tiles again, move the hand and choose which two
 * cells are open. A complete track comes back through OnSuccess, which ends the tutorial and
 * reports the win.
 */
#include "games/gridlogic/unrollball/unrollball_game_controller.h"

#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/gridlogic/unrollball/model/unrollball_guide.h"
#include "games/gridlogic/unrollball/unrollball_game.h"
#include "games/gridlogic/unrollball/unrollball_level_loader.h"

using UnrollBall::Point;

// Null when the running controller belongs to another game, because the cast is checked.
UnrollBallGameController* UnrollBallGameController::instance() {
  return dynamic_cast<UnrollBallGameController*>(BaseGameController::instance());
}

void UnrollBallGameController::OnStart() {
  if (game == nullptr) return;
  // The callbacks hold a handle instead of `this`: the lists belong to the board, and a call made
  // after the controller is gone finds null and does nothing.
  auto self = HandleAs<UnrollBallGameController>();
  game->successAnimEndAction.push_back([self] {
    if (auto* c = self.Get()) c->OnSuccessAnimEnd();
  });
  game->successAction.push_back([self] {
    if (auto* c = self.Get()) c->OnSuccess();
  });
  game->hintRemoveAction.push_back([self] {
    if (auto* c = self.Get()) c->OnHintRemoved();
  });
}

void UnrollBallGameController::OnUpdate() {
  // The board lays itself out on its first frame; the level starts once it has.
  if (!started_ && game != nullptr && game->IsLaidOut()) {
    // Set before the call, since InitLevel returns at once while started_ is false.
    started_ = true;
    InitLevel();
  }
  if (!showGuide) return;
  const engine::Input& input = engine::Input::Instance();
  // A frame that holds both a release and a new press is passed over, so the step is judged only
  // between touches.
  if (input.WasButtonReleased(engine::MouseButton::Left) && !input.WasButtonPressed(engine::MouseButton::Left)) {
    UpdateGuide(1.0f);
  }
}

bool UnrollBallGameController::HasLevel() const { return game != nullptr && game->play.LevelData().has_value(); }

void UnrollBallGameController::InitLevel() {
  if (game == nullptr) return;
  if (!started_) return;  // the first frame starts it
  if (LevelManager::IsGuideLevel()) {
    // A tutorial level that can't be loaded falls through to the ordinary level below, with the
    // guide off.
    if (std::optional<UnrollBall::UnrollBallLevel> guide = UnrollBallLevelLoader::LoadGuideLevel()) {
      game->SetLevelData(std::move(guide));
      showGuide = true;
      PrepareGuideHand();
      UpdateGuide(0.5f);
      return;
    }
  }
  showGuide = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  const UnrollBall::UnrollBallLevel* level = UnrollBallLevelLoader::CurrentLevel();
  if (level == nullptr) DebugLog::LogError("rolling-ball: no level to play");
  // With no level the board is still given an empty value, so it does not keep showing the
  // previous one.
  game->SetLevelData(level ? std::optional<UnrollBall::UnrollBallLevel>(*level) : std::nullopt);
}

void UnrollBallGameController::PrepareGuideHand() {
  game->Board().LockAllPoints();
  // The hand is made once and kept for later levels, and its GuideHand is looked up only at that
  // moment. Users of guideHand test for null because either step can come back empty.
  if (handObj == nullptr) {
    handObj = engine::Instantiate(kHandTemplate, nullptr);
    if (handObj != nullptr) handObj->transform().SetPosition({0, 0, 0});
    guideHand = handObj != nullptr ? handObj->GetComponent<GuideHand>() : nullptr;
  }
}

// Picks the step from the tiles themselves: a filled target cell means the step is done. With the
// steps 9 to 8 and 10 to 14, an empty 8 gives step one, a filled 8 with an empty 14 gives step
// two, and both filled stops the hand.
void UnrollBallGameController::UpdateGuide(float delay) {
  if (game == nullptr) return;
  UnrollBall::UnrollBallBoard& board = game->Board();
  // The steps name cells as high as 14, so a board of fewer than 16 cells would be read out of
  // range.
  if (board.CellCount() < 16) return;
  auto has = [&board](int index) { return board.Values()[static_cast<std::size_t>(index)] != 0; };
  const UnrollBall::GuideStep* step = nullptr;
  if (has(UnrollBall::kGuideSteps[0].to)) {
    if (has(UnrollBall::kGuideSteps[1].to)) {
      if (guideHand != nullptr) guideHand->StopGuideAnim();
      return;
    }
    // This step is already showing: returning here keeps the hand's running animation from
    // starting over at each release.
    if (guideType == 2) return;
    if (guideHand != nullptr) guideHand->StopGuideAnim();
    step = &UnrollBall::kGuideSteps[1];
    guideType = 2;
  } else {
    if (guideType == 1) return;
    step = &UnrollBall::kGuideSteps[0];
    guideType = 1;
  }
  // Everything is locked again before two cells are opened, which closes the pair of the step
  // before: in step two 10 and 14 are open, while 8 and 9 are shut.
  board.LockAllPoints();
  board.invisibleLockPoints.Remove(board.IndexToPoint(step->from));
  board.invisibleLockPoints.Remove(board.IndexToPoint(step->to));
  if (guideHand == nullptr) return;
  guideHand->StartMoveAnimCoroutine(
      {game->PointPosition(board.IndexToPoint(step->from)), game->PointPosition(board.IndexToPoint(step->to))}, 0.5f,
      delay);
}

void UnrollBallGameController::OnResetEvent(UIEvent&) {
  if (game != nullptr) game->ResetLevel();
}

void UnrollBallGameController::OnHintEvent(UIEvent&) {
  if (game == nullptr) return;
  // Stays off until the board reports through hintRemoveAction that the overlays are gone;
  // OnHintRemoved turns it on again.
  GameUIEventBinder::SetHintButtonInteractable(false);
  game->ShowLevelHint();
}

void UnrollBallGameController::OnSkipGuideEvent(UIEvent&) {
  showGuide = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  // Lifts the tutorial's locks; without this the player would be left with only the current step's
  // two cells.
  if (game != nullptr) game->Board().invisibleLockPoints.Clear();
}

// The delay is worked out from the won path, so the board must have stored its waypoint count
// before it calls successAction. Five waypoints give 5 x ITEM_ANIM_DURATION + 0.15 s for the
// shrink + 0.05 s of margin.
void UnrollBallGameController::OnSuccess() {
  showGuide = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  // The buttons go off now; LevelComplete follows when the ball has rolled home and shrunk.
  ReportWin(UnrollBall::UnrollBallGame::SuccessAnimSeconds(game != nullptr ? game->LastWinWaypoints() : 0) + 0.05f);
}

void UnrollBallGameController::OnHintRemoved() { GameUIEventBinder::SetHintButtonInteractable(true); }
