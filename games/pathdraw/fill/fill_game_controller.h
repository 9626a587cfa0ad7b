// FillGameController: the scene "FillGame". It builds the board of the level that the level
// store prepared, draws it (one square per cell, the cross cells' guide lines, the path lines
// with their pieces, the marker on the path's end), turns the board pointer's frames into the
// play's touches, replays hints, runs the tutorial hand on the game's first level, and reports
// the full board to the shell once its completion has played.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "frontend/shell/base_game_controller.h"
#include "games/kit/model/board_layout.h"
#include "games/kit/model/pointer_frame.h"
#include "games/pathdraw/fill/model/fill_line_pieces.h"
#include "games/pathdraw/fill/model/fill_play.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine
class GuideHand;

class FillGameController : public BaseGameController {
 public:
  static constexpr const char* kHandTemplate = "Fill/Hand";
  // From the level's last cell to LevelComplete: the wait before the completion, the pieces'
  // turn, and the next-level animation.
  static constexpr float kCompleteDelay = 0.2f;
  static constexpr float kCompletionSeconds = 2.0f;
  static constexpr float kPieceSeconds = 0.01f;

  // The running controller, while the scene is loaded.
  static FillGameController* Instance();

  engine::Template Hand;
  // The completion's animation canvas (with its LineAnimationController) and the container of
  // its pieces (with its LineNextLevelAnimaController); set by the scene.
  engine::Handle<engine::Object> lineAnimaParent;
  engine::Handle<engine::Object> lineAnimaCont;

  void OnWake() override;
  void OnDestroy() override;
  void OnUpdate() override;

  bool HasBoard() const { return play != nullptr && initFinished; }
  fill::FillBoardPlay* Play() { return play.get(); }
  const kit::BoardLayout& Layout() const { return layout; }
  // The world centre of a cell's square.
  engine::Vector3 CellWorld(int index) const;
  bool IsHinting() const { return play && play->isHint; }
  bool IsCompleted() const { return play && play->IsCompleted(); }
  bool HintAvailable() const { return hintAvailable; }
  // The seconds from the last cell to LevelComplete for the board as drawn now.
  float WinDelay() const;
  // The line style the path is drawn in (an index of the line styles).
  int LineBodyIndex() const { return lineBodyIndex; }
  // A random line style: 0 up to, not including, the count of styles.
  static int RandomLineBody();
  // The parents the completion hides: the cells, the cross cells' guide lines, the laid pieces
  // of the path (in the order they were laid).
  engine::Object* BlockParent() const { return blockParent; }
  engine::Object* CrossLineParent() const { return crossLineParent; }
  engine::Object* NewLineFollowParent() const { return newLineFollowParent; }

  // The play's touches, as the pointer gives them (also used by the hint replay, with force).
  void OnPointerDown(int cellIndex, bool force);
  void OnPointerMove(int cellIndex, bool force);
  void OnPointerUp(int cellIndex, bool force);

 protected:
  void OnResetEvent(UIEvent& uiEvent) override;
  void OnHintEvent(UIEvent& uiEvent) override;
  void OnSkipGuideEvent(UIEvent& uiEvent) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  struct CellView {
    engine::Object* object = nullptr;
    engine::WorldSprite* back = nullptr;
    engine::WorldSprite* img = nullptr;
    engine::Color holeColor;
  };
  struct LineView {
    int id = 0;
    fill::LineFollow follow;
    // One laid piece per point, with what it shows.
    std::vector<engine::Object*> pieces;
    std::vector<fill::LinePiece> laid;
  };

  void Clear();
  void BuildBoard();
  void ResetState();
  void Redraw();
  void UpdateStatus(const fill::FillVertex* cell);
  void SyncLines();
  void OnFrame(const kit::PointerFrame& frame);
  int CellAt(kit::Vec2 world) const;
  enum class TouchKind { Down, Move, Up };
  void Touch(int cellIndex, TouchKind kind, bool force);
  void OnBoardFull();
  void DisableLineAnima();
  void ResetLineAnimation();
  engine::Object* LayPiece(const fill::LinePiece& piece);
  void ShowGuide();
  void StopHand();
  engine::Routine PlayHint(std::vector<int> answer);
  engine::Routine ShowGuideLater(float seconds);
  engine::Routine PlayCompletion(float boardFullAt);
  engine::Vector3 PieceWorld(fill::PiecePoint p) const;

  std::unique_ptr<fill::FillBoardPlay> play;
  kit::BoardLayout layout;
  engine::Object* boardRoot = nullptr;
  std::vector<CellView> cells;
  std::vector<std::unique_ptr<LineView>> lines;
  engine::Object* blockParent = nullptr;
  engine::Object* crossLineParent = nullptr;
  engine::Object* newLineFollowParent = nullptr;
  engine::Object* circleCurrent = nullptr;
  engine::Handle<GuideHand> guideHand;
  engine::RoutineHandle hintRoutine;
  engine::RoutineHandle guideRoutine;
  engine::RoutineHandle completionRoutine;
  int lastCell = -1;
  int firstColumn = 0;  // the first column that is not all blocked
  kit::Vec2 lastWorld;
  bool initFinished = false;
  bool started = false;
  bool hintAvailable = false;
  int lineBodyIndex = 0;
};
