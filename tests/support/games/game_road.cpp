/*
 * Plays a game through the real front end with shipped levels, from starting a level to its
 * settlement view and on to the next one. SetUp opens the content and the home view on a hidden
 * stage, registers the game modules and begins counting completion events. The two runs then ask a
 * GameAdapter for the moves and compare that count before and after each win. RunRoad follows one
 * section's first two levels through the views, while RunAutoplay loads and wins every level of
 * every section that has any.
 */
#include "tests/support/games/game_road.h"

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

// The game-view fixture as the road's stage; gtest runs the road, never the stage itself.
class GameRoad::Stage : public gameview_test::GameViewFixture {
 public:
  explicit Stage(engine::Vector2 screen) : GameViewFixture(screen) {}
  // The test base class leaves this pure virtual; without a body the stage could not be
  // constructed.
  void TestBody() override {}

  using GameViewFixture::driver;
  using GameViewFixture::OpenHomeWithTheShell;
  using GameViewFixture::OpenShippedContent;
  using GameViewFixture::runtime;
  using GameViewFixture::Shot;
  using GameViewFixture::StepSeconds;
  using GameViewFixture::Tap;
  using GameViewFixture::TopIs;
};

// The stage is built from the screen size parameter, and runtime and driver are taken from it, so
// stage_ has to be initialised before them.
GameRoad::GameRoad()
    : stage_(std::make_unique<Stage>(GetParam())), runtime(stage_->runtime), driver(stage_->driver) {}

// Defaulted here, where Stage is a complete type, as its unique_ptr needs in order to delete it.
GameRoad::~GameRoad() = default;

void GameRoad::SetUp() {
  // A fatal failure inside a helper returns only from that helper; the macro ends SetUp as well.
  ASSERT_NO_FATAL_FAILURE(stage_->OpenShippedContent());
  games::ForgetRegisteredModules();
  games::RegisterAll();
  stage_->OpenHomeWithTheShell();
  // Listening starts before any level does, so no completion goes uncounted.
  UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completions; });
  runtime.Step();
}

void GameRoad::TearDown() {
  // The listener captures this road, and the event centre outlives it.
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
  games::ForgetRegisteredModules();
}

// Sections without levels are dropped, so a caller may play level 0 of any entry; an unknown game
// gives an empty list.
std::vector<ShippedSection> GameRoad::ShippedSections(GameType type) {
  std::vector<ShippedSection> sections;
  const std::vector<ResponseSection>* list = GameContentManager::Instance().GetSections(type);
  if (list == nullptr) return sections;
  for (const ResponseSection& section : *list) {
    const int count = GameContentManager::Instance().GetSectionLevelCount(type, section.Id);
    if (count > 0) sections.push_back({section.Id, count});
  }
  return sections;
}

// Width only: a 540 x 960 screen gives "540".
std::string GameRoad::Size() const { return std::to_string(static_cast<int>(GetParam().x)); }

bool GameRoad::WaitReady(GameAdapter& game, double seconds) {
  // The limit is a number of frames, one per 0.05 s: 1.0 s allows 21 steps, and 0 still allows
  // one.
  for (int i = 0; i < static_cast<int>(seconds / 0.05) + 1; ++i) {
    if (game.Ready()) return true;
    runtime.Step();
  }
  // Asked once more, since the last step may have made the game ready.
  return game.Ready();
}

void GameRoad::RunRoad(GameAdapter& game) {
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
  // Releases the pointer in case the half move left it pressed, so the solution starts from a
  // settled board.
  driver.Up();
  ASSERT_TRUE(WaitReady(game));

  // The counter is never reset here, so wins are measured as a difference.
  const int before = completions;
  game.PlayToWin(driver);
  ASSERT_TRUE(game.Won()) << row->storedName << " " << first.id << "/0 is not won by its solution";
  StepSeconds(game.WinSeconds() + 0.6);
  Shot(std::string(row->storedName) + "_win_" + Size());
  EXPECT_EQ(completions, before + 1) << "LevelComplete once";
  // The second wait catches a completion that is sent again late.
  StepSeconds(1.5);
  EXPECT_EQ(completions, before + 1) << "LevelComplete once";
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  // A section of one level has no second level to go on to.
  if (first.count < 2) return;
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.5);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), row->sceneName);
  // The next level must come up fresh, not still won from the last one.
  ASSERT_TRUE(WaitReady(game));
  EXPECT_FALSE(game.Won());
}

void GameRoad::RunAutoplay(GameAdapter& game) {
  const games::GameInfo* row = games::Find(game.Type());
  ASSERT_NE(row, nullptr);
  const std::vector<ShippedSection> sections = ShippedSections(game.Type());
  ASSERT_FALSE(sections.empty()) << row->storedName << " ships no levels";
  int won = 0, levels = 0;
  for (const ShippedSection& section : sections) {
    for (int level = 0; level < section.count; ++level) {
      ++levels;
      // The selection is set by hand and the loader called directly, so levels follow each other
      // without passing through the settlement view's button.
      LevelManager::gameType = game.Type();
      LevelManager::currentSection = section.id;
      LevelManager::currentLevel = level;
      LevelManager::GetLoader().LoadLevel(section.id, level);
      StepSeconds(level == 0 ? 1.0 : 0.1);
      ASSERT_EQ(engine::Scenes::ActiveSceneName(), row->sceneName) << section.id << "/" << level;
      ASSERT_TRUE(WaitReady(game)) << section.id << "/" << level;
      // A level already won would make the check after PlayToWin prove nothing.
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

// Stage is defined only in this file, so tests built on the road reach its helpers through these
// forwards.
void GameRoad::StepSeconds(double seconds) { stage_->StepSeconds(seconds); }
bool GameRoad::Tap(const std::string& path) { return stage_->Tap(path); }
bool GameRoad::TopIs(const UIType& type) const { return stage_->TopIs(type); }
void GameRoad::Shot(const std::string& name) { stage_->Shot(name); }

}  // namespace game_kit_test
