// The test kit of the games: the shipped levels of a game read from the built catalogue and
// packs, the road of a level through the shell (the section list's start, real pointer input
// at the screen points of the game's own objects, LevelComplete, the settlement, the next
// level) and autoplay of every shipped level through the input driver, at a phone size.
//
// A game supplies a small adapter:
//
//   struct SudokuAdapter : game_kit_test::GameAdapter {
//     GameType Type() const override { return GameType::SUDOKU; }
//     bool Ready() override { return Controller() != nullptr && Controller()->HasBoard(); }
//     void PlayToWin(engine::InputDriver& d) override { for (auto& m : Solution()) d.TapAt(Cell(m)); }
//     void PlayHalfMove(engine::InputDriver& d) override { d.Down(Cell(First())); }
//     bool Won() override { return Controller()->Model().IsWon(); }
//   };
//   class SudokuRoad : public game_kit_test::GameRoad {};
//   TEST_P(SudokuRoad, ALevelFromTheSectionListToTheNextLevel) { SudokuAdapter a; RunRoad(a); }
//   TEST_P(SudokuRoad, EveryShippedLevelIsWonThroughTheInputPath) { SudokuAdapter a; RunAutoplay(a); }
//   INSTANTIATE_TEST_SUITE_P(Sizes, SudokuRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);
//
// The shell's whole stage (content, save record, views, the game view's templates) stands
// behind the fixture in game_road.cpp, so a game's test parses only this header.
//
// Link: tests_support_games and the game's libraries.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/input/input_driver.h"

class UIType;

namespace game_kit_test {

inline const auto kPhoneSizes = ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{1080, 1920});
inline std::string SizeName(const ::testing::TestParamInfo<engine::Vector2>& info) {
  return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
}

// What the kit needs to know of a game to play it.
struct GameAdapter {
  virtual ~GameAdapter() = default;
  virtual GameType Type() const = 0;
  // The game's scene is up and its level laid out, ready for input.
  virtual bool Ready() = 0;
  // Plays a solution of the current level through the driver, at the screen points of the
  // game's own objects, a frame at a time (the driver steps the frames).
  virtual void PlayToWin(engine::InputDriver& driver) = 0;
  // The start of a move, left in progress (a finger down and part of the way), for the road's
  // picture of a move; the road lets go with `driver.Up()` afterwards.
  virtual void PlayHalfMove(engine::InputDriver& driver) { (void)driver; }
  // The game's model says the level is won.
  virtual bool Won() = 0;
  // Seconds from the winning move to LevelComplete (the game's success animation and wait).
  virtual double WinSeconds() const { return 2.0; }
};

struct ShippedSection {
  int id = 0;
  int count = 0;
};

class GameRoad : public ::testing::TestWithParam<engine::Vector2> {
  class Stage;
  // Before the references below, which point into it.
  std::unique_ptr<Stage> stage_;

 protected:
  GameRoad();
  ~GameRoad() override;

  // The shipped content, every game's module, home with the shell; LevelComplete counted.
  void SetUp() override;
  void TearDown() override;

  // The game's sections with levels in the built catalogue, in the catalogue's order.
  static std::vector<ShippedSection> ShippedSections(GameType type);

  // The screen's width, for the names of shots.
  std::string Size() const;

  // Runs frames until the adapter says the level is ready; false after `seconds`.
  bool WaitReady(GameAdapter& game, double seconds = 3.0);

  // Section list -> the first level of the first section -> a move in progress -> the win ->
  // LevelComplete once -> the settlement -> Next -> the second level, ready.
  void RunRoad(GameAdapter& game);

  // Every shipped level of the game, loaded in place, won through the input path; each win
  // reaches LevelComplete once.
  void RunAutoplay(GameAdapter& game);

  // Frames of 0.05 s for about that long.
  void StepSeconds(double seconds);
  // Taps the object at that path of the scene, as a finger would.
  bool Tap(const std::string& path);
  // The view on top of the shell's stack is of that type.
  bool TopIs(const UIType& type) const;
  // Writes the frame last drawn when COGMERE_SHOTS names a folder.
  void Shot(const std::string& name);

  engine::Runtime& runtime;
  engine::InputDriver& driver;
  int completions = 0;
};

}  // namespace game_kit_test
