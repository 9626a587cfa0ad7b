/*
 * Turns a drawing on the grid into lines and colours them. collectSelectedItems has to run before
 * buildLines, which reads its list and leaves the lines and crossings that the choice check and
 * the fill work from. The other lists hold indices into allItemList, so that list must keep its
 * order and size while they are in use. A picked colour spreads through applyChosenColor, which
 * runs fillLines for the cell and, when it has a clone partner, for that one too.
 */
#include "games/colour/huelane/model/huelane_line_builder.h"

#include <algorithm>
#include <cstdlib>

namespace Huelane {

namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

HuelaneEditorCell* HuelaneLineBuilder::Cell(int index) {
  if (index < 0 || index >= static_cast<int>(allItemList.size())) return nullptr;
  return &allItemList[static_cast<std::size_t>(index)];
}

void HuelaneLineBuilder::clear() {
  allItemList.clear();
  selectedItemList.clear();
  crossPointList.clear();
  cloneItemList.clear();
  selectedLines.clear();
  tempList.clear();
  needCloneIndex = -1;
}

int HuelaneLineBuilder::collectSelectedItems() {
  selectedItemList.clear();
  for (const HuelaneEditorCell& cell : allItemList) {
    if (cell.isSelected()) selectedItemList.push_back(cell.getIndex());
  }
  return static_cast<int>(selectedItemList.size());
}

// Takes the first cell not yet on a line, tries its row and then its column, and repeats until
// none is left. A false return leaves the lines found so far in place, so only a true one means
// the lists are complete.
bool HuelaneLineBuilder::buildLines() {
  // Crossings of an earlier attempt would mark cells that no longer cross.
  selectedLines.clear();
  crossPointList.clear();
  tempList = selectedItemList;
  int lineCount = 0;
  while (!tempList.empty()) {
    const HuelaneEditorCell& start = allItemList[static_cast<std::size_t>(tempList.front())];
    std::vector<int> line{start.getIndex()};
    // The count leaves the start cell out, so MIN_COUNT = 2 means three cells. One call appends
    // and the other inserts at the front, so the line comes out in grid order whichever runs
    // first.
    int b = extendLine(true, start.getIndex(), 1, line, start.getY()) + extendLine(false, start.getIndex(), 1, line, start.getY());
    if (b < MIN_COUNT) {
      line = {start.getIndex()};
      b = extendLine(true, start.getIndex(), cellCount, line, start.getX()) +
          extendLine(false, start.getIndex(), cellCount, line, start.getX());
    }
    if (b < MIN_COUNT) return false;
    // Has to come before the line joins selectedLines, or each of its own cells would count as a
    // crossing.
    addCrossPoints(line);
    selectedLines.push_back({lineCount, line});
    Cell(line.front())->setSelectColorAvailable(true);
    Cell(line.back())->setSelectColorAvailable(true);
    // The start is on the line, so the list shrinks on each pass and the loop ends. Removed cells
    // can still join a later line, since extendLine looks at the selection and not at this list.
    std::erase_if(tempList, [&](int index) { return Contains(line, index); });
    ++lineCount;
  }
  return true;
}

int HuelaneLineBuilder::extendLine(bool desc, int index, int stepSize, std::vector<int>& lineItems, int baseNum) {
  const int next = desc ? index + stepSize : index - stepSize;
  if (next < 0 || next >= static_cast<int>(allItemList.size())) return 0;
  const HuelaneEditorCell& cell = allItemList[static_cast<std::size_t>(next)];
  const int base = stepSize == 1 ? cell.getY() : cell.getX();
  // Index steps run on across row ends: with side 5, cell 4 plus 1 is cell 5 in the next row. The
  // differing y stops the line there.
  if (base != baseNum || !cell.isSelected()) return 0;
  if (desc) {
    lineItems.push_back(next);
  } else {
    lineItems.insert(lineItems.begin(), next);
  }
  return 1 + extendLine(desc, next, stepSize, lineItems, baseNum);
}

void HuelaneLineBuilder::addCrossPoints(const std::vector<int>& line) {
  for (const HuelaneItemLine& existing : selectedLines) {
    for (int index : existing.line) {
      if (Contains(line, index) && !Contains(crossPointList, index)) crossPointList.push_back(index);
    }
  }
}

bool HuelaneLineBuilder::isCrossPoint(int index) const { return Contains(crossPointList, index); }

bool HuelaneLineBuilder::isLineEnd(int index) const {
  return std::any_of(selectedLines.begin(), selectedLines.end(), [&](const HuelaneItemLine& line) {
    return !line.line.empty() && (line.line.front() == index || line.line.back() == index);
  });
}

// Clones are made in two steps. Toggling 3 marks it with partner -1 and waits; toggling 8 then
// links 8 to 3 and 3 to 8 under the one colour drawn for the first.
void HuelaneLineBuilder::toggleClone(int index) {
  HuelaneEditorCell* cell = Cell(index);
  if (!cell) return;
  if (!cell->isClone()) {
    if (needCloneIndex == -1) {
      randomColor = HuelaneColorUtils::RandomColor(*random_);
      cell->setClone(true, -1, randomColor);
      needCloneIndex = index;
    } else {
      cell->setClone(true, needCloneIndex, randomColor);
      Cell(needCloneIndex)->setClone(true, index, randomColor);
      needCloneIndex = -1;
    }
    cloneItemList.push_back(index);
    return;
  }
  int removed = 0;
  std::erase_if(cloneItemList, [&](int cloneIndex) {
    HuelaneEditorCell& clone = allItemList[static_cast<std::size_t>(cloneIndex)];
    if (clone.getIndex() != index && clone.getCloneIndex() != index) return false;
    clone.setClone(false, -1, kTransparent);
    ++removed;
    return true;
  });
  // A single removal was the waiting cell, so nothing waits any more; removing a full pair leaves
  // another waiting cell as it is.
  if (removed != 2) needCloneIndex = -1;
}

void HuelaneLineBuilder::clearClones() {
  for (int index : cloneItemList) allItemList[static_cast<std::size_t>(index)].setClone(false, -1, kTransparent);
  needCloneIndex = -1;
  cloneItemList.clear();
}

// A line with two set points, picked cells or filled crossings, has its gradient decided and takes
// no further pick. Lines in lineArray are skipped and accepted ones are added, so a full check
// starts with an empty list. With needRecursion the lines through this line's cells are tried as
// well, and two refusals there refuse it too.
bool HuelaneLineBuilder::canChooseColor(int index, std::vector<int>& lineArray, bool needRecursion) const {
  for (const HuelaneItemLine& line : selectedLines) {
    if (Contains(lineArray, line.lineIndex)) continue;
    if (!Contains(line.line, index)) continue;
    int k = 0;
    for (int cellIndex : line.line) {
      const HuelaneEditorCell& cell = allItemList[static_cast<std::size_t>(cellIndex)];
      if (cell.isManualSelect() || (cell.isColorFill() && isCrossPoint(cellIndex))) ++k;
    }
    if (k > 1) return false;
    lineArray.push_back(line.lineIndex);
    if (needRecursion) {
      int refused = 0;
      for (int cellIndex : line.line) {
        if (!canChooseColor(cellIndex, lineArray, false)) ++refused;
      }
      if (refused >= 2) return false;
    }
  }
  return true;
}

void HuelaneLineBuilder::fillLines(int index, std::vector<int>& lineArray, bool isClick) {
  // The lines are walked by position: a nested fill only reads them.
  for (std::size_t l = 0; l < selectedLines.size(); ++l) {
    const HuelaneItemLine& line = selectedLines[l];
    if (Contains(lineArray, line.lineIndex)) continue;
    int p = -1;
    int q = -1;
    int anchors = 0;
    int fixed = 0;
    int picked = 0;
    std::vector<int> positions;
    for (int k = 0; k < static_cast<int>(line.line.size()); ++k) {
      const HuelaneEditorCell& cell = allItemList[static_cast<std::size_t>(line.line[static_cast<std::size_t>(k)])];
      if (cell.getIndex() == index) {
        ++anchors;
        p = k;
      } else if (!cell.isItemColorCanChanged()) {
        positions.push_back(k);
        ++anchors;
        ++fixed;
        q = k;
      } else if (cell.isColorFill() && isCrossPoint(cell.getIndex())) {
        positions.push_back(k);
        ++anchors;
      }
      if (cell.isManualSelect()) ++picked;
    }
    if (picked >= 2) {
      for (int cellIndex : line.line) allItemList[static_cast<std::size_t>(cellIndex)].setColorCanChangeed(false);
    }
    // Outside a direct pick, a line already held by two other locked cells keeps its colours.
    if (fixed >= 2 && !isClick) continue;
    int farthest = -1;
    // The gradient's other end is the anchor farthest from the changed cell.
    for (int position : positions) {
      if (std::abs(position - p) > farthest) {
        farthest = std::abs(position - p);
        q = position;
      }
    }
    if (anchors < 2 || p < 0) continue;
    const int lo = std::min(p, q);
    const int hi = std::max(p, q);
    const HuelaneColor cLo = allItemList[static_cast<std::size_t>(line.line[static_cast<std::size_t>(lo)])].getColor();
    const HuelaneColor cHi = allItemList[static_cast<std::size_t>(line.line[static_cast<std::size_t>(hi)])].getColor();
    const float step = 1.0f / static_cast<float>(hi - lo);
    const std::vector<int> cells = line.line;
    const int lineIndex = line.lineIndex;
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
      const int cellIndex = cells[static_cast<std::size_t>(k)];
      HuelaneEditorCell& cell = allItemList[static_cast<std::size_t>(cellIndex)];
      // Cells beyond the anchors are extrapolated: with anchors at 0 and 2 and red 0.2 and 0.4,
      // cell 4 gets t = 2 and red 0.6. Such values can leave 0 to 1, hence the clamp.
      const float t = step * static_cast<float>(k - lo);
      const HuelaneColor color = HuelaneColorUtils::ClampColor(
          {cLo.r + (cHi.r - cLo.r) * t, cLo.g + (cHi.g - cLo.g) * t, cLo.b + (cHi.b - cLo.b) * t, 1});
      if ((cell.isItemColorCanChanged() || isClick) && !cell.isManualSelect()) cell.setColor(color);
      // Noted before the nested call, which would otherwise enter this line again.
      lineArray.push_back(lineIndex);
      if (isCrossPoint(cellIndex) && !cell.isManualSelect()) fillLines(cellIndex, lineArray, false);
    }
  }
}

// The cell has to hold its new colour already, because the fill reads it from there.
void HuelaneLineBuilder::applyChosenColor(int index) {
  std::vector<int> lines;
  fillLines(index, lines, true);
  for (int cloneIndex : cloneItemList) {
    if (cloneIndex != index) continue;
    HuelaneEditorCell* partner = Cell(allItemList[static_cast<std::size_t>(cloneIndex)].getCloneIndex());
    // A clone still waiting for its pair has partner -1, for which Cell returns null.
    if (!partner) break;
    partner->setColor(allItemList[static_cast<std::size_t>(index)].getColor());
    partner->setManual(true);
    partner->setColorCanChangeed(false);
    // A fresh list lets the partner's fill pass through lines the first fill has visited.
    std::vector<int> partnerLines;
    fillLines(partner->getIndex(), partnerLines, true);
    break;
  }
}

bool HuelaneLineBuilder::isAllColorFilled() const {
  return std::all_of(selectedItemList.begin(), selectedItemList.end(),
                     [&](int index) { return allItemList[static_cast<std::size_t>(index)].isColorFill(); });
}

void HuelaneLineBuilder::showManualItems() {
  for (HuelaneEditorCell& cell : allItemList) {
    if (cell.isManualSelect()) cell.setDefaultShow(true);
  }
}

}  // namespace Huelane
