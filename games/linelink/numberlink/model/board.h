// BaseGameLevel: the number-link board without the rules of the puzzle. It lays out a square
// grid of cells, knows which cells hold a number, owns every drawn line, counts the lines on
// each side of every cell that had one, and turns pointer frames into line additions and
// removals. Subclasses (the rules, the generator) hear about every line through the virtual
// hooks.
//
// Lines run along a row or a column between partners: the nearest numbered cells in a
// direction, searched in steps of two (numbered cells sit on a lattice of every second row and
// column). At most two lines join a pair; a third clears the pair.
//
// World coordinates: x grows to the right, y grows upwards; row 0 is the top row. The views
// draw what this holds; `revision` grows with every change they must show.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/kit/model/pointer_frame.h"
#include "games/linelink/numberlink/model/level_data.h"

namespace NumberLink {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// The board's square in world units: x, y the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool IsZero() const { return x == 0 && y == 0 && width == 0 && height == 0; }
};

// What a line was drawn with. Hint lines cannot be removed by the player.
enum class LineColour { Normal, Hint };

struct Line {
  LineColour colour = LineColour::Normal;
  // Moved sideways by one line width when it is one of the two lines of a pair.
  std::optional<Side> offset;
  friend bool operator==(const Line&, const Line&) = default;
};

// (first.x, first.y, second.x, second.y) of an ordered pair.
using PairKey = std::array<int, 4>;

enum class TouchMode { None = 0, AddLine = 1, DeleteLine = 2 };

// The primary pointer in one frame; `world` is in board units.
using kit::PointerFrame;

// The rubber line that follows the finger.
struct TouchLine {
  bool visible = false;
  Vec3 start;
  Vec3 end;
};

class BaseGameLevel {
 public:
  explicit BaseGameLevel(int size = 5);
  virtual ~BaseGameLevel() = default;
  BaseGameLevel(const BaseGameLevel&) = delete;
  BaseGameLevel& operator=(const BaseGameLevel&) = delete;

  // ---- Settings (scene values) ----
  float bgPadding = 0;
  float numberLinePercent = 0.12f;
  float touchLinePercent = 0.12f;
  // Where the model's log lines go (DebugLog by default).
  std::function<void(const std::string&)> logSink;

  // ---- Layout ----
  // Lays the board out in `square` (world units). Kept for later sizes, as the scene's
  // background is sized once.
  void LayoutBoard(const Rect& square);
  void LayoutBoard();
  // The background's width after the first layout's fit to the screen (both in reference
  // pixels of a 1080-wide design): narrower screens than 9:16 shrink it.
  static float FitBackgroundWidth(float bgWidth, float screenWidth, float screenHeight);

  int cellSize = 5;
  Rect squareRect;
  float itemScaleWidth = 0;
  float itemScaleHeight = 0;
  float lineLockLimit = 0;
  float itemSuckDistance = 0.5f;
  float aspect = 1;  // cell height / cell width

  // ---- Cells ----
  void SetCellSize(int size);
  Point IndexToPoint(int index) const { return NumberLink::IndexToPoint(index, cellSize); }
  Vec3 PointPosition(const Point& p) const;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < cellSize && y < cellSize; }
  bool Inside(const Point& p) const { return Inside(p.x, p.y); }
  void CreateNumberItem(int x, int y);
  void DestroyNumberItem(int x, int y);
  bool HasNumber(int x, int y) const;
  bool HasNumber(const Point& p) const { return HasNumber(p.x, p.y); }
  int GetItemValue(const Point& p) const { return itemValueArray[Flat(p)]; }
  void SetItemValue(const Point& p, int value) { itemValueArray[Flat(p)] = value; }
  void ClearBoard();

  // ---- Lines ----
  static void OrderPoints(Point& a, Point& b);
  static PairKey KeyOf(const Point& first, const Point& second) {
    return {first.x, first.y, second.x, second.y};
  }
  void ClearLines();
  void AddLine(Point a, Point b, LineColour colour);
  void AddLine(const PairKey& key, LineColour colour);
  void AddLineSafety(Point a, Point b) { AddLine(a, b, LineColour::Normal); }
  void RemoveLine(Point a, Point b);
  void RemoveLine(const Point& tapped);
  void SetLineColor(Point a, Point b, LineColour colour);
  bool HasLineOnSide(const Point& p, Side side) const;
  int LineCount(Point a, Point b) const;
  const std::map<PairKey, std::vector<Line>>& Lines() const { return pointLineDict; }
  const std::map<Point, NumberValue>& Counts() const { return numberValueDict; }

  // ---- Searches ----
  std::optional<Point> FindLeft(int x, int y, int step) const;
  std::optional<Point> FindRight(int x, int y, int step) const;
  std::optional<Point> FindTop(int x, int y, int step) const;
  std::optional<Point> FindBottom(int x, int y, int step) const;
  std::optional<Point> Find(const Point& p, Side side, int step) const;
  std::optional<Point> FindNeighbour(const Point& p, Side side) const { return Find(p, side, 2); }
  bool IsLineCrossed(int x, int y) const;
  bool IsVerticalPathCrossed(Point a, Point b) const;
  bool IsHorizontalPathCrossed(Point a, Point b) const;
  bool IsPathCrossed(const Point& a, const Point& b) const;
  bool IsPointJumped(const Point& a, const Point& b) const;
  bool IsUnderLine(const Point& p) const;
  bool AreAllNumbersLinked() const;

  // ---- Locks ----
  void AddLockPoint(const Point& p) { lockPoints.insert(p); }
  void RemoveLockPoint(const Point& p) { lockPoints.erase(p); }
  void ClearLockPoints() { lockPoints.clear(); }
  bool IsLockPoint(const Point& p) const { return lockPoints.count(p) != 0; }
  const std::set<Point>& LockPoints() const { return lockPoints; }

  // ---- Touch input ----
  std::optional<Point> PositionToPoint(const Vec3& position) const;
  // One frame of the primary pointer.
  void HandleTouch(const PointerFrame& frame);
  const TouchLine& RubberLine() const { return touchLine; }
  TouchMode Mode() const { return touchMode; }
  Vec3 LockPosition() const { return lockPosition; }

  // Grows with every change the views must show.
  unsigned long revision = 0;

 protected:
  // ---- Hooks ----
  virtual void OnLineAdded(const Point& p, Side side);
  virtual void OnLineRemoved(const Point& p, Side side);
  virtual bool CanRemoveLine(const Line& line) const;
  virtual void OnLineTapped() {}
  virtual void OnNumberTouched() {}

  void Log(const std::string& message) const;
  std::size_t Flat(const Point& p) const {
    return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(cellSize) + static_cast<std::size_t>(p.y);
  }
  NumberValue& CountsAt(const Point& p);

  std::vector<Vec3> itemPositionArray;
  std::vector<int> itemValueArray;
  std::vector<char> itemObjArray;
  std::map<PairKey, std::vector<Line>> pointLineDict;
  std::map<Point, NumberValue> numberValueDict;
  std::set<Point> lockPoints;

 private:
  void BuildCellPositions();
  void AddOrderedLine(const Point& first, const Point& second, LineColour colour);
  bool RemoveOneLine(const Point& first, const Point& second);
  void ReportRemoved(const Point& first, const Point& second, Side side);
  void CollectLinkedPoints(const Point& p, std::set<Point>& seen) const;

  // Touch input.
  std::optional<Point> SnapToNeighbour(const Point& p, const Vec3& position) const;
  void FindLinkCandidates();
  void EndTouch();
  void ResetTouchLineEnd();
  void DragHorizontal(const Vec3& p, Point c);
  void DragVertical(const Vec3& p, Point c);
  bool CheckHorizontalLock(const Vec3& p, const Point& c);
  bool CheckVerticalLock(const Vec3& p, const Point& c);
  void Link(const Point& c, bool horizontal);

  TouchLine touchLine;
  std::optional<Point> touchPoint;
  Vec3 touchStartPosition;
  TouchMode touchMode = TouchMode::None;
  Vec3 lockPosition;
  Side lockDirection = Side::Left;
  std::optional<Point> mLeftPoint, mRightPoint, mTopPoint, mBottomPoint;
  Rect layoutSquare;
};

}  // namespace NumberLink
