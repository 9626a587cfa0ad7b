/*
 * Builds a burst of two stars by hand, gives each its own end point, and steps the clock through
 * StarAnim's run, sampling the first star on the way and checking at the end that the burst is
 * gone.
 */
#include <gtest/gtest.h>

#include "frontend/gameview/level_settlement_view.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

class StarAnimTest : public GameViewFixture {};

TEST_F(StarAnimTest, StarsFlyGrowFadeAndTheBurstGoes) {
  engine::Object* burst = engine::Object::CreateUI("Burst");
  auto* anim = burst->AddComponent<StarAnim>();
  for (int i = 0; i < 2; ++i) {
    engine::Object* star = engine::Object::CreateUI("star", burst);
    star->transform().SetLocalScale({0.2f, 0.2f, 1});
    anim->stars.push_back(star->AddComponent<engine::UIImage>());
    engine::Object* end = engine::Object::CreateUI("end", burst);
    end->transform().SetPosition({i == 0 ? -3.0f : 3.0f, 2, 0});
    anim->endPoints.push_back(end);
  }
  // A star without an end point is left alone.
  anim->stars.push_back(engine::Object::CreateUI("extra", burst)->AddComponent<engine::UIImage>());
  // The handle turns false once the burst is destroyed; a raw pointer could not be asked that at
  // the end.
  engine::Handle<engine::Object> handle = burst->handle();
  engine::UIImage* first = anim->stars[0];

  StepSeconds(0.15);  // the first frame starts it; the sample falls in the growing part
  EXPECT_GT(first->transform().localScale().x, 0.2f);
  EXPECT_LT(first->transform().localScale().x, 1.0f);
  EXPECT_EQ(first->color.a, 1.0f);
  StepSeconds(0.15);
  EXPECT_LT(first->color.a, 1.0f);
  // The first end point lies at x = -3, so a negative x shows the star moving towards it.
  EXPECT_LT(first->transform().position().x, 0);
  StepSeconds(0.3);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace gameview_test
