// Daily tasks: the stored record and its day, the capped kinds and the daily level kind, tasks
// that are off, the midnight reset with the program running and the game-minute counter.
#include <climits>
#include <string>

#include <fmt/format.h>

#include "app/core/json_helper.h"
#include "data/player/prefs_store.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/task_manager.h"
#include "engine/time/wall_clock.h"
#include "tests/economy/economy_fixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Works on one stored record that holds a date in ticks, the counters of the daily tasks and their
// finished flags. Progress and claims change that record, and ResetIfNewDay replaces it when its
// date is not today's. The task manager calls for that reset on its first frame and again at
// midnight, and also counts the game minutes. Tests move two clocks separately: clock_ sets the
// wall time that decides the day, and stepping the runtime advances the game time that the timers
// run on.
constexpr int kNo = DailyTaskData::STATUS_NO_REWARD;
constexpr int kHas = DailyTaskData::STATUS_HAS_REWARD;
constexpr int kDone = DailyTaskData::STATUS_FINISH;

// With the time left out this is midnight, the moment a reset record is dated with.
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

class DailyTasksTest : public EconomyFixture {
 protected:
  // The mission hooks are not installed here, so the tests call OnProgress themselves and each
  // call counts as one event.
  void SetUp() override { StartUp(); }
  DateTime StoredDate() const { return DateTime(DailyTaskData::Load().dailyDataDate); }
};

TEST_F(DailyTasksTest, AFirstRunReadsAnEmptyRecordAndTheManagerStoresOneDatedToday) {
  EXPECT_FALSE(PrefsStore::HasKey(PrefsStore::KEY_TASK_DATA));
  // Loading with nothing stored gives a record dated 0 and does not write it; the store is filled
  // by the manager.
  EXPECT_EQ(DailyTaskData::Load().dailyDataDate, 0);
  TaskManager::StartAtLaunch();
  // The reset is done on the manager's first frame, so the record does not exist until the runtime
  // has stepped once.
  runtime.Step();
  ASSERT_TRUE(PrefsStore::HasKey(PrefsStore::KEY_TASK_DATA));
  EXPECT_EQ(StoredDate(), Local(2026, 3, 10));
  // Position 0 means that the stored JSON opens with the date member.
  EXPECT_EQ(prefs_->GetText(PrefsStore::KEY_TASK_DATA).find("{\"dailyDataDate\":"), 0u);
}

TEST_F(DailyTasksTest, ARecordOfAnotherCalendarDayStartsOver) {
  // The clock stands at 10:00 on 10 March 2026. What counts is the calendar date and not the time
  // passed: 23:59:59 on the 9th is about ten hours back and resets, and a date in the future
  // resets too.
  const struct {
    DateTime stored;
    bool reset;
  } cases[] = {
      {Local(2026, 3, 10, 0, 0, 1), false}, {Local(2026, 3, 10, 23, 59, 59), false},
      {Local(2026, 3, 9, 23, 59, 59), true}, {Local(2026, 3, 11, 8), true},  // a clock set back
      {Local(2025, 3, 10, 10), true},        // the same day of another year
  };
  for (const auto& c : cases) {
    DailyTaskData data;
    data.dailyDataDate = c.stored.Ticks();
    // A count of 1 serves as the marker: it survives if the record is kept and reads 0 if it was
    // replaced.
    data.dailyHintTimes = 1;
    PrefsStore::Set(PrefsStore::KEY_TASK_DATA, data);
    DailyTaskData::ResetIfNewDay();
    EXPECT_EQ(DailyTaskData::Load().dailyHintTimes, c.reset ? 0 : 1) << c.stored.ToIsoString();
    if (c.reset) {
      EXPECT_EQ(StoredDate(), Local(2026, 3, 10));
    }
  }
}

TEST_F(DailyTasksTest, AnUnreadableRecordIsLoggedAndReadsFresh) {
  // Two of these are well-formed records with an impossible date. The whole record is then
  // dropped, so their dailyHintTimes of 2 reads as 0 as well.
  for (const char* stored : {"not json", "{\"dailyDataDate\":-5,\"dailyHintTimes\":2}",
                             "{\"dailyDataDate\":9223372036854775807,\"dailyHintTimes\":2}", "[1,2]"}) {
    prefs_->SetText(PrefsStore::KEY_TASK_DATA, stored);
    // Cleared for each text, so that an error logged for an earlier one cannot satisfy the check.
    log_.Clear();
    const DailyTaskData data = DailyTaskData::Load();
    EXPECT_EQ(data.dailyHintTimes, 0) << stored;
    EXPECT_EQ(data.dailyDataDate, 0) << stored;
    EXPECT_TRUE(log_.Contains("DailyTaskData", engine::LogLevel::Error)) << stored;
    // A record read fresh is dated 0, which is not today, so the reset overwrites the unreadable
    // text with a usable record.
    DailyTaskData::ResetIfNewDay();
    EXPECT_EQ(StoredDate(), Local(2026, 3, 10)) << stored;
  }
}

TEST_F(DailyTasksTest, ACappedTaskFiresOnceAtItsTargetAndIsClaimedOnce) {
  struct Kind {
    const char* name;
    int (*state)();
    int (*progress)();
    void (*onProgress)();
    void (*claim)();
    const char* from;
  };
  // The three kinds have the same static functions and a target of 2 in the fixture's settings, so
  // one sequence of calls can test them through pointers.
  const Kind kinds[] = {
      {"hint", TaskDataDailyHint::GetState, TaskDataDailyHint::GetProgress, TaskDataDailyHint::OnProgress,
       TaskDataDailyHint::Claim, "m_daily_usehints"},
      {"video", TaskDataDailyVideo::GetState, TaskDataDailyVideo::GetProgress, TaskDataDailyVideo::OnProgress,
       TaskDataDailyVideo::Claim, "m_daily_watchvideo"},
      {"time", TaskDataDailyGameTime::GetState, TaskDataDailyGameTime::GetProgress,
       TaskDataDailyGameTime::OnProgress, TaskDataDailyGameTime::Claim, "m_daily_timesum"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    BusCounter bus({UIEventType::TASK_NEW_REWARD, UIEventType::TASK_GAME_VIDEO_UPDATE});
    // The bus counter is new for each kind but the sent events belong to the fixture, so they are
    // emptied here.
    events_.clear();
    k.claim();  // below the target: nothing
    EXPECT_EQ(bus.seen.size(), 0u);
    k.onProgress();
    EXPECT_EQ(k.state(), kNo);
    EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 0);
    k.onProgress();  // target 2
    EXPECT_EQ(k.state(), kHas);
    k.onProgress();  // capped: nothing stored, posted or sent
    k.onProgress();
    EXPECT_EQ(k.progress(), 2);
    EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 1);
    // Each counted step of the video task posts one update, and the capped calls post none, hence
    // 2 after four calls.
    EXPECT_EQ(bus.Count(UIEventType::TASK_GAME_VIDEO_UPDATE), std::string(k.name) == "video" ? 2 : 0);
    ASSERT_EQ(Sent("gameplay_missioncomplete").size(), 1u);
    EXPECT_EQ(Sent("gameplay_missioncomplete")[0], (SentParams{{"from", k.from}}));
    k.claim();
    EXPECT_EQ(k.state(), kDone);
    // One post came when the target was reached and the second comes from the claim.
    EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 2);
  }
}

TEST_F(DailyTasksTest, DailyLevelsCanBeClaimedOncePerTargetAndCarryOver) {
  BusCounter bus({UIEventType::TASK_NEW_REWARD});
  const struct {
    int posts;  // TASK_NEW_REWARD after this level
    int events;
    int state;
  } levels[] = {{0, 0, kNo}, {0, 0, kNo}, {1, 1, kHas}, {2, 1, kHas}, {3, 1, kHas}};
  // The target is 3. From the third level on every completion posts to the bus, but the analytics
  // event goes out only when the count is exactly 3, so it stays at 1 for levels four and five.
  for (const auto& l : levels) {
    TaskDataDailyLevelComplete::OnProgress();
    EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), l.posts);
    EXPECT_EQ(Sent("gameplay_missioncomplete").size(), static_cast<size_t>(l.events));
    EXPECT_EQ(TaskDataDailyLevelComplete::GetState(), l.state);
  }
  TaskDataDailyLevelComplete::Claim();
  // A claim takes the target off the count and keeps the rest: 5 - 3 = 2. One more level brings it
  // to 3 again, which sends the second event.
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), 2);
  EXPECT_EQ(TaskDataDailyLevelComplete::GetState(), kNo);
  TaskDataDailyLevelComplete::Claim();  // below the target: nothing
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), 2);
  TaskDataDailyLevelComplete::OnProgress();
  EXPECT_EQ(TaskDataDailyLevelComplete::GetState(), kHas);
  ASSERT_EQ(Sent("gameplay_missioncomplete").size(), 2u);
  EXPECT_EQ(Sent("gameplay_missioncomplete")[1], (SentParams{{"from", "m_daily_levelpass"}}));
}

TEST_F(DailyTasksTest, StoredCountersAreHeldToTheirRangeAndTheLevelCountStopsAtTheIntMaximum) {
  DailyTaskData stored;
  // Dated now, because a record of another day would be reset and the planted counter lost.
  stored.dailyDataDate = engine::WallClock::Now().Ticks();
  stored.dailyLevelComplete = INT_MAX;
  PrefsStore::Set(PrefsStore::KEY_TASK_DATA, stored);
  TaskDataDailyLevelComplete::OnProgress();  // the next win
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), INT_MAX);
  EXPECT_EQ(TaskDataDailyLevelComplete::GetState(), kHas);
  TaskDataDailyLevelComplete::Claim();
  // The win at the maximum added nothing, so the claim subtracts 3 from INT_MAX itself.
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), INT_MAX - 3);

  // Negative counters read as 0, each with an error in the log; the next win counts from there.
  prefs_->SetText(PrefsStore::KEY_TASK_DATA, fmt::format(R"({{"dailyDataDate":{},"dailyLevelComplete":-7,)"
                                                         R"("dailyHintTimes":-2147483648,"dailyVideoTimes":-1}})",
                                                         engine::WallClock::Now().Ticks()));
  log_.Clear();
  const DailyTaskData read = DailyTaskData::Load();
  EXPECT_EQ(read.dailyLevelComplete, 0);
  EXPECT_EQ(read.dailyHintTimes, 0);
  EXPECT_EQ(read.dailyVideoTimes, 0);
  EXPECT_TRUE(log_.Contains("DailyTaskData: stored dailyLevelComplete -7 out of range, 0 used", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("DailyTaskData: stored dailyHintTimes -2147483648 out of range", engine::LogLevel::Error));
  TaskDataDailyLevelComplete::OnProgress();
  TaskDataDailyHint::OnProgress();
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), 1);
  EXPECT_EQ(TaskDataDailyHint::GetProgress(), 1);
}

TEST_F(DailyTasksTest, ATaskWithoutASectionOrWithATargetOfZeroIsOff) {
  // A target of zero or less turns the task off; otherwise a count of 0 would already meet it and
  // a reward could be claimed for nothing.
  settings_->mission->dailyHint->Target = 0;
  settings_->mission->dailyPuzzleCompleted->Target = -2;
  settings_->mission->dailyVideo.reset();
  settings_->mission->dailyGameTime.reset();
  BusCounter bus({UIEventType::TASK_NEW_REWARD, UIEventType::TASK_GAME_VIDEO_UPDATE});
  for (int i = 0; i < 3; ++i) {
    TaskDataDailyHint::OnProgress();
    TaskDataDailyLevelComplete::OnProgress();
    TaskDataDailyVideo::OnProgress();
    TaskDataDailyGameTime::OnProgress();
  }
  for (auto state : {TaskDataDailyHint::GetState, TaskDataDailyLevelComplete::GetState,
                     TaskDataDailyVideo::GetState, TaskDataDailyGameTime::GetState}) {
    EXPECT_EQ(state(), kNo);
  }
  // Compared with its own earlier value, so the test does not fix whether a task that is off still
  // counts levels. What matters is that a claim takes nothing away.
  const int before = TaskDataDailyLevelComplete::GetProgress();
  TaskDataDailyLevelComplete::Claim();
  TaskDataDailyHint::Claim();
  EXPECT_EQ(TaskDataDailyLevelComplete::GetProgress(), before);
  EXPECT_FALSE(DailyTaskData::Load().dailyHintTimesFinished);
  EXPECT_TRUE(bus.seen.empty());
  EXPECT_TRUE(Sent("gameplay_missioncomplete").empty());
  // With the whole mission block gone the tasks have to answer as they do for a single missing
  // section.
  settings_->mission.reset();
  EXPECT_EQ(TaskDataDailyHint::GetState(), kNo);
  EXPECT_FALSE(TaskManager::Instance()->hasNewReward());
}

// Gives the manager's tests their own suite name with the same set-up.
class TaskManagerTest : public DailyTasksTest {};

TEST_F(TaskManagerTest, TheRecordStartsOverAtMidnightWithTheProgramRunning) {
  clock_.Set(Local(2026, 3, 10, 23, 59, 30));
  TaskManager::StartAtLaunch();
  runtime.Step();
  TaskDataDailyHint::OnProgress();
  TaskDataDailyHint::OnProgress();
  TaskDataDailyHint::Claim();
  // Held until the end of the test, so the next timer cannot reuse its address and the inequality
  // check below stays meaningful.
  std::shared_ptr<Timer> firstMidnight = TaskManager::Instance()->DailyTimer();
  ASSERT_TRUE(firstMidnight);
  EXPECT_FLOAT_EQ(firstMidnight->duration(), 30.0f);

  // Stops just short of the 30 second timer, so the claimed hint task must still be there.
  runtime.StepSeconds(29.5);
  clock_.Set(DateTime(2026, 3, 10, 23, 59, 59, 500, DateTimeKind::Local));
  EXPECT_TRUE(DailyTaskData::Load().dailyHintTimesFinished);
  // The wall clock has to reach the 11th before the timer runs out; otherwise the reset would find
  // the record still dated today and keep it.
  clock_.Set(Local(2026, 3, 11, 0, 0, 0));
  runtime.StepSeconds(0.6);
  const DailyTaskData data = DailyTaskData::Load();
  EXPECT_EQ(data.dailyHintTimes, 0);
  EXPECT_FALSE(data.dailyHintTimesFinished);
  EXPECT_EQ(StoredDate(), Local(2026, 3, 11));
  // Armed again for the following midnight, and the minute counter starts again.
  std::shared_ptr<Timer> next = TaskManager::Instance()->DailyTimer();
  ASSERT_TRUE(next);
  EXPECT_NE(next, firstMidnight);
  // Measured from exactly midnight, the next one is 24 x 60 x 60 = 86400 seconds away.
  EXPECT_FLOAT_EQ(next->duration(), 86400.0f);
  ASSERT_TRUE(TaskManager::Instance()->GameTimer());
  EXPECT_FALSE(TaskManager::Instance()->GameTimer()->IsDone());
}

TEST_F(TaskManagerTest, AClockSetBackADayStartsOverAtTheNextStart) {
  TaskManager::StartAtLaunch();
  runtime.Step();
  TaskDataDailyVideo::OnProgress();
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 1);
  // Going back to the 9th makes the record, dated the 10th, lie in the future. It still has to
  // start over, so a test for an older date alone would not be enough.
  clock_.Set(Local(2026, 3, 9, 21));
  DailyTaskData::ResetIfNewDay();  // what the manager does on its first frame after a start
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 0);
  EXPECT_EQ(StoredDate(), Local(2026, 3, 9));
}

TEST_F(TaskManagerTest, GameMinutesCountUpToTheTargetOnTheGameClock) {
  BusCounter bus({UIEventType::TASK_GAME_TIME_UPDATE, UIEventType::TASK_NEW_REWARD});
  TaskManager::StartAtLaunch();
  // Just under a minute counts nothing. The next 0.2 seconds bring the total to 60.1 and the first
  // minute, and 60 more bring it to 120.1 and the second, which is the target.
  runtime.StepSeconds(59.9);
  EXPECT_EQ(TaskDataDailyGameTime::GetProgress(), 0);
  runtime.StepSeconds(0.2);
  EXPECT_EQ(TaskDataDailyGameTime::GetProgress(), 1);
  EXPECT_EQ(bus.Count(UIEventType::TASK_GAME_TIME_UPDATE), 1);
  runtime.StepSeconds(60);
  EXPECT_EQ(TaskDataDailyGameTime::GetProgress(), 2);
  EXPECT_EQ(TaskDataDailyGameTime::GetState(), kHas);
  EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 1);
  // The target is reached: no counter runs and no more updates come that day.
  EXPECT_TRUE(TaskManager::Instance()->GameTimer()->IsDone());
  // Three more minutes would add three updates if the counter still ran; the total stays at the 2
  // already posted.
  runtime.StepSeconds(180);
  EXPECT_EQ(bus.Count(UIEventType::TASK_GAME_TIME_UPDATE), 2);
}

}  // namespace
