/*
 * Links the shell's events to the game view and starts the level after a short delay. OnStart
 * installs the win callback and schedules InitLevel, which decodes the loader's current level and
 * hands it to the view. The shell's handlers do nothing when no game view is set.
 */
#include "games/colour/inkfold/inkfold_game_controller.h"

#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/colour/inkfold/inkfold_game_view.h"
#include "games/colour/inkfold/inkfold_level_loader.h"

void InkfoldGameController::OnStart() {
  if (inkfoldGame == nullptr) return;
  inkfoldGame->gameSuccessEvent = [this] { OnGameSuccess(); };
  CallLater("InitLevel", kInitDelay, [this] { InitLevel(); });
}

bool InkfoldGameController::HasLevel() const { return inkfoldGame != nullptr && inkfoldGame->game.LevelData().has_value(); }

void InkfoldGameController::InitLevel() {
  if (inkfoldGame == nullptr) return;
  const Inkfold::InkfoldLevelZip* zip = InkfoldLevelLoader::CurrentLevel();
  if (zip == nullptr) {
    // Only a scene opened without the level manager gets here: the loader refuses every level
    // it cannot hand over. The board shows no level.
    DebugLog::LogError("colour-flood: no level to play");
    inkfoldGame->SetLevelData(std::nullopt);
    return;
  }
  inkfoldGame->SetLevelData(
      Inkfold::InkfoldLevelCodec::Decode(*zip, inkfoldGame->game.Configs(), Inkfold::kVerticalItemCount));
  if (LevelManager::IsGuideLevel()) inkfoldGame->game.ShowLevelGuide();
}

void InkfoldGameController::OnResetEvent(UIEvent&) {
  if (inkfoldGame == nullptr) return;
  // Undoes the switch-off in OnHintEvent, so the hint can be asked for again after a reset.
  GameUIEventBinder::SetHintButtonInteractable(true);
  inkfoldGame->ResetGame();
}

void InkfoldGameController::OnHintEvent(UIEvent&) {
  if (inkfoldGame == nullptr) return;
  GameUIEventBinder::SetHintButtonInteractable(false);
  inkfoldGame->ShowGameHint();
}

void InkfoldGameController::OnSkipGuideEvent(UIEvent&) {
  if (inkfoldGame != nullptr) inkfoldGame->game.HideLevelGuide();
}

// Runs only through the callback OnStart installs on inkfoldGame, so the pointer is known to be
// set. The delay comes from the same SuccessWaveDuration call that InkfoldGameView uses for its
// own end-of-wave call, which keeps the two in step.
void InkfoldGameController::OnGameSuccess() {
  inkfoldGame->game.HideLevelGuide();
  // Buttons off now; LevelComplete once the success wave has ended.
  ReportWin(Inkfold::InkfoldGame::SuccessWaveDuration(Inkfold::kHorizontalSize, Inkfold::kVerticalItemCount));
}
