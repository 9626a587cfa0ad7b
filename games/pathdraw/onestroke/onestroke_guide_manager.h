// OneStrokeGuideManager: the tutorial hand of the one-stroke guide level. At the start it taps
// the solution's first node; after each move it glides from the stroke's node to the node to
// touch next. The model's guide (OneStroke::OneStrokeGuide) decides which moves are accepted and
// which node pulses; this component only moves the hand.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"

class GuideHand;

class OneStrokeGuideManager : public engine::Component {
 public:
  GuideHand* guideHand = nullptr;
  // World position of a node of the board (the layout's place under the board's transform).
  std::function<engine::Vector3(int nodeIndex)> nodeWorldPosition;

  // A hand object with its GuideHand under `parent`.
  static OneStrokeGuideManager* Create(engine::Object* parent, float handSize);

  // After each level build and each accepted move.
  void playAnim(const OneStroke::OneStrokeBoard& board);
  // On the skip and on the win.
  void skipGuide();
};
