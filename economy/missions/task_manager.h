// TaskManager: resets the daily tasks at local midnight, counts minutes of play for the daily
// play-time task, and tells the rest of the app whether any mission reward can be claimed and
// which mission list item is the first claimable one.
//
// The start-up sequence calls, once, after the remote settings are applied:
//   TaskManager::Instance()->startDailyTimer();
//   TaskManager::Instance()->starGameTimeCounter();
// (TaskManager::StartAtLaunch() does both.) The first call creates the persistent object; on
// its first frame it resets the daily record when it is dated another day.
#pragma once

#include <memory>

#include "app/base/component_singleton.h"
#include "app/core/enum_names.h"
#include "app/base/timer.h"

class TaskManager : public BaseComponentSingleton<TaskManager> {
 public:
  // Sent by name as the "from" of the mission-complete analytics event.
  enum class MissionType {
    m_lvup = 0,
    m_levelsum = 1,
    m_unlock = 2,
    m_daily_levelpass = 3,
    m_daily_usehints = 4,
    m_daily_timesum = 5,
    m_daily_watchvideo = 6,
  };

  static constexpr float kGameMinute = 60.0f;

  // The two calls of the start-up sequence, in their order.
  static void StartAtLaunch();

  // Arms the timer of the next local midnight; nothing while one is held.
  void startDailyTimer();
  // Starts a new 60-second game-time counter (its callers start one only when none runs).
  void starGameTimeCounter();

  // Whether any mission reward, daily or achievement, can be claimed now.
  bool hasNewReward() const;
  // The mission view's list position of the first claimable mission, -1 when none.
  int getFirstRewardIndex() const;

  void OnDailyReset();
  void OnGameMinute();

  const std::shared_ptr<Timer>& DailyTimer() const { return dailyTimer; }
  const std::shared_ptr<Timer>& GameTimer() const { return gameTimer; }

  void OnStart() override;

 private:
  std::shared_ptr<Timer> dailyTimer;
  std::shared_ptr<Timer> gameTimer;
};

inline constexpr EnumEntry<TaskManager::MissionType> kMissionTypeEntries[] = {
    {TaskManager::MissionType::m_lvup, "m_lvup"},
    {TaskManager::MissionType::m_levelsum, "m_levelsum"},
    {TaskManager::MissionType::m_unlock, "m_unlock"},
    {TaskManager::MissionType::m_daily_levelpass, "m_daily_levelpass"},
    {TaskManager::MissionType::m_daily_usehints, "m_daily_usehints"},
    {TaskManager::MissionType::m_daily_timesum, "m_daily_timesum"},
    {TaskManager::MissionType::m_daily_watchvideo, "m_daily_watchvideo"},
};

constexpr EnumInfo<TaskManager::MissionType> DescribeEnum(TaskManager::MissionType) {
  return {"MissionType", kMissionTypeEntries, TaskManager::MissionType::m_lvup};
}
