// The colour-flood board on screen: a model board (the game's rules or the editor's board)
// laid out in world units from the camera, drawn from its state and fed with the kit's
// pointer frames.
//
// The cells are one mesh of triangles coloured from the model (the cells that point left
// carry their shadow, the locked ones the holder colour); over them the flood's zoom-in
// circle is drawn as the flooded area clipped to a growing disc in the new colour, so the
// circle shows only where the area lies; the fixed grid lines lie on top. When the circle has
// covered the board (1 s, eased by the configs' curve) the view completes the model's flood.
// The success wave bounces the cells in diagonal waves.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/curve.h"
#include "engine/render/color.h"
#include "games/colour/inkfold/model/inkfold_board.h"
#include "games/colour/inkfold/model/inkfold_layout.h"
#include "games/kit/model/pointer_frame.h"

namespace engine {
class WorldLine;
class WorldMesh;
class WorldSprite;
}  // namespace engine

namespace kit {
class BoardPointer;
}

namespace Inkfold {

engine::Color ToEngine(const Rgba& color);

class InkfoldBoardView : public engine::Component {
 public:
  static constexpr float kCircleSeconds = 1.0f;

  // The board drawn and fed; set before the first frame.
  BaseInkfoldGame* board = nullptr;
  InkfoldBoardSettings settings;
  // The easing of the zoom-in circle (the configs' circle curve).
  engine::Curve circleAnimationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  engine::Color backgroundColor = engine::Color::FromBytes(30, 34, 46);
  // The band behind the board across the whole screen (the game's full background); clear
  // draws none.
  engine::Color fullBackgroundColor = engine::Color::Clear();
  engine::Color lineColor = engine::Color::FromBytes(18, 20, 28, 110);
  // Replaces the tap-to-flood step (the editor paints in edit mode); the frame's cell is given.
  std::function<void(const kit::PointerFrame&, std::optional<Point>)> handleInput;
  // Raised when the layout is done (the game sizes its menu from the board's rectangle).
  std::function<void()> laidOutEvent;

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  bool IsLaidOut() const { return layout.has_value(); }
  const InkfoldLayout& Layout() const { return *layout; }
  // A cell's middle on the screen, in pixels with y up (for tests and autoplay).
  engine::Vector2 CellScreenPoint(const Point& p) const;
  engine::Vector3 GetItemPosition(const Point& p) const;
  // The rectangle of the cells in screen pixels (y up).
  engine::Vector2 ScreenCorner(kit::Vec2 world) const;

  // The flood's circle: running from an accepted tap to its completion.
  bool IsAnimRunning() const { return circle.has_value(); }
  float CircleRadius() const;
  // The success bounce of every unlocked cell, in the game's diagonal waves.
  void PlaySuccessWave();
  void StopSuccessWave() { bounces.clear(); }
  bool IsWavePlaying() const;
  // A cell's present bounce height (tests).
  float BounceOffset(const Point& p) const;

 private:
  struct Circle {
    kit::Vec2 centre;
    Rgba color;
    std::vector<Point> area;
    float start = 0;
  };
  struct Bounce {
    float start = 0;
    float duration = 0;
    float height = 0;
  };

  void LayoutBoard();
  void WireBoard();
  void OnFrame(const kit::PointerFrame& frame);
  void StartZoomInCircle(const InkfoldFlood& flood);
  void DrawCells();
  void DrawFlood();

  std::optional<InkfoldLayout> layout;
  kit::BoardPointer* pointer = nullptr;
  engine::WorldSprite* squareBg = nullptr;
  engine::WorldSprite* fullBGRenderer = nullptr;
  engine::WorldMesh* cellMesh = nullptr;
  engine::WorldMesh* floodMesh = nullptr;
  std::vector<engine::WorldLine*> lines;
  std::optional<Circle> circle;
  std::optional<kit::Vec2> lastTap;
  std::vector<Bounce> bounces;  // per cell index, empty when no wave
};

}  // namespace Inkfold
