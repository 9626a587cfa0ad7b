#include "games/shapes/blocks/model/blocks_pieces.h"

#include <algorithm>
#include <map>

namespace Blocks {

std::vector<BlocksPiece> generatePieceData(const BlocksLevelData& levelData) {
  const CellGrid& grid = levelData.getCellsStatus();
  const int n = static_cast<int>(grid.size());
  struct Extent {
    int r0, r1, k0, k1;
  };
  // std::map keeps the pieces sorted by index.
  std::map<int, Extent> extents;
  for (int r = 0; r < n; ++r) {
    const int width = static_cast<int>(grid[r].size());
    for (int k = 0; k < width; ++k) {
      const int v = grid[r][k];
      if (v < STATUS_TAKED_START) continue;
      auto [it, fresh] = extents.try_emplace(v, Extent{r, r, k, k});
      if (!fresh) {
        it->second.r0 = std::min(it->second.r0, r);
        it->second.r1 = std::max(it->second.r1, r);
        it->second.k0 = std::min(it->second.k0, k);
        it->second.k1 = std::max(it->second.k1, k);
      }
    }
  }
  std::vector<BlocksPiece> pieces;
  pieces.reserve(extents.size());
  for (const auto& [index, e] : extents) {
    BlocksPiece piece;
    piece.pieceIndex = index;
    piece.rowCount = e.r1 - e.r0 + 1;
    piece.columnCount = e.k1 - e.k0 + 1;
    piece.setCorrectPosition(e.r0, e.k0);
    piece.cellsStatus.assign(static_cast<std::size_t>(piece.rowCount),
                             std::vector<int>(static_cast<std::size_t>(piece.columnCount), STATUS_NO_CELL));
    for (int r = e.r0; r <= e.r1; ++r)
      for (int k = e.k0; k <= e.k1; ++k)
        if (grid[r][k] == index) piece.cellsStatus[r - e.r0][k - e.k0] = index;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

namespace {

// Corners are (x = lattice column j, y = lattice row i).
class OutlineWalker {
 public:
  explicit OutlineWalker(const CellGrid& grid) : grid_(grid), n_(static_cast<int>(grid.size())) {}

  bool IsBoard(int row, int column) const {
    if (row < 0 || column < 0 || row >= n_ || column >= static_cast<int>(grid_[row].size())) return false;
    return grid_[row][column] >= STATUS_TAKED_START;
  }
  // Exactly one of the two cells is a board cell: the edge between them is a boundary edge.
  bool Boundary(int r1, int c1, int r2, int c2) const { return IsBoard(r1, c1) != IsBoard(r2, c2); }

  bool CanMoveRight(int i, int j) const { return j < n_ && Boundary(i - 1, j, i, j); }
  bool CanMoveLeft(int i, int j) const { return j > 0 && Boundary(i - 1, j - 1, i, j - 1); }
  bool CanMoveUp(int i, int j) const { return i < n_ && Boundary(i, j - 1, i, j); }
  bool CanMoveDown(int i, int j) const { return i > 0 && Boundary(i - 1, j - 1, i - 1, j); }

  std::vector<kit::GridPoint> Seeds() const {
    std::vector<kit::GridPoint> seeds;
    auto add = [&](kit::GridPoint p) {
      if (std::find(seeds.begin(), seeds.end(), p) == seeds.end()) seeds.push_back(p);
    };
    for (int i = 0; i <= n_; ++i) {
      for (int j = 0; j <= n_; ++j) {
        if (j < n_ && i < n_ && ((i == 0 && IsBoard(0, j)) || (i > 0 && Boundary(i - 1, j, i, j)))) {
          add({j, i});
          add({j + 1, i});
        }
        if (i < n_ && j < n_ && ((j == 0 && IsBoard(i, 0)) || (j > 0 && Boundary(i, j - 1, i, j)))) {
          add({j, i});
          add({j, i + 1});
        }
      }
    }
    return seeds;
  }

  // Walks from `start` along boundary edges, trying right, up, left and down in that order,
  // until the loop closes or no move is left.
  std::vector<kit::GridPoint> Walk(kit::GridPoint start) const {
    std::vector<kit::GridPoint> path{start};
    int last = 0;
    // A loop uses every boundary edge at most once; the lattice has 2 n (n + 1) edges.
    const int maxSteps = 2 * n_ * (n_ + 1) + 1;
    for (int step = 0; step < maxSteps; ++step) {
      const kit::GridPoint at = path.back();
      const int i = at.y, j = at.x;
      kit::GridPoint next;
      int moved = 0;
      if (last != DIRECTION_LEFT && CanMoveRight(i, j) && !IsRevisit(path, {j + 1, i})) {
        next = {j + 1, i};
        moved = DIRECTION_RIGHT;
      } else if (last != DIRECTION_BOTTOM && CanMoveUp(i, j) && !IsRevisit(path, {j, i + 1})) {
        next = {j, i + 1};
        moved = DIRECTION_TOP;
      } else if (last != DIRECTION_RIGHT && CanMoveLeft(i, j) && !IsRevisit(path, {j - 1, i})) {
        next = {j - 1, i};
        moved = DIRECTION_LEFT;
      } else if (last != DIRECTION_TOP && CanMoveDown(i, j) && !IsRevisit(path, {j, i - 1})) {
        next = {j, i - 1};
        moved = DIRECTION_BOTTOM;
      }
      if (moved == 0) break;
      path.push_back(next);
      last = moved;
      if (next == path.front()) break;
    }
    return path;
  }

 private:
  // At a corner where the outline touches itself the walk does not step back onto corners it
  // has visited. The move that closes the loop onto its first corner is always allowed: at a
  // corner where two cells meet only diagonally the first corner can be the one refused corner
  // left, and refusing it would leave the loop open and one edge undrawn.
  static bool IsRevisit(const std::vector<kit::GridPoint>& path, kit::GridPoint corner) {
    if (corner == path.front()) return false;
    if (std::find(path.begin(), path.end(), corner) == path.end() || path.size() < 2) return false;
    return std::count(path.begin(), path.end(), path.back()) > 1;
  }

  const CellGrid& grid_;
  int n_;
};

}  // namespace

std::vector<std::vector<kit::GridPoint>> TraceOutlines(const CellGrid& cellStatus) {
  const CellGrid grid = cellStatus;
  OutlineWalker walker(grid);
  std::vector<kit::GridPoint> seeds = walker.Seeds();
  std::vector<std::vector<kit::GridPoint>> outlines;
  while (!seeds.empty()) {
    std::vector<kit::GridPoint> path = walker.Walk(seeds.front());
    std::erase_if(seeds, [&](kit::GridPoint p) { return std::find(path.begin(), path.end(), p) != path.end(); });
    outlines.push_back(std::move(path));
  }
  return outlines;
}

std::vector<std::vector<kit::Vec2>> getSelectColliderPos1(const CellGrid& cellStatus, float cellWidth) {
  std::vector<std::vector<kit::Vec2>> outlines;
  for (const auto& corners : TraceOutlines(cellStatus)) {
    std::vector<kit::Vec2> points;
    points.reserve(corners.size());
    for (kit::GridPoint p : corners) points.push_back({static_cast<float>(p.x) * cellWidth, static_cast<float>(p.y) * cellWidth});
    outlines.push_back(std::move(points));
  }
  return outlines;
}

}  // namespace Blocks
