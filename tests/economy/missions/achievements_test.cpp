// Achievement missions through the real hooks: level completions of the level manager, player
// level steps and game unlocks of the save data; the milestone rule, the unlock missions, and
// what the task manager answers for the badge and the mission list.
#include <string>

#include "data/player/prefs_store.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/mission_hooks.h"
#include "economy/missions/task_manager.h"
#include "tests/economy/economy_fixture.h"

namespace {

// Drives level completions, experience and unlocks, and follows each through the installed hooks
// to the mission series, which posts TASK_NEW_REWARD on the bus and sends gameplay_missioncomplete
// when a target is met. Claiming is a separate step that moves a series to its next target, with
// the claimed count kept in the preferences. The hooks have to be installed and the save data
// started before a test acts. The three states below are what a series answers: nothing to claim,
// a reward waiting, or everything claimed.
constexpr int kNo = DailyTaskData::STATUS_NO_REWARD;
constexpr int kHas = DailyTaskData::STATUS_HAS_REWARD;
constexpr int kDone = DailyTaskData::STATUS_FINISH;

class AchievementsTest : public EconomyFixture {
 protected:
  // The base fixture empties the player hooks in its constructor, so the mission hooks are put in
  // here, ahead of the start-up. Errors of the level manager and of the player data go into one
  // list, so a test sees a report whichever side raised it.
  void SetUp() override {
    MissionHooks::Install();
    StartUp();
    LevelManager::SetProgress(&progress_);
    LevelManager::Hooks().reportError = [this](const std::string& m) { reports_.push_back(m); };
    PlayerHooks::Get().reportError = [this](const std::string& m) { reports_.push_back(m); };
  }
  // The level manager holds a plain pointer to progress_, which is destroyed before the base
  // fixture's destructor runs, so the pointer is taken back first.
  void TearDown() override { LevelManager::SetProgress(nullptr); }

  // Completes the next new level of FLOW (sections 0-3, three levels each).
  void CompleteNewLevel() {
    // The running count picks the level: the seventh call has completed_ at 6 and plays section 2,
    // level 0. The catalogue has 4 x 3 = 12 FLOW levels, so a test can make at most 12 of these
    // calls.
    LevelManager::gameType = GameType::FLOW;
    LevelManager::currentSection = completed_ / 3;
    LevelManager::currentLevel = completed_ % 3;
    LevelManager::LevelComplete();
    ++completed_;
  }
  // Counts as a replay only after CompleteNewLevel has run at least once. It leaves completed_
  // alone, so the next new level still follows in order.
  void Replay() {
    LevelManager::gameType = GameType::FLOW;
    LevelManager::currentSection = 0;
    LevelManager::currentLevel = 0;
    LevelManager::LevelComplete();
  }

  GameDataLevelProgress progress_;
  int completed_ = 0;
  std::vector<std::string> reports_;
};

TEST_F(AchievementsTest, ALevelCountMilestoneFiresOnceAndMovesOnWhenClaimed) {
  BusCounter bus({UIEventType::TASK_NEW_REWARD});
  for (int i = 0; i < 2; ++i) CompleteNewLevel();
  EXPECT_EQ(TaskDataLevelComplete::GetState(), kNo);
  // Two wins at 7 experience each give 14, enough for player level 1 at 10, and that level's own
  // milestone posts as well. Taking the difference leaves such earlier posts out.
  const int postsBefore = bus.Count(UIEventType::TASK_NEW_REWARD);
  CompleteNewLevel();  // 3 levels: the first target (the daily level task fires too)
  EXPECT_EQ(TaskDataLevelComplete::GetState(), kHas);
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentTarget(), 3);
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentReward(), 100);
  EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD) - postsBefore, 2);
  const auto sent = Sent("gameplay_missioncomplete");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), SentParams{{"from", "m_levelsum"}}), 1);

  Replay();  // a replay does not count
  EXPECT_EQ(TaskDataLevelComplete::GetProgress(), 3);

  TaskDataLevelComplete::Claim();
  // The stored claimed count also picks the next target: with 1 claimed, the current one is the
  // second of 3, 5, 8.
  EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_TASK_LEVELCOMPLETE_STAR), 1);
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentTarget(), 5);
  EXPECT_EQ(TaskDataLevelComplete::GetState(), kNo);
  TaskDataLevelComplete::Claim();  // not claimable: nothing moves
  EXPECT_EQ(TaskDataLevelComplete::GetClaimedCount(), 1);
}

TEST_F(AchievementsTest, ALateClaimStaysClaimableAndTheCappedLastTargetKeepsFiring) {
  for (int i = 0; i < 9; ++i) CompleteNewLevel();
  EXPECT_EQ(TaskDataLevelComplete::GetProgress(), 8);  // capped at the last target
  // Recounts the sent events at each call and picks out this series by its "from" value, since the
  // daily and player level missions send under the same event name.
  auto levelsum = [this] {
    const auto sent = Sent("gameplay_missioncomplete");
    return std::count(sent.begin(), sent.end(), SentParams{{"from", "m_levelsum"}});
  };
  // 3 and 5 fired once each as the count passed them; 8 fires at 8 and again at 9.
  EXPECT_EQ(levelsum(), 4);
  // Ten levels are still capped to 8, which equals the last target, so the event goes out again
  // while that target is unclaimed.
  CompleteNewLevel();
  EXPECT_EQ(levelsum(), 5);
  const int claimable[] = {kHas, kHas, kHas};
  for (int state : claimable) {
    EXPECT_EQ(TaskDataLevelComplete::GetState(), state);
    TaskDataLevelComplete::Claim();
  }
  EXPECT_EQ(TaskDataLevelComplete::GetState(), kDone);
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentTarget(), 8);
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentReward(), 0);
  CompleteNewLevel();  // all claimed: nothing fires
  EXPECT_EQ(levelsum(), 5);
}

TEST_F(AchievementsTest, PlayerLevelStepsFireTheLevelSeries) {
  BusCounter bus({UIEventType::TASK_NEW_REWARD});
  // 35 experience pays 10 for level 1 and 20 for level 2; the 5 left are short of the 30 for level
  // 3. Both steps are reported, although they come from one call.
  Player().AddExp(35, XpChangeType::daily);  // levels 1 and 2
  EXPECT_EQ(Player().GetLevel(), 2);
  const auto sent = Sent("gameplay_missioncomplete");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), SentParams{{"from", "m_lvup"}}), 2);
  EXPECT_EQ(TaskDataLevelUp::GetState(), kHas);
  EXPECT_EQ(TaskDataLevelUp::GetCurrentReward(), 50);
  TaskDataLevelUp::Claim();
  EXPECT_EQ(TaskDataLevelUp::GetState(), kHas);  // 2 >= the second target
  EXPECT_EQ(TaskDataLevelUp::GetCurrentReward(), 80);
  TaskDataLevelUp::Claim();
  EXPECT_EQ(TaskDataLevelUp::GetState(), kDone);
}

TEST_F(AchievementsTest, SectionTextsThatDoNotPairOrParseLeaveTheSeriesOff) {
  struct Case {
    const char* targets;
    const char* rewards;
    bool on;
    int count;
    int state;
  };
  // The first text is split into two literals because a hex escape takes in any hex digits that
  // follow, so the 10 would become part of the escape. Lists that end up with no targets read as
  // finished, while a parse failure reads as no reward.
  const Case cases[] = {
      {"5\xEF\xBC\x8C" "10", "1,2", true, 2, kNo},  // the full-width comma splits
      {"5,,10", "1,2", true, 2, kNo},
      {"5,10", "100", false, 0, kDone},              // lists of two lengths: no targets
      {"", "", false, 0, kDone},
      {"5,x", "1,2", false, 0, kNo},                 // a target that does not parse
      {"5,10", "1,many", false, 0, kNo},             // a reward that does not parse
  };
  for (const Case& c : cases) {
    // StartUp passed on this same shared settings object, so a section swapped in afterwards takes
    // effect at the next call.
    settings_->mission->puzzleCompleted = Milestones<LevelCompleteMissionConfig>(c.targets, c.rewards);
    EXPECT_EQ(TaskDataLevelComplete::IsOn(), c.on) << c.targets;
    EXPECT_EQ(TaskDataLevelComplete::GetTargetCount(), c.count) << c.targets;
    EXPECT_EQ(TaskDataLevelComplete::GetState(), c.state) << c.targets;
    if (!c.on) {
      EXPECT_EQ(TaskDataLevelComplete::GetCurrentTarget(), 0) << c.targets;
      EXPECT_EQ(TaskDataLevelComplete::GetProgress(), 0) << c.targets;
      EXPECT_EQ(TaskDataLevelComplete::GetCurrentReward(), 0) << c.targets;
    }
  }
  // A repeated target pays the first reward both times.
  settings_->mission->puzzleCompleted = Milestones<LevelCompleteMissionConfig>("1,1", "100,300");
  CompleteNewLevel();
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentReward(), 100);
  TaskDataLevelComplete::Claim();
  EXPECT_EQ(TaskDataLevelComplete::GetCurrentReward(), 100);
}

TEST_F(AchievementsTest, MissingMissionSettingsAreReportedAtALevelCompletion) {
  settings_->mission->puzzleCompleted.reset();
  CompleteNewLevel();
  ASSERT_EQ(reports_.size(), 1u);
  // rfind with position 0 tests for a prefix, so whatever follows the opening brace of the report
  // is left free.
  EXPECT_EQ(reports_[0].rfind("TaskDataLevelComplete serverData mission.puzzleCompleted == null{", 0), 0u);
  settings_->mission.reset();
  CompleteNewLevel();
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[1].rfind("TaskDataLevelComplete serverData mission == null\xEF\xBC\x9A{", 0), 0u);
}

TEST_F(AchievementsTest, UnlockMissionsFollowTheUnlockedGames) {
  // FLOW opens at level 0: unlocked at start-up, claimable without any event.
  EXPECT_EQ(TaskDataUnlock::GetState(GameType::FLOW), kHas);
  EXPECT_EQ(TaskDataUnlock::GetState(GameType::TANGRAM), kNo);
  EXPECT_EQ(TaskDataUnlock::GetFirstClaimableIndex(), 1);
  ASSERT_EQ(TaskDataUnlock::Entries().size(), 2u);
  EXPECT_EQ(TaskDataUnlock::Entries()[0].name, "TANGRAM");

  BusCounter bus({UIEventType::TASK_NEW_REWARD});
  events_.clear();
  // A trial posts and sends the mission event but leaves the mission unclaimable; the purchase
  // below makes it claimable and posts again.
  GameData::GetTempUnlockGames().Unlock("TANGRAM", UnlockGameType::trial, false);  // a trial
  EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 1);
  EXPECT_EQ(Sent("gameplay_missioncomplete"), (std::vector<SentParams>{{{"from", "m_unlock"}}}));
  EXPECT_EQ(TaskDataUnlock::GetState(GameType::TANGRAM), kNo);
  GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, false);
  EXPECT_EQ(bus.Count(UIEventType::TASK_NEW_REWARD), 2);
  // Indices follow the mission list "TANGRAM,FLOW", so TANGRAM at 0 now comes ahead of FLOW at 1,
  // though FLOW was claimable first.
  EXPECT_EQ(TaskDataUnlock::GetFirstClaimableIndex(), 0);

  TaskDataUnlock::Claim(GameType::TANGRAM);
  EXPECT_EQ(TaskDataUnlock::GetState(GameType::TANGRAM), kDone);
  EXPECT_TRUE(prefs_->GetInteger("TaskDataUnlock_TANGRAM") == 1);
  EXPECT_EQ(TaskDataUnlock::GetFirstClaimableIndex(), 1);
  TaskDataUnlock::Claim(GameType::FLOW);
  EXPECT_FALSE(TaskDataUnlock::HasClaimable());
  EXPECT_EQ(TaskDataUnlock::GetFirstClaimableIndex(), -1);
  // An unlock of a game without a mission sends nothing.
  events_.clear();
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::buy, false);
  EXPECT_TRUE(Sent("gameplay_missioncomplete").empty());
}

TEST_F(AchievementsTest, TheFirstRewardIndexFollowsTheMissionListOrder) {
  // FLOW is claimable from the start and would otherwise hold the index at the unlock entry, so it
  // is cleared away before the order is tested.
  TaskDataUnlock::Claim(GameType::FLOW);
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), -1);
  EXPECT_FALSE(TaskManager::Instance()->hasNewReward());
  GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, false);
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 6);
  EXPECT_TRUE(TaskManager::Instance()->hasNewReward());
  for (int i = 0; i < 3; ++i) CompleteNewLevel();  // level milestone and daily levels
  EXPECT_EQ(Player().GetLevel(), 1);                  // 21 experience from the three levels
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 0);
  // The three completions are used up by the claim, which leaves the player level mission at index
  // 4: level 1 meets its first target.
  TaskDataDailyLevelComplete::Claim();
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 4);
  TaskDataDailyHint::OnProgress();
  TaskDataDailyHint::OnProgress();
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 3);
  TaskDataDailyVideo::OnProgress();
  TaskDataDailyVideo::OnProgress();
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 2);  // video before hint
  TaskDataDailyGameTime::OnProgress();
  TaskDataDailyGameTime::OnProgress();
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 1);
  TaskDataDailyGameTime::Claim();
  TaskDataDailyVideo::Claim();
  TaskDataDailyHint::Claim();
  // Player level 1 is below the second target of 2, so this claim clears index 4 and the level
  // count milestone at 5 is next.
  TaskDataLevelUp::Claim();
  EXPECT_EQ(TaskManager::Instance()->getFirstRewardIndex(), 5);
}

}  // namespace
