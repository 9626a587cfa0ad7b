// The tangram tools' scene "TangramLevelSelector": the level selector's list panel, where
// chapters are assembled (generate, load, re-convert, tick, reorder, save 50 or 100 levels), and
// the hand editor's panel, where one level of the list is redrawn node by node. The logic is the
// model's (TangramLevelSelector, TangramLevelGenerator2); these components show it and feed it
// the clicks. Chapter files go to the data folder's "Tangram/" folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "games/shapes/tangram/model/tangram_editor.h"
#include "games/shapes/tangram/model/tangram_selector.h"

namespace engine {
class InputField;
class Object;
class RectTransform;
class Toggle;
class UIImage;
class UIText;
}  // namespace engine

namespace TangramTools {

inline constexpr const char* kSelectorScene = "TangramLevelSelector";
void BuildSelectorScene();

class TangramLevelSelectorView;

// One row of the list: the level's outline drawing (300 × 300 units for the whole grid), its
// number, its tick box and its modify button.
class TangramLevelSelectorItem : public engine::Component {
 public:
  TangramLevelSelectorView* selector = nullptr;
  engine::Object* drawing = nullptr;
  engine::UIText* index = nullptr;
  engine::Toggle* toggle = nullptr;
  int idx = -1;

  // The row shows position idx of the list.
  void ScrollCellIndex(int position);
  void onChecked(bool selected);
  void modifyButtonClicked();
  // The outline pieces drawn now.
  int DrawnPieces() const { return static_cast<int>(gameObjs_.size()); }

 private:
  std::vector<engine::Object*> gameObjs_;
};

// The editor panel: the node grid, the drawn segments and the panel's buttons; the right button
// takes a click back, and in obstacle mode a left click marks the piece under it.
class TangramEditorPanel : public engine::Component {
 public:
  TangramLevelSelectorView* selector = nullptr;
  engine::Object* cells = nullptr;     // the node grid's square, 990 units a side
  engine::Object* cellLines = nullptr;  // the grid and the drawn segments
  engine::UIText* level = nullptr;
  engine::UIText* toast = nullptr;
  engine::InputField* cellCountView = nullptr;
  engine::Toggle* zhangai = nullptr;

  Tangram::TangramLevelGenerator2 editor;

  // Shown: an empty grid of the default size.
  void Activate();
  void setCellCount();
  void clear();
  void back();
  void save();
  void OnNodeClicked(int row, int column);
  void OnUpdate() override;

  // The screen point of node (row, column) (tests drive the panel through it).
  engine::Vector2 NodeScreenPoint(int row, int column) const;

 private:
  void resetEditor(int cellCount);
  void Redraw();
  float NodeSize() const;

  std::vector<engine::Object*> nodes_;
  std::vector<engine::Object*> drawn_;
};

class TangramLevelSelectorView : public engine::Component {
 public:
  static constexpr int kRows = 9;

  TangramLevelSelectorView();
  ~TangramLevelSelectorView() override;

  engine::Object* selectPanel = nullptr;
  engine::Object* modifyPanel = nullptr;
  TangramEditorPanel* editorPanel = nullptr;
  engine::InputField* chapterCount = nullptr;
  engine::InputField* pieceCount = nullptr;
  engine::InputField* oriIndexText = nullptr;
  engine::InputField* newIndexText = nullptr;
  engine::UIText* selectedCount = nullptr;
  engine::UIText* toast = nullptr;
  std::vector<TangramLevelSelectorItem*> items;

  Tangram::TangramLevelSelector& Model() { return *selector_; }
  int FirstShown() const { return first_; }

  void OnStart() override;
  void OnUpdate() override;

  // The buttons.
  void generateNewData();
  void loadData();
  void convertLevelData();
  void save();
  void showOnlySelected();
  void selectFront50();
  void selectFront100();
  void clear();
  void exchange();
  void insert();
  void previousPage();
  void nextPage();
  // The rows and the editor.
  void modifyItem(int index);
  void modifyComplete(const Tangram::LevelData& levelData);
  void modifyBack();

  // Refills the rows from the first shown position and shows the tick count and the toast.
  void Refill();

 private:
  void ShowPanels();

  std::unique_ptr<Tangram::RandomSource> random_;
  std::unique_ptr<Tangram::TangramLevelGenerator> generator_;
  std::unique_ptr<Tangram::TangramChapterFiles> files_;
  std::unique_ptr<Tangram::TangramLevelSelector> selector_;
  int first_ = 0;
  int refills_ = -1;
};

}  // namespace TangramTools
