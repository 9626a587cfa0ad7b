// A running flow game scene for a test: real content store and packs, the level manager's
// position, the UI, world and input systems at 1080 x 1920, and helpers that play through the
// real input path (finger down, move and up at the cells' screen positions, a frame a step).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/audio/audio_manager.h"
#include "app/base/ui_event_center.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui_line.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "games/linelink/flow/flow_game_controller.h"
#include "games/linelink/flow/flow_level_store.h"
#include "games/linelink/flow/flow_scene.h"
#include "games/linelink/flow/vertex_ui.h"
#include "tests/data/content/content_fixture.h"
#include "tests/support/games/register_games.h"

class FlowBoardTest : public ContentFixture {
 protected:
  // Pack(s) set before Start; section 2 is not the first section, so it has no guide level.
  void SetUp() override {
    ContentFixture::SetUp();
    FlowLevelStore::ResetShared();
    test_support::RegisterGames();
    FlowGame::RegisterTemplates();
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    engine::Input::Instance().Reset();
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completedEvents; });
    UIEventCenter::Instance().AddListener(UIEventType::UI_Disable_GameViewButtons, this,
                                          [this](UIEvent&) { ++disableButtonEvents; });
  }
  void TearDown() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Disable_GameViewButtons, this);
    engine::Input::Instance().Reset();
    FlowLevelStore::ResetShared();
    ContentFixture::TearDown();
  }

  // Installs the catalogue and the packs (section id -> text).
  void Packs(const std::map<int, std::string>& packs) {
    std::vector<int> ids;
    for (const auto& [id, text] : packs) ids.push_back(id);
    auto game = Game("FLOW", {});
    for (int id : ids) {
      ResponseSection section;
      section.Id = id;
      section.Names = {{"en", "Section " + std::to_string(id)}};
      section.Count = 1;
      section.Url = "leveldata/FLOW_" + std::to_string(id);
      game.Sections.push_back(section);
    }
    InitStore(Catalogue({game}));
    for (const auto& [id, text] : packs) {
      WriteAsset("leveldata/FLOW_" + std::to_string(id) + ".bytes", Encode(text));
    }
  }

  // Opens the game scene at that position and runs until the controller has built the board.
  FlowGameController* Start(int section, int level) {
    LevelManager::gameType = GameType::FLOW;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
    engine::Scenes::Load(FlowGame::kSceneName);
    runtime_.Step();
    runtime_.Step();
    return Controller();
  }

  FlowGameController* Controller() { return FlowGameController::Instance(); }
  flow::FlowGraph& Board() { return *Controller()->LevelInfo; }
  flow::Vertex* V(int cell) { return Board().VertexAt(cell); }
  VertexUI* View(int cell) { return Controller()->ViewOf(V(cell)); }
  engine::Vector2 Point(int cell) { return View(cell)->AnchorScreenPoint(); }

  void Down(int cell) { driver_.Down(Point(cell)); }
  void Move(int cell) { driver_.MoveTo(Point(cell)); }
  void Up() { driver_.Up(); }
  // One stroke through the cells, released on the last.
  void Draw(const std::vector<int>& cells) {
    Down(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) Move(cells[i]);
    Up();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }

  // The cells of the line drawn from the end point `start`, in order.
  std::vector<int> LineFrom(int start) {
    std::vector<int> cells;
    for (flow::Vertex* at = V(start); at != nullptr && cells.size() <= Board().vertexList.size(); at = at->GetNext()) {
      cells.push_back(at->Index());
    }
    return cells;
  }
  bool Free(int cell) { return V(cell)->reachable; }
  bool Covered(int cell) { return View(cell)->IsCoverVisible(); }
  std::size_t LinePoints(int start) {
    auto it = Controller()->lines.find(std::to_string(start));
    return it == Controller()->lines.end() ? 0 : FlowGameController::PointCount(it->second.Get());
  }

  // The sounds started since the last call, in order.
  std::vector<AudioId> TakeSounds() {
    std::vector<AudioId> played;
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return played;
    for (SoundSource* source : engine::Object::FindAllComponents<SoundSource>(true)) {
      if (!seenSounds_.insert(source->object().handle()).second) continue;
      for (const auto& [id, clip] : manager->dictionary) {
        if (clip == source->source().Clip()) played.push_back(id);
      }
    }
    return played;
  }

  bool TipOnTop() { return ContextManager::Instance().FindContext(UIType::FlowUnfillTipView) != nullptr; }

  void SendShell(UIEventType type) { UIEventCenter::Instance().SendEvent(type); }

  engine::WorldSystem world_{runtime_, {1080, 1920}};
  engine::UiSystem ui_{runtime_, {1080, 1920}};
  engine::InputSystem input_{runtime_};
  engine::InputDriver driver_{runtime_};
  int completedEvents = 0;
  int disableButtonEvents = 0;

 private:
  std::set<engine::Handle<engine::Object>> seenSounds_;
};
