// GdGenerator: the sliding-block level editor, the scene "GlidebarGen" (opened with --scene).
// The designer enters a board size, drags blocks from the palette onto the grid (snapped to the
// cell under them; dropped off the grid, over another block or across the edge they are gone),
// moves or removes placed blocks the same way, asks the solver whether the position can be
// solved and in how many moves, and appends the position's level line to the editor's file in
// the data folder. Only a position with a horizontal target in row 2 that the solver solved is
// saved; the file is written through a temporary file and a rename, and a file that does not
// read as level lines is kept aside under another name before a fresh one is started.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "games/gridlogic/glidebar/model/gd_board.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"
#include "games/kit/model/pointer_frame.h"

namespace engine {
class Button;
class InputField;
class Object;
class UIText;
}  // namespace engine

class GdGenerator : public engine::Component {
 public:
  static constexpr const char* kSceneName = "GlidebarGen";
  // The editor's file in the data folder (the sudoku tool writes another one).
  static constexpr const char* kLevelFile = "Glidebar_levels/glidebar_data.txt";
  // The row the target must lie in for a save.
  static constexpr int kTargetRow = 2;
  static constexpr float kGridSize = 840;

  static void Build();

  // A palette item: what it places.
  struct PaletteItem {
    bool isTarget = false;
    Glidebar::GdOrientation orientation = Glidebar::GdOrientation::Horizontal;
    int length = 2;
    engine::Object* view = nullptr;
  };

  // Set by the scene.
  engine::Object* group = nullptr;  // the grid's rectangle
  engine::Object* canvas = nullptr;
  engine::InputField* lengthTxt = nullptr;
  engine::Object* writePanel = nullptr;
  engine::Object* caculatePanel = nullptr;
  engine::Button* saveBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::UIText* resultText = nullptr;
  engine::UIText* toast = nullptr;
  std::vector<PaletteItem> palette;

  int BoardLength = 6;
  const Glidebar::GdBoardState& board() const { return board_; }
  bool targetAdded() const { return targetAdded_; }
  bool IsEditing() const { return editing_; }
  bool IsSolving() const { return solving_; }

  // The button handlers.
  void onWirtePanelOk();
  void onCaculate();
  void onSave();
  void onClose();
  void onReset();

  void OnPointer(const kit::PointerFrame& frame);
  // The centre of a cell on the screen, and of a palette item.
  engine::Vector2 CellScreenPoint(Glidebar::GdCell cell) const;
  engine::Vector2 PaletteScreenPoint(std::size_t item) const;

  // Appends `line` to the text of a level file; when `existing` does not read as level lines,
  // `setAside` is set and the result starts afresh.
  static std::string AppendLine(const std::optional<std::string>& existing, const std::string& line, bool& setAside);

 private:
  void Layout();
  engine::Vector2 Anchor(Glidebar::GdCell cell) const;
  engine::Object* MakeBlockView(Glidebar::GdOrientation orientation, int length, bool target, engine::Object* parent);
  std::optional<Glidebar::GdCell> Snap(engine::Vector2 local) const;
  void onDragBegin(const PaletteItem& item, engine::Vector2 local);
  void onDragBegin2(engine::Object* view, engine::Vector2 local);
  void onDragEnd(engine::Vector2 local);
  void Drop(engine::Object* view, const Glidebar::GdBlock& shape, bool target, engine::Vector2 local);
  engine::Routine SolveRoutine();
  void ShowToast(const std::string& text);

  Glidebar::GdBoardState board_{6};
  bool editing_ = false;
  bool targetAdded_ = false;
  int IDIndex = 1;
  float cellLengthInWorld = 0;
  bool solving_ = false;
  bool solved_ = false;
  std::unique_ptr<Glidebar::GdSolver> solver_;
  // The drag in progress: a copy from the palette or a placed block.
  engine::Object* dragBlock = nullptr;
  Glidebar::GdBlock dragShape;
  bool dragIsTarget = false;
  engine::Vector2 dragGrab;  // the pointer's offset from the view's pivot
  std::vector<std::pair<engine::Object*, int>> placed;  // views and their block IDs
};
