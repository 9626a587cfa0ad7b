// The rolling-ball in-build tools, scenes opened with `--scene NAME`:
//
// - "UnrollBallLevelGenerator": a designer's board driven by the level generator. Choose the
//   board size, the empty cells, the track length and the filler; then Start (a random start
//   cell), Track, lock empty cells with right clicks, Fill, Shuffle and Save. A save is
//   refused when the board makes no level ("无效关卡数据", also when no slides can win it) and
//   when it repeats the level saved last ("关卡数据重复"); a good one is appended ("保存成功").
// - "UnrollBallLevelPreview": the saved levels on a playing board, newest first: previous,
//   next, a quick list of the level numbers, check, hint, reset, delete, a dialog that swaps
//   the shown level with another, and back to the generator.
//
// The level file is "UnrollBall_levels/UnrollBall_section_.json" in the app's data folder,
// written whole through a temporary file and a rename; a file that does not parse is kept
// aside and the tools start from no levels; one that cannot be read is left as it is and
// nothing is saved. A level the game's check refuses is shown as refused, on no board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/gridlogic/unrollball/model/unrollball_generator.h"
#include "games/gridlogic/unrollball/unrollball_base_game.h"
#include "games/kit/level_tool_file.h"

namespace engine {
class Dropdown;
class Object;
class UIText;
}  // namespace engine

namespace UnrollBall {
class UnrollBallGame;
}

class UnrollBallLevelDataHelper : public BaseLevelDataHelper<UnrollBall::UnrollBallLevel> {
 public:
  static inline const char* const kFileName = "UnrollBall_levels/UnrollBall_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
  std::string CheckLevel(const UnrollBall::UnrollBallLevel& level) const override { return UnrollBall::CheckLevel(level); }
};

namespace UnrollBall {

// The generator's board: the base board over the level generator's model, with the designer's
// right-click locks and the shuffle's slides animated one after another.
class LevelGeneratorBoard : public UnrollBallBaseGame {
 public:
  static constexpr float kShuffleStepSeconds = 0.06f;

  LevelGenerator levelGenerator{Random::Default(), 6};
  engine::UIText* toast = nullptr;

  UnrollBallBoard& Board() override { return levelGenerator.MutableBoard(); }

  void OnStart() override;
  void OnUpdate() override;

  void SetCellSize(int size);
  void GeneratePoint();
  void FindPath();
  void FillEmptyCell();
  void ShufflePointsOnPath();
  void ToggleLock(Point cell);
  void ShowToast(const std::string& text, float seconds = 1.0f);
  void HideToast();

  bool IsShuffling() const { return levelGenerator.IsShuffling(); }
  // The designer's own slides go through the generator, which keeps them for the save's proof.
  bool BeginMove(Slide slide) override;
  // Lands a running shuffle at once (before another step changes the board).
  void FinishShuffle();

 private:
  engine::Routine ShuffleRoutine(std::vector<Slide> slides);
  engine::RoutineHandle shuffle_;
};

}  // namespace UnrollBall

class LevelGeneratorController : public engine::Component {
 public:
  UnrollBall::LevelGeneratorBoard* levelGenerator = nullptr;
  engine::UIText* toast = nullptr;
  engine::Dropdown* cellDropdown = nullptr;
  engine::Dropdown* blankDropdown = nullptr;
  engine::Dropdown* pathPointDropdown = nullptr;
  engine::Dropdown* distractionDropdown = nullptr;
  UnrollBallLevelDataHelper* levelDataHelper = nullptr;
  std::optional<UnrollBall::UnrollBallLevel> lastLevelData;

  void OnStart() override;

  void GenerateLevel();
  void FindPath();
  void FillEmptyCell();
  void ShufflePointsOnPath();
  void SaveLevel();
  void PreviewLevel();
  void ShowToast(const std::string& text, float seconds = 1.0f);
  void HideToast();

 private:
  void InitDropdowns();
};

class GamePreview : public engine::Component {
 public:
  BaseLevelPreviewController* baseLevelPreview = nullptr;
  UnrollBall::UnrollBallGame* game = nullptr;
  UnrollBallLevelDataHelper* levelDataHelper = nullptr;
  engine::UIText* textLevel = nullptr;
  engine::UIText* textToast = nullptr;
  engine::Dropdown* levelDropdown = nullptr;
  engine::Object* canvas = nullptr;
  // The reorder dialog (kit::BuildLevelOrderDialog), made on the first press of Order.
  engine::Object* levelPanel = nullptr;
  engine::Dropdown* levelOrderDropdown = nullptr;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void CheckLevelConnection();
  void LevelHints();
  void ResetLevel();
  void AdjustLevelOrder();
  void Back();
  void ShowCurrentLevel(int index);

 private:
  void ShowPanel();
};

namespace UnrollBallTools {
inline constexpr const char* kGeneratorScene = "UnrollBallLevelGenerator";
inline constexpr const char* kPreviewScene = "UnrollBallLevelPreview";
void BuildGeneratorScene();
void BuildPreviewScene();
}  // namespace UnrollBallTools
