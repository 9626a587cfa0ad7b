// NumberLinkGameBoard: the rules board of the game and preview scenes, a NumberLink::NumberLinkGame
// on screen. It plays the board's sounds and hands its two events on.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "games/linelink/numberlink/model/rules.h"

class NumberLinkBoardView;

class NumberLinkGameBoard : public engine::Component {
 public:
  NumberLink::NumberLinkGame game;
  NumberLinkBoardView* view = nullptr;

  std::function<void()> successEvent;
  std::function<void(NumberLink::LinkError)> gameMesssageEvent;

  void OnWake() override;
};
