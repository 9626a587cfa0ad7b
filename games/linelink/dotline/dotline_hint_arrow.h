// The dot-line game's hint arrow: the shell's arrow from the middle of a line to the dot it is to
// be hooked onto, plus a pulsing text for the double tap that switches the line sets, and, during
// a mode's guide level, a ring in the line's colour that keeps growing and fading where the
// finger has to grab the line, with a dot in its centre.
#pragma once

#include "engine/motion/tween.h"
#include "engine/render/color.h"
#include "frontend/shell/base_hint_arrow.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace DotLine {

class DotLineHintArrow : public BaseHintArrow {
 public:
  // Template data.
  engine::UIText* text = nullptr;
  engine::UIImage* guideCircle = nullptr;
  engine::UIImage* guideDot = nullptr;

  engine::Sequence ciecleSequence;
  engine::Color GuideColor = engine::Color::White();

  void Hide() override;
  void ShowDoubleClickAnim();
  void SetTextEnabled(bool enabled);
  void PlayTextPulse();
  void ShowGuideCircle(engine::Vector2 position, engine::Color color);
  void ShowGuideCircleAnim();
  void HideGuideCircle();

  // For tests and views.
  bool IsArrowShown() const;
  bool IsTextShown() const;
  bool IsGuideCircleShown() const;
};

}  // namespace DotLine
