// The colour-gradient game on the test kit's road: from the section list through the tutorial
// level to the settlement and the next level, and every shipped level won through the input
// path, at both phone sizes.
#include "data/content/level_manager.h"
#include "data/player/prefs_store.h"
#include "tests/games/colour/huelane/game/huelane_adapter.h"

namespace huelane_test {
namespace {

class HuelaneRoad : public game_kit_test::GameRoad {};

TEST_P(HuelaneRoad, ALevelFromTheSectionListToTheNextLevel) {
  HuelaneAdapter adapter;
  RunRoad(adapter);
}

TEST_P(HuelaneRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  // The rules view of every kind has been seen, so no dialog stands over the board.
  PrefsStore::Set<std::string>(Huelane::KEY_HUELANE_GUIDE_RECORD, std::string("0,1,2,3,4"));
  HuelaneAdapter adapter;
  RunAutoplay(adapter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HuelaneRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
}  // namespace huelane_test

namespace huelane_test {
namespace {

// The five kinds (the first five levels of section 2) at their start and after two swaps, for
// the pictures; each of them is then won.
TEST_P(HuelaneRoad, EachKindStartsPlaysAndWins) {
  PrefsStore::Set<std::string>(Huelane::KEY_HUELANE_GUIDE_RECORD, std::string("0,1,2,3,4"));
  const char* names[5] = {"default", "clone", "unorder", "chaos", "trap"};
  for (int level = 0; level < 5; ++level) {
    LevelManager::StartLevel(GameType::HUELANE, 2, level);
    StepSeconds(1.2);
    HuelaneAdapter adapter;
    ASSERT_TRUE(WaitReady(adapter));
    ASSERT_EQ(Controller()->Game().GameType(), level);
    Shot(std::string("HUELANE_") + names[level] + "_start_" + Size());
    for (int swap = 0; swap < 2; ++swap) {
      const auto swaps = Huelane::SolveSwaps(Controller()->Game());
      // A shuffle may leave a board one swap from its end: the second swap is then not there.
      if (swap > 0 && swaps.empty()) break;
      ASSERT_FALSE(swaps.empty());
      TapTile(driver, swaps.front().first);
      TapTile(driver, swaps.front().second);
    }
    StepSeconds(0.3);
    // A colour picked up for the next swap: the ring shows on it.
    const auto next = Huelane::SolveSwaps(Controller()->Game());
    if (!next.empty()) TapTile(driver, next.front().first);
    StepSeconds(0.1);
    Shot(std::string("HUELANE_") + names[level] + "_mid_" + Size());
    adapter.PlayToWin(driver);
    EXPECT_TRUE(adapter.Won()) << names[level];
    StepSeconds(0.5);
    if (level == 4) Shot("HUELANE_trap_win_" + Size());
    StepSeconds(adapter.WinSeconds() + 1.0);
  }
}

}  // namespace
}  // namespace huelane_test

namespace huelane_test {
namespace {

// The last level of the last section, the largest board, at its start and won.
TEST_P(HuelaneRoad, TheHardestLevelFitsTheScreenAndIsWon) {
  PrefsStore::Set<std::string>(Huelane::KEY_HUELANE_GUIDE_RECORD, std::string("0,1,2,3,4"));
  const auto sections = ShippedSections(GameType::HUELANE);
  ASSERT_FALSE(sections.empty());
  LevelManager::StartLevel(GameType::HUELANE, sections.back().id, sections.back().count - 1);
  StepSeconds(1.2);
  HuelaneAdapter adapter;
  ASSERT_TRUE(WaitReady(adapter));
  ASSERT_EQ(Controller()->Game().CellCount(), 8);
  // Every tile lies on the screen, clear of the shell's bars.
  for (const Huelane::HuelaneTile& tile : Controller()->Game().Tiles()) {
    auto p = TilePoint(tile.id);
    ASSERT_TRUE(p);
    EXPECT_GT(p->y, GetParam().y * 0.14f) << tile.id;
    EXPECT_LT(p->y, GetParam().y * 0.86f) << tile.id;
    EXPECT_GT(p->x, 0);
    EXPECT_LT(p->x, GetParam().x);
  }
  Shot("HUELANE_hardest_start_" + Size());
  adapter.PlayToWin(driver);
  EXPECT_TRUE(adapter.Won());
}

}  // namespace
}  // namespace huelane_test
