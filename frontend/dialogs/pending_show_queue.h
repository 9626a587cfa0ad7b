// What waits to be shown later: the unlocked games still to be announced by the new-game view,
// and the experience changes that the game view leaves for the settlement view.
//
// The unlocked games are kept as GameType names, oldest first, in the stored preference
// "UnLockGame_Queue" (the JSON text of a list of texts), written after every change, so a game
// unlocked in a game scene and not yet announced is announced on a later run. A stored value
// that cannot be read is moved aside (see data/player/unreadable_text.h) and the queue starts
// empty. The experience changes live in memory only. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/game_type.h"
#include "data/player/player_info.h"  // ExpChange

class PendingShowQueue {
 public:
  static constexpr std::string_view keyUnlockGame = "UnLockGame_Queue";

  // Filled by the game view, read by the settlement view.
  static inline std::deque<ExpChange> PlayerExpQueue;

  // The stored list of names waiting, oldest first.
  static std::vector<std::string> UnlockGame();

  // Appends `name` unless it is already there; stores the list.
  static void AddUnlockedGame(const std::string& name);
  // True when some entry names a game of the catalogue.
  static bool HasUnlockedGame();
  // Takes the oldest entry that names a game of the catalogue and stores the list; "" when
  // there is none. Entries that name no catalogue game stay where they are, unannounced.
  static std::string PopUnlockedGame();
  // The type's name; when a game is waiting, the entry of that name is also taken out.
  static std::string TakeUnlockedGame(GameType gameType);

 private:
  static bool NamesCatalogueGame(const std::string& name);
  static void Store(const std::vector<std::string>& names);
};
