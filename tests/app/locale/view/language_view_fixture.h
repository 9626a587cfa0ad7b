// Shared by the language view's tests: a runtime drawing offscreen at 1080 x 1920 with the
// world and UI systems, the view framework's templates and UI root, in-memory preferences,
// the built asset tree, a device of a chosen language, and the SDK stand-in recording the
// analytics events.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/locale/view/language_setting_view.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/presenter.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "services/sdk/local_native_sdk.h"
#include "services/sdk/osk.h"

namespace language_view_test {

// Setup is split in two. The constructor swaps in the process-wide defaults, and SetUp builds the
// runtime and everything that draws on it. TearDown and the destructor undo this in turn, so a
// test must not keep engine pointers beyond its own body.
class LanguageViewTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  // The process id in the folder name keeps test programs running at the same time out of each
  // other's files. Each object is initialised just before the scoped default that points to it,
  // following the member order below.
  LanguageViewTest()
      : folderPath_(std::filesystem::temp_directory_path() /
                    ("cogmere-language-view-" + std::to_string(::getpid()))),
        folder_(folderPath_),
        useFolder_(folder_),
        prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_) {
    testClient_.emplace();
    DebugLog::Reload();
    SetDeviceLanguage("English");
  }
  ~LanguageViewTest() override {
    sdk_.reset();
    Osk::Native::BindNativeBackend(nullptr);
    runtime_.reset();
    engine::MainThreadQueue::Default().Clear();
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    DebugLog::Reload();
    std::error_code ec;
    std::filesystem::remove_all(folderPath_, ec);
  }

  void SetUp() override {
    runtime_ = std::make_unique<engine::Runtime>();
    presenter_ = std::make_unique<engine::Presenter>(*runtime_, screen_);
    world_ = std::make_unique<engine::WorldSystem>(*runtime_, engine::Vector2{1080, 1920});
    world_->SetDrawTarget(&presenter_->List());
    ui_ = std::make_unique<engine::UiSystem>(*runtime_, engine::Vector2{1080, 1920});
    ui_->SetDrawTarget(&presenter_->List());
    sdk_ = Osk::Native::BindLocalStandIn({.video = Osk::Native::VideoMode::silent,
                                          .interstitial = Osk::Native::InterstitialMode::silent});
    Osk::Client::Osk::Init();
    ViewTemplates::Register();
    LanguageSettingView::RegisterTemplate();
    ViewTemplates::CreateUIRoot();
    runtime_->Step();
  }
  // Both systems hold a pointer to the presenter's draw list, so they go before the presenter. The
  // runtime they were built on lives until the destructor.
  void TearDown() override {
    ui_.reset();
    world_.reset();
    presenter_.reset();
  }

  // Installs a whole new device each time, so a test may call it again halfway to act out a change
  // of the system language.
  void SetDeviceLanguage(const std::string& systemLanguage) {
    auto device = std::make_unique<engine::FixedDeviceInfo>();
    device->facts.systemLanguage = systemLanguage;
    engine::Platform::Install(std::move(device));
  }

  // Opens the view and lets its enter animation run.
  LanguageSettingView* Open() {
    ContextManager::Instance().Push(std::make_shared<LanguageSettingViewContext>());
    runtime_->StepSeconds(0.5);
    engine::Object* view = UIManager::Instance().GetView(UIType::LanguageSettingView, false);
    // Gives null when the view was not created, which is why the tests assert on the result before
    // using it.
    return view ? view->GetComponent<LanguageSettingView>() : nullptr;
  }

  // The (event name, parameters JSON) pairs the SDK received.
  std::vector<std::pair<std::string, std::string>> Events() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Osk::Native::NativeCall& call : sdk_->Calls()) {
      // Calls to other SDK methods are recorded too and are dropped here. Both arguments must hold
      // strings, since std::get throws for any other type. The list covers every event since
      // SetUp, not just those since the last call.
      if (call.method != "trackEvent" || call.args.size() != 2) continue;
      out.emplace_back(std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1)));
    }
    return out;
  }

  engine::Runtime& runtime() { return *runtime_; }

  // Members are destroyed in reverse order, so each scoped default below is given back before the
  // object it points to goes away. Keep every such pair in this order.
  std::filesystem::path folderPath_;
  engine::DataFolder folder_;
  engine::ScopedDefault<engine::DataFolder> useFolder_;
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  // Declared ahead of the presenter, which is built on this screen and so must not outlive it.
  engine::HeadlessScreen screen_{1080, 1920};
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::Presenter> presenter_;
  std::unique_ptr<engine::WorldSystem> world_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::shared_ptr<Osk::Native::LocalNativeSdk> sdk_;
};

}  // namespace language_view_test
