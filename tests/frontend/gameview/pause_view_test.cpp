// The pause dialog: where each button leads, the sound switch, the red dots and the share.
#include "frontend/gameview/pause_view.h"

#include <gtest/gtest.h>

#include "app/locale/multi_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "frontend/economy/economy_templates.h"

#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

// Drives the pause dialog by tapping widget paths and checks where control goes next. SetUp swaps
// three shell routes for recorders, so a tap that would open the section list, the level list or
// the share leaves a string in routes instead. Each test starts a level, opens the dialog over the
// game view and taps inside it. Where a scene change or the share follows later than the tap, the
// test steps time before it looks. Results are read from routes, the sent events, the mute flag
// and the stored red dots.
class PauseViewTest : public GameViewFixture {
 protected:
  void SetUp() override {
    StartUp();
    ShellRoutes::Get().pushSectionSelect = [this](int id, bool extend) {
      routes.push_back("sections " + std::to_string(id) + (extend ? " extend" : ""));
    };
    ShellRoutes::Get().pushLevelSelect = [this] { routes.push_back("levels"); };
    ShellRoutes::Get().shareAskFriend = [this] {
      routes.push_back("share");
      shareAt = engine::Time::time();
    };
  }
  // Needs the game view on top, because the pause button is tapped there. The checks are EXPECT
  // since a gtest ASSERT cannot be used in a function that returns a value, so a failed tap is
  // reported and the lookup still runs.
  PauseView* OpenPause() {
    EXPECT_TRUE(Tap("CanvasRoot/GameView/Content/TopBar/btnPause"));
    EXPECT_TRUE(TopIs(UIType::PauseView));
    return Find<PauseView>();
  }
  std::string Panel(const char* child) const { return std::string("CanvasRoot/PauseView/Content/Panel/") + child; }

  std::vector<std::string> routes;
  // Engine time of the latest recorded share, -1 until there is one.
  float shareAt = -1;
};

TEST_F(PauseViewTest, EveryButtonLeadsWhereItShould) {
  struct Case {
    const char* button;
    bool backToGame;        // the game view is on top again with working buttons
    const char* route;      // what was opened after the home scene loaded ("" none)
    const char* analytics;  // the event sent for it ("" none)
  };
  const Case cases[] = {
      {"btnResume", true, "", "pause_resume"},
      {"btnClose", true, "", ""},
      {"btnSection", false, "sections -1", "Pause_click"},
      {"btnLevel", false, "levels", "pause_levelselect"},
      {"btnHome", false, "", "pause_home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    routes.clear();
    Start(0, 1);
    OpenPause();
    // Cleared after the dialog is open, so only events sent by the button under test are counted.
    events.clear();
    // The counter runs on across the rows, so the check below compares against this starting
    // value.
    const int resets = TestGameController::resets;
    ASSERT_TRUE(Tap(Panel(c.button)));
    if (c.backToGame) {
      EXPECT_TRUE(TopIs(UIType::GameView));
      ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
      EXPECT_EQ(TestGameController::resets, resets + 1);
      // Both buttons return to the game, but only btnResume reports it: one event for that row,
      // none for btnClose.
      EXPECT_EQ(Sent("pause_resume").size(), std::string(c.analytics).empty() ? 0u : 1u);
    } else {
      // The view stack is already empty before time moves; the home scene is checked only after a
      // further second.
      EXPECT_EQ(ContextManager::Instance().Count(), 0);
      StepSeconds(1);
      EXPECT_EQ(engine::Scenes::ActiveSceneName(), GameConst::SCENE_HOME);
      if (*c.route) {
        EXPECT_EQ(routes, std::vector<std::string>{c.route});
      } else {
        EXPECT_TRUE(routes.empty());
      }
      EXPECT_FALSE(Sent(c.analytics).empty());
      // A failed EXPECT does not stop the test, so this keeps the index below off an empty list.
      if (!Sent(c.analytics).empty()) {
        EXPECT_EQ(Sent(c.analytics)[0].at("from"), "FLOW");
      }
    }
    // The resume and close rows end with the game view still on the stack; emptying it gives the
    // next row a fresh start.
    ContextManager::Instance().PopAll();
    runtime.Step();
  }
}

TEST_F(PauseViewTest, TheSoundSwitch) {
  Start(0, 1);
  PauseView* pause = OpenPause();
  ASSERT_FALSE(AudioManager::IsMuted());
  // The toggle is on when the sound is muted, so playing sound reads as off with the str_SoundOn
  // label.
  EXPECT_FALSE(pause->soundToggle->isOn());
  EXPECT_EQ(pause->txtSound->MultiKey, "str_SoundOn");
  ASSERT_TRUE(Tap(Panel("sound/soundToggle")));
  EXPECT_TRUE(AudioManager::IsMuted());
  EXPECT_TRUE(pause->soundToggle->isOn());
  EXPECT_EQ(pause->txtSound->MultiKey, "str_SoundOff");
  EXPECT_EQ(Sent("pause_sound").size(), 1u);
  ASSERT_TRUE(Tap(Panel("sound/soundToggle")));
  EXPECT_FALSE(AudioManager::IsMuted());
}

// The switch shows the sound's state: a green track with the knob at the right while the sound
// plays, a grey one with the knob at the left while it is muted.
TEST_F(PauseViewTest, TheSoundSwitchShowsItsState) {
  Start(0, 1);
  PauseView* pause = OpenPause();
  engine::Object& toggle = pause->soundToggle->object();
  // Returns the track colour and the knob's horizontal offset from the switch's middle, negative
  // to the left. Inactive pictures are skipped, and a later track overwrites an earlier one.
  auto seen = [&] {
    // The track drawn on top: the last shown rounded picture of the switch.
    engine::Color track = engine::Color::Clear();
    float knob = 0;
    int knobs = 0;
    const float middle = engine::ScreenCenter(*toggle.rectTransform()).x;
    for (engine::UIImage* image : toggle.GetComponentsInChildren<engine::UIImage>()) {
      if (!image->IsActiveAndEnabled()) continue;
      if (image->activeSprite() == "RoundedRect") track = image->color;
      if (image->activeSprite() == "Circle") {
        knob = engine::ScreenCenter(*image->object().rectTransform()).x - middle;
        ++knobs;
      }
    }
    EXPECT_EQ(knobs, 1);
    return std::pair{track, knob};
  };
  // The first pass checks the switch as opened, without a tap; the next two tap once each,
  // covering muting and unmuting.
  for (bool muted : {false, true, false}) {
    SCOPED_TRACE(muted ? "muted" : "sound on");
    if (pause->soundToggle->isOn() != muted) {
      ASSERT_TRUE(Tap(Panel("sound/soundToggle")));
    }
    runtime.StepFrames(1);
    ASSERT_EQ(AudioManager::IsMuted(), muted);
    const auto [track, knob] = seen();
    if (muted) {
      EXPECT_EQ(track, economy_ui::kGrey);
      EXPECT_LT(knob, 0);
    } else {
      EXPECT_EQ(track, economy_ui::kGreen);
      EXPECT_GT(knob, 0);
    }
  }
}

TEST_F(PauseViewTest, TheRedDotsAreClearedOnceAndStayClearedAcrossARestart) {
  Start(0, 1);
  GameView* view = View();
  EXPECT_TRUE(view->pauseRedDot->IsActiveSelf());
  PauseView* pause = OpenPause();
  EXPECT_TRUE(pause->sectionDot->IsActiveSelf());
  Shot("pause");
  ASSERT_TRUE(Tap(Panel("btnSection")));
  StepSeconds(1);

  // A new run over the same stored preferences.
  GameData::Unload();
  GameData::Initialize(settings_);
  Start(0, 1);
  view = View();
  // Both dots showed in the first run, so their absence now has to come from the stored
  // preferences.
  EXPECT_FALSE(view->pauseRedDot->IsActiveSelf());
  pause = OpenPause();
  EXPECT_FALSE(pause->sectionDot->IsActiveSelf());
}

TEST_F(PauseViewTest, AskAFriendSharesAfterTheCloseAndClearsItsDotOnce) {
  Start(0, 1);
  OpenPause();
  ASSERT_TRUE(GameData::NeedRedDot(PauseView::kAskFriendDot));
  int redDotEvents = 0;
  // Only its address matters: it is the key under which the listener is added and later removed.
  int owner = 0;
  UIEventCenter::Instance().AddListener(UIEventType::UI_PAUSE_RED_DOT, &owner, [&](UIEvent&) { ++redDotEvents; });
  const float closedAt = engine::Time::time();
  ASSERT_TRUE(Tap(Panel("btnAskFriend")));
  EXPECT_TRUE(TopIs(UIType::GameView));
  // The dot is cleared and announced within the tap itself, while the share waits for time to
  // pass.
  EXPECT_EQ(redDotEvents, 1);
  EXPECT_FALSE(GameData::NeedRedDot(PauseView::kAskFriendDot));
  StepSeconds(0.2);
  ASSERT_EQ(routes, std::vector<std::string>{"share"});
  // A dialog closed at 3.0 s must share between 3.025 s and 3.2 s, so not in the same instant as
  // the tap.
  EXPECT_GE(shareAt - closedAt, 0.025f);
  EXPECT_LE(shareAt - closedAt, 0.2f);

  // The second time: no dot to clear, the share still follows.
  OpenPause();
  ASSERT_TRUE(Tap(Panel("btnAskFriend")));
  StepSeconds(0.2);
  EXPECT_EQ(redDotEvents, 1);
  EXPECT_EQ(routes.size(), 2u);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_PAUSE_RED_DOT, &owner);
}

}  // namespace
}  // namespace gameview_test
