// The daily tasks: complete levels, play minutes, use paid hints, watch rewarded videos. Their
// counters live in one record stored under "PUZZLE_TASK_DATA"; nothing keeps it in memory, so
// every operation loads it, changes it and stores it again. The record starts over every local
// day (TaskManager). The task classes count progress, tell the mission state and mark rewards
// claimed; the mission items pay.
//
// A task whose settings section is missing, or whose target is 0 or less, is off: it never
// counts, is never claimable and cannot be claimed (a target of 0 would otherwise make a
// reward claimable without end).
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "app/core/json_fields.h"

struct DailyTaskData {
  // Mission states of every daily and achievement mission.
  static constexpr int STATUS_NO_REWARD = 0;
  static constexpr int STATUS_HAS_REWARD = 1;
  static constexpr int STATUS_FINISH = 2;

  // Local date-time of the last write, in 100-ns ticks since 0001-01-01 (no zone).
  std::int64_t dailyDataDate = 0;
  std::int32_t dailyGameTime = 0;
  bool dailyGameTimeFinished = false;
  std::int32_t dailyHintTimes = 0;
  bool dailyHintTimesFinished = false;
  std::int32_t dailyVideoTimes = 0;
  bool dailyVideoTimesFinished = false;
  // Levels completed for the first time today, minus the targets already claimed.
  std::int32_t dailyLevelComplete = 0;
  // Never set; kept in the stored record.
  bool dailyLevelCompleteFinished = false;

  // The stored record; a fresh one (not stored) when nothing readable is stored. A text that
  // is no record, or a date outside the calendar, is logged and reads as a fresh record.
  static DailyTaskData Load();
  // Stores the record dated now.
  static void Save(DailyTaskData data);
  // Stores a fresh record dated today at 00:00.
  static void Reset();
  // Reset unless the stored record is dated today (year and day of the year).
  static void ResetIfNewDay();

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("dailyDataDate", &DailyTaskData::dailyDataDate),
                      JsonField("dailyGameTime", &DailyTaskData::dailyGameTime),
                      JsonField("dailyGameTimeFinished", &DailyTaskData::dailyGameTimeFinished),
                      JsonField("dailyHintTimes", &DailyTaskData::dailyHintTimes),
                      JsonField("dailyHintTimesFinished", &DailyTaskData::dailyHintTimesFinished),
                      JsonField("dailyVideoTimes", &DailyTaskData::dailyVideoTimes),
                      JsonField("dailyVideoTimesFinished", &DailyTaskData::dailyVideoTimesFinished),
                      JsonField("dailyLevelComplete", &DailyTaskData::dailyLevelComplete),
                      JsonField("dailyLevelCompleteFinished", &DailyTaskData::dailyLevelCompleteFinished)};
  }
};

// Levels completed for the first time today; claimable once per Target levels, again and
// again during the day (no finished state).
class TaskDataDailyLevelComplete {
 public:
  static int GetTarget();
  // Coins per claim.
  static int GetReward();
  static int GetState();
  static int GetProgress();
  static void OnProgress();
  static void Claim();
};

// Minutes of play today (counted by TaskManager), capped at the target; pays coins.
class TaskDataDailyGameTime {
 public:
  static int GetTarget();
  static int GetReward();
  static int GetState();
  static int GetProgress();
  static void OnProgress();
  static void Claim();
};

// Hints bought with coins today, capped at the target; pays a half-price hint period.
class TaskDataDailyHint {
 public:
  static int GetTarget();
  static int GetState();
  static int GetProgress();
  static void OnProgress();
  static void Claim();
};

// Rewarded videos paid out today, capped at the target; pays a half-price hint period.
class TaskDataDailyVideo {
 public:
  static int GetTarget();
  static int GetState();
  static int GetProgress();
  static void OnProgress();
  static void Claim();
};
