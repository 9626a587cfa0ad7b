#include "data/content/launcher_config.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>

#include "engine/base/checked_math.h"
#include "engine/base/log.h"
#include "engine/io/resources.h"

namespace {

template <class T>
void Read(const nlohmann::json& root, const char* name, T& value) {
  if (auto it = root.find(name); it != root.end()) value = it->get<T>();
}

// A whole number: an integer in the int range, or a number with a fraction that truncates into
// it (as the JSON library reads one). Anything else that is a number is logged and the member
// keeps its default; a member that is no number is a wrong type, as for the others.
void Read(const nlohmann::json& root, const char* name, int& value) {
  auto it = root.find(name);
  if (it == root.end()) return;
  bool fits = false;
  if (it->is_number_unsigned()) {
    fits = std::in_range<int>(it->get<std::uint64_t>());
  } else if (it->is_number_integer()) {
    fits = std::in_range<int>(it->get<std::int64_t>());
  } else if (it->is_number_float()) {
    fits = engine::FitsAfterTruncation<int>(it->get<double>());
  } else {
    value = it->get<int>();  // throws the type error
    return;
  }
  if (!fits) {
    engine::Log::Errorf("GameLauncherConfig: \"{}\" is out of range; the default {} is used", name, value);
    return;
  }
  value = it->get<int>();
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
