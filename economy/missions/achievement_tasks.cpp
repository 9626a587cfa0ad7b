/*
 * Tracks two milestone series and the per-game unlock missions, and records which rewards were
 * claimed. Both series share the MilestoneSeries functions, steered by a Kind that supplies the
 * store key, analytics label, config section and progress value. Storage holds just a claimed
 * count per series and a claimed flag per game; states are derived from these, the settings and
 * the player data on each call. Claiming records the claim and posts an event but adds no coins
 * here.
 */
#include "economy/missions/achievement_tasks.h"

#include <string>

#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/core/json_helper.h"
#include "app/base/ui_event_center.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "data/player/player_info.h"
#include "data/player/prefs_store.h"
#include "economy/missions/daily_task_data.h"
#include "services/analytics/analytics_manager.h"

namespace {

// The pointer is borrowed from the current settings, so it is fetched anew for each use; null
// means no settings or no mission part.
const MissionConfig* Missions() {
  const ServerData* settings = PlayerSettings::Current();
  return settings ? settings->mission.get() : nullptr;
}

// Sent both when a reward is reached and after one is claimed, so the event alone does not tell
// which happened.
void PostNewReward() { UIEventCenter::Instance().SendEvent(UIEventType::TASK_NEW_REWARD); }

void SendMissionComplete(const char* from) {
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_missioncomplete, "from", std::string(from));
}

const MilestoneMissionConfig* LevelCompleteSection() {
  const MissionConfig* missions = Missions();
  return missions ? missions->puzzleCompleted.get() : nullptr;
}

const MilestoneMissionConfig* LevelUpSection() {
  const MissionConfig* missions = Missions();
  return missions ? missions->playerLevel.get() : nullptr;
}

int CompletedLevels() { return GameData::GetTotalCompletedLevels(); }
int PlayerLevel() { return GameData::GetPlayerData().GetLevel(); }

}  // namespace

// ---- Milestone series -----------------------------------------------------------------------

bool MilestoneSeries::IsOn(const Kind& kind) {
  const MilestoneMissionConfig* section = kind.section();
  if (section == nullptr || section->targets.empty()) return false;
  for (int target : section->targets) {
    if (target < 0) return false;
    // Requiring a reward for every target is what lets GetCurrentReward use at() without throwing;
    // one bad entry turns the whole series off.
    auto reward = section->levelRewards.find(target);
    if (reward == section->levelRewards.end() || reward->second < 0) return false;
  }
  return true;
}

int MilestoneSeries::GetClaimedCount(const Kind& kind) {
  // An absent key reads as 0, and a negative stored count is raised to 0 because the result is
  // used as an index into the targets.
  return std::max(0, PrefsStore::Get<std::int32_t>(kind.storeKey));
}

int MilestoneSeries::GetTargetCount(const Kind& kind) {
  return IsOn(kind) ? static_cast<int>(kind.section()->targets.size()) : 0;
}

int MilestoneSeries::GetProgress(const Kind& kind) {
  if (!IsOn(kind)) return 0;
  // Progress is capped at the last target: with targets 5, 10, 20 a value of 27 reads as 20.
  const int last = kind.section()->targets.back();
  const int value = kind.progressValue();
  return value <= last ? value : last;
}

int MilestoneSeries::GetCurrentTarget(const Kind& kind) {
  if (!IsOn(kind)) return 0;
  const std::vector<int>& targets = kind.section()->targets;
  const int claimed = GetClaimedCount(kind);
  // The claimed count doubles as the index of the next milestone; once all are claimed, or the
  // configured list is shorter than the count, the last target stays current.
  return claimed < static_cast<int>(targets.size()) ? targets[static_cast<size_t>(claimed)] : targets.back();
}

int MilestoneSeries::GetCurrentReward(const Kind& kind) {
  if (!IsOn(kind) || GetClaimedCount(kind) >= GetTargetCount(kind)) return 0;
  return kind.section()->levelRewards.at(GetCurrentTarget(kind));
}

int MilestoneSeries::GetState(const Kind& kind) {
  if (!IsOn(kind)) {
    // A series without targets has nothing left to claim; one with broken entries is off.
    const MilestoneMissionConfig* section = kind.section();
    return section != nullptr && section->targets.empty() ? DailyTaskData::STATUS_FINISH
                                                          : DailyTaskData::STATUS_NO_REWARD;
  }
  const std::vector<int>& targets = kind.section()->targets;
  const int n = static_cast<int>(targets.size());
  const int claimed = GetClaimedCount(kind);
  if (claimed >= n) return DailyTaskData::STATUS_FINISH;
  const int progress = GetProgress(kind);
  // Starts at the first unclaimed target. With targets 5, 10, 20, one claimed and progress 12, the
  // 10 is claimable; after that claim 12 is below 20 and nothing is.
  for (int i = claimed; i < n; ++i) {
    if (progress >= targets[static_cast<size_t>(i)]) return DailyTaskData::STATUS_HAS_REWARD;
  }
  return DailyTaskData::STATUS_NO_REWARD;
}

void MilestoneSeries::Claim(const Kind& kind) {
  // Only a claimable milestone moves the series on, so a stray press pays for nothing.
  if (GetState(kind) != DailyTaskData::STATUS_HAS_REWARD) return;
  // Moves on by one milestone, so GetCurrentReward answers for the next one from here; a caller
  // needing the claimed amount reads it before Claim.
  PrefsStore::Set<std::int32_t>(kind.storeKey, GetClaimedCount(kind) + 1);
  PostNewReward();
}

void MilestoneSeries::OnProgress(const Kind& kind) {
  if (!IsOn(kind)) return;
  const std::vector<int>& targets = kind.section()->targets;
  const int n = static_cast<int>(targets.size());
  const int claimed = GetClaimedCount(kind);
  if (claimed >= n) return;
  const int progress = GetProgress(kind);
  for (int i = claimed; i < n; ++i) {
    // Equality, where GetState uses >=, ties the announcement to landing on a target: with 5, 10,
    // 20 unclaimed, progress 10 announces and 11 does not, though the reward stays claimable.
    if (progress == targets[static_cast<size_t>(i)]) {
      PostNewReward();
      SendMissionComplete(kind.missionType);
      return;
    }
  }
}

const MilestoneSeries::Kind& TaskDataLevelComplete::Series() {
  // The section and progress are held as functions, not values, so this once-built Kind still
  // follows changes in settings and player data.
  static const MilestoneSeries::Kind kind{PrefsStore::KEY_TASK_LEVELCOMPLETE_STAR, "m_levelsum", &LevelCompleteSection,
                                          &CompletedLevels};
  return kind;
}

const MilestoneSeries::Kind& TaskDataLevelUp::Series() {
  static const MilestoneSeries::Kind kind{PrefsStore::KEY_TASK_LEVELUP_STAR, "m_lvup", &LevelUpSection, &PlayerLevel};
  return kind;
}

void TaskDataLevelComplete::OnProgress() {
  // MilestoneSeries::OnProgress would return silently without a section, so its absence is
  // reported first, along with the settings as JSON.
  const ServerData* settings = PlayerSettings::Current();
  const MissionConfig* missions = settings ? settings->mission.get() : nullptr;
  std::string problem;
  if (missions == nullptr) {
    problem = "TaskDataLevelComplete serverData mission == null\xEF\xBC\x9A";
  } else if (!missions->puzzleCompleted) {
    problem = "TaskDataLevelComplete serverData mission.puzzleCompleted == null";
  }
  if (!problem.empty()) {
    player_hooks::ReportError(problem + (settings ? JsonHelper::ToJson(*settings) : std::string("null")));
    return;
  }
  MilestoneSeries::OnProgress(Series());
}

// ---- Unlock missions ------------------------------------------------------------------------

std::vector<TaskDataUnlock::Entry> TaskDataUnlock::Entries() {
  std::vector<Entry> entries;
  const MissionConfig* missions = Missions();
  if (missions == nullptr || !missions->unlock) return entries;
  for (const auto& [name, coins] : missions->unlock->unlockGameCoin.Entries()) {
    auto type = EnumFromName<GameType>(name);
    // Unknown game names and negative rewards are dropped, so indexes from GetFirstClaimableIndex
    // count within this filtered list, not the configured one.
    if (!type || coins < 0) continue;
    entries.push_back({*type, name, coins});
  }
  return entries;
}

int TaskDataUnlock::GetState(GameType game) {
  const std::string name(EnumName(game));
  // The claimed flag is tested first, since an unlocked game would otherwise read as claimable
  // again.
  if (PrefsStore::Get<bool>(std::string(KEY_PREF) + name)) return DailyTaskData::STATUS_FINISH;
  return GameData::GetGameUnlockRecord().IsUnlocked(name) ? DailyTaskData::STATUS_HAS_REWARD
                                                          : DailyTaskData::STATUS_NO_REWARD;
}

void TaskDataUnlock::Claim(GameType game) {
  if (GetState(game) != DailyTaskData::STATUS_HAS_REWARD) return;
  PrefsStore::Set<bool>(std::string(KEY_PREF) + std::string(EnumName(game)), true);
  PostNewReward();
}

void TaskDataUnlock::OnGameUnlocked(GameType game) {
  const std::string name(EnumName(game));
  for (const Entry& entry : Entries()) {
    // Only games with a usable mission entry are announced.
    if (entry.name == name) {
      PostNewReward();
      SendMissionComplete("m_unlock");
    }
  }
}

bool TaskDataUnlock::HasClaimable() { return GetFirstClaimableIndex() >= 0; }

int TaskDataUnlock::GetFirstClaimableIndex() {
  const std::vector<Entry> entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (GetState(entries[i].game) == DailyTaskData::STATUS_HAS_REWARD) return static_cast<int>(i);
  }
  return -1;
}
