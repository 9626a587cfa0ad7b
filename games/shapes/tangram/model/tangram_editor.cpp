/*
 * Turns clicks on grid nodes into closed, triangulated polygons and packs them into a level. An
 * accepted click is appended to selectPoints and lineRenders; the click that returns to the
 * current piece's first node cuts the outline out of selectPoints, stores it with its triangles in
 * pieceDatas and adds the next start to pieceIndex. These four lists describe one drawing, so
 * clicking, undoing and resetting have to keep them in step. The stored triangles then answer
 * whether a later click falls inside a piece and which piece an obstacle click hits.
 */
#include "games/shapes/tangram/model/tangram_editor.h"

#include <algorithm>
#include <cmath>

#include "games/shapes/tangram/model/tangram_geometry.h"
#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram {

// The modulo joins the last point to the first, so the caller does not repeat the first point. For
// (0,0), (1,0), (1,1), (0,1) the edges add 0, 0, −2 and 0; the sum of −2 means counter-clockwise.
// An empty list sums to 0 and gives false.
bool PolygonOrientation::IsCounterClockwise(const std::vector<Vector3>& testPoints) {
  double sum = 0;
  const std::size_t n = testPoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 a = testPoints[i], b = testPoints[(i + 1) % n];
    sum += (static_cast<double>(b.x) - a.x) * (static_cast<double>(b.y) + a.y);
  }
  return sum < 0;
}

void TangramLevelGenerator2::resetEditor(int cellCount) {
  cellCount_ = std::clamp(cellCount, kMinCellCount, kMaxCellCount);
  pieceIndex.clear();
  pieceDatas.clear();
  selectPoints.clear();
  lineRenders.clear();
  zhangai = false;
  // A side of cellCount_ cells has cellCount_ + 1 nodes, hence the extra row and column.
  highlighted_.assign(static_cast<std::size_t>(cellCount_ + 1), std::vector<bool>(static_cast<std::size_t>(cellCount_ + 1), false));
  // An empty drawing already has an open piece starting at 0; the start lookups rely on that
  // entry.
  pieceIndex.push_back(0);
}

void TangramLevelGenerator2::SetHighlight(Vector3 point, bool on) {
  const int row = static_cast<int>(std::lround(point.y)), column = static_cast<int>(std::lround(point.x));
  if (row < 0 || column < 0 || row > cellCount_ || column > cellCount_) return;
  highlighted_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = on;
}

bool TangramLevelGenerator2::IsHighlighted(int row, int column) const {
  if (row < 0 || column < 0 || row > cellCount_ || column > cellCount_) return false;
  return highlighted_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Starts are stored in ascending order, so the first one met from the back that does not lie past
// the point is the start of its piece. With starts 0 and 5, point 4 gives 0 and point 7 gives 5.
int TangramLevelGenerator2::getPieceStartIndex(int selectPointsIndex) const {
  for (auto it = pieceIndex.rbegin(); it != pieceIndex.rend(); ++it) {
    if (*it <= selectPointsIndex) return *it;
  }
  return 0;
}

bool TangramLevelGenerator2::isPieceClosingPoint(int selectPointsIndex) const {
  if (selectPointsIndex < 0 || selectPointsIndex >= static_cast<int>(selectPoints.size())) return false;
  // A piece's first point equals itself, so starts must be ruled out before the comparison below.
  if (std::find(pieceIndex.begin(), pieceIndex.end(), selectPointsIndex) != pieceIndex.end()) return false;
  const int start = getPieceStartIndex(selectPointsIndex);
  return TangramGeometry::pointsEqual(selectPoints[static_cast<std::size_t>(selectPointsIndex)], selectPoints[static_cast<std::size_t>(start)]);
}

int TangramLevelGenerator2::PieceOfPoint(int i) const {
  int piece = -1;
  for (int start : pieceIndex) {
    if (start <= i) ++piece;
  }
  return piece;
}

bool TangramLevelGenerator2::isInsidePiece(Vector3 pos) const {
  for (const TangramPieceData& piece : pieceDatas) {
    for (std::size_t t = 0; t + 2 < piece.triangles.size(); t += 3) {
      if (TangramGeometry::pointInTriangle(pos, piece.vertexs[static_cast<std::size_t>(piece.triangles[t])],
                                           piece.vertexs[static_cast<std::size_t>(piece.triangles[t + 1])],
                                           piece.vertexs[static_cast<std::size_t>(piece.triangles[t + 2])])) {
        return true;
      }
    }
  }
  return false;
}

bool TangramLevelGenerator2::isPointBlocked(Vector3 p) const {
  if (CurrentCount() >= 1) {
    const Vector3 last = selectPoints.back();
    for (std::size_t i = 1; i < selectPoints.size(); ++i) {
      // The step from i − 1 to a start joins the end of one piece to the beginning of the next; no
      // line was drawn there, so it cannot block a click.
      if (std::find(pieceIndex.begin(), pieceIndex.end(), static_cast<int>(i)) != pieceIndex.end()) continue;
      if (TangramGeometry::segmentsCross(selectPoints[i - 1], selectPoints[i], last, p)) return true;
    }
  }
  return isInsidePiece(p);
}

bool TangramLevelGenerator2::OnNodeClicked(int row, int column) {
  if (zhangai) return false;
  if (row < 0 || column < 0 || row > cellCount_ || column > cellCount_) return false;
  const Vector3 p(static_cast<float>(column), static_cast<float>(row), 0);
  const int s = CurrentStart();
  const int count = CurrentCount();
  const Vector3* first = count > 0 ? &selectPoints[static_cast<std::size_t>(s)] : nullptr;
  // Returning to the first node after one or two points would enclose no area. From the third
  // point on, the same click closes the piece.
  if ((count == 1 || count == 2) && TangramGeometry::pointsEqual(p, *first)) return false;
  if (count > 0 && TangramGeometry::pointsEqual(p, selectPoints.back())) return false;
  if (isPointBlocked(p)) return false;
  selectPoints.push_back(p);
  SetHighlight(p, true);
  const int now = count + 1;
  bool segment = false;
  if (now >= 2) {
    // Only the first and the newest node of an open piece stay lit, so the one before the newest
    // goes dark. At the second point that node is the first one and keeps its light.
    if (now >= 3) SetHighlight(selectPoints[selectPoints.size() - 2], false);
    segment = true;
  }
  lineRenders.push_back(segment);
  // The start is looked up again by index because push_back may have moved the points, which would
  // leave `first` dangling.
  if (now >= 2 && TangramGeometry::pointsEqual(p, selectPoints[static_cast<std::size_t>(s)])) {
    Log("===========逆时针，" + std::string(PolygonOrientation::IsCounterClockwise(selectPoints) ? "True" : "False"));
    SetHighlight(p, false);
    SetHighlight(selectPoints[static_cast<std::size_t>(s)], false);
    // The closing click repeats the first node and is left out: a square takes five clicks but has
    // four corners.
    std::vector<Vector3> outline(selectPoints.begin() + s, selectPoints.end() - 1);
    if (!PolygonOrientation::IsCounterClockwise(outline)) std::reverse(outline.begin(), outline.end());
    TangramPieceData piece;
    piece.vertexs = outline;
    // An outline without a triangulation is still stored, with no triangles, so the triangle loops
    // pass over it.
    piece.triangles = Triangulate(outline, log).value_or(std::vector<int>{});
    pieceDatas.push_back(std::move(piece));
    // The next piece starts one past the last point, which makes CurrentCount 0 until another node
    // is clicked. After a square drawn first, the starts are 0 and 5.
    pieceIndex.push_back(static_cast<int>(selectPoints.size()));
  }
  return true;
}

void TangramLevelGenerator2::undoLastPoint() {
  if (selectPoints.empty()) return;
  SetHighlight(selectPoints.back(), false);
  selectPoints.pop_back();
  if (!selectPoints.empty()) {
    const int last = static_cast<int>(selectPoints.size()) - 1;
    if (!isPieceClosingPoint(last)) {
      const int t = getPieceStartIndex(last);
      const std::size_t before = pieceIndex.size();
      // Taking back a closing click reopens its piece, so the start that the closing had added
      // must go. For a square, points 0 to 3 remain, t is 0 and the start 5 is erased.
      pieceIndex.erase(std::remove_if(pieceIndex.begin(), pieceIndex.end(), [t](int start) { return start > t; }), pieceIndex.end());
      if (pieceIndex.size() != before) Log("清掉下一个节点的开始信息" + std::to_string(pieceIndex.size()));
      // While a piece is open there is one start more than there are closed pieces. Equal counts
      // therefore mean that the last closed piece has just been reopened and its polygon is no
      // longer valid.
      if (pieceDatas.size() >= pieceIndex.size() && !pieceDatas.empty()) {
        pieceDatas.pop_back();
        Log("去掉图形数据" + std::to_string(pieceDatas.size()));
      }
    }
    if (!isPieceClosingPoint(last)) SetHighlight(selectPoints.back(), true);
  } else {
    // Back to an empty drawing: the first piece starts again at 0.
    pieceIndex.assign(1, 0);
  }
  // Keeps one entry per remaining point.
  if (!lineRenders.empty()) lineRenders.pop_back();
}

bool TangramLevelGenerator2::markObstacle(Vector3 gridPoint) {
  if (!zhangai) return false;
  const auto size = static_cast<float>(cellCount_);
  if (gridPoint.x < 0 || gridPoint.y < 0 || gridPoint.x > size || gridPoint.y > size) return false;
  bool marked = false;
  for (std::size_t i = 0; i < pieceDatas.size(); ++i) {
    TangramPieceData& piece = pieceDatas[i];
    for (std::size_t t = 0; t + 2 < piece.triangles.size(); t += 3) {
      if (TangramGeometry::pointInTriangle(gridPoint, piece.vertexs[static_cast<std::size_t>(piece.triangles[t])],
                                           piece.vertexs[static_cast<std::size_t>(piece.triangles[t + 1])],
                                           piece.vertexs[static_cast<std::size_t>(piece.triangles[t + 2])])) {
        Log("============" + std::to_string(i));
        piece.isObstacle = true;
        marked = true;
        // Leaves only the triangle loop: one hit settles this piece, and the pieces after it are
        // still tested.
        break;
      }
    }
  }
  return marked;
}

std::optional<LevelData> TangramLevelGenerator2::save(std::string& toast) {
  // A level without pieces could not be played: the game refuses such a level.
  if (pieceDatas.empty()) {
    toast = kSaveFailed;
    return std::nullopt;
  }
  for (TangramPieceData& piece : pieceDatas) {
    if (!TangramLevelGenerator::computeVertexs(piece, cellCount_, log)) {
      toast = kSaveFailed;
      return std::nullopt;
    }
  }
  std::vector<TangramPieceData> obstacles;
  std::vector<TangramPieceData> remaining = pieceDatas;
  // Walking backwards keeps the unvisited indexes valid while entries are erased. With pieces 0 to
  // 3 and 1 and 3 marked, obstacles becomes 3, 1 and remaining 0, 2.
  for (std::size_t i = remaining.size(); i-- > 0;) {
    if (remaining[i].isObstacle) {
      obstacles.push_back(remaining[i]);
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // A drawing made only of obstacles leaves nothing to place, so it fails like an empty one.
  if (remaining.empty()) {
    toast = kSaveFailed;
    return std::nullopt;
  }
  LevelData level;
  level.pieces = std::move(remaining);
  level.obstaclePieces = std::move(obstacles);
  level.cellCount = cellCount_;
  toast = kSaved;
  return level;
}

}  // namespace Tangram
