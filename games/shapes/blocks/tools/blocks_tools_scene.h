// The block-fitting level tools' scene "BlocksLevelSelector": the selector's list of levels
// (generated in batches, loaded from a chapter file, ticked, reordered, saved as a chapter of 50
// or 100) and the editor panel that paints one level's cells. The chapter files are
// "Blocks/BlocksChapterData_<n>.json" in the data folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/shapes/blocks/model/blocks_generator.h"
#include "games/shapes/blocks/model/blocks_tools.h"

namespace engine {
class Button;
class InputField;
class Object;
class UIImage;
class UIText;
}  // namespace engine

namespace BlocksToolsScene {
inline constexpr const char* kSceneName = "BlocksLevelSelector";
void Build();
}  // namespace BlocksToolsScene

class BlocksLevelSelectorItem;
class BlocksLevelModifyCellStatusItem;
class BlocksLevelModifyColorItem;

class BlocksLevelSelector : public engine::Component {
 public:
  // The rows the list shows at once.
  static constexpr int kPageSize = 9;
  static BlocksLevelSelector* instance;

  Blocks::BlocksLevelSelector model;
  Blocks::BlocksLevelGenerator levelGenerator{engine::Random::Default(), Blocks::kDefaultCellCount};
  engine::Object* panelSelector = nullptr;
  engine::Object* panelModify = nullptr;
  engine::InputField* chapterCount = nullptr;
  engine::InputField* pieceCount = nullptr;
  engine::InputField* shapeIndex = nullptr;
  engine::InputField* oriIndexText = nullptr;
  engine::InputField* newIndexText = nullptr;
  engine::UIText* selectedCount = nullptr;
  engine::UIText* toast = nullptr;
  engine::UIText* pageText = nullptr;
  std::vector<BlocksLevelSelectorItem*> rows;
  // The position the first row shows.
  int firstRow = 0;

  void OnWake() override { instance = this; }
  void OnStart() override { refreshSelectedCount(); }
  void OnUpdate() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void generateNewData();
  void loadData();
  void save();
  void showOnlySelected();
  void selectFront50();
  void selectFront100();
  void clear();
  void exchange();
  void insert();
  void previousPage();
  void nextPage();
  void showModifyPanel(int itemIndex);
  void showListPanel();
  // Shows the rows again from `firstRow` (the list's count may have changed).
  void Refill();
  void refreshSelectedCount();
  void showToast(const std::string& msg);

 private:
  float toastUntil = -1;
};

class BlocksLevelSelectorItem : public engine::Component {
 public:
  engine::Object* grid = nullptr;
  engine::UIImage* toggle = nullptr;
  engine::UIText* index = nullptr;
  std::vector<engine::UIImage*> cellImages;
  int idx = -1;

  // Shows the level at position `position` (or nothing past the list's end).
  void ScrollCellIndex(int position);
  void onChecked(bool selected);
  void modifyItem();
};

class BlocksLevelModify : public engine::Component {
 public:
  static BlocksLevelModify* instance;

  Blocks::BlocksLevelModify model;
  engine::Object* grid = nullptr;
  engine::Object* pieceColors = nullptr;
  engine::InputField* cellCountView = nullptr;
  engine::InputField* colorCountView = nullptr;
  std::vector<BlocksLevelModifyCellStatusItem*> cells;
  std::vector<BlocksLevelModifyColorItem*> choices;

  void OnWake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void refresh(int itemIndex);
  void save();
  void back();
  void clear();
  void setCellCount();
  void changeCellStatusToCurrentModify(int index);
  void Choose(int cellStatus);

 private:
  // The cell buttons and the value choices of the working grid.
  void showLevel();
};

class BlocksLevelModifyCellStatusItem : public engine::Component {
 public:
  engine::UIImage* image = nullptr;
  int index = 0;
  void setStatus(int cellIndex, int cellStatus);
  void onClicked();
};

class BlocksLevelModifyColorItem : public engine::Component {
 public:
  engine::UIImage* image = nullptr;
  engine::UIImage* tick = nullptr;
  int cellStatus = 0;
  void setInfo(int status, bool ticked);
  void onChecked();
};
