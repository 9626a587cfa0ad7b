// GameLockData: per game, the sections that are still locked. The catalogue marks the
// sections that must be earned; a game gets its lock list once, the first time the catalogue
// lists it, and only when the player never entered the game before. A locked section opens
// when every ordinary section before it is completed (checked when a section view asks) or
// when the player pays for it (the section views call UnlockSection). Stored under
// "KEY_GAME_LOCK_DATA" as a list of {"_gameType", "lockSections", "GameType"}; the number
// under "GameType" is written for readers of the text and ignored when it is read back.
#pragma once

#include <string>
#include <vector>

#include "app/base/component_singleton.h"
#include "app/core/game_type.h"
#include "app/core/json_fwd.h"

struct GameLockRecord {
  // The game's GameType name as the catalogue gives it.
  std::string _gameType;
  std::vector<int> lockSections;

  // The game parsed from _gameType; UNKNOW (logged) for a name that is no game type.
  ::GameType GameType() const;
};

template <>
struct JsonCodec<GameLockRecord> {
  static void Write(const GameLockRecord& value, JsonOut& out);
  static void Read(const JsonIn& in, GameLockRecord& value);
};

class GameLockData : public BaseComponentSingleton<GameLockData> {
 public:
  // Start-up step once the home view is up: gives every catalogue game without a record its
  // lock list, then stores the list.
  void updateLockState();
  // Whether the section is locked. With `unlockByLogic`, a locked section whose ordinary
  // predecessors in its own game are all completed is opened on the spot.
  bool IsLock(::GameType gameType, int sectionId, bool unlockByLogic);
  void UnlockSection(::GameType gameType, int sectionId);
  void SetLockData() const;
  // The stored list; an empty list when nothing readable is stored (an unreadable text is kept
  // under a backup key first).
  static std::vector<GameLockRecord> GetLockData();

  const std::vector<GameLockRecord>& Records() const { return _gameLockList; }

 private:
  GameLockRecord* Find(::GameType gameType);

  std::vector<GameLockRecord> _gameLockList;
};
