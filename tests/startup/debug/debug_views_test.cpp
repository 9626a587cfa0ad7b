// The debug aids: the test-information view's versions and log switch, the frame-rate
// counter's windows, and the key that presses a button.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "startup/debug/debug_views.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "frontend/dialogs/view_contexts.h"
#include "tests/data/player/player_fixture.h"

namespace {

// Checks three debug aids: the view that shows versions and switches the log, the frame-rate
// counter, and the component that lets the back key press a button. SetUp registers the view
// templates and the debug views before it creates the UI root, so that a view pushed later can be
// built. The UI and input members work on the fixture's runtime, which the tests step to move them
// along.
class DebugViewsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    ViewTemplates::Register();
    RegisterDebugViews(false);
    ViewTemplates::CreateUIRoot();
  }
  engine::UiSystem ui_{runtime_, {540, 960}};
  engine::InputSystem inputSystem_{runtime_};
  engine::InputDriver input_{runtime_};
};

TEST_F(DebugViewsTest, TheTestInformationShowsTheVersionsAndSwitchesTheLog) {
  // Level version and data version, split by a bar: 7|12 is shown as L-7 and D-12. The file is
  // written before the push so that the view finds it.
  WriteData("Data/configversion.data", "7|12");
  // Turned on first, so that the toggle opens as on and switching it off below is a real change.
  DebugLog::SetShowLog(true);
  ContextManager::Instance().Push(std::make_shared<TestInfoViewContext>());
  runtime_.StepFrames(2);
  auto* view = UIManager::Instance().GetView(UIType::TestInfoView, false)->GetComponent<TestInfoView>();
  EXPECT_EQ(view->levelVersion->text, "L-7");
  EXPECT_EQ(view->dataVersion->text, "D-12");
  EXPECT_TRUE(view->log->isOn());

  view->log->SetIsOn(false);
  EXPECT_EQ(prefs_->GetInteger("test_log", -1), 0);
  EXPECT_FALSE(DebugLog::IsShowLog());
  // Outside a test client the switch alone decides.
  ClientVersion::SetTestClient(false);
  log_.Clear();
  DebugLog::Log("after the switch");
  EXPECT_FALSE(log_.Contains("after the switch"));
  ClientVersion::SetTestClient(true);
  view->log->SetIsOn(true);
  EXPECT_EQ(prefs_->GetInteger("test_log", -1), 1);
}

TEST_F(DebugViewsTest, TheFrameRateAveragesTheScaledInverseFrameTimeOverHalfSeconds) {
  engine::Object* o = engine::Object::CreateUI("Fps");
  auto* fps = o->AddComponent<HUDFPS>();
  // Long enough to complete one half-second window, so the counter has its first average to show.
  runtime_.StepSeconds(0.6);
  EXPECT_NEAR(fps->fps, 1.0f / engine::Time::frameDelta(), 0.5f);
  EXPECT_EQ(fps->Text().substr(0, 4), "FPS:");
  EXPECT_EQ(fps->Text().back(), ' ');

  engine::Time::SetTimeScale(0);
  // Each sample is scaled, so a time scale of 0 gives samples of 0. The frames must finish the
  // window that still holds earlier samples, which requires the windows to run on while scaled
  // time stands still.
  runtime_.StepFrames(40);
  EXPECT_FLOAT_EQ(fps->fps, 0);
  // The time scale is global and would slow down later tests if it stayed at 0.
  engine::Time::SetTimeScale(1);
}

TEST_F(DebugViewsTest, TheBackKeyPressesTheBoundButtonWhenItCanBePressed) {
  engine::Object* o = engine::Object::CreateUI("Btn");
  auto* button = o->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // The binding is given no button: it works with the one on its own object.
  o->AddComponent<ClickEventBinding>();
  input_.Back();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  input_.Back();
  EXPECT_EQ(clicks, 1);
  input_.PressKey(engine::Key::Return);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
