// The number-link development tools, scenes of the build opened with `--scene NAME`:
//
// - "NumberLinkLevelGenerator": pick a board size and a number of cells; the tool places the cells
//   on a lattice of every second row and column and joins every pair of neighbours with two
//   lines. Thin the links out with the board's own gestures (tap a line, drag between cells),
//   take a cell away or give it back with the secondary button, then save: the board is checked
//   and appended as a level to the developer's level file.
// - "NumberLinkLevelPreview": plays the saved levels one by one on a rules board, with previous,
//   next, quick select, hint, reset, delete and swap, and a way back to the generator.
//
// The level file is "NumberLink_levels/NumberLink_section_.json" in the app's data folder. Every
// level read from it or saved to it goes through the game's ValidateLevel first: a refused one
// is shown as refused, on no board. A file that cannot be read is left as it is and nothing is
// saved over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/kit/level_tool_file.h"
#include "games/linelink/numberlink/model/generator.h"
#include "games/linelink/numberlink/model/level_data.h"

namespace engine {
class Dropdown;
class Object;
class UIText;
}  // namespace engine
class NumberLinkBoardView;
class NumberLinkGameBoard;

class NumberLinkLevelHelper : public BaseLevelDataHelper<NumberLink::NumberLinkLevel> {
 public:
  static inline const char* const kFileName = "NumberLink_levels/NumberLink_section_.json";
  std::string GetLevelDataName() override { return kFileName; }
  std::string CheckLevel(const NumberLink::NumberLinkLevel& level) const override { return NumberLink::ValidateLevel(level); }
};

// The generator scene's board: a NumberLink::LevelGenerator on screen.
class NumberLinkGeneratorBoard : public engine::Component {
 public:
  NumberLink::LevelGenerator levelGenerator;
  NumberLinkBoardView* view = nullptr;

  void OnWake() override;
  void OnUpdate() override;
};

class GeneratorController : public engine::Component {
 public:
  static inline const char* const kSceneName = "NumberLinkLevelGenerator";

  NumberLinkGeneratorBoard* levelGenerator = nullptr;
  engine::Dropdown* cellDropdown = nullptr;
  engine::Dropdown* pointDropdown = nullptr;
  engine::UIText* toastText = nullptr;
  NumberLinkLevelHelper* levelDataHelper = nullptr;
  std::optional<NumberLink::NumberLinkLevel> levelData;

  void OnStart() override;

  void GeneratePoint();
  void LinkNumber();
  void SaveLevel();
  void PreviewLevel();
  void HideToast();
  void ShowToast(const std::string& text);
  void InitDropdowns();
  void OnCellSizeChanged(int value);
  void OnPointCountChanged(int value);
};

class NumberLinkPreviewController : public engine::Component {
 public:
  static inline const char* const kSceneName = "NumberLinkLevelPreview";

  NumberLinkGameBoard* linkGame = nullptr;
  engine::UIText* textLevel = nullptr;
  engine::UIText* textToast = nullptr;
  engine::Dropdown* quickDropdown = nullptr;
  engine::Dropdown* orderDropdown = nullptr;
  engine::Object* settingPanel = nullptr;
  NumberLinkLevelHelper* levelDataHelper = nullptr;
  int currentLevel = 0;
  std::vector<std::string> levelList;

  void OnStart() override;

  void InitLevel();
  void NextLevel();
  void PreviewLevel();
  void ResetLevel() { ShowCurrentLevel(); }
  void ShowLevelHint();
  void DeleteCurrentLevel();
  void LevelOrderSetting();
  void ChangeLevelOrder();
  void CloseSetting();
  void Back();
  void OnGameSuccess();
  void OnQuickSelect(int value);
  void SwapCurrentLevelWith(int value);
  void ShowCurrentLevel();
  void RefreshLevelLabel();
};

namespace NumberLinkTools {
// Registers both scenes (the desktop program calls it at start-up).
// The two scenes' builders, the game's templates first (the game's module registers them by
// name).
void BuildGenerator();
void BuildPreview();
}  // namespace NumberLinkTools
