// The player's activity: when the app was last in use, on how many calendar days in a row
// the player came back, and how many levels were first completed on each day of the current
// run of consecutive days. Stored on its own under "PUZZLE_PLAYER_ACTIVEDATA"; the play-time
// logic calls UpdateLastOnlineTime on every focus change and the save record calls
// AddLevelCompletedToday for every newly completed level. All dates are local time.
#pragma once

#include <tuple>
#include <vector>

#include "app/core/json_fields.h"
#include "engine/time/date_time.h"

struct ActiveDayRecord {
  engine::DateTime dateTime;  // midnight of the day
  int count = 0;

  // Days are the same record whatever their counts.
  bool operator==(const ActiveDayRecord& other) const { return dateTime == other.dateTime; }

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("dateTime", &ActiveDayRecord::dateTime),
                      JsonField("count", &ActiveDayRecord::count)};
  }
};

class PlayerActiveData {
 public:
  engine::DateTime LastOnlineTime;
  int ContinuousActiveDays = 0;
  std::vector<ActiveDayRecord> levelsHistory;  // oldest first

  void UpdateLastOnlineTime();
  void AddLevelCompletedToday();
  void TrimLevelsHistory();
  bool Save() const;

  // The stored record, or a new one when nothing readable is stored (an unreadable text is
  // kept under a backup key first).
  static PlayerActiveData Load();

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("LastOnlineTime", &PlayerActiveData::LastOnlineTime),
                      JsonField("ContinuousActiveDays", &PlayerActiveData::ContinuousActiveDays),
                      JsonField("levelsHistory", &PlayerActiveData::levelsHistory)};
  }
};
