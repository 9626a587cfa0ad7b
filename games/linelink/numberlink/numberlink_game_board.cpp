/*
 * Connects the rules board to its surroundings on wake: events are passed on, sounds are played,
 * and the view gets the game to draw and to feed.
 */
#include "games/linelink/numberlink/numberlink_game_board.h"

#include "app/audio/audio_manager.h"
#include "games/linelink/numberlink/numberlink_board_view.h"

void NumberLinkGameBoard::OnWake() {
  game.successEvent = [this] {
    // The outer event is looked up when the game fires, so a handler that the controller binds
    // later is still reached.
    if (successEvent) successEvent();
  };
  game.gameMesssageEvent = [this](NumberLink::LinkError error) {
    if (gameMesssageEvent) gameMesssageEvent(error);
  };
  game.playSound = [](int id) { AudioManager::PlayOneShot(static_cast<AudioId>(id)); };
  if (view == nullptr) view = GetComponent<NumberLinkBoardView>();
  if (view != nullptr) {
    view->model = &game;
    view->feed = [this](const NumberLink::PointerFrame& frame) { game.Update(frame); };
  }
}
