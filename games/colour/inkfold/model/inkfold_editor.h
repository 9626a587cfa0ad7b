// The level editor's model: its board (painted cell by cell in edit mode, flooded with no
// move limit and no win test in test mode) and the editor's state behind the scene's buttons
// (palette, brush colour, the kept start colours, saving a level). The engine scene only
// turns clicks into these calls and shows the results.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {

class InkfoldLevelGenerator : public BaseInkfoldGame {
 public:
  using BaseInkfoldGame::BaseInkfoldGame;

  // Raised with the number of moves after every change of the move stack.
  std::function<void(int)> usetStepAction;
  // 0 edit mode (painting), 1 test mode (flooding).
  int Mode = 0;

  // The moves of the move stack, last move first.
  std::vector<InkfoldStep> GetUserSteps() const;
  // Clears the moves, then every cell takes the colour.
  void FillInkfoldWithColor(const Rgba& color);
  // The pointer is pressed or held on `cell` (none: beside the cells): in edit mode the cell
  // takes the brush colour; in test mode a fresh press floods. True when something changed.
  bool Press(const std::optional<Point>& cell, bool pressedThisFrame);

 protected:
  void OnStepCountChanged(int stepCount) override;
};

// What SaveLevel did: the record appended, or the toast that says why nothing was written.
struct InkfoldSaveResult {
  std::optional<InkfoldLevelZip> level;
  std::string toast;
};

// The editor scene's state over its board.
class InkfoldEditor {
 public:
  static constexpr int kToggleCount = kColorListSize;

  explicit InkfoldEditor(InkfoldLevelGenerator& generator);

  // The editor's start: toggles on palette 0, brush 0 (the holder colour), the board filled
  // with it, edit mode.
  void Start();
  void SelectPalette(int index);
  void SelectColor(int index);
  void OnModeChanged(int index) { levelGenerator.Mode = index; }
  void OnPaletteChanged(int index);
  void FillInkfoldWithCurrentColor();
  void SaveColors();
  void RestoreColors();
  // Builds and encodes the level; the caller appends it to the level file. A cell or a move in
  // a colour outside the chosen palette would be encoded as "-1" and shift every later digit,
  // so such a level is not saved.
  InkfoldSaveResult SaveLevel() const;

  const std::vector<Rgba>& ToggleColors() const { return toggleColorList; }
  int ColorIndex() const { return colorIndex; }
  int ColorArrayIndex() const { return colorArrayIndex; }
  int PaletteCount() const { return static_cast<int>(levelGenerator.Configs().colorArrays.size()); }
  bool HasKeptColors() const { return itemColors.has_value() && !itemColors->empty(); }

 private:
  InkfoldLevelGenerator& levelGenerator;
  std::optional<std::vector<Rgba>> itemColors;
  std::vector<Rgba> toggleColorList;
  int colorIndex = 0;
  int colorArrayIndex = 0;
};

// The toasts of the editor and the preview.
inline constexpr const char* kToastSaveColorsFirst = "请先保存颜色";
inline constexpr const char* kToastTestFirst = "请先进行测试";
inline constexpr const char* kToastSaved = "保存成功";
inline constexpr const char* kToastColorOutsidePalette = "颜色不在调色板中";
inline constexpr const char* kToastSuccess = "Success";

}  // namespace Inkfold
