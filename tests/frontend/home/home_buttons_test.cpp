// The buttons around the home grid: the player strip, the honour badge, the missions with their
// mark and the gift, each tapped through the input driver; and the top bar laid out so that no
// button covers another, the coins or the cards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/task_manager.h"
#include "economy/missions/honor_logic.h"
#include "frontend/economy/honor_view.h"
#include "frontend/economy/mission_view.h"
#include "frontend/economy/player_level_view.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/rect_layout.h"
#include "tests/support/contrast.h"
#include "tests/frontend/home/home_fixture.h"

namespace {

constexpr const char* kTopBar = "CanvasRoot/HomeView/Content/TopBar/";

class HomeButtonsTest : public HomeFixture {
 protected:
  // The fixture's settings with the gift's cool-down and a daily hint mission of two hints.
  void Start(const std::vector<std::string>& types) {
    // Each game gets two sections. The catalogue is stored before StartUp, and the gift and
    // mission settings are filled in before they are handed to it, so the home view opened later
    // finds both.
    std::vector<ResponseGameInfo> games;
    for (const auto& type : types) games.push_back(Game(type, {0, 1}));
    InitStore(Catalogue(std::move(games)));
    std::shared_ptr<ServerData> settings = Settings();
    settings->timedReward = std::make_shared<TimedRewardConfig>();
    settings->timedReward->Init();
    settings->mission = std::make_shared<MissionConfig>();
    settings->mission->dailyHint = std::make_shared<DailyHintMission>(DailyHintMission{2, "halfOff"});
    StartUp(settings);
  }
  static std::string TopBar(const std::string& path) { return kTopBar + path; }
  // Gives null on an empty stack. The callers assert on that before they read the name.
  static const UIType* TopType() {
    BaseContext* top = ContextManager::Instance().PeekContext();
    return top ? &top->ViewType() : nullptr;
  }
  // A view that was never built and one that is built but inactive, itself or through a parent,
  // both count as not shown.
  static bool ViewShown(const UIType& type) {
    engine::Object* o = UIManager::Instance().GetView(type, false);
    return o != nullptr && o->IsActiveInHierarchy();
  }
};

TEST_F(HomeButtonsTest, EachButtonOpensItsView) {
  Start({"FLOW", "NUMBERLINK"});
  // The gift's cool-down is over.
  GameData::SetLastGotReward(engine::WallClock::Now().AddSeconds(-5 * 3600));
  struct Case {
    const char* path;
    const UIType* opens;
  };
  // The table holds pointers to the shared UIType objects, so a case copies no type. The gift has
  // no view of its own name here: with its cool-down over it leads to the SlotView.
  for (const Case& c : {Case{"PlayerInfo", &UIType::PlayerLevelView}, Case{"HonorButton/HonorButton", &UIType::HonorView},
                        Case{"MissionButton/MissionButton", &UIType::MissionView},
                        Case{"GiftButton/GiftButton", &UIType::SlotView}}) {
    SCOPED_TRACE(c.path);
    // The case before ended with PopAll, so the home view has to be pushed again before its
    // buttons can be tapped.
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
    ASSERT_TRUE(input_.Tap(TopBar(c.path)));
    runtime_.StepFrames(2);
    ASSERT_NE(TopType(), nullptr);
    // The context on top and the view on screen are checked apart: a context could be pushed
    // without its view becoming active.
    EXPECT_EQ(TopType()->Name(), c.opens->Name());
    EXPECT_TRUE(ViewShown(*c.opens));
    ContextManager::Instance().PopAll();
    runtime_.StepSeconds(1);
  }
}

TEST_F(HomeButtonsTest, ThePlayerLevelDialogShowsTheLevelOfTheStrip) {
  Start({"FLOW"});
  // The values are level 7, no experience and 120 coins, set before the home view opens so that
  // the strip already shows them. The same 7 must then appear in the dialog.
  GameData::GetPlayerData().SetValues(7, 0, 120);
  OpenHome();
  EXPECT_EQ(TextOf(UIManager::Instance().GetView(UIType::HomeView, false), "Content/TopBar/PlayerInfo/imgLevel/txtLevel"), "7");
  // The tap lands on the caption inside the strip, not on the strip itself, so this also shows
  // that the child lets the press through to the button around it.
  ASSERT_TRUE(input_.Tap(TopBar("PlayerInfo/caption")));
  runtime_.StepFrames(2);
  engine::Object* dialog = UIManager::Instance().GetView(UIType::PlayerLevelView, false);
  ASSERT_NE(dialog, nullptr);
  auto* view = dialog->GetComponent<PlayerLevelView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->playerLevel.Get(), nullptr);
  EXPECT_EQ(view->playerLevel.Get()->text, "7");
  // The number reads on the star behind it.
  auto* star = dialog->FindChild("Content/Panel/Badge")->GetComponent<engine::UIImage>();
  // Compares the text colour with the star image's tint only; the pixels of the sprite do not
  // enter into the ratio.
  EXPECT_GE(test_support::ContrastRatio(view->playerLevel.Get()->color, star->color), 3.0f);
}

// The last reward is one hour old, against five hours in EachButtonOpensItsView, where the gift
// opens. The default cool-down must stay between the two for both tests to hold.
TEST_F(HomeButtonsTest, TheGiftOpensNothingWhileItCoolsDown) {
  Start({"FLOW"});
  GameData::SetLastGotReward(engine::WallClock::Now().AddSeconds(-3600));
  OpenHome();
  ASSERT_TRUE(input_.Tap(TopBar("GiftButton/GiftButton")));
  runtime_.StepFrames(2);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
  // Looks through the stack as well as at its top, so a SlotView pushed underneath the home view
  // would also be caught.
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::SlotView), nullptr);
}

TEST_F(HomeButtonsTest, TheMissionMarkShowsWhileARewardCanBeClaimed) {
  Start({"FLOW"});
  OpenHome();
  auto* mission = UIManager::Instance().GetView(UIType::HomeView, false)->GetComponentInChildren<MissionButton>(true);
  ASSERT_NE(mission, nullptr);
  ASSERT_NE(mission->coin.Get(), nullptr);
  // A reward that was already waiting would light the mark by itself and make the steps below
  // prove nothing.
  ASSERT_FALSE(TaskManager::Instance()->hasNewReward());
  EXPECT_FALSE(mission->coin.Get()->object().IsActiveSelf());
  // The daily mission asks for two hints: after the first the count is 1 of 2 and the mark stays
  // off, after the second it is 2 of 2 and the mark comes on, and claiming turns it off. No frame
  // runs in between, so the mark has to follow each change at once.
  TaskDataDailyHint::OnProgress();
  EXPECT_FALSE(mission->coin.Get()->object().IsActiveSelf());
  TaskDataDailyHint::OnProgress();
  EXPECT_TRUE(mission->coin.Get()->object().IsActiveInHierarchy());
  TaskDataDailyHint::Claim();
  EXPECT_FALSE(mission->coin.Get()->object().IsActiveSelf());
}

TEST_F(HomeButtonsTest, TheHomeBadgeMarksTheCurrentRankAsSeen) {
  Start({"FLOW"});
  GameData::GetPlayerData().SetValues(9, 0, 0);
  // Starts the seen rank at 0, away from the rank of level 9, which is index 3. The equality below
  // can then only come from the badge writing the current rank when the home view opens.
  HonorLogic::SetLastHonor(0);
  OpenHome();
  auto* badge = UIManager::Instance().GetView(UIType::HomeView, false)->GetComponentInChildren<HonorButton>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->isGameView);
  EXPECT_EQ(HonorLogic::GetLastHonor(), HonorLogic::GetHonorIndex());
  EXPECT_EQ(HonorLogic::GetHonorIndex(), 3);
  EXPECT_EQ(badge->honor.Get()->sprite, HonorSprites::Icon(3, true));
}

// The world rectangle of an object: left, bottom, right, top.
std::array<float, 4> Bounds(engine::Object* o) {
  // Corner 0 is the bottom left and corner 2 the top right, so two of the four corners give the
  // whole rectangle.
  const auto corners = engine::WorldCorners(*o->rectTransform());
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a right
// edge at 100 and the other's left edge at 100, 100 < 100 is false.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST_F(HomeButtonsTest, NoButtonCoversAnotherTheCoinsOrTheCards) {
  Start({"FLOW", "NUMBERLINK", "PLUMBER"});
  OpenHome();
  // Lets the opening movement end, so that the rectangles are measured at rest.
  runtime_.StepSeconds(1);
  engine::Object* home = UIManager::Instance().GetView(UIType::HomeView, false);
  std::vector<std::pair<std::string, engine::Object*>> parts;
  for (const char* path : {"PlayerInfo", "GoldInfo/GoldInfo", "btnSetting", "HonorButton/HonorButton",
                           "MissionButton/MissionButton", "GiftButton/GiftButton"}) {
    engine::Object* o = home->FindChild(std::string("Content/TopBar/") + path);
    ASSERT_NE(o, nullptr) << path;
    parts.emplace_back(path, o);
  }
  // The first row of cards, where the grid starts.
  for (const char* card : {"FLOW", "NUMBERLINK"}) {
    // The grid has two cards in a row, so PLUMBER, the third game, starts the second row and is
    // left out.
    engine::Object* o = home->FindChild(std::string("Content/ScrollView/Viewport/Grid/") + card);
    ASSERT_NE(o, nullptr) << card;
    parts.emplace_back(card, o);
  }
  // The home view's own rectangle serves as the screen that every part must lie inside.
  const auto screen = Bounds(home);
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto a = Bounds(parts[i].second);
    EXPECT_TRUE(a[0] >= screen[0] && a[2] <= screen[2] && a[1] >= screen[1] && a[3] <= screen[3]) << parts[i].first;
    // Starting at i + 1 compares each pair once and no part with itself: the 8 parts make 28
    // pairs.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(a, Bounds(parts[j].second))) << parts[i].first << " and " << parts[j].first;
    }
  }
}

}  // namespace
