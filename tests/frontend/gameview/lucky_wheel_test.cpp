// The lucky wheel sits in the settlement's wheel container and drives the panel.
#include <gtest/gtest.h>

#include "frontend/economy/reward_views.h"
#include "frontend/gameview/level_settlement_view.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

class LuckyWheelTest : public GameViewFixture {
 protected:
  void SetUp() override { StartUp(); }
};

TEST_F(LuckyWheelTest, TheWheelsPrizeFliesIntoThePanelAndLeadsOn) {
  Start(0, 1);
  ASSERT_TRUE(Tap("Board"));
  StepSeconds(2.5);
  LevelSettleMentView* settlement = Find<LevelSettleMentView>();
  ASSERT_NE(settlement, nullptr);
  auto controls = engine::Object::FindAllComponents<LuckyWheelControl>(true);
  auto wheels = engine::Object::FindAllComponents<LuckyWheelView>(true);
  ASSERT_EQ(controls.size(), 1u);
  ASSERT_EQ(wheels.size(), 1u);
  ASSERT_TRUE(controls[0]->isLevelUp);
  EXPECT_EQ(controls[0]->isLevelUp(), settlement->IsLevelUp());

  const int coins = GameData::GetPlayerData().GetCoin();
  ASSERT_TRUE(wheels[0]->flyCoin);
  wheels[0]->flyCoin(40);
  StepSeconds(4);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins + 40);
  // The last coin moved on to the next level.
  EXPECT_EQ(LevelManager::currentLevel, 2);
  EXPECT_TRUE(TopIs(UIType::GameView));
}

}  // namespace
}  // namespace gameview_test
