/*
 * Turns counts and board-unit points into what the engine's text, image and line components show.
 * The LineItem setters store their value and then call Apply, which rebuilds the rendered line
 * from the stored fields. The static forms and the free SetLineColor forward to the component on
 * an object, and do nothing when the object or the component is absent.
 */
#include "games/linelink/numberlink/number_item.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"

void NumberItem::SetNumberValue(engine::Object* item, int value) {
  if (item == nullptr) return;
  if (auto* number = item->GetComponent<NumberItem>()) number->SetTextValue(value);
}

// A count of -1 hides the text but still reaches the colour choice, so an over-filled cell shows
// as a blank face in wrongColor.
void NumberItem::SetTextValue(int value) {
  shownValue = value;
  if (text != nullptr) {
    text->object().SetActive(value > 0);
    if (value > 0) text->SetText(std::to_string(value));
  }
  UpdateImageColor(value);
}

void NumberItem::UpdateImageColor(int value) {
  if (image == nullptr) return;
  image->color = value == 0 ? rightColor : value < 0 ? wrongColor : normalColor;
}

// Rebuilds the points from scratch, scaling by 100 and dropping z: (1, -0.5) becomes (100, -50).
// The thickness is scaled in the same way.
void LineItem::Apply() {
  auto* line = GetComponent<engine::UILineRenderer>();
  if (line == nullptr) return;
  line->points.clear();
  for (const engine::Vector3& p : positions) {
    line->points.push_back({p.x * unitsPerBoardUnit, p.y * unitsPerBoardUnit});
  }
  line->lineThickness = width * unitsPerBoardUnit;
  line->color = color;
}

void LineItem::SetLineWidth(float lineWidth) {
  width = lineWidth;
  // The sideways shift equals one full width, so the width must be set before AdjustLinePosition.
  // At width 0.1, two lines moved Left and Right end up 0.2 apart between centres, leaving a gap
  // of one width.
  lineOffset = lineWidth;
  Apply();
}

void LineItem::SetPositions(std::vector<engine::Vector3> points, engine::Color colour) {
  // Stored before the points so that the single Apply draws both.
  color = colour;
  SetPositions(std::move(points));
}

void LineItem::SetPositions(std::vector<engine::Vector3> points) {
  positions = std::move(points);
  Apply();
}

void LineItem::SetPositions(engine::Object* line, std::vector<engine::Vector3> points) {
  if (line == nullptr) return;
  if (auto* item = line->GetComponent<LineItem>()) item->SetPositions(std::move(points));
}

void LineItem::SetPositions(engine::Object* line, std::vector<engine::Vector3> points, engine::Color colour) {
  if (line == nullptr) return;
  if (auto* item = line->GetComponent<LineItem>()) item->SetPositions(std::move(points), colour);
}

// Shifts the stored positions themselves, so repeated calls add up until SetPositions replaces the
// points.
void LineItem::AdjustLinePosition(NumberLink::Side side) {
  NumberLinkUtils::OffsetPositions(positions, lineOffset, side);
  Apply();
}

void LineItem::AdjustLinePosition(engine::Object* line, NumberLink::Side side) {
  if (line == nullptr) return;
  if (auto* item = line->GetComponent<LineItem>()) item->AdjustLinePosition(side);
}

void LineItem::SetLineColor(engine::Color colour) {
  color = colour;
  Apply();
}

bool LineItem::HasSameColor(engine::Color colour) const { return color == colour; }

// A null object or one without a LineItem counts as a different colour.
bool LineItem::HasSameColor(engine::Object* line, engine::Color colour) {
  if (line == nullptr) return false;
  auto* item = line->GetComponent<LineItem>();
  return item != nullptr && item->HasSameColor(colour);
}

namespace NumberLinkUtils {

void OffsetPositions(std::vector<engine::Vector3>& positions, float offset, NumberLink::Side side) {
  for (engine::Vector3& p : positions) {
    switch (side) {
      case NumberLink::Side::Left: p.x -= offset; break;
      // The opposite sign to the level's rows, because y grows upwards in board units.
      case NumberLink::Side::Top: p.y += offset; break;
      case NumberLink::Side::Right: p.x += offset; break;
      case NumberLink::Side::Bottom: p.y -= offset; break;
    }
  }
}

void SetLineColor(engine::Object* line, engine::Color colour) {
  if (line == nullptr) return;
  if (auto* item = line->GetComponent<LineItem>()) item->SetLineColor(colour);
}

}  // namespace NumberLinkUtils
