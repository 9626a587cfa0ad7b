// The packed game catalogue (the built-in "game_data" or its cached copy), then the content
// store built on it, asked for every game and section.
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "tests/fuzz/fuzz_support.h"

// Parses the input as a catalogue record and, if that succeeds, loads it into the process-wide
// store and queries it by each listed game's type and section ids. Results are discarded, so a
// finding is a crash or an exception other than ProtoError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  // A static initialiser runs once per process, so all inputs share this one configuration.
  static const bool allGamesOn = [] {
    auto all = std::make_shared<GlobalGameConfig>();
    for (const auto& entry : kGameTypeEntries) {
      if (entry.value != GameType::UNKNOW) all->gameTypeConfigs.push_back({entry.value, "", "", true});
    }
    GameTypeConfigManager::Instance().Init(all);
    return true;
  }();
  (void)allGamesOn;
  std::shared_ptr<ResponseGames> games;
  try {
    games = ProtoBinding<ResponseGames>::Parse(data, size);
  } catch (const ProtoError&) {
    return 0;
  }
  GameContentManager& store = GameContentManager::Instance();
  store.Reset();
  // Both catalogue arguments get the same object, so differing catalogues are not exercised here.
  store.Init(games, games, "fuzz-iv!", "Fuzz level key", false);
  for (const ResponseGameInfo* game : store.GetGames()) {
    GameType type = game->GameTypeEnum();
    // A null list skips only the per-section queries; the two lookups below still run.
    if (const auto* sections = store.GetSections(type)) {
      for (const ResponseSection& section : *sections) {
        (void)store.GetSection(type, section.Id);
        (void)store.GetSectionLevelCount(type, section.Id);
        (void)section.GetEnglishName();
      }
    }
    (void)store.GetMainSections(type);
    (void)store.GetExtendSections(type);
  }
  // The store outlives this call, unlike the local catalogue pointer.
  store.Reset();
  return 0;
}
