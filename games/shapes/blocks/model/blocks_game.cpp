/*
 * Runs one level on two records that must agree: gameAreaCellsStatus_ holds a piece index per
 * covered cell, and places_, indexed like pieces_, holds each piece's box corner or nothing while
 * it is in its slot. init and refresh reset both through Build; dropPiece and hint then change
 * both and test for the win. Grid values below STATUS_TAKED_START belong to no piece, with
 * STATUS_NOT_TAKED marking a free cell.
 */
#include "games/shapes/blocks/model/blocks_game.h"

#include <algorithm>

#include "games/shapes/blocks/model/blocks_layout.h"
#include "games/shapes/blocks/model/blocks_pieces.h"

namespace Blocks {

// The hints and the win report are cleared here and not in Build, because refresh also runs Build
// and keeps both.
void BlocksGame::init(const BlocksLevelData& level, int levelIndex, bool guideLevel) {
  level_ = level;
  levelIndex_ = levelIndex;
  hintedIndex_.clear();
  winReported_ = false;
  guide_.guideLevel = guideLevel;
  Build();
}

// Order matters: places_ is sized from pieces_, and SyncGuideStep reads both, so it comes last.
void BlocksGame::Build() {
  const CellGrid& grid = level_.getCellsStatus();
  const int n = static_cast<int>(grid.size());
  gameAreaCellsStatus_.assign(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), STATUS_NOT_TAKED));
  // The level grid stores the solution, so piece indices become free cells here. Lower values are
  // copied, and placeInGameArea refuses those that are not STATUS_NOT_TAKED.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) gameAreaCellsStatus_[r][c] = grid[r][c] < STATUS_TAKED_START ? grid[r][c] : STATUS_NOT_TAKED;
  pieces_ = orderPieces(levelIndex_, generatePieceData(level_));
  places_.assign(pieces_.size(), std::nullopt);
  // A palette in use survives a rebuild; checkSuccess empties it, so the first Build after a win
  // chooses a new one.
  if (pieceColors_.empty()) {
    PaletteChoice choice = ChoosePalette(static_cast<int>(pieces_.size()), random_);
    pieceColors_ = std::move(choice.colours);
    paletteFellBack_ = choice.fellBack;
  }
  levelColours_ = pieceColors_;
  SyncGuideStep();
}

// The pointer leads into pieces_ and holds only until the next Build replaces that vector's
// contents.
const BlocksPiece* BlocksGame::Piece(int pieceIndex) const {
  const int slot = SlotOf(pieceIndex);
  return slot < 0 ? nullptr : &pieces_[static_cast<std::size_t>(slot)];
}

int BlocksGame::SlotOf(int pieceIndex) const {
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].pieceIndex == pieceIndex) return static_cast<int>(i);
  return -1;
}

std::optional<CellIndex> BlocksGame::PlaceOf(int pieceIndex) const {
  const int slot = SlotOf(pieceIndex);
  return slot < 0 ? std::nullopt : places_[static_cast<std::size_t>(slot)];
}

bool BlocksGame::checkPositionCorrect(int pieceIndex) const {
  const BlocksPiece* piece = Piece(pieceIndex);
  const auto place = PlaceOf(pieceIndex);
  return piece && place && *place == piece->Correct();
}

bool BlocksGame::IsHinted(int pieceIndex) const {
  return std::find(hintedIndex_.begin(), hintedIndex_.end(), pieceIndex) != hintedIndex_.end();
}

bool BlocksGame::CanPickUp(int pieceIndex) const {
  if (SlotOf(pieceIndex) < 0 || IsHinted(pieceIndex)) return false;
  return !isInGuideLevel() || isCurrentPiece(pieceIndex);
}

bool BlocksGame::isCurrentPiece(int pieceIndex) const {
  return guide_.currentIndex >= 0 && guide_.currentIndex < static_cast<int>(pieces_.size()) &&
         pieces_[static_cast<std::size_t>(guide_.currentIndex)].pieceIndex == pieceIndex;
}

const BlocksPiece* BlocksGame::GuidePiece() const {
  if (!isInGuideLevel() || guide_.currentIndex < 0 || guide_.currentIndex >= static_cast<int>(pieces_.size())) return nullptr;
  return &pieces_[static_cast<std::size_t>(guide_.currentIndex)];
}

// Counts the unbroken run of correct pieces from the front: with positions 0, 1 and 3 of four in
// place the step is 2. With all four in place it is 4, past the end, and GuidePiece returns
// nullptr.
void BlocksGame::SyncGuideStep() {
  int step = 0;
  while (step < static_cast<int>(pieces_.size()) && checkPositionCorrect(pieces_[static_cast<std::size_t>(step)].pieceIndex)) ++step;
  guide_.currentIndex = step;
}

// Either records the piece in both the grid and places_ or changes nothing, since all tests come
// before the first write.
bool BlocksGame::placeInGameArea(int pieceIndex, CellIndex at) {
  const BlocksPiece* piece = Piece(pieceIndex);
  if (!piece) return false;
  const int n = CellCount();
  // The whole box must fit, empty cells included: on 8 rows a box 3 high fits at row 5 (5 + 3 - 1
  // = 7) but not at row 6.
  if (at.row < 0 || at.column < 0 || at.row + piece->rowCount - 1 >= n || at.column + piece->columnCount - 1 >= n) return false;
  for (int r = 0; r < piece->rowCount; ++r) {
    for (int c = 0; c < piece->columnCount; ++c) {
      if (piece->cellsStatus[r][c] != pieceIndex) continue;
      const int v = gameAreaCellsStatus_[at.row + r][at.column + c];
      // The piece's own old cells count as free, so it can shift by one cell over itself.
      if (v != STATUS_NOT_TAKED && v != pieceIndex) return false;
    }
  }
  resetCellStatusForPiece(*piece, at.row, at.column);
  places_[static_cast<std::size_t>(SlotOf(pieceIndex))] = at;
  return true;
}

void BlocksGame::clearCellStatus(int pieceIndex) {
  for (auto& row : gameAreaCellsStatus_)
    for (int& v : row)
      if (v == pieceIndex) v = STATUS_NOT_TAKED;
}

// Old cells go first, or a moved piece would cover both places. Occupants are overwritten without
// a test and places_ is left alone, so callers check or clear the cells and set the place
// themselves.
void BlocksGame::resetCellStatusForPiece(const BlocksPiece& piece, int rowIndex, int cloumnIndex) {
  clearCellStatus(piece.pieceIndex);
  const int n = CellCount();
  for (int r = 0; r < piece.rowCount; ++r) {
    for (int c = 0; c < piece.columnCount; ++c) {
      if (piece.cellsStatus[r][c] != piece.pieceIndex) continue;
      const int row = rowIndex + r, column = cloumnIndex + c;
      if (row >= 0 && column >= 0 && row < n && column < n) gameAreaCellsStatus_[row][column] = piece.pieceIndex;
    }
  }
}

std::vector<int> BlocksGame::clearPieceArea(const BlocksPiece& piece, CellIndex at) {
  std::vector<int> sentBack;
  const int n = CellCount();
  for (int r = 0; r < piece.rowCount; ++r) {
    for (int c = 0; c < piece.columnCount; ++c) {
      if (piece.cellsStatus[r][c] < STATUS_TAKED_START) continue;
      const int row = at.row + r, column = at.column + c;
      if (row < 0 || column < 0 || row >= n || column >= n) continue;
      const int k = gameAreaCellsStatus_[row][column];
      if (k < STATUS_TAKED_START || k == piece.pieceIndex) continue;
      places_[static_cast<std::size_t>(SlotOf(k))] = std::nullopt;
      // All cells of k are freed at once, so further overlaps read as free and k is listed only
      // once.
      clearCellStatus(k);
      sentBack.push_back(k);
    }
  }
  return sentBack;
}

// Only free cells count, so any arrangement that covers the board wins, not just the stored
// solution.
bool BlocksGame::IsFull() const {
  for (const auto& row : gameAreaCellsStatus_)
    for (int v : row)
      if (v == STATUS_NOT_TAKED) return false;
  return true;
}

bool BlocksGame::checkSuccess() {
  if (!IsFull() || winReported_) return false;
  // One report per level: later drops onto the full board (a regained focus, a piece lifted and
  // put back) find it already reported.
  winReported_ = true;
  pieceColors_.clear();
  skipGuide();
  return true;
}

void BlocksGame::skipGuide() {
  if (!isInGuideLevel()) return;
  guide_.isSkipNewbie = true;
}

BlocksGame::DropResult BlocksGame::dropPiece(int pieceIndex, CellIndex snapped, bool belowSelectTop) {
  DropResult result;
  const int slot = SlotOf(pieceIndex);
  if (slot < 0) return result;
  if (isInGuideLevel()) {
    if (!isCurrentPiece(pieceIndex)) return result;
    const BlocksPiece& piece = pieces_[static_cast<std::size_t>(slot)];
    if (snapped == piece.Correct() && placeInGameArea(pieceIndex, snapped)) {
      ++guide_.currentIndex;
      result.outcome = DropOutcome::Placed;
      result.won = checkSuccess();
    } else {
      clearCellStatus(pieceIndex);
      places_[static_cast<std::size_t>(slot)] = std::nullopt;
      result.outcome = DropOutcome::ToSlot;
    }
    return result;
  }
  if (belowSelectTop) {
    clearCellStatus(pieceIndex);
    places_[static_cast<std::size_t>(slot)] = std::nullopt;
    result.outcome = DropOutcome::ToSlot;
  } else if (placeInGameArea(pieceIndex, snapped)) {
    result.outcome = DropOutcome::Placed;
    result.won = checkSuccess();
  } else {
    // A refused placement wrote nothing, so a piece lifted from the board is still recorded at its
    // old cell.
    result.outcome = DropOutcome::BackToStart;
  }
  return result;
}

// Each cell is judged alone, unlike in placeInGameArea: a 1 by 3 bar hanging one cell over the
// right edge can still show two cells, though a drop there is refused.
std::vector<std::vector<bool>> BlocksGame::resetShadow(int pieceIndex, CellIndex cellIndex) const {
  std::vector<std::vector<bool>> shown;
  const BlocksPiece* piece = Piece(pieceIndex);
  if (!piece) return shown;
  const int n = CellCount();
  shown.assign(static_cast<std::size_t>(piece->rowCount), std::vector<bool>(static_cast<std::size_t>(piece->columnCount), false));
  for (int r = 0; r < piece->rowCount; ++r) {
    for (int c = 0; c < piece->columnCount; ++c) {
      if (piece->cellsStatus[r][c] != pieceIndex) continue;
      const int row = cellIndex.row + r, column = cellIndex.column + c;
      if (row < 0 || column < 0 || row >= n || column >= n) continue;
      const int v = gameAreaCellsStatus_[row][column];
      shown[r][c] = v == STATUS_NOT_TAKED || v == pieceIndex;
    }
  }
  return shown;
}

BlocksGame::HintResult BlocksGame::hint() {
  HintResult result;
  for (const BlocksPiece& piece : pieces_) {
    if (checkPositionCorrect(piece.pieceIndex)) continue;
    places_[static_cast<std::size_t>(SlotOf(piece.pieceIndex))] = piece.Correct();
    if (!IsHinted(piece.pieceIndex)) hintedIndex_.push_back(piece.pieceIndex);
    // Must run before the piece is written: overwriting first would hide the occupants, which
    // would keep their places with some cells lost.
    result.sentBack = clearPieceArea(piece, piece.Correct());
    resetCellStatusForPiece(piece, piece.correctRow, piece.correctColumn);
    result.placed = piece.pieceIndex;
    break;
  }
  // A hinted piece cannot be picked up again, so a guide still pointing at it would wait for
  // ever: it moves on to the first piece not yet in place.
  if (isInGuideLevel()) SyncGuideStep();
  result.won = checkSuccess();
  return result;
}

void BlocksGame::refresh() {
  const std::vector<int> hinted = hintedIndex_;
  // Build empties the grid and places_, so the hinted pieces have to be laid down again
  // afterwards.
  Build();
  hintedIndex_ = hinted;
  for (int pieceIndex : hintedIndex_) {
    const BlocksPiece* piece = Piece(pieceIndex);
    if (!piece) continue;
    places_[static_cast<std::size_t>(SlotOf(pieceIndex))] = piece->Correct();
    resetCellStatusForPiece(*piece, piece->correctRow, piece->correctColumn);
  }
  // The guide's step would otherwise survive the reset and point at a piece the reset took off
  // the board, or at one a hint has locked in place.
  SyncGuideStep();
}

}  // namespace Blocks
