/*
 * Checks two ways of keeping a single instance: Singleton for plain objects, made on first
 * request, and ComponentSingleton and BaseComponentSingleton for engine components. A component
 * instance is registered when it wakes or is created by the first request, survives scene loads,
 * and is replaced at the next request once its object has been destroyed. After quit a request
 * gives nullptr. The fixture builds a new runtime for each test and registers a "Second" scene
 * that places its own Launcher.
 */
#include "app/base/component_singleton.h"
#include "app/base/singleton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "app/base/timer.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

class Catalogue : public Singleton<Catalogue> {
 public:
  int value = 0;

 private:
  // The constructor is private, so the base class needs friendship to build the instance.
  friend class Singleton<Catalogue>;
  Catalogue() = default;
};

struct Plain {
  // Counts constructions, which shows that a repeated CreateInstance() builds nothing.
  int made = ++count;
  static inline int count = 0;
};

TEST(Singleton, MadeOnFirstRequestAndKeptForTheRun) {
  EXPECT_FALSE(Singleton<Plain>::Exists());
  Singleton<Plain>::CreateInstance();
  Plain* first = &Singleton<Plain>::Instance();
  Singleton<Plain>::CreateInstance();  // keeps the existing instance
  EXPECT_EQ(&Singleton<Plain>::Instance(), first);
  EXPECT_EQ(Plain::count, 1);

  Catalogue::Instance().value = 4;
  // Both spellings reach the same object, so the value written through one is read through the
  // other.
  EXPECT_EQ(Singleton<Catalogue>::Instance().value, 4);
}

class Mixer : public ComponentSingleton<Mixer> {};

// Counts its hooks per object name, to see them run on copies too.
class Launcher : public BaseComponentSingleton<Launcher> {
 public:
  // Static, so the records outlive the objects they describe; the fixture clears them because they
  // would otherwise carry over from the previous test.
  static inline std::vector<std::string> hooks;
  // Handles instead of raw pointers, so a test can ask whether an object still exists after it may
  // have been destroyed.
  static inline std::vector<engine::Handle<engine::Object>> objects;
  void Initialize() override {
    hooks.push_back("init:" + object().name());
    objects.push_back(object().handle());
  }
  void PostInitialize() override { hooks.push_back("post:" + object().name()); }
};

class ComponentSingletonTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  ComponentSingletonTest() {
    testClient_.emplace();
    Launcher::hooks.clear();
    Launcher::objects.clear();
    engine::Scenes::Register("First", {});
    // The builder runs when the scene is loaded. Its object isn't named after the class, which
    // lets tests tell a placed Launcher from one made by a request.
    engine::Scenes::Register("Second", [] {
      engine::Object::Create("LauncherCopy")->AddComponent<Launcher>();
    });
    engine::Scenes::Load("First");
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};

TEST_F(ComponentSingletonTest, ARequestCreatesOneObjectNamedAfterTheClass) {
  Mixer* mixer = Mixer::Instance();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->object().name(), "Mixer");
  EXPECT_EQ(Mixer::GetInstance(), mixer);
  EXPECT_EQ(engine::Object::FindAllComponents<Mixer>(true).size(), 1u);
  EXPECT_NE(mixer->GetComponent<PersistAcrossScenes>(), nullptr);

  runtime.Step();  // persistence takes effect on the first frame
  EXPECT_TRUE(mixer->object().IsPersistent());
  // The step before this is needed: until that frame the object isn't marked persistent and would
  // belong to the scene being left.
  engine::Scenes::Load("Second");
  runtime.Step();
  EXPECT_EQ(Mixer::Instance(), mixer);
}

TEST_F(ComponentSingletonTest, ALaterCopyDestroysItsObjectButStillRunsBothHooks) {
  Launcher* first = Launcher::Instance();
  ASSERT_NE(first, nullptr);
  runtime.Step();
  engine::Scenes::Load("Second");
  // The hooks have run by the time Load returns, with no further frame. Initialize comes before
  // PostInitialize on the copy too, so code in these hooks must cope with running on an object
  // about to be destroyed.
  EXPECT_EQ(Launcher::hooks, (std::vector<std::string>{"init:Launcher", "post:Launcher",
                                                       "init:LauncherCopy", "post:LauncherCopy"}));
  ASSERT_EQ(Launcher::objects.size(), 2u);
  engine::Handle<engine::Object> copy = Launcher::objects[1];
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->IsDestroyPending());  // at the end of the frame, not at once
  runtime.Step();
  // The handle turns false once the frame has ended and the object is gone.
  EXPECT_FALSE(copy);
  EXPECT_EQ(Launcher::Instance(), first);
}

TEST_F(ComponentSingletonTest, APlacedInstanceRegistersItselfWhenItWakes) {
  engine::Scenes::Load("Second");
  // Nobody asked for an instance before the scene placed one, so the request returns the placed
  // component and doesn't create an object named "Launcher".
  Launcher* placed = Launcher::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->object().name(), "LauncherCopy");
  EXPECT_FALSE(placed->object().IsDestroyPending());
  EXPECT_EQ(engine::Object::Find("Launcher"), nullptr);
}

TEST_F(ComponentSingletonTest, NothingIsHandedOutOrCreatedAfterQuit) {
  ASSERT_NE(Mixer::Instance(), nullptr);
  runtime.Quit();
  // Even the instance that existed before quit is no longer handed out.
  EXPECT_EQ(Mixer::Instance(), nullptr);
  EXPECT_TRUE(engine::Object::FindAllComponents<Mixer>(true).empty());
}

// The quit notification reaches the registered singletons first (they were made first). A
// later listener that still asks for them while the objects can be created must get nothing:
// neither a new object nor a copy that wakes into registration. The hooks still run.
TEST_F(ComponentSingletonTest, OnceQuitIsNotifiedNoRequestOrWakeRegistersAnInstance) {
  struct Seen {
    Mixer* mixer = nullptr;
    Launcher* launcher = nullptr;
    size_t mixers = 0;
    std::vector<std::string> hooks;
  };
  struct LateQuitter : engine::Component {
    Seen* seen = nullptr;
    void OnAppQuit() override {
      // A request at this point still returns the instance that is already registered, so it can
      // be dereferenced here. Destroying it leaves nothing registered, and the next request would
      // have to make a new one.
      engine::Object::DestroyNow(&Mixer::Instance()->object());
      seen->mixer = Mixer::Instance();
      engine::Object::Create("PlacedLate")->AddComponent<Mixer>();
      seen->mixers = engine::Object::FindAllComponents<Mixer>(true).size();
      engine::Object::DestroyNow(&Launcher::Instance()->object());
      // Drops the entries of the first Launcher, so what is copied into seen comes from the late
      // one alone.
      Launcher::hooks.clear();
      engine::Object::Create("LauncherLate")->AddComponent<Launcher>();
      seen->launcher = Launcher::Instance();
      seen->hooks = Launcher::hooks;
    }
  };
  ASSERT_NE(Mixer::Instance(), nullptr);
  ASSERT_NE(Launcher::Instance(), nullptr);
  Seen seen;
  // Preset to live instances: the nullptr checks below would fail if OnAppQuit had not run.
  seen.mixer = Mixer::Instance();
  seen.launcher = Launcher::Instance();
  engine::Object::Create("LateQuitter")->AddComponent<LateQuitter>()->seen = &seen;
  runtime.Quit();
  EXPECT_EQ(seen.mixer, nullptr);
  EXPECT_EQ(seen.mixers, 1u);  // only the copy placed late, which did not register
  EXPECT_EQ(seen.launcher, nullptr);
  EXPECT_EQ(seen.hooks, (std::vector<std::string>{"init:LauncherLate", "post:LauncherLate"}));
}

TEST_F(ComponentSingletonTest, AfterItsObjectIsDestroyedTheNextRequestMakesANewOne) {
  Mixer* old = Mixer::Instance();
  // Goes false when the component dies. Comparing the old and new addresses would prove nothing,
  // since the memory may be used again.
  engine::Handle<Mixer> oldHandle(old, old->lifeToken());
  engine::Object::DestroyNow(&old->object());
  EXPECT_FALSE(oldHandle);
  Mixer* fresh = Mixer::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->object().name(), "Mixer");
  EXPECT_EQ(engine::Object::FindAllComponents<Mixer>(true).size(), 1u);
}

TEST_F(ComponentSingletonTest, AnActiveInstanceInTheScenesIsFoundBeforeOneIsMade) {
  // An inactive object's component wakes only when activated; until then it is not found.
  engine::Object* holder = engine::Object::Create("Holder");
  holder->SetActive(false);
  Mixer* placed = holder->AddComponent<Mixer>();
  holder->SetActive(true);
  EXPECT_EQ(Mixer::Instance(), placed);
  // A request creates an object named "Mixer", so finding none shows that the placed component was
  // used.
  EXPECT_EQ(engine::Object::Find("Mixer"), nullptr);
}

TEST_F(ComponentSingletonTest, LogErrorNamesTheObject) {
  Launcher* launcher = Launcher::Instance();
  launcher->LogError("download failed");
  EXPECT_TRUE(log.Contains("[Launcher]download failed", engine::LogLevel::Error));
}

TEST(PersistAndQuitListeners, ApplicationListenerKnowsAtDestroyThatTheAppQuits) {
  struct Watcher : ApplicationListener {
    // A pointer to the test's vector, set after AddComponent, because the results are read when
    // the watcher no longer exists.
    std::vector<bool>* seen = nullptr;
    void OnDestroy() override { seen->push_back(mIsQuit); }
  };
  std::vector<bool> seen;
  {
    engine::Runtime runtime;
    engine::Scenes::Register("Only", {});
    engine::Scenes::Load("Only");
    engine::Object::Create("Closed")->AddComponent<Watcher>()->seen = &seen;
    // Destroyed while the application is still running, so this watcher records false; "AtQuit" is
    // destroyed as a result of quitting and records true.
    engine::Object::DestroyNow(engine::Object::Find("Closed"));
    engine::Object::Create("AtQuit")->AddComponent<Watcher>()->seen = &seen;
    runtime.Quit();
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(ComponentSingletonTeardown, RequestsWhileTheRuntimeShutsDownGiveNothing) {
  struct Asker : engine::Component {
    // Both pointers lead to locals declared outside the runtime's scope, so they are still valid
    // when OnDestroy writes through them.
    Mixer** mixer = nullptr;
    bool* timerRuns = nullptr;
    void OnDestroy() override {
      *mixer = Mixer::Instance();
      *timerRuns = TimerManager::Get() != nullptr;
    }
  };
  Mixer* mixer = reinterpret_cast<Mixer*>(&mixer);  // anything but nullptr
  // Starts as true, so the check below passes only if OnDestroy has written false.
  bool timerRuns = true;
  {
    // There is no explicit Quit() in this scope. Its closing brace destroys the runtime and with
    // it the Asker, whose OnDestroy then makes its requests in the middle of the shutdown.
    engine::Runtime runtime;
    engine::Scenes::Register("Only", {});
    engine::Scenes::Load("Only");
    Asker* asker = engine::Object::Create("Asker")->AddComponent<Asker>();
    asker->mixer = &mixer;
    asker->timerRuns = &timerRuns;
  }
  EXPECT_EQ(mixer, nullptr);
  EXPECT_FALSE(timerRuns);
}

}  // namespace
