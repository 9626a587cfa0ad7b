// OnestrokeUserGuideView: the dialog of the one-stroke rule pages, opened by a level build when
// the level has a kind of line or node whose page the player has not seen: 0 several lines
// between two nodes, 1 one-way lines, 2 triggers, 3 wormholes. A page counts as seen (its
// stored key set) once it is selected while the level has its feature; the close button moves
// on to the next unseen page of the level and closes the dialog when there is none.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/render/color.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"

class PageView;
namespace engine {
class StateAnimator;
class UIImage;
}  // namespace engine

class OnestrokeUserGuideViewContext : public BaseContext {
 public:
  OnestrokeUserGuideViewContext(bool moreThanOneLine, bool wormHole, bool directionLine, bool triggerHole)
      : BaseContext(UIType::OnestrokeUserGuideView),
        hasMoreThanOneLine(moreThanOneLine),
        hasWormHole(wormHole),
        hasDirectionLine(directionLine),
        hasTriggerHole(triggerHole) {}

  OneStroke::RuleFlags Flags() const { return {hasMoreThanOneLine, hasWormHole, hasDirectionLine, hasTriggerHole}; }

  bool hasMoreThanOneLine;
  bool hasWormHole;
  bool hasDirectionLine;
  bool hasTriggerHole;
};

class OnestrokeUserGuideView : public AnimateView {
 public:
  // One demonstration loop of a page's picture, in seconds.
  static constexpr float kPageAnimSeconds = 2.0f;

  std::vector<engine::UIImage*> pageIndexIndicators;
  PageView* pageView = nullptr;
  std::vector<engine::StateAnimator*> guideAnims;
  std::shared_ptr<OnestrokeUserGuideViewContext> onestrokeUserGuideContext;

  // Opens the dialog when one of the level's pages is still unseen.
  static void showGuide(bool hasMoreThanOneLine, bool hasWormHole, bool hasDirectionLine, bool hasTriggerHole);
  static int GetFirstUnshownPage(bool hasMoreThanOneLine, bool hasWormHole, bool hasDirectionLine, bool hasTriggerHole);
  // #RRGGBBAA; (0, 0, 0, 0) for a text that does not parse.
  static engine::Color parseColorStr(std::string_view hexColor);
  // The dialog's template, registered under its view type's path.
  static void RegisterTemplate();

  void OnEnter(BaseContext* context) override;
  void OnEnterAnimEnd(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  void ShowFirstPage();
  void SelectPage(int pageIndex);
  void PlayPageAnimation(int pageIndex);
  void OnPageChanged(int pageIndex);
  void onCloseClicked();
};
