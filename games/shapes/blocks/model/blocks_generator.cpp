/*
 * Cuts a board into 4-connected pieces, one split at a time. The batch call stores the settings
 * and repeats the single-level generate, which lays out the board as one piece and runs split
 * passes on the shared cellsStatus_ grid. A pass empties the largest piece, grows part of it back
 * under its old index, fills the rest with new indices and merges those into one. The steps depend
 * on that order, because they hand their state on through the grid and currentTakedIndex_, the
 * highest index in use.
 */
#include "games/shapes/blocks/model/blocks_generator.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace Blocks {

namespace {

// The eleven board shapes of the 9 x 9 board, top row first: '#' is not a board cell.
constexpr std::array<std::array<std::string_view, 9>, kShapeCount> kShapes = {{
    {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........", "........."},
    {"#.......#", ".........", ".........", ".........", ".........", ".........", ".........", ".........", "#.......#"},
    {"#########", "#.......#", "#.......#", "#.......#", "#...#...#", "#.......#", "#.......#", "#.......#", "#########"},
    {"#########", "#.......#", ".........", ".........", ".........", ".........", ".........", "#.......#", "#########"},
    {"##.....##", "##.....##", "##.....##", "##.....##", ".........", "#.......#", "##.....##", "###...###", "####.####"},
    {"#########", "##.....##", ".........", "...#.#...", "...#.#...", ".........", ".........", "##.....##", "#########"},
    {"##.....##", "#.......#", ".........", "..##.##..", ".........", "..##.##..", ".........", "#.......#", "##.....##"},
    {"#########", "##.....##", ".........", "...#.#...", "...#.#...", ".........", ".........", "###...###", "#########"},
    {"##.....##", "#.......#", "#.......#", "#..###..#", "#..###..#", "#..###..#", "#.......#", "#.......#", "##.....##"},
    {"#########", "#...#...#", "#.......#", "#.......#", "##..#..##", "#.......#", "#.......#", "#...#...#", "#########"},
    {"#....####", "#....####", "#..#....#", "#.......#", "#.......#", "#.......#", "#....#..#", "####....#", "####....#"},
}};

// Counts the indices really present on the grid. currentTakedIndex_ cannot stand in for this:
// emptying and refilling a one-cell piece raises the index while the number of pieces stays the
// same.
int CountPieces(const CellGrid& grid) {
  std::set<int> seen;
  for (const auto& row : grid)
    for (int v : row)
      if (v >= STATUS_TAKED_START) seen.insert(v);
  return static_cast<int>(seen.size());
}

}  // namespace

BlocksLevelGenerator::BlocksLevelGenerator(kit::Random& random, int cellCount, std::function<void(const std::string&)> log)
    : random_(random), n_(std::clamp(cellCount, 1, kMaxCellCount)), log_(std::move(log)) {}

CellGrid BlocksLevelGenerator::BoardShape(int shapeIndex, int cellCount) {
  CellGrid grid(static_cast<std::size_t>(cellCount), std::vector<int>(static_cast<std::size_t>(cellCount), STATUS_TAKED_START));
  if (shapeIndex < 0 || shapeIndex >= kShapeCount || cellCount != 9) return grid;
  const auto& rows = kShapes[static_cast<std::size_t>(shapeIndex)];
  for (int r = 0; r < 9; ++r) {
    // Row 0 of the grid is the bottom row while the pictures start at the top, so grid row 0 reads
    // string 8.
    const std::string_view line = rows[static_cast<std::size_t>(8 - r)];
    for (int c = 0; c < 9; ++c)
      if (line[static_cast<std::size_t>(c)] == '#') grid[r][c] = STATUS_NO_CELL;
  }
  return grid;
}

// A pass that lets the loop go on has added exactly one piece, so 4 pieces take 3 passes against a
// limit of max(2, 4) + 8 = 12.
int BlocksLevelGenerator::MaxPasses() const { return std::max(2, spliteCount) + 8; }

BlocksLevelGenerator::Batch BlocksLevelGenerator::generate(int pieces, int shapeIndex, int count) {
  spliteCount = pieces;
  oriShap = shapeIndex;
  Batch batch;
  // A level whose passes run out is tried again from a new board a few times: another draw may
  // split it. When none does, the count is out of the shape's reach and the batch stops there.
  constexpr int kTriesPerLevel = 8;
  while (static_cast<int>(batch.levels.size()) < count) {
    std::optional<BlocksLevelData> level;
    for (int attempt = 0; attempt < kTriesPerLevel && !level; ++attempt) level = generate();
    if (!level) {
      batch.gaveUp = "gave up after " + std::to_string(kTriesPerLevel) + " tries at level " +
                     std::to_string(batch.levels.size() + 1) + ": " + lastError_;
      Log(batch.gaveUp);
      break;
    }
    batch.levels.push_back(std::move(*level));
  }
  return batch;
}

std::optional<BlocksLevelData> BlocksLevelGenerator::generate() {
  lastError_.clear();
  const int shape = oriShap == kRandomShape ? random_.Int(0, kShapeCount) : oriShap;
  cellsStatus_ = BoardShape(shape, n_);
  currentTakedIndex_ = 1;
  int passes = 0;
  // One pass always runs, so a count below 2 still gives 2 pieces.
  do {
    if (passes >= MaxPasses() || !splitLargestPiece()) {
      lastError_ = "the pieces cannot be split further after " + std::to_string(passes + 1) + " passes: " +
                   std::to_string(CountPieces(cellsStatus_)) + " of " + std::to_string(spliteCount) + " pieces on shape " +
                   std::to_string(shape);
      Log(lastError_);
      return std::nullopt;
    }
    ++passes;
    if (currentTakedIndex_ < spliteCount) {
      Log("==================currentTakedIndex " + std::to_string(currentTakedIndex_) + " spliteCount" + std::to_string(spliteCount));
    }
  } while (currentTakedIndex_ < spliteCount);
  Log("==================result ");
  logCells();
  BlocksLevelData level;
  level.setCellsStatus(cellsStatus_);
  return level;
}

bool BlocksLevelGenerator::splitLargestPiece() {
  Log("==================normalStart to splite");
  logCells();
  const int before = CountPieces(cellsStatus_);
  const int ori = findLargestPiece();
  // Emptying the piece makes its cells the only free ones, so the steps below can look for
  // STATUS_NOT_TAKED without knowing which piece is being cut.
  replaceCellNumber(ori, STATUS_NOT_TAKED);
  Log("==================replace " + std::to_string(ori) + " to 0");
  logCells();
  const CellIndex s = pickStartCell();
  const int a = countFreeCells();
  if (a >= 2) {
    // About 30 to 70 percent of the hole, with the upper bound left out: 81 cells give 24 to 55.
    // This is a ceiling, since growPiece may stop earlier.
    const int n = random_.Int(std::max(2, static_cast<int>(static_cast<float>(a) * 0.3f)), static_cast<int>(static_cast<float>(a) * 0.7f));
    Log("==================to split, toSelectCount:" + std::to_string(n));
    growPiece(s.row, s.column, n, ori);
  }
  logCells();
  // Taken before fillCells raises the index, so that first + 1 up to currentTakedIndex_ are
  // exactly the pieces made in this pass.
  const int first = currentTakedIndex_;
  fillCells();
  Log("==================after fillCells ");
  logCells();
  mergePieces(first, currentTakedIndex_);
  Log("==================after merge ");
  logCells();
  // A largest piece of two cells is regrown whole, and one of one cell only changes its index:
  // such a pass adds no piece, and every later pass would repeat it.
  return CountPieces(cellsStatus_) > before;
}

// Of equally large pieces the lowest index wins, because only a strictly larger count replaces the
// best.
int BlocksLevelGenerator::findLargestPiece() const {
  int best = STATUS_TAKED_START, bestCount = -1;
  for (int p = STATUS_TAKED_START; p <= currentTakedIndex_; ++p) {
    const int count = countPieceCells(p);
    if (count > bestCount) {
      best = p;
      bestCount = count;
    }
  }
  return best;
}

void BlocksLevelGenerator::replaceCellNumber(int from, int to) {
  for (auto& row : cellsStatus_)
    for (int& v : row)
      if (v == from) v = to;
}

bool BlocksLevelGenerator::IsFree(int row, int column) const {
  return row >= 0 && column >= 0 && row < n_ && column < n_ && cellsStatus_[row][column] == STATUS_NOT_TAKED;
}

// Draws among the free cells on the board's border or beside a cell that is not free, so the
// regrown part starts at the hole's rim. {0, 0} is returned only when nothing is free. Though
// const, the call still advances the shared random generator.
CellIndex BlocksLevelGenerator::pickStartCell() const {
  std::vector<CellIndex> candidates;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      if (!IsFree(r, c)) continue;
      const bool border = r == 0 || c == 0 || r == n_ - 1 || c == n_ - 1;
      const bool touches = (r > 0 && !IsFree(r - 1, c)) || (r < n_ - 1 && !IsFree(r + 1, c)) ||
                           (c > 0 && !IsFree(r, c - 1)) || (c < n_ - 1 && !IsFree(r, c + 1));
      if (border || touches) candidates.push_back({r, c});
    }
  }
  if (candidates.empty()) return {0, 0};
  return candidates[static_cast<std::size_t>(random_.Int(0, static_cast<int>(candidates.size())))];
}

int BlocksLevelGenerator::countFreeCells() const { return countPieceCells(STATUS_NOT_TAKED); }

int BlocksLevelGenerator::countPieceCells(int piece) const {
  int count = 0;
  for (const auto& row : cellsStatus_)
    for (int v : row) count += v == piece ? 1 : 0;
  return count;
}

std::vector<int> BlocksLevelGenerator::getFreeDirections(int row, int column) const {
  std::vector<int> directions;
  if (row > 0 && IsFree(row - 1, column)) directions.push_back(DIRECTION_BOTTOM);
  if (row < n_ - 1 && IsFree(row + 1, column)) directions.push_back(DIRECTION_TOP);
  if (column > 0 && IsFree(row, column - 1)) directions.push_back(DIRECTION_LEFT);
  if (column < n_ - 1 && IsFree(row, column + 1)) directions.push_back(DIRECTION_RIGHT);
  return directions;
}

// Fills cells depth first and returns the budget left over. Each step goes to a side neighbour, so
// the filled area is 4-connected. Only a random subset of the free directions is followed, so
// budget can remain: 10 with a walk that ends after 6 cells returns 4. The budget passed in must
// be at least 1, as the first cell is filled before it is tested.
int BlocksLevelGenerator::growPiece(int row, int column, int budget, int fill) {
  // The cell was free when its direction was drawn, but a deeper call may have filled it since;
  // the budget then goes back unchanged.
  if (!IsFree(row, column)) return budget;
  cellsStatus_[row][column] = fill;
  --budget;
  std::vector<int> free = getFreeDirections(row, column);
  if (free.empty()) return budget;
  const int k = random_.Int(1, static_cast<int>(free.size()) + 1);
  std::vector<int> drawn;
  for (int i = 0; i < k; ++i) {
    const int at = random_.Int(0, static_cast<int>(free.size()));
    drawn.push_back(free[static_cast<std::size_t>(at)]);
    free.erase(free.begin() + at);
  }
  for (int direction : drawn) {
    if (budget <= 0) break;
    switch (direction) {
      case DIRECTION_LEFT: budget = growPiece(row, column - 1, budget, fill); break;
      case DIRECTION_BOTTOM: budget = growPiece(row - 1, column, budget, fill); break;
      case DIRECTION_RIGHT: budget = growPiece(row, column + 1, budget, fill); break;
      case DIRECTION_TOP: budget = growPiece(row + 1, column, budget, fill); break;
      default: break;
    }
  }
  return budget;
}

std::optional<CellIndex> BlocksLevelGenerator::findFirstFreeCell() const {
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c)
      if (IsFree(r, c)) return CellIndex{r, c};
  return std::nullopt;
}

// Ends because each round fills at least its own start cell. Growth may skip cells, so one hole
// can take several rounds and leave several new pieces, which mergePieces then reduces to one.
void BlocksLevelGenerator::fillCells() {
  while (auto cell = findFirstFreeCell()) {
    ++currentTakedIndex_;
    growPiece(cell->row, cell->column, countFreeCells(), currentTakedIndex_);
  }
}

// Reduces pieces first + 1 to last to a single one, so that a pass adds one index at most. If
// first is 3 and the fill made pieces 4, 5 and 6 with 2, 9 and 1 cells, 5 is kept, 4 and 6 go to
// random neighbours, then 5 is renumbered 4 and currentTakedIndex_ becomes 4.
void BlocksLevelGenerator::mergePieces(int first, int last) {
  if (last == first + 1 || currentTakedIndex_ == first) return;
  int kept = first + 1, keptCount = -1;
  for (int p = first + 1; p <= last; ++p) {
    const int c = countPieceCells(p);
    Log("==================index: " + std::to_string(p) + "cellCount" + std::to_string(c));
    if (c > keptCount) {
      kept = p;
      keptCount = c;
    }
  }
  for (int p = first + 1; p <= last; ++p) {
    if (p == kept) continue;
    // Looked up on the current grid each time, because an earlier merge may have enlarged this
    // piece or removed one of its neighbours. Joining a side neighbour keeps the result
    // 4-connected.
    const std::vector<int> neighbours = getNeighbourPieces(p);
    if (neighbours.empty()) continue;
    replaceCellNumber(p, neighbours[static_cast<std::size_t>(random_.Int(0, static_cast<int>(neighbours.size())))]);
  }
  Log("==================noMergeCellIndex: " + std::to_string(kept));
  // Must follow the loop: the number first + 1 may belong to a small piece until that piece has
  // been merged away.
  replaceCellNumber(kept, first + 1);
  currentTakedIndex_ = first + 1;
}

// The set lists a neighbour once however many sides it shares, so mergePieces draws among them
// with equal chances.
std::vector<int> BlocksLevelGenerator::getNeighbourPieces(int piece) const {
  std::set<int> found;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      if (cellsStatus_[r][c] != piece) continue;
      const CellIndex around[4] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
      for (CellIndex at : around) {
        if (at.row < 0 || at.column < 0 || at.row >= n_ || at.column >= n_) continue;
        const int v = cellsStatus_[at.row][at.column];
        if (v >= STATUS_TAKED_START && v != piece) found.insert(v);
      }
    }
  }
  return {found.begin(), found.end()};
}

void BlocksLevelGenerator::logCells() const {
  if (!log_) return;
  std::string text;
  for (int r = n_ - 1; r >= 0; --r) {
    text += "\n";
    for (int v : cellsStatus_[r]) text += " " + std::to_string(v);
  }
  log_(text);
}

void BlocksLevelGenerator::Log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace Blocks
