// A running pipe scene for a test: the built asset tree with the shipped packs, the content
// store opened with the launcher's key, the level manager's position, the UI and input
// systems, and helpers that play through the real input path (a tap at a cell's place on the
// screen, a frame for the press and one for the release).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/base/main_thread_dispatcher.h"
#include "app/base/ui_event_center.h"
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_type_config.h"
#include "data/content/level_manager.h"
#include "data/proto/level_pack_codec.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/main_ui.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/model/solution.h"
#include "games/pipe/plumber/plumber_level_store.h"
#include "games/pipe/plumber/plumber_scene.h"
#include "tests/support/game_setup.h"
#include "tests/support/screen_shot.h"
#include "tests/support/games/register_games.h"

namespace plumber_play {

using namespace Plumber;

class PlumberPlayTest : public ::testing::Test {
 public:
  explicit PlumberPlayTest(engine::Vector2 screen = {540, 960})
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_),
        useQueue_(queue_),
        screenSize_(screen),
        screen_(static_cast<int>(screen.x), static_cast<int>(screen.y)),
        presenter_(runtime, screen_),
        world(runtime, screen),
        ui(runtime, screen) {
    ClientVersion::SetTestClient(true);
    DebugLog::Reload();
    test_support::InstallEnglishDevice();
    engine::Input::Instance().Reset();
    world.SetDrawTarget(&presenter_.List());
    ui.SetDrawTarget(&presenter_.List());
  }

  void SetUp() override {
    PipeRecording::ResetForTests();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    MainThreadDispatcher::Instance();
    auto launcher = nlohmann::json::parse(resources_.LoadText("launcher").value_or("{}"));
    test_support::SwitchOnEveryGame();
    key_ = launcher.value("key", "");
    iv_ = launcher.value("iv", "");
    OpenContent();
    test_support::RegisterGames();
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completed; });
    UIEventCenter::Instance().AddListener(UIEventType::UI_Disable_GameViewButtons, this,
                                          [this](UIEvent&) { ++buttonsDisabled; });
  }

  void TearDown() override {
    PlumberLevelStore::ResetShared();
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Disable_GameViewButtons, this);
    resources_.ClearOverlay();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    PipeRecording::ResetForTests();
    engine::Input::Instance().Reset();
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    ClientVersion::SetTestClient(false);
    DebugLog::Reload();
  }

  // The content store over the built-in catalogue, and the level manager with the pipe loader.
  void OpenContent() {
    PlumberLevelStore::ResetShared();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    auto catalogue = LoadPackedRecord<ResponseGames>("pb_game");
    ASSERT_TRUE(catalogue);
    GameContentManager::Instance().Init(catalogue, catalogue, iv_, key_, false);
    LevelManager::RegisterLoader(GameType::PLUMBER, [] { return MakePlumberLevelStore(); });
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }

  // Replaces a built-in pack by this text (enciphered as the packer does).
  void OverridePack(int section, const std::string& text) {
    resources_.Register("leveldata/plumber_" + std::to_string(section), LevelPackCodec(key_, iv_).Encode(text));
  }

  // Opens the scene at that position and runs until the board has laid the level out.
  LevelGenerator* Start(int section, int level) {
    LevelManager::gameType = GameType::PLUMBER;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
    engine::Scenes::Load(kPlayScene);
    Frames(3);
    return Board();
  }

  LevelGenerator* StartAt(int section, int level) { return Start(section, level); }
  LevelGenerator* Board() { return LevelGenerator::Instance(); }
  PlumberBoard& Model() { return Board()->Board(); }
  engine::Object* CellObject(int cell) {
    for (EmptyPipeComponent* c : Board()->Cells()) {
      if (c->Vertex == cell) return &c->object();
    }
    return nullptr;
  }
  engine::Vector2 Point(int cell) { return engine::ScreenCenter(*CellObject(cell)->rectTransform()); }
  void TapCell(int cell) { driver.TapAt(Point(cell)); }
  // Taps every cell as often as the solution asks, through the screen.
  void PlayToWin() {
    const auto taps = SolveByTaps(Model().CurrentLevel());
    ASSERT_TRUE(taps);
    for (int cell : *taps) TapCell(cell);
  }
  void Frames(int count) { runtime.StepFrames(count); }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }
  void SendShell(UIEventType type) { UIEventCenter::Instance().SendEvent(type); }

  // Writes the frame when COGMERE_SHOTS names a folder.
  void Shot(const std::string& name) { test_support::ShotIfAsked(runtime, presenter_, screenSize_, name); }

  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  engine::MainThreadQueue queue_;
  engine::ScopedDefault<engine::MainThreadQueue> useQueue_;
  std::string key_, iv_;
  engine::LogCapture log;
  engine::Vector2 screenSize_;
  engine::Runtime runtime;
  engine::HeadlessScreen screen_;
  engine::Presenter presenter_;
  engine::WorldSystem world;
  engine::UiSystem ui;
  engine::InputSystem input{runtime};
  engine::InputDriver driver{runtime};
  int completed = 0;
  int buttonsDisabled = 0;
  int backToSections = 0;
};

}  // namespace plumber_play
