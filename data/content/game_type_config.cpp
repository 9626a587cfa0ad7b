/*
 * Turns the JSON list of games into records and answers, for a game type, whether it is switched
 * on and which icons it has. FromJson builds the list, Init hands it to the singleton manager, and
 * the manager's queries forward to linear searches of it. Entries keep their JSON order, which
 * matters when a game type is listed twice. While no list is installed, the manager answers false
 * or no icon.
 */
#include "data/content/game_type_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

bool GlobalGameConfig::IsGameOn(GameType gameType) const {
  for (const auto& entry : gameTypeConfigs) {
    // A switched-off entry does not end the search: with FLOW listed first as off and then as on,
    // the answer is true, while GetIcon still takes the icon of the first.
    if (entry.gameType == gameType && entry.isOn) return true;
  }
  return false;
}

std::optional<std::string> GlobalGameConfig::GetIcon(GameType gameType) const {
  for (const auto& entry : gameTypeConfigs) {
    if (entry.gameType == gameType) return entry.icon;
  }
  return std::nullopt;
}

std::optional<std::string> GlobalGameConfig::GetKtIcon(GameType gameType) const {
  for (const auto& entry : gameTypeConfigs) {
    if (entry.gameType == gameType) return entry.ktIcon;
  }
  return std::nullopt;
}

std::shared_ptr<GlobalGameConfig> GlobalGameConfig::FromJson(std::string_view json) {
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value, tested below.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("gameTypeConfigs") ||
      !root["gameTypeConfigs"].is_array()) {
    engine::Log::Error("GlobalGameConfig: expected an object with a \"gameTypeConfigs\" array");
    return nullptr;
  }
  auto config = std::make_shared<GlobalGameConfig>();
  for (const auto& item : root["gameTypeConfigs"]) {
    if (!item.is_object()) continue;
    const auto typeField = item.find("gameType");
    std::string name = typeField != item.end() && typeField->is_string() ? typeField->get<std::string>() : "";
    auto type = EnumFromName<GameType>(name);
    if (!type || *type == GameType::UNKNOW) {
      engine::Log::Errorf("GlobalGameConfig: \"{}\" is no game type; entry skipped", name);
      continue;
    }
    GameTypeConfig entry;
    entry.gameType = *type;
    // A missing member takes its default, but one of the wrong type, such as "isOn": "yes",
    // throws; that entry is dropped and the others still load.
    try {
      entry.icon = item.value("icon", std::string());
      entry.ktIcon = item.value("ktIcon", std::string());
      entry.isOn = item.value("isOn", false);
    } catch (const nlohmann::json::exception& e) {
      engine::Log::Errorf("GlobalGameConfig: entry {} skipped: {}", name, e.what());
      continue;
    }
    config->gameTypeConfigs.push_back(std::move(entry));
  }
  return config;
}

void GameTypeConfigManager::Init(std::shared_ptr<const GlobalGameConfig> globalGameConfig) {
  mGlobalGameConfig = std::move(globalGameConfig);
}

bool GameTypeConfigManager::IsGameOn(GameType gameType) {
  const auto& config = Instance().mGlobalGameConfig;
  return config && config->IsGameOn(gameType);
}

std::optional<std::string> GameTypeConfigManager::GetIcon(GameType gameType) const {
  return mGlobalGameConfig ? mGlobalGameConfig->GetIcon(gameType) : std::nullopt;
}

std::optional<std::string> GameTypeConfigManager::GetKtIcon(GameType gameType) const {
  return mGlobalGameConfig ? mGlobalGameConfig->GetKtIcon(gameType) : std::nullopt;
}
