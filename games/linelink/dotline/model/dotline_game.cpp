/*
 * Runs one level on the board: it lays out the lines, tests for the win and replays the stored
 * solution as hints. ResetGame comes before play, since it turns the game on and fills the target
 * figure and the hint stack. During a hint, a hook, or a double tap on a switch step, brings up
 * the next step; undo is refused throughout and switching is refused except on a switch step. The
 * arrow and guide text are plain state for the views, and each change of the arrow raises the hint
 * version.
 */
#include "games/linelink/dotline/model/dotline_game.h"

namespace DotLine {

std::vector<std::string> GuideTextsForMode(DotLineMode mode) {
  switch (mode) {
    case DotLineMode::Mirror:
      return {"str_Dragthelinea", "str_Canonlycontr1"};
    case DotLineMode::Puzzle:
      return {"str_Dragthelinea"};
    default:
      return {"str_Dragthelinea", "str_Transformthe", "str_Linescannoti"};
  }
}

std::string SwitchTextForMode(DotLineMode mode) { return mode == DotLineMode::Puzzle ? "str_Switchthelin" : ""; }

void DotLineGame::SetLevelData(std::optional<DotLineLevel> level) {
  levelData = std::move(level);
  ResetGame();
}

void DotLineGame::ClearGame() {
  ClearDotLine();
  dotLineHints.clear();
  graphLines.clear();
  StopHintAnim();
  isLevelGuide = false;
  isGameOn = false;
}

void DotLineGame::ResetGame() {
  ClearGame();
  if (!levelData) return;
  SetGameMode(DotLineUtils::GetMode(levelData->m));
  isGameOn = true;
  // CheckWin compares the two vectors item by item, so both sides have to be normalized; the
  // target is done once here, the board at each test.
  graphLines = DotLineUtils::NormalizeLines(DecodeLines(levelData->graphs, cellSize));
  LoadHints();
  SetGameDotLines(levelData->lines, levelData->extras);
}

void DotLineGame::LoadHints() {
  // Steps are popped as they are shown, so the stack has to be refilled from the level before a
  // replay can start at the first move again.
  dotLineHints.clear();
  if (!levelData) return;
  for (const DotLineHint& h : levelData->hints) dotLineHints.push_back(HintToStep(h, cellSize));
}

bool DotLineGame::CheckWin() const { return DotLineUtils::NormalizeLines(LinePairs()) == graphLines; }

void DotLineGame::OnWin() {
  // Cleared before the events run, so undo and switching are already refused while they do.
  isGameOn = false;
  if (GetGameMode() == DotLineMode::Puzzle) {
    // Both sets join in the current colour.
    for (const LinePtr& line : Lines()) {
      line->colorPair = currentColorPair();
      line->isLineActive = true;
      if (events.lineChanged) events.lineChanged(line);
    }
    RefreshDots();
  }
  if (gameSuccessEvent) gameSuccessEvent();
  if (playSuccessAnim) playSuccessAnim();
}

void DotLineGame::ShowGameHint() {
  if (!isGameOn || isUsingHint) return;
  if (HasUserSteps()) ResetGame();
  isUsingHint = true;
  ShowHintStep();
}

void DotLineGame::ShowLevelGuide() {
  isLevelGuide = true;
  ShowGameHint();
}

void DotLineGame::ShowHintStep() {
  if (!isGameOn || !isUsingHint) {
    HideArrow();
    guideText.reset();
    return;
  }
  if (!dotLineHints.empty()) {
    DotLineStep step = dotLineHints.back();
    dotLineHints.pop_back();
    ShowHintStep(step);
    return;
  }
  // Out of steps: the hint ends, so that undo and a later hint work again.
  Log("No hint step");
  StopHintAnim();
  if (CheckWin()) OnWin();
}

void DotLineGame::ShowHintStep(const DotLineStep& step) {
  dotLineHint = step;
  // With every dot locked except the step's two ends and its target, only lines between open dots
  // can be grabbed and only open dots accept a hook.
  LockAllPoints();
  HintDisplay shown;
  shown.shown = true;
  // An empty step stands for a switch of the sets. It has no line or dot to read, so it must leave
  // before the dereferences below, and all dots stay locked.
  if (step.IsEmpty()) {
    shown.doubleTap = true;
    SetHint(shown);
    ShowGuideText();
    return;
  }
  RemoveLockedPoint(step.pointPair->start);
  RemoveLockedPoint(step.pointPair->end);
  RemoveLockedPoint(*step.point);
  shown.line = *step.pointPair;
  shown.to = *step.point;
  shown.guideCircle = isLevelGuide;
  shown.guideCircleAnim = isLevelGuide;
  SetHint(shown);
  ShowGuideText();
}

void DotLineGame::ShowGuideText() {
  if (!isLevelGuide || guideTextlist.empty()) {
    guideText.reset();
    return;
  }
  if (GetGameMode() == DotLineMode::Puzzle) {
    guideText = dotLineHint && dotLineHint->IsEmpty() ? switchLineText : guideTextlist.front();
  } else {
    // Outside Puzzle each step uses up one text: a list of three covers the first three steps and
    // a fourth shows none.
    guideText = guideTextlist.front();
    guideTextlist.erase(guideTextlist.begin());
  }
}

void DotLineGame::StopHintAnim() {
  isUsingHint = false;
  dotLineHint.reset();
  HideArrow();
  guideText.reset();
}

void DotLineGame::StopLevelGuide() {
  isLevelGuide = false;
  guideTextlist.clear();
  StopHintAnim();
  ClearLockedPoints();
  LoadHints();
}

void DotLineGame::OnUndo() {
  HideArrow();
  guideText.reset();
}

void DotLineGame::OnLineHooked() {
  if (isUsingHint) {
    // While steps remain the win test is skipped; after the last one the hint state is cleared
    // first and then the figure is tested.
    if (!dotLineHints.empty()) {
      ShowHintStep();
      return;
    }
    StopHintAnim();
  }
  if (CheckWin()) OnWin();
}

void DotLineGame::OnLineBounceEnd() {
  if (isLevelGuide && hint.guideCircle) {
    HintDisplay shown = hint;
    shown.guideCircleAnim = true;
    SetHint(shown);
  }
}

void DotLineGame::OnLineTouched() {
  if (isLevelGuide) {
    HintDisplay shown = hint;
    shown.guideCircleAnim = false;
    SetHint(shown);
  }
}

void DotLineGame::OnDoubleTap() {
  if (GetGameMode() == DotLineMode::Puzzle && isUsingHint && dotLineHint && dotLineHint->IsEmpty()) ShowHintStep();
}

bool DotLineGame::CanSwitchLines() const {
  return isGameOn && GetGameMode() == DotLineMode::Puzzle && (!isUsingHint || (dotLineHint && dotLineHint->IsEmpty()));
}

}  // namespace DotLine
