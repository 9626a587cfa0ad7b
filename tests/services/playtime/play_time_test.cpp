// The play-time counter on the test wall clock, the rating prompt's rule and actions, and the
// social follow prompt's rule.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_time.h"
#include "engine/platform/platform.h"
#include "engine/time/local_zone.h"
#include "services/playtime/facebook_follow_logic.h"
#include "services/playtime/game_play_time_logic.h"
#include "tests/data/player/player_fixture.h"

namespace {

// Drives the play-time logic with simulated frames and a wall clock that moves only when a test
// moves it. StartLogic() comes first so that the timer is running; Play() then produces the ticks,
// and the tests read the counters from GamePlayTimeLogic, GameData or the preferences. Scene name,
// time scale and several GameData values are shared static state, so the set-up and tear-down
// reset those that would disturb other tests.
class PlayTimeTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    GameData::SetSingleGamePlayTime(0);
    GameData::IsPrivacy = false;
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    urls = opener.get();
    engine::Platform::Install(std::move(opener));
    StartUp();
  }
  void TearDown() override {
    engine::Platform::Install(std::unique_ptr<engine::UrlOpener>());
    GameData::SetSingleGamePlayTime(0);
    GameData::IsPrivacy = false;
    // FollowTest inherits this tear-down, and its callback captures a local variable by reference;
    // left in place, it would refer to a variable that no longer exists.
    FacebookFollowLogic::openView = nullptr;
    PlayerFixture::TearDown();
  }

  GamePlayTimeLogic& Logic() { return *GamePlayTimeLogic::Instance(); }

  // Runs `seconds` of game time at the fixed 30 frames a second, the wall clock keeping step.
  void Play(int seconds) {
    for (int i = 0; i < seconds * 30; ++i) {
      // The clock moves between whole seconds and once more after the loop. Play(2) runs 60
      // frames, advancing at i = 30 and at the end, two seconds in all. Skipping i = 0 lets the
      // first second run at exactly the time a test has set.
      if (i % 30 == 0 && i > 0) clock_.Advance(engine::TimeSpan::FromSeconds(1));
      runtime_.Step();
    }
    clock_.Advance(engine::TimeSpan::FromSeconds(1));
  }

  // Starts the logic and its timer (its first frame).
  void StartLogic() {
    // Asking for the instance comes before the step, so the timer starts in that frame and a
    // following Play(n) gives n ticks.
    Logic();
    runtime_.Step();
  }

  engine::RecordingUrlOpener* urls = nullptr;
};

TEST_F(PlayTimeTest, EverySecondCountsRunTotalTodayAndPromptTime) {
  // A stored total of 100 separates the lifetime count from the run count: after one tick they are
  // 101 and 1.
  PrefsStore::Set(PrefsStore::KEY_GAME_PLAYTIME, 100);
  StartLogic();
  Play(1);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 1);
  EXPECT_EQ(GameData::GamePlayTime(), 101);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 1);
  // The first tick ever starts today's count.
  EXPECT_EQ(GameData::TodayOnlineTime(), 1);
  EXPECT_EQ(GameData::TodayOnlineMoment().Date(), engine::WallClock::Now().Date());
  Play(4);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 5);
  EXPECT_EQ(GameData::GamePlayTime(), 105);
  EXPECT_EQ(GameData::TodayOnlineTime(), 5);
}

TEST_F(PlayTimeTest, StoredCountsAtTheEndsOfTheirRangeTickWithinIt) {
  // A tick at INT_MAX must stay there instead of overflowing, and INT_MAX - 1 still gains its one
  // second. Negative values start again from 0, so one tick gives 1.
  const struct {
    int storedTotal;
    int storedToday;
    int total;  // after one tick
    int today;
  } cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
      {-5, INT_MIN, 1, 1},  // a negative count reads as 0, with an error in the log
  };
  // Puts the stored moment on the current day. Otherwise the first tick would start a new day and
  // give 1 whatever count was stored.
  GameData::SetTodayOnlineMoment(engine::WallClock::Now());
  StartLogic();
  for (const auto& c : cases) {
    // Written straight to the preferences so that the out-of-range values are met when the tick
    // reads them.
    prefs_->SetInteger(PrefsStore::KEY_GAME_PLAYTIME, c.storedTotal);
    prefs_->SetInteger(PrefsStore::KEY_TODAY_ONLINETIME, c.storedToday);
    log_.Clear();
    // Calls the tick directly, so exactly one is counted without running frames.
    Logic().OnSecondTick();
    EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_GAME_PLAYTIME), c.total) << c.storedTotal;
    EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_TODAY_ONLINETIME), c.today) << c.storedToday;
    EXPECT_EQ(log_.Contains("out of range, 0 used", engine::LogLevel::Error), c.storedTotal < 0) << c.storedTotal;
  }
  // The log was last cleared before the third case, so these lines come from its two negative
  // values.
  EXPECT_TRUE(log_.Contains("stored PUZZLE_GAMEDATA_PLAYTIME -5 out of range, 0 used", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("stored PUZZLE_TODAY_ONLINETIME -2147483648 out of range, 0 used", engine::LogLevel::Error));
}

TEST_F(PlayTimeTest, TodaysOnlineTimeRestartsOnTheFirstTickAfterLocalMidnight) {
  clock_.Set(engine::DateTime(2026, 3, 10, 23, 59, 57, engine::DateTimeKind::Utc));
  GameData::SetTodayOnlineMoment(engine::DateTime(2026, 3, 10, 8, 0, 0, engine::DateTimeKind::Local));
  GameData::SetTodayOnlineTime(500);
  StartLogic();
  Play(1);
  EXPECT_EQ(GameData::TodayOnlineTime(), 501);  // still the same day
  // Midnight is jumped over, not played through: the next tick finds a stored moment from the 10th
  // and a clock on the 11th.
  clock_.Set(engine::DateTime(2026, 3, 11, 0, 0, 1, engine::DateTimeKind::Utc));
  Play(1);
  // The new day starts at 1, not 0, because the tick that notices the change counts its own
  // second.
  EXPECT_EQ(GameData::TodayOnlineTime(), 1);
  EXPECT_EQ(GameData::TodayOnlineMoment().Day(), 11);
  Play(2);
  EXPECT_EQ(GameData::TodayOnlineTime(), 3);
}

TEST_F(PlayTimeTest, TheDayTurnsAtLocalMidnightNotAtUniversalMidnight) {
  engine::ScopedTimeZone tokyo("Asia/Tokyo");  // UTC+9, no summer time
  if (!tokyo.Known()) GTEST_SKIP() << "no zone data for Asia/Tokyo";
  // 14:59:58 UTC is 23:59:58 in Tokyo: the local day ends two seconds later.
  clock_.Set(engine::DateTime(2026, 3, 10, 14, 59, 58, engine::DateTimeKind::Utc));
  StartLogic();
  Play(1);
  EXPECT_EQ(GameData::TodayOnlineTime(), 1);  // the first tick ever starts the count
  // The tick now runs at 23:59:59 Tokyo time, still on the 10th, so the count goes on to 2.
  Play(1);
  EXPECT_EQ(GameData::TodayOnlineTime(), 2);
  clock_.Set(engine::DateTime(2026, 3, 10, 15, 0, 1, engine::DateTimeKind::Utc));
  // 15:00:01 UTC is 00:00:01 on the 11th in Tokyo, so the count restarts although the UTC date is
  // still the 10th.
  Play(1);
  EXPECT_EQ(GameData::TodayOnlineTime(), 1);
  EXPECT_EQ(GameData::TodayOnlineMoment().ToLocalTime().Day(), 11);
  // Universal midnight passes unnoticed.
  clock_.Set(engine::DateTime(2026, 3, 11, 0, 0, 1, engine::DateTimeKind::Utc));
  // This is 09:00:01 on the 11th in Tokyo, the same local day as the previous tick.
  Play(1);
  EXPECT_EQ(GameData::TodayOnlineTime(), 2);
}

TEST_F(PlayTimeTest, TheTimerStopsWhileTheAppIsPausedAndAtTimeScaleZero) {
  StartLogic();
  Play(2);
  runtime_.SetPaused(true);
  // The wall clock still advances three seconds here. The missed time is not made up later: one
  // second after resuming gives 3, not 6.
  Play(3);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 2);
  runtime_.SetPaused(false);
  Play(1);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 3);
  // Frames go on at scale 0 but game time stands still, which shows that the timer follows scaled
  // time.
  engine::Time::SetTimeScale(0);
  Play(2);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 3);
  engine::Time::SetTimeScale(1);
  Play(1);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 4);
}

TEST_F(PlayTimeTest, ThePromptIsDueAfter900SecondsOnlyInAGameScene) {
  StartLogic();
  // Starts at 899, one second short of the limit, so the scene alone does not make the prompt due
  // and a single tick does.
  GameData::SetSingleGamePlayTime(GamePlayTimeLogic::kPromptSeconds - 1);
  SceneManager::activeSceneName = "PlumberScene";
  EXPECT_FALSE(Logic().NeedShow());
  Play(1);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 900);
  EXPECT_TRUE(Logic().NeedShow());
  EXPECT_TRUE(Logic().Show());
  // The 900 seconds are still reached; the scene name alone turns both answers to false.
  SceneManager::activeSceneName = "Home";
  EXPECT_FALSE(Logic().NeedShow());
  EXPECT_FALSE(Logic().Show());
  EXPECT_TRUE(urls->opened.empty());  // Show opens nothing
}

TEST_F(PlayTimeTest, RatingStopsThePromptTimeForGoodAndPrivacyForTheRun) {
  StartLogic();
  Play(3);
  // Rating stores its flag and clears the three seconds counted so far; later ticks leave the
  // prompt time at 0.
  Logic().DoRateUs();
  EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_RATE_US, 0), 1);
  EXPECT_TRUE(urls->opened.empty());  // rating opens no store page
  Play(3);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);
  // A later run over the same preferences counts nothing either.
  Restart();
  Play(2);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);

  // Clearing the stored flag resumes counting with the next tick, so the flag must be read again
  // while running.
  prefs_->SetInteger(PrefsStore::KEY_RATE_US, 0);
  Play(2);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 2);
  // Unlike rating, this stops the count through the GameData::IsPrivacy variable, which is why
  // resetting that variable below is enough to stand for a new run.
  Logic().DoPrivacy();
  EXPECT_EQ(urls->opened, std::vector<std::string>{GamePlayTimeLogic::privacyPolicyUrl});
  Play(2);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);
  GameData::IsPrivacy = false;  // the next run
  Play(1);
  EXPECT_EQ(GameData::SingleGamePlayTime(), 1);
  Logic().ResetSingleGamePlayTime();
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);
}

TEST_F(PlayTimeTest, APrivacyAddressThatIsNoLinkIsNotOpened) {
  const std::string kept = GamePlayTimeLogic::privacyPolicyUrl;
  GamePlayTimeLogic::privacyPolicyUrl = "https://x.example/\n--help";
  Logic().DoPrivacy();
  // Put back before the checks, since the address is static and would otherwise carry over into
  // later tests.
  GamePlayTimeLogic::privacyPolicyUrl = kept;
  EXPECT_TRUE(urls->opened.empty());
  // The flag is set even though the link was refused, so the prompt time stops in this case too.
  EXPECT_TRUE(GameData::IsPrivacy);
}

TEST_F(PlayTimeTest, FocusChangesUpdateTheActiveDays) {
  StartLogic();
  runtime_.SetFocus(true);
  // Read after the focus was gained, as the baseline; losing the focus one day later must then
  // raise the count by one.
  const int days = GameData::GetActiveData().ContinuousActiveDays;
  clock_.Advance(engine::TimeSpan::FromDays(1));
  runtime_.SetFocus(false);
  EXPECT_EQ(GameData::GetActiveData().ContinuousActiveDays, days + 1);
}

// Adds a level store to the play-time fixture. Its set-up calls PlayerFixture directly and skips
// the parent's version, because the store has to be initialised before StartUp() runs; the
// parent's tear-down still applies.
class FollowTest : public PlayTimeTest {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    InitStore(Catalogue({Game("FLOW", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10)}));
    StartUp();
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    urls = opener.get();
    engine::Platform::Install(std::move(opener));
  }
  void Complete(int levels) {
    // Level i lies at i / 10 and i % 10, so i = 57 completes 5, 7. The catalogue's index list ends
    // at 9, which keeps levels below 100. Each call starts again from 0.
    for (int i = 0; i < levels; ++i) GameData::SetLevelCompleted(GameType::FLOW, i / 10, i % 10);
  }
};

TEST_F(FollowTest, TheFollowPromptIsDueOnceAfter90LevelsInAGameScene) {
  int opened = 0;
  FacebookFollowLogic::openView = [&] { ++opened; };
  FacebookFollowLogic& logic = *FacebookFollowLogic::Instance();
  SceneManager::activeSceneName = "FlowScene";
  Complete(90);
  ASSERT_EQ(GameData::GetTotalCompletedLevels(), 90);
  // Exactly 90 completed levels are not enough; the prompt needs more than 90.
  EXPECT_FALSE(logic.NeedShow());
  // Repeats the first 90 and adds level 9, 0; completing a level twice must not count twice.
  Complete(91);
  EXPECT_TRUE(logic.NeedShow());
  SceneManager::activeSceneName = "Home";
  EXPECT_FALSE(logic.NeedShow());
  SceneManager::activeSceneName = "FlowScene";
  EXPECT_TRUE(logic.Show());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(PrefsStore::Get<bool>(FacebookFollowLogic::KEY_FACEBOOK_FOLLOW_SHOWN));
  // The scene and the level count still qualify, so it is the stored shown flag that now holds the
  // prompt back.
  EXPECT_FALSE(logic.NeedShow());
}

TEST_F(FollowTest, ThePageLinkUsesTheAppSchemeAndRefusesControlCharacters) {
  EXPECT_TRUE(FacebookFollowLogic::LikeFacebookPage("12345"));
  EXPECT_FALSE(FacebookFollowLogic::LikeFacebookPage("1\r\n2"));
  // A single entry shows that the refused id did not reach the opener.
  EXPECT_EQ(urls->opened, std::vector<std::string>{"fb://page/12345"});
}

}  // namespace
