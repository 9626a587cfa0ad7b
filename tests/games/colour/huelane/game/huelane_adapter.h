// The colour-gradient game for the games' test kit: ready once the board is built, played to a
// win by taps and drags at the tiles' screen points, a frame at a time.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/input/input_driver.h"
#include "games/colour/huelane/huelane_controller.h"
#include "tests/support/games/game_road.h"

namespace huelane_test {

using Huelane::HuelaneController;

inline HuelaneController* Controller() { return HuelaneController::Instance(); }

inline std::optional<engine::Vector2> TilePoint(int id) {
  HuelaneController* c = Controller();
  Huelane::GameItemController* view = c ? c->TileView(id) : nullptr;
  if (!view) return std::nullopt;
  return engine::InputDriver::ScreenPointOf(view->object());
}

inline void TapTile(engine::InputDriver& driver, int id) {
  if (auto p = TilePoint(id)) driver.TapAt(*p);
}

// Press, hold past the hold time, move onto the target, let go there.
inline void DragTile(engine::InputDriver& driver, int from, int to) {
  auto a = TilePoint(from);
  auto b = TilePoint(to);
  if (!a || !b) return;
  driver.Down(*a);
  driver.StepFrames(5);
  driver.MoveTo((*a + *b) * 0.5f);
  driver.MoveTo(*b);
  driver.Up();
}

// Plays the board to a win: the tutorial's target first when it shows, a selected tile onto
// the cell that wants its colour, then the solver's swaps, by taps and drags in turn.
inline void PlayBoardToWin(engine::InputDriver& driver) {
  for (int i = 0; i < 400 && Controller() && !Controller()->Game().IsClickable(); ++i) driver.StepFrames(1);
  for (int move = 0; move < 200; ++move) {
    HuelaneController* c = Controller();
    if (!c || c->Game().IsGameComplete()) return;
    const Huelane::HuelaneGame& game = c->Game();
    if (game.IsGuideShowing()) {
      TapTile(driver, game.EndGuideIndex());
      continue;
    }
    if (auto selected = game.SelectedItem()) {
      // A tile is selected already (the tutorial's source, a hold that was let go): finish the
      // swap it began, with the cell that wants its colour, else the tile holding its own.
      const Huelane::HuelaneTile* s = game.Tile(*selected);
      int target = 0;
      for (const Huelane::HuelaneTile& t : game.Tiles()) {
        if (target == 0 && s && t.id != s->id && !t.isFixed() && !t.isCorrect() && t.type == Huelane::HuelaneItemKind::ANSWER &&
            t.cell.color == s->cell.filledColor) {
          target = t.id;
        }
      }
      for (const Huelane::HuelaneTile& t : game.Tiles()) {
        if (target == 0 && s && t.id != s->id && !t.isFixed() && !s->cell.color.empty() && t.cell.filledColor == s->cell.color) {
          target = t.id;
        }
      }
      for (const Huelane::HuelaneTile& t : game.Tiles()) {
        if (target == 0 && s && t.id != s->id && t.type == Huelane::HuelaneItemKind::SELECT) target = t.id;
      }
      if (target == 0) return;
      TapTile(driver, target);
      continue;
    }
    const auto swaps = Huelane::SolveSwaps(game);
    if (swaps.empty()) return;
    if (move % 2 == 0) {
      TapTile(driver, swaps.front().first);
      TapTile(driver, swaps.front().second);
    } else {
      DragTile(driver, swaps.front().first, swaps.front().second);
    }
  }
}

struct HuelaneAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::HUELANE; }
  bool Ready() override { return Controller() != nullptr && Controller()->HasBoard() && !Controller()->IsSuccessPlaying(); }
  void PlayToWin(engine::InputDriver& driver) override { PlayBoardToWin(driver); }
  void PlayHalfMove(engine::InputDriver& driver) override {
    for (int i = 0; i < 400 && Controller() && !Controller()->Game().IsClickable(); ++i) driver.StepFrames(1);
    const Huelane::HuelaneGame& game = Controller()->Game();
    const int from = game.IsGuideShowing() ? game.StartGuideIndex() : 0;
    int source = from;
    for (const Huelane::HuelaneTile& t : game.Tiles()) {
      if (source == 0 && t.type == Huelane::HuelaneItemKind::SELECT && t.hasColor()) source = t.id;
    }
    auto a = TilePoint(source);
    auto b = TilePoint(1);
    if (!a || !b) return;
    driver.Down(*a);
    driver.StepFrames(5);
    driver.MoveTo((*a + *b) * 0.5f);
  }
  bool Won() override { return Controller() != nullptr && Controller()->Game().IsGameComplete(); }
  double WinSeconds() const override {
    return Controller() ? HuelaneController::SuccessSeconds(Controller()->Game().BoardTileCount()) : 2.0;
  }
};

}  // namespace huelane_test
