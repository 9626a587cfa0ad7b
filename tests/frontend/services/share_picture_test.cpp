// The shipped share picture: drawn headless from the services' template at its own size.
#include <gtest/gtest.h>

#include "data/content/level_manager.h"
#include "engine/render/image.h"
#include "engine/ui/ui_system.h"
#include "services/share/share_manager.h"
#include "tests/frontend/services/views_fixture.h"

namespace {

class SharePictureTest : public ViewsFixture {};

TEST_F(SharePictureTest, TheLevelPictureIsTheTemplatesPictureAreaInAPng) {
  engine::UiSystem ui(runtime_, {540, 960});
  TarvexShareUtil::ClearCalls();
  LevelManager::gameName = "Plumber";
  LevelManager::currentLevel = 4;
  ShareManager::Instance()->ShareLevelSettleMent(true);
  Frames(2);
  ASSERT_EQ(TarvexShareUtil::Calls().size(), 1u);
  auto picture = engine::LoadImage(TarvexShareUtil::Calls()[0].imagePath);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, static_cast<int>(ServicesTemplates::kSharePictureWidth));
  EXPECT_EQ(picture->height, static_cast<int>(ServicesTemplates::kSharePictureHeight));
  // The white card on the accent ground.
  EXPECT_EQ(picture->At(480, 900), engine::Color::White());
  EXPECT_EQ(picture->At(10, 10), engine::Color::FromBytes(89, 175, 172));
  // The screen was left at its own size.
  EXPECT_EQ(ui.screenSize().x, 540);
}

}  // namespace
