// The colour-flood rules on the board: a decoded level with its move limit (the length of its
// stored solution), the win when one colour other than the holder colour is left, the success
// wave, and hints that replay the stored solution one step at a time. The colour menu's state
// (its colours, the picked one, the moves left, the level guide) lives here too, so that the
// rules and the menu are tested without the engine; the scene's views draw from it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {

// The colour column beside the board: one toggle per colour of the level, the first switched
// on by every SetColors, and the number of moves left.
class InkfoldColorMenu {
 public:
  // Raised with the colour the player (or SetColors) picked.
  std::function<void(const Rgba&)> colorChanged;

  void SetSolveCount(int count) { solveCount = count; }
  int SolveCount() const { return solveCount; }
  // One toggle per colour, the first switched on and reported as picked. An empty list (a
  // level of holder cells only) shows no toggle and picks nothing.
  void SetColors(const std::vector<Rgba>& list);
  const std::vector<Rgba>& Colors() const { return colors; }
  // The toggle the player switched on; ignored for a toggle that is not shown.
  void Check(int index);
  int Checked() const { return checked; }
  // The index of the first shown toggle of the colour, none when no toggle shows it.
  std::optional<int> IndexOf(const Rgba& color) const;

  // The level guide: first the hand at the colours, after the view's 5 s the hand at the
  // board; hidden by HideLevelGuide.
  void ShowLevelGuide();
  void AdvanceLevelGuide();
  void HideLevelGuide();
  bool IsLevelGuide() const { return isLevelGuide; }
  bool GuideAtBoard() const { return guideAtBoard; }
  // Grows by one whenever the guide is shown anew, so a view can restart its timer.
  unsigned GuideVersion() const { return guideVersion; }

 private:
  std::vector<Rgba> colors;
  int checked = -1;
  int solveCount = 0;
  bool isLevelGuide = false;
  bool guideAtBoard = false;
  unsigned guideVersion = 0;
};

class InkfoldGame : public BaseInkfoldGame {
 public:
  explicit InkfoldGame(const InkfoldConfigs& configs = InkfoldConfigs::Default());

  // Raised when the level is won, before the success wave.
  std::function<void()> gameSuccessEvent;
  // Raised right after gameSuccessEvent: the view plays the wave and, SuccessWaveDuration()
  // later, calls OnSuccessAnimEnd.
  std::function<void()> playSuccessWave;
  // Raised by OnSuccessAnimEnd.
  std::function<void()> successAnimEnd;

  InkfoldColorMenu& ColorMenu() { return inkfoldColorMenu; }
  const InkfoldColorMenu& ColorMenu() const { return inkfoldColorMenu; }

  void SetLevelData(std::optional<InkfoldLevelState> level);
  const std::optional<InkfoldLevelState>& LevelData() const { return levelData; }
  void ResetGame();
  void ShowGameHint();
  void Undo() {}
  void ShowLevelGuide() { inkfoldColorMenu.ShowLevelGuide(); }
  void HideLevelGuide() { inkfoldColorMenu.HideLevelGuide(); }
  void StopHintAnim();
  void OnSuccessAnimEnd();

  bool IsGameOn = false;
  bool IsColorLocked = false;
  const Rgba& AliveColor() const { return aliveColor; }
  int MaxCount() const { return maxCount; }
  bool IsUsingHint() const { return isUsingHint; }
  std::size_t HintsLeft() const { return hints.size(); }
  // The hint step the arrow points at, none while it is hidden.
  const std::optional<InkfoldStep>& ShownHint() const { return shownHint; }
  // Grows by one whenever the arrow is shown anew or hidden.
  unsigned HintVersion() const { return hintVersion; }

  // The waves of the success bounce on a board of `columns` x `rows` cells, in the order they
  // play: wave k holds the cells whose x + y is 2k - 1 or 2k.
  static std::vector<std::vector<Point>> SuccessWaves(int columns, int rows);
  static constexpr float kWaveDelay = 0.05f;
  static constexpr float kBounceDuration = 0.4f;
  // From the start of the wave to OnSuccessAnimEnd: (waves - 1) x 0.05 s + 0.4 s.
  static float SuccessWaveDuration(int columns, int rows);

 protected:
  bool CanTap() const override;
  void OnStepCountChanged(int stepCount) override;
  void OnFloodDone() override;

 private:
  void ShowNextHintStep();
  void ShowHintStep(const InkfoldStep& step);
  void SetShownHint(std::optional<InkfoldStep> step);
  void OnGameWon();
  bool IsTapColorAllowed() const { return !IsColorLocked || CurrentColor == aliveColor; }
  bool IsNotHolderColor(const Rgba& color) const { return !(color == Configs().holderColor); }

  InkfoldColorMenu inkfoldColorMenu;
  std::optional<InkfoldLevelState> levelData;
  std::vector<InkfoldStep> hints;  // the next step on top (the back)
  int maxCount = 0;
  bool isUsingHint = false;
  Rgba aliveColor;
  std::optional<InkfoldStep> shownHint;
  unsigned hintVersion = 0;
};

}  // namespace Inkfold
