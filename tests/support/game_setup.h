// Set-up steps that many fixtures share: an English device, every game switched on, and
// catalogue entries for a game with numbered sections.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "app/core/game_type.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/server_data.h"
#include "engine/platform/platform.h"

namespace test_support {

// A fixed device whose system language is English.
inline void InstallEnglishDevice() {
  auto device = std::make_unique<engine::FixedDeviceInfo>();
  device->facts.systemLanguage = "English";
  engine::Platform::Install(std::move(device));
}

// Every known game on, with no icons.
inline void SwitchOnEveryGame() {
  auto all = std::make_shared<GlobalGameConfig>();
  for (const auto& entry : kGameTypeEntries) {
    if (entry.value != GameType::UNKNOW) all->gameTypeConfigs.push_back({entry.value, "", "", true});
  }
  GameTypeConfigManager::Instance().Init(all);
}

// A game with sections whose ids are given, `count` "easy" levels each; every section's Url
// is "http://host/leveldata/<game>_<id>".
inline ResponseGameInfo CatalogueGame(const std::string& type, std::initializer_list<int> ids, int count = 3) {
  ResponseGameInfo game;
  game.GameType = type;
  game.Name = type;
  for (int id : ids) {
    ResponseSection section;
    section.Id = id;
    section.Names = {{"en", "Section " + std::to_string(id)}};
    section.Count = count;
    section.Url = "http://host/leveldata/" + type + "_" + std::to_string(id);
    section.difficulty = "easy";
    game.Sections.push_back(section);
  }
  return game;
}

// Player levels 1-3 needing 10/20/30 experience and paying 25/50/75 coins; "easy" levels worth
// 7 experience and "hard" ones 12.
inline void UseThreePlayerLevels(ServerData& s) {
  s.userLevel = std::make_shared<PlayerLevelConfig>();
  s.userLevel->level = "1,2,3";
  s.userLevel->experience = "10,20,30";
  s.userLevel->coin = "25,50,75";
  s.userLevel->coinMultiple = 1;
  s.userLevel->Init();
  s.gameExperience = std::make_shared<GameExpConfig>();
  s.gameExperience->sectionName = "easy,hard";
  s.gameExperience->experience = "7,12";
  s.gameExperience->Init();
}

}  // namespace test_support
