// The achievement missions: two milestone series claimed strictly in order (levels completed
// over all games, and player levels) and one unlock mission per game named in the settings.
// Nothing here is reset; claims live in the stored preferences:
//   "KEY_TASK_LEVELCOMPLETE_STAR", "KEY_TASK_LEVELUP_STAR"  claims made in each series
//   "TaskDataUnlock_" + game type name                      that game's unlock was claimed
// The classes keep no state: every call reads the current settings and the stored values.
//
// A series whose section is missing, has no targets, or holds a target or a reward that did
// not parse (read as -1) is off: it has no target, a progress of 0, is never claimable and
// shows no item. The same holds for an unlock entry whose coins did not parse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/game_type.h"

class MilestoneMissionConfig;

// The shared rule of the two milestone series.
class MilestoneSeries {
 public:
  struct Kind {
    std::string_view storeKey;
    const char* missionType;
    const MilestoneMissionConfig* (*section)();
    int (*progressValue)();
  };

  static bool IsOn(const Kind& kind);
  static int GetClaimedCount(const Kind& kind);
  // The raw progress, capped at the last listed target.
  static int GetProgress(const Kind& kind);
  // The next target to claim; the last once all are claimed; 0 when the series is off.
  static int GetCurrentTarget(const Kind& kind);
  // The coins of the next milestone to claim; 0 when there is none.
  static int GetCurrentReward(const Kind& kind);
  static int GetTargetCount(const Kind& kind);
  static int GetState(const Kind& kind);
  static void Claim(const Kind& kind);
  static void OnProgress(const Kind& kind);
};

// Levels completed for the first time over all games.
class TaskDataLevelComplete {
 public:
  static const MilestoneSeries::Kind& Series();
  static int GetClaimedCount() { return MilestoneSeries::GetClaimedCount(Series()); }
  static int GetProgress() { return MilestoneSeries::GetProgress(Series()); }
  static int GetCurrentTarget() { return MilestoneSeries::GetCurrentTarget(Series()); }
  static int GetCurrentReward() { return MilestoneSeries::GetCurrentReward(Series()); }
  static int GetTargetCount() { return MilestoneSeries::GetTargetCount(Series()); }
  static int GetState() { return MilestoneSeries::GetState(Series()); }
  static bool IsOn() { return MilestoneSeries::IsOn(Series()); }
  static void Claim() { MilestoneSeries::Claim(Series()); }
  // Reports missing settings through the error-report hook first.
  static void OnProgress();
};

// Player levels reached.
class TaskDataLevelUp {
 public:
  static const MilestoneSeries::Kind& Series();
  static int GetClaimedCount() { return MilestoneSeries::GetClaimedCount(Series()); }
  static int GetProgress() { return MilestoneSeries::GetProgress(Series()); }
  static int GetCurrentTarget() { return MilestoneSeries::GetCurrentTarget(Series()); }
  static int GetCurrentReward() { return MilestoneSeries::GetCurrentReward(Series()); }
  static int GetTargetCount() { return MilestoneSeries::GetTargetCount(Series()); }
  static int GetState() { return MilestoneSeries::GetState(Series()); }
  static bool IsOn() { return MilestoneSeries::IsOn(Series()); }
  static void Claim() { MilestoneSeries::Claim(Series()); }
  static void OnProgress() { MilestoneSeries::OnProgress(Series()); }
};

// One mission per game of the `unlock` settings, done when that game is unlocked.
class TaskDataUnlock {
 public:
  static constexpr std::string_view KEY_PREF = "TaskDataUnlock_";

  struct Entry {
    GameType game;
    std::string name;
    int coins;
  };
  // The configured entries in order, without those whose coins did not parse.
  static std::vector<Entry> Entries();

  static int GetState(GameType game);
  static void Claim(GameType game);
  static void OnGameUnlocked(GameType game);
  static bool HasClaimable();
  // The position among Entries() of the first claimable one, -1 when none.
  static int GetFirstClaimableIndex();
};
