// The player world of the data tests with the view framework, the English texts, the
// advertisement controller and the services' templates: views are opened through the context
// stack, and the native side's video answers are delivered as the SDK would send them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/locale/languages_manager.h"
#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "economy/missions/daily_task_data.h"
#include "engine/platform/platform.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/sdk/native_messages.h"
#include "frontend/services/services_templates.h"
#include "frontend/services/video_reward_hooks.h"
#include "tests/data/player/player_fixture.h"

class ViewsFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    std::filesystem::copy(std::filesystem::path(COGMERE_ASSET_DIR) / "localization", assetDir_.path() / "localization",
                          std::filesystem::copy_options::recursive);
    auto settings = Settings();
    settings->adsettings->videoReward = 25;
    settings->mission = std::make_shared<MissionConfig>();
    settings->mission->dailyVideo = std::make_shared<DailyVideoMission>();
    settings->mission->dailyVideo->Target = 5;
    StartUp(settings);
    GameData::SetSingleGamePlayTime(0);
    VideoRewardHooks::Reset();
    VideoRewardHooks::Get().markShopUserAction = [this] { ++shopActions; };
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    urls = opener.get();
    engine::Platform::Install(std::move(opener));
    LanguagesManager::Instance()->ChangeLanguage(EnLanguage::en);
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    ServicesTemplates::Register();
    PuzzleAdController::Instance();
    runtime_.Step();
  }
  void TearDown() override {
    VideoRewardHooks::Reset();
    engine::Platform::Install(std::unique_ptr<engine::UrlOpener>());
    GameData::SetSingleGamePlayTime(0);
    PlayerFixture::TearDown();
  }

  // One native answer to the open video, then the frames that hand it to the listeners.
  void Answer(const char* method) {
    ASSERT_TRUE(Osk::Native::DeliverNativeMessage("Controller", method, "267"));
  }
  void EarnAndClose() {
    Answer("RewardVideoShow");
    Answer("RewardVideoReward");
    Answer("RewardVideoHide");
    Frames(3);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Step();
  }
  // Seconds of game time at the fixed 30 frames a second.
  void Seconds(float s) { Frames(static_cast<int>(s * 30 + 0.5f)); }

  int Coins() { return GameData::GetPlayerData().GetCoin(); }

  // Videos counted toward today's video task.
  static int DailyVideos() { return TaskDataDailyVideo::GetProgress(); }
  int shopActions = 0;
  engine::RecordingUrlOpener* urls = nullptr;
};
