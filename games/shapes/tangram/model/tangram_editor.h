// TangramLevelGenerator2: the hand editor of the tangram tools. A grid of (cellCount + 1)²
// nodes; the developer outlines pieces by clicking nodes (a piece closes when its first node is
// clicked again after at least two more), undoes clicks with the right button, marks pieces as
// obstacles in obstacle mode, and saves: the drawn pieces become a level for the selector.
//
// Node (row, column) stands for the grid point (column, row) in absolute cell units, row 0 at
// the bottom. Every click is kept in `selectPoints`, the closing click of a piece too;
// `pieceIndex` holds the start of each piece in it (the current piece runs from its last entry
// to the end); `pieceDatas` the closed pieces, counter-clockwise, in absolute coordinates until
// the save converts them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/shapes/tangram/model/tangram_generator.h"

namespace Tangram {

class PolygonOrientation {
 public:
  // The sum of (x[i+1] − x[i]) × (y[i+1] + y[i]) over the closed list is below 0: with y up
  // the points run counter-clockwise.
  static bool IsCounterClockwise(const std::vector<Vector3>& testPoints);
};

class TangramLevelGenerator2 {
 public:
  static inline const std::string kSaveFailed = "保存失败";
  static inline const std::string kSaved = "保存成功";

  explicit TangramLevelGenerator2(int cellCount = OLD_CELL_COUNT) { resetEditor(cellCount); }

  int cellCount() const { return cellCount_; }

  std::vector<Vector3> selectPoints;
  std::vector<int> pieceIndex;
  // One entry per point: whether a segment was drawn to it from the point before (not for a
  // piece's first point).
  std::vector<bool> lineRenders;
  std::vector<TangramPieceData> pieceDatas;
  // Obstacle mode.
  bool zhangai = false;

  // An empty grid of the given size.
  void resetEditor(int cellCount);
  // A click on node (row, column); false when it was ignored.
  bool OnNodeClicked(int row, int column);
  // The right button: takes back the last click.
  void undoLastPoint();
  // A click in obstacle mode at a grid point (column, row units from the grid's lower-left
  // corner): the piece under it is marked. False when nothing was marked.
  bool markObstacle(Vector3 gridPoint);
  // Converts the drawn pieces and makes the level (unmarked pieces in drawing order, then the
  // marked ones last to first); the toast to show in `toast`. None when a piece did not convert
  // or nothing was drawn.
  std::optional<LevelData> save(std::string& toast);

  // Whether node (row, column) shows as highlighted.
  bool IsHighlighted(int row, int column) const;
  // The piece (index into pieceDatas, or the current piece's would-be index) that the point
  // at position i of selectPoints belongs to.
  int PieceOfPoint(int i) const;
  bool isPointBlocked(Vector3 p) const;
  bool isInsidePiece(Vector3 pos) const;
  int getPieceStartIndex(int selectPointsIndex) const;
  bool isPieceClosingPoint(int selectPointsIndex) const;

  LogLine log;

 private:
  int CurrentStart() const { return pieceIndex.empty() ? 0 : pieceIndex.back(); }
  int CurrentCount() const { return static_cast<int>(selectPoints.size()) - CurrentStart(); }
  void SetHighlight(Vector3 point, bool on);
  void Log(const std::string& line) const {
    if (log) log(line);
  }

  int cellCount_ = OLD_CELL_COUNT;
  std::vector<std::vector<bool>> highlighted_;
};

}  // namespace Tangram
