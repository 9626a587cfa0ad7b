/*
 * Shows one board node as two stacked sprites under a root, the picture above and a pulse below
 * that stays inactive until needed. Create makes the sprites before it calls setNode, which writes
 * to the picture. The tween doubles as the pulsing flag, so playNodeAnim and stopNodeAnim must
 * keep it and the pulse sprite in step.
 */
#include "games/pathdraw/onestroke/onestroke_node_controller.h"

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/world/renderers.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"

namespace {

// Node pictures are drawn at this order; the pulse just under them, lines further down.
constexpr int kNodeOrder = 20;

engine::WorldSprite* AddPicture(engine::Object* parent, const char* name, const char* sprite, int order) {
  engine::Object* o = engine::Object::Create(name, parent);
  auto* s = o->AddComponent<engine::WorldSprite>();
  s->sprite = sprite;
  s->sortingOrder = order;
  return s;
}

}  // namespace

OneStrokeNodeController* OneStrokeNodeController::Create(engine::Object* parent, const OneStroke::OneStrokeNode& node,
                                                         const OneStroke::OneStrokeAreaUtils& area) {
  engine::Object* root = engine::Object::Create("node", parent);
  auto* view = root->AddComponent<OneStrokeNodeController>();
  view->animImage = AddPicture(root, "animImage", OneStrokeSprites::kPulse, kNodeOrder - 1);
  view->animImage->object().SetActive(false);
  view->image = AddPicture(root, "image", OneStrokeSprites::kNormal, kNodeOrder);
  view->setNode(node, area);
  return view;
}

void OneStrokeNodeController::setNode(const OneStroke::OneStrokeNode& node, const OneStroke::OneStrokeAreaUtils& area) {
  node_ = node;
  const OneStroke::Vec2 p = area.getNodePosition(node.nodeIndex);
  object().transform().SetLocalPosition({p.x, p.y, 0});
  // The pictures are CELL_ORI_WIDTH_PIXEL wide at scale 1: one world unit per 100 pixels.
  const float scale = area.getNodeWidth() / (OneStroke::OneStrokeAreaUtils::CELL_ORI_WIDTH_PIXEL / engine::kPixelsPerUnit);
  // Both pictures are sized through this root, so the pulse can run from local scale 1 to 2
  // whatever the node width.
  object().transform().SetLocalScale({scale, scale, scale});
  object().SetName("node" + std::to_string(node.nodeIndex));
  if (node.IsWormHole()) image->sprite = OneStrokeSprites::kWormHole;
  // Tested last, so a node that is both kinds starts with the trigger picture.
  if (node.triggerToChangeDirection) image->sprite = OneStrokeSprites::kTrigger;
}

void OneStrokeNodeController::setAsStartNode(bool startNode) {
  // Set before the wormhole return, so Sync finds the flag up to date and does not call again on
  // every frame.
  isStartNode = startNode;
  if (node_.IsWormHole()) return;
  if (node_.triggerToChangeDirection) {
    image->sprite = startNode ? OneStrokeSprites::kTriggerStart : OneStrokeSprites::kTrigger;
  } else {
    image->sprite = startNode ? OneStrokeSprites::kNormalStart : OneStrokeSprites::kNormal;
  }
}

void OneStrokeNodeController::playNodeAnim() {
  // Ends a running pulse first, or two tweens would scale the same sprite.
  stopNodeAnim();
  engine::Object& pulse = animImage->object();
  pulse.SetActive(true);
  engine::Transform& transform = pulse.transform();
  transform.SetLocalScale({1, 1, 1});
  tween = engine::ScaleTo(transform, 2.0f, kPulseSeconds).Loops(-1, engine::LoopMode::Yoyo);
  tween.OnStart([h = pulse.handle()] {
    if (engine::Object* o = h.Get()) o->transform().SetLocalScale({1, 1, 1});
  });
}

void OneStrokeNodeController::stopNodeAnim() {
  // Sync calls this for every node but the pulsing one, so idle nodes leave at once.
  if (!tween.IsActive()) return;
  tween.Kill(false);
  tween = {};
  // The tween can be cut off at a size between 1 and 2, so the scale is put back by hand.
  animImage->object().transform().SetLocalScale({1, 1, 1});
  animImage->object().SetActive(false);
}

const std::string& OneStrokeNodeController::Sprite() const { return image->sprite; }
