/*
 * Exercises two stored records of player activity: the highest level entered in each game section,
 * and the run of consecutive days played with its history of completions. The records are built
 * directly rather than through GameData, and most checks compare the exact text they leave under
 * their preference keys. Time comes from the fixture's clock, which the tests move by hand, so day
 * changes need no waiting. A record carries its state from one call to the next, so the order of
 * the calls within a test matters.
 */
#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "data/player/game_enter_level_data.h"
#include "data/player/player_active_data.h"
#include "tests/data/player/player_fixture.h"

namespace {

using ActivityTest = PlayerFixture;

// Noon is the default so that a case giving only a date stays well away from the day boundary.
engine::DateTime Local(int year, int month, int day, int hour = 12, int minute = 0) {
  return engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Local);
}

TEST_F(ActivityTest, TheEnteredLevelRecordOnlyRisesAndStoresItself) {
  GameEnterLevelData entered;
  EXPECT_EQ(StoredText("GameEnterLevelData"), "{}");
  EXPECT_TRUE(entered.SetEnteredLevel(GameType::SUDOKU, 2, 5));
  EXPECT_EQ(StoredText("GameEnterLevelData"), R"({"SUDOKU":[{"sectionId":2,"levelCount":5}]})");
  // The sentinel reveals any write: the refused 3, below the recorded 5, must leave it in place,
  // while the accepted 8 replaces it.
  prefs_->SetText("GameEnterLevelData", "sentinel");
  EXPECT_FALSE(entered.SetEnteredLevel(GameType::SUDOKU, 2, 3));
  EXPECT_EQ(StoredText("GameEnterLevelData"), "sentinel");
  EXPECT_TRUE(entered.SetEnteredLevel(GameType::SUDOKU, 2, 8));
  EXPECT_EQ(StoredText("GameEnterLevelData"), R"({"SUDOKU":[{"sectionId":2,"levelCount":8}]})");

  GameEnterLevelData reread;
  EXPECT_TRUE(reread.HasGame(GameType::SUDOKU));
  EXPECT_FALSE(reread.HasGame(GameType::FLOW));
  // Only SUDOKU has entries here, so its list moves to NUMBERLINK and SUDOKU is left with an empty
  // one.
  reread.SwapGameTypes(GameType::NUMBERLINK, GameType::SUDOKU);
  EXPECT_TRUE(reread.HasGame(GameType::SUDOKU));  // an empty list still counts
  EXPECT_EQ(StoredText("GameEnterLevelData"), R"({"NUMBERLINK":[{"sectionId":2,"levelCount":8}],"SUDOKU":[]})");
}

TEST_F(ActivityTest, AnUnreadableEnteredLevelTextIsKeptAsideAndTheRecordStartsEmpty) {
  // This is well-formed JSON; it fails because sectionId holds a word where a number is needed.
  prefs_->SetText("GameEnterLevelData", R"({"SUDOKU":[{"sectionId":"two"}]})");
  GameEnterLevelData entered;
  EXPECT_FALSE(entered.HasGame(GameType::SUDOKU));
  EXPECT_EQ(StoredText("GameEnterLevelData_UNREADABLE"), R"({"SUDOKU":[{"sectionId":"two"}]})");
  EXPECT_EQ(StoredText("GameEnterLevelData"), "{}");
}

TEST_F(ActivityTest, ContinuousDaysFollowTheCalendarAcrossAMonthEndANewYearAndAClockSetBack) {
  PlayerActiveData active;
  struct Step {
    engine::DateTime now;
    int days;
    // Text expected in the log, or nullptr when the call must leave LastOnlineTime untouched.
    const char* log;
  };
  // One record runs through all the steps, so each result depends on the step before. Calendar
  // days count, not elapsed hours: from 31 January 09:00 to 1 February 00:05 is about 15 hours,
  // yet the count goes from 1 to 2.
  const Step steps[] = {
      {Local(2026, 1, 31, 9), 1, "reset onlineTime"},      // first run: zero date, far away
      {Local(2026, 1, 31, 22), 1, nullptr},                // same day: nothing moves
      {Local(2026, 2, 1, 0, 5), 2, "add continuousDays:2"},  // month end
      {Local(2026, 2, 4), 1, "reset onlineTime"},          // two days missed
      {Local(2026, 2, 2), 1, "to one"},                    // clock set back
      {Local(2026, 12, 31, 23, 50), 1, "reset onlineTime"},
      {Local(2027, 1, 1, 0, 10), 2, "add continuousDays:2"},  // new year, next calendar day
  };
  for (const Step& step : steps) {
    clock_.Set(step.now);
    log_.Clear();
    engine::DateTime before = active.LastOnlineTime;
    active.UpdateLastOnlineTime();
    EXPECT_EQ(active.ContinuousActiveDays, step.days) << step.now;
    if (step.log) {
      EXPECT_TRUE(log_.Contains(step.log)) << step.now;
      EXPECT_EQ(active.LastOnlineTime, step.now.ToLocalTime()) << step.now;
    } else {
      EXPECT_EQ(active.LastOnlineTime, before) << step.now;
    }
  }
  // Nothing here saves explicitly, so finding the last step's count in the preferences shows that
  // UpdateLastOnlineTime stores the record itself.
  auto stored = JsonHelper::Deserialize<PlayerActiveData>(StoredText("PUZZLE_PLAYER_ACTIVEDATA"));
  EXPECT_EQ(stored->ContinuousActiveDays, 2);
  EXPECT_EQ(StoredText("PUZZLE_PLAYER_ACTIVEDATA"),
            R"({"LastOnlineTime":"2027-01-01T00:10:00+00:00","ContinuousActiveDays":2,"levelsHistory":[]})");
}

TEST_F(ActivityTest, TheHistoryKeepsOnlyTheLatestRunOfDays) {
  clock_.Set(Local(2026, 3, 10));
  auto day = [](int daysAgo) { return engine::WallClock::LocalMidnight().AddDays(-daysAgo); };
  struct Case {
    std::vector<int> daysAgo;
    std::vector<int> kept;
  };
  // A run may end today or yesterday and goes back only while no day is missing. {5, 1} loses day
  // 5 because days 4 to 2 are absent, {3} loses everything because it reaches neither today nor
  // yesterday, and {4, 3, 0} keeps only today.
  const Case cases[] = {
      {{3, 2, 1}, {3, 2, 1}},
      {{5, 1}, {1}},
      {{3}, {}},
      {{4, 3, 0}, {0}},
  };
  for (const Case& c : cases) {
    PlayerActiveData active;
    for (int ago : c.daysAgo) active.levelsHistory.push_back({day(ago), 1});
    active.TrimLevelsHistory();
    std::vector<engine::DateTime> kept;
    for (const auto& entry : active.levelsHistory) kept.push_back(entry.dateTime);
    std::vector<engine::DateTime> expected;
    for (int ago : c.kept) expected.push_back(day(ago));
    EXPECT_EQ(kept, expected) << c.daysAgo.size();
  }
}

TEST_F(ActivityTest, CompletionsOfOneDayShareItsEntry) {
  clock_.Set(Local(2026, 3, 10, 8));
  PlayerActiveData active;
  // Yesterday's entry must keep its own count of 4; the completions at 08:00 and 20:00 both go to
  // a second entry, which ends at 2.
  active.levelsHistory.push_back({engine::WallClock::LocalMidnight().AddDays(-1), 4});
  active.AddLevelCompletedToday();
  clock_.Set(Local(2026, 3, 10, 20));
  active.AddLevelCompletedToday();
  ASSERT_EQ(active.levelsHistory.size(), 2u);
  EXPECT_EQ(active.levelsHistory[1].count, 2);
  EXPECT_EQ(PlayerActiveData::Load().levelsHistory.size(), 2u);
}

}  // namespace
