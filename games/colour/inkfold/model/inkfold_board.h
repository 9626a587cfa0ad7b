// The colour-flood board: 10 columns of 29 triangle cells, their colours and locks, the
// neighbours through shared edges, the connected area of a cell, and the tap that floods an
// area with the picked colour. A flood has two halves: the accepted tap (the move is counted
// and the area fixed) and, when the view's growing circle has covered the board, its
// completion (the area takes the colour). Between the two, further taps are refused.
//
// The game rules (`InkfoldGame`) and the editor's board (`InkfoldLevelGenerator`) derive from
// it and fill in the hooks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/colour/inkfold/model/inkfold_level.h"
#include "games/colour/inkfold/model/inkfold_point.h"

namespace Inkfold {

// The board's size: columns, rows of full triangles, cells per column and cells in all.
inline constexpr int kHorizontalSize = 10;
inline constexpr int kVerticalSize = 14;
inline constexpr int kVerticalItemCount = 2 * kVerticalSize + 1;
inline constexpr int kCellCount = kHorizontalSize * kVerticalItemCount;

// One cell: its present colour and whether it is locked (holder colour, never flooded).
struct InkfoldCell {
  Rgba color;
  bool locked = false;
};

// A flood between its accepted tap and its completion.
struct InkfoldFlood {
  Point point;             // the tapped cell
  Rgba color;              // the colour picked at the tap, which the area takes
  std::vector<Point> area; // the tapped cell first
};

class BaseInkfoldGame {
 public:
  explicit BaseInkfoldGame(const InkfoldConfigs& configs = InkfoldConfigs::Default());
  virtual ~BaseInkfoldGame() = default;
  BaseInkfoldGame(const BaseInkfoldGame&) = delete;
  BaseInkfoldGame& operator=(const BaseInkfoldGame&) = delete;

  const InkfoldConfigs& Configs() const { return inkfoldConfigs; }
  int horizontalSize() const { return kHorizontalSize; }
  int verticalItemCount() const { return kVerticalItemCount; }

  // ---- cells and coordinates ----
  static bool Contains(const Point& p) { return p.x >= 0 && p.x < kHorizontalSize && p.y >= 0 && p.y < kVerticalItemCount; }
  static Point IndexToPoint(int index) { return Point(index / kVerticalItemCount, index % kVerticalItemCount); }
  static int PointToIndex(const Point& p) { return p.x * kVerticalItemCount + p.y; }
  // The bottom and the top cell of a column are half triangles.
  static bool IsHalfTriangle(const Point& p) { return p.y == 0 || p.y == kVerticalItemCount - 1; }
  // A cell points left (its vertical edge on its right) exactly when x + y is odd.
  static bool IsPointToLeft(const Point& p) { return ((p.x + p.y) & 1) != 0; }

  const InkfoldCell& Cell(const Point& p) const { return cells[static_cast<std::size_t>(PointToIndex(p))]; }
  const Rgba& OriginalColor(const Point& p) const { return Cell(p).color; }
  bool IsItemLocked(const Point& p) const { return Cell(p).locked; }

  // Every cell takes its colour from the list (cell-index order); holder-coloured cells are
  // locked, all others unlocked. False, and nothing changed, unless the list has one colour
  // per cell.
  bool SetItemColors(const std::vector<Rgba>& colors);
  // Every cell takes the colour; locks stay as they are.
  void SetAllItemsColor(const Rgba& color);
  // One cell takes the colour (the editor's brush); its lock stays.
  void SetItemColor(const Point& p, const Rgba& color);
  std::vector<Rgba> GetItemColors() const;

  // ---- areas ----
  // The neighbour through a shared edge when it exists and has the cell's colour.
  std::optional<Point> GetNeighbourAbove(const Point& p) const;
  std::optional<Point> GetNeighbourBelow(const Point& p) const;
  std::optional<Point> GetNeighbourRight(const Point& p) const;
  std::optional<Point> GetNeighbourLeft(const Point& p) const;
  // Every cell joined to `p` through shared edges of cells of its colour, `p` first, the rest
  // in depth-first order (above, below, right, left).
  std::vector<Point> CollectArea(const Point& p) const;

  // ---- which cells may be tapped ----
  bool IsAllPointAlive = true;
  bool IsPointAlive(const Point& p) const;
  void ClearAlivePoints() { alivePoints.clear(); }
  void AddAlivePoints(const std::vector<Point>& points);
  const std::vector<Point>& AlivePoints() const { return alivePoints; }

  // ---- the picked colour and taps ----
  Rgba CurrentColor;
  // The tap-to-flood step for the cell at `p` (none: a tap beside the cells): true when the
  // tap was accepted, the move pushed and the flood begun. The view has already left out taps
  // over its UI.
  bool Tap(const std::optional<Point>& p);
  // The flood in progress, none while idle.
  const std::optional<InkfoldFlood>& Flood() const { return flood; }
  bool IsFloodRunning() const { return flood.has_value(); }
  // The circle has covered the board: the area takes the colour of its tap, then OnFloodDone.
  void CompleteFlood();
  // Raised when a tap has been accepted (the view starts the circle) and when a flood was
  // dropped without completing (the view stops the circle).
  std::function<void(const InkfoldFlood&)> floodStarted;
  std::function<void()> floodDropped;

  // ---- the player's moves ----
  const std::vector<InkfoldStep>& UserSteps() const { return userSteps; }  // newest last
  bool HasUserSteps() const { return !userSteps.empty(); }
  void ClearUserStep();
  // The flood dropped without completing, the moves cleared, every cell alive.
  void ResetBoardState();

 protected:
  virtual bool CanTap() const { return true; }
  virtual void OnStepCountChanged(int /*stepCount*/) {}
  virtual void OnFloodDone() {}
  void DropFlood();

 private:
  const InkfoldConfigs& inkfoldConfigs;
  std::vector<InkfoldCell> cells;
  std::vector<Point> alivePoints;
  std::vector<InkfoldStep> userSteps;
  std::optional<InkfoldFlood> flood;
};

}  // namespace Inkfold
