// The colour-gradient level editor, the development scene "HuelaneLevelEditor" opened with
// `--scene`: a square grid of cells on which the designer draws the level's lines (step one),
// sets its kind and clone pairs (two), picks the colours of line ends while the editor fills
// the gradients (three), marks the cells shown at the start (four) and saves it as one line of
// the level file "leveldata.txt" in the app's data folder, in place of the level redrawn or
// after the last one. The rules of the steps are Huelane::HuelaneEditor's; this scene shows
// them and writes the file (through a temporary file and a rename). A level file that does not
// read is kept aside as "leveldata.txt.unreadable" before anything is saved over it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "games/colour/huelane/model/huelane_editor.h"
#include "games/kit/level_tool_file.h"

namespace engine {
class Dropdown;
class Object;
class UIImage;
class UIText;
}  // namespace engine

namespace Huelane {

class HuelaneGeneratorController;

// One cell of the editor's grid on screen; it draws its cell of the editor's model.
class ItemController : public engine::Component {
 public:
  engine::Color defalutColor = engine::Color::FromBytes(70, 74, 86);
  engine::UIImage* image = nullptr;
  engine::UIImage* bgImage = nullptr;    // the clone marker
  engine::UIImage* lockImage = nullptr;  // shown at the start
  int index = 0;

  void Show(const HuelaneEditorCell& cell);
};

// The colour chooser panel: a palette of colours and steps for each channel; OK hands the
// last colour to the editor.
class ChooseColor : public engine::Component {
 public:
  engine::UIImage* preview = nullptr;
  engine::UIText* channels = nullptr;
  void Show(const HuelaneColorChooser& chooser);
};

class HuelaneGeneratorController : public engine::Component {
 public:
  static inline const char* const kSceneName = "HuelaneLevelEditor";
  static inline const char* const kLevelFile = "leveldata.txt";
  static inline const char* const kUnreadableFile = "leveldata.txt.unreadable";

  HuelaneEditor editor;
  engine::Object* cellArea = nullptr;
  engine::Dropdown* cellDropdown = nullptr;
  engine::Dropdown* typeDropdown = nullptr;
  engine::Object* typeObject = nullptr;
  engine::Object* levelControl = nullptr;
  engine::UIText* stepDesc = nullptr;
  engine::UIText* nextText = nullptr;
  engine::UIText* toast = nullptr;
  ChooseColor* chooseColor = nullptr;

  void OnStart() override;
  void OnUpdate() override;

  void onGeneratorClick();
  void onResetClick();
  void onNextClick();
  void onPrevClick() {}
  void OnNextLevelClick();
  void OnPrevLevelClick();
  void onCellClick(int index);
  void onPickerColorChanged(const HuelaneColor& color);
  void onPickerStep(int channel, int delta);
  void OnOkClick();
  void OnCancelClick();
  void ShowToast(const std::string& text);

  // The cells on screen, by index.
  const std::vector<engine::Handle<ItemController>>& Cells() const { return cells; }

 private:
  void loadLevels();
  void saveFile();
  void RebuildCells();
  void Refresh();

  std::vector<engine::Handle<ItemController>> cells;
  int shownGrid = -1;
  // The level file; when it is there but cannot be read nothing is saved over it.
  kit::ToolFile file_{kLevelFile};
};

// Registers the scene (the game's module hands it over by name).
void BuildEditorScene();

}  // namespace Huelane
