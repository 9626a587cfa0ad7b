// The dot-line development tools, scenes of the build opened with `--scene NAME`:
//
// - "DotLineLevelGenerator": choose a mode, add starting lines with right clicks on two dots,
//   store them, then solve by dragging lines as a player would; the final figure and the moves
//   are saved as a level, appended to the developer's level file.
// - "DotLineLevelPreview": plays the saved levels one by one with the game's rules, with
//   previous, next, reset, hint, undo, delete, a quick-select list of the level numbers, a
//   reorder dialog that swaps the shown level with another, and a way back to the generator.
//
// The level file is "DotLine_levels/DotLine_section_.json" in the app's data folder.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "games/kit/level_tool_file.h"
#include "games/linelink/dotline/dotline_level_data_helper.h"
#include "games/linelink/dotline/model/dotline_generator.h"

namespace engine {
class Dropdown;
class UIText;
}  // namespace engine
class DotLineGameView;

class DotLineGeneratorController : public engine::Component {
 public:
  static inline const char* const kSceneName = "DotLineLevelGenerator";

  DotLine::DotLineLevelGenerator levelGenerator;
  DotLineGameView* view = nullptr;
  engine::Dropdown* dropdownDot = nullptr;
  engine::Dropdown* dropdownMode = nullptr;
  engine::UIText* toast = nullptr;
  DotLineLevelDataHelper* levelDataHelper = nullptr;

  void OnStart() override;
  void OnUpdate() override;

  void SetModeFromDropdown(int value) { levelGenerator.SetModeFromDropdown(value); }
  void SetEditOptionFromDropdown(int value) { levelGenerator.optionMode = static_cast<DotLine::EditOption>(value); }
  void SaveDotLine() { ShowToast(levelGenerator.SaveDotLine(), true); }
  void RestoreDotLine() { ShowToast(levelGenerator.RestoreDotLine(), true); }
  void SaveLevel();
  void Undo() { levelGenerator.Undo(); }
  void ClearLevel() { levelGenerator.ClearLevel(); }
  void PreviewLevel();
  // An empty text shows nothing.
  void ShowToast(const std::string& text, bool autoHide);
};

class DotLineLevelPreviewController : public engine::Component {
 public:
  static inline const char* const kSceneName = "DotLineLevelPreview";

  BaseLevelPreviewController* baseLevelPreview = nullptr;
  DotLineGameView* dotLineGame = nullptr;
  DotLineLevelDataHelper* levelDataHelper = nullptr;
  engine::UIText* textLevel = nullptr;
  engine::UIText* textToast = nullptr;
  // Jumps to a level by its number; its options and value follow the panel's.
  engine::Dropdown* quickDropdown = nullptr;
  // Where the reorder dialog is made, on first use.
  engine::Object* canvas = nullptr;
  engine::Object* settingPanel = nullptr;
  engine::Dropdown* orderDropdown = nullptr;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

  // The reorder dialog (kit::BuildLevelOrderDialog): opened on the shown level; Swap exchanges
  // the shown level with the chosen one and saves the file, Cancel only closes it.
  void LevelOrderSetting();

  void Back();
  void ChangeLevelData(int index);
  void ShowLevelHint();
  void Undo();
  void ShowSuccessToast();

 private:
  // Shows the panel's state on the widgets: the label, the toast, both lists and the dialog.
  void ShowPanel();
};

namespace DotLineTools {
// Registers both scenes (the desktop program calls it at start-up).
// The two scenes' builders (the game's module registers them by name).
void BuildGenerator();
void BuildPreview();
}  // namespace DotLineTools
