/*
 * Backs the level editor: it paints or floods the board, keeps a copy of the start colours and
 * packs them with the recorded moves into a level. The working order is paint, SaveColors, test
 * mode, flood, SaveLevel. The kept colours and the move stack must belong together, so keeping or
 * restoring colours clears the moves.
 */
#include "games/colour/inkfold/model/inkfold_editor.h"

namespace Inkfold {

std::vector<InkfoldStep> InkfoldLevelGenerator::GetUserSteps() const {
  const std::vector<InkfoldStep>& stack = UserSteps();
  // Last move first is the order a level stores, since the game takes its next hint from the back.
  return {stack.rbegin(), stack.rend()};
}

void InkfoldLevelGenerator::FillInkfoldWithColor(const Rgba& color) {
  ClearUserStep();
  SetAllItemsColor(color);
}

bool InkfoldLevelGenerator::Press(const std::optional<Point>& cell, bool pressedThisFrame) {
  // A held pointer goes on painting in edit mode, but floods only on the frame of the press.
  if (Mode == 1) return pressedThisFrame && Tap(cell);
  if (!cell || !Contains(*cell)) return false;
  if (OriginalColor(*cell) == CurrentColor) return false;
  SetItemColor(*cell, CurrentColor);
  return true;
}

void InkfoldLevelGenerator::OnStepCountChanged(int stepCount) {
  if (usetStepAction) usetStepAction(stepCount);
}

InkfoldEditor::InkfoldEditor(InkfoldLevelGenerator& generator) : levelGenerator(generator) {}

void InkfoldEditor::Start() {
  // Set before SelectPalette, which picks the brush from this index; the fill then uses that
  // colour.
  colorIndex = 0;
  colorArrayIndex = 0;
  SelectPalette(0);
  FillInkfoldWithCurrentColor();
  levelGenerator.Mode = 0;
}

void InkfoldEditor::SelectPalette(int index) {
  std::vector<Rgba> list = levelGenerator.Configs().GetColorList(index);
  if (list.empty()) return;
  toggleColorList = std::move(list);
  // The brush keeps its slot and takes that slot's colour from the new palette.
  SelectColor(colorIndex);
}

void InkfoldEditor::SelectColor(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= toggleColorList.size()) return;
  colorIndex = index;
  levelGenerator.CurrentColor = toggleColorList[static_cast<std::size_t>(index)];
}

void InkfoldEditor::OnPaletteChanged(int index) {
  if (!levelGenerator.Configs().HasPalette(index)) return;
  colorArrayIndex = index;
  SelectPalette(index);
}

void InkfoldEditor::FillInkfoldWithCurrentColor() { levelGenerator.FillInkfoldWithColor(levelGenerator.CurrentColor); }

void InkfoldEditor::SaveColors() {
  itemColors = levelGenerator.GetItemColors();
  levelGenerator.ClearUserStep();
}

void InkfoldEditor::RestoreColors() {
  if (!itemColors) return;
  levelGenerator.SetItemColors(*itemColors);
  levelGenerator.ClearUserStep();
}

InkfoldSaveResult InkfoldEditor::SaveLevel() const {
  if (!HasKeptColors()) return {std::nullopt, kToastSaveColorsFirst};
  std::vector<InkfoldStep> steps = levelGenerator.GetUserSteps();
  if (steps.empty()) return {std::nullopt, kToastTestFirst};
  InkfoldLevelState state{colorArrayIndex, std::move(steps), *itemColors};
  if (!InkfoldLevelCodec::CheckEncodable(state, levelGenerator.Configs()).empty()) {
    return {std::nullopt, kToastColorOutsidePalette};
  }
  return {InkfoldLevelCodec::Encode(state, levelGenerator.Configs(), kVerticalItemCount), kToastSaved};
}

}  // namespace Inkfold
