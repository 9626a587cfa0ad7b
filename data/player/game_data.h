// GameData: the player's save record, one per run, stored as one JSON text under
// "PUZZLE_GAMEDATA". It owns the player record, the level progress of every game, the games
// unlocked for good, the last played games, the new-player reward claims and the ends of the
// half-price and free-hint periods. Beside the stored members it holds records stored under
// keys of their own (trial unlocks, entered levels, activity) and the change event whose
// handler writes the record back.
//
// Stored text, members in this order:
//   {"player":{"Level":0,"Exp":0,"Coin":0},"level":{"sections":[...]},"unlocks":{"unlocks":[]},
//    "lastPlay":-1,"lastRealPlay":-1,"newPlayerRewardsTimes":0,"lastNewPlayerRewardTime":"...",
//    "firstGetNewPlayerRewardTime":"...","halfOffOverTime":"...","freeTipOverTime":"..."}
// Game types are numbers; dates are ISO 8601 texts with their kind.
//
// A stored text that cannot be read is never lost: it is kept under a backup key (logged and
// reported) and the run starts from a fresh record, as on a first install.
//
// Everything is static and goes through Instance(); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/game_type.h"
#include "app/core/json_fields.h"
#include "app/core/json_fwd.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_enter_level_data.h"
#include "data/player/game_unlock_record.h"
#include "data/player/level_progress_store.h"
#include "data/player/player_active_data.h"
#include "data/player/player_info.h"
#include "data/player/prefs_store.h"
#include "engine/time/date_time.h"

class GameData {
 public:
  using ChangedHandler = std::function<void(GameData& data)>;
  using RewardCallback = std::function<void(const std::string& text, const std::string& kind, int amount)>;

  // The stored list of unlocked games waiting for their announcement.
  static constexpr std::string_view KEY_UNLOCK_GAME_QUEUE = "UnLockGame_Queue";
  static constexpr int kTipPrice = 30;
  static constexpr int kHalfTipPrice = 15;

  // True when this run made the record because none could be read.
  bool NewPlayer = false;
  // Set for the run once the player opened the privacy text.
  static inline bool IsPrivacy = false;

  GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // ---- The record ---------------------------------------------------------------------------

  // The record, loaded (or made and stored) on first use.
  static GameData& Instance();
  // Stores Instance() under "PUZZLE_GAMEDATA"; true once committed.
  static bool Save();
  // The start-up step, after the remote settings and before the home scene.
  static void Initialize(std::shared_ptr<ServerData> serverData);
  // Forgets the record of this run, so that the next Instance() reads the stored text again
  // (tests, and tools that inspect a save).
  static void Unload();

  int AddGameDataChangedHandler(ChangedHandler handler);
  void RemoveGameDataChangedHandler(int id);

  static PlayerInfo& GetPlayerData() { return Instance().mPlayerData; }
  static GameEnterLevelData& GetEnterLevelData() { return Instance().mGameEnterLevelData; }
  static LevelProgressStore& GetLevelProgress() { return *Instance().mGameLevelData; }
  static GameUnlockRecord& GetGameUnlockRecord() { return Instance().mGameUnlockData; }
  static GameUnlockRecord& GetTempUnlockGames() { return Instance().mTempUnlockData; }
  static GameUnlockRecord& GetTempUnlockSections() { return Instance().mTempUnlockSectionData; }
  // Read from its own key on first use.
  static PlayerActiveData& GetActiveData();
  const std::shared_ptr<ServerData>& ServerSettings() const { return mServerData; }

  // ---- Level progress and play position -----------------------------------------------------

  static bool SetLevelCompleted(GameType gameType, int sectionId, int levelId);
  static bool SetLastLevel(GameType gameType, int sectionId, int levelId);
  static int GetCompletedLevelCount(GameType gameType, int sectionId);
  static int GetLastLevel(GameType gameType, int sectionId);
  static int GetTotalCompletedLevels();
  static int GetGameCompletedLevels(GameType gameType);
  static int CountCompletedSections(GameType gameType);
  static int CountCompletedExtendSections(GameType gameType);
  static bool NeedsGuide(GameType gameType);

  static void SetLastPlayGame(GameType gameType);
  static GameType GetLastPlayGame();
  static void SetLastRealPlayGame(GameType gameType);
  static GameType GetLastRealPlayGame();
  static void SetLastPlaySection(GameType gameType, int sectionId);
  static int GetLastPlaySection(GameType gameType);
  static void SetLastPlayLevel(GameType gameType, int level);
  static int GetLastPlayLevel(GameType gameType);
  static bool IsNewGameShown(GameType gameType);
  static void SetNewGameShown(GameType gameType);

  static int GetDotLineGuideLevel(int mode);
  static void SetDotLineGuideLevel(int mode, int level);
  // Keyed by the dot-line game's global level index (section index x 50 + level index).
  static bool IsDotLineGuideDone(int levelIndex);
  static void SetDotLineGuideDone(int levelIndex);
  static bool IsNumberGuideLevelDone(int level);
  static void SetNumberGuideLevelDone(int level);

  static void SwapGameProgress(GameType g1, GameType g2);

  // ---- Unlocks --------------------------------------------------------------------------

  // The games the settings open at `level`, without the entries whose game name is no game
  // type or whose level or price did not parse (each skipped with a logged error).
  static std::vector<std::string> GamesUnlockedAt(const ServerData* settings, int level);
  static void HandlePlayerLevelUp(int preLevel, int level);
  static void HandleGameUnlocked(UnlockGameType reason, const std::string& name);

  // ---- Rewards, hint prices, periods and counters ---------------------------------------

  static bool GiveReward(const std::string& text, CoinChangeType coinChangeType, XpChangeType xpChangeType,
                         bool needEvent = true, float eventDelay = 0, const RewardCallback& successCallback = {},
                         bool isDouble = false);

  static bool IsHalfOffActive();
  static void ExtendHalfOff(double seconds);
  static void EndHalfOff();
  static engine::DateTime GetHalfOffEndTime() { return Instance().mHalfOffOverTime; }
  static bool IsFreeTipActive();
  static void ExtendFreeTip(double seconds);
  static engine::DateTime GetFreeTipEndTime() { return Instance().mFreeTipOverTime; }

  static int GetTipPrice();
  static bool BuyTipWithCoins();

  static void RecordNewPlayerReward(const engine::DateTime& time);
  static int GetNewPlayerRewardTimes() { return Instance().mNewPlayerRewardsTimes; }
  static int NewPlayerRewardTimes() { return GetNewPlayerRewardTimes(); }
  static engine::DateTime GetFirstNewPlayerRewardTime() { return Instance().mFirstGetNewPlayerRewardTime; }
  static engine::DateTime GetLastNewPlayerRewardTime() { return Instance().mLastGetNewPlayerRewardTime; }
  static void ResetNewPlayerRewards();

  static int GetRemainingVideoCount();
  static int OnRewardedVideoWatched();
  static int GetVideoAdDay();
  static void SetVideoAdDay(int day);
  static int GetVideoWatchCount();
  static void SetVideoWatchCount(int count);
  static int GetLegacyVideoCount();
  static void SetLegacyVideoCount(int count);

  static bool IsRateus();
  static void SetIsRateus(bool value);
  static int GamePlayTime();
  static int TodayOnlineTime();
  static void SetTodayOnlineTime(int seconds);
  static engine::DateTime TodayOnlineMoment();
  static void SetTodayOnlineMoment(const engine::DateTime& moment);
  static engine::DateTime LastGotReward();
  static void SetLastGotReward(const engine::DateTime& time);
  static bool IsDialogDelayed();
  static void SetDialogDelayed(bool delayed);
  static bool NeedRedDot(std::string_view name);
  static void SetNeedRedDot(std::string_view name, bool isNeed);
  static int SingleGamePlayTime() { return singleGamePlayTime; }
  static void SetSingleGamePlayTime(int seconds) { singleGamePlayTime = seconds; }

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("player", &GameData::mPlayerData),
                      JsonField("level", &GameData::mGameLevelData),
                      JsonField("unlocks", &GameData::mGameUnlockData),
                      JsonField("lastPlay", &GameData::mLastPaly),
                      JsonField("lastRealPlay", &GameData::mLastRealPlay),
                      JsonField("newPlayerRewardsTimes", &GameData::mNewPlayerRewardsTimes),
                      JsonField("lastNewPlayerRewardTime", &GameData::mLastGetNewPlayerRewardTime),
                      JsonField("firstGetNewPlayerRewardTime", &GameData::mFirstGetNewPlayerRewardTime),
                      JsonField("halfOffOverTime", &GameData::mHalfOffOverTime),
                      JsonField("freeTipOverTime", &GameData::mFreeTipOverTime)};
  }

 private:
  friend struct JsonCodec<GameData>;

  // Run after the stored text filled the record.
  void OnDeserialized();
  static std::shared_ptr<GameData> Load();
  static std::shared_ptr<GameData> Fresh();
  static std::shared_ptr<GameData>& Slot();
  static void HandlePlayerDataChanged(PlayerInfo& playerInfo);
  static void HandleGameDataChanged(GameData& gameData);
  static void QueueUnlockedGame(const std::string& name);
  void RaiseGameDataChanged();

  PlayerInfo mPlayerData;
  std::optional<PlayerActiveData> _playerActiveData;
  GameEnterLevelData mGameEnterLevelData;
  std::shared_ptr<LevelProgressStore> mGameLevelData = std::make_shared<LevelProgressStore>();
  GameUnlockRecord mGameUnlockData{"", true};
  GameUnlockRecord mTempUnlockData{std::string(PrefsStore::KEY_GAME_TEMP_UNLOCK_GAME_DATA), true};
  GameUnlockRecord mTempUnlockSectionData{std::string(PrefsStore::KEY_GAME_TEMP_UNLOCK_SECTION_DATA), false};
  GameType mLastPaly = GameType::UNKNOW;
  GameType mLastRealPlay = GameType::UNKNOW;
  int mNewPlayerRewardsTimes = 0;
  engine::DateTime mLastGetNewPlayerRewardTime;
  engine::DateTime mFirstGetNewPlayerRewardTime;
  engine::DateTime mHalfOffOverTime;
  engine::DateTime mFreeTipOverTime;
  std::shared_ptr<ServerData> mServerData;
  static inline int singleGamePlayTime = 0;

  // What the stored text held that could not be read, member by member (not stored).
  std::vector<std::string> unreadableMembers;
  std::vector<std::pair<int, ChangedHandler>> onGameDataChanged;
  int nextHandlerId = 1;
  int playerHandlerId = 0;
  bool changeHandlerAttached = false;
};

// The record is filled in place: a null text or member never replaces the record itself, so
// the handlers its constructor attached stay attached.
template <>
struct JsonCodec<GameData> {
  static void Write(const GameData& value, JsonOut& out);
  static void Read(const JsonIn& in, GameData& value);

 private:
  template <class M>
  static void WriteField(const GameData& value, const JsonFieldSpec<GameData, M>& field, JsonOut& out);
  // A member that does not fit its type keeps its initial value, so that one bad member
  // costs that member only; the record notes it so that the loader keeps the original text.
  template <class M>
  static void ReadField(const JsonIn& in, const JsonFieldSpec<GameData, M>& field, GameData& value);
};

// The level manager's view of the save data.
class GameDataLevelProgress final : public LevelProgress {
 public:
  void SetLastPlayGame(GameType gameType) override { GameData::SetLastPlayGame(gameType); }
  void SetLastRealPlayGame(GameType gameType) override { GameData::SetLastRealPlayGame(gameType); }
  void SetLastPlaySection(GameType gameType, int sectionId) override { GameData::SetLastPlaySection(gameType, sectionId); }
  void SetLastPlayLevel(GameType gameType, int levelIndex) override { GameData::SetLastPlayLevel(gameType, levelIndex); }
  bool SetEnteredLevel(GameType gameType, int sectionId, int levelNumber) override {
    return GameData::GetEnterLevelData().SetEnteredLevel(gameType, sectionId, levelNumber);
  }
  int GetCompletedLevelCount(GameType gameType, int sectionId) override {
    return GameData::GetCompletedLevelCount(gameType, sectionId);
  }
  bool SetLevelCompleted(GameType gameType, int sectionId, int levelIndex) override {
    return GameData::SetLevelCompleted(gameType, sectionId, levelIndex);
  }
  int GetLastLevel(GameType gameType, int sectionId) override { return GameData::GetLastLevel(gameType, sectionId); }
  void SetLastLevel(GameType gameType, int sectionId, int levelIndex) override {
    GameData::SetLastLevel(gameType, sectionId, levelIndex);
  }
  bool NeedsGuide(GameType gameType) override { return GameData::NeedsGuide(gameType); }
  bool IsTrialGame(GameType gameType) override {
    return GameData::GetTempUnlockGames().IsUnlocked(EnumText(gameType));
  }
  void SetNewGameShown(GameType gameType) override { GameData::SetNewGameShown(gameType); }
};
