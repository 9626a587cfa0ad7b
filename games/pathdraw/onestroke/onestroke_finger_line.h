// OneStrokeFingerLineController: the rubber band from the stroke's node to the finger, with a
// dot at the finger's end. Frozen once the level is won.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class WorldLine;
class WorldSprite;
}  // namespace engine

class OneStrokeFingerLineController : public engine::Component {
 public:
  static constexpr float kBandWidth = 0.1f;

  engine::WorldLine* lineRender = nullptr;
  engine::WorldSprite* fingerPoint = nullptr;
  bool completed = false;

  static OneStrokeFingerLineController* Create(engine::Object* parent, float fingerSize);

  void init();
  void complete() { completed = true; }
  void setLineRender(engine::Vector3 from, engine::Vector3 to);
  void clearLineRenderPos();
  bool Shown() const;
};
