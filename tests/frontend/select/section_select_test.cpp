// The section list: progress, badges, locks and prices, the automatic opening of a section, the
// trial mask, what a tap does (start, buy, the coin offer, the unlock view), one start per tap,
// the game view opened once, and the celebration of a section done for the first time.
#include <gtest/gtest.h>

#include "app/base/game_const.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "tests/frontend/economy/coin_flight.h"
#include "tests/frontend/select/front_fixture.h"

namespace {

class SectionSelectTest : public FrontFixture {
 protected:
  SectionSelectView* Sections() { return View<SectionSelectView>(UIType::SectionSelectView); }
  engine::Object* Item(int id) {
    for (auto& item : Sections()->caches) {
      if (item && item->name() == std::to_string(id)) return item.Get();
    }
    return nullptr;
  }
  void Tap(int id) {
    ASSERT_TRUE(input_.Tap("CanvasRoot/SectionSelectView/Content/ScrollView/Viewport/Content/" + std::to_string(id)));
  }
};

// Coins fly onto the coin widget's icon, not the settings gear beside it, and the balance
// counts up as they land, on the home view (a video's coins) and on the section list.
TEST_F(SectionSelectTest, CoinsLandOnTheBalanceWhichCountsUpAsTheyLand) {
  World(100);
  HomeView* home = OpenHome();
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->txtCoin->text, "100");
  engine::Vector3 icon = coin_flight::IconMiddle(*home->goldInfoUI);
  GameData::GetPlayerData().AddCoin(60, CoinChangeType::video, true, 0);
  coin_flight::Flight flight = coin_flight::Watch(runtime_, *home->txtCoin);
  coin_flight::ExpectCountUpOnTheIcon(flight, 100, 160, icon);
  engine::Object* gear = home->object().FindChild("Content/TopBar/btnSetting");
  ASSERT_NE(gear, nullptr);
  const auto g = engine::WorldCorners(*gear->rectTransform());
  EXPECT_FALSE(flight.end.x > g[0].x && flight.end.x < g[2].x && flight.end.y > g[0].y && flight.end.y < g[2].y)
      << "the coins land on the settings gear";

  ContextManager::Instance().PopAll();
  runtime_.StepFrames(1);
  Open<SectionSelectViewContext>(-1, false);
  SectionSelectView* view = Sections();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->txtGold->text, "160");
  icon = coin_flight::IconMiddle(*view->goldInfoUI);
  GameData::GetPlayerData().AddCoin(40, CoinChangeType::mission, true, 0);
  coin_flight::ExpectCountUpOnTheIcon(coin_flight::Watch(runtime_, *view->txtGold), 160, 200, icon);
}

TEST_F(SectionSelectTest, ItemsShowProgressBadgesLocksAndTheAutomaticOpening) {
  World();
  Complete(GameType::FLOW, 1, 10);  // section 2 is next: it opens on its own
  Complete(GameType::FLOW, 2, 4);
  GameData::SetLastPlaySection(GameType::FLOW, 2);
  Open<SectionSelectViewContext>(-1, false);
  SectionSelectView* view = Sections();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->toggleGroup->IsActiveSelf());  // the game has an extension section
  ASSERT_EQ(view->Sections().size(), 4u);         // the main tab first

  EXPECT_TRUE(Shown(Item(1), "imgBadge/Image"));
  EXPECT_FALSE(Shown(Item(1), "progress"));
  EXPECT_EQ(TextOf(Item(2), "progress"), "4/10");
  EXPECT_FALSE(Shown(Item(2), "lock"));
  EXPECT_TRUE(Shown(Item(2), "Image_lastPlay"));
  EXPECT_FALSE(GameLockData::Instance()->IsLock(GameType::FLOW, 2, false));
  EXPECT_TRUE(Shown(Item(3), "lock"));
  EXPECT_TRUE(Shown(Item(3), "mask"));
  EXPECT_EQ(TextOf(Item(3), "unlock/Text"), "500");
  EXPECT_EQ(TextOf(Item(5), "progress"), "0/0");

  // The extension tab lists the extension section and remembers it was seen.
  view->toggleExtend->SetIsOn(true);
  ASSERT_EQ(view->Sections().size(), 1u);
  EXPECT_EQ(view->Sections()[0]->Id, 4);
  EXPECT_TRUE(prefs_->GetInteger("ExtSectionFlag-FLOW") > 0);
}

TEST_F(SectionSelectTest, ATapStartsTheNextLevelOnceAndOpensTheGameViewOnce) {
  World();
  Complete(GameType::FLOW, 1, 3);
  Open<SectionSelectViewContext>(-1, false);
  const engine::Vector2 at = *engine::InputDriver::ScreenPointOf(*Item(1));
  input_.Down(at);
  input_.Up();
  input_.TapAt(at);  // a second tap right after
  Sections()->OnSectionClicked(0, *GameContentManager::Instance().GetSection(GameType::FLOW, 1));
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"FLOW 1 3"}));
  EXPECT_EQ(pushes_, 1);
  EXPECT_EQ(LevelManager::currentSection, 1);
}

TEST_F(SectionSelectTest, ACompletedSectionStartsAtItsResumePointAndAnEmptyOneStartsNothing) {
  World();
  Complete(GameType::FLOW, 1, 10);
  GameData::SetLastLevel(GameType::FLOW, 1, 6);
  Open<SectionSelectViewContext>(-1, false);
  Sections()->OnSectionClicked(0, *GameContentManager::Instance().GetSection(GameType::FLOW, 1));
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"FLOW 1 6"}));

  Loads::list().clear();
  ContextManager::Instance().PopAll();
  Open<SectionSelectViewContext>(-1, false);
  Sections()->OnSectionClicked(3, *GameContentManager::Instance().GetSection(GameType::FLOW, 5));
  EXPECT_TRUE(Loads::list().empty());
  EXPECT_TRUE(log_.Contains("has no levels"));
}

TEST_F(SectionSelectTest, ALockedSectionIsBoughtWhenAffordableElseTheCoinOfferOpens) {
  World(100);
  Open<SectionSelectViewContext>(-1, false);
  // Section 3 costs 500: the coin offer opens, nothing is paid.
  Tap(3);
  EXPECT_EQ(Top()->ViewType().Name(), UIType::VideoADPromoView.Name());
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 100);
  EXPECT_TRUE(GameLockData::Instance()->IsLock(GameType::FLOW, 3, false));
  ContextManager::Instance().Pop(UIType::VideoADPromoView, true);

  SetCoins(500);
  events_.clear();
  Tap(3);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 0);
  EXPECT_FALSE(GameLockData::Instance()->IsLock(GameType::FLOW, 3, false));
  EXPECT_FALSE(Shown(Item(3), "lock"));
  EXPECT_FALSE(Shown(Item(3), "mask"));
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().name, "unlock_section");
  EXPECT_EQ(Param(events_.back(), "method"), "buy");
  EXPECT_TRUE(Loads::list().empty());  // bought, not started

  Tap(3);  // the second tap starts it
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"FLOW 3 0"}));
}

TEST_F(SectionSelectTest, OnATrialGameLaterSectionsLeadToTheUnlockViewUntilTheGameIsBought) {
  World();
  GameData::GetTempUnlockGames().Unlock("TANGRAM", UnlockGameType::trial, false);
  LevelManager::gameType = GameType::TANGRAM;
  Open<SectionSelectViewContext>(-1, false);
  EXPECT_FALSE(Shown(Item(1), "mask"));
  EXPECT_TRUE(Shown(Item(2), "mask"));
  Tap(2);
  ASSERT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockGameViewContext>());
  EXPECT_TRUE(static_cast<UnLockGameViewContext*>(Top())->IsTempUnlock);

  // Bought from the unlock view opened here: the list opens at once.
  SetCoins(300);
  View<UnLockGameView>(UIType::UnLockGameView)->OnBtnUnlockGameClicked();
  runtime_.StepSeconds(1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SectionSelectViewContext>());
  EXPECT_FALSE(Shown(Item(2), "mask"));
  Tap(2);
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"TANGRAM 2 0"}));
}

// The catalogue names difficulties easy to expert; the colour table ranks them NOVICE to
// MASTER. Each section takes its rank's colour by its place among its difficulty's sections; a
// difficulty of neither list takes the game's own colour.
TEST_F(SectionSelectTest, EachSectionTakesItsDifficultysColour) {
  ResponseGameInfo flow;
  flow.GameType = "FLOW";
  flow.Name = "FLOW";
  const char* difficulties[] = {"easy", "easy", "medium", "hard", "expert", "master", "hard", "legend"};
  for (int i = 0; i < 8; ++i) flow.Sections.push_back(Section(i + 1, 10, 0, false, difficulties[i]));
  InitStore(Catalogue({flow}));
  Player();
  Open<SectionSelectViewContext>(-1, false);
  ASSERT_NE(Sections(), nullptr);
  const struct {
    int id;
    const char* key;
  } cases[] = {{1, "NOVICE 0"}, {2, "NOVICE 1"}, {3, "REGULAR 0"}, {4, "ADVANCED 0"},
               {5, "EXPERT 0"}, {6, "MASTER 0"}, {7, "ADVANCED 1"}};
  const auto& table = GameConst::sectionItemColor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_NE(Item(c.id), nullptr);
    EXPECT_EQ(Item(c.id)->GetComponent<engine::UIImage>()->color, table.at(c.key));
  }
  EXPECT_EQ(Item(8)->GetComponent<engine::UIImage>()->color, GameConst::GetGameIconStyle(GameType::FLOW).BgColor);
  // Easy, medium and hard no longer share one colour.
  EXPECT_NE(Item(1)->GetComponent<engine::UIImage>()->color, Item(3)->GetComponent<engine::UIImage>()->color);
  EXPECT_NE(Item(3)->GetComponent<engine::UIImage>()->color, Item(4)->GetComponent<engine::UIImage>()->color);
}

// On a game on trial every section after the first is masked; one that costs nothing shows no
// price of 0, one with a price shows it.
TEST_F(SectionSelectTest, OnATrialGameAFreeSectionShowsNoPrice) {
  ResponseGameInfo tangram;
  tangram.GameType = "TANGRAM";
  tangram.Name = "TANGRAM";
  tangram.Sections = {Section(1, 10, 0, false, "easy"), Section(2, 10, 0, false, "medium"),
                      Section(3, 10, 200, false, "hard")};
  InitStore(Catalogue({tangram}));
  Player();
  GameData::GetTempUnlockGames().Unlock("TANGRAM", UnlockGameType::trial, false);
  LevelManager::gameType = GameType::TANGRAM;
  Open<SectionSelectViewContext>(-1, false);
  ASSERT_NE(Sections(), nullptr);
  EXPECT_TRUE(Shown(Item(2), "mask"));
  EXPECT_FALSE(Shown(Item(2), "unlock")) << "price " << TextOf(Item(2), "unlock/Text");
  EXPECT_TRUE(Shown(Item(3), "mask"));
  EXPECT_TRUE(Shown(Item(3), "unlock"));
  EXPECT_EQ(TextOf(Item(3), "unlock/Text"), "200");
  // The same after the locks are refreshed.
  Sections()->RefreshLocks();
  EXPECT_FALSE(Shown(Item(2), "unlock"));
  EXPECT_TRUE(Shown(Item(3), "unlock"));
}

TEST_F(SectionSelectTest, ASectionDoneForTheFirstTimeGetsItsBadgeWhenTheItemsHaveEntered) {
  World();
  Complete(GameType::FLOW, 1, 10);
  ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(1, false));
  runtime_.StepFrames(2);
  EXPECT_FALSE(Shown(Item(1), "imgBadge/Image"));
  EXPECT_FALSE(Shown(Item(1), "progress"));
  runtime_.StepSeconds(1);
  EXPECT_TRUE(Shown(Item(1), "imgBadge"));
  EXPECT_EQ(Sections()->mContext->newAchSectionId, -1);
  auto* animator = Item(1)->FindChild("imgBadge")->GetComponent<engine::StateAnimator>();
  ASSERT_NE(animator, nullptr);
}

TEST_F(SectionSelectTest, BackGoesHome) {
  World();
  Open<SectionSelectViewContext>(-1, false);
  Sections()->OnBackClicked();
  runtime_.StepSeconds(1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
}

}  // namespace

namespace {

// Coming back from the list below shows the back interstitial with the screen's own origin.
TEST_F(SectionSelectTest, ComingBackFromTheListBelowShowsTheBackInterstitial) {
  struct Case {
    const UIType* from;
    bool sections;  // else the level list
    const char* origin;
    bool shown;
  };
  World();
  LevelManager::currentSection = 1;
  for (const Case& c : {Case{&UIType::LevelSelectView, true, "sectionpage", true},
                        Case{&UIType::SettingView, true, "sectionpage", false},
                        Case{&UIType::GameView, false, "levelpage", true},
                        Case{&UIType::SectionSelectView, false, "levelpage", false}}) {
    SCOPED_TRACE(c.origin);
    ContextManager::Instance().PopAll();
    runtime_.StepFrames(1);
    BaseContext::SetLastViewType(c.from);
    log_.Clear();
    if (c.sections) {
      Open<SectionSelectViewContext>(-1, false);
    } else {
      Open<LevelSelectViewContext>();
    }
    EXPECT_EQ(log_.Contains(std::string("ShowInterstitial >>> unitid=263, from=") + c.origin), c.shown);
  }
}

}  // namespace
