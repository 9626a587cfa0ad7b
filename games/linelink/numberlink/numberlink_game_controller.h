// NumberLinkGameController: the game scene "NumberLinkGame"'s link between the board and the rest
// of the app. It loads the current level (or guide level) into the board, shows the board's
// judgements as a localized message line under it, answers the shell's hint, reset and
// skip-guide buttons, runs the tutorials of the two guide levels, and reports a won level to the
// level manager 0.5 s after the win.
//
// The hint button is kept off whenever a hint would change nothing (the board is already the
// stored solution, or the level is over), so that the shell never sells a hint that does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "frontend/shell/base_game_controller.h"
#include "games/linelink/numberlink/model/rules.h"

namespace engine {
class Object;
class UIText;
}  // namespace engine
class GuideHand;
class NumberLinkGameBoard;

// The tutorial of one guide level.
class ILevelGuide {
 public:
  virtual ~ILevelGuide() = default;
  virtual void StartGuide() = 0;
  virtual void PlacePresetLines() = 0;
  virtual void UpdateGuide(float delay) = 0;
};

class NumberLinkGuideBase : public ILevelGuide {
 public:
  NumberLinkGuideBase(NumberLinkGameBoard* board, GuideHand* hand) : numberLinkGame(board), guideHand(hand) {}

 protected:
  bool IsDone(int index) const;
  // The world position of a cell's centre, where the hand goes.
  engine::Vector3 HandPosition(int index) const;
  NumberLink::Point Cell(int index) const;

  NumberLinkGameBoard* numberLinkGame;
  GuideHand* guideHand;
};

// Guide level 0: the hand slides from cell 1 to cell 7 until cell 1 is linked.
class NumberLinkAnimGuide : public NumberLinkGuideBase {
 public:
  using NumberLinkGuideBase::NumberLinkGuideBase;
  bool isAnimRunning = false;
  void StartGuide() override {}
  void PlacePresetLines() override {}
  void UpdateGuide(float delay) override;
};

// Guide level 1: a double line too many; tap it away, then draw the missing line to 22.
class NumberLinkHandGuide : public NumberLinkGuideBase {
 public:
  using NumberLinkGuideBase::NumberLinkGuideBase;
  static constexpr int LockGuidePoints[4] = {2, 12, 17, 22};
  int guideType = 0;
  void StartGuide() override;
  void PlacePresetLines() override;
  void UpdateGuide(float delay) override;
  void ShowTapStep(float delay);
  void ShowDragStep(float delay);
};

class NumberLinkNoGuide : public NumberLinkGuideBase {
 public:
  using NumberLinkGuideBase::NumberLinkGuideBase;
  void StartGuide() override;
  void PlacePresetLines() override;
  void UpdateGuide(float delay) override;
};

class NumberLinkGameController : public BaseGameController {
 public:
  static inline const char* const kHandTemplate = "Prefabs/NumberLink/GuideHand";

  NumberLinkGameBoard* numberLinkGame = nullptr;
  engine::UIText* textMessage = nullptr;
  bool isGuideLevel = false;
  engine::Object* handObj = nullptr;
  GuideHand* guideHand = nullptr;
  std::unique_ptr<ILevelGuide> levelGuideHelper;
  // The key of the message shown ("" for none).
  std::string messageKey;
  // Set once the level was won; the report to the level manager follows 0.5 s later.
  bool completed = false;

  static NumberLinkGameController* Instance();

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void InitLevel() override;
  void ShowLevelHint();
  void ResetLevel();
  void OnSkipGuide();
  void OnGameMessage(NumberLink::LinkError error);
  void OnGameSuccess();
  void ShowMessage(const std::string& key);
  void ShowGuideMessage();
  void StartGuide();
  // Connects the board's two events to this controller.
  void Bind();

 protected:
  void OnResetEvent(UIEvent&) override { ResetLevel(); }
  void OnHintEvent(UIEvent&) override { ShowLevelHint(); }
  void OnSkipGuideEvent(UIEvent&) override { OnSkipGuide(); }
  void OnUndoEvent(UIEvent&) override {}

 private:
  void RefreshHintButton();
  std::optional<bool> hintButtonOn_;
};
