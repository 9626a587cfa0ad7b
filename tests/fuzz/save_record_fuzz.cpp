// The stored save record ("PUZZLE_GAMEDATA" in the preferences), read at start-up the way a
// run reads it, then used as a run uses it: a win's experience, coins either way, the reward
// periods, the new-player reward count, the progress sums, and a reload of what was stored.
//
// Every input starts from an empty store: what one input left behind (a backup of its
// unreadable text, records under keys of their own) would otherwise grow the store, and the
// backup's search for a free key with it, and make an input's run depend on those before it.
#include <memory>

#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "engine/base/scoped_default.h"
#include "engine/io/preferences.h"
#include "engine/time/wall_clock.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A catalogue of FLOW and TANGRAM, sections 0-3 of three levels each, and settings with a
// three-level table, kept for the whole process.
std::shared_ptr<ServerData> World() {
  static engine::ScopedDefault<engine::Preferences>* prefsScope = nullptr;
  static std::unique_ptr<engine::Preferences> prefs;
  static std::shared_ptr<ServerData> settings;
  if (settings) return settings;
  fuzz::QuietLog();
  prefs = engine::Preferences::OpenInMemory();
  prefsScope = new engine::ScopedDefault<engine::Preferences>(*prefs);
  auto all = std::make_shared<GlobalGameConfig>();
  auto games = std::make_shared<ResponseGames>();
  for (const char* type : {"FLOW", "TANGRAM"}) {
    all->gameTypeConfigs.push_back({*EnumFromName<GameType>(type), "", "", true});
    ResponseGameInfo game;
    game.GameType = type;
    game.Name = type;
    for (int id = 0; id < 4; ++id) {
      ResponseSection section;
      section.Id = id;
      section.Count = 3;
      section.difficulty = "easy";
      game.Sections.push_back(section);
    }
    games->games.push_back(game);
  }
  GameTypeConfigManager::Instance().Init(all);
  GameContentManager::Instance().Init(games, games, "fuzz-iv!", "Fuzz level key", false);
  settings = std::make_shared<ServerData>();
  settings->global = std::make_shared<GlobalSettings>();
  settings->global->initialCoin = 100;
  settings->userLevel = std::make_shared<PlayerLevelConfig>();
  settings->userLevel->level = "1,2,3";
  settings->userLevel->experience = "10,20,30";
  settings->userLevel->coin = "25,50,75";
  settings->userLevel->coinMultiple = 1.5f;
  settings->userLevel->Init();
  settings->gameUnlock = std::make_shared<GameUnlockConfig>();
  settings->gameUnlock->gameName = "FLOW,TANGRAM";
  settings->gameUnlock->unlockLevel = "0,2";
  settings->gameUnlock->unlockCoin = "0,300";
  settings->gameUnlock->OnDeserialized();
  (void)prefsScope;
  return settings;
}

void UseRecord(const std::shared_ptr<ServerData>& settings) {
  PlayerInfo& player = GameData::GetPlayerData();
  player.AddExp(25, XpChangeType::level_complete);
  player.AddCoin(50, CoinChangeType::daily);
  player.AddCoin(-30, CoinChangeType::hint);
  (void)GameData::BuyTipWithCoins();
  GameData::GiveReward("halfOff", CoinChangeType::daily, XpChangeType::daily);
  GameData::ExtendFreeTip(60);
  (void)GameData::IsHalfOffActive();
  GameData::RecordNewPlayerReward(engine::WallClock::Now());
  (void)GameData::GetTotalCompletedLevels();
  for (GameType type : {GameType::FLOW, GameType::TANGRAM}) {
    (void)GameData::GetGameCompletedLevels(type);
    (void)GameData::CountCompletedSections(type);
    for (int section = 0; section < 4; ++section) {
      (void)GameData::GetCompletedLevelCount(type, section);
      (void)GameData::GetLastLevel(type, section);
    }
  }
  (void)settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<ServerData> settings = World();
  engine::Preferences& prefs = engine::Preferences::Default();
  prefs.DeleteAll();
  prefs.SetText(PrefsStore::KEY_GAMEDATA, std::string(fuzz::Text(data, size)));
  GameData::Unload();
  GameData::Initialize(settings);
  // Whatever was stored, the record read holds numbers in their ranges.
  const PlayerInfo& player = GameData::GetPlayerData();
  if (player.GetLevel() < 0 || player.GetLevel() > PlayerInfo::kHighestLevel || player.GetExp() < 0 ||
      player.GetCoin() < 0) {
    __builtin_trap();
  }
  UseRecord(settings);
  // What was stored reads back, with nothing left to keep aside.
  GameData::Unload();
  (void)GameData::Instance();
  if (prefs.HasKey("PUZZLE_GAMEDATA_UNREADABLE_2")) __builtin_trap();
  GameData::Unload();
  return 0;
}
