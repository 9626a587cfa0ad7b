// The level manager over the save data, through the seam the app installs at start-up.
#include <gtest/gtest.h>

#include "tests/data/player/player_fixture.h"

namespace {

// Puts the level manager on top of a started save, so that LevelManager calls reach GameData
// through progress_. The manager is given a plain pointer to this member, so TearDown must clear
// it before the fixture is destroyed.
class LevelFlowTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    StartUp();
    LevelManager::SetProgress(&progress_);
  }
  void TearDown() override {
    LevelManager::SetProgress(nullptr);
    PlayerFixture::TearDown();
  }

  GameDataLevelProgress progress_;
};

TEST_F(LevelFlowTest, CompletingTheLastLevelOfASectionStoresItAndWrapsThePlayPosition) {
  int missions = 0;
  LevelManager::Hooks().onNewLevelCompleted = [&] { ++missions; };
  LevelManager::gameType = GameType::FLOW;
  LevelManager::currentSection = 0;
  // Levels 0 to 2 fill the section. After level 2 the next position would be 3, which does not
  // exist, so it wraps to 0.
  for (int level = 0; level < 3; ++level) {
    LevelManager::currentLevel = level;
    LevelManager::LevelComplete();
  }
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 0), 3);
  EXPECT_EQ(GameData::GetLastLevel(GameType::FLOW, 0), 0);
  EXPECT_EQ(missions, 3);
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), 1);  // 21 experience: 10 for level 1
  EXPECT_EQ(GameData::GetPlayerData().GetExp(), 11);

  // Replaying a finished level raises no mission and adds no experience, but it still moves the
  // play position on to level 2, as the reads after the restart show.
  LevelManager::currentLevel = 1;
  LevelManager::LevelComplete();
  EXPECT_EQ(missions, 3);

  Restart();
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 0), 3);
  EXPECT_EQ(GameData::GetLastLevel(GameType::FLOW, 0), 2);
  EXPECT_EQ(GameData::GetPlayerData().GetExp(), 11);
}

TEST_F(LevelFlowTest, TrialGamesAndEnteredLevelsAreAnsweredFromTheirRecords) {
  EXPECT_FALSE(progress_.IsTrialGame(GameType::SUDOKU));
  GameData::GetTempUnlockGames().Unlock("SUDOKU", UnlockGameType::trial, false);
  EXPECT_TRUE(progress_.IsTrialGame(GameType::SUDOKU));
  EXPECT_TRUE(progress_.SetEnteredLevel(GameType::SUDOKU, 1, 3));
  EXPECT_FALSE(progress_.SetEnteredLevel(GameType::SUDOKU, 1, 2));
  // Entering levels is not completing them, so the guide is still needed.
  EXPECT_TRUE(progress_.NeedsGuide(GameType::SUDOKU));
}

}  // namespace
