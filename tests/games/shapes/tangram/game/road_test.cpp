// The tangram game through the program: the road of a level from the section list to the next
// level, and every shipped level won by dragging its pieces through the input path, at both
// phone sizes.
#include <gtest/gtest.h>

#include "engine/world/camera.h"
#include "games/shapes/tangram/tangram_level_loader.h"
#include "tests/support/games/game_road.h"

namespace Tangram {
namespace {

engine::Vector2 Screen(Vector3 world) {
  const engine::Vector3 s = engine::WorldCamera::Main()->WorldToScreen({world.x, world.y, 0});
  return {s.x, s.y};
}

// Where a finger takes a piece: the middle of its slot, or of the piece where it stands.
Vector3 GrabPoint(const TangramPiece& p) { return p.position + PieceCenter(p.pieceData) * p.scale; }

struct TangramAdapter : game_kit_test::GameAdapter {
  static TangramLevelLoader* Controller() { return TangramLevelLoader::instance; }
  GameType Type() const override { return GameType::TANGRAM; }
  bool Ready() override { return Controller() != nullptr && Controller()->HasLevel() && Controller()->Game().HeldPiece() < 0; }
  // Drags each piece, in selection order (the guide's order too), from its slot to its place.
  void PlayToWin(engine::InputDriver& driver) override {
    TangramGame& game = Controller()->Game();
    const int n = static_cast<int>(game.Level().pieces.size());
    for (int k = 0; k < n; ++k) {
      const TangramPiece& p = game.controllers[static_cast<std::size_t>(k)];
      if (game.IsOnSolutionCell(p)) continue;
      const Vector3 grab = GrabPoint(p);
      const Vector3 lifted = game.LiftedPosition(p, grab);
      driver.DragAt(Screen(grab), Screen(grab + (p.correctAreaPos - lifted)), 6);
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    const TangramPiece& p = Controller()->Game().controllers[0];
    const Vector3 grab = GrabPoint(p);
    driver.Down(Screen(grab));
    driver.MoveTo(Screen(grab + Vector3(0.5f, 3.0f, 0)));
  }
  bool Won() override { return Controller() != nullptr && Controller()->Game().IsWon(); }
  double WinSeconds() const override { return TangramLevelLoader::kWinDelaySeconds; }
};

class TangramRoad : public game_kit_test::GameRoad {};

TEST_P(TangramRoad, ALevelFromTheSectionListToTheNextLevel) {
  TangramAdapter adapter;
  RunRoad(adapter);
}

TEST_P(TangramRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  TangramAdapter adapter;
  RunAutoplay(adapter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TangramRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
}  // namespace Tangram
