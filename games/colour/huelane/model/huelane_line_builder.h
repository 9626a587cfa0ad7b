// The logic behind the colour-gradient level editor's grid: the editor cells with their flags,
// and the builder that splits the drawn cells into straight lines of at least three cells,
// finds where two lines cross, pairs clone cells, decides which line ends may still take a
// picked colour, and fills every line with a gradient between its fixed points, spreading the
// fill over the crossings.
#pragma once

#include <vector>

#include "games/kit/model/random.h"
#include "games/colour/huelane/model/huelane_color.h"

namespace Huelane {

// One cell of the editor's grid (the state an editor cell shows).
class HuelaneEditorCell {
 public:
  void setPosition(int cellIndex, int column, int row) {
    index = cellIndex;
    x = column;
    y = row;
  }
  int getIndex() const { return index; }
  int getX() const { return x; }
  int getY() const { return y; }
  void setColor(const HuelaneColor& color) {
    selectdColor = color;
    isColorFilled = true;
  }
  const HuelaneColor& getColor() const { return selectdColor; }
  std::string getColorStr() const { return HuelaneColorUtils::ColorToHex(selectdColor); }
  void setDefaultShow(bool show) { isDefalutShow = show; }
  bool getDefalutShow() const { return isDefalutShow; }
  void setClone(bool isClone, int partner, const HuelaneColor& marker) {
    isCloneItem = isClone;
    cloneIndex = partner;
    cloneColor = marker;
  }
  bool isClone() const { return isCloneItem; }
  int getCloneIndex() const { return cloneIndex; }
  const HuelaneColor& getCloneColor() const { return cloneColor; }
  void setManual(bool manual) { isManualSelection = manual; }
  bool isManualSelect() const { return isManualSelection; }
  void setColorCanChangeed(bool canChange) { isColorCanChanged = canChange; }
  bool isItemColorCanChanged() const { return isColorCanChanged; }
  bool isColorFill() const { return isColorFilled; }
  bool isSelected() const { return isSelect; }
  void setSelected(bool selected) { isSelect = selected; }
  void setSelectColorAvailable(bool available) { isCanSelectColor = available; }
  bool isSelectColorAvailable() const { return isCanSelectColor; }
  // The chooser's callback: the colour was picked by hand and may not be recoloured.
  void onColorChosen(const HuelaneColor& color) {
    isColorCanChanged = false;
    isManualSelection = true;
    setColor(color);
  }

 private:
  int index = 0;
  int x = 0;
  int y = 0;
  HuelaneColor selectdColor = kTransparent;
  HuelaneColor cloneColor = kTransparent;
  bool isSelect = false;
  bool isCanSelectColor = false;
  bool isManualSelection = false;
  bool isColorFilled = false;
  bool isColorCanChanged = true;
  bool isDefalutShow = false;
  bool isCloneItem = false;
  int cloneIndex = -1;
};

struct HuelaneItemLine {
  int lineIndex = 0;
  std::vector<int> line;  // cell indices in grid order: left to right or top to bottom
};

class HuelaneLineBuilder {
 public:
  explicit HuelaneLineBuilder(kit::Random& random = kit::Random::Default()) : random_(&random) {}

  // Every cell of the grid in index order (index = row x side + column).
  std::vector<HuelaneEditorCell>& getAllItemList() { return allItemList; }
  const std::vector<HuelaneEditorCell>& getAllItemList() const { return allItemList; }
  const std::vector<int>& getSelectedItemList() const { return selectedItemList; }
  const std::vector<HuelaneItemLine>& getSelectedLines() const { return selectedLines; }
  const std::vector<int>& getCrossPoints() const { return crossPointList; }
  const std::vector<int>& getCloneItems() const { return cloneItemList; }
  int getCellCount() const { return cellCount; }

  void setCellCount(int count) { cellCount = count; }
  void clear();
  int collectSelectedItems();
  bool buildLines();
  int extendLine(bool desc, int index, int stepSize, std::vector<int>& lineItems, int baseNum);
  void addCrossPoints(const std::vector<int>& line);
  bool isCrossPoint(int index) const;
  bool isLineEnd(int index) const;
  void toggleClone(int index);
  int getCloneCount() const { return static_cast<int>(cloneItemList.size()); }
  bool hasWaitingClone() const { return needCloneIndex != -1; }
  void clearClones();
  bool canChooseColor(int index, std::vector<int>& lineArray, bool needRecursion) const;
  void fillLines(int index, std::vector<int>& lineArray, bool isClick);
  void applyChosenColor(int index);
  bool isAllColorFilled() const;
  void showManualItems();

  static constexpr int MIN_COUNT = 2;

 private:
  HuelaneEditorCell* Cell(int index);

  std::vector<HuelaneEditorCell> allItemList;
  std::vector<int> selectedItemList;
  std::vector<int> cloneItemList;
  std::vector<int> tempList;
  std::vector<int> crossPointList;
  std::vector<HuelaneItemLine> selectedLines;
  int cellCount = 5;
  int needCloneIndex = -1;
  HuelaneColor randomColor = kTransparent;
  kit::Random* random_;
};

}  // namespace Huelane
