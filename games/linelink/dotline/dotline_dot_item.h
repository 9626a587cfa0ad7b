// One dot of a dot-line graph on screen, with its markers: the halo behind a dot that a dragged
// line is about to hook onto, the ring around the two ends of the dragged line, the little zoom
// of the active set's dots after a switch, and the burst of the success animation. A dot is drawn
// only while it ends a line (or while a drag marks it); the grid spot under it always shows.
//
// Build one with Create: the object's own scale sizes the dot, and every marker is a child whose
// scale is the one the animations move (1 is the marker's resting size).
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

namespace DotLine {

class DotItem : public engine::Component {
 public:
  static constexpr float SCALE_ZOOM_IN = 1.4f;
  static constexpr float DURATION = 0.4f;

  // Template data.
  engine::Object* dot = nullptr;
  engine::Object* shadow = nullptr;
  engine::Object* dotCircle = nullptr;
  engine::Object* dotWapper = nullptr;
  engine::WorldSprite* itemSprite = nullptr;  // the grid spot, coloured by SetItemColor
  float dotWapperColorAlpha = 0.35f;
  int activeSortingOrder = 20;

  // Running tweens; a handle stays set until its marker is hidden, so "hide" knows a marker was
  // shown even after its tween has ended.
  std::optional<engine::Tween> dotWapperWween;
  std::optional<engine::Tween> dotCircleTween;
  std::optional<engine::Tween> dotCircleScaleOut;
  engine::Tween dotZoomTween;
  engine::Tween successTween;
  engine::Tween circleFadeTween;
  engine::Tween wapperFadeTween;

  engine::Color dotColor = engine::Color::White();
  bool isActive = false;

  // A dot object at `position` under `parent`, scaled by `scale`.
  static DotItem* Create(engine::Object* parent, engine::Vector3 position, float scale);

  bool HasLine() const { return hasLine; }

  void SetDotColor(engine::Color color);
  void OverrideDotColor(bool active, engine::Color color);
  void SetItemColor(engine::Color color);
  void SetDotEnable(bool enable);
  void SetDotActive(bool active);
  void SetSortingOrder(int order);
  void RefreshShadow();
  void ShowDotWapper();
  void HideDotWapper();
  void ShowDotCircle();
  void HideDotCircle();
  // Grows `object` to SCALE_ZOOM_IN while its picture fades out, then shrinks it to nothing.
  static engine::Tween FadeOut(engine::Object& object);
  void ZoomInDotWapper();
  void ZoomInDotCircle();
  void ZoomDotAnim();
  void ShowSuccessAnim(float duration);
  void ResetDot();
  void HideDotAndWapper();

  // For tests and views.
  bool IsDotShown() const;
  bool IsShadowShown() const;
  float WapperScale() const;
  float CircleScale() const;
  float DotScale() const;
  float WapperAlpha() const;
  float CircleAlpha() const;

 private:
  static engine::WorldSprite* PictureOf(engine::Object& marker);
  void KillMarkerTweens();
  bool hasLine = false;
};

}  // namespace DotLine
