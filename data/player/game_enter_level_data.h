// How many levels the player has entered (started) per game and section, completed or not.
// The level manager records every level start here; the section locks ask whether a game was
// ever entered. Stored on its own under "GameEnterLevelData" as the JSON form of the map: one
// member per game, named by its GameType name, holding a list of {"sectionId", "levelCount"}.
#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/game_type.h"
#include "app/core/json_fields.h"

struct EnterLevelEntry {
  int sectionId = 0;
  // The highest level index entered + 1.
  int levelCount = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("sectionId", &EnterLevelEntry::sectionId),
                      JsonField("levelCount", &EnterLevelEntry::levelCount)};
  }
};

class GameEnterLevelData {
 public:
  static constexpr std::string_view PREFS_KEY = "GameEnterLevelData";

  using EnterLevels = std::map<GameType, std::vector<EnterLevelEntry>>;

  // Reads the stored map; when nothing is stored, stores the empty map at once. A stored text
  // that cannot be read is kept under a backup key (logged) and the record starts empty.
  GameEnterLevelData();

  bool Save() const;
  // False, and nothing stored, when the section's count is already at least `levelCount`.
  bool SetEnteredLevel(GameType gameType, int sectionId, int levelCount);
  // Whether the game has an entry, even an empty list.
  bool HasGame(GameType gameType) const { return enterLevels.count(gameType) > 0; }
  void SwapGameTypes(GameType g1, GameType g2);

  const EnterLevels& GetEnterLevels() const { return enterLevels; }

 private:
  EnterLevels enterLevels;
};
