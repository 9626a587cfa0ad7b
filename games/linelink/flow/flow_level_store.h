// The flow game's level loader: a section's level pack is one level line per text line, read
// once per run by the kit's checked loader into boards that are kept and handed out again,
// reset, every time a level is asked for. A line that is not a level keeps its place, refused
// with its reason, so that the levels after it keep their numbers; an index past the last level
// gives the last level. Loading a level opens the game scene, or rebuilds the running one.
#pragma once

#include <memory>

#include "games/kit/checked_loader.h"
#include "games/linelink/flow/model/flow_graph.h"

class FlowLevelStore : public kit::CheckedLoader<FlowLevelStore, std::shared_ptr<flow::FlowGraph>> {
 public:
  static constexpr GameType kType = GameType::FLOW;
  static constexpr const char* kLevelName = "flow";

  FlowLevelStore();

  static kit::Parsed<std::shared_ptr<flow::FlowGraph>> ParseLevel(const kit::LevelSource& source);
  // Level `index` of the section (from 0), reset; an index past the end gives the last level.
  // None, logged, when the section has no levels, the index is negative or the line was
  // refused: the caller returns the player to the section list.
  static flow::FlowGraph* GetLevel(int section, int index);

  void LoadLevel(int section, int level) override;

 private:
  // `index`, or the last level's when it is past the end.
  static int Clamped(int section, int index);
};

// The factory the games registry hands to the level manager for FLOW.
std::unique_ptr<ILevelLoader> MakeFlowLevelStore();
