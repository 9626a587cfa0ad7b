/*
 * Builds a cell as one object carrying the face, with the highlight and the check mark as two
 * inactive children. The children live in the face's local space, so SetSide resizes all three by
 * scaling the one object. Create assigns the sprites first, because the scale is worked out from
 * the face's sprite size. Draw orders run face, highlight, mark upwards from one base number, in
 * Create and SetOrder alike.
 */
#include "games/shapes/blocks/blocks_cell_controller.h"

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/world/renderers.h"

engine::Color BlocksColor(Blocks::Rgba rgba) { return engine::Color::FromBytes(rgba.r, rgba.g, rgba.b, rgba.a); }

engine::Color BlocksParseColor(std::string_view hexColor) {
  const auto rgba = Blocks::parseColorStr(hexColor);
  return rgba ? BlocksColor(*rgba) : engine::Color::FromBytes(255, 0, 255);
}

namespace {

engine::WorldSprite* Picture(engine::Object* o, const char* sprite, engine::Color colour, int order) {
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = sprite;
  s->color = colour;
  s->sortingOrder = order;
  return s;
}

// The scale that draws a sprite `side` world units wide.
float ScaleFor(engine::WorldSprite* s, float side) {
  // A sprite without a width counts as 1 unit wide, so the division never meets zero. A sprite 1.2
  // wide asked for 0.6 gets scale 0.5.
  const float natural = s->spriteSize().x > 0 ? s->spriteSize().x : 1.0f;
  return side / natural;
}

}  // namespace

BlocksCellController* BlocksCellController::Create(engine::Object* parent, engine::Vector3 localPosition, float side, int order,
                                                   bool fromCorner) {
  engine::Object* o = engine::Object::Create("cell", parent);
  auto* cell = o->AddComponent<BlocksCellController>();
  cell->image = Picture(o, "RoundedRect", engine::Color::White(), order);
  if (fromCorner) cell->image->pivot = {0, 0};
  engine::Object* light = engine::Object::Create("light", o);
  cell->lightImage = Picture(light, "RoundedRect", engine::Color::White().WithAlpha(0.28f), order + 1);
  light->transform().SetLocalScale({0.55f, 0.2f, 1});
  // Fractions of the unscaled face: a face of 1 by 1 puts the highlight at (-0.1, 0.3), towards
  // the upper left.
  light->transform().SetLocalPosition({-0.1f * cell->image->spriteSize().x, 0.3f * cell->image->spriteSize().y, 0});
  light->SetActive(false);
  engine::Object* hinted = engine::Object::Create("hinted", o);
  cell->hintedImage = Picture(hinted, "Check", engine::Color::White().WithAlpha(0.85f), order + 2);
  hinted->transform().SetLocalScale({0.5f, 0.5f, 1});
  hinted->SetActive(false);
  o->transform().SetLocalPosition(localPosition);
  cell->SetSide(side);
  return cell;
}

void BlocksCellController::SetSide(float side) {
  const float s = ScaleFor(image, side);
  object().transform().SetLocalScale({s, s, 1});
}

void BlocksCellController::SetOrder(int order) {
  image->sortingOrder = order;
  lightImage->sortingOrder = order + 1;
  hintedImage->sortingOrder = order + 2;
}

void BlocksCellController::setColor(engine::Color color) { image->color = color; }

void BlocksCellController::enableLight() { lightImage->object().SetActive(true); }

void BlocksCellController::showHintedImage() { hintedImage->object().SetActive(true); }

// Both alphas are read once here and each step is computed from them, so setColor belongs before
// this call. A face alpha of 0.5 stands at 0.25 when t is 0.5 and at 0 when t is 1, then climbs
// back.
void BlocksCellController::animFade() {
  stopAnim();
  // The tween has no end of its own, so it looks the sprites up through handles on each step
  // instead of holding raw pointers.
  auto face = image->HandleAs<engine::WorldSprite>();
  auto light = lightImage->HandleAs<engine::WorldSprite>();
  const float faceAlpha = image->color.a, lightAlpha = lightImage->color.a;
  mySequence = engine::MakeTween(
                   1.0f, [] {},
                   [face, light, faceAlpha, lightAlpha](float t) {
                     if (auto* f = face.Get()) f->color.a = faceAlpha * (1 - t);
                     if (auto* l = light.Get()) l->color.a = lightAlpha * (1 - t);
                   })
                   .Loops(-1, engine::LoopMode::Yoyo)
                   .Target([face] { return face.Get() != nullptr; });
}

void BlocksCellController::stopAnim() {
  if (mySequence) mySequence.Kill();
  mySequence = {};
}
