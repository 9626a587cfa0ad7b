// OneStrokeNodeController: the view of one node of the one-stroke board: its picture by kind
// (plain, wormhole, trigger; the start pictures), and the pulse that marks the stroke's node or
// the node to touch next. Placed by the board's layout; the controller sets what it shows.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/motion/tween.h"
#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_node.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

class OneStrokeNodeController : public engine::Component {
 public:
  // The pulse grows to twice the node's size and back in this time, without end.
  static constexpr float kPulseSeconds = 0.7f;

  engine::WorldSprite* image = nullptr;
  engine::WorldSprite* animImage = nullptr;
  engine::Tween tween;
  bool isStartNode = false;

  // A node view under `parent` at the node's place of `area`, named "node" and its index.
  static OneStrokeNodeController* Create(engine::Object* parent, const OneStroke::OneStrokeNode& node,
                                         const OneStroke::OneStrokeAreaUtils& area);

  void setNode(const OneStroke::OneStrokeNode& node, const OneStroke::OneStrokeAreaUtils& area);
  const OneStroke::OneStrokeNode& getNode() const { return node_; }
  int nodeIndex() const { return node_.nodeIndex; }
  // Wormholes keep their picture; other nodes show their start picture while `startNode`.
  void setAsStartNode(bool startNode);
  void playNodeAnim();
  void stopNodeAnim();
  bool IsPulsing() const { return tween.IsActive(); }
  const std::string& Sprite() const;

 private:
  OneStroke::OneStrokeNode node_;
};
