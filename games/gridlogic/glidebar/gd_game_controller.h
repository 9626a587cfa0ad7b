// GdGameController: the "GlidebarGame" scene's controller. It lays the N x N board out on the
// game's canvas, places one view per block, lets the player drag blocks along their axes within
// the free cells (snapped to whole cells on release), and wins the level when the target is
// dragged to the right with nothing between it and the exit: the target slides into the exit,
// cut away as it goes, and the level is reported won. It answers the shell's hint (a search on a
// copy of the board, spread over frames, then an arrow and a ghost block for each next move),
// reset and skip of the guide, and on the guide level walks the player move by move with the
// guide hand.
//
// Board units are the board rectangle's own (reference pixels); a block view's position is the
// centre of its first cell.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "frontend/shell/base_game_controller.h"
#include "games/gridlogic/glidebar/model/gd_board.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"
#include "games/kit/model/pointer_frame.h"

namespace engine {
class Object;
class UIImage;
}  // namespace engine
class GdArrowTip;
class GdBlockUI;
class GuideHand;

class GdGameController : public BaseGameController {
 public:
  static constexpr float LOADING_DELAY = 0.3f;
  static constexpr const char* kHandTemplate = "Glidebar/Hand";
  // The board's side in board units and its inner margin.
  static constexpr float kBoardSize = 980;
  static constexpr float kPadding = 22;

  static GdGameController* Instance();

  // Set by the scene: the board's rectangle (blocks, ghosts and anchors go under it) and the
  // exit, whose child "left" marks the left edge of its opening.
  engine::Object* group = nullptr;
  engine::Object* hole = nullptr;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  // The pointer, one frame at a time (from the scene's board pointer).
  void OnPointer(const kit::PointerFrame& frame);

  // Drag entry points, with the pointer in board units.
  void onDragBegin(GdBlockUI* view, engine::Vector2 pointer);
  void onDrag(GdBlockUI* view, engine::Vector2 pointer);
  void onDragEnd(GdBlockUI* view, engine::Vector2 pointer);

  // State, for tests and autoplay.
  const Glidebar::GdBoardState& level() const { return level_; }
  bool HasBoard() const { return laidOut_ && !level_.blocks().empty(); }
  bool IsSearching() const { return searching_; }
  bool InTipStatus() const { return inTipStatus; }
  bool IsGuide() const { return isGuide; }
  bool IsExiting() const { return !acceptDrag; }
  bool IsSolvingShown() const { return solvingShown_; }
  bool IsSolvable() const { return solvable_; }
  const std::vector<Glidebar::GdBoardState>& TipResult() const { return tipResult; }
  const std::optional<Glidebar::GdBlock>& CurrentTipBlock() const { return currentTipBlock; }
  bool HasGhost() const { return nextStepTipBlockUI != nullptr; }
  bool HasArrow() const { return arrow != nullptr; }
  float CellLength() const { return cellLengthInWorld; }
  // The centre of a cell in board units, and on the screen.
  engine::Vector2 Anchor(Glidebar::GdCell cell) const;
  engine::Vector2 ScreenPointOf(engine::Vector2 boardPoint) const;
  engine::Vector2 CellScreenPoint(Glidebar::GdCell cell) const { return ScreenPointOf(Anchor(cell)); }
  GdBlockUI* ViewOf(int blockId) const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  void onReset();
  void onTip();
  void onSkipGuide();
  engine::Routine LoadBoardRoutine(int load);
  void ClearAnchors();
  void ClearBlocks();
  engine::Object* MakeBlockView(const Glidebar::GdBlock& block, bool target, bool ghost, std::size_t colour);
  void PlaceView(engine::Object* view, engine::Vector2 position);
  engine::Vector2 ViewPosition(const engine::Object* view) const;
  bool DragAllowed(const GdBlockUI* view) const;

  void StartSolver(bool guide);
  engine::Routine SolverRoutine(int load, bool guide);
  void showLoading();
  void OnSolverResult(bool solved, bool guide);
  void ShowNextTipStep();
  void ShowTipArrow(const Glidebar::GdBlock& moved);
  void DismissTip();
  engine::Routine showGuide(int load);
  engine::Routine ExitRoutine(engine::Object* view);
  engine::Vector3 WorldPointOf(engine::Vector2 boardPoint) const;

  Glidebar::GdBoardState level_;
  int tipIndex = -1;
  std::vector<engine::Object*> resetBlock;
  std::vector<engine::Object*> resetAnchor;
  float cellLengthInWorld = 0;
  engine::Vector2 dragBeginPointer;
  engine::Vector2 dragBlockInitPos;
  bool acceptDrag = true;
  std::vector<Glidebar::GdBoardState> tipResult;
  bool inTipStatus = false;
  std::optional<Glidebar::GdBlock> currentTipBlock;
  engine::Object* nextStepTipBlockUI = nullptr;
  Glidebar::GdBoardState nextStep;
  GdArrowTip* arrow = nullptr;
  bool isGuide = false;
  GuideHand* guideHand = nullptr;
  bool isHint = false;
  float timeDown = 0;

  // Every board load has its number; a search or a routine of an older load drops its result.
  int loadNumber_ = 0;
  bool laidOut_ = false;
  bool searching_ = false;
  bool solvingShown_ = false;
  bool solvable_ = true;
  std::unique_ptr<Glidebar::GdSolver> solver_;
  // The block view being dragged: decided once, when the drag begins.
  GdBlockUI* dragging_ = nullptr;
  bool pointerDown_ = false;
};
