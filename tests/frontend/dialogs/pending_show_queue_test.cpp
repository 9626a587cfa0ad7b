// The stored queue of unlocked games waiting to be announced: order, duplicates, entries that
// name no catalogue game, a restart, and a stored value that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/dialogs/pending_show_queue.h"
#include "tests/data/player/player_fixture.h"

namespace {

using Names = std::vector<std::string>;

class PendingShowQueueTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    InitCatalogue();  // FLOW, TANGRAM, PLUMBER
  }
  Names Stored() const { return PendingShowQueue::UnlockGame(); }
};

TEST_F(PendingShowQueueTest, GamesAreAnnouncedOldestFirstAndOnlyOnce) {
  EXPECT_FALSE(PendingShowQueue::HasUnlockedGame());
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "");

  PendingShowQueue::AddUnlockedGame("TANGRAM");
  PendingShowQueue::AddUnlockedGame("PLUMBER");
  PendingShowQueue::AddUnlockedGame("TANGRAM");  // a duplicate gives one entry
  EXPECT_EQ(Stored(), (Names{"TANGRAM", "PLUMBER"}));
  EXPECT_EQ(StoredText(PendingShowQueue::keyUnlockGame), R"(["TANGRAM","PLUMBER"])");

  EXPECT_TRUE(PendingShowQueue::HasUnlockedGame());
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "TANGRAM");
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "PLUMBER");
  EXPECT_FALSE(PendingShowQueue::HasUnlockedGame());
  EXPECT_EQ(StoredText(PendingShowQueue::keyUnlockGame), "[]");
}

TEST_F(PendingShowQueueTest, EntriesThatNameNoCatalogueGameAreSkippedNotAnnounced) {
  // SUDOKU is a game type but not in this catalogue; "Chess" is no game type at all.
  prefs_->SetText(PendingShowQueue::keyUnlockGame, R"(["Chess","SUDOKU","PLUMBER"])");
  EXPECT_TRUE(PendingShowQueue::HasUnlockedGame());
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "PLUMBER");
  // What could not be announced stays stored, in its place.
  EXPECT_EQ(Stored(), (Names{"Chess", "SUDOKU"}));
  EXPECT_FALSE(PendingShowQueue::HasUnlockedGame());
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "");
  EXPECT_EQ(Stored(), (Names{"Chess", "SUDOKU"}));
}

TEST_F(PendingShowQueueTest, TakeUnlockedGameRemovesOnlyThatGame) {
  // On an empty queue: the name, nothing stored.
  EXPECT_EQ(PendingShowQueue::TakeUnlockedGame(GameType::PLUMBER), "PLUMBER");
  EXPECT_FALSE(prefs_->HasKey(PendingShowQueue::keyUnlockGame));

  PendingShowQueue::AddUnlockedGame("TANGRAM");
  PendingShowQueue::AddUnlockedGame("PLUMBER");
  EXPECT_EQ(PendingShowQueue::TakeUnlockedGame(GameType::PLUMBER), "PLUMBER");
  EXPECT_EQ(Stored(), (Names{"TANGRAM"}));
  EXPECT_EQ(PendingShowQueue::TakeUnlockedGame(GameType::FLOW), "FLOW");
  EXPECT_EQ(Stored(), (Names{"TANGRAM"}));
}

TEST_F(PendingShowQueueTest, TheQueueSurvivesARestartAndTheSaveDataFeedsIt) {
  // Two games unlocked away from the home view (no view on top): the save data queues them.
  StartUp();
  GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, true);
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::levelup, true);
  PendingShowQueue::AddUnlockedGame("PLUMBER");
  Restart();
  EXPECT_EQ(Stored(), (Names{"TANGRAM", "PLUMBER"}));
  EXPECT_EQ(PendingShowQueue::PopUnlockedGame(), "TANGRAM");
}

TEST_F(PendingShowQueueTest, AnUnreadableStoredQueueIsKeptAsideAndStartsEmpty) {
  prefs_->SetText(PendingShowQueue::keyUnlockGame, R"({"not":"a list"})");
  EXPECT_FALSE(PendingShowQueue::HasUnlockedGame());
  PendingShowQueue::AddUnlockedGame("PLUMBER");
  EXPECT_EQ(Stored(), (Names{"PLUMBER"}));
  EXPECT_EQ(StoredText(std::string(PendingShowQueue::keyUnlockGame) + "_UNREADABLE"), R"({"not":"a list"})");
}

}  // namespace
