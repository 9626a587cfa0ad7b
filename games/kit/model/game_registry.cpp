/*
 * Scans kGames from the top; the returned pointers lead into that constant table, so they stay
 * valid throughout and nobody frees them.
 */
#include "games/kit/model/game_registry.h"

namespace games {

const GameInfo* Find(GameType type) {
  for (const GameInfo& game : kGames) {
    if (game.type == type) return &game;
  }
  return nullptr;
}

const GameInfo* FindByStoredName(std::string_view name) {
  for (const GameInfo& game : kGames) {
    if (game.storedName == name) return &game;
  }
  return nullptr;
}

}  // namespace games
