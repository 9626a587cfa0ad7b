// A clean content world for a test: a temporary data folder and asset tree installed as the
// engine's defaults, an own main-thread queue, every game switched on, and the content
// singletons back in their start state. Helpers write catalogues, settings and packs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/base/client_version.h"
#include "app/base/main_thread_dispatcher.h"
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/proto/level_pack_codec.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "engine/io/resources.h"
#include "tests/data/content/temp_folder.h"
#include "tests/support/game_setup.h"

inline constexpr const char* kTestKey = "Test level key 42";
inline constexpr const char* kTestIv = "test-iv!";

class ContentFixture : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  ContentFixture()
      : data_(dataDir_.path()),
        assets_(assetDir_.path()),
        dataScope_(data_),
        assetScope_(assets_),
        queueScope_(queue_) {}

  void SetUp() override {
    // Log lines of the game code print only in a test client; the tests read them.
    testClient_.emplace();
    GameContentManager::Instance().Reset();
    ServerConfig::Instance().Reset();
    ConfigVersion::ResetCheck();
    LevelManager::Reset();
    // The dispatcher drains the completions handed to the main thread, once per frame.
    MainThreadDispatcher::Instance();
    test_support::SwitchOnEveryGame();
  }

  void TearDown() override {
    GameContentManager::Instance().Reset();
    ServerConfig::Instance().Reset();
    LevelManager::Reset();
  }

  static std::string Encode(const std::string& text) { return LevelPackCodec(kTestKey, kTestIv).Encode(text); }

  static Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

  // A game with sections whose ids are given; every section's Url is "<game>_<id>".
  static ResponseGameInfo Game(const std::string& type, std::initializer_list<int> ids, int count = 3) {
    return test_support::CatalogueGame(type, ids, count);
  }

  static std::shared_ptr<ResponseGames> Catalogue(std::vector<ResponseGameInfo> games, int version = 1) {
    auto catalogue = std::make_shared<ResponseGames>();
    catalogue->games = std::move(games);
    catalogue->Version = version;
    return catalogue;
  }

  void InitStore(std::shared_ptr<ResponseGames> base, std::shared_ptr<ResponseGames> second = nullptr) {
    GameContentManager::Instance().Init(base, second ? second : base, kTestIv, kTestKey, true);
  }

  void WriteAsset(const std::string& file, const std::string& content) { WriteFile(assetDir_, file, content); }
  void WriteData(const std::string& file, const std::string& content) { WriteFile(dataDir_, file, content); }
  bool DataExists(const std::string& file) const { return std::filesystem::exists(dataDir_.path() / file); }

  static void WriteFile(const TempFolder& folder, const std::string& file, const std::string& content) {
    auto path = folder.path() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  engine::Runtime runtime_;
  TempFolder dataDir_;
  TempFolder assetDir_;
  engine::DataFolder data_;
  engine::Resources assets_;
  engine::MainThreadQueue queue_;
  engine::ScopedDefault<engine::DataFolder> dataScope_;
  engine::ScopedDefault<engine::Resources> assetScope_;
  engine::ScopedDefault<engine::MainThreadQueue> queueScope_;
  engine::LogCapture log_;
};
