/*
 * Tracks the streak of active days and the per-day level counts, and stores the whole record as
 * one JSON text after a change. Both update methods also trim the history, so days before a gap
 * disappear on the next focus change or completed level.
 */
#include "data/player/player_active_data.h"

#include <algorithm>
#include <string>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "data/player/prefs_store.h"
#include "data/player/unreadable_text.h"
#include "engine/time/wall_clock.h"

void PlayerActiveData::UpdateLastOnlineTime() {
  TrimLevelsHistory();
  engine::DateTime now = engine::WallClock::Now();
  double days = CommonUtils::DaysBetween(now, LastOnlineTime);
  // On a difference of 0 the stored time is kept and nothing is written, so repeated focus changes
  // do not raise the streak.
  if (days == 0) return;
  LastOnlineTime = now;
  if (days == 1) {
    ++ContinuousActiveDays;
    Save();
    DebugLog::Log("UpdateLastOnlineTime add continuousDays:" + std::to_string(ContinuousActiveDays));
  } else if (days > 1) {
    ContinuousActiveDays = 1;
    Save();
    DebugLog::Log(" UpdateLastOnlineTime reset onlineTime");
  } else {
    // A negative difference, as after the clock was set back, ends here and restarts the streak
    // from the new time.
    ContinuousActiveDays = 1;
    Save();
    DebugLog::Log(" UpdateLastOnlineTime reset ContinuousActiveDays  to one");
  }
}

void PlayerActiveData::AddLevelCompletedToday() {
  engine::DateTime today = engine::WallClock::LocalMidnight();
  // The 0 is only a filler, since records compare by date alone.
  auto found = std::find(levelsHistory.begin(), levelsHistory.end(), ActiveDayRecord{today, 0});
  if (found != levelsHistory.end()) {
    ++found->count;
  } else {
    levelsHistory.push_back({today, 1});
  }
  TrimLevelsHistory();
  Save();
}

void PlayerActiveData::TrimLevelsHistory() {
  if (levelsHistory.empty()) return;
  engine::DateTime today = engine::WallClock::LocalMidnight();
  std::vector<ActiveDayRecord> copy = levelsHistory;
  // Today joins the copy only, so a gap between the last stored day and today is noticed without
  // storing a day that has no levels.
  if (std::find(copy.begin(), copy.end(), ActiveDayRecord{today, 0}) == copy.end()) copy.push_back({today, 0});
  // The last break in the run of days that follow each other: everything before it goes.
  size_t breakAt = 0;
  // The copy is never empty here, so size() - 1 cannot wrap. Days 1, 2, 5, 6 with today as 6: the
  // step from 2 to 5 is 3 days, breakAt becomes 2, and days 1 and 2 go.
  for (size_t i = copy.size() - 1; i >= 1; --i) {
    double days = CommonUtils::DaysBetween(copy[i].dateTime, copy[i - 1].dateTime);
    if (days < 0 || days > 1) {
      breakAt = i;
      break;
    }
  }
  bool removed = false;
  for (size_t i = 0; i < breakAt; ++i) {
    if (copy[i].dateTime == today) continue;
    // Searched by date because positions in the real list shift with each erase.
    auto found = std::find(levelsHistory.begin(), levelsHistory.end(), copy[i]);
    if (found == levelsHistory.end()) continue;
    DebugLog::LogError("clear a:" + copy[i].dateTime.ToIsoString());
    levelsHistory.erase(found);
    removed = true;
  }
  if (removed) Save();
}

bool PlayerActiveData::Save() const {
  std::string text = JsonHelper::ToJson(*this);
  bool stored = PrefsStore::Set(PrefsStore::KEY_PLAYER_ACTIVEDATA, text);
  DebugLog::LogError("UpdateLevelsHistory:" + text);
  return stored;
}

PlayerActiveData PlayerActiveData::Load() {
  std::string text = PrefsStore::Get<std::string>(PrefsStore::KEY_PLAYER_ACTIVEDATA);
  if (text.empty()) return {};
  try {
    if (auto stored = JsonHelper::Deserialize<PlayerActiveData>(text)) return *stored;
  } catch (const JsonError& error) {
    UnreadableText::Keep(PrefsStore::KEY_PLAYER_ACTIVEDATA, text, error.what());
  }
  return {};
}
