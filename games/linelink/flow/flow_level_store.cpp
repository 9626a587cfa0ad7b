/*
 * Turns the lines of a level pack into boards and hands them out by section and index. The checked
 * loader parses and keeps the boards, and GetLevel clears a kept board before returning it.
 */
#include "games/linelink/flow/flow_level_store.h"

#include <string>

#include "app/base/debug_log.h"

FlowLevelStore::FlowLevelStore() {
  // The model's progress and failure lines go to the game's log.
  flow::SetLogSink([](const std::string& line) { DebugLog::LogError(line); });
}

kit::Parsed<std::shared_ptr<flow::FlowGraph>> FlowLevelStore::ParseLevel(const kit::LevelSource& source) {
  std::string error;
  std::shared_ptr<flow::FlowGraph> graph = flow::FlowGraph::Parse(source.line, &error);
  if (!graph) return kit::Parsed<std::shared_ptr<flow::FlowGraph>>::Refuse(error);
  return {std::move(graph), ""};
}

// An empty section or a negative index comes back unchanged, so GetLevel tests for both before it
// clamps. With 20 levels, index 25 gives 19.
int FlowLevelStore::Clamped(int section, int index) {
  const int count = GetSection(section).Count();
  return count > 0 && index >= count ? count - 1 : index;
}

flow::FlowGraph* FlowLevelStore::GetLevel(int section, int index) {
  const Section& read = GetSection(section);
  const std::string where = "flow section " + std::to_string(section);
  if (read.Count() == 0) {
    DebugLog::LogError(where + " has no levels");
    return nullptr;
  }
  if (index < 0) {
    DebugLog::LogError("flow level index " + std::to_string(index) + " is negative");
    return nullptr;
  }
  index = Clamped(section, index);
  const std::shared_ptr<flow::FlowGraph>* graph = read.Get(index);
  if (graph == nullptr || !*graph) {
    DebugLog::LogError(where + " level " + std::to_string(index) + " refused: " + read.Refusal(index));
    return nullptr;
  }
  // The pointer leads into the kept board, which the store still owns, so asking again for the
  // same level also resets it for an earlier caller.
  return &(*graph)->ResetState();
}

void FlowLevelStore::LoadLevel(int section, int level) { CheckedLoader::LoadLevel(section, Clamped(section, level)); }

std::unique_ptr<ILevelLoader> MakeFlowLevelStore() { return std::make_unique<FlowLevelStore>(); }
