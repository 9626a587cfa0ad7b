// The two small views of the number-link board: NumberItem, the face of a numbered cell (its
// count and a background colour telling open, done or over-filled), and LineItem, one drawn line
// between two numbered cells with its width, colour and sideways offset for double lines.
//
// Positions are board units (see NumberLinkBoardView): a hundred canvas units each, y upwards,
// with the board's centre at the origin.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "games/linelink/numberlink/model/level_data.h"

namespace engine {
class Object;
class UIImage;
class UIText;
class UILineRenderer;
}  // namespace engine

class NumberItem : public engine::Component {
 public:
  engine::UIText* text = nullptr;
  engine::UIImage* image = nullptr;
  engine::Color wrongColor = engine::Color::FromBytes(226, 84, 72);
  engine::Color rightColor = engine::Color::FromBytes(92, 184, 112);
  engine::Color normalColor = engine::Color::FromBytes(250, 250, 250);
  engine::Color textColor = engine::Color::FromBytes(52, 56, 64);

  // The count shown: hidden at 0 and below.
  int shownValue = 0;

  static void SetNumberValue(engine::Object* item, int value);
  void SetTextValue(int value);
  void UpdateImageColor(int value);
};

class LineItem : public engine::Component {
 public:
  float lineOffset = 0;
  // The line's points in board units; drawn at `unitsPerBoardUnit` canvas units each.
  std::vector<engine::Vector3> positions;
  engine::Color color = engine::Color::White();
  float width = 0;
  static constexpr float unitsPerBoardUnit = 100.0f;

  void SetLineWidth(float lineWidth);
  void SetPositions(std::vector<engine::Vector3> points, engine::Color colour);
  void SetPositions(std::vector<engine::Vector3> points);
  static void SetPositions(engine::Object* line, std::vector<engine::Vector3> points);
  static void SetPositions(engine::Object* line, std::vector<engine::Vector3> points, engine::Color colour);
  void AdjustLinePosition(NumberLink::Side side);
  static void AdjustLinePosition(engine::Object* line, NumberLink::Side side);
  void SetLineColor(engine::Color colour);
  bool HasSameColor(engine::Color colour) const;
  static bool HasSameColor(engine::Object* line, engine::Color colour);

 private:
  void Apply();
};

namespace NumberLinkUtils {
// Moves every position by `offset` towards the side (y grows upwards, so Top moves up).
void OffsetPositions(std::vector<engine::Vector3>& positions, float offset, NumberLink::Side side);
void SetLineColor(engine::Object* line, engine::Color colour);
}  // namespace NumberLinkUtils
