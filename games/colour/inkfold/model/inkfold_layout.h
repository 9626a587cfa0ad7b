// Where the colour-flood board's pieces sit, in world units: the board's width from the
// screen's shape, the cells' size and centres, the triangle of every cell (for picking a cell
// under a point), the grid lines over the cells, and the colour column beside the board in
// fractions of the screen. Plain arithmetic, so tests, tools and autoplay share it with the
// scene.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/colour/inkfold/model/inkfold_point.h"
#include "games/kit/model/geometry.h"

namespace Inkfold {

using kit::Vec2;
using kit::Rect;

enum class InkfoldGravity { Center = 0, Left = 1, Right = 2 };

// The scene's settings of the board.
struct InkfoldBoardSettings {
  float squarePercentOfScreen = 0.72f;  // share of the screen width
  float squarePadding = 0.06f;          // background edge to cells, world units
  float itemMargin = 0.012f;            // between columns; twice it between rows
  float paddingPercentOfScreen = 0.04f; // screen edge gap for Left and Right, of half the width
  InkfoldGravity gravity = InkfoldGravity::Left;
  // The full cell sprite's bounds (width, height): the cells' aspect.
  float spriteWidth = 0.866f;
  float spriteHeight = 1.0f;
  float lineWidth = 0.02f;
};

struct InkfoldLine {
  Vec2 from;
  Vec2 to;
};

// Rounded to four decimal places, halves to even.
float RoundTo4(float value);

class InkfoldLayout {
 public:
  // `screenWidth`, `screenHeight`: pixels; `worldRight`: the world x of the screen's right edge
  // (the camera centred on x = 0); `boardPosition`: the board object's position before the
  // gravity moves it.
  InkfoldLayout(const InkfoldBoardSettings& settings, int screenWidth, int screenHeight, float worldRight,
                Vec2 boardPosition);

  static float ComputeSquareScale(float squarePercentOfScreen, float aspect);

  float squareScale = 0;
  float screenPadding = 0;
  float offsetX = 0;        // how far the gravity moved the board
  Vec2 boardPosition;      // after the move
  float squareWidth = 0;    // W: the background's width
  float squareHeight = 0;   // H: the background's height
  float itemWidth = 0;
  float itemHeight = 0;
  float itemScale = 0;
  Rect squareRect;        // the cells' area

  Vec2 ItemPosition(const Point& p) const { return positions[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)]; }
  // The cell's triangle (three corners, counter-clockwise not guaranteed).
  std::array<Vec2, 3> CellTriangle(const Point& p) const;
  // The cell whose triangle holds the point; none outside the cells' area or on a gap.
  std::optional<Point> PickItem(const Vec2& world) const;
  // The grid lines in drawing order; none when the line width is about 0.
  std::vector<InkfoldLine> GridLines() const;

 private:
  InkfoldBoardSettings settings;
  std::vector<std::vector<Vec2>> positions;
};

// The colour column right of the board, in fractions of the screen (anchors).
struct InkfoldMenuPlacement {
  float anchorMinX = 0;
  float anchorMinY = 0;
  float anchorMaxX = 0;
  float anchorMaxY = 0;
  float toggleHeight = 0;  // canvas units
  float toggleCenterY = 0; // canvas units from the canvas bottom
};

// `top`, `right`, `bottom`: the board's edges in screen pixels (y up); `sceneMinY`,
// `sceneMaxY`: the column's anchors as the scene sets them; `itemMaxWidth` in 1080 units;
// `canvasHeight`, `titleHeight`, `spacing`: canvas units; `toggleCount` toggles.
InkfoldMenuPlacement PlaceToggleColumn(float top, float right, float bottom, float screenWidth, float screenHeight,
                                       float sceneMinY, float sceneMaxY, float itemMaxWidth, float canvasHeight,
                                       float titleHeight, float spacing, int toggleCount);

}  // namespace Inkfold
