// The colour-flood development tools, scenes of the build opened with `--scene NAME`:
//
// - "InkfoldLevelGenerator", the level editor: pick a palette and a colour toggle, paint the
//   cells in edit mode (press or drag), keep the colours, switch to test mode and play a
//   solution; Save appends colours and solution (last move first) to the level file. Restore
//   goes back to the kept colours; Fill paints every cell with the picked colour.
// - "InkfoldLevelPreview": the file's levels played with the game's rules and hints, one at a
//   time (previous, next, reset, hint, undo, delete, a quick-select list of the level numbers,
//   the reorder dialog that swaps the shown level with another, back to the editor); a won
//   level shows "Success".
//
// Both read and write "Inkfold_levels/Inkfold_section_.json" in the app's data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/colour/inkfold/inkfold_level_data_helper.h"
#include "games/colour/inkfold/model/inkfold_editor.h"
#include "games/kit/level_tool_file.h"

namespace engine {
class Dropdown;
class Object;
class UIImage;
class UIText;
}  // namespace engine

namespace Inkfold {

inline constexpr const char* kEditorSceneName = "InkfoldLevelGenerator";
inline constexpr const char* kPreviewSceneName = "InkfoldLevelPreview";

class InkfoldBoardView;
class InkfoldGameView;

// One colour toggle of the editor: its colour field and its index.
class ToggleHelper : public engine::Component {
 public:
  engine::UIImage* bg = nullptr;
  engine::Object* checkmark = nullptr;
  std::function<void(int)> valueAction;
  int index = 0;

  void OnToggleValueChanged(bool isOn) {
    if (isOn && valueAction) valueAction(index);
  }
  void SetBgColor(const Rgba& color);
  void BindIndex(int i) { index = i; }
};

class InkfoldLevelGeneratorController : public engine::Component {
 public:
  InkfoldLevelGenerator levelGenerator;
  InkfoldEditor editor{levelGenerator};
  // Set in the scene.
  std::vector<ToggleHelper*> toogleHelpers;
  InkfoldBoardView* boardView = nullptr;
  engine::Dropdown* dropdownMode = nullptr;
  engine::Dropdown* dropdownColors = nullptr;
  engine::UIText* textSolveCount = nullptr;
  engine::UIText* toast = nullptr;
  InkfoldLevelDataHelper* levelDataHelper = nullptr;

  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;

  // The scene's buttons.
  void SaveColors();
  void RestoreColors() { editor.RestoreColors(); }
  void SaveLevel();
  void PreviewLevel();
  void FillInkfoldWithCurrentColor() { editor.FillInkfoldWithCurrentColor(); }

  void SelectColor(int index) { editor.SelectColor(index); }
  void ShowEditorToast(const std::string& text);
  const std::string& LastToast() const { return lastToast; }

 private:
  void ShowStepCount(int count);
  std::string lastToast;
};

class InkfoldLevelPreviewController : public engine::Component {
 public:
  BaseLevelPreviewController* baseLevelPreview = nullptr;
  InkfoldLevelDataHelper* levelDataHelper = nullptr;
  InkfoldGameView* inkfoldGame = nullptr;
  engine::UIText* textLevel = nullptr;
  engine::UIText* textToast = nullptr;
  // Jumps to a level by its number; its options and value follow the panel's.
  engine::Dropdown* quickDropdown = nullptr;
  // Where the reorder dialog is made, on first use.
  engine::Object* canvas = nullptr;
  engine::Object* settingPanel = nullptr;
  engine::Dropdown* orderDropdown = nullptr;

  void OnWake() override;
  void OnLateUpdate() override;

  // The Order button: the reorder dialog (kit::BuildLevelOrderDialog) opens on the shown
  // level; Swap exchanges it with the chosen one and saves the file, Cancel only closes it.
  void LevelOrderSetting();

  void ChangeLevelData(int index);
  void ShowLevelHint();
  void Undo();
  void Back();
  void OnGameSuccess() {}
  void OnSuccessAnimEnd();

 private:
  // Shows the panel's state on the widgets: the label, the toast, both lists and the dialog.
  void ShowPanel();
};

void BuildEditorScene();
void BuildPreviewScene();

}  // namespace Inkfold
