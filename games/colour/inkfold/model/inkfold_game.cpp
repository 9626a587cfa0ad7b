/*
 * Runs a level from its reset to its win and feeds the colour menu. ResetGame loads the start
 * colours, the hint stack and the move limit; CanTap then gates the taps, and OnFloodDone chooses
 * between the next hint, a win and playing on. The menu reports a picked colour through a callback
 * that sets CurrentColor, which the hint lock compares with the colour of the shown step.
 */
#include "games/colour/inkfold/model/inkfold_game.h"

#include <algorithm>

namespace Inkfold {

void InkfoldColorMenu::SetColors(const std::vector<Rgba>& list) {
  colors = list;
  // A level of holder cells only has no colour to offer: no toggle is shown and nothing is
  // picked, where reading the first colour of the empty list would read past its end.
  if (colors.empty()) {
    checked = -1;
    return;
  }
  checked = 0;
  if (colorChanged) colorChanged(colors[0]);
}

void InkfoldColorMenu::Check(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return;
  checked = index;
  if (colorChanged) colorChanged(colors[static_cast<std::size_t>(index)]);
}

std::optional<int> InkfoldColorMenu::IndexOf(const Rgba& color) const {
  auto it = std::find(colors.begin(), colors.end(), color);
  if (it == colors.end()) return std::nullopt;
  return static_cast<int>(it - colors.begin());
}

void InkfoldColorMenu::ShowLevelGuide() {
  isLevelGuide = true;
  guideAtBoard = false;
  ++guideVersion;
}

void InkfoldColorMenu::AdvanceLevelGuide() {
  if (isLevelGuide) guideAtBoard = true;
}

void InkfoldColorMenu::HideLevelGuide() {
  isLevelGuide = false;
  guideAtBoard = false;
}

InkfoldGame::InkfoldGame(const InkfoldConfigs& configs) : BaseInkfoldGame(configs) {
  // Connected before a level can arrive, because SetColors reports the first colour through it.
  inkfoldColorMenu.colorChanged = [this](const Rgba& color) { CurrentColor = color; };
}

void InkfoldGame::SetLevelData(std::optional<InkfoldLevelState> level) {
  levelData = std::move(level);
  ResetGame();
}

void InkfoldGame::ResetGame() {
  ResetBoardState();
  StopHintAnim();
  IsColorLocked = false;
  // The steps of a level shown before must not be hinted on the empty board.
  hints.clear();
  if (!levelData || !SetItemColors(levelData->itemColors)) {
    maxCount = 0;
    inkfoldColorMenu.SetSolveCount(0);
    SetAllItemsColor(Configs().holderColor);
    return;
  }
  // Steps are stored last move first, so the back is the first to play: of three stored steps the
  // third is hinted first, and the limit is 3.
  for (const InkfoldStep& step : levelData->userSteps) hints.push_back(step);
  maxCount = static_cast<int>(hints.size());
  inkfoldColorMenu.SetSolveCount(maxCount);
  std::vector<Rgba> colors;
  for (const Rgba& color : levelData->itemColors) {
    if (IsNotHolderColor(color) && std::find(colors.begin(), colors.end(), color) == colors.end()) colors.push_back(color);
  }
  inkfoldColorMenu.SetColors(colors);
  IsGameOn = true;
}

bool InkfoldGame::CanTap() const {
  if (!IsGameOn) return false;
  if (static_cast<int>(UserSteps().size()) >= maxCount) return false;
  return IsTapColorAllowed();
}

void InkfoldGame::OnStepCountChanged(int stepCount) { inkfoldColorMenu.SetSolveCount(maxCount - stepCount); }

void InkfoldGame::OnFloodDone() {
  if (isUsingHint) {
    // A step is popped when it is shown, so an empty stack here means the last hinted flood has
    // finished and the win test may run.
    if (!hints.empty()) {
      ShowNextHintStep();
      return;
    }
    StopHintAnim();
  }
  std::vector<Rgba> left;
  for (const Rgba& color : GetItemColors()) {
    if (IsNotHolderColor(color) && std::find(left.begin(), left.end(), color) == left.end()) left.push_back(color);
  }
  // Holder cells are not counted, so a board of holder cells only gives 0 and no win.
  if (left.size() == 1) OnGameWon();
}

void InkfoldGame::ShowGameHint() {
  if (!IsGameOn || isUsingHint) return;
  // Stored steps fit the start colours only. The reset also clears isUsingHint, so the flag is set
  // after it.
  if (HasUserSteps()) ResetGame();
  isUsingHint = true;
  ShowNextHintStep();
}

void InkfoldGame::ShowNextHintStep() {
  if (IsGameOn && isUsingHint && !hints.empty()) {
    InkfoldStep step = hints.back();
    hints.pop_back();
    ShowHintStep(step);
    return;
  }
  SetShownHint(std::nullopt);
}

void InkfoldGame::ShowHintStep(const InkfoldStep& step) {
  IsAllPointAlive = false;
  ClearAlivePoints();
  // Collected on the board as the earlier floods left it, so the whole present area of the step's
  // cell is alive.
  AddAlivePoints(CollectArea(step.point));
  IsColorLocked = true;
  aliveColor = step.color;
  SetShownHint(step);
}

void InkfoldGame::SetShownHint(std::optional<InkfoldStep> step) {
  shownHint = std::move(step);
  ++hintVersion;
}

void InkfoldGame::StopHintAnim() {
  isUsingHint = false;
  SetShownHint(std::nullopt);
}

void InkfoldGame::OnGameWon() {
  if (gameSuccessEvent) gameSuccessEvent();
  IsGameOn = false;
  if (playSuccessWave) playSuccessWave();
}

void InkfoldGame::OnSuccessAnimEnd() {
  if (successAnimEnd) successAnimEnd();
}

// Each wave zigzags down and to the right between two neighbouring diagonals. On 3 x 3 cells the
// waves hold 1, 5 and 3 cells; the second runs (0,2), (0,1), (1,1), (1,0), (2,0).
std::vector<std::vector<Point>> InkfoldGame::SuccessWaves(int columns, int rows) {
  std::vector<std::vector<Point>> waves;
  if (columns <= 0 || rows <= 0) return waves;
  // First the waves that start on the left column, every second row from the bottom.
  for (int y0 = 0; y0 <= rows - 1; y0 += 2) {
    std::vector<Point> wave;
    int x = 0;
    int y = y0;
    while (true) {
      wave.emplace_back(x, y);
      --y;
      if (y < 0) break;
      wave.emplace_back(x, y);
      ++x;
      if (x >= columns) break;
    }
    waves.push_back(std::move(wave));
  }
  // Then those that start on the top row, every second column.
  for (int x0 = 1; x0 < columns; x0 += 2) {
    std::vector<Point> wave;
    int x = x0;
    int y = rows - 1;
    while (true) {
      wave.emplace_back(x, y);
      ++x;
      if (x >= columns) break;
      wave.emplace_back(x, y);
      --y;
      if (y < 0) break;
    }
    waves.push_back(std::move(wave));
  }
  return waves;
}

float InkfoldGame::SuccessWaveDuration(int columns, int rows) {
  // The index of the last wave: the largest x + y, halved and rounded up. For 10 x 29 cells that
  // is 38 / 2 = 19, so the duration is 19 x 0.05 + 0.4 = 1.35 s.
  const int k = (columns - 1 + rows - 1 + 1) / 2;
  return static_cast<float>(k) * kWaveDelay + kBounceDuration;
}

}  // namespace Inkfold
