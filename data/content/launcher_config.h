// The launcher configuration: the settings start-up reads before anything else, authored in
// content/launcher.json and shipped as the resource "launcher". It holds the level-pack key
// and IV; they are handed to the content store and never logged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/content/game_type_config.h"

struct GameLauncherConfig {
  std::shared_ptr<GlobalGameConfig> globalGameConfig;
  bool useLog = true;
  bool devMode = true;
  bool isTest = true;
  int maxDownloads = 3;
  int maxErrorDownloads = 3;
  int httpTimeOut = 5;  // seconds, for the request layer
  std::string channel;
  std::string serverBaseUrl;  // the configuration server; empty: none
  std::string iv;             // level-pack IV, 8 bytes
  std::string key;            // level-pack key

  // Reads the JSON text; members missing from it keep the defaults above. None (logged,
  // without the text) when it is not a JSON object or a member has the wrong type.
  static std::optional<GameLauncherConfig> FromJson(std::string_view json);
  // The built-in resource "launcher"; none (logged) when it is missing or unreadable.
  static std::optional<GameLauncherConfig> Load();
};
