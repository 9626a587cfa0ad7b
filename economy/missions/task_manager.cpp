/*
 * Runs a timer to the next midnight and a one-minute play timer, and answers reward queries by
 * asking the task classes for their states. Midnight clears the daily record and starts both
 * timers again; the minute timer is started anew until the play-time target is reached. The
 * callbacks look the manager up through a handle when they fire and do nothing if it is gone.
 */
#include "economy/missions/task_manager.h"

#include "app/base/ui_event_center.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "engine/time/wall_clock.h"

namespace {
constexpr int kHas = DailyTaskData::STATUS_HAS_REWARD;
}

void TaskManager::StartAtLaunch() {
  if (TaskManager* manager = Instance()) {
    manager->startDailyTimer();
    manager->starGameTimeCounter();
  }
}

void TaskManager::OnStart() { DailyTaskData::ResetIfNewDay(); }

void TaskManager::startDailyTimer() {
  if (dailyTimer) return;
  const engine::DateTime nextMidnight = engine::WallClock::Now().Date().AddTicks(engine::TimeSpan::TicksPerDay);
  const std::int64_t waitTicks = nextMidnight.Ticks() - engine::WallClock::Now().Ticks();
  const float seconds = static_cast<float>(waitTicks / engine::TimeSpan::TicksPerSecond);
  engine::Handle<TaskManager> self = HandleAs<TaskManager>();
  dailyTimer = Timer::Register(
      seconds,
      [self] {
        if (TaskManager* manager = self.Get()) manager->OnDailyReset();
      },
      {}, false, true, nullptr);
}

void TaskManager::starGameTimeCounter() {
  engine::Handle<TaskManager> self = HandleAs<TaskManager>();
  gameTimer = Timer::Register(
      kGameMinute,
      [self] {
        if (TaskManager* manager = self.Get()) manager->OnGameMinute();
      },
      {}, false, false, nullptr);
}

void TaskManager::OnDailyReset() {
  DailyTaskData::Reset();
  // Without the cancel, the old counter would run on beside the new one and minutes would be
  // counted twice.
  if (gameTimer) gameTimer->Cancel();
  gameTimer.reset();
  // Must be dropped before startDailyTimer, which returns at once while a timer is held.
  dailyTimer.reset();
  startDailyTimer();
  starGameTimeCounter();
}

void TaskManager::OnGameMinute() {
  const int target = TaskDataDailyGameTime::GetTarget();
  // Also ends the counting when the task is off, as 0 >= 0 holds.
  if (DailyTaskData::Load().dailyGameTime >= target) return;
  TaskDataDailyGameTime::OnProgress();
  UIEventCenter::Instance().SendEvent(UIEventType::TASK_GAME_TIME_UPDATE);
  // Loaded again to see the minute just stored. With a target of 30, the thirtieth minute starts
  // no new timer, and counting resumes with OnDailyReset.
  if (DailyTaskData::Load().dailyGameTime < target) starGameTimeCounter();
}

bool TaskManager::hasNewReward() const {
  if (TaskDataDailyGameTime::GetState() == kHas || TaskDataDailyHint::GetState() == kHas ||
      TaskDataDailyLevelComplete::GetState() == kHas || TaskDataDailyVideo::GetState() == kHas ||
      TaskDataLevelComplete::GetState() == kHas || TaskDataLevelUp::GetState() == kHas) {
    return true;
  }
  return TaskDataUnlock::HasClaimable();
}

// The order of the checks is the order of the list, not that of MissionType. Unlock missions
// follow the six fixed items, so unlock entry 2 gives 8.
int TaskManager::getFirstRewardIndex() const {
  if (TaskDataDailyLevelComplete::GetState() == kHas) return 0;
  if (TaskDataDailyGameTime::GetState() == kHas) return 1;
  if (TaskDataDailyVideo::GetState() == kHas) return 2;
  if (TaskDataDailyHint::GetState() == kHas) return 3;
  if (TaskDataLevelUp::GetState() == kHas) return 4;
  if (TaskDataLevelComplete::GetState() == kHas) return 5;
  const int unlock = TaskDataUnlock::GetFirstClaimableIndex();
  return unlock >= 0 ? 6 + unlock : -1;
}
