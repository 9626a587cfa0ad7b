// A running engine with a temporary data folder, the local stand-in bound as the native side
// and the bridge initialised, its receiver started. Tests step frames on the fixed clock; the
// real clock moves one fixed step per frame.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "services/sdk/local_native_sdk.h"
#include "services/sdk/osk.h"

class SdkFixture : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folderPath_ = std::filesystem::temp_directory_path() /
                  ("cogmere-sdk-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folderPath_);
    folder_ = std::make_unique<engine::DataFolder>(folderPath_);
    previousFolder_ = engine::DataFolder::SetDefault(folder_.get());
    testClient_.emplace();
    runtime_ = std::make_unique<engine::Runtime>();
  }

  void TearDown() override {
    sdk_.reset();
    Osk::Native::BindNativeBackend(nullptr);
    runtime_.reset();
    engine::MainThreadQueue::Default().Clear();
    engine::DataFolder::SetDefault(previousFolder_);
    folder_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folderPath_, ec);
  }

  // Binds the stand-in, initialises the bridge and runs its first frame.
  void StartBridge(Osk::Native::LocalSdkSettings settings = {}) {
    sdk_ = Osk::Native::BindLocalStandIn(settings);
    Osk::Client::Osk::Init();
    runtime_->Step();
  }

  engine::Runtime& runtime() { return *runtime_; }
  Osk::Native::LocalNativeSdk& sdk() { return *sdk_; }
  const std::filesystem::path& folderPath() const { return folderPath_; }
  double RealNow() { return runtime_->realClock().Now(); }

 private:
  std::filesystem::path folderPath_;
  std::unique_ptr<engine::DataFolder> folder_;
  engine::DataFolder* previousFolder_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
  std::shared_ptr<Osk::Native::LocalNativeSdk> sdk_;
};
