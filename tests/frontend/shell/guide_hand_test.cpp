#include "frontend/shell/guide_hand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/world/renderers.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

// Frames of 0.05 s; samples are taken in the middle of each phase so that the one-frame start
// of a freshly made tween cannot move a phase boundary onto a sample.
class GuideHandTest : public ShellFixture {
 protected:
  GuideHandTest() : ShellFixture(0.05) {
    engine::Object* object = engine::Object::Create("Hand");
    object->AddComponent<engine::WorldSprite>();
    hand = object->AddComponent<GuideHand>();
    hand->HideHand();
  }

  // Steps until `seconds` after the moment `Mark` was called.
  void StepTo(double seconds) {
    while (elapsed + 1e-9 < seconds) {
      runtime.Step();
      elapsed += 0.05;
    }
  }
  void Mark() { elapsed = 0; }

  struct Sample {
    double at;
    bool visible;
    const char* picture;  // nullptr: not checked
    bool running;
  };
  void Expect(const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
      StepTo(s.at);
      EXPECT_EQ(hand->IsHandVisible(), s.visible) << "at " << s.at;
      if (s.picture) {
        EXPECT_EQ(hand->CurrentPicture(), s.picture) << "at " << s.at;
      }
      EXPECT_EQ(hand->IsAnimRunning(), s.running) << "at " << s.at;
    }
  }

  GuideHand* hand = nullptr;
  double elapsed = 0;
};

TEST_F(GuideHandTest, ATwoPointDragShowsThreeSecondsThenHidesOneAndRepeats) {
  const std::vector<engine::Vector3> path{{0, 0, 5}, {2, 0, 5}};
  Mark();
  hand->StartMoveAnim(path, 1.0f);
  Expect({
      {0.25, true, "guide_hand_normal", true},
      {0.75, true, "guide_hand_click", true},
      {1.5, true, "guide_hand_click", true},
  });
  // Half-way through the 1 s move the hand is half-way along the path, at the path's depth.
  EXPECT_NEAR(hand->transform().position().x, 1.0f, 0.15f);
  EXPECT_EQ(hand->transform().position().z, 5.0f);
  Expect({
      {2.25, true, "guide_hand_click", true},
      {2.75, true, "guide_hand_normal", true},
      {3.5, false, nullptr, false},
      {4.25, true, "guide_hand_normal", true},
      {4.75, true, "guide_hand_click", true},
  });
  EXPECT_NEAR(hand->transform().position().x, 0.0f, 1e-4);
  Expect({{7.5, false, nullptr, false}, {8.25, true, nullptr, true}});
}

TEST_F(GuideHandTest, TapAndGlideCyclesHaveTheirOwnPhases) {
  Mark();
  hand->StartTapAnim({3, 4, 0}, 1.5f);
  Expect({
      {0.25, true, "guide_hand_normal", true},
      {0.75, true, "guide_hand_click", true},
      {1.25, true, "guide_hand_normal", true},
      {2.0, false, nullptr, false},
      {2.75, true, "guide_hand_normal", true},
  });
  EXPECT_EQ(hand->transform().position().x, 3.0f);
  hand->StopGuideAnim();

  Mark();
  hand->StartOnlyMoveAnim({{0, 0, 0}, {0, 4, 0}}, 1.0f);
  // The glide never presses: open for 0.5 s, 1 s moving, 0.5 s open, then 1 s hidden.
  Expect({
      {0.25, true, "guide_hand_normal", true},
      {1.0, true, "guide_hand_normal", true},
      {1.75, true, "guide_hand_normal", true},
      {2.5, false, nullptr, false},
      {3.25, true, "guide_hand_normal", true},
  });
}

TEST_F(GuideHandTest, AStopDuringTheDelayNeverShowsTheHand) {
  Mark();
  hand->StartMoveAnimCoroutine({{0, 0, 0}, {1, 1, 0}}, 0.5f, 0.5f);
  Expect({{0.25, false, nullptr, false}});
  hand->StopGuideAnim();
  for (double t = 0.3; t < 5; t += 0.25) Expect({{t, false, nullptr, false}});
}

TEST_F(GuideHandTest, ADelayedStartWaitsThenPlays) {
  Mark();
  hand->PlayTapAfter({1, 1, 0}, 1.2f, 0.5f);
  Expect({{0.3, false, nullptr, false}, {0.75, true, "guide_hand_normal", true}});
}

TEST_F(GuideHandTest, AStopMidCycleHidesAtOnceAndNoCycleFollows) {
  Mark();
  hand->StartMoveAnim({{0, 0, 0}, {1, 0, 0}}, 1.0f);
  Expect({{1.0, true, "guide_hand_click", true}});
  hand->StopGuideAnim();
  EXPECT_FALSE(hand->IsHandVisible());
  for (double t = 1.25; t < 6; t += 0.25) Expect({{t, false, nullptr, false}});
}

TEST_F(GuideHandTest, AStopBeforeAnyStartOnlyHides) {
  hand->ShowHand();
  hand->StopGuideAnim();
  EXPECT_FALSE(hand->IsHandVisible());
  EXPECT_FALSE(hand->IsAnimRunning());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(GuideHandTest, AZeroTapIsOnlyThePause) {
  Mark();
  hand->StartTapAnim({0, 0, 0}, 0);
  Expect({{0.5, false, nullptr, false}, {1.5, false, nullptr, false}});
}

// A start does not stop what runs: the second demonstration replaces the one that replays.
TEST_F(GuideHandTest, TheRepeatReplaysTheDemonstrationStartedLast) {
  Mark();
  hand->StartTapAnim({1, 0, 0}, 0.6f);
  Expect({{0.3, true, nullptr, true}});
  hand->StartTapAnim({9, 0, 0}, 0.6f);
  Expect({{0.5, true, nullptr, true}});
  EXPECT_EQ(hand->transform().position().x, 9.0f);
  // After the pause the replay is the second tap.
  Expect({{2.0, true, nullptr, true}});
  EXPECT_EQ(hand->transform().position().x, 9.0f);
}

}  // namespace
