/*
 * Checks how completed levels and play positions are recorded, first on a bare LevelProgressStore
 * and then through GameData, which adds experience, the day's history, change notices and storage
 * around the same store. Level indexes start at 0 while completed counts are one higher than the
 * highest completed index. Tests that depend on section sizes set up a catalogue first, because
 * the limits on level indexes come from it. The later tests cover totals, last played games, marks
 * with their own preference keys, and the swap of two game types.
 */
#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "data/player/game_data.h"
#include "data/player/level_progress_store.h"
#include "tests/data/player/player_fixture.h"

namespace {

using LevelProgressTest = PlayerFixture;

TEST_F(LevelProgressTest, TheStoreRaisesCompletionsAndKeepsTheHighest) {
  InitCatalogue();
  LevelProgressStore store;
  EXPECT_TRUE(store.SetLevelCompleted(GameType::FLOW, 1, 0));
  EXPECT_EQ(store.GetCompletedCount(GameType::FLOW, 1), 1);
  // The 0 is a position in the list, not a section id: section 1 is the only entry so far.
  SectionProgressData& section = store.GetGame(GameType::FLOW)->gameSections[0];
  section.LastCompletedLevelId = 0;
  // Level 1 was never completed, yet the count goes from 1 to 3, since it follows the highest
  // index (2 + 1). A later completion of level 1 is then refused as nothing new.
  EXPECT_TRUE(store.SetLevelCompleted(GameType::FLOW, 1, 2));
  EXPECT_EQ(store.GetCompletedCount(GameType::FLOW, 1), 3);
  EXPECT_FALSE(store.SetLevelCompleted(GameType::FLOW, 1, 1));
  EXPECT_EQ(store.GetCompletedCount(GameType::FLOW, 1), 3);

  // A game or section with no record answers 0 instead of failing.
  EXPECT_EQ(store.GetCompletedCount(GameType::SUDOKU, 1), 0);
  EXPECT_EQ(store.GetLastLevel(GameType::SUDOKU, 1), 0);
  EXPECT_EQ(store.GetLastLevel(GameType::FLOW, 9), 0);
}

TEST_F(LevelProgressTest, TheLastLevelWrapsAtTheSectionsLevelCount) {
  InitCatalogue();
  LevelProgressStore store;
  store.SetLevelCompleted(GameType::FLOW, 0, 2);
  EXPECT_TRUE(store.SetLastLevel(GameType::FLOW, 0, 2));
  EXPECT_EQ(store.GetLastLevel(GameType::FLOW, 0), 2);
  // Index 3 is one past the end of a three-level section. It is accepted and reads back as 0, so
  // play begins again at the first level.
  EXPECT_TRUE(store.SetLastLevel(GameType::FLOW, 0, 3));
  EXPECT_EQ(store.GetLastLevel(GameType::FLOW, 0), 0);
}

TEST_F(LevelProgressTest, ALastLevelBeforeAnyCompletionMarksNothingCompleted) {
  InitCatalogue();
  LevelProgressStore store;
  // Storing a play position creates the section's entry, and that must not pass for a completion
  // of level 0: the count stays 0 while the position reads 1.
  EXPECT_TRUE(store.SetLastLevel(GameType::TANGRAM, 2, 1));
  EXPECT_EQ(store.GetCompletedCount(GameType::TANGRAM, 2), 0);
  EXPECT_EQ(store.GetLastLevel(GameType::TANGRAM, 2), 1);
  EXPECT_EQ(JsonHelper::ToJson(store),
            R"({"sections":[{"eGameType":1,"gameSections":[{"Id":2,"l":-1,"Levels":[],"LastLevel":1}]}]})");
}

TEST_F(LevelProgressTest, LevelIndexesOutsideTheSectionAreRefusedAndLogged) {
  InitCatalogue();
  LevelProgressStore store;
  struct Case {
    int level;
    bool completed;
    bool last;
  };
  // The two setters have different upper limits. Completions take 0 to 2, while play positions
  // also take 3, the value that wraps; -1 and 4 are refused by both.
  for (Case c : {Case{-1, false, false}, Case{3, false, true}, Case{4, false, false}, Case{2, true, true}}) {
    EXPECT_EQ(store.SetLevelCompleted(GameType::FLOW, 0, c.level), c.completed) << c.level;
    EXPECT_EQ(store.SetLastLevel(GameType::FLOW, 0, c.level), c.last) << c.level;
  }
  EXPECT_EQ(store.GetCompletedCount(GameType::FLOW, 0), 3);
  EXPECT_TRUE(log_.Contains("SetLevelCompleted: level index -1 out of range in FLOW-0", engine::LogLevel::Error));
}

TEST_F(LevelProgressTest, SwappingGameTypesRetypesOnlyThePresentEntries) {
  LevelProgressStore store;
  store.SetLevelCompleted(GameType::NUMBERLINK, 0, 1);
  store.SwapGameTypes(GameType::NUMBERLINK, GameType::SUDOKU);
  EXPECT_EQ(store.GetCompletedCount(GameType::SUDOKU, 0), 2);
  EXPECT_EQ(store.GetGame(GameType::NUMBERLINK), nullptr);
  // The entry is retyped in place, so no empty NUMBERLINK entry is left behind, unlike in the
  // entered-level record, where the emptied game keeps an empty list.
  EXPECT_EQ(store.mLevelProgress.size(), 1u);
}

TEST_F(LevelProgressTest, ANewCompletionCountsTodayAddsExperienceAndSavesOnce) {
  StartUp();
  LevelManager::gameType = GameType::FLOW;
  LevelManager::currentSection = 1;
  int saves = 0;
  // One completion changes progress, experience and the day's history, but must raise a single
  // change notice; the handler counts them.
  GameData::Instance().AddGameDataChangedHandler([&](GameData&) { ++saves; });

  EXPECT_TRUE(GameData::SetLevelCompleted(GameType::FLOW, 1, 0));
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 1), 1);
  EXPECT_EQ(GameData::GetPlayerData().GetExp(), 7);
  ASSERT_EQ(GameData::GetActiveData().levelsHistory.size(), 1u);
  EXPECT_EQ(GameData::GetActiveData().levelsHistory[0].count, 1);
  EXPECT_EQ(saves, 1);

  // Completing the same level again returns false and leaves experience, the day's count and the
  // number of saves as they were.
  EXPECT_FALSE(GameData::SetLevelCompleted(GameType::FLOW, 1, 0));
  EXPECT_EQ(GameData::GetPlayerData().GetExp(), 7);
  EXPECT_EQ(GameData::GetActiveData().levelsHistory[0].count, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(log_.Contains("SetLevelCompleted :FLOW-1-0-False"));
}

TEST_F(LevelProgressTest, SumsCountOnlySectionsTheCatalogueStillKnows) {
  StartUp();
  LevelManager::gameType = GameType::FLOW;
  for (int level = 0; level < 3; ++level) GameData::SetLevelCompleted(GameType::FLOW, 0, level);
  GameData::SetLevelCompleted(GameType::FLOW, 1, 0);
  // Three levels in section 0 and one in section 1 make 4, but only section 0 is full, so one
  // section counts as completed.
  EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::FLOW), 4);
  EXPECT_EQ(GameData::CountCompletedSections(GameType::FLOW), 1);
  EXPECT_EQ(GameData::GetTotalCompletedLevels(), 4);
  EXPECT_FALSE(GameData::NeedsGuide(GameType::FLOW));
  EXPECT_TRUE(GameData::NeedsGuide(GameType::TANGRAM));

  // A later catalogue without section 0: its progress stays stored but no longer counts.
  GameContentManager::Instance().Reset();
  InitStore(Catalogue({Game("FLOW", {1, 2, 3})}));
  // Section 0's three levels drop out of the sum and section 1's single level remains. Asking the
  // store directly still gives 3 for section 0.
  EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::FLOW), 1);
  EXPECT_EQ(GameData::CountCompletedSections(GameType::FLOW), 0);
  EXPECT_EQ(GameData::GetLevelProgress().GetCompletedCount(GameType::FLOW, 0), 3);
}

TEST_F(LevelProgressTest, TheLastPlayedGamesAreStoredOnlyWhenTheyChange) {
  StartUp();
  int changes = 0;
  GameData::Instance().AddGameDataChangedHandler([&](GameData&) { ++changes; });
  // Each setter is called twice with the same game; the repeats must stay silent, leaving two
  // changes rather than four.
  GameData::SetLastPlayGame(GameType::TANGRAM);
  GameData::SetLastPlayGame(GameType::TANGRAM);
  GameData::SetLastRealPlayGame(GameType::TANGRAM);
  GameData::SetLastRealPlayGame(GameType::TANGRAM);
  EXPECT_EQ(changes, 2);
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"("lastPlay":1,"lastRealPlay":1)"), std::string::npos);
}

TEST_F(LevelProgressTest, PlayPositionsAndMarksLiveInTheirOwnKeys) {
  StartUp();
  // -1 means nothing was stored yet, which keeps it apart from a real section or level 0.
  EXPECT_EQ(GameData::GetLastPlayLevel(GameType::SUDOKU), -1);
  EXPECT_EQ(GameData::GetLastPlaySection(GameType::SUDOKU), -1);
  GameData::SetLastPlaySection(GameType::SUDOKU, 4);
  GameData::SetLastPlayLevel(GameType::SUDOKU, 7);
  // The key is a fixed prefix followed by the game's name, so renaming a game type would lose the
  // stored position.
  EXPECT_EQ(prefs_->GetInteger("KEY_LAST_PLAY_SECTIONSUDOKU"), 4);
  EXPECT_EQ(prefs_->GetInteger("KEY_LAST_PLAY_LEVELSUDOKU"), 7);

  EXPECT_FALSE(GameData::IsNewGameShown(GameType::FLOW));
  GameData::SetNewGameShown(GameType::FLOW);
  EXPECT_TRUE(GameData::IsNewGameShown(GameType::FLOW));
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_NEW_GAME_SHOWNFLOW"), 1);

  // Here the mode number, not a game name, completes the key, so each mode has its own guide
  // level.
  EXPECT_EQ(GameData::GetDotLineGuideLevel(2), -1);
  GameData::SetDotLineGuideLevel(2, 5);
  GameData::SetDotLineGuideDone(55);
  GameData::SetNumberGuideLevelDone(3);
  EXPECT_EQ(prefs_->GetInteger("KEY_DOTLINE_GUIDE_LEVEL_MODE2"), 5);
  EXPECT_TRUE(GameData::IsDotLineGuideDone(55));
  EXPECT_TRUE(GameData::IsNumberGuideLevelDone(3));
  EXPECT_FALSE(GameData::IsNumberGuideLevelDone(4));
}

TEST_F(LevelProgressTest, TheMigrationSwapMovesProgressEnteredLevelsAndTheLastPlayedGame) {
  StartUp();
  GameData::SetLevelCompleted(GameType::SUDOKU, 0, 1);
  GameData::GetEnterLevelData().SetEnteredLevel(GameType::SUDOKU, 0, 2);
  GameData::SetLastPlayGame(GameType::SUDOKU);

  // Progress, entered levels and the last played game must move together, or the save would name a
  // game whose progress now sits under another type.
  GameData::SwapGameProgress(GameType::NUMBERLINK, GameType::SUDOKU);
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::NUMBERLINK, 0), 2);
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::SUDOKU, 0), 0);
  EXPECT_EQ(GameData::GetLastPlayGame(), GameType::NUMBERLINK);
  EXPECT_EQ(StoredText("GameEnterLevelData"), R"({"NUMBERLINK":[{"sectionId":0,"levelCount":2}],"SUDOKU":[]})");

  // The same call again moves the progress back to SUDOKU, but the last played game is changed
  // only from the second type to the first, so it stays NUMBERLINK.
  GameData::SwapGameProgress(GameType::NUMBERLINK, GameType::SUDOKU);
  EXPECT_EQ(GameData::GetLastPlayGame(), GameType::NUMBERLINK);
  Restart();
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::SUDOKU, 0), 2);
}

}  // namespace
