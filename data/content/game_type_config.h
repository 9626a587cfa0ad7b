// The client's own list of the games it knows: for each game type whether this build offers
// it and which two icons stand for it. The list is part of the launcher configuration
// ("globalGameConfig" in the resource "launcher"); the catalogue shows only games that are
// switched on here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/game_type.h"
#include "app/base/singleton.h"

struct GameTypeConfig {
  GameType gameType = GameType::UNKNOW;
  std::string icon;    // sprite name of the game's normal icon
  std::string ktIcon;  // sprite name of the game's cartoon-style icon
  bool isOn = false;
};

class GlobalGameConfig {
 public:
  std::vector<GameTypeConfig> gameTypeConfigs;

  // True when any entry of the game type is switched on.
  bool IsGameOn(GameType gameType) const;
  // The icons of the first entry of the game type, whatever its switch; none when unlisted.
  std::optional<std::string> GetIcon(GameType gameType) const;
  std::optional<std::string> GetKtIcon(GameType gameType) const;

  // Reads {"gameTypeConfigs": [{"gameType": "FLOW", "icon": ..., "ktIcon": ..., "isOn": ...}]}.
  // An entry whose game type is no game is skipped with a logged error; text that is not such
  // an object gives none, logged.
  static std::shared_ptr<GlobalGameConfig> FromJson(std::string_view json);
};

class GameTypeConfigManager : public Singleton<GameTypeConfigManager> {
 public:
  // Keeps the list for the rest of the run (start-up, before the content store).
  void Init(std::shared_ptr<const GlobalGameConfig> globalGameConfig);

  // False for every game until Init ran.
  static bool IsGameOn(GameType gameType);
  std::optional<std::string> GetIcon(GameType gameType) const;
  std::optional<std::string> GetKtIcon(GameType gameType) const;

 private:
  std::shared_ptr<const GlobalGameConfig> mGlobalGameConfig;
};
