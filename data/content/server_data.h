// The remote settings: the tunable numbers of the app (hints, coins, trials, experience and
// player levels, game unlocks, rewards, missions, advertisement pacing), delivered as one
// packed record "pb_data" (cached file first, built-in resource second) or as the JSON reply
// of the settings request.
//
// Every section derives from ServerConfigSection, whose hook builds the section's lookup
// tables from its raw comma lists right after the section is read, in either form. A section
// whose hook fails is logged and keeps what it built; the other sections are not affected.
// A section exists only when the record carries it (the pointer is empty otherwise).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/json_fields.h"
#include "app/base/singleton.h"

namespace pb {
class ServerData;
}  // namespace pb

class ServerConfigSection {
 public:
  virtual ~ServerConfigSection() = default;
  // Calls Init().
  virtual void AfterDeserialize();
  // Builds the section's tables from its raw fields.
  virtual void Init() = 0;
  // Run after the section was read: AfterDeserialize, with any exception logged through the
  // engine's error log and not raised further.
  void OnDeserialized();

  static constexpr auto JsonFields() { return std::tuple{}; }

 protected:
  ServerConfigSection() = default;
  ServerConfigSection(const ServerConfigSection&) = default;
  ServerConfigSection& operator=(const ServerConfigSection&) = default;
};

// A name -> number table that keeps the order in which entries were added.
class OrderedNumbers {
 public:
  // False, and nothing changes, when the name is present.
  bool Add(const std::string& name, int value);
  std::optional<int> Find(const std::string& name) const;
  const std::vector<std::pair<std::string, int>>& Entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, int>> entries_;
};

struct GlobalSettings {
  std::int32_t hintCost = 0;
  std::int32_t initialCoin = 0;
  std::int32_t hintGuideTime = 0;
  float levelUpReward = 0;
  std::int32_t temporaryUnlockLevel = 0;
  std::int32_t trialSectionLevel = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("hintCost", &GlobalSettings::hintCost),
                      JsonField("initialCoin", &GlobalSettings::initialCoin),
                      JsonField("hintGuideTime", &GlobalSettings::hintGuideTime),
                      JsonField("levelUpReward", &GlobalSettings::levelUpReward),
                      JsonField("temporaryUnlockLevel", &GlobalSettings::temporaryUnlockLevel),
                      JsonField("trialSectionLevel", &GlobalSettings::trialSectionLevel)};
  }
};

// Experience for completing a level, by section difficulty.
class GameExpConfig : public ServerConfigSection {
 public:
  std::string experience;
  std::string sectionName;
  std::map<std::string, int> gameExps;
  std::vector<std::string> gameDiffculties;
  bool isInit = false;

  void Init() override;
  // 0 for a difficulty that is not listed.
  int GetExp(const std::string& difficulty) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("experience", &GameExpConfig::experience),
                      JsonField("sectionName", &GameExpConfig::sectionName)};
  }
};

// The player-level table.
class PlayerLevelConfig : public ServerConfigSection {
 public:
  std::string experience;
  std::string level;
  std::string coin;
  // The highest level the table may name (the cap of a player's level).
  static constexpr int kHighestLevel = 1000;

  float coinMultiple = 0;
  std::map<int, int> level2exp;
  std::map<int, int> level2coin;
  // The last listed level, held to 1..kHighestLevel.
  int maxLevel = 200;

  void Init() override;
  int GetMaxLevel() const { return maxLevel; }
  // The experience needed to finish `lvl`; 0 when not listed.
  int GetLevelExp(int lvl) const;
  // coinMultiple times the level's base coins, in single precision, truncated; 0 when not
  // listed. A product beyond the int range is logged and held to it.
  int GetLevelCoin(int lvl) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("experience", &PlayerLevelConfig::experience),
                      JsonField("level", &PlayerLevelConfig::level),
                      JsonField("coin", &PlayerLevelConfig::coin),
                      JsonField("coinMultiple", &PlayerLevelConfig::coinMultiple)};
  }
};

// Games unlocked by player level or sold for coins. Only games of the catalogue are taken, so
// the content store must be initialised before the settings are read.
class GameUnlockConfig : public ServerConfigSection {
 public:
  std::string gameName;
  std::string unlockLevel;
  std::string unlockCoin;
  OrderedNumbers unlockGameLevel;
  OrderedNumbers unlockGameCoin;

  void Init() override;
  int GetUnlockLevel(const std::string& name) const;
  int GetUnlockCoin(const std::string& name) const;
  // The names whose unlock level is at most `level`, in list order.
  std::vector<std::string> GetGamesUnlockedAt(int level) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("gameName", &GameUnlockConfig::gameName),
                      JsonField("unlockLevel", &GameUnlockConfig::unlockLevel),
                      JsonField("unlockCoin", &GameUnlockConfig::unlockCoin)};
  }
};

// One reward text per day for a new player.
class NewPlayerRewardConfig : public ServerConfigSection {
 public:
  std::string value;
  std::string circleSwitch;
  std::map<int, std::string> playerRewards;
  std::vector<int> coinRewards;

  void Init() override;
  const std::map<int, std::string>& GetPlayerRewards() const { return playerRewards; }
  // None when the day is not listed.
  std::optional<std::string> GetDayReward(int day) const;
  bool IsCircleOn() const;
  bool IsTopCoinReward(int amount) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("value", &NewPlayerRewardConfig::value),
                      JsonField("circleSwitch", &NewPlayerRewardConfig::circleSwitch)};
  }
};

// One row of the timed reward's weighted table: drawn when beginValue < r <= endValue.
struct RewardRange {
  int beginValue = 0;
  int endValue = 0;
  std::string rewardStr;
};
using TimedRewardEntry = RewardRange;

// The timed reward carries nothing on the wire; its table is always its own.
class TimedRewardConfig : public ServerConfigSection {
 public:
  static constexpr std::string_view kProbability = "1875,2250,2125,1250,1000,500,500,500";
  static constexpr double kTimeMinutes = 240;
  static constexpr std::string_view kValue = "coin10,coin20,coin30,coin40,coin45,halfOff,coin50,coin60";

  std::vector<RewardRange> rewards;
  std::vector<int> coinRewards;
  std::string probability;
  double time = 0;  // cool-down in minutes
  std::string value;

  void Init() override;
  // The position of `amount` among the coin rewards; -1 when absent.
  int IndexOfCoin(int amount) const;
};

class AdConfig : public ServerConfigSection {
 public:
  std::int32_t videoTimes = 0;
  std::int32_t videoReward = 0;
  std::int32_t insetDisplayInterval = 0;
  std::int32_t insertIntervalTime = 0;
  std::string insertDisplayScene;
  std::int32_t adDisplayLevel = 0;
  std::int32_t bannerAdDisplayLevel = 0;
  std::int32_t nativeAdDisplayLevel = 0;
  std::int32_t pauseInterval = 0;
  float insertDelayProbability = 0;
  std::string innerAdsSwitch;
  std::int32_t levelUpVideo = 0;
  std::vector<std::string> m_insertDisplayScenes;

  void Init() override;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("videoTimes", &AdConfig::videoTimes),
                      JsonField("videoReward", &AdConfig::videoReward),
                      JsonField("insetDisplayInterval", &AdConfig::insetDisplayInterval),
                      JsonField("insertIntervalTime", &AdConfig::insertIntervalTime),
                      JsonField("insertDisplayScene", &AdConfig::insertDisplayScene),
                      JsonField("adDisplayLevel", &AdConfig::adDisplayLevel),
                      JsonField("bannerAdDisplayLevel", &AdConfig::bannerAdDisplayLevel),
                      JsonField("nativeAdDisplayLevel", &AdConfig::nativeAdDisplayLevel),
                      JsonField("pauseInterval", &AdConfig::pauseInterval),
                      JsonField("insertDelayProbability", &AdConfig::insertDelayProbability),
                      JsonField("innerAdsSwitch", &AdConfig::innerAdsSwitch),
                      JsonField("levelUpVideo", &AdConfig::levelUpVideo)};
  }
};

// Milestones: targets (player levels, or completed levels) with the coins paid for each.
class MilestoneMissionConfig : public ServerConfigSection {
 public:
  std::string Target;
  std::string Reward;
  std::vector<int> targets;
  std::map<int, int> levelRewards;

  void Init() override;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Target", &MilestoneMissionConfig::Target),
                      JsonField("Reward", &MilestoneMissionConfig::Reward)};
  }
};
class PlayerLevelMissionConfig : public MilestoneMissionConfig {};
class LevelCompleteMissionConfig : public MilestoneMissionConfig {};

// Coins for unlocking each listed game of the catalogue.
class UnlockMissionConfig : public ServerConfigSection {
 public:
  std::string GameName;
  std::string Reward;
  OrderedNumbers unlockGameCoin;

  void Init() override;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("GameName", &UnlockMissionConfig::GameName),
                      JsonField("Reward", &UnlockMissionConfig::Reward)};
  }
};

template <class R>
struct DailyMission {
  std::int32_t Target = 0;
  R Reward{};

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Target", &DailyMission::Target),
                      JsonField("Reward", &DailyMission::Reward)};
  }
};
using DailyLevelMission = DailyMission<std::int32_t>;
using DailyGameTimeMission = DailyMission<std::int32_t>;
using DailyHintMission = DailyMission<std::string>;
using DailyVideoMission = DailyMission<std::string>;

struct MissionConfig {
  std::shared_ptr<PlayerLevelMissionConfig> playerLevel;
  std::shared_ptr<UnlockMissionConfig> unlock;
  std::shared_ptr<DailyLevelMission> dailyPuzzleCompleted;
  std::shared_ptr<LevelCompleteMissionConfig> puzzleCompleted;
  std::shared_ptr<DailyHintMission> dailyHint;
  std::shared_ptr<DailyGameTimeMission> dailyGameTime;
  std::shared_ptr<DailyVideoMission> dailyVideo;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("playerLevel", &MissionConfig::playerLevel),
                      JsonField("unlock", &MissionConfig::unlock),
                      JsonField("dailyPuzzleCompleted", &MissionConfig::dailyPuzzleCompleted),
                      JsonField("puzzleCompleted", &MissionConfig::puzzleCompleted),
                      JsonField("dailyHint", &MissionConfig::dailyHint),
                      JsonField("dailyGameTime", &MissionConfig::dailyGameTime),
                      JsonField("dailyVideo", &MissionConfig::dailyVideo)};
  }
};

class ServerData {
 public:
  std::shared_ptr<GlobalSettings> global;
  std::shared_ptr<GameExpConfig> gameExperience;
  std::shared_ptr<PlayerLevelConfig> userLevel;
  std::shared_ptr<GameUnlockConfig> gameUnlock;
  std::shared_ptr<NewPlayerRewardConfig> newPlayerReward;
  std::shared_ptr<TimedRewardConfig> timedReward;
  std::shared_ptr<AdConfig> adsettings;
  std::shared_ptr<MissionConfig> mission;
  // Only in the JSON form of the settings reply; the packed form has no version.
  std::int32_t version = 0;

  // Reads the packed form; every section's hook runs as soon as the section is read.
  static std::shared_ptr<ServerData> FromProto(const pb::ServerData& message);
  void ToProto(pb::ServerData& message) const;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("global", &ServerData::global),
                      JsonField("gameExperience", &ServerData::gameExperience),
                      JsonField("userLevel", &ServerData::userLevel),
                      JsonField("gameUnlock", &ServerData::gameUnlock),
                      JsonField("newPlayerReward", &ServerData::newPlayerReward),
                      JsonField("timedReward", &ServerData::timedReward),
                      JsonField("adsettings", &ServerData::adsettings),
                      JsonField("mission", &ServerData::mission),
                      JsonField("version", &ServerData::version)};
  }
};

// The JSON reply of the settings request.
struct ServerResponse {
  std::int32_t code = 0;
  std::string msg;
  std::shared_ptr<ServerData> data;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("code", &ServerResponse::code), JsonField("msg", &ServerResponse::msg),
                      JsonField("data", &ServerResponse::data)};
  }
};

// The holder of the remote settings for the run. It needs no engine object of its own (its
// completion goes through the main-thread dispatcher), so it is a plain singleton.
class ServerConfig : public Singleton<ServerConfig> {
 public:
  using FinishedCallback = std::function<void(std::shared_ptr<ServerData>)>;

  bool isTest = false;
  bool UseLog = false;

  // Loads the settings ("pb_data": the cached file when present and not empty, else the
  // built-in resource; a damaged cached file gives way to the built-in record) and queues
  // `onFinished` on the main-thread dispatcher, which runs it on its next drain. The completion
  // always comes, with none when no usable settings exist; the reason is logged.
  void Initialize(bool test, FinishedCallback onFinished, bool useLog);

  const std::shared_ptr<ServerData>& GetServerData() const { return serverData; }

  // Forgets the loaded record (tests).
  void Reset() { serverData.reset(); }

 private:
  std::shared_ptr<ServerData> serverData;
};
