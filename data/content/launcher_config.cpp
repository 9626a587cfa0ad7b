#include "data/content/launcher_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/resources.h"

namespace {

template <class T>
void Read(const nlohmann::json& root, const char* name, T& value) {
  if (auto it = root.find(name); it != root.end()) value = it->get<T>();
}

}  // namespace

std::optional<GameLauncherConfig> GameLauncherConfig::FromJson(std::string_view json) {
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error("GameLauncherConfig: the launcher configuration is not a JSON object");
    return std::nullopt;
  }
  GameLauncherConfig config;
  try {
    Read(root, "useLog", config.useLog);
    Read(root, "devMode", config.devMode);
    Read(root, "isTest", config.isTest);
    Read(root, "maxDownloads", config.maxDownloads);
    Read(root, "maxErrorDownloads", config.maxErrorDownloads);
    Read(root, "httpTimeOut", config.httpTimeOut);
    Read(root, "channel", config.channel);
    Read(root, "serverBaseUrl", config.serverBaseUrl);
    Read(root, "iv", config.iv);
    Read(root, "key", config.key);
  } catch (const nlohmann::json::exception&) {
    // The message of the JSON library may quote values, and the key is one of them.
    engine::Log::Error("GameLauncherConfig: a member of the launcher configuration has the wrong type");
    return std::nullopt;
  }
  if (auto games = root.find("globalGameConfig"); games != root.end()) {
    config.globalGameConfig = GlobalGameConfig::FromJson(games->dump());
  }
  if (!config.globalGameConfig) config.globalGameConfig = std::make_shared<GlobalGameConfig>();
  return config;
}

std::optional<GameLauncherConfig> GameLauncherConfig::Load() {
  auto text = engine::Resources::Default().LoadText("launcher");
  if (!text) {
    engine::Log::Error("GameLauncherConfig: the resource \"launcher\" is missing");
    return std::nullopt;
  }
  return FromJson(*text);
}
