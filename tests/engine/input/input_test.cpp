// Frame input state: touches, the mouse as one finger, keys, multi-touch off.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { in.Reset(); }
  ~InputTest() override { in.Reset(); }
  Input& in = Input::Instance();
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOnePollAtATime) {
  in.FingerDown(3, {10, 20});
  EXPECT_EQ(in.TouchCount(), 0);  // nothing until the poll
  in.Poll();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.WasButtonPressed(MouseButton::Left));

  in.Poll();
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(in.WasButtonPressed(MouseButton::Left));
  EXPECT_TRUE(in.IsButtonHeld(MouseButton::Left));

  in.FingerMove(3, {15, 20});
  in.FingerMove(3, {30, 25});
  in.Poll();
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.TouchAt(0).deltaPosition, Vector2(20, 5));
  EXPECT_EQ(in.PointerPosition(), Vector2(30, 25));

  in.FingerUp(3, {30, 25});
  in.Poll();
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.WasButtonReleased(MouseButton::Left));
  in.Poll();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_EQ(in.PointerPosition(), Vector2(30, 25));
}

TEST_F(InputTest, QuickTapBetweenTwoPollsIsNotLost) {
  in.FingerDown(0, {5, 5});
  in.FingerUp(0, {5, 5});
  in.Poll();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Began);
  in.Poll();
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
}

// A press and moves that arrive between two polls: the touch begins at the press, and the
// moves show in the next frame with their whole delta, ending where the last one went.
TEST_F(InputTest, APressMovedInTheSameFrameBeginsWhereItWentDown) {
  struct Case {
    const char* name;
    std::function<void()> feed;
    int finger;
  };
  const Case cases[] = {
      {"finger", [this] { in.FingerDown(2, {10, 10}); in.FingerMove(2, {40, 10}); in.FingerMove(2, {90, 30}); }, 2},
      {"mouse", [this] { in.MouseDown(MouseButton::Left, {10, 10}); in.MouseMove({40, 10}); in.MouseMove({90, 30}); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in.Reset();
    c.feed();
    in.Poll();
    const Touch* t = in.FindTouch(c.finger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vector2(10, 10));
    EXPECT_EQ(t->deltaPosition, Vector2(0, 0));
    EXPECT_TRUE(in.WasButtonPressed(MouseButton::Left));
    EXPECT_EQ(in.PointerPosition(), Vector2(10, 10));
    in.Poll();
    t = in.FindTouch(c.finger);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_EQ(t->position, Vector2(90, 30));
    EXPECT_EQ(t->deltaPosition, Vector2(80, 20));
    EXPECT_EQ(in.PointerPosition(), Vector2(90, 30));
    in.Poll();
    EXPECT_EQ(in.FindTouch(c.finger)->phase, TouchPhase::Stationary);
  }
}

TEST_F(InputTest, MultiTouchOffSeesOnlyTheFirstFinger) {
  in.SetMultiTouchEnabled(false);
  in.FingerDown(0, {1, 1});
  in.FingerDown(1, {2, 2});
  in.Poll();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).fingerId, 0);
  // The ignored finger stays ignored while held, even after the first one lifts.
  in.FingerUp(0, {1, 1});
  in.FingerMove(1, {3, 3});
  in.Poll();
  in.Poll();
  EXPECT_EQ(in.TouchCount(), 0);
  in.FingerUp(1, {3, 3});
  in.FingerDown(1, {4, 4});
  in.Poll();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).fingerId, 1);

  in.Reset();
  EXPECT_TRUE(in.MultiTouchEnabled());
  in.FingerDown(0, {1, 1});
  in.FingerDown(1, {2, 2});
  in.Poll();
  EXPECT_EQ(in.TouchCount(), 2);
}

TEST_F(InputTest, MouseIsOneFingerAndAFreeMouseOnlyMovesThePointer) {
  in.MouseMove({50, 60});
  in.Poll();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_EQ(in.PointerPosition(), Vector2(50, 60));
  in.MouseDown(MouseButton::Left, {50, 60});
  in.MouseMove({70, 60});
  in.MouseDown(MouseButton::Right, {70, 60});
  in.Poll();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.TouchAt(0).position, Vector2(50, 60));
  // The move, and what came after it, wait for the next frame.
  EXPECT_FALSE(in.WasButtonPressed(MouseButton::Right));
  in.Poll();
  EXPECT_EQ(in.TouchAt(0).position, Vector2(70, 60));
  EXPECT_TRUE(in.WasButtonPressed(MouseButton::Right));
  in.MouseUp(MouseButton::Left, {70, 60});
  in.Poll();
  EXPECT_EQ(in.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.IsButtonHeld(MouseButton::Right));
}

TEST_F(InputTest, KeysHeldPressedReleasedAndTheBackKey) {
  in.KeyDown(Key::LeftControl);
  in.KeyDown(Key::Escape);
  in.KeyDown(Key::Escape);  // key repeat
  in.Poll();
  EXPECT_TRUE(in.WasBackPressed());
  EXPECT_TRUE(in.IsControlHeld());
  EXPECT_FALSE(in.IsAltHeld());
  in.KeyUp(Key::Escape);
  in.KeyDown(Key::Escape);  // a second press waits for the next frame
  in.Poll();
  EXPECT_TRUE(in.WasKeyReleased(Key::Escape));
  EXPECT_FALSE(in.WasBackPressed());
  in.Poll();
  EXPECT_TRUE(in.WasBackPressed());
  in.Poll();
  EXPECT_FALSE(in.WasBackPressed());
  EXPECT_TRUE(in.IsKeyHeld(Key::Escape));

  in.ReleaseAll();
  in.Poll();
  EXPECT_FALSE(in.IsControlHeld());
  EXPECT_TRUE(in.WasKeyReleased(Key::Escape));
}

TEST_F(InputTest, TheKeyboardsRepeatsStrikeAHeldKeyAgainWithoutPressingItAgain) {
  in.KeyRepeat(Key::Backspace);  // a key held before the window had the focus
  in.Poll();
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 0);
  EXPECT_FALSE(in.IsKeyHeld(Key::Backspace));

  in.KeyDown(Key::Backspace);
  in.KeyRepeat(Key::Backspace);
  in.KeyRepeat(Key::Backspace);  // a slow frame
  in.Poll();
  EXPECT_TRUE(in.WasKeyPressed(Key::Backspace));
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 3);
  in.KeyRepeat(Key::Backspace);
  in.Poll();
  EXPECT_FALSE(in.WasKeyPressed(Key::Backspace)) << "a repeat is no new press";
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 1);
  in.Poll();
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 0);
  EXPECT_TRUE(in.IsKeyHeld(Key::Backspace));

  // Released, pressed again and repeated between two frames: the new press and its repeat
  // come together in the next frame.
  in.KeyUp(Key::Backspace);
  in.KeyDown(Key::Backspace);
  in.KeyRepeat(Key::Backspace);
  in.Poll();
  EXPECT_TRUE(in.WasKeyReleased(Key::Backspace));
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 0);
  in.Poll();
  EXPECT_EQ(in.KeyStrokes(Key::Backspace), 2);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  in.TypeText("ab");
  in.TypeText("ç");
  in.Poll();
  EXPECT_EQ(in.typedText(), "abç");
  in.Poll();
  EXPECT_EQ(in.typedText(), "");
}

}  // namespace
}  // namespace engine
