/*
 * Builds a dot from sprites under one root and animates its markers by moving their scales between
 * 0 and a resting 1. Showing a marker stores a tween handle, and the hide calls read that handle
 * to learn whether there is something to hide. Calls that start a marker animation first stop
 * tweens that would write to the same scale. The shadow follows two states, the dot object being
 * shown and isActive, so code that changes either one refreshes it.
 */
#include "games/linelink/dotline/dotline_dot_item.h"

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/world/renderers.h"
#include "games/linelink/dotline/model/dotline_geometry.h"

namespace DotLine {

namespace {

// Sizes of the pictures against the dot (a marker at scale 1).
constexpr float kGridSpotSize = 0.45f;
constexpr float kWapperSize = 1.9f;
constexpr float kCircleSize = 1.6f;

// The size goes into the picture's own scale, so the scale of a marker above it stays free for the
// tweens.
engine::WorldSprite* AddPicture(engine::Object* parent, const char* name, const char* sprite, float size,
                                engine::Color color) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalScale({size, size, 1});
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = sprite;
  s->color = color;
  return s;
}

// A marker starts at scale 0, which is its hidden state. At marker scale 1 its picture has the
// given size: the halo is then 1.9 times the dot.
engine::Object* AddMarker(engine::Object* parent, const char* name, const char* sprite, float size) {
  engine::Object* marker = engine::Object::Create(name, parent);
  marker->transform().SetLocalScale({0, 0, 1});
  AddPicture(marker, "picture", sprite, size, engine::Color::White());
  return marker;
}

void SetScale(engine::Object* o, float s) {
  if (o) o->transform().SetLocalScale({s, s, 1});
}

float ScaleOf(const engine::Object* o) { return o ? o->transform().localScale().x : 0; }

// Replaces the red, green and blue too; the colour's own alpha is ignored in favour of the given
// one.
void SetAlpha(engine::WorldSprite* sprite, engine::Color color, float alpha) {
  if (sprite) sprite->color = {color.r, color.g, color.b, alpha};
}

void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill(false);
}

// Clearing the handle also marks the marker as not shown, which is what HideDotWapper and
// HideDotCircle test.
void Kill(std::optional<engine::Tween>& tween) {
  if (tween) Kill(*tween);
  tween.reset();
}

}  // namespace

DotItem* DotItem::Create(engine::Object* parent, engine::Vector3 position, float scale) {
  engine::Object* root = engine::Object::Create("Dot", parent);
  root->transform().SetPosition(position);
  root->transform().SetLocalScale({scale, scale, scale});
  auto* item = root->AddComponent<DotItem>();
  item->itemSprite = AddPicture(root, "item", "Circle", kGridSpotSize, engine::Color::FromBytes(196, 200, 210));
  item->itemSprite->sortingOrder = 1;
  // Markers first, so that at equal orders the dot is drawn over them.
  item->dotWapper = AddMarker(root, "dotWapper", "Circle", kWapperSize);
  item->dotCircle = AddMarker(root, "dotCircle", "Ring", kCircleSize);
  engine::WorldSprite* shadowSprite = AddPicture(root, "shadow", "Circle", 1.0f, engine::Color{0.1f, 0.12f, 0.2f, 0.18f});
  // The shadow's offset is a share of the picture's width: a width of 2 moves it 0.12 right and
  // 0.2 down. If the sprite reports no width, 1 is used, so the shadow still shows beside the dot.
  const float width = shadowSprite->spriteSize().x > 0 ? shadowSprite->spriteSize().x : 1.0f;
  shadowSprite->object().transform().SetLocalPosition({0.06f * width, -0.1f * width, 0});
  item->shadow = &shadowSprite->object();
  item->dot = &AddPicture(root, "dot", "Circle", 1.0f, engine::Color::White())->object();
  // A new dot has the inactive set's order, matching isActive's initial false, and shows just its
  // grid spot until a line or a drag turns the dot on.
  item->SetSortingOrder(DotLineUtils::GetSortingOrder(false, item->activeSortingOrder));
  item->dot->SetActive(false);
  item->shadow->SetActive(false);
  return item;
}

// The dot carries its sprite itself, while a marker has it on a child, so both shapes can be
// passed here.
engine::WorldSprite* DotItem::PictureOf(engine::Object& marker) {
  if (auto* own = marker.GetComponent<engine::WorldSprite>()) return own;
  return marker.GetComponentInChildren<engine::WorldSprite>(true);
}

void DotItem::SetDotColor(engine::Color color) {
  dotColor = color;
  if (dot) SetAlpha(dot->GetComponent<engine::WorldSprite>(), color, color.a);
  // The halo keeps its own translucency, whatever alpha the line colour has.
  if (dotWapper) SetAlpha(PictureOf(*dotWapper), color, dotWapperColorAlpha);
  if (dotCircle) SetAlpha(PictureOf(*dotCircle), color, color.a);
}

void DotItem::OverrideDotColor(bool active, engine::Color color) {
  // An active dot keeps its colour against a line of the inactive set.
  if (isActive && !active) return;
  SetDotActive(active);
  SetDotColor(color);
}

void DotItem::SetItemColor(engine::Color color) {
  if (itemSprite) itemSprite->color = color;
}

void DotItem::SetDotEnable(bool enable) {
  if (dot) dot->SetActive(enable);
  hasLine = enable;
  RefreshShadow();
}

void DotItem::SetDotActive(bool active) {
  SetSortingOrder(DotLineUtils::GetSortingOrder(active, activeSortingOrder));
  isActive = active;
  RefreshShadow();
}

// The grid spot is left out and keeps order 1. The shadow gets an order derived from the dot's, so
// the two move together when the dot changes sets.
void DotItem::SetSortingOrder(int order) {
  for (engine::Object* o : {dot, dotWapper, dotCircle}) {
    if (!o) continue;
    if (auto* s = PictureOf(*o)) s->sortingOrder = order;
  }
  if (shadow) {
    if (auto* s = shadow->GetComponent<engine::WorldSprite>()) s->sortingOrder = DotLineUtils::GetShadowSortingOrder(order);
  }
}

void DotItem::RefreshShadow() {
  if (shadow) shadow->SetActive(IsDotShown() && isActive);
}

// Turns the dot on without setting hasLine, so HasLine still tells a dot that is only marked by a
// drag from one that ends a line.
void DotItem::ShowDotWapper() {
  if (dotWapperWween) Kill(*dotWapperWween);
  Kill(wapperFadeTween);
  if (dot) dot->SetActive(true);
  RefreshShadow();
  if (dotWapper) dotWapperWween = engine::ScaleTo(dotWapper->transform(), engine::Vector3{1, 1, 1}, 0.2f);
}

void DotItem::HideDotWapper() {
  // ZoomInDotWapper and ShowSuccessAnim clear this handle, so a hide that comes after them returns
  // here and lets their animation run on.
  if (!dotWapperWween) return;
  Kill(dotWapperWween);
  SetScale(dotWapper, 0);
}

void DotItem::ShowDotCircle() {
  // Repeated calls during the zoom do not restart it. Once it has ended, another call plays it
  // again from 1.4 down to 1.
  if (dotCircleTween && dotCircleTween->IsPlaying()) return;
  Kill(dotCircleScaleOut);
  Kill(circleFadeTween);
  if (!dotCircle) return;
  SetScale(dotCircle, SCALE_ZOOM_IN);
  dotCircleTween = engine::ScaleTo(dotCircle->transform(), engine::Vector3{1, 1, 1}, DURATION);
  // An earlier FadeOut may have left the picture at alpha 0, so the ring would stay unseen without
  // this.
  SetAlpha(PictureOf(*dotCircle), dotColor, dotColor.a);
}

void DotItem::HideDotCircle() {
  if (!dotCircleTween) return;
  // Clears the handle, so a second hide does not restart the shrink.
  Kill(dotCircleTween);
  if (dotCircle) dotCircleScaleOut = engine::ScaleTo(dotCircle->transform(), engine::Vector3{0, 0, 1}, DURATION);
}

engine::Tween DotItem::FadeOut(engine::Object& object) {
  engine::Sequence fade = engine::Sequence::Create();
  fade.Join(engine::ScaleTo(object.transform(), engine::Vector3{SCALE_ZOOM_IN, SCALE_ZOOM_IN, 1}, DURATION));
  if (engine::WorldSprite* picture = PictureOf(object)) fade.Join(engine::FadeTo(*picture, 0, DURATION));
  // The callbacks hold a handle instead of the reference, because the object may be gone before
  // the tween ends.
  engine::Handle<engine::Object> target = object.handle();
  fade.Target([target] { return static_cast<bool>(target); });
  fade.OnComplete([target] {
    // The fade ends at scale 1.4 and alpha 0; going to 0 here returns the marker to its hidden
    // scale.
    if (engine::Object* o = target.Get()) SetScale(o, 0);
  });
  return fade;
}

void DotItem::ZoomInDotWapper() {
  if (!dotWapper) return;
  Kill(dotWapperWween);
  Kill(wapperFadeTween);
  wapperFadeTween = FadeOut(*dotWapper);
}

void DotItem::ZoomInDotCircle() {
  if (!dotCircle) return;
  Kill(dotCircleTween);
  Kill(dotCircleScaleOut);
  Kill(circleFadeTween);
  circleFadeTween = FadeOut(*dotCircle);
}

void DotItem::ZoomDotAnim() {
  if (!dot) return;
  Kill(dotZoomTween);
  // A zoom cut short may have left the dot at, say, 1.1; each new one starts from 1, rises to 1.2
  // and is back after 0.3 seconds.
  SetScale(dot, 1);
  engine::Sequence zoom = engine::Sequence::Create();
  zoom.Append(engine::ScaleTo(dot->transform(), engine::Vector3{1.2f, 1.2f, 1}, 0.15f));
  zoom.Append(engine::ScaleTo(dot->transform(), engine::Vector3{1, 1, 1}, 0.15f));
  dotZoomTween = zoom;
}

// The halo grows from nothing to twice its resting size while its alpha falls from
// dotWapperColorAlpha to 0. It ends invisible but still at scale 2, until ResetDot or another
// animation sets the scale.
void DotItem::ShowSuccessAnim(float duration) {
  if (!dotWapper) return;
  Kill(dotWapperWween);
  Kill(wapperFadeTween);
  Kill(successTween);
  SetScale(dotWapper, 0);
  engine::WorldSprite* picture = PictureOf(*dotWapper);
  SetAlpha(picture, dotColor, dotWapperColorAlpha);
  engine::Sequence burst = engine::Sequence::Create();
  burst.Join(engine::ScaleTo(dotWapper->transform(), engine::Vector3{2, 2, 1}, duration));
  if (picture) burst.Join(engine::FadeTo(*picture, 0, duration));
  successTween = burst;
}

void DotItem::KillMarkerTweens() {
  Kill(dotWapperWween);
  Kill(dotCircleTween);
  Kill(dotCircleScaleOut);
  Kill(dotZoomTween);
  Kill(successTween);
  Kill(circleFadeTween);
  Kill(wapperFadeTween);
}

// The tweens go first, since one still running would overwrite the scales set below. Those scales
// are set directly because the hide calls do nothing once the handles are cleared.
void DotItem::ResetDot() {
  KillMarkerTweens();
  SetScale(dotWapper, 0);
  SetScale(dotCircle, 0);
  SetScale(dot, 1);
  SetDotEnable(false);
  SetDotActive(false);
}

void DotItem::HideDotAndWapper() {
  HideDotWapper();
  SetDotEnable(false);
  SetDotActive(false);
}

bool DotItem::IsDotShown() const { return dot != nullptr && dot->IsActiveSelf(); }
bool DotItem::IsShadowShown() const { return shadow != nullptr && shadow->IsActiveSelf(); }
float DotItem::WapperScale() const { return ScaleOf(dotWapper); }
float DotItem::CircleScale() const { return ScaleOf(dotCircle); }
float DotItem::DotScale() const { return ScaleOf(dot); }
float DotItem::WapperAlpha() const {
  engine::WorldSprite* s = dotWapper ? PictureOf(*dotWapper) : nullptr;
  return s ? s->color.a : 0;
}
float DotItem::CircleAlpha() const {
  engine::WorldSprite* s = dotCircle ? PictureOf(*dotCircle) : nullptr;
  return s ? s->color.a : 0;
}

}  // namespace DotLine
