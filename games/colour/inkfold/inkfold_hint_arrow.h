// The hint's arrow: from the hinted colour's toggle to the middle of the cell to tap. It grows
// from nothing to its thickness in 0.1 s, then to its full length in 0.5 s, and stays shown
// until it is hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"

namespace engine {
class WorldLine;
class WorldSprite;
}  // namespace engine

namespace Inkfold {

class InkfoldHintArrow : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.1f;
  static constexpr float kStretchSeconds = 0.5f;

  engine::Color color = engine::Color::FromBytes(255, 255, 255);
  float thickness = 0.16f;
  float headSize = 0.5f;

  void OnWake() override;
  void OnLateUpdate() override;

  // The arrow from `start` to `end`, `widthLimit` short of it.
  void SetPositions(engine::Vector3 start, engine::Vector3 end, float widthLimit);
  void StartAnimAndShow();
  void StopAnimAndHide();
  bool IsShown() const { return shown; }
  engine::Vector3 Start() const { return start; }
  engine::Vector3 End() const { return end; }
  // The arrow's present length (tests).
  float GetWidth() const;

 private:
  engine::WorldLine* shaft = nullptr;
  engine::WorldSprite* head = nullptr;
  engine::Vector3 start;
  engine::Vector3 end;
  float targetWidth = 0;
  float angle = 0;
  float startedAt = 0;
  bool shown = false;
};

}  // namespace Inkfold
