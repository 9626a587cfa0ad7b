/*
 * Drives the extra parts of the hint: a pulsing text for the double tap, and a guide dot with a
 * growing, fading ring. Text and ring loop in separate sequences, so the ring can be started or
 * hidden while the other animation goes on. Both sequences are bound to the arrow's lifetime, and
 * missing images or text are skipped.
 */
#include "games/linelink/dotline/dotline_hint_arrow.h"

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace DotLine {

namespace {

void SetUniformScale(engine::Component* c, float s) {
  if (c) c->object().transform().SetLocalScale({s, s, 1});
}

}  // namespace

void DotLineHintArrow::Hide() {
  BaseHintArrow::Hide();
  SetTextEnabled(false);
  HideGuideCircle();
}

void DotLineHintArrow::ShowDoubleClickAnim() {
  // Whatever was playing is stopped before the arrow is hidden and PlayTextPulse fills `sequence`
  // anew.
  StopAnim();
  SetVisible(false);
  SetTextEnabled(true);
  PlayTextPulse();
}

void DotLineHintArrow::SetTextEnabled(bool enabled) {
  if (text) text->SetEnabled(enabled);
}

void DotLineHintArrow::PlayTextPulse() {
  if (!text) return;
  SetTextEnabled(true);
  // Starts at 1.3, the size each loop ends on, so the pulse repeats without a jump.
  SetUniformScale(text, 1.3f);
  engine::Transform& t = text->object().transform();
  engine::Handle<DotLineHintArrow> self = HandleAs<DotLineHintArrow>();
  sequence = engine::Sequence::Create();
  sequence.Target([self] { return self.IsAlive(); });
  sequence.Append(engine::ScaleTo(t, engine::Vector3{0.7f, 0.7f, 1}, 0.6f).WithEase(engine::Ease::Linear));
  sequence.Append(engine::ScaleTo(t, engine::Vector3{1.3f, 1.3f, 1}, 0.6f).WithEase(engine::Ease::Linear));
  sequence.Loops(-1);
}

void DotLineHintArrow::ShowGuideCircle(engine::Vector2 position, engine::Color color) {
  for (engine::UIImage* image : {guideCircle, guideDot}) {
    if (!image) continue;
    const engine::Vector3 at = image->object().transform().position();
    // Only x and y move; each image keeps its own depth.
    image->object().transform().SetPosition({position.x, position.y, at.z});
    image->color = color;
  }
  // Stored before the animation starts, because the ring's tween reads GuideColor at every step.
  GuideColor = color;
  ShowGuideCircleAnim();
}

void DotLineHintArrow::ShowGuideCircleAnim() {
  // An earlier loop is ended first, or two would scale and fade the same ring.
  if (ciecleSequence.IsActive()) ciecleSequence.Kill(false);
  if (!guideCircle) return;
  guideCircle->SetEnabled(true);
  if (guideDot) {
    guideDot->SetEnabled(true);
    guideDot->color = GuideColor;
  }
  SetUniformScale(guideCircle, 0.5f);
  engine::Handle<DotLineHintArrow> self = HandleAs<DotLineHintArrow>();
  engine::Handle<engine::UIImage> ring(guideCircle);
  // Every loop the ring starts again at half size in the guide colour, grows to 1.2 and fades
  // out over a second, then rests for half a second.
  engine::Tween grow = engine::MakeTween(
      1.0f, [] {},
      [self, ring](float f) {
        engine::UIImage* r = ring.Get();
        if (!r || !self) return;
        // Halfway, at f = 0.5, the ring has scale 0.85 and half its alpha.
        const float s = 0.5f + (1.2f - 0.5f) * f;
        r->object().transform().SetLocalScale({s, s, 1});
        // Taken from GuideColor, not from the ring, whose alpha is already reduced; fading that
        // again would compound.
        const engine::Color c = self->GuideColor;
        r->color = {c.r, c.g, c.b, c.a * (1 - f)};
      });
  grow.WithEase(engine::Ease::Linear);
  ciecleSequence = engine::Sequence::Create();
  ciecleSequence.Target([self, ring] { return self.IsAlive() && ring.IsAlive(); });
  ciecleSequence.Append(grow);
  ciecleSequence.Append(engine::MakeDelayTween(0.5f));
  ciecleSequence.Loops(-1);
}

// Position and GuideColor are kept, so ShowGuideCircleAnim alone can bring the circle back.
void DotLineHintArrow::HideGuideCircle() {
  if (guideCircle) guideCircle->SetEnabled(false);
  if (guideDot) guideDot->SetEnabled(false);
  if (ciecleSequence.IsActive()) ciecleSequence.Kill(false);
}

bool DotLineHintArrow::IsArrowShown() const { return head != nullptr && head->enabled(); }
bool DotLineHintArrow::IsTextShown() const { return text != nullptr && text->enabled(); }
bool DotLineHintArrow::IsGuideCircleShown() const { return guideCircle != nullptr && guideCircle->enabled(); }

}  // namespace DotLine
