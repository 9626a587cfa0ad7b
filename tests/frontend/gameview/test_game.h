// The small test game of the shell's tests: a scene "TestGame" with a camera, a 4 x 4 board and a
// controller that joins the shell through BaseGameController, counts the shell's events and
// wins when the player presses and releases on its board (not on the shell's buttons).
#pragma once

#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/base_game_controller.h"
#include "frontend/shell/game_ui_event_binder.h"

namespace gameview_test {

inline constexpr const char* kScene = "TestGame";

// The test game's controller: counts the shell's events and wins on a tap on its board.
class TestGameController : public BaseGameController {
 public:
  static inline int resets = 0, hints = 0, undos = 0, skips = 0, builds = 0;
  // Experience the next win earns before it is reported (0: none).
  static inline int expPerWin = 0;
  static inline bool offerUndo = true;

  void OnStart() override {
    InitLevel();
  }
  // A press and release on the board, not on the shell's buttons above it, wins.
  void OnUpdate() override {
    const engine::Input& input = engine::Input::Instance();
    if (won_) return;
    if (input.WasButtonPressed(engine::MouseButton::Left)) {
      // Asked of the hits at the press itself, whatever order the event system updates in.
      bool overUI = false;
      for (const engine::PointerHit& hit : engine::EventSystem::HitsAt(input.PointerPosition())) overUI |= hit.isUI;
      pressedOnBoard_ = OnBoard(input.PointerPosition()) && !overUI;
    } else if (input.WasButtonReleased(engine::MouseButton::Left)) {
      if (std::exchange(pressedOnBoard_, false) && OnBoard(input.PointerPosition())) Win();
    }
  }
  // The board is the 4 x 4 square around the origin.
  static bool OnBoard(engine::Vector2 screen) {
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    if (camera == nullptr) return false;
    const engine::Vector3 p = camera->ScreenToWorld(screen);
    return std::abs(p.x) <= 2 && std::abs(p.y) <= 2;
  }
  void Win() {
    won_ = true;
    GameUIEventBinder::DisableButtons();
    if (expPerWin > 0) GameData::GetPlayerData().AddExp(expPerWin, XpChangeType::level_complete);
    LevelManager::LevelComplete();
  }

 protected:
  void OnResetEvent(UIEvent&) override { ++resets; }
  void OnHintEvent(UIEvent&) override { ++hints; }
  void OnSkipGuideEvent(UIEvent&) override { ++skips; }
  void OnUndoEvent(UIEvent&) override { ++undos; }
  void InitLevel() override {
    ++builds;
    won_ = false;
    if (offerUndo) GameUIEventBinder::EnableUndoButtonAfter(0.1f);
  }

 private:
  bool won_ = false;
  bool pressedOnBoard_ = false;
};

class TestLoader : public ILevelLoader {
 public:
  static inline int loads = 0;
  void LoadLevel(int, int) override {
    ++loads;
    if (engine::Scenes::ActiveSceneName() == kScene && BaseGameController::RefreshLevelData()) return;
    engine::Scenes::Load(kScene);
  }
  // The game's own guide-level test, when a test gives one.
  bool IsGuideLevel() override { return guideLevel && guideLevel(); }
  static inline std::function<bool()> guideLevel;
};

inline void BuildTestScene() {
  engine::Object* cameraObject = engine::Object::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::WorldCamera>();
  camera->halfViewHeight = 5;
  camera->cullingMask = engine::Layers::Mask(engine::Layers::Default);
  camera->backgroundColor = engine::Color::FromBytes(40, 48, 64);
  engine::Object* board = engine::Object::Create("Board");
  auto* sprite = board->AddComponent<engine::WorldSprite>();
  sprite->sprite = "RoundedRect";
  sprite->color = engine::Color::FromBytes(90, 110, 150);
  sprite->drawMode = engine::SpriteDrawMode::Sliced;
  sprite->SetSize({4, 4});
  for (int i = 0; i < 4; ++i) {
    engine::Object* cell = engine::Object::Create("Cell" + std::to_string(i), board);
    cell->transform().SetLocalPosition({i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? 1.0f : -1.0f, -0.1f});
    auto* s = cell->AddComponent<engine::WorldSprite>();
    s->sprite = i == 3 ? "Star" : "Circle";
    s->color = i == 3 ? engine::Color::FromBytes(255, 200, 60) : engine::Color::FromBytes(120, 200, 255);
    s->drawMode = engine::SpriteDrawMode::Sliced;
    s->SetSize({1.4f, 1.4f});
  }
  engine::Object::Create("TestGameController")->AddComponent<TestGameController>();
}

}  // namespace gameview_test
