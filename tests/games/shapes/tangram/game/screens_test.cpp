// A tangram level played through the screen at both phone sizes: a level with an obstacle from
// its start, half its pieces placed, a drop onto a placed piece refused, and the win (the
// pictures go to $COGMERE_SHOTS when it is set); and the loader's refusals.
#include <gtest/gtest.h>

#include "data/content/level_manager.h"
#include "engine/world/camera.h"
#include "games/shapes/tangram/tangram_level_loader.h"
#include "games/shapes/tangram/tangram_level_store.h"
#include "tests/support/games/game_road.h"

namespace Tangram {
namespace {

engine::Vector2 Screen(Vector3 world) {
  const engine::Vector3 s = engine::WorldCamera::Main()->WorldToScreen({world.x, world.y, 0});
  return {s.x, s.y};
}

Vector3 GrabPoint(const TangramPiece& p) { return p.position + PieceCenter(p.pieceData) * p.scale; }

class TangramScreens : public game_kit_test::GameRoad {
 protected:
  TangramGame& Game() { return TangramLevelLoader::instance->Game(); }
  // Drags piece k from where it stands so that its origin lands on `target`; holds it there
  // when `hold`.
  void DragPiece(int k, Vector3 target, bool hold = false) {
    const TangramPiece& p = Game().controllers[static_cast<std::size_t>(k)];
    const Vector3 grab = GrabPoint(p);
    const Vector3 lifted = Game().LiftedPosition(p, grab);
    driver.Down(Screen(grab));
    driver.MoveTo(Screen(grab + (target - lifted) * 0.5f));
    driver.MoveTo(Screen(grab + (target - lifted)));
    if (!hold) driver.Up();
  }
};

TEST_P(TangramScreens, ALevelWithAnObstaclePlayedThroughTheScreen) {
  LevelManager::StartLevel(GameType::TANGRAM, 3, 0);
  StepSeconds(1.0);
  ASSERT_NE(TangramLevelLoader::instance, nullptr);
  ASSERT_TRUE(TangramLevelLoader::instance->HasLevel());
  const int n = static_cast<int>(Game().Level().pieces.size());
  ASSERT_GE(Game().controllers.size(), static_cast<std::size_t>(n + 1)) << "section 3 has obstacles";
  EXPECT_TRUE(Game().controllers.back().isObstacle);
  Shot("tangram_start");
  for (int k = 0; k < n / 2; ++k) {
    DragPiece(k, Game().controllers[static_cast<std::size_t>(k)].correctAreaPos);
    ASSERT_TRUE(Game().IsOnSolutionCell(Game().controllers[static_cast<std::size_t>(k)])) << k;
  }
  runtime.Step();
  Shot("tangram_half");
  // The next piece held over a placed one, then let go there: refused, back to its slot. The
  // place is one the judgement refuses, found on a copy of the pieces.
  const int next = n / 2;
  std::optional<Vector3> over;
  RandomSource random(1);
  TangramOverlap judge(Game().area, random);
  for (int k = 0; k < next && !over; ++k) {
    for (float dx : {0.0f, 1.0f, -1.0f}) {
      std::vector<TangramPiece> trial = Game().controllers;
      TangramPiece& moved = trial[static_cast<std::size_t>(next)];
      moved.scale = Game().area.getGameMainScale();
      moved.position = Game().controllers[static_cast<std::size_t>(k)].correctAreaPos + Vector3(dx * moved.scale, 0, 0);
      if (judge.checkCollision(trial, next) >= 0) {
        over = moved.position;
        break;
      }
    }
  }
  ASSERT_TRUE(over);
  DragPiece(next, *over, true);
  runtime.Step();
  Shot("tangram_overlap");
  driver.Up();
  EXPECT_GE(Game().LastCollision(), 0);
  EXPECT_TRUE(Game().controllers[static_cast<std::size_t>(next)].isInSelectedArea());
  for (int k = next; k < n; ++k) DragPiece(k, Game().controllers[static_cast<std::size_t>(k)].correctAreaPos);
  ASSERT_TRUE(Game().IsWon());
  runtime.Step();
  Shot("tangram_win");
  const int before = completions;
  StepSeconds(TangramLevelLoader::kWinDelaySeconds + 0.5);
  EXPECT_EQ(completions, before + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TangramScreens, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

TEST(TangramLevelStoreTest, BadPacksAndLevelsAreRefusedWithTheirReasons) {
  const std::string square =
      R"({"vertexs":[{"x":-0.5,"y":-0.5,"z":0},{"x":0.5,"y":-0.5,"z":0},{"x":0.5,"y":0.5,"z":0}],"triangles":[0,1,2],"centerIndex":)";
  EXPECT_NE(TangramLevelStore::ReadText("not json").Refusal(0), "");
  EXPECT_EQ(TangramLevelStore::ReadText(R"({"chapterIndex":1,"levels":[]})").Refusal(0), "the section has no levels");
  const auto read = TangramLevelStore::ReadText(R"({"chapterIndex":1,"levels":[{"pieces":[]},{"pieces":[)" + square + "5}]},"
                                                R"({"pieces":[)" + square + R"(500}]},{"pieces":[{"vertexs":[],"triangles":[9]}]}]})");
  ASSERT_EQ(read.Count(), 4);
  EXPECT_EQ(read.Refusal(0), "the level has no pieces");
  EXPECT_EQ(read.Refusal(1), "");
  EXPECT_NE(read.Refusal(2).find("centerIndex 500"), std::string::npos);
  EXPECT_NE(read.Refusal(3).find("fewer than three"), std::string::npos);
  EXPECT_EQ(read.Refusal(4), "the section has no level 4");
  ASSERT_NE(read.Get(1), nullptr);
  EXPECT_EQ(read.Get(1)->pieces.size(), 1u);
}

}  // namespace
}  // namespace Tangram
