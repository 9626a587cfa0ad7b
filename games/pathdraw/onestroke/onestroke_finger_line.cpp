/*
 * Shows the band from the stroke's node to the finger as a line with a dot at its end. Both parts
 * are shown and hidden together, and the line's point count serves as the record of whether the
 * band is visible.
 */
#include "games/pathdraw/onestroke/onestroke_finger_line.h"

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"

OneStrokeFingerLineController* OneStrokeFingerLineController::Create(engine::Object* parent, float fingerSize) {
  engine::Object* root = engine::Object::Create("FingerLine", parent);
  auto* band = root->AddComponent<OneStrokeFingerLineController>();
  band->lineRender = root->AddComponent<engine::WorldLine>();
  band->lineRender->SetWidth(kBandWidth);
  band->lineRender->SetColor(engine::Color{1, 1, 1, 0.6f});
  band->lineRender->sortingOrder = 12;
  engine::Object* dot = engine::Object::Create("fingerPoint", root);
  band->fingerPoint = dot->AddComponent<engine::WorldSprite>();
  band->fingerPoint->sprite = OneStrokeSprites::kFinger;
  band->fingerPoint->sortingOrder = 30;
  // A sprite without a width counts as 1 wide, which avoids dividing by zero. A finger size of 30
  // on a sprite 60 wide gives a scale of 0.5.
  const float natural = band->fingerPoint->spriteSize().x > 0 ? band->fingerPoint->spriteSize().x : 1.0f;
  dot->transform().SetLocalScale({fingerSize / natural, fingerSize / natural, 1});
  band->clearLineRenderPos();
  return band;
}

void OneStrokeFingerLineController::init() {
  completed = false;
  clearLineRenderPos();
}

void OneStrokeFingerLineController::setLineRender(engine::Vector3 from, engine::Vector3 to) {
  // Once completed, new positions are ignored until init clears the flag; a band already drawn is
  // not hidden by this.
  if (completed) return;
  lineRender->SetPoints({from, to});
  fingerPoint->object().SetActive(true);
  fingerPoint->object().transform().SetPosition(to);
}

void OneStrokeFingerLineController::clearLineRenderPos() {
  lineRender->SetPoints({});
  fingerPoint->object().SetActive(false);
}

bool OneStrokeFingerLineController::Shown() const { return lineRender->pointCount() > 0; }
