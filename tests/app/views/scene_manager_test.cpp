// The scene flow: scene names, a game scene loaded behind the loading view, the way home,
// the scene-loaded event, the time spent in a game scene sent to analytics, extra event
// systems and the go-to-scene button.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "app/views/scene_manager.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/io/data_folder.h"
#include "services/sdk/local_native_sdk.h"
#include "services/sdk/osk.h"
#include "tests/app/views/views_fixture.h"

namespace views_test {
namespace {

using Calls = std::vector<std::string>;

// Stands for the home view: it shows FullA's view but is a class of its own, so a test can tell
// that the home factory made it. The flow tests register small scenes, ask SceneManager to switch
// between them and step the runtime, because loads, delays and callbacks are spread over frames.
// Results are read from the context stack, the shared call trace, the active scene name and the
// calls recorded by the local SDK.
class HomeContext : public FullAContext {};

// SceneManager keeps its state and hooks in static members, so the constructor resets them for
// each test and the destructor takes the hooks out again.
class SceneFlowTest : public ViewsTest {
 protected:
  SceneFlowTest() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at the same time, and the counter separates
    // the fixtures within one process.
    folderPath_ = std::filesystem::temp_directory_path() /
                  ("cogmere-views-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    folder_ = std::make_unique<engine::DataFolder>(folderPath_);
    // SetDefault hands back the folder that was in use, which the destructor puts back.
    previousFolder_ = engine::DataFolder::SetDefault(folder_.get());
    sdk_ = Osk::Native::BindLocalStandIn({.video = Osk::Native::VideoMode::silent,
                                          .interstitial = Osk::Native::InterstitialMode::silent});
    Osk::Client::Osk::Init();

    SceneManager::activeSceneName.clear();
    SceneManager::enterTime = 0;
    // Reads the member when called, not now, so a test may set gameType after the fixture is
    // built.
    SceneManager::currentGameType = [this] { return gameType; };
    SceneManager::homeViewContextFactory = [] { return std::make_shared<HomeContext>(); };
    engine::Scenes::Register("GameLauncher", {});
    engine::Scenes::Register("Home", {});
    // Two event systems on purpose: the test of extra event systems expects one to be left after
    // loading.
    engine::Scenes::Register("FlowScene", [] {
      engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
      engine::Object::Create("EventSystem (2)")->AddComponent<engine::EventSystem>();
    });
    engine::Scenes::Load("GameLauncher");
    EXPECT_NE(SceneManager::Instance(), nullptr);
    runtime.Step();  // the manager persists from its first frame
    // Forgets the calls made during set-up, so Events() reports only what the test caused.
    sdk_->ClearCalls();
    TakeTrace();
  }
  // The order matters: the hook that captures this goes first, the backend is unbound before the
  // SDK is released, and the old default folder is back before this one is destroyed. The folder
  // is deleted from disk last.
  ~SceneFlowTest() override {
    SceneManager::currentGameType = {};
    SceneManager::homeViewContextFactory = {};
    Osk::Native::BindNativeBackend(nullptr);
    sdk_.reset();
    engine::MainThreadQueue::Default().Clear();
    engine::DataFolder::SetDefault(previousFolder_);
    folder_.reset();
    std::error_code ec;
    // The error_code overload reports a failed delete through ec, so the destructor does not
    // throw.
    std::filesystem::remove_all(folderPath_, ec);
  }

  // The analytics events sent, as (name, JSON parameters).
  std::vector<std::pair<std::string, std::string>> Events() {
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& call : sdk_->Calls()) {
      if (call.method != "trackEvent") continue;
      // at() and std::get throw if a trackEvent call has fewer than two arguments or holds other
      // types, so a changed call shape fails loudly.
      sent.emplace_back(std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1)));
    }
    return sent;
  }

  GameType gameType = GameType::UNKNOW;

 private:
  std::filesystem::path folderPath_;
  std::unique_ptr<engine::DataFolder> folder_;
  engine::DataFolder* previousFolder_ = nullptr;
  std::shared_ptr<Osk::Native::LocalNativeSdk> sdk_;
};

TEST(SceneNames, TellGameScenesFromTheFixedOnes) {
  struct Case {
    const char* name;
    bool game;
    bool home;
  };
  // A game scene is any name here that is neither empty nor one of the three fixed names. The
  // comparison is case-sensitive, so "home" counts as a game.
  const Case cases[] = {{"", false, false},          {"Home", false, true},
                        {"GameLauncher", false, false}, {"Loading", false, false},
                        {"FlowScene", true, false},  {"home", true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SceneManager::IsGame(c.name), c.game) << c.name;
    EXPECT_EQ(SceneManager::IsHome(c.name), c.home) << c.name;
  }
  EXPECT_TRUE(SceneManager::IsLauncher("GameLauncher"));
  EXPECT_TRUE(SceneManager::IsLoading("Loading"));
  EXPECT_FALSE(SceneManager::IsLoading("Home"));
}

TEST_F(SceneFlowTest, AGameSceneLoadsBehindTheLoadingViewThenTheCallbackRuns) {
  stack().Push(std::make_shared<FullAContext>());
  TakeTrace();
  bool loadingShownAtSwitch = false;
  // The handler refers to locals of this test, so the token is kept and the handler removed at the
  // end.
  const auto token = engine::Scenes::sceneLoaded().Add([&](const std::string&) {
    loadingShownAtSwitch = stack().FindContext(UIType::SceneLoadingView) != nullptr;
  });
  bool called = false;
  SceneManager::LoadSceneAsync("FlowScene", true, [&] {
    called = true;
    // Written into the views' own trace to fix the callback's place relative to OnResume.
    Trace().push_back("callback");
    EXPECT_EQ(engine::Scenes::ActiveSceneName(), "FlowScene");
  });
  // The loading view is on top at once, over the paused view.
  EXPECT_EQ(&stack().PeekContext()->ViewType(), &UIType::SceneLoadingView);
  EXPECT_TRUE(ViewObject(UIType::SceneLoadingView)->IsActiveSelf());
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnPause"}));

  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "GameLauncher");  // activation is held
  // The loader's one frame of waiting; then allowed, the scene switches at that frame's end.
  runtime.Step();
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "FlowScene");
  EXPECT_FALSE(called) << "the callback waits for the load to be seen complete";
  runtime.StepFrames(4);
  EXPECT_TRUE(called);
  EXPECT_TRUE(loadingShownAtSwitch);
  // The loading view is popped before the callback runs, so a callback that pushes a view finds
  // the stack already back to normal.
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnResume", "callback"}));
  EXPECT_EQ(stack().Count(), 1);
  // The popped loading view is switched off, not destroyed: its object can still be fetched.
  EXPECT_FALSE(ViewObject(UIType::SceneLoadingView)->IsActiveSelf());
  engine::Scenes::sceneLoaded().Remove(token);
}

TEST_F(SceneFlowTest, AnUnknownSceneIsLoggedAndChangesNothing) {
  stack().Push(std::make_shared<FullAContext>());
  TakeTrace();
  engine::LogCapture log;
  bool called = false;
  SceneManager::LoadSceneAsync("NoSuchScene", true, [&] { called = true; });
  runtime.StepFrames(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(stack().Count(), 1);
  // FullA was not paused, so the scene name is checked before the loading view is pushed.
  EXPECT_TRUE(TakeTrace().empty());
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
    return l.text.find("NoSuchScene") != std::string::npos;
  }));
}

TEST_F(SceneFlowTest, DelayLoadToHomeLoadsOnALaterFrameWithoutTheLoadingView) {
  bool called = false;
  // A delay of 0 still does not load within the call: the scene and the stack are unchanged until
  // frames are stepped.
  SceneManager::DelayLoadToHome(0, false, [&] { called = true; });
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "GameLauncher");
  EXPECT_EQ(stack().Count(), 0);
  runtime.StepFrames(3);
  EXPECT_TRUE(called);
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "Home");
  EXPECT_EQ(SceneManager::activeSceneName, "Home");
  // With false as the second argument no home view is pushed, even though the factory is set.
  EXPECT_EQ(stack().Count(), 0);

  // Home is already active here. True asks for the home view, and the empty callback is accepted.
  // One second of stepping covers the 0.5 s delay.
  SceneManager::DelayLoadToHome(0.5f, true, {});
  runtime.StepSeconds(1);
  ASSERT_EQ(stack().Count(), 1);
  EXPECT_TRUE(stack().IsCurrentContext<HomeContext>());
}

TEST_F(SceneFlowTest, LeavingAGameSceneSendsTheTimeSpentOnceWithItsGameType) {
  gameType = GameType::FLOW;
  SceneManager::LoadSceneAsync("FlowScene", true);
  runtime.StepFrames(5);
  ASSERT_EQ(SceneManager::activeSceneName, "FlowScene");
  // Entering a game scene sends nothing; the time goes out on leaving it.
  EXPECT_TRUE(Events().empty());
  runtime.StepSeconds(2);
  SceneManager::DelayLoadToHome(0, false);
  runtime.StepFrames(4);
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "gamemode_usage");
  EXPECT_NE(events[0].second.find(R"("from":"FLOW")"), std::string::npos) << events[0].second;
  // Two seconds plus a few frames of loading give a text such as 2.1, so only the whole seconds
  // are checked.
  EXPECT_NE(events[0].second.find(R"("time":"2.)"), std::string::npos) << events[0].second;
}

TEST_F(SceneFlowTest, WithoutAGameTypeNothingIsSentAndNoEntryTimeIsTaken) {
  // A value the clock would not produce. Finding it unchanged at the end shows that entry did not
  // write the time.
  SceneManager::enterTime = -5;
  SceneManager::LoadSceneAsync("FlowScene", true);
  runtime.StepFrames(5);
  SceneManager::DelayLoadToHome(0, false);
  runtime.StepFrames(4);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(SceneManager::enterTime, -5);
}

TEST_F(SceneFlowTest, AfterAGameSceneLoadsOneEventSystemStaysActive) {
  std::vector<bool> gameFlags;
  UIEventCenter::Instance().AddListener(UIEventType::UI_OnLoad_GameScene, this, [&](UIEvent& e) {
    gameFlags.push_back(e.m_eventParams.isGameScene);
  });
  SceneManager::LoadScene("Home");
  SceneManager::LoadScene("FlowScene");
  // One event for each load, in order, and sent within LoadScene: no frame is stepped in between.
  EXPECT_EQ(gameFlags, (std::vector<bool>{false, true}));
  EXPECT_EQ(engine::Object::FindAllComponents<engine::EventSystem>().size(), 1u);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_OnLoad_GameScene, this);
}

TEST_F(SceneFlowTest, TheGoToSceneButtonLoadsItsSceneAtOnce) {
  engine::Object* withButton = engine::Object::CreateUI("Go");
  auto* button = withButton->AddComponent<engine::Button>();
  withButton->AddComponent<BtnGoToScene>()->sceneName = "Home";
  // The component sits on an object without a button. The frame below must get through its start
  // without failing.
  engine::Object* without = engine::Object::CreateUI("NoButton");
  without->AddComponent<BtnGoToScene>()->sceneName = "FlowScene";
  // Gives the components their first frame, in which the button's click can be hooked up, before
  // it is pressed.
  runtime.Step();
  button->Press();
  // No frame is stepped after the press, and the empty stack shows that the loading view was not
  // used.
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "Home");
  EXPECT_EQ(stack().Count(), 0);
}

}  // namespace
}  // namespace views_test
