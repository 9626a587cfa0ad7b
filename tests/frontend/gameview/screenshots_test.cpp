// The shell's screens at the two reference sizes, written as PNG files when COGMERE_SHOTS
// names a folder (./scripts/shots does). Each step also checks that the screen it draws is
// the one on top, so the run is a test in its own right.
#include <gtest/gtest.h>

#include "frontend/gameview/level_settlement_view.h"
#include "frontend/gameview/pause_view.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

template <int W, int H>
class ShellScreens : public GameViewFixture {
 protected:
  ShellScreens() : GameViewFixture({W, H}) {}

  void Walk() {
    // A level-up on the first win: the reward panel; none on the second: the buttons.
    settings_->gameExperience = std::make_shared<GameExpConfig>();
    settings_->gameExperience->sectionName = "easy,hard";
    settings_->gameExperience->experience = "12,12";
    settings_->gameExperience->Init();
    StartUp();
    Start(0, 1);
    StepSeconds(0.5);
    ASSERT_TRUE(TopIs(UIType::GameView));
    Shot("gameview");

    ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/TopBar/btnPause"));
    ASSERT_TRUE(TopIs(UIType::PauseView));
    Shot("pause");
    ASSERT_TRUE(Tap("CanvasRoot/PauseView/Content/Panel/btnResume"));

    GameData::GetPlayerData().SetValues(GameData::GetPlayerData().GetLevel(), GameData::GetPlayerData().GetExp(), 10);
    ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnHint"));
    StepSeconds(0.5);
    ASSERT_TRUE(TopIs(UIType::VideoADPromoView));
    Shot("hintpromo");
    ContextManager::Instance().Pop(UIType::VideoADPromoView, true);
    StepSeconds(0.5);

    ASSERT_TRUE(Tap("Board"));
    StepSeconds(2.6);
    ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
    ASSERT_TRUE(Find<LevelSettleMentView>()->RewardPanelShown());
    Shot("settlement_levelup");
    ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/goldPanel/btnNoThanks"));
    StepSeconds(4);
    ASSERT_TRUE(TopIs(UIType::GameView));

    ASSERT_TRUE(Tap("Board"));
    StepSeconds(2.6);
    ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
    ASSERT_TRUE(Find<LevelSettleMentView>()->ButtonsShown());
    Shot("settlement");
  }
};

using PhoneScreens = ShellScreens<540, 960>;
using LargeScreens = ShellScreens<1080, 1920>;

TEST_F(PhoneScreens, GameViewPauseHintOfferAndSettlements) { Walk(); }
TEST_F(LargeScreens, GameViewPauseHintOfferAndSettlements) { Walk(); }

}  // namespace
}  // namespace gameview_test
