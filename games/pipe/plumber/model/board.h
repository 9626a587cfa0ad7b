// The pipe board's rules without the engine: a level laid out as tiles in cells, taps, the
// water and win check after each tap, the hint, the reset, the guide on the guide level and
// the lock at the win. The engine's board controller owns one and shows what it does; the
// autoplay, the benchmarks and the tests drive it directly.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/pipe/plumber/model/level_checker.h"
#include "games/pipe/plumber/model/level_data.h"
#include "games/pipe/plumber/model/pipe_tile.h"

namespace Plumber {

// What the board tells the screen about; every call is optional to act on.
class BoardListener {
 public:
  virtual ~BoardListener() = default;
  // A tap turned a normal pipe (the turning sound).
  virtual void OnPipeTapped(PipeTile&) {}
  // A destination has just received its colour (the link sound).
  virtual void OnConnectedNewPipe() {}
  // The check failed with this message (possibly empty) for the tip line.
  virtual void OnCheckFailure(CheckResult, const std::string&) {}
  // The board is solved and locked; the win is to be reported.
  virtual void OnBoardCompleted() {}
  // The guide's hand should point at this tile's cell; none hides it.
  virtual void OnGuideHand(const PipeTile*) {}
  // A cell's clickable flag or background changed.
  virtual void OnCellChanged(int) {}
};

struct CellState {
  bool canClick = true;
  // Painted as locked (the grey background) after a hint locked its pipe.
  bool lockedBackground = false;
};

class PlumberBoard : public LevelCheckCallback {
 public:
  using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

  PlumberBoard();
  ~PlumberBoard() override;

  void SetListener(BoardListener* listener) { listener_ = listener; }
  void SetTextLookup(LevelChecker::TextLookup lookup) { textLookup_ = std::move(lookup); }
  void SetRandom(RandomRange random) { random_ = std::move(random); }

  // Lays the level out. A level that fails `RefusalReason` (at `position`, its place in the
  // section) is refused: no tiles, a board of its size (when it has one), the reason in the
  // result. `isGuideLevel` is whether this is the guide level, which keeps cell backgrounds.
  LevelLoadResult Load(const PlumberLevelData& level, int position, bool isGuideLevel);
  // Forgets the level: no tiles, no checker.
  void Clear();

  int MaxRow() const { return maxRow_; }
  int MaxCell() const { return maxCell_; }
  const PlumberLevelData& CurrentLevel() const { return level_; }
  bool IsGuideLevel() const { return isGuideLevel_; }
  bool IsCompleted() const { return completed_; }

  // The tiles in the order of the level's pipe records.
  const std::vector<std::unique_ptr<PipeTile>>& Tiles() const { return tiles_; }
  // The tiles in cell order (the order the checker and the hint walk them).
  std::vector<PipeTile*> TilesInCellOrder() const;
  std::vector<PipeTile*> TilesInCell(int cell) const;
  const CellState& Cell(int cell) const { return cells_.at(static_cast<std::size_t>(cell)); }
  bool CanClick(const PipeTile& tile) const;
  // Sets the clickable flag of the tile's cell and, for a normal pipe outside the guide level
  // when `changeColor` is set, its background.
  void SetCanClick(const PipeTile& tile, bool value, bool changeColor);

  LevelChecker& GetLevelChecker();
  bool HasLevelChecker() const { return checker_ != nullptr; }
  void DropLevelChecker();
  // Rebuilds the water and checks the board.
  void GetLevelResultObj();

  // A tap on a cell: every normal pipe in it turns one front, each followed by a check.
  void Tap(int cell);
  // Clickable pipes back to their start fronts; the water is rebuilt, the board not checked.
  void ResetPipesFront();
  // Up to `count` wrong pipes turned right and locked, then a check.
  void RandomHintPipes(int count);
  // The wrong pipes a hint can choose from: normal pipes whose openings differ from the solution's.
  std::vector<PipeTile*> HintCandidates() const;

  // The board's own level-loaded step: on the guide level queue the normal pipes and lock them.
  void OnLevelLoaded(bool success);
  void StartGuide();
  void OnGuidePipeRotated(PipeTile& tile);
  void SkipNewbieGuide();
  const std::deque<PipeTile*>& GuideQueue() const { return guideQueue; }

  // LevelCheckCallback
  void OnLevelDataError(const std::string& msg) override;
  void OnLevelCompleted() override;
  void OnLevelCheckFailure(CheckResult e, const std::string& msg, const std::vector<PipeTile*>& failurePipes) override;
  void OnConnectedNewPipe() override;

  // Called with each tile after it was made and placed (the screen makes its objects here).
  std::function<void(PipeTile&)> onTileMade;

 private:
  void DoNextFront(PipeTile& tile, bool checkFinished);

  BoardListener* listener_ = nullptr;
  LevelChecker::TextLookup textLookup_;
  RandomRange random_;
  PlumberLevelData level_;
  int maxRow_ = 5;
  int maxCell_ = 5;
  bool isGuideLevel_ = false;
  bool completed_ = false;
  std::vector<std::unique_ptr<PipeTile>> tiles_;
  std::vector<CellState> cells_;
  std::shared_ptr<LevelChecker> checker_;
  std::deque<PipeTile*> guideQueue;
  bool guideCallbacks_ = false;
};

}  // namespace Plumber
