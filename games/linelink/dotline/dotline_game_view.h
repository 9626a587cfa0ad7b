// The dot-line board on screen: the model's board and rules (DotLine::DotLineGame), laid out in
// world units from the camera and fed one pointer frame per engine frame. It follows the board
// through its events: one DotItem per dot (with the halo, ring, zoom and success markers), one
// DotLineItem per line of the board, each drawer's two arms and bouncing curve, the cross
// markers, the hint arrow, and the small target figure above the board. When the level is won
// it plays the success animation and then raises `gameSuccessAnimEndEvent`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"
#include "games/linelink/dotline/dotline_line_item.h"
#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_layout.h"
#include "games/linelink/dotline/model/dotline_touch.h"

namespace engine {
class Object;
class WorldSprite;
class UIText;
}  // namespace engine

namespace DotLine {
class DotItem;
class DotLineHintArrow;
}  // namespace DotLine

class DotLineGameView : public engine::Component {
 public:
  // The success animation: the win sound after this wait, then the dots' burst of this length.
  static constexpr float kSuccessDelay = 0.3f;
  static constexpr float kSuccessDuration = 1.0f;

  DotLine::DotLineGame game;
  // The board drawn and fed with touches; the rules' own board when unset (the authoring scene
  // sets its generator board here and has no hints, guide or win).
  DotLine::DotLineBoard* board = nullptr;
  DotLine::BoardLayout layout;
  // Colour pairs and the bounce curve.
  DotLine::DotLineConfigs* dotLineConfigs = &DotLine::DotLineConfigs::Default();
  // The gap between the board's square and the target figure above it, in world units.
  float gameSapce = 0.2f;
  // The guide line; shows the rules' guide text in the player's language, hidden without one.
  engine::UIText* guideText = nullptr;
  // The hint arrow on the game's canvas; no arrow is shown without one.
  DotLine::DotLineHintArrow* dotLineHintArrow = nullptr;
  // Raised once the success animation of a won level has ended.
  std::function<void()> gameSuccessAnimEndEvent;
  // Raised when the board is cleared (a level starts or starts again): a win not yet reported
  // is dropped with its success animation.
  std::function<void()> gameClearedEvent;

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  // The target figure above the board.
  void SetGraphPoints(const std::vector<int>& keys);
  // Where a grid dot is on the screen, in pixels (for tests and autoplay).
  engine::Vector2 DotScreenPoint(const DotLine::Point& p) const;
  bool IsLaidOut() const { return laidOut; }
  DotLine::DotLineTouchHandler* Touch() { return touch.get(); }

  // The views, for tests.
  DotLine::DotItem* GetDotItem(const DotLine::Point& p) const;
  DotLine::DotLineItem* GetLineItem(const DotLine::LinePtr& line) const;
  std::size_t LineItemCount() const { return lineItems.size(); }
  const std::vector<DotLine::DotLineItem*>& TopLineItems() const { return topLines; }
  // The drawers' touch lines: 0 the main drawer, 1 the mirror drawer.
  DotLine::DotLineItem* ArmLine(int drawer, bool start) const;
  DotLine::DotLineItem* CurveLine(int drawer) const;
  bool IsBouncing(int drawer) const;
  bool IsSuccessAnimPlaying() const { return successPending; }
  // Takes effect on the next bounce.
  void SetBounceCurve(std::optional<engine::Curve> curve) { dotLineConfigs->lineBounceCurve = std::move(curve); }

 private:
  struct DrawerView {
    DotLine::DotLineItem* startLine = nullptr;
    DotLine::DotLineItem* endLine = nullptr;
    DotLine::DotLineItem* curveLine = nullptr;
    engine::Tween bounceTween;
  };

  DotLine::DotLineBoard& Board() {
    if (board != nullptr) return *board;
    return game;
  }
  const DotLine::DotLineBoard& Board() const {
    if (board != nullptr) return *board;
    return game;
  }
  bool PlaysRules() const { return board == nullptr || board == &game; }
  void Layout();
  void WireEvents();
  DrawerView& ViewOf(const DotLine::DotLineDrawer& drawer) { return drawer.isActive ? drawers[0] : drawers[1]; }
  const DotLine::ColorPair& Pair(int index) const { return dotLineConfigs->Pair(index); }
  engine::Vector3 DotPosition(const DotLine::Point& p) const;

  // Line items.
  void CreateLineItem(const DotLine::LinePtr& line);
  void RefreshLineItem(const DotLine::LinePtr& line);
  void DestroyLineItem(const DotLine::LinePtr& line);
  void RebuildLineItems();
  void SetLineShown(const DotLine::LinePtr& line, bool shown);
  void HideTouchLines(DrawerView& view);

  // The bounce of a released (or restored) line.
  void PlayBounce(DrawerView& view, engine::Vector3 start, engine::Vector3 end, engine::Vector3 current,
                  std::function<void()> onComplete);
  void BounceBack(const DotLine::DotLineDrawer& drawer, const DotLine::BounceView& bounce);
  void StopBounce(DrawerView& view);

  // Dots.
  void SyncDots();
  bool IsFocused(const DotLine::Point& p) const;
  engine::Color DotColorOf(const DotLine::DotState& state) const;

  // The hint arrow and the success animation.
  void ApplyHint();
  engine::Routine SuccessRoutine();
  void PlaySuccessAnim();
  void GameSuccessAnimEnd();

  void DrawFrame();

  bool laidOut = false;
  std::unique_ptr<DotLine::DotLineTouchHandler> touch;
  std::vector<int> graphKeys;
  DotLine::BoardLayout topLayout;
  engine::Object* topGraph = nullptr;
  std::vector<DotLine::DotItem*> dotIemArray;  // [x * cellSize + y]
  std::vector<DotLine::DotItem*> topDots;
  std::vector<DotLine::DotLineItem*> topLines;
  std::map<int, DotLine::DotLineItem*> lineItems;  // by the board line's id
  DrawerView drawers[2];
  std::vector<engine::WorldSprite*> crosses;
  DotLine::ColorPair topColorPair;
  unsigned hintVersionShown = 0;
  DotLine::HintDisplay hintShown;
  bool successPending = false;
};
