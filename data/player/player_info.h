// The player record: coin balance, player level and the experience gathered inside the
// current level. Every reward, price, mission claim and rewarded video changes coins through
// it, and every first completion of a level adds experience through it. Each change tells the
// owner (the save record, which stores itself), posts a data event on the UI event bus for the
// views, and sends an analytics event.
//
// The record lives inside the save data as {"Level", "Exp", "Coin"}; the handlers and the level
// cap are not stored. The experience needed per level and the cap come from the `userLevel`
// section of the remote settings (PlayerSettings). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/base/coin_change_type.h"
#include "app/core/enum_names.h"
#include "app/core/json_fields.h"
#include "data/content/server_data.h"

// Which mission paid coins; shown in analytics when the reason is `mission`.
enum class CoinChangeMissionType {
  m_lvup = 0,
  m_levelsum = 1,
  m_unlock = 2,
  m_daily_levelpass = 3,
  m_daily_usehints = 4,
  m_daily_timesum = 5,
  m_daily_watchvideo = 6,
  nothing = 7,
};

inline constexpr EnumEntry<CoinChangeMissionType> kCoinChangeMissionTypeEntries[] = {
    {CoinChangeMissionType::m_lvup, "m_lvup"},
    {CoinChangeMissionType::m_levelsum, "m_levelsum"},
    {CoinChangeMissionType::m_unlock, "m_unlock"},
    {CoinChangeMissionType::m_daily_levelpass, "m_daily_levelpass"},
    {CoinChangeMissionType::m_daily_usehints, "m_daily_usehints"},
    {CoinChangeMissionType::m_daily_timesum, "m_daily_timesum"},
    {CoinChangeMissionType::m_daily_watchvideo, "m_daily_watchvideo"},
    {CoinChangeMissionType::nothing, "nothing"},
};

constexpr EnumInfo<CoinChangeMissionType> DescribeEnum(CoinChangeMissionType) {
  return {"CoinChangeMissionType", kCoinChangeMissionTypeEntries, CoinChangeMissionType::nothing};
}

// Why experience changed.
enum class XpChangeType { level_complete = 0, daily = 1, chest = 2 };

inline constexpr EnumEntry<XpChangeType> kXpChangeTypeEntries[] = {
    {XpChangeType::level_complete, "level_complete"}, {XpChangeType::daily, "daily"}, {XpChangeType::chest, "chest"}};

constexpr EnumInfo<XpChangeType> DescribeEnum(XpChangeType) {
  return {"XpChangeType", kXpChangeTypeEntries, XpChangeType::level_complete};
}

// One experience change kept by the game view for the settlement view.
struct ExpChange {
  float BeforeValue = 0;
  float AfterValue = 0;
  int CurrentLevel = 0;
  int OldCoin = 0;

  // "exp:{0}->{1},currentLevel:{2},OldCoin:{3}".
  std::string ToString() const;
};

// The remote settings the player record reads: the record the save data was initialised
// with, else the one the settings holder loaded.
class PlayerSettings {
 public:
  static const ServerData* Current();
  static void Use(std::shared_ptr<ServerData> settings) { Slot() = std::move(settings); }

 private:
  static std::shared_ptr<ServerData>& Slot();
};

class PlayerInfo {
 public:
  using ValueChangedHandler = std::function<void(PlayerInfo& player)>;
  using LevelUpHandler = std::function<void(int oldLevel, int newLevel)>;

  static constexpr int kDefaultMaxLevel = 200;
  // The highest player level a record may hold. Level-ups are told and stored one at a time,
  // so the cap must stay a number of steps a player can take; the settings' level table is
  // held to it too.
  static constexpr int kHighestLevel = PlayerLevelConfig::kHighestLevel;

  // Raised once per level step; the save record assigns it (it unlocks the games of the level).
  LevelUpHandler OnLevelUp;

  int GetLevel() const { return _level; }
  std::int64_t GetExp() const { return _exp; }
  int GetCoin() const { return _coin; }
  int Level() const { return _level; }
  std::int64_t Exp() const { return _exp; }
  int Coin() const { return _coin; }
  int GetMaxLevel() const { return mMaxLevel; }
  // The cap, held to 1..kHighestLevel (a value outside is logged).
  void SetMaxLevel(int maxLevel);
  // Sets all three without any notification (a new player, a loaded record).
  void SetValues(int level, std::int64_t exp, int coin);
  // Run after a stored record was read: a level outside 0..kHighestLevel or a negative
  // experience is logged and replaced by the nearest value in range.
  void OnDeserialized();

  // Adds a handler of the value-changed event; answers the id that removes it.
  int AddValueChangedHandler(ValueChangedHandler handler);
  void RemoveValueChangedHandler(int id);

  // The core coin change: a signed delta (a price is negative; callers check the balance).
  // The balance changes and is handed to the owner at once; it stops at the ends of the int
  // range rather than wrapping. With `needEvent` the bus event
  // Data_PlayerCoin_Changed follows, after `delayDispatchEvent` seconds of game time when that
  // is above 0: only the event that drives the coin animation waits, never the balance, so a
  // reward already earned is kept if the app closes before the event.
  void ChangeCoin(int coin, CoinChangeType type, CoinChangeMissionType missionType, bool needEvent = true,
                  float delayDispatchEvent = 0);
  void AddCoin(int coin, CoinChangeType type, bool needEvent = true, float delayDispatchEvent = 0) {
    ChangeCoin(coin, type, CoinChangeMissionType::nothing, needEvent, delayDispatchEvent);
  }
  void AddCoinDailyHint(int coin, CoinChangeType type, bool needEvent = true, float delayDispatchEvent = 0) {
    ChangeCoin(coin, type, CoinChangeMissionType::m_daily_usehints, needEvent, delayDispatchEvent);
  }
  // One past `nothing`: a mission type that names no mission.
  void AddCoinNoMission(int coin, CoinChangeType type, bool needEvent = true, float delayDispatchEvent = 0) {
    ChangeCoin(coin, type, static_cast<CoinChangeMissionType>(8), needEvent, delayDispatchEvent);
  }
  void AddMissionCoin(int coin, CoinChangeType type, CoinChangeMissionType missionType, bool needEvent = true,
                      float delayDispatchEvent = 0) {
    ChangeCoin(coin, type, missionType, needEvent, delayDispatchEvent);
  }

  // Adds experience and takes every level step it pays for. The level stops one below the
  // cap; experience left after the last step stays in the current level. Once the level is
  // at the cap the experience is still added and handed to the owner, without the bus events
  // of a change the views would show. The sum stops at the largest experience a record holds.
  void AddExp(int exp, XpChangeType type);

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Level", &PlayerInfo::_level), JsonField("Exp", &PlayerInfo::_exp),
                      JsonField("Coin", &PlayerInfo::_coin)};
  }

 private:
  void LevelUp();
  void RaiseValueChanged();

  std::int32_t _level = 0;
  std::int64_t _exp = 0;
  std::int32_t _coin = 0;
  int mMaxLevel = kDefaultMaxLevel;
  std::vector<std::pair<int, ValueChangedHandler>> onValueChanged;
  int nextHandlerId = 1;
};
