// OneStrokeNodeLinesView: the lines of one joined pair on the board, drawn from the pair's
// OneStrokeNodeLines state: k parallel lines spread across the pair's axis, each as wide as one
// line shared out among them, in white, purple (one-way lines at a trigger) or green (used up),
// and the direction arrow of one-way pairs at the pair's middle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_lines.h"

namespace engine {
class Object;
class WorldLine;
class WorldSprite;
}  // namespace engine

class OneStrokeNodeLinesView : public engine::Component {
 public:
  // One line's width in world units, and the arrow's length against the node width.
  static constexpr float kLineWidth = 0.14f;
  static constexpr float kArrowShare = 0.5f;

  std::vector<engine::WorldLine*> lines;
  engine::WorldSprite* arrow = nullptr;

  // A line-set object under `parent`, named with the pair key.
  static OneStrokeNodeLinesView* Create(engine::Object* parent, const OneStroke::OneStrokeNodeLines& set,
                                        const OneStroke::OneStrokeAreaUtils& area);
  // Redraws the set when what it shows changed.
  void Show(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area);

 private:
  void createLines(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area);
  void placeArrow(const OneStroke::OneStrokeNodeLines& set, const OneStroke::OneStrokeAreaUtils& area);

  OneStroke::OneStrokeNodeLines shown_;
  bool drawn_ = false;
};
