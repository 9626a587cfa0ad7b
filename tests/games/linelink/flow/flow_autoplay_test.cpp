// Autoplay: every shipped level is played to a win through the input path, the way a player
// would draw it: a finger down on each stored path's first cell, moved cell by cell, lifted.
#include <fstream>
#include <sstream>

#include "tests/games/linelink/flow/flow_board_fixture.h"

namespace {

std::string ShippedSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FlowAutoplay : public FlowBoardTest {};

TEST_F(FlowAutoplay, EveryShippedLevelIsWonThroughTheInputPath) {
  std::map<int, std::string> packs;
  for (int section = 1; section <= 4; ++section) packs[section] = ShippedSection(section);
  Packs(packs);
  ASSERT_NE(Start(1, 0), nullptr);
  EXPECT_TRUE(Controller()->isGuide) << "the first level teaches the game";
  Frames(2);
  FlowLevelStore store;
  int won = 0;
  for (int section = 1; section <= 4; ++section) {
    int count = static_cast<int>(flow::SplitLevelLines(packs[section]).size());
    for (int level = 0; level < count; ++level) {
      if (section > 1 || level > 0) {
        LevelManager::currentSection = section;
        LevelManager::currentLevel = level;
        store.LoadLevel(section, level);  // the scene is open: the running board is rebuilt
      }
      ASSERT_NE(Controller()->LevelInfo, nullptr);
      std::vector<std::vector<int>> paths;
      for (const auto& p : Board().answer) {
        std::vector<int> cells;
        for (const auto* v : p.path) cells.push_back(v->Index());
        paths.push_back(cells);
      }
      for (const auto& cells : paths) Draw(cells);
      ++won;
      ASSERT_EQ(completedEvents, won) << "section " << section << " level " << level + 1;
    }
  }
  EXPECT_EQ(won, 120);
}

}  // namespace
