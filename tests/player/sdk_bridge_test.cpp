// The program's start of the SDK bridge: once started, an event sent by the app's analytics
// reaches the local stand-in and lands in the data folder, and the --sdk-mode text reaches the
// stand-in's settings.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/base/analytics_manager.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "player/sdk_bridge.h"
#include "services/sdk/osk.h"

namespace {

// What the program and its launcher do: bind the stand-in, then start the bridge.
std::shared_ptr<Osk::Native::LocalNativeSdk> StartBridge(const std::optional<std::string>& sdkMode) {
  auto sdk = player::BindSdkStandIn(sdkMode);
  Osk::Client::Osk::Init();
  return sdk;
}

class SdkBridgeStart : public ::testing::Test {
 protected:
  SdkBridgeStart()
      : folderPath_(std::filesystem::temp_directory_path() / ("cogmere-player-" + std::to_string(::getpid()))),
        folder_(folderPath_),
        previous_(engine::DataFolder::SetDefault(&folder_)) {}
  ~SdkBridgeStart() override {
    Osk::Native::BindNativeBackend(nullptr);
    engine::MainThreadQueue::Default().Clear();
    engine::DataFolder::SetDefault(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folderPath_, ec);
  }

  std::string AnalyticsFile() const {
    std::ifstream file(folderPath_ / "analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::filesystem::path folderPath_;
  engine::DataFolder folder_;
  engine::DataFolder* previous_;
  engine::Runtime runtime_;
};

TEST_F(SdkBridgeStart, AnEventSentAfterTheStartIsWrittenToTheDataFolder) {
  const auto sdk = StartBridge(std::nullopt);
  ASSERT_NE(sdk, nullptr);
  runtime_.Step();
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_hint, "from", "FLOW");
  const std::string text = AnalyticsFile();
  EXPECT_NE(text.find("gameplay_hint"), std::string::npos) << text;
  EXPECT_NE(text.find("FLOW"), std::string::npos) << text;
  EXPECT_EQ(sdk->Calls().size(), 1u);
}

TEST_F(SdkBridgeStart, TheCommandLineTextSetsTheStandInsAnswers) {
  const auto sdk = StartBridge("video=fail,interstitial=silent,delay=0.5");
  EXPECT_EQ(sdk->settings().video, Osk::Native::VideoMode::fail);
  EXPECT_EQ(sdk->settings().interstitial, Osk::Native::InterstitialMode::silent);
  EXPECT_EQ(sdk->settings().delay, 0.5);
}

}  // namespace
