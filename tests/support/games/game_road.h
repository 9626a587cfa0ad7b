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
// Link: frontend_gameview, games_loaders (every registered game) and the game's libraries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/ui_event_center.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input_driver.h"
#include "games/kit/game_module.h"
#include "games/kit/model/game_registry.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"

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

class GameRoad : public gameview_test::GameViewFixture, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  GameRoad() : GameViewFixture(GetParam()) {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    games::ForgetRegisteredModules();
    games::RegisterAll();
    OpenHomeWithTheShell();
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completions; });
    runtime.Step();
  }
  void TearDown() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    games::ForgetRegisteredModules();
  }

  // The game's sections with levels in the built catalogue, in the catalogue's order.
  static std::vector<ShippedSection> ShippedSections(GameType type) {
    std::vector<ShippedSection> sections;
    const std::vector<ResponseSection>* list = GameContentManager::Instance().GetSections(type);
    if (list == nullptr) return sections;
    for (const ResponseSection& section : *list) {
      const int count = GameContentManager::Instance().GetSectionLevelCount(type, section.Id);
      if (count > 0) sections.push_back({section.Id, count});
    }
    return sections;
  }

  std::string Size() const { return std::to_string(static_cast<int>(GetParam().x)); }

  // Runs frames until the adapter says the level is ready; false after `seconds`.
  bool WaitReady(GameAdapter& game, double seconds = 3.0) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05) + 1; ++i) {
      if (game.Ready()) return true;
      runtime.Step();
    }
    return game.Ready();
  }

  // Section list -> the first level of the first section -> a move in progress -> the win ->
  // LevelComplete once -> the settlement -> Next -> the second level, ready.
  void RunRoad(GameAdapter& game) {
    const games::GameInfo* row = games::Find(game.Type());
    ASSERT_NE(row, nullptr);
    const std::vector<ShippedSection> sections = ShippedSections(game.Type());
    ASSERT_FALSE(sections.empty()) << row->storedName << " ships no levels";
    const ShippedSection first = sections.front();
    LevelManager::StartLevel(game.Type(), first.id, 0);
    StepSeconds(1.0);
    ASSERT_EQ(engine::Scenes::ActiveSceneName(), row->sceneName);
    ASSERT_TRUE(TopIs(UIType::GameView));
    ASSERT_TRUE(WaitReady(game));
    Shot(std::string(row->storedName) + "_start_" + Size());
    game.PlayHalfMove(driver);
    runtime.Step();
    Shot(std::string(row->storedName) + "_move_" + Size());
    driver.Up();
    ASSERT_TRUE(WaitReady(game));

    const int before = completions;
    game.PlayToWin(driver);
    ASSERT_TRUE(game.Won()) << row->storedName << " " << first.id << "/0 is not won by its solution";
    StepSeconds(game.WinSeconds() + 0.6);
    Shot(std::string(row->storedName) + "_win_" + Size());
    EXPECT_EQ(completions, before + 1) << "LevelComplete once";
    StepSeconds(1.5);
    EXPECT_EQ(completions, before + 1) << "LevelComplete once";
    ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
    if (first.count < 2) return;
    ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
    StepSeconds(1.5);
    EXPECT_EQ(LevelManager::currentLevel, 1);
    ASSERT_EQ(engine::Scenes::ActiveSceneName(), row->sceneName);
    ASSERT_TRUE(WaitReady(game));
    EXPECT_FALSE(game.Won());
  }

  // Every shipped level of the game, loaded in place, won through the input path; each win
  // reaches LevelComplete once.
  void RunAutoplay(GameAdapter& game) {
    const games::GameInfo* row = games::Find(game.Type());
    ASSERT_NE(row, nullptr);
    const std::vector<ShippedSection> sections = ShippedSections(game.Type());
    ASSERT_FALSE(sections.empty()) << row->storedName << " ships no levels";
    int won = 0, levels = 0;
    for (const ShippedSection& section : sections) {
      for (int level = 0; level < section.count; ++level) {
        ++levels;
        LevelManager::gameType = game.Type();
        LevelManager::currentSection = section.id;
        LevelManager::currentLevel = level;
        LevelManager::GetLoader().LoadLevel(section.id, level);
        StepSeconds(level == 0 ? 1.0 : 0.1);
        ASSERT_EQ(engine::Scenes::ActiveSceneName(), row->sceneName) << section.id << "/" << level;
        ASSERT_TRUE(WaitReady(game)) << section.id << "/" << level;
        ASSERT_FALSE(game.Won()) << section.id << "/" << level << " is won before a move";
        const int before = completions;
        game.PlayToWin(driver);
        ASSERT_TRUE(game.Won()) << section.id << "/" << level;
        StepSeconds(game.WinSeconds() + 0.3);
        ASSERT_EQ(completions, before + 1) << section.id << "/" << level;
        ++won;
      }
    }
    EXPECT_EQ(won, levels);
  }

  int completions = 0;
};

}  // namespace game_kit_test
