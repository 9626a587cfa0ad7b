// The settings view: every switch stored under its key and read back in a new run, the
// language entry, the hidden test entry's tap order, the device id copied, and the log viewer
// kept to debug builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/audio/audio_manager.h"
#include "app/audio/music_controller.h"
#include "app/locale/view/language_setting_view.h"
#include "app/widgets/skin.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "tests/frontend/select/front_fixture.h"

namespace {

// Works on the real settings view, partly by tapping its controls and partly by setting them
// directly. The view under test is looked up anew after each reopening.
class SettingViewTest : public FrontFixture {
 protected:
  void SetUp() override {
    FrontFixture::SetUp();
    LanguageSettingView::RegisterTemplate();
    StandIn(UIType::TestInfoView);
    // The tap progress is static and outlives views and tests, so each test has to start it from
    // zero.
    SettingView::orderIndex = 0;
    World();
  }
  SettingView* Settings() { return View<SettingView>(UIType::SettingView); }
  // Empties the stack, gives the old view a frame to go, then opens a new one. Pointers to the
  // earlier view must not be used afterwards; callers ask Settings() again.
  void Reopen() {
    ContextManager::Instance().PopAll();
    runtime_.StepFrames(1);
    Open<SettingViewContext>();
  }
};

TEST_F(SettingViewTest, EverySwitchIsStoredUnderItsKeyAndReadBackInANewRun) {
  Open<SettingViewContext>();
  SettingView* view = Settings();
  ASSERT_NE(view, nullptr);
  // A fresh install: all on but the night skin.
  EXPECT_TRUE(view->toggleSound->isOn());
  EXPECT_TRUE(view->toggleMusic->isOn());
  EXPECT_TRUE(view->toggleNotification->isOn());
  EXPECT_FALSE(view->toggleNightMode->isOn());

  view->toggleSound->SetIsOn(false);
  view->toggleMusic->SetIsOn(false);
  view->toggleNotification->SetIsOn(false);
  view->toggleNightMode->SetIsOn(true);
  // Sound and music are stored as muted, so off is 1, while notifications and night mode are
  // stored as on, so off is 0.
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_SOUND_EFFECT"), 1);
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_MUSIC_EFFECT"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_NOTIFICATION_SWITCH", -1), 0);
  EXPECT_EQ(prefs_->GetInteger("KEY_NIGHT_MODE"), 1);
  EXPECT_TRUE(AudioManager::IsMuted());
  EXPECT_TRUE(MusicController::IsMuted());
  EXPECT_TRUE(SkinManager::isNightMode());

  // After the new run the values can only come from the store, so the reopened view shows whether
  // each key is read with the same sense it was written.
  Restart();
  Reopen();
  view = Settings();
  EXPECT_FALSE(view->toggleSound->isOn());
  EXPECT_FALSE(view->toggleMusic->isOn());
  EXPECT_FALSE(view->toggleNotification->isOn());
  EXPECT_TRUE(view->toggleNightMode->isOn());

  view->toggleSound->SetIsOn(true);
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_SOUND_EFFECT", -1), 0);
}

// Every switch shows one knob, at the right while on and at the left while off, whether the
// state came from a tap or was set quietly by the view.
TEST_F(SettingViewTest, ASwitchShowsOneKnobAtTheSideOfItsState) {
  Open<SettingViewContext>();
  runtime_.StepFrames(1);
  SettingView* view = Settings();
  ASSERT_NE(view, nullptr);
  // The centre of an object's rectangle across, in the switch's own space.
  auto centreIn = [](engine::Object& o, engine::Object& within) {
    // Adds the local x of the object and of each parent below the switch: a knob at 20 in a track
    // at 5 gives 25 when its own centre is 0. Scale and rotation are not taken into account.
    float x = o.rectTransform()->rect().center().x;
    for (engine::Object* at = &o; at != nullptr && at != &within; at = at->parent()) {
      x += at->transform().localPosition().x;
    }
    return x;
  };
  // Where the knobs drawn lie from the switch's middle.
  auto knobsShown = [&](engine::Toggle& toggle) {
    std::vector<float> xs;
    engine::Object& o = toggle.object();
    const float middle = o.rectTransform()->rect().center().x;
    for (engine::UIImage* image : o.GetComponentsInChildren<engine::UIImage>()) {
      // Counts only images really drawn with the knob's sprite, so a second knob left visible
      // gives a second entry and fails the size check.
      if (image->IsActiveAndEnabled() && image->activeSprite() == "Circle") {
        xs.push_back(centreIn(image->object(), o) - middle);
      }
    }
    return xs;
  };
  for (engine::Toggle* toggle : {view->toggleSound.Get(), view->toggleMusic.Get(), view->toggleNotification.Get(),
                                 view->toggleNightMode.Get()}) {
    ASSERT_NE(toggle, nullptr);
    SCOPED_TRACE(toggle->object().parent()->name());
    for (bool quietly : {false, true}) {
      // Off, on, off passes through both changes whatever the starting state. A switch that starts
      // on is tapped three times; the night switch starts off, so its first step needs no tap.
      for (bool on : {false, true, false}) {
        if (quietly) {
          // Sets the state without telling listeners, so the knob has to follow the state itself
          // and not the change event.
          toggle->SetOnWithoutNotify(on);
        } else if (toggle->isOn() != on) {
          // A tap flips the switch, so it is sent only when the state differs; the point is worked
          // out again for each tap.
          const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(toggle->object());
          ASSERT_TRUE(at.has_value());
          input_.TapAt(*at);
        }
        runtime_.StepFrames(1);
        ASSERT_EQ(toggle->isOn(), on);
        const std::vector<float> xs = knobsShown(*toggle);
        ASSERT_EQ(xs.size(), 1u) << (on ? "on" : "off");
        if (on) {
          EXPECT_GT(xs[0], 0) << "on";
        } else {
          EXPECT_LT(xs[0], 0) << "off";
        }
      }
    }
  }
}

TEST_F(SettingViewTest, TheLanguageEntryOpensTheLanguageView) {
  Open<SettingViewContext>();
  ASSERT_TRUE(input_.Tap("CanvasRoot/SettingView/Content/Language"));
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<LanguageSettingViewContext>());
}

// Progress is counted in SettingView::orderIndex, one step for each right tap, and the test view
// opens when the order is complete.
TEST_F(SettingViewTest, TheHiddenTestEntryFollowsItsTapOrder) {
  const auto& order = SettingView::testOrder;
  struct Case {
    const char* name;
    std::vector<int> taps;
    bool opens;
  };
  std::vector<int> right(order.begin(), order.end());
  std::vector<int> wrongLast = right;
  // The remainder keeps the wrong number among the spots 0 to 3, so it is a real tap on a wrong
  // spot: 3 becomes 0, 1 becomes 2.
  wrongLast.back() = (wrongLast.back() + 1) % 4;
  // A wrong tap that equals the first number starts a new attempt.
  std::vector<int> restarted = {order[0], order[1], order[0]};
  // After first, second, first, the rest of the order follows from its second number, so the third
  // tap has to count as the first of the new attempt.
  restarted.insert(restarted.end(), order.begin() + 1, order.end());
  for (const Case& c : {Case{"the order", right, true}, Case{"a wrong last tap", wrongLast, false},
                        Case{"a new start after a wrong tap", restarted, true}}) {
    SCOPED_TRACE(c.name);
    // Progress left by the case before would shift this one, so it starts from zero.
    SettingView::orderIndex = 0;
    Reopen();
    for (int tap : c.taps) ASSERT_TRUE(input_.Tap("CanvasRoot/SettingView/Content/testSpot" + std::to_string(tap)));
    EXPECT_EQ(ContextManager::Instance().IsCurrentContext<TestInfoViewContext>(), c.opens);
  }
  // The progress survives closing and reopening the view.
  SettingView::orderIndex = 0;
  Reopen();
  // Four taps go to one view and four to the next; Settings() is called for each tap so that it
  // reaches the view now open.
  for (int i = 0; i < 4; ++i) Settings()->onOpenTest(order[static_cast<size_t>(i)]);
  Reopen();
  for (int i = 4; i < 8; ++i) Settings()->onOpenTest(order[static_cast<size_t>(i)]);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<TestInfoViewContext>());
}

// The back arrow tapped where a player taps it, at its centre, closes the view, at both
// screen sizes; nothing else takes the tap.
TEST_F(SettingViewTest, TheBackArrowTappedAtItsCentreClosesTheView) {
  for (engine::Vector2 screen : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920}}) {
    SCOPED_TRACE(screen.x);
    ui_.SetScreenSize(screen);
    // The zero set here is what the last check compares with: a tap that counted as a step of the
    // hidden order would move it.
    SettingView::orderIndex = 0;
    Reopen();
    runtime_.StepFrames(1);
    ASSERT_TRUE(ContextManager::Instance().IsCurrentContext<SettingViewContext>());
    ASSERT_TRUE(input_.Tap("CanvasRoot/SettingView/Content/btnBack"));
    EXPECT_EQ(ContextManager::Instance().FindContext(UIType::SettingView), nullptr);
    EXPECT_EQ(SettingView::orderIndex, 0) << "a test spot took the tap";
  }
}

// The hidden spots lie clear of every control: no spot's rectangle meets a button's or a
// switch's, so each control takes every tap on it.
TEST_F(SettingViewTest, TheHiddenTestSpotsCoverNoControl) {
  using Box = std::array<engine::Vector2, 4>;
  // Takes the smallest and largest coordinates over all four corners, so the result does not
  // depend on the order in which they are given.
  auto bounds = [](engine::Object& o) {
    const Box c = engine::GetScreenCorners(*o.rectTransform());
    engine::Vector2 lo = c[0], hi = c[0];
    for (const engine::Vector2& p : c) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return std::pair{lo, hi};
  };
  for (engine::Vector2 screen : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920}}) {
    SCOPED_TRACE(screen.x);
    ui_.SetScreenSize(screen);
    // Opened again after the size change, with a frame to lay out, so that the corners measured
    // belong to this screen.
    Reopen();
    runtime_.StepFrames(1);
    engine::Object& root = Settings()->object();
    std::vector<engine::Object*> controls;
    for (engine::Selectable* s : root.GetComponentsInChildren<engine::Selectable>()) {
      // Leaves out the spots by their name prefix, since they would otherwise be compared with
      // themselves.
      if (s->object().name().rfind("testSpot", 0) != 0) controls.push_back(&s->object());
    }
    // Guards against an empty search: with no controls found, the overlap loop below would pass
    // without checking anything.
    ASSERT_GT(controls.size(), 10u);
    for (int i = 0; i < 4; ++i) {
      engine::Object* spot = root.FindChild("Content/testSpot" + std::to_string(i));
      ASSERT_NE(spot, nullptr);
      const auto [slo, shi] = bounds(*spot);
      // Clear of the controls must not mean shrunk to nothing: a spot needs at least 54 units on
      // the 540 screen and 108 on the 1080 one.
      EXPECT_GE(shi.x - slo.x, screen.x / 10) << "spot " << i << " too small to find";
      for (engine::Object* control : controls) {
        const auto [clo, chi] = bounds(*control);
        // Two boxes meet when they overlap on both axes. The comparisons are strict, so a spot
        // ending at 100 beside a control starting at 100 does not count.
        const bool meets = slo.x < chi.x && clo.x < shi.x && slo.y < chi.y && clo.y < shi.y;
        EXPECT_FALSE(meets) << "testSpot" << i << " over " << control->parent()->name() << "/" << control->name();
      }
    }
  }
}

TEST_F(SettingViewTest, TheDeviceIdIsCopiedToTheClipboard) {
  auto clipboard = std::make_unique<engine::MemoryClipboard>();
  // Install takes ownership, so a plain pointer is kept for reading; it must not be used after the
  // clipboard is replaced at the end.
  engine::MemoryClipboard* clip = clipboard.get();
  engine::Platform::Install(std::move(clipboard));
  Open<SettingViewContext>();
  const std::string id = Settings()->deviceID->text;
  // An empty id would equal an untouched clipboard, so the comparison after the tap needs this
  // check first.
  EXPECT_FALSE(id.empty());
  ASSERT_TRUE(input_.Tap("CanvasRoot/SettingView/Content/DeviceRow/btnCopy"));
  EXPECT_EQ(clip->GetText(), id);
  engine::Platform::Install(std::unique_ptr<engine::Clipboard>());
}

TEST_F(SettingViewTest, TenSoundChangesShowTheLogViewerOnlyOnADebugBuild) {
  Open<SettingViewContext>();
  SettingView* view = Settings();
  // The switch starts on and the first value is off, so all ten calls are real changes. The last
  // one leaves it on, so the second round starts from the same state.
  for (int i = 0; i < 10; ++i) view->toggleSound->SetIsOn(i % 2 == 1);
  EXPECT_EQ(SettingView::reporterObj.Get(), nullptr);

  host_->debugMode = true;
  // The host's flag takes effect through this call, so it follows each change of the flag, here
  // and at the end, where debug mode is switched off again.
  DebugLog::ReadDebugMode();
  Reopen();
  view = Settings();
  for (int i = 0; i < 10; ++i) view->toggleSound->SetIsOn(i % 2 == 1);
  ASSERT_NE(SettingView::reporterObj.Get(), nullptr);
  EXPECT_TRUE(SettingView::reporterObj->IsActiveSelf());
  host_->debugMode = false;
  DebugLog::ReadDebugMode();
}

}  // namespace
