// The home view: the grid's rows and scroll position, what each card shows, where a tap leads,
// the back key, the last-played card and the announcements of unlocked games.
#include <gtest/gtest.h>

#include "app/core/enum_names.h"
#include "app/base/ui_event_center.h"
#include "data/player/game_data.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/unlock_game_logic.h"
#include "frontend/home/home_layout.h"
#include "frontend/home/new_game_view.h"
#include "tests/frontend/home/home_fixture.h"

namespace {

// One card is added to the games and two cards fill a row, so 4 games make 5 cards and 3 rows. The
// scroll value is 1 minus the last-played card's row divided by the rows: index 3 sits in row 1,
// which gives 1 - 1/3 = 2/3, and index 12 of 13 games sits in row 6 of 7, which gives 1 - 6/7.
// Index 0 always gives 1, the top.
TEST(HomeLayoutTest, RowsCountTheComingSoonCardAndTheScrollShowsTheLastPlayedRow) {
  struct Case {
    int games, lastPlayed, rows;
    float v;
  };
  for (const Case& c : {Case{0, 0, 1, 1}, Case{3, 0, 2, 1}, Case{4, 0, 3, 1}, Case{4, 3, 3, 2.0f / 3},
                        Case{6, 5, 4, 0.5f}, Case{6, 0, 4, 1}, Case{13, 12, 7, 1 - 6.0f / 7}}) {
    SCOPED_TRACE(c.games);
    const HomeGridLayout layout = ComputeHomeLayout(c.games, c.lastPlayed, 570);
    EXPECT_EQ(layout.rows, c.rows);
    // Each row takes the card height plus 150, and 50 is added once for the whole grid: two rows
    // of 570 give 2 * 720 + 50 = 1490.
    EXPECT_FLOAT_EQ(layout.groupHeight, static_cast<float>(c.rows * (570 + 150) + 50));
    EXPECT_FLOAT_EQ(layout.v, c.v);
  }
  // With no games the coming-soon card still keeps one row: 720 + 50 = 770, the same as 570 + 200.
  EXPECT_FLOAT_EQ(ComputeHomeLayout(0, 0, 570).groupHeight, 570 + 200);
}

class HomeViewTest : public HomeFixture {};

// Three games and the coming-soon card make four cards in two rows. The extra card comes last in
// the list and takes part in the count although it is inactive.
TEST_F(HomeViewTest, OneCardPerGameAndAHiddenComingSoonCardSizedByTheRows) {
  Games({"FLOW", "TANGRAM", "PLUMBER"});
  HomeView* home = OpenHome();
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->Cards().size(), 4u);
  EXPECT_EQ(home->Cards()[0]->name(), "FLOW");
  EXPECT_EQ(home->Cards()[3]->name(), "Coming soon");
  EXPECT_FALSE(home->Cards()[3]->IsActiveSelf());
  // Shown asks for the child's own flag, so it can be true while the card around it is hidden.
  EXPECT_TRUE(Shown(home->Cards()[3].Get(), "contComming"));
  EXPECT_FLOAT_EQ(home->group->object().rectTransform()->sizeDelta().y, 2 * (570 + 150) + 50);
  EXPECT_EQ(TextOf(home->CardOf(GameType::FLOW), "Diban/txtGameName"), "FLOW");
}

TEST_F(HomeViewTest, CardsShowProgressLocksAndMarks) {
  Games({"FLOW", "TANGRAM", "PLUMBER", "INKFOLD", "SUDOKU"});
  GameData::GetGameUnlockRecord().Unlock("SUDOKU", UnlockGameType::buy, false);
  GameData::GetTempUnlockGames().Unlock("PLUMBER", UnlockGameType::trial, false);
  // All three levels of FLOW's first section are completed, out of two sections of three levels.
  // That makes one section of two, "1/2", and three levels of six, "3/6".
  GameData::SetLevelCompleted(GameType::FLOW, 0, 0);
  GameData::SetLevelCompleted(GameType::FLOW, 0, 1);
  GameData::SetLevelCompleted(GameType::FLOW, 0, 2);
  GameData::SetLastPlayGame(GameType::FLOW);
  HomeView* home = OpenHome();

  engine::Object* flow = home->CardOf(GameType::FLOW);
  EXPECT_EQ(TextOf(flow, "cont/desc/txtBadge"), "1/2");
  EXPECT_EQ(TextOf(flow, "cont/desc/txtLevelProgress"), "3/6");
  EXPECT_TRUE(Shown(flow, "contUnlock/imgLastPlay"));
  EXPECT_FALSE(Shown(home->CardOf(GameType::SUDOKU), "contUnlock/imgLastPlay"));

  struct Case {
    GameType type;
    bool locked, newMark;
  };
  // TANGRAM has no unlock at all and PLUMBER only a trial one, so both keep the lock, and a locked
  // card carries no new-game mark. Among the open games the mark goes to those not yet played,
  // which leaves FLOW out because of its completed levels.
  for (const Case& c : {Case{GameType::FLOW, false, false}, Case{GameType::TANGRAM, true, false},
                        Case{GameType::PLUMBER, true, false},  // on trial: still locked
                        Case{GameType::INKFOLD, false, true},  // always open
                        Case{GameType::SUDOKU, false, true}}) {
    SCOPED_TRACE(EnumName(c.type));
    EXPECT_EQ(Shown(home->CardOf(c.type), "contLock"), c.locked);
    EXPECT_EQ(Shown(home->CardOf(c.type), "imgNewGame"), c.newMark);
  }

  // The new-game mark goes once the game's first level has been started.
  GameData::SetNewGameShown(GameType::SUDOKU);
  // The home view is closed and opened again so that its cards are filled from the changed save
  // data, and the pointer is taken anew from OpenHome.
  ContextManager::Instance().PopAll();
  home = OpenHome();
  EXPECT_FALSE(Shown(home->CardOf(GameType::SUDOKU), "imgNewGame"));
}

TEST_F(HomeViewTest, ADebugBuildShowsNoLocks) {
  Games({"FLOW", "TANGRAM"});
  engine::Platform::Install(std::make_unique<engine::RecordingHostActivity>());
  // The flag is set through Platform::Host() because host_ still refers to the host that SetUp
  // installed, not to this new one.
  static_cast<engine::RecordingHostActivity&>(engine::Platform::Host()).debugMode = true;
  // DebugLog takes the mode from the host when asked to, so it has to read again after each change
  // of the flag, and before the cards are built.
  DebugLog::ReadDebugMode();
  HomeView* home = OpenHome();
  EXPECT_FALSE(Shown(home->CardOf(GameType::TANGRAM), "contLock"));
  // Puts the mode back so that later tests see locks again. The check above is an EXPECT, which
  // lets the test run on to this line even when it fails.
  static_cast<engine::RecordingHostActivity&>(engine::Platform::Host()).debugMode = false;
  DebugLog::ReadDebugMode();
}

TEST_F(HomeViewTest, TheScrollStartsAtTheLastPlayedRow) {
  Games({"FLOW", "TANGRAM", "PLUMBER", "ESCAPE"});
  GameData::SetLastPlayGame(GameType::ESCAPE);
  HomeView* home = OpenHome();
  // ESCAPE is the fourth game, index 3, in the second of three rows: 1 - 1/3.
  EXPECT_FLOAT_EQ(home->v, 2.0f / 3);
}

TEST_F(HomeViewTest, TapRoutesOfTheCards) {
  Games({"FLOW", "TANGRAM", "PLUMBER", "INKFOLD"});
  // The recording loaders note the section and level they are asked for instead of loading a
  // scene, so the routes can be read from Loads::list().
  for (GameType t : {GameType::FLOW, GameType::TANGRAM, GameType::PLUMBER, GameType::INKFOLD}) RecordLoads(t);
  GameData::GetTempUnlockGames().Unlock("PLUMBER", UnlockGameType::trial, false);
  GameData::SetLevelCompleted(GameType::FLOW, 0, 0);  // no guide left
  GameData::SetLastPlayGame(GameType::FLOW);
  HomeView* home = OpenHome();

  // Locked, and on trial: the unlock view; the game index follows the tap, the last played
  // game does not.
  for (const char* locked : {"TANGRAM", "PLUMBER"}) {
    SCOPED_TRACE(locked);
    ASSERT_TRUE(input_.Tap(std::string("CanvasRoot/HomeView/Content/ScrollView/Viewport/Grid/") + locked + "/btn_Start"));
    EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockGameViewContext>());
    // Two records are told apart here: the saved game index changes with each tap, while the
    // last-played game stays FLOW until a game is really started.
    EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_GAMEINDEX), static_cast<int>(CommonUtils::ParseGameType(locked)));
    EXPECT_EQ(GameData::GetLastPlayGame(), GameType::FLOW);
    // Takes the unlock view away so that the next tap reaches the grid again.
    ContextManager::Instance().Pop(UIType::UnLockGameView, true);
  }

  // The colour-flood game is always open; never played, it starts its first level at once.
  home->OnGameClicked(*GameContentManager::Instance().GetGameInfo(GameType::INKFOLD));
  // No frame is stepped before this check, so the load must be asked for within the click itself.
  // The single entry also shows that the two locked games started nothing.
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"INKFOLD 0 0"}));
  EXPECT_EQ(GameData::GetLastPlayGame(), GameType::INKFOLD);

  // An unlocked game with progress opens its section list after the exit animation.
  ContextManager::Instance().PopAll();
  home = OpenHome();
  ASSERT_TRUE(input_.Tap("CanvasRoot/HomeView/Content/ScrollView/Viewport/Grid/FLOW/btn_Start"));
  // The section list is pushed only when the exit animation is over, so checking right after the
  // tap would be too early.
  runtime_.StepSeconds(0.2);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SectionSelectViewContext>());
  // One context in the stack means the section list took the home view's place and was not laid
  // over it.
  EXPECT_EQ(ContextManager::Instance().Count(), 1);
  EXPECT_EQ(LevelManager::gameType, GameType::FLOW);
}

TEST_F(HomeViewTest, ACardOfNoKnownGameLeadsNowhere) {
  Games({"FLOW", "TANGRAM"});
  HomeView* home = OpenHome();
  // Set to a known game first, so that a click that changed the current game before rejecting the
  // card would show.
  LevelManager::gameType = GameType::TANGRAM;
  ResponseGameInfo unknown = Game("CHESS", {0});
  home->OnGameClicked(unknown);
  EXPECT_EQ(LevelManager::gameType, GameType::TANGRAM);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
  // The expected log text is Chinese for a wrong game type; rewording that message in the home
  // view breaks this test.
  EXPECT_TRUE(log_.Contains("游戏类型错误"));
}

TEST_F(HomeViewTest, TheBackKeyGoesToTheHostsHome) {
  Games({"FLOW"});
  OpenHome();
  input_.Back();
  // The key is handed on to the host exactly once, and the recording host only counts the call.
  EXPECT_EQ(host_->backToHomeCalls, 1);
}

TEST_F(HomeViewTest, TheSettingsButtonOpensTheSettings) {
  Games({"FLOW"});
  OpenHome();
  ASSERT_TRUE(input_.Tap("CanvasRoot/HomeView/Content/TopBar/btnSetting"));
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SettingViewContext>());
}

TEST_F(HomeViewTest, TheLastPlayedCardAndItsContinueCheckEveryRecord) {
  Games({"FLOW", "TANGRAM"});
  RecordLoads(GameType::FLOW);
  HomeView* home = OpenHome();
  ASSERT_NE(home->lastPlay.Get(), nullptr);
  // Nothing fills the card: it stays hidden.
  EXPECT_FALSE(home->lastPlay->object().IsActiveSelf());

  struct Case {
    const char* name;
    GameType game;
    int section, level;
    bool starts;
  };
  // FLOW has sections 0 and 1 with levels 0 to 2. Section 7 and level 3 are therefore out of
  // range, -1 is no level, and SUDOKU is not in this catalogue. Only section 1, level 2, the very
  // last place that exists, may start.
  for (const Case& c : {Case{"new player", GameType::UNKNOW, 0, 0, false},
                        Case{"after a section's last level", GameType::FLOW, 1, -1, false},
                        Case{"a section that is gone", GameType::FLOW, 7, 1, false},
                        Case{"a level past the section", GameType::FLOW, 1, 3, false},
                        Case{"a game not listed", GameType::SUDOKU, 0, 0, false},
                        Case{"a place to go on", GameType::FLOW, 1, 2, true}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case so that the count below belongs to that case alone. After the last
    // case the list still holds its one load, which is checked behind the loop.
    Loads::list().clear();
    GameData::SetLastPlayGame(c.game);
    // The unknown game stands for a player without a record, so there is no section or level to
    // store for it.
    if (c.game != GameType::UNKNOW) {
      GameData::SetLastPlaySection(c.game, c.section);
      GameData::SetLastPlayLevel(c.game, c.level);
    }
    home->OnLastPlayContinueClick();
    EXPECT_EQ(Loads::list().size(), c.starts ? 1u : 0u);
  }
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"FLOW 1 2"}));

  // The card's own line: game, section and level number.
  GameData::SetLastRealPlayGame(GameType::FLOW);
  // The section is still index 1 from the last case above. The level is stored from 0 and shown
  // from 1, so index 1 reads as 2.
  GameData::SetLastPlayLevel(GameType::FLOW, 1);
  ASSERT_TRUE(home->lastPlay->FillLastPlay(home->gameInfos));
  EXPECT_EQ(home->lastPlay->textLastLevel->text, "FLOW Section 1-2");
  EXPECT_FALSE(home->lastPlay->FillLastPlay(home->gameInfos));  // once per card
}

// Connects unlocking to announcing: the player data's hook puts an unlocked game into the pending
// queue, and the dialog logic, set up with the unlock entry alone, shows what waits there. With no
// other entry, no other dialog can come between the announcements.
class UnlockAnnouncementTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    Games({"FLOW", "TANGRAM", "PLUMBER"});
    PlayerHooks::Get().queueUnlockedGame = PendingShowQueue::AddUnlockedGame;
    DialogLogic::Instance()->Initialize({DialogLogic::Entry(UnlockGameLogic::Instance())});
  }
  // The cast gives null for an empty stack and for any other context on top, so both count as not
  // announcing.
  bool Announcing(const char* game) {
    auto* top = dynamic_cast<UnLockNewGameViewContext*>(Top());
    return top != nullptr && top->GameName == game;
  }
  // Calls the close handler directly and then gives a second, enough for the view to leave and for
  // the next waiting announcement to come up.
  void CloseAnnouncement() {
    engine::Object* o = UIManager::Instance().GetView(UIType::UnLockNewGameView, false);
    o->GetComponent<UnLockNewGameView>()->OnBtnCloseClicked();
    runtime_.StepSeconds(1);
  }
};

TEST_F(UnlockAnnouncementTest, GamesUnlockedInAGameAreAnnouncedInOrderBackHomeAndSurviveARestart) {
  // Away from the "Home" scene an unlock only joins the queue; the scene name is what holds the
  // announcement back.
  SceneManager::activeSceneName = "FlowGamePlay";
  GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, true);
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::levelup, true);
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::levelup, true);  // again
  // PLUMBER was unlocked twice but waits once, and the games keep the order in which they were
  // unlocked.
  EXPECT_EQ(PendingShowQueue::UnlockGame(), (std::vector<std::string>{"TANGRAM", "PLUMBER"}));

  // A new run.
  Restart();
  SceneManager::activeSceneName = "Home";
  OpenHome();
  runtime_.StepSeconds(1);  // the enter animation ends and asks the queue
  EXPECT_TRUE(Announcing("TANGRAM"));
  // The announcement also makes its game the current one.
  EXPECT_EQ(LevelManager::gameType, GameType::TANGRAM);
  CloseAnnouncement();
  EXPECT_TRUE(Announcing("PLUMBER"));
  CloseAnnouncement();
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
  // Each game has left the queue, so the next visit home would not announce it again.
  EXPECT_TRUE(PendingShowQueue::UnlockGame().empty());
}

TEST_F(UnlockAnnouncementTest, AGameUnlockedOnTheHomeViewIsAnnouncedAtOnceAndLosesItsLock) {
  HomeView* home = OpenHome();
  // Lets the enter animation finish with an empty queue first, so that the announcement below is
  // caused by the unlock and not by the home view's opening.
  runtime_.StepSeconds(1);
  ASSERT_TRUE(Shown(home->CardOf(GameType::PLUMBER), "contLock"));
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::buy, true);
  // Already empty before a frame runs: on the home view the game is taken out of the queue at
  // once.
  EXPECT_TRUE(PendingShowQueue::UnlockGame().empty());
  runtime_.StepFrames(2);
  EXPECT_TRUE(Announcing("PLUMBER"));
  // The card beneath the announcement is refreshed in place; the home view was not opened again.
  EXPECT_FALSE(Shown(home->CardOf(GameType::PLUMBER), "contLock"));
}

TEST_F(UnlockAnnouncementTest, PlayOnTheAnnouncementStartsANewGameOrOpensItsSections) {
  for (GameType t : {GameType::TANGRAM, GameType::PLUMBER}) RecordLoads(t);
  GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, false);
  GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::buy, false);
  // This one completed level is the difference between the two games: TANGRAM, never played,
  // starts at level 0 0, while PLUMBER opens its section list.
  GameData::SetLevelCompleted(GameType::PLUMBER, 0, 0);
  OpenHome();
  // Looks the view up at each call, because the stack is emptied and the announcement pushed anew
  // between the two uses.
  auto view = [] {
    return UIManager::Instance().GetView(UIType::UnLockNewGameView, false)->GetComponent<UnLockNewGameView>();
  };
  ContextManager::Instance().Push(std::make_shared<UnLockNewGameViewContext>("TANGRAM"));
  runtime_.StepFrames(2);
  view()->OnBtnPlayGameClicked();
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"TANGRAM 0 0"}));

  ContextManager::Instance().PopAll();
  OpenHome();
  ContextManager::Instance().Push(std::make_shared<UnLockNewGameViewContext>("PLUMBER"));
  runtime_.StepFrames(2);
  view()->OnBtnPlayGameClicked();
  // The stack is empty right after the click and the section list arrives only later, within the
  // half second stepped below.
  EXPECT_EQ(ContextManager::Instance().Count(), 0);
  runtime_.StepSeconds(0.5);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SectionSelectViewContext>());
}

}  // namespace

namespace {

TEST_F(HomeViewTest, ComingBackFromTheSectionsOrAGameShowsTheBackInterstitialAndFromADialogNot) {
  Games({"FLOW"});
  for (auto [from, shown] : {std::pair{&UIType::SectionSelectView, true}, std::pair{&UIType::GameView, true},
                             std::pair{&UIType::UnLockNewGameView, false}}) {
    SCOPED_TRACE(from->Name());
    ContextManager::Instance().PopAll();
    runtime_.StepFrames(1);
    // Sets the previous view by hand in place of a real visit to it, after the stack is emptied
    // and just before the home view opens and looks at it.
    BaseContext::SetLastViewType(from);
    // Without this an interstitial logged in an earlier case would also be found in the last one,
    // which expects none.
    log_.Clear();
    OpenHome();
    // The log line is the only trace of the advertisement that the test reads, so its wording,
    // unit number and source name all have to match.
    EXPECT_EQ(log_.Contains("ShowInterstitial >>> unitid=263, from=homepage"), shown);
  }
}

}  // namespace
