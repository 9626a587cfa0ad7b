/*
 * Runs the game scene around the rules board. OnStart binds the board's events and schedules
 * InitLevel, which loads a guide level or an ordinary one. From then on the board reports back
 * through OnGameMessage and OnGameSuccess, which update the message line, the hint button and the
 * win state. On guide levels a helper compares the board with the tutorial's steps at the start
 * and after each touch, and moves the hand accordingly. The completed flag blocks resets, repeated
 * wins and the hint button until the next InitLevel.
 */
#include "games/linelink/numberlink/numberlink_game_controller.h"

#include "app/base/debug_log.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/shell/guide_hand.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"

using NumberLink::LinkError;
using NumberLink::Point;

namespace {

const char* const kUnexpectedGuide = "Unexcepted guide level for number link";

}  // namespace

// ---- Tutorials ----

Point NumberLinkGuideBase::Cell(int index) const { return numberLinkGame->game.IndexToPoint(index); }

// Exactly zero counts as done; any other value, on either side of zero, leaves the cell open.
bool NumberLinkGuideBase::IsDone(int index) const { return numberLinkGame->game.GetPointItemValue(Cell(index)) == 0; }

// Goes from cell to screen point to world point, and needs the board's view to be set. Without a
// main camera the screen coordinates are returned unchanged.
engine::Vector3 NumberLinkGuideBase::HandPosition(int index) const {
  const engine::Vector2 screen = numberLinkGame->view->CellScreenPoint(Cell(index));
  if (engine::WorldCamera* camera = engine::WorldCamera::Main()) return camera->ScreenToWorld(screen, 10);
  return {screen.x, screen.y, 0};
}

void NumberLinkAnimGuide::UpdateGuide(float delay) {
  if (IsDone(1)) {
    if (guideHand != nullptr) guideHand->StopGuideAnim();
    // Clearing the flag lets the hand start again if a later call finds cell 1 open once more.
    // While it is set, further touches do not restart the animation.
    isAnimRunning = false;
    return;
  }
  if (isAnimRunning) return;
  if (guideHand != nullptr) guideHand->StartMoveAnimCoroutine({HandPosition(1), HandPosition(7)}, 0.5f, delay);
  isAnimRunning = true;
}

void NumberLinkHandGuide::PlacePresetLines() {
  NumberLink::NumberLinkGame& game = numberLinkGame->game;
  // The stored solution has one line between 2 and 12 and two between 12 and 22. These calls put
  // two on the first pair and one on the second, so cell 2 has one too many, cell 22 one too few,
  // and cell 12 already has its three.
  game.AddLine(Cell(2), Cell(12), NumberLink::LineColour::Normal);
  game.AddLine(Cell(2), Cell(12), NumberLink::LineColour::Normal);
  game.AddLine(Cell(22), Cell(12), NumberLink::LineColour::Normal);
}

void NumberLinkHandGuide::StartGuide() {
  PlacePresetLines();
  // Cell 7, between 2 and 12, is left out of the locks because the first step asks for a tap
  // there.
  for (int index : LockGuidePoints) numberLinkGame->game.AddLockPoint(Cell(index));
}

// The step is derived from the board, not counted. With the preset lines cell 2 has two lines
// instead of one, so the tap step shows; once one is removed, cell 2 is done and 22 still lacks a
// line, so the drag step follows; when both are done the hand stops.
void NumberLinkHandGuide::UpdateGuide(float delay) {
  if (!IsDone(2)) {
    ShowTapStep(delay);
  } else if (IsDone(22)) {
    if (guideHand != nullptr) guideHand->StopGuideAnim();
  } else {
    ShowDragStep(delay);
  }
}

void NumberLinkHandGuide::ShowTapStep(float delay) {
  // guideType is 0 before any step, 1 for the tap and 2 for the drag; the test keeps each finished
  // touch from restarting the same animation.
  if (guideType == 1) return;
  if (guideHand != nullptr) guideHand->StartTapAnimCoroutine(HandPosition(7), 1.5f, delay);
  guideType = 1;
}

void NumberLinkHandGuide::ShowDragStep(float delay) {
  if (guideType == 2) return;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  NumberLink::NumberLinkGame& game = numberLinkGame->game;
  // The first step's locks include 12, 17 and 22, the cells of the coming drag, so all are cleared
  // and only 2 and 7 are locked.
  game.ClearLockPoints();
  game.AddLockPoint(Cell(2));
  game.AddLockPoint(Cell(7));
  if (guideHand != nullptr) guideHand->StartMoveAnimCoroutine({HandPosition(12), HandPosition(22)}, 0.5f, delay);
  guideType = 2;
}

void NumberLinkNoGuide::StartGuide() { DebugLog::LogError(kUnexpectedGuide); }
void NumberLinkNoGuide::PlacePresetLines() { DebugLog::LogError(kUnexpectedGuide); }
void NumberLinkNoGuide::UpdateGuide(float) { DebugLog::LogError(kUnexpectedGuide); }

// ---- Controller ----

NumberLinkGameController* NumberLinkGameController::Instance() {
  // Null when the current controller belongs to another game.
  return dynamic_cast<NumberLinkGameController*>(BaseGameController::instance());
}

void NumberLinkGameController::OnWake() { BaseGameController::OnWake(); }

// Called from both OnStart and InitLevel; assigning replaces the earlier handlers, so an event is
// still handled once.
void NumberLinkGameController::Bind() {
  if (numberLinkGame == nullptr) return;
  numberLinkGame->gameMesssageEvent = [this](LinkError error) { OnGameMessage(error); };
  numberLinkGame->successEvent = [this] { OnGameSuccess(); };
}

void NumberLinkGameController::OnDestroy() { BaseGameController::OnDestroy(); }

void NumberLinkGameController::OnStart() {
  Bind();
  CallLater("InitLevel", 0.1, [this] { InitLevel(); });
}

void NumberLinkGameController::InitLevel() {
  if (numberLinkGame == nullptr) return;
  Bind();
  completed = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  // The old helper goes before the new level is loaded, so that a previous tutorial cannot act on
  // this board.
  levelGuideHelper.reset();
  NumberLink::NumberLinkGame& game = numberLinkGame->game;
  if (NumberLinkLevelLoader::IsCurrentGuideLevel()) {
    isGuideLevel = true;
    game.levelData = NumberLinkLevelLoader::GetGuideLevel();
    game.ResetLevel();
    // Follows the reset because the helper adds its lines and locks to the fresh board.
    StartGuide();
  } else {
    isGuideLevel = false;
    const NumberLink::NumberLinkLevel* level = NumberLinkLevelLoader::CurrentLevel();
    if (!level) {
      // A level that cannot be played is treated as over, which makes ResetLevel and OnGameSuccess
      // return early.
      completed = true;
      game.levelData.reset();
      game.ResetLevel();
      RefuseLevel("number-link: section " + std::to_string(LevelManager::currentSection) + " level " +
                  std::to_string(LevelManager::currentLevel) + " cannot be played");
      return;
    }
    game.levelData = *level;
    game.ResetLevel();
  }
  RefreshHintButton();
}

void NumberLinkGameController::StartGuide() {
  // The hand is created once and reused by later guide levels; if that fails, the helpers run
  // without it.
  if (handObj == nullptr) {
    handObj = engine::Instantiate(kHandTemplate, nullptr);
    guideHand = handObj != nullptr ? handObj->GetComponent<GuideHand>() : nullptr;
  }
  const int index = NumberLinkLevelLoader::GetCurrentLevelIndex();
  if (index == 1) {
    levelGuideHelper = std::make_unique<NumberLinkHandGuide>(numberLinkGame, guideHand);
    ShowMessage("str_Tapoveraline");
  } else if (index == 0) {
    levelGuideHelper = std::make_unique<NumberLinkAnimGuide>(numberLinkGame, guideHand);
    ShowMessage("str_Slidetolink2");
  } else {
    // InitLevel gets here only with index 0 or 1, so this branch serves direct calls with another
    // index.
    levelGuideHelper = std::make_unique<NumberLinkNoGuide>(numberLinkGame, guideHand);
    DebugLog::LogError(kUnexpectedGuide);
  }
  levelGuideHelper->StartGuide();
  levelGuideHelper->UpdateGuide(0.5f);
}

void NumberLinkGameController::OnUpdate() {
  if (!isGuideLevel || !levelGuideHelper) return;
  const engine::Input& input = engine::Input::Instance();
  if (input.TouchCount() == 0) return;
  const engine::TouchPhase phase = input.TouchAt(0).phase;
  if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) levelGuideHelper->UpdateGuide(1.0f);
}

void NumberLinkGameController::RefreshHintButton() {
  const bool on = numberLinkGame != nullptr && !completed && numberLinkGame->game.CanShowHint();
  // The optional starts empty and so differs from both true and false: the first call always sets
  // the button, later ones only on a change.
  if (hintButtonOn_ == on) return;
  hintButtonOn_ = on;
  GameUIEventBinder::SetHintButtonInteractable(on);
}

void NumberLinkGameController::ShowLevelHint() {
  if (numberLinkGame == nullptr) return;
  numberLinkGame->game.ShowHint();
  RefreshHintButton();
}

void NumberLinkGameController::ResetLevel() {
  if (numberLinkGame == nullptr || completed) return;
  NumberLink::NumberLinkGame& game = numberLinkGame->game;
  // The hint is saved before the reset and restored after it, so that the player keeps it.
  game.SaveHint();
  game.ResetLevel();
  game.RestoreHint();
  // The helper outlives OnSkipGuide, so the preset lines return even after a skip, as long as the
  // level manager reports a guide level.
  if (LevelManager::IsGuideLevel() && levelGuideHelper) levelGuideHelper->PlacePresetLines();
  RefreshHintButton();
}

void NumberLinkGameController::OnSkipGuide() {
  // Cleared first, so that the message call below blanks the text instead of showing the guide's,
  // and OnUpdate stops advancing the tutorial.
  isGuideLevel = false;
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  if (numberLinkGame != nullptr) numberLinkGame->game.ClearLockPoints();
  OnGameMessage(LinkError::None);
}

void NumberLinkGameController::ShowMessage(const std::string& key) {
  // The key is recorded even when there is no text object to show it.
  messageKey = key;
  if (textMessage == nullptr) return;
  auto* multi = textMessage->GetOrAddComponent<MultiText>();
  multi->SetFixedText(key, key.empty() ? std::string() : LocalizeUtil::GetString(key));
}

void NumberLinkGameController::ShowGuideMessage() {
  ShowMessage(NumberLinkLevelLoader::GetCurrentLevelIndex() == 0 ? "str_Slidetolink2" : "");
}

void NumberLinkGameController::OnGameMessage(LinkError error) {
  switch (error) {
    case LinkError::None:
      if (isGuideLevel) {
        ShowGuideMessage();
      } else {
        ShowMessage("");
      }
      break;
    case LinkError::LineCrossed: ShowMessage("str_Linecannotbe"); break;
    case LinkError::NumberNotAllLinked: ShowMessage("str_Allnumbersmu"); break;
    case LinkError::LineLimitExceeded: ShowMessage(isGuideLevel ? "str_Tapoveraline" : "str_Tapoveraline1"); break;
  }
  RefreshHintButton();
}

void NumberLinkGameController::OnGameSuccess() {
  if (completed) return;
  // Set before the report, so a second success event cannot report the win twice.
  completed = true;
  NumberLinkLevelLoader::MarkGuideShown();
  if (guideHand != nullptr) guideHand->StopGuideAnim();
  ReportWin(0.5f);
}
