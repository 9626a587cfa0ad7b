// The playable dot-line board as plain C++: the lines between dots, the dots' shown state, the
// two drawers' step stacks, and every edit of the figure (hook, split, undo, switch, mirror).
// Positions here are grid units (a dot at (x, y) sits at (x, y)); the views map them to the
// screen. Views follow the board through `events`; games and tools derive and fill the hooks.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/linelink/dotline/model/dotline_geometry.h"
#include "games/linelink/dotline/model/dotline_level.h"

namespace DotLine {

// One line item of the board. Its ends keep the order in which the line was made.
struct BoardLine {
  int id = 0;
  Point startPoint;
  Point endPoint;
  bool isLineActive = true;
  int colorPair = 0;  // index into the scene's colour pairs
  PointPair Pair() const { return PointPair(startPoint, endPoint); }
};
using LinePtr = std::shared_ptr<BoardLine>;

// The shown state of a dot: whether it ends a line, whether it belongs to the active set, and
// its colour (a pair's main colour, or its mirror colour).
struct DotState {
  bool hasLine = false;
  bool isActive = false;
  int colorPair = 0;
  bool mirrorColor = false;
  friend bool operator==(const DotState&, const DotState&) = default;
};

// One line set's drawer: the line being dragged, the dot under the finger and the set's steps.
struct DotLineDrawer {
  bool isActive = true;
  int colorPair = 0;
  LinePtr currentLine;
  std::optional<Point> focusedPoint;
  std::vector<DotLineStep> userStepStack;  // newest last
};

// What the views are told. Every member may be left empty.
struct BoardEvents {
  std::function<void(const LinePtr&)> lineCreated;
  std::function<void(const LinePtr&)> lineDestroyed;
  std::function<void(const LinePtr&)> lineChanged;  // reshaped, recoloured or switched
  // A line brought back by an undo; with animation it bounces from the hook point first.
  std::function<void(const LinePtr&, const DotLineDrawer&, const Point& hookPoint, bool animate)> lineRestored;
  std::function<void()> dotsChanged;
  std::function<void(const std::string& sound)> sound;
  std::function<void()> zoomActiveDots;
  std::function<void()> stopBounce;
  std::function<void(const std::string& message)> log;
  // The board was cleared (a level start or reset): the views put every dot back.
  std::function<void()> cleared;
  // The drawers' gestures, for the dots' markers and the touch lines: a drag began on the
  // drawer's current line; it was let go without a hook (the line bounces back); it was hooked
  // onto a dot (`ends` are the line's two ends before the hook).
  std::function<void(const DotLineDrawer&)> dragBegan;
  std::function<void(const DotLineDrawer&)> dragReleased;
  std::function<void(const DotLineDrawer&, const PointPair& ends)> lineHooked;
  // The drawer took a dot as its hook target, or let it go.
  std::function<void(const DotLineDrawer&, const Point&)> dotFocused;
  std::function<void(const DotLineDrawer&, const Point&)> dotUnfocused;
};

class DotLineBoard {
 public:
  explicit DotLineBoard(int cellSize = kDefaultCellSize);
  virtual ~DotLineBoard() = default;

  const int cellSize;
  // Cell width in grid units for the split of touched lines (half of it is the least distance
  // from a line's ends); 1 on the board itself.
  float itemWidth = 1.0f;
  BoardEvents events;
  // Chooses the two colour pairs of a play; the scene fills it from its colour table.
  std::function<std::array<int, 2>()> pickColorPairs;

  // ---- modes and colours
  void SetGameMode(DotLineMode mode);
  DotLineMode GetGameMode() const { return gameMode; }
  void RandomLineColor();
  void SetCurrentColorPair(int pair);
  int GetCurrentColorPair() const { return colorPairArray[static_cast<std::size_t>(currentColorIndex)]; }
  int currentColorPair() const { return currentPair; }

  // ---- building
  void SetGameDotLines(const std::vector<int>& lineKeys, const std::vector<int>& extraKeys);
  void ClearDotLine();
  // None when an active line between the two dots exists already (logged).
  LinePtr CreateLine(const Point& start, const Point& end, int colorPair, bool isActive);
  LinePtr FindLine(const Point& a, const Point& b, bool isActive) const;
  void DestroyLine(const LinePtr& line);

  // ---- editing
  std::pair<LinePtr, LinePtr> SplitLine(const LinePtr& line, const Point& point);
  void SplitTouchedLines(const std::vector<LinePtr>& newLines, DotLineDrawer& drawer);
  void OnFocusedDotReleased(DotLineDrawer& drawer, const Point& point);
  bool DeleteLineByPoint(const Point& point, const PointPair& pair, DotLineDrawer& drawer, bool animate);
  LinePtr RestoreLine(DotLineDrawer& drawer, const Point& s, const Point& e, const Point& hookPoint, int pair, bool animate);
  void UndoStep(DotLineDrawer& drawer);
  void Undo();
  // True when the sets were switched.
  bool SwitchLines();
  void HandleDoubleTap();

  // ---- the drag (the touch handling calls these; positions are grid units)
  // The first active line with no locked end whose inside, `distance` away from its ends,
  // passes within `threshold` of the position.
  LinePtr FindTouchedLine(Vec2 position, float distance, float threshold) const;
  void BeginDrag(const LinePtr& line);
  bool DragCrossesLines(const Point& dot) const;
  bool DragOverlapsLines(const Point& dot) const;
  // Whether releasing the dragged line on the dot hooks it there.
  bool CanHookAt(const Point& dot) const {
    return !DragCrossesLines(dot) && !DragOverlapsLines(dot) && !IsLockedPoint(dot);
  }
  void FocusPoint(const Point& point);
  void ClearFocus();
  void ReleaseDrag();
  // The accepted hook of the dragged line (and, in Mirror mode, of its mirror).
  void HookToPoint(const Point& point);
  // Grabs the line between the two dots and hooks it onto `point` when the rules allow it;
  // false (nothing changed) otherwise. Tools and tests play moves through it.
  bool TryHook(const PointPair& line, const Point& point);

  // ---- dots
  const DotState& GetDot(const Point& p) const { return dots[static_cast<std::size_t>(DotIndex(p, cellSize))]; }
  void RefreshDots();
  LinePtr GetDisplayLine(const Point& point) const;

  // ---- locks
  void LockAllPoints();
  void RemoveLockedPoint(const Point& p) { lockedPoints.erase(p); }
  void ClearLockedPoints() { lockedPoints.clear(); }
  bool IsLockedPoint(const Point& p) const { return lockedPoints.count(p) > 0; }
  bool HasLockedEnd(const Point& a, const Point& b) const { return IsLockedPoint(a) || IsLockedPoint(b); }

  // ---- exports
  bool HasUserSteps() const { return !mainDrawer.userStepStack.empty(); }
  const std::vector<DotLineStep>& GetUserSteps() const { return mainDrawer.userStepStack; }
  std::vector<int> GetLineKeys(bool active) const;
  std::vector<int> GetGameDotLines() const;
  std::vector<int> GetExtraGameDotLines() const;
  std::vector<int> GetGraphPoints() const;
  int GetLineKey(const PointPair& pair) const { return PackLineKey(pair, cellSize); }
  // Every line of the board as a pair, all sets and mirrors.
  std::vector<PointPair> LinePairs() const;

  const std::vector<LinePtr>& Lines() const { return lineItemList; }
  const std::map<Point, std::vector<LinePtr>>& PointLines() const { return pointLineDict; }
  DotLineDrawer& MainDrawer() { return mainDrawer; }
  const DotLineDrawer& MainDrawer() const { return mainDrawer; }
  DotLineDrawer* MirrorDrawer() { return mirrorDrawer ? &*mirrorDrawer : nullptr; }
  const DotLineDrawer* MirrorDrawer() const { return mirrorDrawer ? &*mirrorDrawer : nullptr; }
  bool IsTouchingLine() const { return isTouchingLine; }
  int CurrentColorIndex() const { return currentColorIndex; }
  const std::set<Point>& LockedPoints() const { return lockedPoints; }

 protected:
  // Hooks of the game and the tools.
  virtual void AddLine(const Point& start, const Point& end, const LinePtr& line);
  virtual void RemoveLine(const LinePtr&) {}
  virtual void ReplaceLine(const LinePtr&, const Point&, const Point&) {}
  virtual void OnUndo() {}
  virtual void OnLineHooked() {}
  virtual bool CanUndo() const { return true; }
  virtual void OnLineTouched() {}
  virtual void OnDoubleTap() {}
  virtual bool CanSwitchLines() const { return gameMode == DotLineMode::Puzzle; }
  virtual void OnDragReleased() {}

  void Log(const std::string& message) const {
    if (events.log) events.log(message);
  }

 private:
  void DoSwitchLines();
  void PaintDot(const Point& p, bool active, int pair, bool mirrorColor);
  void SetDotState(const Point& p, bool active, int pair, bool mirrorColor);
  DotState& Dot(const Point& p) { return dots[static_cast<std::size_t>(DotIndex(p, cellSize))]; }
  void Changed(const LinePtr& line) {
    if (events.lineChanged) events.lineChanged(line);
  }

  DotLineMode gameMode = DotLineMode::Classic;
  std::vector<LinePtr> lineItemList;
  std::map<Point, std::vector<LinePtr>> pointLineDict;
  std::vector<DotState> dots;
  std::set<Point> lockedPoints;
  DotLineDrawer mainDrawer;
  std::optional<DotLineDrawer> mirrorDrawer;
  bool isTouchingLine = false;
  std::array<int, 2> colorPairArray{0, 1};
  int currentColorIndex = 0;
  int currentPair = 0;
  int nextLineId = 1;
};

}  // namespace DotLine
