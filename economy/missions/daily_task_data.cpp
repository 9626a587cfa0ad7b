/*
 * Counts daily progress, derives each task's state and marks rewards claimed, all on one stored
 * record. Play time, hints and videos share StateOf, ProgressOf and ClaimOf, driven by a
 * CappedKind entry; daily levels have their own code, because a claim there subtracts the target
 * instead of setting a flag. Targets come from the current settings at the time of the call. A
 * changed record has to be saved before a state is asked for, since the state functions load the
 * record themselves.
 */
#include "economy/missions/daily_task_data.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "app/base/ui_event_center.h"
#include "data/player/player_info.h"
#include "data/player/prefs_store.h"
#include "engine/base/checked_math.h"
#include "engine/time/date_time.h"
#include "engine/time/wall_clock.h"
#include "services/analytics/analytics_manager.h"

namespace {

// Null when there are no settings or they have no mission section. The pointer is borrowed from
// the settings, so callers use it at once and do not keep it.
const MissionConfig* Missions() {
  const ServerData* settings = PlayerSettings::Current();
  return settings ? settings->mission.get() : nullptr;
}

// A missing section becomes a target of 0, the value that the task functions treat as off.
template <class Section>
int TargetOf(const std::shared_ptr<Section>& section) {
  return section ? section->Target : 0;
}

void SendMissionComplete(const char* from) {
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_missioncomplete, "from", std::string(from));
}

void PostNewReward() { UIEventCenter::Instance().SendEvent(UIEventType::TASK_NEW_REWARD); }

// The three capped kinds differ only in their counter, their finished flag and their names.
struct CappedKind {
  // Pointers to members, not to a record: the same entry is applied to whichever copy was just
  // loaded.
  std::int32_t DailyTaskData::*counter;
  bool DailyTaskData::*finished;
  // A function rather than a number, so that a target changed in the settings counts from the next
  // call.
  int (*target)();
  const char* missionType;
  bool postsVideoUpdate;
};

// The finished flag is tested before the counter because a claim leaves the counter where it is.
// With a target of 3 and a count of 3 the state is HAS_REWARD; after the claim the count is still
// 3 and the flag alone makes it FINISH.
int StateOf(const CappedKind& kind) {
  const int target = kind.target();
  if (target <= 0) return DailyTaskData::STATUS_NO_REWARD;
  const DailyTaskData data = DailyTaskData::Load();
  if (data.*kind.finished) return DailyTaskData::STATUS_FINISH;
  return data.*kind.counter >= target ? DailyTaskData::STATUS_HAS_REWARD : DailyTaskData::STATUS_NO_REWARD;
}

// With a target of 3 and a count of 2, this call stores 3, posts the new reward and sends the
// analytics event. The next call finds 3 >= 3 and returns, so neither is repeated.
void ProgressOf(const CappedKind& kind) {
  const int target = kind.target();
  if (target <= 0) return;
  DailyTaskData data = DailyTaskData::Load();
  if (data.*kind.counter >= target) return;
  data.*kind.counter += 1;
  const int count = data.*kind.counter;
  // Must come before StateOf, which loads the stored record and would otherwise still see the old
  // count.
  DailyTaskData::Save(data);
  if (kind.postsVideoUpdate) UIEventCenter::Instance().SendEvent(UIEventType::TASK_GAME_VIDEO_UPDATE);
  if (StateOf(kind) == DailyTaskData::STATUS_HAS_REWARD) PostNewReward();
  if (count == target) SendMissionComplete(kind.missionType);
}

// Sets the flag and pays nothing. The counter stays at its value, which also keeps ProgressOf from
// counting further towards the same target.
void ClaimOf(const CappedKind& kind) {
  const int target = kind.target();
  if (target <= 0) return;
  DailyTaskData data = DailyTaskData::Load();
  if (data.*kind.counter < target) return;
  data.*kind.finished = true;
  DailyTaskData::Save(data);
  // The same event follows a claim, so to a receiver it means that the claimable state may have
  // changed, not that a reward was added.
  PostNewReward();
}

// The counters only count up from 0: a negative stored one is logged and read as 0.
void HoldCountersInRange(DailyTaskData& data) {
  // The pairs are copies, but their pointers lead into data, so the assignment below changes the
  // record itself. The stored text keeps the negative value until the next Save.
  for (auto [name, counter] : {std::pair{"dailyGameTime", &data.dailyGameTime},
                               std::pair{"dailyHintTimes", &data.dailyHintTimes},
                               std::pair{"dailyVideoTimes", &data.dailyVideoTimes},
                               std::pair{"dailyLevelComplete", &data.dailyLevelComplete}}) {
    if (*counter >= 0) continue;
    DebugLog::LogError(fmt::format("DailyTaskData: stored {} {} out of range, 0 used", name, *counter));
    *counter = 0;
  }
}

// The mission names equal entries of TaskManager::MissionType by text alone; nothing checks this,
// so a rename has to be made in both places.
const CappedKind kGameTime{&DailyTaskData::dailyGameTime, &DailyTaskData::dailyGameTimeFinished,
                           &TaskDataDailyGameTime::GetTarget, "m_daily_timesum", false};
const CappedKind kHint{&DailyTaskData::dailyHintTimes, &DailyTaskData::dailyHintTimesFinished,
                       &TaskDataDailyHint::GetTarget, "m_daily_usehints", false};
const CappedKind kVideo{&DailyTaskData::dailyVideoTimes, &DailyTaskData::dailyVideoTimesFinished,
                        &TaskDataDailyVideo::GetTarget, "m_daily_watchvideo", true};

}  // namespace

// ---- The record ---------------------------------------------------------------------------

DailyTaskData DailyTaskData::Load() {
  try {
    auto stored = PrefsStore::Get<DailyTaskData>(PrefsStore::KEY_TASK_DATA);
    // The fresh record has date 0, which is a day in year 1, so ResetIfNewDay sees another day and
    // stores a new record.
    if (!stored) return DailyTaskData{};
    // Checked here because ResetIfNewDay builds a DateTime from these ticks and takes its year and
    // day.
    if (stored->dailyDataDate < engine::DateTime::MinTicks || stored->dailyDataDate > engine::DateTime::MaxTicks) {
      DebugLog::LogError("DailyTaskData: the stored date is outside the calendar: " +
                         std::to_string(stored->dailyDataDate));
      return DailyTaskData{};
    }
    // A copy: the parsed record is shared with every later read of the same text.
    DailyTaskData data = *stored;
    HoldCountersInRange(data);
    return data;
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("DailyTaskData: the stored record cannot be read: ") + error.what());
    return DailyTaskData{};
  }
}

// Any write moves the record to today's date. On a new day the reset therefore has to run before
// the first Save, or yesterday's counters would pass as today's.
void DailyTaskData::Save(DailyTaskData data) {
  data.dailyDataDate = engine::WallClock::Now().Ticks();
  PrefsStore::Set(PrefsStore::KEY_TASK_DATA, data);
}

void DailyTaskData::Reset() {
  DailyTaskData fresh;
  fresh.dailyDataDate = engine::WallClock::Now().Date().Ticks();
  // Written directly, since Save would replace the midnight date with the current time.
  PrefsStore::Set(PrefsStore::KEY_TASK_DATA, fresh);
}

void DailyTaskData::ResetIfNewDay() {
  const DailyTaskData data = Load();
  const engine::DateTime stored(data.dailyDataDate);
  const engine::DateTime today = engine::WallClock::Now();
  // The year is compared too, as day 60 of one year would otherwise match day 60 of the next. The
  // test is for a different day, not a later one, so a clock set back also resets the record.
  if (stored.Year() != today.Year() || stored.DayOfYear() != today.DayOfYear()) Reset();
}

// ---- Daily levels -------------------------------------------------------------------------

int TaskDataDailyLevelComplete::GetTarget() {
  const MissionConfig* missions = Missions();
  return missions ? TargetOf(missions->dailyPuzzleCompleted) : 0;
}

int TaskDataDailyLevelComplete::GetReward() {
  const MissionConfig* missions = Missions();
  return missions && missions->dailyPuzzleCompleted ? missions->dailyPuzzleCompleted->Reward : 0;
}

int TaskDataDailyLevelComplete::GetState() {
  const int target = GetTarget();
  if (target <= 0) return DailyTaskData::STATUS_NO_REWARD;
  return DailyTaskData::Load().dailyLevelComplete >= target ? DailyTaskData::STATUS_HAS_REWARD
                                                            : DailyTaskData::STATUS_NO_REWARD;
}

int TaskDataDailyLevelComplete::GetProgress() { return DailyTaskData::Load().dailyLevelComplete; }

void TaskDataDailyLevelComplete::OnProgress() {
  const int target = GetTarget();
  if (target <= 0) return;
  DailyTaskData data = DailyTaskData::Load();
  // No cap but the int's: the count stops at its largest value rather than wrapping.
  data.dailyLevelComplete = engine::SaturatingAdd(data.dailyLevelComplete, 1);
  const int count = data.dailyLevelComplete;
  DailyTaskData::Save(data);
  if (GetState() == DailyTaskData::STATUS_HAS_REWARD) PostNewReward();
  // With a target of 5 this is sent at counts 5, 10 and so on. A claim does not shift the rhythm,
  // because subtracting a whole target keeps the remainder: 7 becomes 2, and three more levels
  // reach 5.
  if (count != 0 && count % target == 0) SendMissionComplete("m_daily_levelpass");
}

void TaskDataDailyLevelComplete::Claim() {
  const int target = GetTarget();
  if (target <= 0) return;
  DailyTaskData data = DailyTaskData::Load();
  // With a target of 5 and 12 levels, two claims leave 7 and then 2, and a third stops here. The
  // check also keeps the counter from going negative, which Load would log and set to 0.
  if (data.dailyLevelComplete < target) return;
  // Levels beyond the target carry over to the next claim.
  data.dailyLevelComplete -= target;
  DailyTaskData::Save(data);
  PostNewReward();
}

// ---- Play time, hints, videos ---------------------------------------------------------------

int TaskDataDailyGameTime::GetTarget() {
  const MissionConfig* missions = Missions();
  return missions ? TargetOf(missions->dailyGameTime) : 0;
}
int TaskDataDailyGameTime::GetReward() {
  const MissionConfig* missions = Missions();
  return missions && missions->dailyGameTime ? missions->dailyGameTime->Reward : 0;
}
int TaskDataDailyGameTime::GetState() { return StateOf(kGameTime); }
// The stored count as it is: if the settings lower the target from 10 to 8 after 10 minutes were
// counted, this still gives 10.
int TaskDataDailyGameTime::GetProgress() { return DailyTaskData::Load().dailyGameTime; }
void TaskDataDailyGameTime::OnProgress() { ProgressOf(kGameTime); }
void TaskDataDailyGameTime::Claim() { ClaimOf(kGameTime); }

int TaskDataDailyHint::GetTarget() {
  const MissionConfig* missions = Missions();
  return missions ? TargetOf(missions->dailyHint) : 0;
}
int TaskDataDailyHint::GetState() { return StateOf(kHint); }
int TaskDataDailyHint::GetProgress() { return DailyTaskData::Load().dailyHintTimes; }
void TaskDataDailyHint::OnProgress() { ProgressOf(kHint); }
void TaskDataDailyHint::Claim() { ClaimOf(kHint); }

int TaskDataDailyVideo::GetTarget() {
  const MissionConfig* missions = Missions();
  return missions ? TargetOf(missions->dailyVideo) : 0;
}
int TaskDataDailyVideo::GetState() { return StateOf(kVideo); }
int TaskDataDailyVideo::GetProgress() { return DailyTaskData::Load().dailyVideoTimes; }
void TaskDataDailyVideo::OnProgress() { ProgressOf(kVideo); }
void TaskDataDailyVideo::Claim() { ClaimOf(kVideo); }
