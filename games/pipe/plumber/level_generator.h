// LevelGenerator: the pipe board of the scene "plumber_play" and the game's controller. It loads
// a level of a section, lays out the cells and the pipe objects, shows what the board model does
// (water colours, turns, locks, the guide's hand), answers the shell's reset, hint and skip-guide
// buttons, and reports the win through the shell's contract, 0.5 s after it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "frontend/shell/base_game_controller.h"
#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/pipe_views.h"

namespace Plumber {

class LevelGenerator : public BaseGameController, public BoardListener {
 public:
  static constexpr const char* RES_PIPES_EMPTY_NAME = "PipesEmpty";
  static constexpr const char* kPoolName = "Pipes";
  // The pipe templates are drawn for cells of this many units.
  static constexpr float kTemplateCell = 188;
  // The cells touch, so a pipe runs on into the next cell unbroken; the grid's lines are each
  // cell's own frame, drawn under its pipe (kGridLine wide inside each cell's edge).
  static constexpr float kSpacing = 0;
  static constexpr float kGridLine = 2;

  // The hint gives up to this many pipes.
  static constexpr int kHintPipes = 5;

  // The board of the running scene; nullptr without one.
  static LevelGenerator* Instance();

  bool IsEditor = false;
  int MaxRow = 5;
  int MaxCell = 5;
  int m_CurrentLevelIndex = 0;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  // A level of a section: the section as the level store read and checked it, then the level
  // whose Id is `levelId` (every level the store accepts stands at the place its Id names). A section that is missing or does not parse, or a level that is
  // refused, is logged and the player goes back to the section list.
  void LoadLevel(int sectionId, int levelId);
  void LoadLevel(int levelId);
  LevelLoadResult LoadLevel(const PlumberLevelData* level, int position);

  // The board's check: water, tip line and a possible win.
  void GetLevelResultObj() { board_.GetLevelResultObj(); }
  void ResetPipesFront() { board_.ResetPipesFront(); }
  void RandomHintPipes(int count) { board_.RandomHintPipes(count); }
  void SkipNewbieGuide() { board_.SkipNewbieGuide(); }
  void LoadNextLevel(float delay);

  void BuildEmptyCells(int row, int cell);
  // The size of one cell: the board's rectangle less the spacing, shared by the columns across
  // and by the rows down.
  engine::Vector2 GetCellSize() const;
  // The same for any board of `columns` x `rows` cells on `board` (the level editor's too).
  static engine::Vector2 CellSizeOn(const engine::UiRect& board, int columns, int rows);
  // Scales a pipe made from its template to the cell's exact size: the cells touch, and a pipe
  // short of its cell would leave a hairline of the grid across the water.
  static void FitPipeToCell(engine::Object& pipe, engine::Vector2 cell);

  PlumberBoard& Board() { return board_; }
  const std::vector<EmptyPipeComponent*>& Cells() const { return emptyTransList; }
  const std::vector<PipeComponent*>& Pipes() const { return mCachesPipe; }
  // The section of the level laid out last; -1 before the first.
  int CurrentSectionId() const { return mCurrentSectionId; }
  engine::Object* GuideHandObject() const { return guideHand.Get(); }

  // Called 0.01 s after every load that is not the editor's, with whether it succeeded.
  int AddLevelLoadedListener(std::function<void(bool)> listener);
  void RemoveLevelLoadedListener(int token);

  // BoardListener
  void OnPipeTapped(PipeTile& tile) override;
  void OnConnectedNewPipe() override;
  void OnCheckFailure(CheckResult result, const std::string& msg) override;
  void OnBoardCompleted() override;
  void OnGuideHand(const PipeTile* tile) override;
  void OnCellChanged(int cell) override;

  // The win reaches the level manager this long after the board is solved.
  static constexpr float kCompleteDelay = 0.5f;

 protected:
  // The shell's buttons, while the game's panel shows (the pipe game has no undo), and the
  // reload of the level manager's level in place.
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  static bool PanelShown();
  void OnLevelLoaded(bool success);
  void RecyclePipes();
  void PlaceTile(PipeTile& tile);
  void ShowGuideHandAt(const PipeTile* tile);
  void ReturnToSectionList(const std::string& why);
  EmptyPipeComponent* CellAt(int cell) const;

  PlumberBoard board_;
  std::vector<EmptyPipeComponent*> emptyTransList;
  std::vector<PipeComponent*> mCachesPipe;
  // The pipes bound to the board's tiles, unbound before the tiles are freed.
  std::vector<engine::Handle<PipeComponent>> boundPipes_;
  int mCurrentSectionId = -1;
  std::vector<std::pair<int, std::function<void(bool)>>> onLoadLevelCallback;
  int lastToken_ = 0;
  int ownLoadedToken_ = 0;
  engine::Handle<engine::Object> guideHand;
};

}  // namespace Plumber
