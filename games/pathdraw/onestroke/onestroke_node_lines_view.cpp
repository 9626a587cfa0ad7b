/*
 * Draws one pair's line set and keeps a copy of the state last shown. Show compares the new state
 * with that copy, then rebuilds the line objects, only recolours them, or does nothing. Create
 * builds the arrow before the first Show, because Show may place it.
 */
#include "games/pathdraw/onestroke/onestroke_node_lines_view.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"

namespace {

// Arrows lie over lines, and both under the node pictures at 20 and their pulses at 19.
constexpr int kLineOrder = 5;
constexpr int kArrowOrder = 8;

engine::Color ColourOf(OneStroke::LineColour colour) {
  switch (colour) {
    case OneStroke::LineColour::Green: return OneStrokeSprites::Green();
    case OneStroke::LineColour::Purple: return OneStrokeSprites::Purple();
    default: return OneStrokeSprites::White();
  }
}

}  // namespace

OneStrokeNodeLinesView* OneStrokeNodeLinesView::Create(engine::Object* parent, const OneStroke::OneStrokeNodeLines& set,
                                                       const OneStroke::OneStrokeAreaUtils& area) {
  engine::Object* root = engine::Object::Create(set.Key(), parent);
  auto* view = root->AddComponent<OneStrokeNodeLinesView>();
  engine::Object* arrowObject = engine::Object::Create("arrow", root);
  view->arrow = arrowObject->AddComponent<engine::WorldSprite>();
  view->arrow->sprite = OneStrokeSprites::kArrow;
  view->arrow->sortingOrder = kArrowOrder;
  arrowObject->SetActive(false);
  view->Show(set, area);
  return view;
}

void OneStrokeNodeLinesView::Show(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area) {
  // drawn_ is needed because a first set equal to the default shown_ would otherwise never be
  // drawn.
  if (drawn_ && set == shown_) return;
  // Going from 2 lines to 1 rebuilds them; a change of colour alone keeps the objects.
  if (!drawn_ || set.drawnLines != shown_.drawnLines || set.nodeIndex1 != shown_.nodeIndex1) createLines(set, area);
  const engine::Color colour = ColourOf(set.Colour());
  for (engine::WorldLine* line : lines) line->SetColor(colour);
  if (set.ShowsArrow()) {
    placeArrow(set, area);
    arrow->color = colour;
  }
  shown_ = set;
  drawn_ = true;
}

void OneStrokeNodeLinesView::createLines(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area) {
  for (engine::WorldLine* line : lines) engine::Object::DestroyNow(&line->object());
  lines.clear();
  // The points are in the area's coordinates, so the root stays unscaled at its parent's origin
  // and the lines use local space.
  object().transform().SetLocalPosition({0, 0, 0});
  object().transform().SetLocalScale({1, 1, 1});
  const std::vector<OneStroke::Vec2> points =
      OneStroke::getLinePointsForTwoNodes(area, set.nodeIndex1, set.nodeIndex2, set.drawnLines);
  const float width = kLineWidth * OneStroke::LineWidthFactor(set.drawnLines);
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    engine::Object* o = engine::Object::Create(set.Key(), &object());
    auto* line = o->AddComponent<engine::WorldLine>();
    line->worldSpace = false;
    line->sortingOrder = kLineOrder;
    line->SetPoints({{points[i].x, points[i].y, 0}, {points[i + 1].x, points[i + 1].y, 0}});
    line->SetWidth(width);
    lines.push_back(line);
  }
}

void OneStrokeNodeLinesView::placeArrow(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area) {
  engine::Object& o = arrow->object();
  o.SetActive(true);
  const OneStroke::Vec2 from = area.getNodePosition(set.nodeIndex1);
  const OneStroke::Vec2 to = area.getNodePosition(set.nodeIndex2);
  o.transform().SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
  // From (0, 0) to (1, 1) gives 45 degrees and a pair running right gives 0, so the unturned
  // picture has to point right.
  const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
  o.transform().SetLocalEulerAngles({0, 0, degrees});
  const float natural = arrow->spriteSize().x > 0 ? arrow->spriteSize().x : 1.0f;
  // For a node width of 0.8 and a picture 2 units wide the scale is 0.8 * 0.5 / 2 = 0.2, which
  // shows it 0.4 wide.
  const float size = area.getNodeWidth() * kArrowShare / natural;
  o.transform().SetLocalScale({size, size, 1});
}
