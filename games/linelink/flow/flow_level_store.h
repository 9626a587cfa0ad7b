// The flow game's level loader: a section's level pack is one level line per text line; it is
// parsed once per run into boards that are kept and handed out again, reset, every time a
// level is asked for. Loading a level opens the game scene, or refreshes the running one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/content/level_loader.h"
#include "games/kit/model/game_registry.h"
#include "games/linelink/flow/model/flow_graph.h"

class FlowLevelStore : public ILevelLoader {
 public:
  // A section's boards in pack order. A line that is not a level stays in its place as none,
  // so that the levels after it keep their numbers.
  using Section = std::vector<std::shared_ptr<flow::FlowGraph>>;

  FlowLevelStore();

  static inline const std::string kSceneName{games::SceneNameOf(GameType::FLOW)};
  std::string sceneName;

  // Parses the section's text (logging every line that is refused).
  static Section LoadSection(int section);
  // Level `index` of the section (from 0), reset; an index past the end gives the last level.
  // None, logged, when the section has no levels, the index is negative or the line was
  // refused: the caller returns the player to the section list.
  static flow::FlowGraph* GetLevel(int section, int index);

  void LoadLevel(int section, int level) override;

  // Forgets the parsed sections (tests).
  static void ResetShared() { levelData().clear(); }
  static std::size_t CachedSectionCount() { return levelData().size(); }

 private:
  static std::map<int, Section>& levelData();
};

// The factory the games registry hands to the level manager for FLOW.
std::unique_ptr<ILevelLoader> MakeFlowLevelStore();
