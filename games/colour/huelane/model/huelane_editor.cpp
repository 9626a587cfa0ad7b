/*
 * Runs the level editor as a small state machine: `step` decides what a cell click means and what
 * the next button checks before it moves on. The cells live in the builder, and this class reads
 * and changes them through the builder's list, by index. Loading or browsing levels paints a
 * stored level into a fresh grid and leaves the step at None, while a new or reset grid starts at
 * One. CurrentLevelNum counts from 1 and decides at saving whether a level is replaced or
 * appended.
 */
#include "games/colour/huelane/model/huelane_editor.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace Huelane {

bool HuelaneEditor::loadLevels(std::string_view text) {
  levelDataList.clear();
  bool complete = true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Accepts files with CRLF line ends; without this a blank CRLF line would not count as empty
    // and would be parsed as a level.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) break;
    std::optional<HuelaneLevel> level = HuelaneLevel::Parse(line);
    if (!level || !CheckLevel(*level).empty()) {
      complete = false;
      break;
    }
    levelDataList.push_back(std::move(*level));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // After a full read the last level is shown. The 0 of a broken or empty text makes showLevel
  // return at once, so the grid stays as it was.
  CurrentLevelNum = complete ? static_cast<int>(levelDataList.size()) : 0;
  showLevel();
  return complete;
}

void HuelaneEditor::resetGrid() {
  step = HuelaneEditorStep::None;
  builder.clear();
  stepDesc = "构建关卡图";
  nextText = "下一步";
  typePanelShown = false;
  levelPanelShown = true;
  chooser.shown = false;
}

// Cells are laid out row by row, so a cell's place in the list equals its index: with cellCount 5,
// index 7 is x 2, y 1. Code that looks up cells by index relies on this.
void HuelaneEditor::buildGrid() {
  resetGrid();
  builder.setCellCount(cellCount);
  auto& cells = builder.getAllItemList();
  for (int index = 0; index < cellCount * cellCount; ++index) {
    HuelaneEditorCell cell;
    cell.setPosition(index, index % cellCount, index / cellCount);
    cells.push_back(cell);
  }
  ++gridBuilds;
}

// The level's own size replaces cellCount before the grid is built, so its indices fit the new
// list. buildGrid has put the step back to None, so clicks on a shown level change nothing until a
// reset or a new grid.
void HuelaneEditor::showLevel() {
  if (CurrentLevelNum <= 0 || CurrentLevelNum > static_cast<int>(levelDataList.size())) return;
  const HuelaneLevel& level = levelDataList[static_cast<std::size_t>(CurrentLevelNum - 1)];
  cellCount = level.itemSize;
  buildGrid();
  auto& cells = builder.getAllItemList();
  for (const HuelaneCell& cell : level.levelList) {
    if (cell.index < 0 || cell.index >= static_cast<int>(cells.size())) continue;
    cells[static_cast<std::size_t>(cell.index)].setColor(HuelaneColorUtils::HexToColor(cell.color));
    cells[static_cast<std::size_t>(cell.index)].setDefaultShow(cell.defaultShow);
  }
  stepDesc = "第 " + std::to_string(CurrentLevelNum) + " 关";
}

void HuelaneEditor::onGeneratorClick() {
  buildGrid();
  step = HuelaneEditorStep::One;
  // One past the end, which makes saveLevel append: with 3 levels this is 4. onResetClick leaves
  // the number alone, so redrawing level 2 of 3 replaces it.
  CurrentLevelNum = static_cast<int>(levelDataList.size()) + 1;
}

void HuelaneEditor::onResetClick() {
  buildGrid();
  step = HuelaneEditorStep::One;
}

// A refused check returns before `step` changes, so the user can correct the grid and press again.
std::string HuelaneEditor::nextStep() {
  switch (step) {
    case HuelaneEditorStep::One:
      if (builder.collectSelectedItems() == 0) return "请先构建关卡图";
      if (!builder.buildLines()) return "关卡图不正确";
      step = HuelaneEditorStep::Two;
      stepDesc = "设置游戏类型";
      typePanelShown = true;
      levelPanelShown = false;
      return {};
    case HuelaneEditorStep::Two:
      // Clone points work in pairs, so none at all or an odd count is refused.
      if (gameType == HuelaneLevelType::GAME_TYPE_CLONE && (builder.getCloneCount() == 0 || builder.getCloneCount() % 2 != 0)) {
        return "请选择正确的克隆点";
      }
      step = HuelaneEditorStep::Three;
      stepDesc = "选定起终点";
      typePanelShown = false;
      levelPanelShown = true;
      return {};
    case HuelaneEditorStep::Three:
      if (!builder.isAllColorFilled()) return "请填充所有点的颜色";
      step = HuelaneEditorStep::Four;
      stepDesc = "设置默认显示";
      builder.showManualItems();
      nextText = "保存";
      return {};
    case HuelaneEditorStep::Four:
      saveLevel();
      step = HuelaneEditorStep::None;
      stepDesc = "第 " + std::to_string(CurrentLevelNum) + "关";
      return {};
    default:
      return {};
  }
}

void HuelaneEditor::saveLevel() {
  HuelaneLevel level;
  level.gameType = gameType;
  level.itemSize = cellCount;
  const auto& cells = builder.getAllItemList();
  for (int index : builder.getSelectedItemList()) {
    const HuelaneEditorCell& item = cells[static_cast<std::size_t>(index)];
    HuelaneCell cell;
    cell.index = item.getIndex();
    cell.x = item.getX();
    cell.y = item.getY();
    // Kinds without clones store -1, the value the game reads as unlinked.
    cell.cloneIndex = gameType == HuelaneLevelType::GAME_TYPE_CLONE ? item.getCloneIndex() : -1;
    cell.color = item.getColorStr();
    cell.defaultShow = item.getDefalutShow();
    level.levelList.push_back(std::move(cell));
  }
  // An appended level's number becomes valid with the push: number 4 with 3 levels fails this
  // test, and afterwards names the new fourth level.
  if (CurrentLevelNum >= 1 && CurrentLevelNum <= static_cast<int>(levelDataList.size())) {
    levelDataList[static_cast<std::size_t>(CurrentLevelNum - 1)] = std::move(level);
  } else {
    levelDataList.push_back(std::move(level));
  }
}

void HuelaneEditor::OnNextLevelClick() {
  if (CurrentLevelNum < static_cast<int>(levelDataList.size())) {
    ++CurrentLevelNum;
    showLevel();
  }
}

void HuelaneEditor::OnPrevLevelClick() {
  if (CurrentLevelNum > 1) {
    --CurrentLevelNum;
    showLevel();
  }
}

void HuelaneEditor::onCellCountChanged(int option) {
  // The inverse of cellOption: option 0 means 5 cells a side, option 2 means 7.
  cellCount = option + 5;
  builder.setCellCount(cellCount);
}

void HuelaneEditor::onTypeChanged(int option) {
  gameType = option;
  if (option != HuelaneLevelType::GAME_TYPE_CLONE) builder.clearClones();
}

void HuelaneEditor::onCellClick(int index) {
  auto& cells = builder.getAllItemList();
  if (index < 0 || index >= static_cast<int>(cells.size())) return;
  HuelaneEditorCell& cell = cells[static_cast<std::size_t>(index)];
  switch (step) {
    case HuelaneEditorStep::One:
      // The face turns white while drawn and takes the grid's colour again when not (the view
      // paints it from the flag).
      cell.setSelected(!cell.isSelected());
      break;
    case HuelaneEditorStep::Two:
      // Clone marks go on line ends and nowhere else; other cells ignore the click.
      if (gameType == HuelaneLevelType::GAME_TYPE_CLONE && builder.isLineEnd(index)) builder.toggleClone(index);
      break;
    case HuelaneEditorStep::Three: {
      if (!cell.isSelected() || !cell.isSelectColorAvailable()) break;
      std::vector<int> lines;
      // A cell whose colour was picked by hand can be opened again even when the builder would no
      // longer offer it.
      if (!builder.canChooseColor(index, lines, true) && !cell.isManualSelect()) break;
      // Show: the channels take the cell's colour; a transparent colour leaves the current one.
      chooser.shown = true;
      chooser.cellIndex = index;
      const HuelaneColor& start = cell.getColor();
      chooser.r = start.r;
      chooser.g = start.g;
      chooser.b = start.b;
      if (!(start == kTransparent)) chooser.current = start;
      break;
    }
    case HuelaneEditorStep::Four:
      cell.setDefaultShow(!cell.getDefalutShow());
      break;
    default:
      break;
  }
}

void HuelaneEditor::onPickerColorChanged(const HuelaneColor& color) {
  chooser.r = color.r;
  chooser.g = color.g;
  chooser.b = color.b;
  chooser.current = color;
  chooser.selectColor = color;
}

void HuelaneEditor::OnOkClick() {
  chooser.shown = false;
  auto& cells = builder.getAllItemList();
  // cellIndex is -1 until a cell has opened the chooser, and the grid may have been rebuilt since,
  // so the index is checked before use.
  if (chooser.cellIndex < 0 || chooser.cellIndex >= static_cast<int>(cells.size())) return;
  // The cell must hold the new colour first: applyChosenColor is given just the index.
  cells[static_cast<std::size_t>(chooser.cellIndex)].onColorChosen(chooser.selectColor);
  builder.applyChosenColor(chooser.cellIndex);
}

}  // namespace Huelane
