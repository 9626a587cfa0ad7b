/*
 * Holds the tiles and cell locks of one level and decides when a move, a hint or a guide step
 * leads to a check. Load makes the tiles; turns and hints then go through a lazily built
 * LevelChecker, which reports back a win or a failure that is passed on to the listener. The
 * checker and the guide queue hold plain pointers to tiles, so both are emptied before the tiles
 * are freed. Locks belong to cells, not pipes, so the pipes of a crossing share one.
 */
#include "games/pipe/plumber/model/board.h"

#include <algorithm>

#include "app/core/core_log.h"
#include "games/kit/model/random.h"

namespace Plumber {

PlumberBoard::PlumberBoard() = default;
PlumberBoard::~PlumberBoard() = default;

void PlumberBoard::Clear() {
  checker_.reset();
  guideQueue.clear();
  tiles_.clear();
  completed_ = false;
  guideCallbacks_ = false;
}

LevelLoadResult PlumberBoard::Load(const PlumberLevelData& level, int position, bool isGuideLevel) {
  LevelLoadResult result;
  Clear();
  level_ = level;
  isGuideLevel_ = isGuideLevel;

  // A refused level still gets its cells when its size is usable, but no tiles; the result then
  // keeps its initial status and carries the reason in param.
  const std::string refusal = RefusalReason(level, position);
  const bool sizeUsable = level.MaxRow >= 0 && level.MaxCell >= 0 && level.MaxRow <= kMaxBoardSide &&
                          level.MaxCell <= kMaxBoardSide;
  maxRow_ = sizeUsable ? level.MaxRow : 0;
  maxCell_ = sizeUsable ? level.MaxCell : 0;
  cells_.assign(static_cast<std::size_t>(maxRow_ * maxCell_), CellState{});
  if (!refusal.empty()) {
    CoreLog::LogError(refusal);
    result.param = refusal;
    return result;
  }

  for (const PlumberPipeData& record : level.Pipes) {
    BasePipe pipe;
    MakePipe(record.PipeNumber, pipe);
    pipe.EPipeType(level.GetPipeKind(record.Value));
    pipe.TargetFront(record.TargetFront);
    pipe.CurrentFront(record.CurrentFront);
    auto tile = std::make_unique<PipeTile>(pipe);
    tile->Vertex = record.Value;
    // Only end pipes keep the colour of their record; the others start White.
    tile->eColor(pipe.IsEndPipe() ? record.eColor : PipeColorType::White);
    tiles_.push_back(std::move(tile));
    // Called once the tile is in the list. The tiles are held by pointer, so the address given out
    // stays good while the list grows.
    if (onTileMade) onTileMade(*tiles_.back());
  }

  GetLevelResultObj();
  result.eElevelStatu = LevelStatus::Success;
  return result;
}

std::vector<PipeTile*> PlumberBoard::TilesInCellOrder() const {
  std::vector<PipeTile*> ordered;
  for (const auto& tile : tiles_) ordered.push_back(tile.get());
  // Stable, so two pipes in one cell keep the order in which they were loaded.
  std::stable_sort(ordered.begin(), ordered.end(), [](PipeTile* a, PipeTile* b) { return a->Vertex < b->Vertex; });
  return ordered;
}

std::vector<PipeTile*> PlumberBoard::TilesInCell(int cell) const {
  std::vector<PipeTile*> result;
  for (const auto& tile : tiles_) {
    if (tile->Vertex == cell) result.push_back(tile.get());
  }
  return result;
}

bool PlumberBoard::CanClick(const PipeTile& tile) const {
  return tile.Vertex >= 0 && tile.Vertex < static_cast<int>(cells_.size()) && Cell(tile.Vertex).canClick;
}

void PlumberBoard::SetCanClick(const PipeTile& tile, bool value, bool changeColor) {
  if (tile.Vertex < 0 || tile.Vertex >= static_cast<int>(cells_.size())) return;
  CellState& cell = cells_[static_cast<std::size_t>(tile.Vertex)];
  cell.canClick = value;
  // A cell turns grey only for a normal pipe outside a guide level, and only when the caller asks
  // for it; otherwise the lock changes and the background flag stays.
  if (tile.GetBasePipe().IsNormal() && !isGuideLevel_ && changeColor) cell.lockedBackground = !value;
  if (listener_) listener_->OnCellChanged(tile.Vertex);
}

// Built on first use from the current tiles and kept until dropped. A crossing puts its cell
// number in the list once for each of its pipes.
LevelChecker& PlumberBoard::GetLevelChecker() {
  if (!checker_) {
    std::vector<PipeTile*> pipes = TilesInCellOrder();
    std::vector<int> vertices;
    for (PipeTile* pipe : pipes) vertices.push_back(pipe->Vertex);
    checker_ = std::make_shared<LevelChecker>(this, maxRow_, maxCell_, vertices);
    checker_->SetTextLookup(textLookup_);
    checker_->SetPipes(std::move(pipes));
  }
  return *checker_;
}

void PlumberBoard::DropLevelChecker() { checker_.reset(); }

void PlumberBoard::GetLevelResultObj() {
  GetLevelChecker();
  // The check may drop the checker (a win does); it stays alive until the check returns.
  std::shared_ptr<LevelChecker> keep = checker_;
  if (keep->RebuildGraph()) keep->CheckLevel();
}

void PlumberBoard::DoNextFront(PipeTile& tile, bool checkFinished) {
  tile.DoNextFront();
  // The guide moves on before the check: a win locks the whole board, and a guide step after it
  // would unlock the next pipe again.
  if (guideCallbacks_) OnGuidePipeRotated(tile);
  if (checkFinished) GetLevelResultObj();
}

void PlumberBoard::Tap(int cell) {
  if (cell < 0 || cell >= static_cast<int>(cells_.size()) || !cells_[static_cast<std::size_t>(cell)].canClick) return;
  for (PipeTile* tile : TilesInCell(cell)) {
    if (!tile->GetBasePipe().IsNormal()) continue;
    // A win locks the board; the other pipe of a crossing must not turn it unsolved again.
    if (completed_) break;
    if (listener_) listener_->OnPipeTapped(*tile);
    DoNextFront(*tile, true);
  }
}

// Locked pipes, such as those a hint has set, keep their direction. The graph is rebuilt without
// CheckLevel, so a reset does not start a win check.
void PlumberBoard::ResetPipesFront() {
  for (PipeTile* tile : TilesInCellOrder()) {
    if (CanClick(*tile)) tile->ResetFront();
  }
  GetLevelChecker().RebuildGraph();
}

namespace {

// Sorted so that two fronts with the same openings compare equal even if they are listed in
// another order.
std::vector<Direction> SortedOpenings(const BasePipe& pipe, int front) {
  std::vector<Direction> openings = pipe.GetDirections(front);
  std::sort(openings.begin(), openings.end());
  return openings;
}

}  // namespace

std::vector<PipeTile*> PlumberBoard::HintCandidates() const {
  std::vector<PipeTile*> candidates;
  for (PipeTile* tile : TilesInCellOrder()) {
    const BasePipe& pipe = tile->GetBasePipe();
    // Straight pipes open alike at fronts 1 and 3 (and 2 and 4): the openings decide, not the number.
    if (pipe.IsNormal() && SortedOpenings(pipe, pipe.CurrentFront()) != SortedOpenings(pipe, pipe.TargetFront())) {
      candidates.push_back(tile);
    }
  }
  return candidates;
}

// Draws cells at random and takes all wrong pipes of a drawn cell, because the lock that follows
// covers the whole cell. So a count of 1 that lands on a crossing with two wrong pipes turns both.
// Cells with nothing to fix are drawn too and simply dropped.
void PlumberBoard::RandomHintPipes(int count) {
  std::vector<PipeTile*> candidates = HintCandidates();
  std::vector<int> cellList;
  for (PipeTile* tile : TilesInCellOrder()) {
    if (std::find(cellList.begin(), cellList.end(), tile->Vertex) == cellList.end()) cellList.push_back(tile->Vertex);
  }
  count = std::min(count, static_cast<int>(candidates.size()));
  std::vector<PipeTile*> chosen;
  while (static_cast<int>(chosen.size()) < count && !cellList.empty()) {
    // The index is used unchecked, so the draw has to stay below the upper bound given.
    const int index = random_ ? random_(0, static_cast<int>(cellList.size()))
                              : kit::Random::Default().Int(0, static_cast<int>(cellList.size()));
    const int cell = cellList[static_cast<std::size_t>(index)];
    for (auto it = candidates.begin(); it != candidates.end();) {
      if ((*it)->Vertex == cell) {
        chosen.push_back(*it);
        it = candidates.erase(it);
      } else {
        ++it;
      }
    }
    cellList.erase(cellList.begin() + index);
  }
  for (PipeTile* tile : chosen) {
    tile->SetFinishFront();
    SetCanClick(*tile, false, true);
  }
  GetLevelChecker();
  std::shared_ptr<LevelChecker> keep = checker_;
  if (keep->RebuildGraph()) keep->CheckLevel();
}

void PlumberBoard::OnLevelLoaded(bool success) {
  DropLevelChecker();
  if (!success) return;
  if (isGuideLevel_) {
    // The guide follows the order in which the pipes were loaded. All of them are locked here;
    // StartGuide opens the first.
    guideQueue.clear();
    for (const auto& tile : tiles_) {
      if (!tile->GetBasePipe().IsNormal()) continue;
      guideQueue.push_back(tile.get());
      SetCanClick(*tile, false, true);
    }
    guideCallbacks_ = true;
  } else if (listener_) {
    listener_->OnGuideHand(nullptr);
  }
}

void PlumberBoard::StartGuide() {
  if (guideQueue.empty()) return;
  SetCanClick(*guideQueue.front(), true, true);
  if (listener_) listener_->OnGuideHand(guideQueue.front());
}

void PlumberBoard::OnGuidePipeRotated(PipeTile& tile) {
  if (std::find(guideQueue.begin(), guideQueue.end(), &tile) != guideQueue.end()) {
    guideQueue.pop_front();
    SetCanClick(tile, false, true);
  }
  // Comes after the lock above: when the next pipe shares the cell, the opposite order would leave
  // it locked.
  if (!guideQueue.empty()) {
    SetCanClick(*guideQueue.front(), true, true);
    if (listener_) listener_->OnGuideHand(guideQueue.front());
  }
}

// Unlocks the pipes the guide had not reached; those already turned left the queue earlier and
// stay locked.
void PlumberBoard::SkipNewbieGuide() {
  if (listener_) listener_->OnGuideHand(nullptr);
  while (!guideQueue.empty()) {
    PipeTile* tile = guideQueue.front();
    guideQueue.pop_front();
    SetCanClick(*tile, true, true);
  }
}

void PlumberBoard::OnLevelDataError(const std::string& msg) { CoreLog::LogError(msg); }

void PlumberBoard::OnLevelCompleted() {
  // Locks without the colour change, so a solved board does not turn grey.
  for (const auto& tile : tiles_) SetCanClick(*tile, false, false);
  if (listener_) listener_->OnGuideHand(nullptr);
  DropLevelChecker();
  // Set before the listener is told, and read by Tap to stop after a win.
  completed_ = true;
  if (listener_) listener_->OnBoardCompleted();
}

void PlumberBoard::OnLevelCheckFailure(CheckResult e, const std::string& msg, const std::vector<PipeTile*>&) {
  if (listener_) listener_->OnCheckFailure(e, msg);
}

void PlumberBoard::OnConnectedNewPipe() {
  if (listener_) listener_->OnConnectedNewPipe();
}

}  // namespace Plumber
