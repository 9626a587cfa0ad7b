/*
 * Starts a level once the board has laid itself out, then passes the shell's button events on to
 * the game model and the model's win back to the shell. The board's figure is set before the level
 * data in InitLevel, with or without a level. The hint button is switched off while a hint or
 * guide runs, and reset or skip-guide switches it on again.
 */
#include "games/linelink/dotline/dotline_game_controller.h"

#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"

void DotLineGameController::OnStart() {
  if (!dotLineGame) return;
  dotLineGame->game.gameSuccessEvent = [this] { OnWin(); };
  // A board started again before the success animation ends reports nothing.
  dotLineGame->gameClearedEvent = [this] { CancelWin(); };
}

void DotLineGameController::OnUpdate() {
  // The board lays itself out on its first frame; the level starts once it has.
  if (!started && dotLineGame && dotLineGame->IsLaidOut()) {
    // Set before the call so that later frames do not start the level again.
    started = true;
    InitLevel();
  }
}

bool DotLineGameController::HasLevel() const { return dotLineGame && dotLineGame->game.LevelData().has_value(); }

void DotLineGameController::InitLevel() {
  if (!dotLineGame) return;
  dotLineGame->game.RandomLineColor();
  const DotLine::DotLineLevel* level = DotLineLevelLoader::CurrentLevel();
  if (!level) {
    DebugLog::LogError("dot-line: no level to play");
    // An empty figure and no level data clear whatever the board held, and HasLevel then answers
    // false.
    dotLineGame->SetGraphPoints({});
    dotLineGame->game.SetLevelData(std::nullopt);
    return;
  }
  dotLineGame->SetGraphPoints(level->graphs);
  dotLineGame->game.SetLevelData(*level);
  // On a guide level undo is not enabled here; OnSkipGuideEvent does it when the guide is skipped.
  if (LevelManager::IsGuideLevel()) {
    StartLevelGuide();
  } else {
    GameUIEventBinder::EnableUndoButtonAfter(0.1f);
  }
}

void DotLineGameController::StartLevelGuide() {
  GameUIEventBinder::SetHintButtonInteractable(false);
  const DotLine::DotLineMode mode = DotLineLevelLoader::GetCurrentMode();
  dotLineGame->game.SetGuideTextList(DotLine::GuideTextsForMode(mode));
  // Only Puzzle levels have switches to explain, so the other modes get the guide texts alone.
  if (mode == DotLine::DotLineMode::Puzzle) dotLineGame->game.SetSwitchLineText(DotLine::SwitchTextForMode(mode));
  dotLineGame->game.ShowLevelGuide();
}

void DotLineGameController::OnResetEvent(UIEvent&) {
  if (!dotLineGame) return;
  dotLineGame->game.RandomLineColor();
  dotLineGame->game.ResetGame();
  // A hint that was running had switched the button off in OnHintEvent.
  GameUIEventBinder::SetHintButtonInteractable(true);
}

void DotLineGameController::OnHintEvent(UIEvent&) {
  if (!dotLineGame) return;
  GameUIEventBinder::SetHintButtonInteractable(false);
  dotLineGame->game.ShowGameHint();
}

void DotLineGameController::OnSkipGuideEvent(UIEvent&) {
  if (!dotLineGame) return;
  GameUIEventBinder::SetHintButtonInteractable(true);
  GameUIEventBinder::EnableUndoButtonAfter(0.1f);
  dotLineGame->game.StopLevelGuide();
}

void DotLineGameController::OnUndoEvent(UIEvent&) {
  if (dotLineGame) dotLineGame->game.Undo();
}

void DotLineGameController::OnWin() {
  // Runs on every win, guide level or not, and before the win is reported.
  DotLineLevelLoader::MarkGuideShown();
  ReportWin(kSuccessAnimSeconds);
}
