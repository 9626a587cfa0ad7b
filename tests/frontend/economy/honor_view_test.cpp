// Honours: ranks by player level, the badge's last-shown rank and its change effect, the
// passed-players line, the strip's scroll positions and scroll-back, and the game rows.
#include <memory>
#include <string>

#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "data/player/prefs_store.h"
#include "economy/missions/honor_logic.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/honor_view.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "tests/economy/economy_fixture.h"
#include "tests/frontend/economy/game_icon_checks.h"

namespace {

// Checks how a player level becomes an honour rank and how that rank reaches the badge, the strip
// and the stored preferences. The first tests are tables over pure functions; the others set up a
// level or completed game levels, open the view or create a badge, and read the sprites and texts
// that result. The last-shown rank is stored state that links one badge to the next, so the order
// in which badges are created matters, and the fixture resets it around each test.
TEST(HonorRanks, FollowThePlayerLevel) {
  const struct {
    int level;
    int rank;
  } cases[] = {{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {14, 3},
               {15, 4}, {19, 4}, {20, 5}, {49, 10}, {50, 11}, {100, 11}, {-3, 0}};
  // The thresholds pinned here are 3, 5, 9, 15, 20 and 50: level 8 is still rank 2 and level 9 is
  // rank 3. Below level 3, negatives included, the rank is 0, and from 50 on it stays at 11.
  for (const auto& c : cases) EXPECT_EQ(HonorLogic::GetHonorIndexOfLevel(c.level), c.rank) << c.level;
}

// Cells are 240 wide and rank r sits two cells further on, so its middle is (r + 2.5) * 240. Rank
// 3 in a width of 720 gives 1320 - 360 = 960, negated. Rank 11 in 1500 would give 2490 but is held
// at 3840 - 1500 = 2340.
TEST(HonorStrip, ScrollCentresTheRankWithinTheStrip) {
  const struct {
    int rank;
    float width;
    float x;
  } cases[] = {{0, 720, -240},   {11, 720, -2880}, {3, 720, -960}, {11, 300, -3090},
               {11, 1500, -2340},  // capped at the last page of the 3840-unit strip
               {5, 5000, 0}};      // a view port wider than the strip
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(HonorView::ScrollXFor(c.rank, c.width), c.x) << c.rank << " " << c.width;
  }
}

class HonorViewTest : public EconomyFixture {
 protected:
  void SetUp() override {
    StartUp();
    // Also done in TearDown: a rank left by another test would make the first badge show or
    // celebrate the wrong change.
    HonorLogic::ResetLastHonor();
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    ViewTemplates::CreateUIRoot();
    runtime.Step();
  }
  void TearDown() override { HonorLogic::ResetLastHonor(); }

  HonorView* Open() {
    ContextManager::Instance().Push(std::make_shared<HonorViewContext>());
    // The frames come before the lookup so that the pushed context has its view by then.
    runtime.StepFrames(2);
    return UIManager::Instance().GetView(UIType::HonorView, false)->GetComponent<HonorView>();
  }
  // Creates a new badge on every call and leaves earlier ones on the canvas, which lets a test
  // compare entries.
  HonorButton* Badge(bool gameView) {
    engine::Object* badge =
        engine::Instantiate(gameView ? EconomyTemplates::kGameHonorButtonPath : EconomyTemplates::kHonorButtonPath,
                            UIManager::Instance().GetCanvasRoot());
    return badge->GetComponent<HonorButton>();
  }
  // Raises the player one point of experience at a time with a table where a level costs 1 and
  // pays no coins. It cannot lower a level, and the target must stay within the maximum of 13,
  // because the loop ends only when the level is reached.
  void LevelTo(int level) {
    settings_->userLevel->level = "1,2,3,4,5,6,7,8,9,10,11,12";
    settings_->userLevel->experience = "1,1,1,1,1,1,1,1,1,1,1,1";
    settings_->userLevel->coin = "0,0,0,0,0,0,0,0,0,0,0,0";
    settings_->userLevel->Init();
    Player().SetMaxLevel(13);
    while (Player().GetLevel() < level) Player().AddExp(1, XpChangeType::daily);
  }
};

TEST_F(HonorViewTest, TheGameBadgeCelebratesARankGainedSinceTheHomeBadge) {
  LevelTo(5);
  HonorButton* home = Badge(false);
  EXPECT_EQ(home->honor.Get()->sprite, "honor_2");
  EXPECT_EQ(HonorLogic::GetLastHonor(), 2);
  LevelTo(9);
  HonorButton* game = Badge(true);
  EXPECT_EQ(game->honor.Get()->sprite, "honor_2");  // the rank last shown
  // Creating the game badge does not update the rank; this call starts the effect, and the new
  // sprite and the stored rank 3 are checked a second later.
  game->showHonorChangedAnimIfNeed();
  EXPECT_TRUE(game->honorChangeParticle.Get()->IsActiveSelf());
  runtime.StepSeconds(1.0);
  EXPECT_EQ(game->honor.Get()->sprite, "honor_3");
  EXPECT_EQ(HonorLogic::GetLastHonor(), 3);
  // A later entry shows rank 3 with no effect.
  HonorButton* again = Badge(true);
  again->showHonorChangedAnimIfNeed();
  EXPECT_EQ(again->honor.Get()->sprite, "honor_3");
  EXPECT_FALSE(again->honorChangeParticle.Get()->IsActiveSelf());
}

TEST_F(HonorViewTest, TheBadgeOpensTheViewCentredOnTheCurrentRank) {
  LevelTo(9);
  HonorButton* home = Badge(false);
  home->object().GetComponent<engine::Button>()->onClick.Emit();
  runtime.StepFrames(20);
  EXPECT_EQ(Sent("honor_click"), (std::vector<SentParams>{{{"from", "homepage"}}}));
  EXPECT_EQ(prefs_->GetInteger(PrefsStore::KEY_HONOR_CLICKED), 1);
  HonorView* view = UIManager::Instance().GetView(UIType::HonorView, false)->GetComponent<HonorView>();
  ASSERT_NE(view, nullptr);
  // Twelve ranks, 0 to 11, plus four more cells. Rank r is child r + 2, which is why rank 3 is
  // looked up at child 5 below.
  EXPECT_EQ(view->content.Get()->childCount(), 16);
  const float w = view->viewPort.Get()->rectTransform()->rect().width;
  EXPECT_FLOAT_EQ(view->content.Get()->transform().localPosition().x, HonorView::ScrollXFor(3, w));
  // The cell of the current rank shows its level in the current panel.
  auto* current = view->content.Get()->GetChild(5)->GetComponent<HonorItem>();
  EXPECT_TRUE(current->currentLevelPanel.Get()->IsActiveSelf());
  EXPECT_EQ(current->currentLevelText.Get()->text, "LV.9");
  EXPECT_EQ(current->honorIcon.Get()->sprite, "honor_3");
  EXPECT_EQ(view->content.Get()->GetChild(4)->GetComponent<HonorItem>()->honorIcon.Get()->sprite, "honor_2");
  // Rank 4 is not reached yet and gets the grey picture, while the passed rank 2 before it keeps
  // its colour.
  EXPECT_EQ(view->content.Get()->GetChild(6)->GetComponent<HonorItem>()->honorIcon.Get()->sprite, "honor_gray_4");
}

TEST_F(HonorViewTest, ThePassedLineShowsTheStoredFigureWithItsArrow) {
  HonorView* view = Open();
  EXPECT_NE(view->honorDes.Get()->text.find("1%"), std::string::npos);
  EXPECT_EQ(view->riseUpIcon.Get()->sprite, "riseUp");
  EXPECT_EQ(prefs_->GetInteger(HonorLogic::KEY_LAST_PASSED_USER), 1);
  prefs_->SetInteger(HonorLogic::KEY_PASSED_PLAYER, 80);
  prefs_->SetInteger(HonorLogic::KEY_LAST_PASSED_USER, 85);
  // Compares 80 with the 85 shown last, hence the falling arrow, and then stores 80 as the figure
  // for the next comparison.
  view->RefreshPassedText();
  EXPECT_EQ(view->riseUpIcon.Get()->sprite, "riseDown");
  EXPECT_EQ(prefs_->GetInteger(HonorLogic::KEY_LAST_PASSED_USER), 80);
}

TEST_F(HonorViewTest, TheStripGlidesBackFiveSecondsAfterItIsLetGo) {
  LevelTo(9);
  HonorView* view = Open();
  engine::Object* strip = view->content.Get();
  const float home = strip->transform().localPosition().x;
  strip->transform().SetLocalPosition({home - 700, 0, 0});
  view->OnScrollerReleased();
  runtime.StepSeconds(4.9);
  // Just under the five seconds, so the strip must not have moved at all.
  EXPECT_FLOAT_EQ(strip->transform().localPosition().x, home - 700);
  view->OnScrollerPressed();  // pressed again: the wait starts over on release
  view->OnScrollerReleased();
  runtime.StepSeconds(4.9);
  // By now 9.8 s have passed since the first release; without the restart the strip would already
  // be back.
  EXPECT_FLOAT_EQ(strip->transform().localPosition().x, home - 700);
  // Brings the time since the second release to 6.2 s: the wait of five and the glide.
  runtime.StepSeconds(1.3);
  EXPECT_NEAR(strip->transform().localPosition().x, home, 1e-2);
}

TEST_F(HonorViewTest, EachGameRowShowsItsIconOnATileOfItsCardColour) {
  economy_test::StandInGameIcons();
  HonorView* view = Open();
  for (GameProgressInfo* row : view->gamesProgressInfoContent.Get()->GetComponentsInChildren<GameProgressInfo>(true)) {
    SCOPED_TRACE(static_cast<int>(row->gameType));
    economy_test::ExpectIconOnItsTile(row->gameType, row->gameIcon.Get(), row->gameIconBack.Get());
  }
}

// Sections 0 and 2 get three levels each and section 1 gets one: 3 + 3 + 1 = 7 of 12 levels, but
// two complete sections of four.
TEST_F(HonorViewTest, GameRowsCountCompletedSectionsAndLevels) {
  for (int level = 0; level < 3; ++level) {
    GameData::SetLevelCompleted(GameType::FLOW, 0, level);
    GameData::SetLevelCompleted(GameType::FLOW, 2, level);
  }
  GameData::SetLevelCompleted(GameType::FLOW, 1, 0);
  HonorView* view = Open();
  std::vector<GameProgressInfo*> rows =
      view->gamesProgressInfoContent.Get()->GetComponentsInChildren<GameProgressInfo>(true);
  ASSERT_EQ(rows.size(), 3u);
  GameProgressInfo* flow = rows[0];
  EXPECT_EQ(flow->gameType, GameType::FLOW);
  EXPECT_EQ(flow->sectionDes.Get()->text, "2 / 4");
  EXPECT_EQ(flow->levelProgressDes.Get()->text, "7/12");
  EXPECT_NEAR(flow->progressImage.Get()->fillAmount, 7.0f / 12.0f, 1e-5);
  std::vector<HonorCupItem*> cups = flow->sectionsCupContent.Get()->GetComponentsInChildren<HonorCupItem>(true);
  ASSERT_EQ(cups.size(), 4u);
  // Cups are lit by count: the first two.
  EXPECT_EQ(cups[0]->cup.Get()->sprite, "cup_won");
  EXPECT_EQ(cups[1]->cup.Get()->sprite, "cup_won");
  // Section 2 is complete, yet the third cup stays grey, since cups do not stand for particular
  // sections.
  EXPECT_EQ(cups[2]->cup.Get()->sprite, "cup_grey");
}

}  // namespace
