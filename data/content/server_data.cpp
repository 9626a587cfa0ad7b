/*
 * Turns the packed remote settings into section objects with ready lookup tables, and packs them
 * again. Parse decodes the bytes, FromProto builds each section through ReadSection, and
 * OnDeserialized then runs the section's Init, which splits the raw list texts into the tables
 * that the getters read. ToProto writes only the raw fields, so derived tables are rebuilt on the
 * next read. The unlock sections also consult the game content manager while building, so it has
 * to be ready before settings are read. ServerConfig::Initialize loads the record, keeps it and
 * hands the result to the caller through the main thread dispatcher.
 */
#include "data/content/server_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/setting_lists.h"
#include "data/proto/content.pb.h"
#include "engine/base/checked_math.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "app/base/main_thread_dispatcher.h"


// ---- Section base ------------------------------------------------------------------------

void ServerConfigSection::AfterDeserialize() { Init(); }

// Stops a table-building exception at the section it came from, so one bad list does not abort
// reading the whole record. The section object survives with its raw fields and whatever its
// tables held when the exception was thrown.
void ServerConfigSection::OnDeserialized() {
  try {
    AfterDeserialize();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("a settings section failed to build its tables: {}", e.what()));
  }
}

// The first value for a name wins: after Add("a", 1), Add("a", 2) returns false and Find("a")
// still gives 1. New names go to the end, so the entries keep the order in which they were added.
bool OrderedNumbers::Add(const std::string& name, int value) {
  if (Find(name)) return false;
  entries_.emplace_back(name, value);
  return true;
}

// A linear scan, which keeps the insertion order without a second index. The empty optional
// separates a missing name from one stored with 0.
std::optional<int> OrderedNumbers::Find(const std::string& name) const {
  for (const auto& [key, number] : entries_) {
    if (key == name) return number;
  }
  return std::nullopt;
}

// ---- Sections ----------------------------------------------------------------------------

void GameExpConfig::Init() {
  // Set before the lists are checked, so true means that Init has run, not that the tables have
  // content.
  isInit = true;
  auto names = CommonUtils::SplitList(sectionName);
  auto amounts = CommonUtils::SplitList(experience);
  // Names and amounts are paired by position, so lists of different lengths are refused as a whole
  // rather than paired wrongly. Neither table is touched in that case.
  if (names.empty() || names.size() != amounts.size()) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    int amount = setting_lists::ToIntStrict(amounts[i]);
    // The name is listed only when the map accepted it, which keeps both containers on the same
    // set of names. Names a, b, a with amounts 1, 2, 3 give a=1, b=2 and the order a, b.
    if (gameExps.emplace(names[i], amount).second) gameDiffculties.push_back(names[i]);
  }
}

// A difficulty that is not in the table earns 0, the same answer as one listed with 0.
int GameExpConfig::GetExp(const std::string& difficulty) const {
  auto it = gameExps.find(difficulty);
  return it == gameExps.end() ? 0 : it->second;
}

void PlayerLevelConfig::Init() {
  auto levels = CommonUtils::SplitList(level);
  auto exps = CommonUtils::SplitList(experience);
  auto coins = CommonUtils::SplitList(coin);
  // All three lists must have one entry per level. Otherwise nothing is stored and maxLevel keeps
  // the value it had, without passing the range check below.
  if (levels.empty() || levels.size() != exps.size() || levels.size() != coins.size()) return;
  int last = maxLevel;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    int key = setting_lists::ToIntStrict(levels[i]);
    int exp = setting_lists::ToIntStrict(exps[i]);
    int base = setting_lists::ToIntStrict(coins[i]);
    level2exp.emplace(key, exp);
    level2coin.emplace(key, base);
    // Updated for every row, even when the maps refused a repeated level, so the cap follows the
    // order of the text. Levels 1, 3, 2 end with 2.
    last = key;
  }
  // The last listed level, not the largest: the table is meant to rise. Levels missing from
  // the table cost nothing, so a cap far past the listed levels would have one experience
  // gain take (and store) that many level-ups.
  int held = std::clamp(last, 1, kHighestLevel);
  // Only the cap is corrected and logged; the table rows stay as read. A last level of 0, for
  // example, gives a cap of 1.
  if (held != last) {
    DebugLog::LogError(fmt::format("userLevel: the last level {} is out of range 1..{}; {} used", last, kHighestLevel, held));
  }
  maxLevel = held;
}

// A level without a row needs 0 experience, so gaps in the table do not stop a player.
int PlayerLevelConfig::GetLevelExp(int lvl) const {
  auto it = level2exp.find(lvl);
  return it == level2exp.end() ? 0 : it->second;
}

// Gives the level's listed coins times coinMultiple, with the fraction dropped: 5 coins at a
// multiple of 1.5 make 7.5 and return 7. A level without a row returns 0 before any
// multiplication.
int PlayerLevelConfig::GetLevelCoin(int lvl) const {
  auto it = level2coin.find(lvl);
  if (it == level2coin.end()) return 0;
  // The product in single precision as before, widened so that the range check is exact.
  double product = static_cast<double>(coinMultiple * static_cast<float>(it->second));
  // The check has to come before the cast, because converting a floating-point value outside the
  // range of int is undefined behaviour in C++. An oversized product is held at the limit of int
  // and logged.
  if (!engine::FitsAfterTruncation<int>(product)) {
    int held = engine::SaturatingCast<int>(product);
    DebugLog::LogError(fmt::format("userLevel: the coins of level {} ({} x {}) are out of range; {} used", lvl,
                                   coinMultiple, it->second, held));
    return held;
  }
  return static_cast<int>(product);
}

void GameUnlockConfig::Init() {
  auto names = CommonUtils::SplitList(gameName);
  auto levels = CommonUtils::SplitList(unlockLevel);
  auto coins = CommonUtils::SplitList(unlockCoin);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The names decide how many entries are read: surplus levels or prices are ignored, while a
    // shorter list throws. With three names and two levels, the first two games are handled before
    // the third throws, and what they added stays, since OnDeserialized catches the exception.
    if (i >= levels.size() || i >= coins.size()) {
      throw std::out_of_range(fmt::format("gameUnlock lists end before the game {}", names[i]));
    }
    int lvl = setting_lists::ToIntOrMinusOne(levels[i]);
    int price = setting_lists::ToIntOrMinusOne(coins[i]);
    // A level or price that does not parse reads as -1, which would open the game at every
    // player level or sell it for nothing: such an entry is skipped, not taken.
    if (lvl < 0 || price < 0) {
      DebugLog::LogError(fmt::format("gameUnlock init: skipped {}, whose level '{}' or price '{}' is not a number",
                                     names[i], levels[i], coins[i]));
      continue;
    }
    // Games can only be checked against loaded content. While the content manager is not ready,
    // entries are passed over without a log line, so the tables stay empty.
    if (!GameContentManager::Instance().IsReady()) continue;
    auto type = EnumFromName<GameType>(names[i]);
    // The order of the tests matters: the optional is dereferenced only after it is known to hold
    // a type, and the content lookup runs only for a real game type.
    if (type && *type != GameType::UNKNOW && GameContentManager::Instance().GetGameInfo(*type) != nullptr) {
      // Both tables receive the same names in the same order, so a game with an unlock level also
      // has a price.
      unlockGameLevel.Add(names[i], lvl);
      unlockGameCoin.Add(names[i], price);
    } else {
      DebugLog::LogError("gameUnclock init:" + names[i] + "'s game config is not found.");
    }
  }
}

// A name that is not in the table gives 0, which the caller cannot tell from a listed level of 0.
int GameUnlockConfig::GetUnlockLevel(const std::string& name) const {
  return unlockGameLevel.Find(name).value_or(0);
}

int GameUnlockConfig::GetUnlockCoin(const std::string& name) const {
  return unlockGameCoin.Find(name).value_or(0);
}

// The bound is inclusive and the result keeps the order of the settings text, not the order of
// levels. With a=1, b=5, c=3, level 3 returns a, c. Games that Init passed over do not appear.
std::vector<std::string> GameUnlockConfig::GetGamesUnlockedAt(int lvl) const {
  std::vector<std::string> names;
  for (const auto& [name, unlockAt] : unlockGameLevel.Entries()) {
    if (unlockAt <= lvl) names.push_back(name);
  }
  return names;
}

void NewPlayerRewardConfig::Init() {
  playerRewards.clear();
  auto entries = CommonUtils::SplitList(value);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The key is the position in the list, so days count from 0 here and the first entry is day 0.
    playerRewards.emplace(static_cast<int>(i), entries[i]);
    const std::string& entry = entries[i];
    if (entry.rfind("coin", 0) == 0) {
      std::string rest;
      // Copies the entry while dropping each "coin" in it, leaving the amount: "coin50" leaves
      // "50", which is stored as 50. The index moves by four on a match and by one otherwise, so
      // the loop always ends.
      for (std::size_t p = 0; p < entry.size();) {
        if (entry.compare(p, 4, "coin") == 0) {
          p += 4;
        } else {
          rest.push_back(entry[p++]);
        }
      }
      coinRewards.push_back(setting_lists::ToIntOrMinusOne(rest));
    }
  }
}

// Returns the raw reward text, or nothing for a day below 0 or past the end of the list.
std::optional<std::string> NewPlayerRewardConfig::GetDayReward(int day) const {
  auto it = playerRewards.find(day);
  if (it == playerRewards.end()) return std::nullopt;
  return it->second;
}

// Letter case does not matter, so "ON" and "On" also count; every other text, including an empty
// one, means off.
bool NewPlayerRewardConfig::IsCircleOn() const {
  return engine::ToLowerAscii(circleSwitch) == "on";
}

// The top reward is the last coin entry in the list, not the largest amount. With coin entries 50,
// 200, 100, only 100 returns true. Without coin entries the answer is false.
bool NewPlayerRewardConfig::IsTopCoinReward(int amount) const {
  return !coinRewards.empty() && coinRewards.back() == amount;
}

void TimedRewardConfig::Init() {
  // The raw texts are replaced by built-in constants on every call, so the table never depends on
  // what the record carried. This is why the packed form of this section has no fields to copy.
  probability = std::string(kProbability);
  time = kTimeMinutes;
  value = std::string(kValue);
  auto weights = CommonUtils::SplitList(probability);
  auto texts = CommonUtils::SplitList(value);
  // Thrown before the old tables are cleared, so a failed rebuild leaves the earlier rewards in
  // place.
  if (weights.empty() || weights.size() != texts.size()) {
    throw std::invalid_argument(" server data timedReward error");
  }
  rewards.clear();
  coinRewards.clear();
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    int weight = setting_lists::ToIntOrMinusOne(weights[i]);
    // Each reward takes a range as wide as its weight, starting where the previous one ended.
    // Weights 10, 30, 60 give 0 to 10, 10 to 40 and 40 to 100, and sum ends at the total weight.
    rewards.push_back({sum, sum + weight, texts[i]});
    sum += weight;
    if (engine::ToLowerAscii(texts[i].substr(0, 4)) == "coin") {
      std::string rest;
      const std::string& text = texts[i];
      for (std::size_t p = 0; p < text.size();) {
        if (text.compare(p, 4, "coin") == 0) {
          p += 4;
        } else {
          rest.push_back(text[p++]);
        }
      }
      coinRewards.push_back(setting_lists::ToIntOrMinusOne(rest));
    }
  }
}

// Gives the position among the coin rewards only, not among all rewards: if the list is a hint, 5
// coins, 10 coins, then 10 is at index 1. A repeated amount gives its first position, and an
// unknown one gives -1.
int TimedRewardConfig::IndexOfCoin(int amount) const {
  auto it = std::find(coinRewards.begin(), coinRewards.end(), amount);
  return it == coinRewards.end() ? -1 : static_cast<int>(it - coinRewards.begin());
}

// Splits the scene list once on reading, so later checks need not parse the text again.
void AdConfig::Init() { m_insertDisplayScenes = CommonUtils::SplitList(insertDisplayScene); }

void MilestoneMissionConfig::Init() {
  auto targetTexts = CommonUtils::SplitList(Target);
  auto rewardTexts = CommonUtils::SplitList(Reward);
  // Targets and rewards are paired by position, so a length mismatch leaves the section without
  // milestones instead of shifting rewards to other targets.
  if (targetTexts.empty() || targetTexts.size() != rewardTexts.size()) return;
  for (std::size_t i = 0; i < targetTexts.size(); ++i) {
    int target = setting_lists::ToIntOrMinusOne(targetTexts[i]);
    int coins = setting_lists::ToIntOrMinusOne(rewardTexts[i]);
    // A repeated target keeps its first reward in the map, while the list below takes every entry
    // in text order, so the two can differ in size.
    levelRewards.emplace(target, coins);
    targets.push_back(target);
  }
}

void UnlockMissionConfig::Init() {
  auto names = CommonUtils::SplitList(GameName);
  auto rewardTexts = CommonUtils::SplitList(Reward);
  // Stricter than the game unlock lists: any difference in length, in either direction, drops the
  // whole list without throwing.
  if (names.empty() || names.size() != rewardTexts.size()) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    int coins = setting_lists::ToIntOrMinusOne(rewardTexts[i]);
    // As with the game unlock table, nothing is added until the game content is loaded, because
    // each name must match a known game.
    if (!GameContentManager::Instance().IsReady()) continue;
    auto type = EnumFromName<GameType>(names[i]);
    if (type && GameContentManager::Instance().GetGameInfo(*type) != nullptr) {
      unlockGameCoin.Add(names[i], coins);
    } else {
      DebugLog::LogError("TaskDataUnlockGame init:" + names[i] + "'s game config is not found.");
    }
  }
}

// ---- Packed form -------------------------------------------------------------------------

namespace {

// Which include tag a wrapped section must carry, and how to read and write its own message.
template <class Section>
struct SectionWire;

// Only the raw texts travel; gameExps, gameDiffculties and isInit come from Init after reading.
// Calling the mutable accessor also marks the message as present, which is what Has tests later.
template <>
struct SectionWire<GameExpConfig> {
  static constexpr const char* kName = "GameExpConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_game_exp(); }
  static void Read(const pb::ServerConfigSection& w, GameExpConfig& s) {
    s.experience = w.game_exp().experience();
    s.sectionName = w.game_exp().sectionname();
  }
  static void Write(const GameExpConfig& s, pb::ServerConfigSection& w) {
    w.mutable_game_exp()->set_experience(s.experience);
    w.mutable_game_exp()->set_sectionname(s.sectionName);
  }
};

// maxLevel is not part of the packed form, because Init derives it from the last entry of the
// level list.
template <>
struct SectionWire<PlayerLevelConfig> {
  static constexpr const char* kName = "PlayerLevelConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_player_level(); }
  static void Read(const pb::ServerConfigSection& w, PlayerLevelConfig& s) {
    const auto& m = w.player_level();
    s.experience = m.experience();
    s.level = m.level();
    s.coin = m.coin();
    s.coinMultiple = m.coinmultiple();
  }
  static void Write(const PlayerLevelConfig& s, pb::ServerConfigSection& w) {
    auto* m = w.mutable_player_level();
    m->set_experience(s.experience);
    m->set_level(s.level);
    m->set_coin(s.coin);
    m->set_coinmultiple(s.coinMultiple);
  }
};

template <>
struct SectionWire<GameUnlockConfig> {
  static constexpr const char* kName = "GameUnlockConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_game_unlock(); }
  static void Read(const pb::ServerConfigSection& w, GameUnlockConfig& s) {
    const auto& m = w.game_unlock();
    s.gameName = m.gamename();
    s.unlockLevel = m.unlocklevel();
    s.unlockCoin = m.unlockcoin();
  }
  static void Write(const GameUnlockConfig& s, pb::ServerConfigSection& w) {
    auto* m = w.mutable_game_unlock();
    m->set_gamename(s.gameName);
    m->set_unlocklevel(s.unlockLevel);
    m->set_unlockcoin(s.unlockCoin);
  }
};

template <>
struct SectionWire<NewPlayerRewardConfig> {
  static constexpr const char* kName = "NewPlayerRewardConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_new_player_reward(); }
  static void Read(const pb::ServerConfigSection& w, NewPlayerRewardConfig& s) {
    s.value = w.new_player_reward().value();
    s.circleSwitch = w.new_player_reward().circleswitch();
  }
  static void Write(const NewPlayerRewardConfig& s, pb::ServerConfigSection& w) {
    w.mutable_new_player_reward()->set_value(s.value);
    w.mutable_new_player_reward()->set_circleswitch(s.circleSwitch);
  }
};

// Carries presence only. Read has nothing to copy because Init fills in the constants, but Write
// must still touch the message: without that, Has would be false on the next read and ReadSection
// would drop the section.
template <>
struct SectionWire<TimedRewardConfig> {
  static constexpr const char* kName = "TimedRewardConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_timed_reward(); }
  static void Read(const pb::ServerConfigSection&, TimedRewardConfig&) {}
  static void Write(const TimedRewardConfig&, pb::ServerConfigSection& w) { w.mutable_timed_reward(); }
};

// A new ad setting has to be added to both Read and Write, or it is lost when the record is packed
// again. The split scene list is left out, since Init rebuilds it from insertDisplayScene.
template <>
struct SectionWire<AdConfig> {
  static constexpr const char* kName = "AdConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_ad(); }
  static void Read(const pb::ServerConfigSection& w, AdConfig& s) {
    const auto& m = w.ad();
    s.videoTimes = m.videotimes();
    s.videoReward = m.videoreward();
    s.insetDisplayInterval = m.insetdisplayinterval();
    s.insertIntervalTime = m.insertintervaltime();
    s.insertDisplayScene = m.insertdisplayscene();
    s.adDisplayLevel = m.addisplaylevel();
    s.bannerAdDisplayLevel = m.banneraddisplaylevel();
    s.nativeAdDisplayLevel = m.nativeaddisplaylevel();
    s.pauseInterval = m.pauseinterval();
    s.insertDelayProbability = m.insertdelayprobability();
    s.innerAdsSwitch = m.inneradsswitch();
    s.levelUpVideo = m.levelupvideo();
  }
  static void Write(const AdConfig& s, pb::ServerConfigSection& w) {
    auto* m = w.mutable_ad();
    m->set_videotimes(s.videoTimes);
    m->set_videoreward(s.videoReward);
    m->set_insetdisplayinterval(s.insetDisplayInterval);
    m->set_insertintervaltime(s.insertIntervalTime);
    m->set_insertdisplayscene(s.insertDisplayScene);
    m->set_addisplaylevel(s.adDisplayLevel);
    m->set_banneraddisplaylevel(s.bannerAdDisplayLevel);
    m->set_nativeaddisplaylevel(s.nativeAdDisplayLevel);
    m->set_pauseinterval(s.pauseInterval);
    m->set_insertdelayprobability(s.insertDelayProbability);
    m->set_inneradsswitch(s.innerAdsSwitch);
    m->set_levelupvideo(s.levelUpVideo);
  }
};

// Has the same two fields as the level-complete mission but its own tag, so a wrapper holding one
// kind is refused where the other is expected.
template <>
struct SectionWire<PlayerLevelMissionConfig> {
  static constexpr const char* kName = "PlayerLevelMissionConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_player_level_mission(); }
  static void Read(const pb::ServerConfigSection& w, PlayerLevelMissionConfig& s) {
    s.Target = w.player_level_mission().target();
    s.Reward = w.player_level_mission().reward();
  }
  static void Write(const PlayerLevelMissionConfig& s, pb::ServerConfigSection& w) {
    w.mutable_player_level_mission()->set_target(s.Target);
    w.mutable_player_level_mission()->set_reward(s.Reward);
  }
};

template <>
struct SectionWire<LevelCompleteMissionConfig> {
  static constexpr const char* kName = "LevelCompleteMissionConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_level_complete_mission(); }
  static void Read(const pb::ServerConfigSection& w, LevelCompleteMissionConfig& s) {
    s.Target = w.level_complete_mission().target();
    s.Reward = w.level_complete_mission().reward();
  }
  static void Write(const LevelCompleteMissionConfig& s, pb::ServerConfigSection& w) {
    w.mutable_level_complete_mission()->set_target(s.Target);
    w.mutable_level_complete_mission()->set_reward(s.Reward);
  }
};

template <>
struct SectionWire<UnlockMissionConfig> {
  static constexpr const char* kName = "UnlockMissionConfig";
  static bool Has(const pb::ServerConfigSection& w) { return w.has_unlock_mission(); }
  static void Read(const pb::ServerConfigSection& w, UnlockMissionConfig& s) {
    s.GameName = w.unlock_mission().gamename();
    s.Reward = w.unlock_mission().reward();
  }
  static void Write(const UnlockMissionConfig& s, pb::ServerConfigSection& w) {
    w.mutable_unlock_mission()->set_gamename(s.GameName);
    w.mutable_unlock_mission()->set_reward(s.Reward);
  }
};

// A wrapped section member: absent when the record does not carry it; a wrapper holding
// another section's tag, or none this reader knows, is logged and read as absent.
template <class Section>
std::shared_ptr<Section> ReadSection(bool present, const pb::ServerConfigSection& wrapper,
                                     const char* member) {
  // Presence is passed in separately because a protobuf getter returns a default instance for an
  // unset message, so the wrapper reference is valid either way. An absent member is normal and is
  // not logged, unlike a wrong tag.
  if (!present) return nullptr;
  if (!SectionWire<Section>::Has(wrapper)) {
    engine::Log::Error(fmt::format("settings member {} does not hold a {}; it is left out", member,
                                   SectionWire<Section>::kName));
    return nullptr;
  }
  auto section = std::make_shared<Section>();
  SectionWire<Section>::Read(wrapper, *section);
  // Must follow Read, because Init builds its tables from the raw fields that Read has just
  // copied.
  section->OnDeserialized();
  return section;
}

// The pointer must not be null: it is dereferenced unchecked, and ToProto tests each section
// before calling.
template <class Section>
void WriteSection(const std::shared_ptr<Section>& section, pb::ServerConfigSection* wrapper) {
  SectionWire<Section>::Write(*section, *wrapper);
}

// Daily missions are stored directly, without the tagged wrapper, so there is no tag to verify.
// They hold just a target and a reward, and no table-building step is run for them.
template <class Mission, class Message>
std::shared_ptr<Mission> ReadDaily(bool present, const Message& m) {
  if (!present) return nullptr;
  auto mission = std::make_shared<Mission>();
  mission->Target = m.target();
  mission->Reward = m.reward();
  return mission;
}

}  // namespace

// Sections are read independently: one that is absent or wrongly tagged becomes a null pointer and
// the rest still load. Users of the result therefore have to test each section before using it.
std::shared_ptr<ServerData> ServerData::FromProto(const pb::ServerData& m) {
  auto data = std::make_shared<ServerData>();
  if (m.has_global()) {
    const auto& g = m.global();
    // The values are matched by position, so their order must follow the field order of
    // GlobalSettings; a swap of two compatible values would compile unnoticed.
    data->global = std::make_shared<GlobalSettings>(GlobalSettings{
        g.hintcost(), g.initialcoin(), g.hintguidetime(), g.levelupreward(),
        g.temporaryunlocklevel(), g.trialsectionlevel()});
  }
  data->gameExperience = ReadSection<GameExpConfig>(m.has_gameexperience(), m.gameexperience(), "gameExperience");
  data->userLevel = ReadSection<PlayerLevelConfig>(m.has_userlevel(), m.userlevel(), "userLevel");
  data->gameUnlock = ReadSection<GameUnlockConfig>(m.has_gameunlock(), m.gameunlock(), "gameUnlock");
  data->newPlayerReward =
      ReadSection<NewPlayerRewardConfig>(m.has_newplayerreward(), m.newplayerreward(), "newPlayerReward");
  data->timedReward = ReadSection<TimedRewardConfig>(m.has_timedreward(), m.timedreward(), "timedReward");
  data->adsettings = ReadSection<AdConfig>(m.has_adsettings(), m.adsettings(), "adsettings");
  // The mission group can exist while some of its members are null, so both levels need a check.
  if (m.has_mission()) {
    const auto& mm = m.mission();
    auto mission = std::make_shared<MissionConfig>();
    mission->playerLevel =
        ReadSection<PlayerLevelMissionConfig>(mm.has_playerlevel(), mm.playerlevel(), "mission.playerLevel");
    mission->unlock = ReadSection<UnlockMissionConfig>(mm.has_unlock(), mm.unlock(), "mission.unlock");
    mission->dailyPuzzleCompleted =
        ReadDaily<DailyLevelMission>(mm.has_dailypuzzlecompleted(), mm.dailypuzzlecompleted());
    mission->puzzleCompleted = ReadSection<LevelCompleteMissionConfig>(
        mm.has_puzzlecompleted(), mm.puzzlecompleted(), "mission.puzzleCompleted");
    mission->dailyHint = ReadDaily<DailyHintMission>(mm.has_dailyhint(), mm.dailyhint());
    mission->dailyGameTime = ReadDaily<DailyGameTimeMission>(mm.has_dailygametime(), mm.dailygametime());
    mission->dailyVideo = ReadDaily<DailyVideoMission>(mm.has_dailyvideo(), mm.dailyvideo());
    data->mission = std::move(mission);
  }
  return data;
}

void ServerData::ToProto(pb::ServerData& m) const {
  // Clearing first keeps sections from an earlier use of the message out of the result.
  m.Clear();
  if (global) {
    auto* g = m.mutable_global();
    g->set_hintcost(global->hintCost);
    g->set_initialcoin(global->initialCoin);
    g->set_hintguidetime(global->hintGuideTime);
    g->set_levelupreward(global->levelUpReward);
    g->set_temporaryunlocklevel(global->temporaryUnlockLevel);
    g->set_trialsectionlevel(global->trialSectionLevel);
  }
  // The null tests are what preserve absence: calling a mutable accessor creates the member, so an
  // absent section would come back as present.
  if (gameExperience) WriteSection(gameExperience, m.mutable_gameexperience());
  if (userLevel) WriteSection(userLevel, m.mutable_userlevel());
  if (gameUnlock) WriteSection(gameUnlock, m.mutable_gameunlock());
  if (newPlayerReward) WriteSection(newPlayerReward, m.mutable_newplayerreward());
  if (timedReward) WriteSection(timedReward, m.mutable_timedreward());
  if (adsettings) WriteSection(adsettings, m.mutable_adsettings());
  if (mission) {
    // Created even when every mission in it is null, so an empty group is read back as an empty
    // group rather than as a missing one.
    auto* mm = m.mutable_mission();
    if (mission->playerLevel) WriteSection(mission->playerLevel, mm->mutable_playerlevel());
    if (mission->unlock) WriteSection(mission->unlock, mm->mutable_unlock());
    if (mission->dailyPuzzleCompleted) {
      mm->mutable_dailypuzzlecompleted()->set_target(mission->dailyPuzzleCompleted->Target);
      mm->mutable_dailypuzzlecompleted()->set_reward(mission->dailyPuzzleCompleted->Reward);
    }
    if (mission->puzzleCompleted) WriteSection(mission->puzzleCompleted, mm->mutable_puzzlecompleted());
    if (mission->dailyHint) {
      mm->mutable_dailyhint()->set_target(mission->dailyHint->Target);
      mm->mutable_dailyhint()->set_reward(mission->dailyHint->Reward);
    }
    if (mission->dailyGameTime) {
      mm->mutable_dailygametime()->set_target(mission->dailyGameTime->Target);
      mm->mutable_dailygametime()->set_reward(mission->dailyGameTime->Reward);
    }
    if (mission->dailyVideo) {
      mm->mutable_dailyvideo()->set_target(mission->dailyVideo->Target);
      mm->mutable_dailyvideo()->set_reward(mission->dailyVideo->Reward);
    }
  }
}

// Throws only when the bytes cannot be decoded as the message. A decodable record with a wrongly
// tagged section still returns, with that section null.
std::shared_ptr<ServerData> ProtoBinding<ServerData>::Parse(const std::uint8_t* data, std::size_t size) {
  pb::ServerData message;
  if (!message.ParseFromArray(data, static_cast<int>(size))) {
    throw ProtoError(fmt::format("{} bytes are not packed remote settings", size));
  }
  return ServerData::FromProto(message);
}

// The counterpart of Parse: the serialized string is copied byte by byte into the returned buffer,
// and the settings object itself is not changed.
Bytes ProtoBinding<ServerData>::Write(const ServerData& data) {
  pb::ServerData message;
  data.ToProto(message);
  std::string out = message.SerializeAsString();
  return Bytes(out.begin(), out.end());
}

// ---- Holder ------------------------------------------------------------------------------

void ServerConfig::Initialize(bool test, FinishedCallback onFinished, bool useLog) {
  isTest = test;
  UseLog = useLog;
  serverData = LoadPackedRecord<ServerData>("pb_data");
  if (!serverData) {
    // Start-up waits for this completion; it must come even without settings, so that the
    // launcher can report the failure instead of hanging.
    engine::Log::Error("ServerConfig: no usable remote settings (neither a cached nor a built-in pb_data)");
  }
  // Without a callback the settings are still loaded and kept in serverData; only the notification
  // is skipped.
  if (onFinished) {
    // The local copy gives the queued action its own share of the settings, so the callback
    // receives this result even if serverData is replaced before the action runs. It may be null,
    // and the callback has to handle that.
    std::shared_ptr<ServerData> result = serverData;
    // The callback goes through the dispatcher so that it runs on the main thread. It is moved
    // into the action, so onFinished must not be used after this point.
    MainThreadDispatcher::EnqueueAction([callback = std::move(onFinished), result]() { callback(result); });
  }
}
