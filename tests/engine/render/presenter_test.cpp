/*
 * Runs a presenter against screens that record what they are handed instead of showing it. Most
 * tests draw from a hook in the Draw phase, step the runtime, then compare how often the screen
 * was called. A presenter is declared after its runtime and screen, since it works with both and
 * must go first.
 */
#include "engine/render/presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// Counts what reaches the screen.
class RecordingScreen : public Screen {
 public:
  int Width() const override { return 40; }
  int Height() const override { return 30; }
  // Keeps just the number of commands, as the list is filled anew for the next frame.
  void Present(const DrawList& list) override { presented.push_back(list.Size()); }
  // The size is fixed here, so a subclass that overrides Width() still captures 40 x 30.
  Image Capture(const DrawList& list) override { return RenderToImage(list, 40, 30); }
  std::vector<size_t> presented;
};

TEST(Presenter, ShowsWhatTheDrawHooksAddedThisFrameOnly) {
  Runtime runtime;
  RecordingScreen screen;
  Presenter presenter(runtime, screen);
  presenter.List().SetClearColor(Color{0, 0, 1, 1});
  int frame = 0;
  runtime.AddHook(FramePhase::Draw, "test.draw", [&] {
    ++frame;
    // One rect more in each frame: leftovers would give 1, 3, 6 instead of 1, 2, 3, and no frame
    // equals the one before, which would keep it from the screen.
    for (int i = 0; i < frame; ++i) presenter.List().FillRect({0, 0, 10, 10}, Color{1, 0, 0, 1});
  });
  runtime.StepFrames(3);
  EXPECT_EQ(screen.presented, (std::vector<size_t>{1, 2, 3}));

  const Image last = presenter.CaptureLastFrame();
  ASSERT_EQ(last.width, 40);
  EXPECT_EQ(last.At(5, 5), (Color{1, 0, 0, 1}));
  EXPECT_EQ(last.At(20, 20), (Color{0, 0, 1, 1})) << "the clear colour outlives the frames";
}

// A screen whose size a test can change.
class ResizableScreen : public RecordingScreen {
 public:
  int Width() const override { return width; }
  int width = 40;
};

TEST(Presenter, AFrameThatDrawsTheShownPictureAgainIsNotHandedToTheScreen) {
  Runtime runtime;
  ResizableScreen screen;
  Presenter presenter(runtime, screen);
  // What each frame draws: a rect whose colour the test sets, and text.
  Color rectColor{1, 0, 0, 1};
  std::string text = "still";
  runtime.AddHook(FramePhase::Draw, "test.draw", [&] {
    presenter.List().FillRect({0, 0, 10, 10}, rectColor);
    presenter.List().DrawText(text, {0, 10, 40, 20}, 12, Color::White());
  });
  runtime.StepFrames(3);
  EXPECT_EQ(screen.presented.size(), 1u) << "two unchanged frames after the first";
  EXPECT_EQ(presenter.UnchangedFrames(), 2u);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up and are not undone. The screenshot at the end relies on the green rect and
  // the blue clear colour set here.
  const Change changes[] = {
      {"a command's colour", [&] { rectColor = Color{0, 1, 0, 1}; }},
      {"a text", [&] { text = "moved"; }},
      {"the clear colour", [&] { presenter.List().SetClearColor(Color{0, 0, 1, 1}); }},
      {"the screen's size", [&] { screen.width = 50; }},
  };
  for (const Change& change : changes) {
    const size_t before = screen.presented.size();
    change.apply();
    runtime.Step();
    EXPECT_EQ(screen.presented.size(), before + 1) << change.what;
    // Nothing changed since the last step, so this shows that the new picture has become the one
    // to compare with.
    runtime.Step();
    EXPECT_EQ(screen.presented.size(), before + 1) << change.what << ", then nothing";
  }
  // A screenshot still draws the last frame, unchanged or not.
  const Image shot = presenter.CaptureLastFrame();
  EXPECT_EQ(shot.At(5, 5), (Color{0, 1, 0, 1}));
  // Outside the rect and clear of the glyphs, though within the text's box.
  EXPECT_EQ(shot.At(30, 25), (Color{0, 0, 1, 1}));
}

// A screen that lost its picture gets the frame again, once, although nothing changed.
TEST(Presenter, AScreenThatLostItsPictureIsDrawnAgainOnce) {
  class LosingScreen : public RecordingScreen {
   public:
    // Reports the loss once and resets the flag; if it stayed true, each frame would be drawn
    // again.
    bool TakePictureLost() override { return std::exchange(lost, false); }
    bool lost = false;
  } screen;
  Runtime runtime;
  Presenter presenter(runtime, screen);
  runtime.AddHook(FramePhase::Draw, "test.draw", [&] { presenter.List().FillRect({0, 0, 10, 10}, Color{1, 0, 0, 1}); });
  runtime.StepFrames(2);
  ASSERT_EQ(screen.presented.size(), 1u);
  screen.lost = true;
  runtime.StepFrames(3);
  EXPECT_EQ(screen.presented.size(), 2u);
  // Of five frames the first and the third were presented, which leaves three.
  EXPECT_EQ(presenter.UnchangedFrames(), 3u);
}

TEST(Presenter, RemovesItsHooksWhenDestroyed) {
  Runtime runtime;
  RecordingScreen screen;
  {
    Presenter presenter(runtime, screen);
    runtime.Step();
  }
  // The presenter is gone while the runtime lives on, so a hook left behind would run on a
  // destroyed object.
  runtime.Step();
  // The one frame counted had no commands: an empty first frame is presented too.
  EXPECT_EQ(screen.presented.size(), 1u);
}

TEST(HeadlessScreen, CapturesOffscreenAtItsSize) {
  HeadlessScreen screen(64, 48);
  DrawList list;
  list.SetClearColor(Color::White());
  screen.Present(list);
  const Image image = screen.Capture(list);
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 48);
  // The last pixel of 64 x 48, so the clear colour reaches the far corner.
  EXPECT_EQ(image.At(63, 47), Color::White());
}

}  // namespace
}  // namespace engine
