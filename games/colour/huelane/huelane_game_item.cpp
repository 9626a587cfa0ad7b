/*
 * Builds colour tiles and the finger line out of world sprites, and runs the tiles' tweens. Create
 * leaves a tile at zero scale, so it stays invisible until the grow-in or the swap bounce brings
 * its root to full size; Show then copies the model's cell onto the face and badges. Grow-in and
 * swap work on the root's scale, while shake and success burst work on the content child, so the
 * two groups can overlap without writing the same value. Sequences check a handle to their tile,
 * which lets a tile be destroyed while one runs.
 */
#include "games/colour/huelane/huelane_game_item.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/world/renderers.h"
#include "games/colour/huelane/model/huelane_color.h"

namespace Huelane {

namespace {

// Canvas units per world unit.
constexpr float kUnitsPerWorld = 100.0f;
// The face fills this share of the tile; the rest is the gap between tiles.
constexpr float kFaceShare = 0.9f;
const engine::Color kEmptyBadge = engine::Color::FromBytes(255, 255, 255, 200);

// Sprites start in Sliced mode; Create switches the lock and clone badges to Simple afterwards.
// `order` stacks a tile's layers: slot 1, face 2, badges 3, burst ring 4.
engine::WorldSprite* AddSprite(engine::Object* parent, const char* name, const char* sprite, engine::Vector2 size,
                               engine::Color colour, int order) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = sprite;
  s->color = colour;
  s->drawMode = engine::SpriteDrawMode::Sliced;
  s->SetSize(size);
  s->sortingOrder = order;
  return s;
}

// The activity test lets callers pass a tween that was never started, as happens on a tile's first
// grow-in.
void Kill(engine::Tween& tween) {
  if (tween.IsActive()) tween.Kill(false);
}

}  // namespace

// Only red, green and blue come from the text; opacity is whatever the caller passes.
engine::Color ToEngineColor(const std::string& hex, float alpha) {
  HuelaneColor c = HuelaneColorUtils::HexToColor(hex);
  return engine::Color{c.r, c.g, c.b, alpha};
}

// Id, type and the selection inset keep their defaults here, so the caller sets them afterwards.
GameItemController* GameItemController::Create(engine::Object* parent, const std::string& name, engine::Vector3 position,
                                               float size) {
  engine::Object* root = engine::Object::Create(name, parent);
  root->transform().SetPosition(position);
  root->transform().SetLocalScale({0, 0, 1});  // hidden until it grows in
  auto* item = root->AddComponent<GameItemController>();
  item->size = size;
  // An empty board cell shows as a slot; a selection tile's place takes its own inset look.
  item->bg = AddSprite(root, "bg", "RoundedRect", {size * kFaceShare, size * kFaceShare}, engine::Color::FromBytes(52, 56, 70), 1);
  item->contentObject = engine::Object::Create("content", root);
  item->animImage = AddSprite(item->contentObject, "animImage", "RoundedFrame", {size * kFaceShare, size * kFaceShare},
                              engine::Color{1, 1, 1, 0}, 4);
  item->animImage->object().SetActive(false);
  item->image = AddSprite(item->contentObject, "image", "RoundedRect", {size * kFaceShare, size * kFaceShare},
                          engine::Color::White(), 2);
  item->lockImage = AddSprite(item->contentObject, "lockImage", "Lock", {size / 2.17f, size / 2.17f},
                              engine::Color::FromBytes(255, 255, 255, 230), 3);
  item->lockImage->drawMode = engine::SpriteDrawMode::Simple;
  item->lockImage->object().SetActive(false);
  const float badge = size * 0.28f;
  item->cloneImage = AddSprite(item->contentObject, "cloneImage", "Ring", {badge, badge}, engine::Color::White(), 3);
  item->cloneImage->drawMode = engine::SpriteDrawMode::Simple;
  // The badge's centre lies 0.28 of the tile from the middle on both axes and its half side is
  // 0.14, so it reaches 0.42 and stays within the face, whose half side is 0.45.
  item->cloneImage->object().transform().SetLocalPosition({size * 0.28f, size * 0.28f, 0});
  item->cloneImage->object().SetActive(false);
  return item;
}

// Call this before setSelectAreaBg, which reads the inset stored here. The division is
// whole-number: a cellSize of 100 gives an inset of 33 and a lock badge of about 0.46 world units.
void GameItemController::setCellSize(int cellSize) {
  SELECT_BG_SIZE = cellSize / 3;
  const float badge = static_cast<float>(cellSize) / 2.17f / kUnitsPerWorld;
  if (lockImage) {
    lockImage->SetSize({badge, badge});
    const float natural = lockImage->spriteSize().x;
    // Scale is the wanted side over the sprite's natural side: 0.46 wanted from a natural 0.92
    // gives 0.5. A natural width of zero keeps scale 1 instead of dividing by zero.
    const float scale = natural > 0 ? badge / natural : 1;
    lockImage->object().transform().SetLocalScale({scale, scale, 1});
  }
  if (cloneImage) {
    const float natural = cloneImage->spriteSize().x;
    // This badge follows the tile's world size, not cellSize, and matches the side used in Create.
    const float want = size * 0.28f;
    const float scale = natural > 0 ? want / natural : 1;
    cloneImage->object().transform().SetLocalScale({scale, scale, 1});
  }
}

// Badges are switched before the empty-colour return, so an emptied cell still shows its lock or
// link. That return also means an empty cell does not bounce, even with `animate` set. A
// cloneIndex of -1 marks an unlinked cell.
void GameItemController::Show(const HuelaneTile& tile, bool animate) {
  const HuelaneCell& cell = tile.cell;
  if (lockImage) lockImage->object().SetActive(cell.defaultShow);
  const bool linked = cell.cloneIndex != -1;
  if (cloneImage) cloneImage->object().SetActive(linked);
  if (cell.filledColor.empty()) {
    if (image) image->object().SetActive(false);
    if (cloneImage && linked) cloneImage->color = kEmptyBadge;
    return;
  }
  if (image) {
    image->color = ToEngineColor(cell.filledColor);
    image->object().SetActive(true);
  }
  // A badge reads over light and dark faces: dark over a light face, white over a dark one.
  if (cloneImage && linked) {
    const engine::Color face = ToEngineColor(cell.filledColor);
    // Weighted brightness as the eye sees it: pure yellow gives 0.886 and a dark badge, pure green
    // 0.587 and pure red 0.299 both a white one.
    const float light = 0.299f * face.r + 0.587f * face.g + 0.114f * face.b;
    cloneImage->color = light > 0.6f ? engine::Color::FromBytes(40, 40, 48) : engine::Color::White();
  }
  if (animate) doSwapAnimation();
}

void GameItemController::setSelectAreaBg() {
  if (!bg) return;
  bg->sprite = "RoundedRect";
  bg->color = engine::Color::FromBytes(0x23, 0x23, 0x23, 0xFF);
  const float inset = static_cast<float>(SELECT_BG_SIZE) / kUnitsPerWorld;
  // The inset comes off both sides: a tile of size 1 with inset 33 leaves 0.34. The floor of 0.05
  // keeps the side positive when a small tile is narrower than its two insets.
  const float side = std::max(size - 2 * inset, 0.05f);
  bg->SetSize({side, side});
}

void GameItemController::doInitAnimation() {
  Kill(scaleTween);
  transform().SetLocalScale({0, 0, 1});
  // OutBack overshoots full size before settling, which gives the pop at the end.
  scaleTween = engine::ScaleTo(transform(), engine::Vector3{1, 1, 1}, 0.25f).WithEase(engine::Ease::OutBack);
  engine::BindTarget(scaleTween, handle());
}

// Requests made during a shake are dropped, so two sequences cannot pull the content's x at once.
// Only the content moves; the root, whose position is the tile's centre, stays put.
void GameItemController::doShakeAnimation() {
  if (isAnimation || !contentObject) return;
  isAnimation = true;
  engine::Transform& t = contentObject->transform();
  const float d = size * 0.08f;
  shakeSequence = engine::Sequence::Create();
  // The swings shrink and end at 0, the content's resting x. For size 1 they are 0.08, -0.08,
  // 0.048, -0.048 and 0, taking 0.25 seconds together.
  for (float x : {d, -d, d * 0.6f, -d * 0.6f, 0.0f}) shakeSequence.Append(engine::LocalMoveXTo(t, x, 0.05f));
  // A handle is captured instead of `this`, because the tile may be gone when the callback runs.
  shakeSequence.OnComplete([h = HandleAs<GameItemController>()] {
    if (GameItemController* item = h.Get()) item->shakeEnd();
  });
  shakeSequence.Target([h = HandleAs<GameItemController>()] { return h.Get() != nullptr; });
}

void GameItemController::doSwapAnimation() {
  if (swapSequence.IsActive()) swapSequence.Kill(false);
  // Grow-in writes the same root scale, so it has to stop first. The last bounce step ends at 1,
  // so a tile caught half grown still reaches full size.
  Kill(scaleTween);
  engine::Transform& t = transform();
  swapSequence = engine::Sequence::Create();
  swapSequence.Append(engine::ScaleTo(t, engine::Vector3{0.8f, 1.2f, 1}, 0.067f))
      .Append(engine::ScaleTo(t, engine::Vector3{1.1f, 1.1f, 1}, 0.067f))
      .Append(engine::ScaleTo(t, engine::Vector3{0.9f, 1.1f, 1}, 0.067f))
      .Append(engine::ScaleTo(t, engine::Vector3{1, 1, 1}, 0.067f));
  swapSequence.Target([h = HandleAs<GameItemController>()] { return h.Get() != nullptr; });
}

// Two sequences run side by side: the content's pulse of about 0.2 seconds and the ring's burst of
// 0.3. The burst lasts as long as the controller's kSuccessTail, so lengthening it would carry the
// last tile's ring past that tail.
void GameItemController::doZoomAnimation() {
  if (!contentObject) return;
  engine::Transform& t = contentObject->transform();
  zoomSequence = engine::Sequence::Create();
  zoomSequence.Append(engine::ScaleTo(t, engine::Vector3{0.2f, 0.2f, 1}, 0.067f))
      .Append(engine::ScaleTo(t, engine::Vector3{1.2f, 1.2f, 1}, 0.067f))
      .Append(engine::ScaleTo(t, engine::Vector3{1, 1, 1}, 0.067f));
  zoomSequence.Target([h = HandleAs<GameItemController>()] { return h.Get() != nullptr; });
  if (!animImage) return;
  animImage->object().SetActive(true);
  animImage->object().transform().SetLocalScale({1, 1, 1});
  const engine::Color target = image ? engine::Color{image->color.r, image->color.g, image->color.b, 0.6f}
                                     : engine::Color{1, 1, 1, 0.6f};
  animImage->color = target;
  burstSequence = engine::Sequence::Create();
  // Join fades the ring while it grows. The ring is a child of the content, so the pulse
  // multiplies its scale too. It ends fully transparent but still active, and the next burst
  // resets its scale and colour.
  burstSequence.Append(engine::ScaleTo(animImage->object().transform(), engine::Vector3{2, 2, 1}, 0.3f))
      .Join(engine::ColorTo(*animImage, engine::Color{target.r, target.g, target.b, 0}, 0.3f));
  burstSequence.Target([h = HandleAs<GameItemController>()] { return h.Get() != nullptr; });
}

void GameItemController::showCycle(engine::WorldSprite& cycleImage, const std::string& filledColor, bool isShow) {
  if (isShow && !filledColor.empty()) {
    const engine::Color c = ToEngineColor(filledColor);
    // Adds 100 of 255 to a channel and caps it: 0.5 becomes about 0.89, and values from 155 of 255
    // upward become full. With an empty colour the ring keeps its previous tint.
    auto lighten = [](float v) { return std::min(v * 255 + 100, 255.0f) / 255; };
    cycleImage.color = engine::Color{lighten(c.r), lighten(c.g), lighten(c.b), 1};
  }
  cycleImage.object().transform().SetPosition(transform().position());
  cycleImage.SetSize({size * kRingScale, size * kRingScale});
  cycleImage.object().SetActive(isShow);
}

void GameItemController::KillTweens() {
  Kill(scaleTween);
  for (engine::Sequence* s : {&shakeSequence, &swapSequence, &zoomSequence, &burstSequence}) {
    if (s->IsActive()) s->Kill(false);
  }
}

void GameItemController::OnDestroy() { KillTweens(); }

// Sorting orders 20 and 21 put the line and its dot above the tiles' layers, which end at 4. The
// last step clears both, so nothing shows before the first drag.
FingerLineController* FingerLineController::Create(engine::Object* parent) {
  engine::Object* root = engine::Object::Create("FingerLine", parent);
  auto* finger = root->AddComponent<FingerLineController>();
  finger->lineRender = root->AddComponent<engine::WorldLine>();
  finger->lineRender->SetWidth(0.12f);
  finger->lineRender->sortingOrder = 20;
  engine::Object* dot = engine::Object::Create("fingerPoint", root);
  finger->fingerPoint = dot->AddComponent<engine::WorldSprite>();
  finger->fingerPoint->sprite = "RoundedRect";
  finger->fingerPoint->drawMode = engine::SpriteDrawMode::Sliced;
  finger->fingerPoint->sortingOrder = 21;
  finger->clearLineRenderPos();
  return finger;
}

// `pos1` is the fixed end and `pos2` the end that carries the dot. After complete() calls are
// ignored until init(), but clearing still works, and complete() itself leaves a drawn line in
// place.
void FingerLineController::setLineRender(engine::Vector3 pos1, engine::Vector3 pos2, const std::string& filledColor,
                                         engine::Vector2 size) {
  if (completed || !lineRender || !fingerPoint) return;
  lineRender->SetPoints({pos1, pos2});
  const engine::Color c = ToEngineColor(filledColor);
  lineRender->material.color = c;
  fingerPoint->color = engine::Color{c.r, c.g, c.b, 0.9f};
  fingerPoint->SetSize(size);
  fingerPoint->object().SetActive(true);
  fingerPoint->object().transform().SetPosition(pos2);
}

// Line and dot must be cleared together, since IsShown looks at the dot alone.
void FingerLineController::clearLineRenderPos() {
  if (lineRender) lineRender->SetPoints({});
  if (fingerPoint) fingerPoint->object().SetActive(false);
}

bool FingerLineController::IsShown() const { return fingerPoint && fingerPoint->object().IsActiveSelf(); }

}  // namespace Huelane
