#include "games/linelink/flow/flow_level_store.h"

#include "app/base/debug_log.h"
#include "app/views/scene_manager.h"
#include "engine/core/scenes.h"
#include "frontend/shell/base_game_controller.h"
#include "games/linelink/flow/flow_scene.h"

FlowLevelStore::FlowLevelStore() : sceneName(kSceneName) {
  // The model's progress and failure lines go to the game's log.
  flow::SetLogSink([](const std::string& line) { DebugLog::LogError(line); });
}

std::map<int, FlowLevelStore::Section>& FlowLevelStore::levelData() {
  static std::map<int, Section> data;
  return data;
}

FlowLevelStore::Section FlowLevelStore::LoadSection(int section) {
  std::string text = GameContentManager::Instance().GetSectionStr(GameType::FLOW, section);
  Section levels;
  for (std::string_view line : flow::SplitLevelLines(text)) {
    std::string error;
    std::shared_ptr<flow::FlowGraph> graph = flow::FlowGraph::Parse(line, &error);
    if (!graph) {
      DebugLog::LogError("flow section " + std::to_string(section) + " level " + std::to_string(levels.size()) +
                         " refused: " + error);
    }
    levels.push_back(std::move(graph));
  }
  return levels;
}

flow::FlowGraph* FlowLevelStore::GetLevel(int section, int index) {
  auto& data = levelData();
  auto it = data.find(section);
  if (it == data.end()) it = data.emplace(section, LoadSection(section)).first;
  const Section& levels = it->second;
  if (levels.empty()) {
    DebugLog::LogError("flow section " + std::to_string(section) + " has no levels");
    return nullptr;
  }
  if (index < 0) {
    DebugLog::LogError("flow level index " + std::to_string(index) + " is negative");
    return nullptr;
  }
  if (index >= static_cast<int>(levels.size())) index = static_cast<int>(levels.size()) - 1;
  flow::FlowGraph* graph = levels[static_cast<std::size_t>(index)].get();
  if (!graph) {
    DebugLog::LogError("flow section " + std::to_string(section) + " level " + std::to_string(index) +
                       " is not a level");
    return nullptr;
  }
  return &graph->ResetState();
}

void FlowLevelStore::LoadLevel(int section, int level) {
  (void)section;
  (void)level;
  // A running scene rebuilds its board in place; otherwise the scene loads.
  if (engine::Scenes::ActiveSceneName() == sceneName && BaseGameController::RefreshLevelData()) return;
  SceneManager::LoadSceneAsync(sceneName, true);
}

std::unique_ptr<ILevelLoader> MakeFlowLevelStore() { return std::make_unique<FlowLevelStore>(); }
