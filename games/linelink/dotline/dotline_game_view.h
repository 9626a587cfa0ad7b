// The dot-line board on screen: the model's board and rules (DotLine::DotLineGame), laid out in
// world units from the camera, fed one pointer frame per engine frame, and drawn as dots,
// lines, the two arms of a dragged line, its bounce, the hint arrow and the target figure.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_layout.h"
#include "games/linelink/dotline/model/dotline_touch.h"

namespace engine {
class Object;
class WorldLine;
class WorldSprite;
class UIText;
}  // namespace engine

class DotLineGameView : public engine::Component {
 public:
  // A line set's colours: its lines and dots when active, and when inactive (mirror colour).
  struct ColorPair {
    engine::Color mainColor;
    engine::Color mirrorColor;
  };
  static const std::vector<ColorPair>& ColorPairs();

  DotLine::DotLineGame game;
  // The board drawn and fed with touches; the rules' own board when unset (the authoring scene
  // sets its generator board here and has no hints, guide or win).
  DotLine::DotLineBoard* board = nullptr;
  DotLine::BoardLayout layout;
  // The gap between the board's square and the target figure above it, in world units.
  float gameSapce = 0.2f;
  // The guide line; shows the rules' guide text in the player's language, hidden without one.
  engine::UIText* guideText = nullptr;

  void OnStart() override;
  void OnUpdate() override;

  // The target figure above the board.
  void SetGraphPoints(const std::vector<int>& keys) { graphKeys = keys; }
  // Where a grid dot is on the screen, in pixels (for tests and autoplay).
  engine::Vector2 DotScreenPoint(const DotLine::Point& p) const;
  bool IsLaidOut() const { return laidOut; }
  DotLine::DotLineTouchHandler* Touch() { return touch.get(); }

 private:
  DotLine::DotLineBoard& Board() { return board != nullptr ? *board : game; }
  bool PlaysRules() const { return board == nullptr || board == &game; }
  void Layout();
  void Draw();
  engine::WorldLine* Line(std::size_t index);
  engine::Color LineColor(const DotLine::BoardLine& line) const;

  bool laidOut = false;
  std::unique_ptr<DotLine::DotLineTouchHandler> touch;
  std::vector<int> graphKeys;
  DotLine::BoardLayout topLayout;
  std::vector<engine::WorldSprite*> gridDots;
  std::vector<engine::WorldSprite*> dots;
  std::vector<engine::WorldLine*> linePool;
  std::size_t linesUsed = 0;
  std::optional<DotLine::BounceView> bounce;
  float bounceStart = 0;
};
