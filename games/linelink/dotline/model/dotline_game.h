// The rules of a dot-line level on the board: the level record, the win test against the
// target figure, the hints that replay the stored solution one move at a time, and the guide
// of each mode with its texts. The scene's views read the hint display and the guide text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/linelink/dotline/model/dotline_board.h"

namespace DotLine {

// The guide texts of a mode, and the text of a switch step in Puzzle mode ("" when unchanged).
std::vector<std::string> GuideTextsForMode(DotLineMode mode);
std::string SwitchTextForMode(DotLineMode mode);

// What the hint arrow shows.
struct HintDisplay {
  bool shown = false;
  bool doubleTap = false;  // the double-tap animation of a switch step
  bool guideCircle = false;
  bool guideCircleAnim = false;
  PointPair line;  // the step's line; the arrow runs from its middle to `to`
  Point to;
};

class DotLineGame : public DotLineBoard {
 public:
  using DotLineBoard::DotLineBoard;

  // Raised once when the level is won.
  std::function<void()> gameSuccessEvent;
  // Run right after gameSuccessEvent: the scene plays the success animation there.
  std::function<void()> playSuccessAnim;

  void SetLevelData(std::optional<DotLineLevel> level);
  const std::optional<DotLineLevel>& LevelData() const { return levelData; }
  void ResetGame();
  void ShowGameHint();
  void ShowLevelGuide();
  void SetGuideTextList(std::vector<std::string> list) { guideTextlist = std::move(list); }
  void SetSwitchLineText(std::string key) { switchLineText = std::move(key); }
  void StopLevelGuide();
  void StopHintAnim();
  bool CheckWin() const;

  bool IsGameOn() const { return isGameOn; }
  bool IsUsingHint() const { return isUsingHint; }
  bool IsLevelGuide() const { return isLevelGuide; }
  const std::optional<DotLineStep>& ShownHint() const { return dotLineHint; }
  std::size_t HintsLeft() const { return dotLineHints.size(); }
  const std::vector<PointPair>& GraphLines() const { return graphLines; }
  const HintDisplay& Hint() const { return hint; }
  // Grows by one whenever what the hint arrow shows is set anew, so a view can tell a new step
  // from the one it already shows.
  unsigned HintVersion() const { return hintVersion; }
  // The guide text key shown under the board, none when hidden.
  const std::optional<std::string>& GuideText() const { return guideText; }

  // The board's bounce of the main line ended, or a drag began (the guide circle follows them).
  void OnLineBounceEnd();

 protected:
  void OnUndo() override;
  void OnLineHooked() override;
  bool CanUndo() const override { return isGameOn && !isUsingHint; }
  void OnLineTouched() override;
  void OnDoubleTap() override;
  bool CanSwitchLines() const override;

 private:
  void ClearGame();
  void LoadHints();
  void ShowHintStep();
  void ShowHintStep(const DotLineStep& step);
  void ShowGuideText();
  void HideArrow() { SetHint(HintDisplay{}); }
  void SetHint(const HintDisplay& shown) {
    hint = shown;
    ++hintVersion;
  }
  void OnWin();

  std::optional<DotLineLevel> levelData;
  std::vector<DotLineStep> dotLineHints;  // next on top (the back)
  std::vector<PointPair> graphLines;
  bool isGameOn = false;
  bool isUsingHint = false;
  bool isLevelGuide = false;
  std::optional<DotLineStep> dotLineHint;
  std::vector<std::string> guideTextlist;
  std::string switchLineText;
  HintDisplay hint;
  unsigned hintVersion = 0;
  std::optional<std::string> guideText;
};

}  // namespace DotLine
