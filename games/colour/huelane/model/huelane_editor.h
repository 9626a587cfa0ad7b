// The colour-gradient level editor's steps without the engine: a new or redrawn grid, the
// drawn cells (step One), the kind and its clone pairs (Two), the colours picked for line ends
// with the gradients filled in (Three), the cells shown at the start (Four), then the level
// saved into the level list in place of the one redrawn or at its end. The editor scene shows
// this state and writes the list's text to its level file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/colour/huelane/model/huelane_level.h"
#include "games/colour/huelane/model/huelane_line_builder.h"

namespace Huelane {

enum class HuelaneEditorStep { None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6 };

// The colour chooser panel: red, green and blue channels and the last colour it reported.
struct HuelaneColorChooser {
  bool shown = false;
  int cellIndex = -1;  // the cell whose colour is being picked
  float r = 0;
  float g = 0;
  float b = 0;
  HuelaneColor current = kTransparent;  // the picker's current colour
  HuelaneColor selectColor = kTransparent;  // the last colour the picker reported
};

class HuelaneEditor {
 public:
  explicit HuelaneEditor(kit::Random& random = kit::Random::Default()) : builder(random) {}

  // Reads the level file's text up to its first empty line. A line that does not read (or that
  // no board could be built from) ends the reading: the levels before it stay, none is shown.
  // True when every line read.
  bool loadLevels(std::string_view text);
  // The level file's text: every level of the list, one line each.
  std::string FileText() const { return WriteSection(levelDataList); }

  // ---- Controls ------------------------------------------------------------------------------
  void onGeneratorClick();
  void onResetClick();
  // The next button: the toast of a refused step, else empty. Saving (step Four) changes the
  // list: the scene writes FileText() and then shows SavedToast().
  std::string nextStep();
  void OnNextLevelClick();
  void OnPrevLevelClick();
  void onCellCountChanged(int option);
  void onTypeChanged(int option);
  // A click on a grid cell in the current step.
  void onCellClick(int index);
  // The chooser's channels moved: the picker reports its colour.
  void onPickerColorChanged(const HuelaneColor& color);
  void OnOkClick();
  void OnCancelClick() { chooser.shown = false; }

  static constexpr const char* SavedToast() { return "保存成功"; }

  // ---- State ---------------------------------------------------------------------------------
  HuelaneEditorStep currentStep() const { return step; }
  int getCellCount() const { return cellCount; }
  int getGameType() const { return gameType; }
  int getCurrentLevelNum() const { return CurrentLevelNum; }
  const std::vector<HuelaneLevel>& getLevelDataList() const { return levelDataList; }
  const std::string& getStepDesc() const { return stepDesc; }
  const std::string& getNextText() const { return nextText; }
  bool isTypePanelShown() const { return typePanelShown; }
  bool isLevelPanelShown() const { return levelPanelShown; }
  // The option the size drop-down shows (size - 5).
  int cellOption() const { return cellCount - 5; }
  const HuelaneColorChooser& getChooser() const { return chooser; }
  const HuelaneLineBuilder& getBuilder() const { return builder; }
  // Grows whenever the grid is built anew, so the scene knows to make its cells again.
  int gridVersion() const { return gridBuilds; }

 private:
  void resetGrid();
  void buildGrid();
  void showLevel();
  void saveLevel();

  HuelaneLineBuilder builder;
  HuelaneColorChooser chooser;
  HuelaneEditorStep step = HuelaneEditorStep::None;
  int cellCount = 5;
  int gameType = 0;
  std::vector<HuelaneLevel> levelDataList;
  int CurrentLevelNum = 0;
  std::string stepDesc;
  std::string nextText = "下一步";
  bool typePanelShown = false;
  bool levelPanelShown = true;
  int gridBuilds = 0;
};

}  // namespace Huelane
