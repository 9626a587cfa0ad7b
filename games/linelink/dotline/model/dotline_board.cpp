/*
 * Holds the rules and state of the board: its lines, the dots they touch, the undo stacks and the
 * drag. A drag runs from BeginDrag through FocusPoint to HookToPoint, which cuts the line in two
 * at the dot, or to ReleaseDrag, which leaves it as it was. lineItemList owns the order of the
 * lines, pointLineDict indexes them by both ends, and both have to change together. The optional
 * mirror drawer repeats the main drawer's moves on the inactive lines. Views learn of changes
 * through the optional events callbacks.
 */
#include "games/linelink/dotline/model/dotline_board.h"

#include <algorithm>

namespace DotLine {

DotLineBoard::DotLineBoard(int size)
    : cellSize(size), dots(static_cast<std::size_t>(size * size)) {
  mainDrawer.isActive = true;
  RandomLineColor();
}

// ---- modes and colours --------------------------------------------------------------------

void DotLineBoard::SetGameMode(DotLineMode mode) {
  // Setting the present mode again changes nothing, so it neither picks new colours nor drops the
  // mirror drawer's steps.
  if (mode == gameMode) return;
  if (gameMode == DotLineMode::Mirror) mirrorDrawer.reset();
  gameMode = mode;
  if (mode == DotLineMode::Puzzle) RandomLineColor();
  if (mode == DotLineMode::Mirror) {
    mirrorDrawer.emplace();
    mirrorDrawer->isActive = false;
    // The mirror drawer is created after the colours were picked, so it has to be given the
    // current pair here.
    mirrorDrawer->colorPair = currentPair;
  }
}

// Without a pickColorPairs callback the pairs are 0 and 1. Lines already on the board keep their
// own colorPair; only the drawers change.
void DotLineBoard::RandomLineColor() {
  colorPairArray = pickColorPairs ? pickColorPairs() : std::array<int, 2>{0, 1};
  currentColorIndex = 0;
  SetCurrentColorPair(colorPairArray[0]);
}

void DotLineBoard::SetCurrentColorPair(int pair) {
  currentPair = pair;
  mainDrawer.colorPair = pair;
  if (mirrorDrawer) mirrorDrawer->colorPair = pair;
}

// ---- building -----------------------------------------------------------------------------

void DotLineBoard::SetGameDotLines(const std::vector<int>& lineKeys, const std::vector<int>& extraKeys) {
  // Clearing leaves the mode and the colour index alone, so SetGameMode has to be called before
  // this method for the lines to be built by the right rules.
  ClearDotLine();
  if (gameMode == DotLineMode::Puzzle) {
    // The extra lines are created as active so that CreateLine refuses duplicates among them; the
    // switch below then turns them inactive. Starting at colour index 0, they keep the first pair.
    for (const PointPair& pair : DecodeLines(extraKeys, cellSize)) CreateLine(pair.start, pair.end, GetCurrentColorPair(), true);
    // The extra set starts inactive, and the level's own lines take the second colour pair.
    DoSwitchLines();
  }
  for (const PointPair& pair : DecodeLines(lineKeys, cellSize)) {
    CreateLine(pair.start, pair.end, GetCurrentColorPair(), true);
    if (gameMode == DotLineMode::Mirror) {
      // The mirrored twin is inactive, so CreateLine accepts it even where it lies on an active
      // line.
      CreateLine(DotLineUtils::MirrorPoint(pair.start, cellSize), DotLineUtils::MirrorPoint(pair.end, cellSize),
                 GetCurrentColorPair(), false);
    }
  }
  if (gameMode == DotLineMode::Puzzle && events.zoomActiveDots) events.zoomActiveDots();
}

// Listeners hear of each line while the list is still whole, then the lists, dots, locks, steps
// and drag state are emptied. Locks have to be set again after a rebuild.
void DotLineBoard::ClearDotLine() {
  if (events.stopBounce) events.stopBounce();
  for (const LinePtr& line : lineItemList) {
    if (events.lineDestroyed) events.lineDestroyed(line);
  }
  lineItemList.clear();
  pointLineDict.clear();
  std::fill(dots.begin(), dots.end(), DotState{});
  lockedPoints.clear();
  mainDrawer.userStepStack.clear();
  mainDrawer.currentLine.reset();
  mainDrawer.focusedPoint.reset();
  if (mirrorDrawer) {
    mirrorDrawer->userStepStack.clear();
    mirrorDrawer->currentLine.reset();
    mirrorDrawer->focusedPoint.reset();
  }
  isTouchingLine = false;
  if (events.cleared) events.cleared();
  if (events.dotsChanged) events.dotsChanged();
}

LinePtr DotLineBoard::CreateLine(const Point& start, const Point& end, int colorPair, bool isActive) {
  // Two active lines never get created between the same dots; callers must expect nullptr.
  // Inactive lines are not checked, since the two sets may share a place.
  if (isActive && FindLine(start, end, true)) {
    Log("This two point already has a active line,return");
    return nullptr;
  }
  auto line = std::make_shared<BoardLine>();
  line->id = nextLineId++;
  line->startPoint = start;
  line->endPoint = end;
  line->isLineActive = isActive;
  line->colorPair = colorPair;
  lineItemList.push_back(line);
  // Sent before AddLine, so a listener sees the line in lineItemList but not yet in pointLineDict
  // or in the dots' colours.
  if (events.lineCreated) events.lineCreated(line);
  AddLine(start, end, line);
  return line;
}

void DotLineBoard::AddLine(const Point& start, const Point& end, const LinePtr& line) {
  PaintDot(start, line->isLineActive, line->colorPair, !line->isLineActive);
  PaintDot(end, line->isLineActive, line->colorPair, !line->isLineActive);
  pointLineDict[start].push_back(line);
  pointLineDict[end].push_back(line);
}

LinePtr DotLineBoard::FindLine(const Point& a, const Point& b, bool isActive) const {
  // Lines are compared by packed key, within one set only: an inactive line between the same dots
  // is not a match.
  const int key = PackLineKey(PointPair(a, b), cellSize);
  for (const LinePtr& line : lineItemList) {
    if (line->isLineActive == isActive && GetLineKey(line->Pair()) == key) return line;
  }
  return nullptr;
}

// Takes the line out of the index and the list but does not repaint its dots; Undo does that with
// RefreshDots. `line` must not refer to an element of those containers, as the erases would end it
// before the last uses.
void DotLineBoard::DestroyLine(const LinePtr& line) {
  for (const Point& end : {line->startPoint, line->endPoint}) {
    auto it = pointLineDict.find(end);
    if (it == pointLineDict.end()) continue;
    auto& list = it->second;
    if (list.size() > 1) {
      if (auto found = std::find(list.begin(), list.end(), line); found != list.end()) list.erase(found);
    } else {
      // The last line at a dot takes the whole entry with it, so GetDisplayLine finds nothing
      // there and the dot goes blank on the next refresh.
      pointLineDict.erase(it);
    }
  }
  if (auto it = std::find(lineItemList.begin(), lineItemList.end(), line); it != lineItemList.end()) lineItemList.erase(it);
  RemoveLine(line);
  if (events.lineDestroyed) events.lineDestroyed(line);
}

// ---- editing ------------------------------------------------------------------------------

std::pair<LinePtr, LinePtr> DotLineBoard::SplitLine(const LinePtr& line, const Point& point) {
  // The old ends are copied because the line's own are overwritten below, while ReplaceLine still
  // needs them.
  const Point s = line->startPoint;
  const Point e = line->endPoint;
  // Only the entry at s is removed. The line keeps its end e, so its entry there stays valid.
  if (auto it = pointLineDict.find(s); it != pointLineDict.end()) {
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), line); found != list.end()) list.erase(found);
    if (list.empty()) pointLineDict.erase(it);
  }
  LinePtr added = CreateLine(point, s, line->colorPair, line->isLineActive);
  line->startPoint = point;
  line->endPoint = e;
  Changed(line);
  ReplaceLine(line, s, e);
  // CreateLine indexed only the new line at this dot, so the reshaped one is added by hand.
  pointLineDict[point].push_back(line);
  return {line, added};
}

// Looks for places where a new line runs through the end of another line of its set, or the other
// way round, and cuts the line there. All cuts are gathered first, because SplitLine appends to
// lineItemList and moves ends that are still being compared.
void DotLineBoard::SplitTouchedLines(const std::vector<LinePtr>& newLines, DotLineDrawer& drawer) {
  std::vector<LinePtr> others;
  for (const LinePtr& line : lineItemList) {
    if (std::find(newLines.begin(), newLines.end(), line) == newLines.end()) others.push_back(line);
  }
  if (others.empty() || !drawer.currentLine) return;
  // Half of itemWidth is how far an end may lie from a segment and still count as on it.
  const float d = 0.5f * itemWidth;
  auto inside = [d](const LinePtr& segment, const Point& q) {
    return DotLineUtils::IsPointInsideSegment(segment->startPoint.ToVector(), segment->endPoint.ToVector(), q.ToVector(), d,
                                              0.001f);
  };
  std::vector<std::pair<LinePtr, Point>> splits;  // in the order lines were first named
  // A later hit on the same line replaces its earlier point, so a line is cut at most once per
  // hook and each sub-step can name its ends as they were before the cut.
  auto set = [&splits](const LinePtr& line, const Point& q) {
    for (auto& entry : splits) {
      if (entry.first == line) {
        entry.second = q;
        return;
      }
    }
    splits.emplace_back(line, q);
  };
  const bool active = drawer.currentLine->isLineActive;
  for (const LinePtr& other : others) {
    if (other->isLineActive != active) continue;
    for (const LinePtr& added : newLines) {
      // SplitLine may have given no second line.
      if (!added) continue;
      if (inside(added, other->startPoint)) {
        set(added, other->startPoint);
      } else if (inside(added, other->endPoint)) {
        set(added, other->endPoint);
      }
      if (inside(other, added->startPoint)) {
        set(other, added->startPoint);
      } else if (inside(other, added->endPoint)) {
        set(other, added->endPoint);
      }
    }
  }
  if (splits.empty()) return;
  std::vector<DotLineStep> subSteps;
  for (const auto& [line, q] : splits) {
    // Recorded before the cut, since SplitLine changes the line's ends and an undo needs the old
    // ones.
    subSteps.emplace_back(q, PointPair(line->startPoint, line->endPoint));
    SplitLine(line, q);
  }
  // The cuts belong to the hook that caused them, so one undo takes back both.
  if (!drawer.userStepStack.empty()) drawer.userStepStack.back().subStepList = std::move(subSteps);
}

void DotLineBoard::OnFocusedDotReleased(DotLineDrawer& drawer, const Point& point) {
  LinePtr line = drawer.currentLine;
  if (!line) return;
  // Hooking a line onto its own end would give a piece of no length.
  if (point == line->startPoint || point == line->endPoint) {
    Log("point is the start(end) point of line,return");
    return;
  }
  // The step and the event both need the line's ends from before the split, so they come first.
  drawer.userStepStack.emplace_back(point, PointPair(line->startPoint, line->endPoint));
  if (events.lineHooked) events.lineHooked(drawer, PointPair(line->startPoint, line->endPoint));
  auto [reshaped, added] = SplitLine(line, point);
  SplitTouchedLines({reshaped, added}, drawer);
}

// Takes back one cut: the pieces point-start and point-end in the drawer's set are replaced by one
// line start-end. Unless both pieces are found, nothing is changed and the answer is false.
bool DotLineBoard::DeleteLineByPoint(const Point& point, const PointPair& pair, DotLineDrawer& drawer, bool animate) {
  const int keyA = GetLineKey(PointPair(point, pair.start));
  const int keyB = GetLineKey(PointPair(point, pair.end));
  LinePtr line1, line2;
  for (const LinePtr& line : lineItemList) {
    if (line->isLineActive != drawer.isActive) continue;
    const int key = GetLineKey(line->Pair());
    if (!line1 && key == keyA) {
      line1 = line;
    } else if (!line2 && key == keyB) {
      line2 = line;
    }
    if (line1 && line2) break;
  }
  if (!line1 || !line2) {
    Log("DeleteLineByPoint,neither line1 nor line2 was not found");
    return false;
  }
  // line1 and line2 are copies of the shared pointers, so they outlast the erases in DestroyLine.
  DestroyLine(line1);
  DestroyLine(line2);
  RestoreLine(drawer, pair.start, pair.end, point, drawer.colorPair, animate);
  return true;
}

LinePtr DotLineBoard::RestoreLine(DotLineDrawer& drawer, const Point& s, const Point& e, const Point& hookPoint, int pair,
                                  bool animate) {
  LinePtr line = CreateLine(s, e, pair, drawer.isActive);
  // No event is sent when an active line already joins s and e, as CreateLine then returns
  // nullptr.
  if (line && events.lineRestored) events.lineRestored(line, drawer, hookPoint, animate);
  return line;
}

void DotLineBoard::UndoStep(DotLineDrawer& drawer) {
  if (drawer.userStepStack.empty()) {
    Log("No step");
    return;
  }
  if (events.stopBounce) events.stopBounce();
  // The step is copied before the pop, which destroys the stack's own.
  DotLineStep step = drawer.userStepStack.back();
  drawer.userStepStack.pop_back();
  // An empty step stands for a switch. With two sets, switching once more restores the earlier
  // state, and SwitchLines itself records nothing.
  if (step.IsEmpty()) {
    SwitchLines();
    return;
  }
  if (step.subStepList) {
    // The extra cuts are joined first, because they may have divided the pieces the main step
    // needs whole. If (0,0)-(4,0) was hooked onto (2,2) and (2,2)-(4,0) then cut at (3,1), that
    // piece has to exist again before (0,0)-(4,0) can return.
    for (const DotLineStep& sub : *step.subStepList) DeleteLineByPoint(*sub.point, *sub.pointPair, drawer, false);
  }
  DeleteLineByPoint(*step.point, *step.pointPair, drawer, true);
}

void DotLineBoard::Undo() {
  if (!CanUndo()) return;
  UndoStep(mainDrawer);
  // Both drawers record a step for a mirrored hook, so both stacks are taken back together.
  if (mirrorDrawer) UndoStep(*mirrorDrawer);
  // Deleted lines leave their dots painted, so the dots are worked out anew once both undos are
  // done.
  RefreshDots();
  OnUndo();
}

// Does not touch the step stack; HandleDoubleTap records the step, which lets UndoStep call this
// method too.
bool DotLineBoard::SwitchLines() {
  if (!CanSwitchLines()) return false;
  if (events.stopBounce) events.stopBounce();
  DoSwitchLines();
  if (events.zoomActiveDots) events.zoomActiveDots();
  if (events.sound) events.sound("weave_exchange");
  return true;
}

void DotLineBoard::DoSwitchLines() {
  currentColorIndex = (currentColorIndex + 1) % static_cast<int>(colorPairArray.size());
  // The current pair changes with the active set, so a line restored later with the drawer's
  // colour matches the set it returns to.
  SetCurrentColorPair(colorPairArray[static_cast<std::size_t>(currentColorIndex)]);
  for (const LinePtr& line : lineItemList) {
    // Each line keeps its own colorPair; only the active flag turns over.
    line->isLineActive = !line->isLineActive;
    Changed(line);
  }
  RefreshDots();
}

void DotLineBoard::HandleDoubleTap() {
  // The empty step is recorded only for a switch that happened, so that an undo never switches
  // sets that were not switched.
  if (gameMode == DotLineMode::Puzzle && SwitchLines()) mainDrawer.userStepStack.emplace_back();
  // Runs on every double tap, whether or not the sets were switched.
  OnDoubleTap();
}

// ---- the drag -----------------------------------------------------------------------------

LinePtr DotLineBoard::FindTouchedLine(Vec2 position, float distance, float threshold) const {
  // Where several lines are within reach the earliest in the list wins. Inactive lines and lines
  // with a locked end cannot be grabbed.
  for (const LinePtr& line : lineItemList) {
    if (!line->isLineActive || HasLockedEnd(line->startPoint, line->endPoint)) continue;
    if (DotLineUtils::IsPointInsideSegment(line->startPoint.ToVector(), line->endPoint.ToVector(), position, distance,
                                           threshold))
      return line;
  }
  return nullptr;
}

void DotLineBoard::BeginDrag(const LinePtr& line) {
  isTouchingLine = true;
  mainDrawer.currentLine = line;
  if (mirrorDrawer) {
    // The twin is looked for among the inactive lines. If there is none, currentLine is null and
    // the mirror side sits out this drag.
    mirrorDrawer->currentLine = FindLine(DotLineUtils::MirrorPoint(line->startPoint, cellSize),
                                         DotLineUtils::MirrorPoint(line->endPoint, cellSize), false);
  }
  if (events.dragBegan) {
    events.dragBegan(mainDrawer);
    if (mirrorDrawer && mirrorDrawer->currentLine) events.dragBegan(*mirrorDrawer);
  }
  OnLineTouched();
}

// Tests the two arms the drag would leave, from each end of the line to the dot, against every
// other active line. The dragged line itself is skipped because the hook replaces it.
bool DotLineBoard::DragCrossesLines(const Point& dot) const {
  const LinePtr& current = mainDrawer.currentLine;
  if (!current) return false;
  const Vec2 p = dot.ToVector();
  const Vec2 s = current->startPoint.ToVector();
  const Vec2 e = current->endPoint.ToVector();
  for (const LinePtr& line : lineItemList) {
    if (!line->isLineActive || line == current) continue;
    Vec2 out;
    const Vec2 a = line->startPoint.ToVector();
    const Vec2 b = line->endPoint.ToVector();
    if (DotLineUtils::SegmentsCross(s, p, a, b, out) || DotLineUtils::SegmentsCross(e, p, a, b, out)) return true;
  }
  return false;
}

bool DotLineBoard::DragOverlapsLines(const Point& dot) const {
  const LinePtr& current = mainDrawer.currentLine;
  if (!current) return false;
  const Vec2 p = dot.ToVector();
  const Vec2 s = current->startPoint.ToVector();
  const Vec2 e = current->endPoint.ToVector();
  Vec2 out;
  // The arms can also run over each other when the dot lies on the line's extension: pulling
  // (0,0)-(2,0) to (3,0) would cover the stretch from 2 to 3 twice.
  if (DotLineUtils::SegmentsOverlap(s, p, e, p, out)) return true;
  for (const LinePtr& line : lineItemList) {
    if (!line->isLineActive || line == current) continue;
    const Vec2 a = line->startPoint.ToVector();
    const Vec2 b = line->endPoint.ToVector();
    if (DotLineUtils::SegmentsOverlap(s, p, a, b, out) || DotLineUtils::SegmentsOverlap(e, p, a, b, out)) return true;
  }
  return false;
}

// Moving straight from one dot to another sends no dotUnfocused for the first; ClearFocus has to
// be called in between for that.
void DotLineBoard::FocusPoint(const Point& point) {
  if (mainDrawer.focusedPoint == point) {
    Log("hasDotWrapperShown,return");
    return;
  }
  auto focus = [this](DotLineDrawer& drawer, const Point& p) {
    if (drawer.focusedPoint == p) return;
    // The ends of the dragged line cannot be focused, as hooking onto them is refused too.
    if (drawer.currentLine && (p == drawer.currentLine->startPoint || p == drawer.currentLine->endPoint)) {
      Log("focused point is the start(end) point of line,return");
      return;
    }
    drawer.focusedPoint = p;
    if (events.dotFocused) events.dotFocused(drawer, p);
  };
  if (mirrorDrawer) focus(*mirrorDrawer, DotLineUtils::MirrorPoint(point, cellSize));
  focus(mainDrawer, point);
}

void DotLineBoard::ClearFocus() {
  // The main drawer decides: without a focus there, the mirror drawer is not looked at.
  if (!mainDrawer.focusedPoint) return;
  auto unfocus = [this](DotLineDrawer& drawer) {
    if (!drawer.focusedPoint) return;
    // Copied before the reset, because the event still has to name the dot.
    const Point p = *drawer.focusedPoint;
    drawer.focusedPoint.reset();
    if (events.dotUnfocused) events.dotUnfocused(drawer, p);
  };
  unfocus(mainDrawer);
  if (mirrorDrawer) unfocus(*mirrorDrawer);
}

// Ends the touch without changing a line. currentLine stays set, so the listeners can read its
// ends, and the focus is left to ClearFocus.
void DotLineBoard::ReleaseDrag() {
  isTouchingLine = false;
  if (events.dragReleased) {
    events.dragReleased(mainDrawer);
    if (mirrorDrawer && mirrorDrawer->currentLine) events.dragReleased(*mirrorDrawer);
  }
  OnDragReleased();
}

void DotLineBoard::HookToPoint(const Point& point) {
  isTouchingLine = false;
  // This resets focusedPoint before `point` is used, so callers must pass a point of their own and
  // not a reference to the drawer's.
  ClearFocus();
  if (events.sound) events.sound("weave_dot");
  const std::size_t before = lineItemList.size();
  OnFocusedDotReleased(mainDrawer, point);
  if (mirrorDrawer && mirrorDrawer->currentLine) {
    // The mirror side makes the same move at the mirrored dot and records its own step, which
    // keeps the two stacks level.
    OnFocusedDotReleased(*mirrorDrawer, DotLineUtils::MirrorPoint(point, cellSize));
  }
  if (events.dotsChanged) events.dotsChanged();
  // A split that adds a line makes the list longer. A refused hook leaves the count as it was and
  // is not reported.
  if (lineItemList.size() > before) OnLineHooked();
}

// Makes a whole move without a finger, by the same calls as a drag. False means that the line is
// missing or locked, or that the dot cannot take it; the lines are then unchanged.
bool DotLineBoard::TryHook(const PointPair& pair, const Point& point) {
  LinePtr line = FindLine(pair.start, pair.end, true);
  if (!line || HasLockedEnd(line->startPoint, line->endPoint)) return false;
  // Comes before the dot is checked, because DragCrossesLines and DragOverlapsLines both answer
  // false while currentLine is unset. A refusal then has to end the drag with ReleaseDrag.
  BeginDrag(line);
  if (point == line->startPoint || point == line->endPoint || !CanHookAt(point)) {
    ReleaseDrag();
    return false;
  }
  HookToPoint(point);
  return true;
}

// ---- dots ---------------------------------------------------------------------------------

void DotLineBoard::PaintDot(const Point& p, bool active, int pair, bool mirrorColor) {
  DotState& dot = Dot(p);
  // An inactive line never paints over a dot that shows an active one, so the order in which the
  // two sets are created does not matter.
  if (!(dot.isActive && !active)) {
    dot.isActive = active;
    dot.colorPair = pair;
    dot.mirrorColor = mirrorColor;
  }
  dot.hasLine = true;
}

// Unlike PaintDot, this overwrites whatever the dot showed, which RefreshDots needs after lines
// have switched or gone.
void DotLineBoard::SetDotState(const Point& p, bool active, int pair, bool mirrorColor) {
  DotState& dot = Dot(p);
  dot.colorPair = pair;
  dot.mirrorColor = mirrorColor;
  dot.hasLine = true;
  dot.isActive = active;
}

// An active line takes precedence at a shared dot; otherwise the first one indexed there gives the
// dot its look.
LinePtr DotLineBoard::GetDisplayLine(const Point& point) const {
  auto it = pointLineDict.find(point);
  if (it == pointLineDict.end() || it->second.empty()) return nullptr;
  for (const LinePtr& line : it->second) {
    if (line->isLineActive) return line;
  }
  return it->second.front();
}

void DotLineBoard::RefreshDots() {
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      Point p(x, y);
      LinePtr line = GetDisplayLine(p);
      if (line) {
        SetDotState(p, line->isLineActive, line->colorPair, !line->isLineActive);
      } else {
        // A dot without lines goes back to the default state, which clears hasLine as well.
        Dot(p) = DotState{};
      }
    }
  }
  if (events.dotsChanged) events.dotsChanged();
}

// ---- locks and exports --------------------------------------------------------------------

void DotLineBoard::LockAllPoints() {
  for (int x = 0; x < cellSize; ++x)
    for (int y = 0; y < cellSize; ++y) lockedPoints.insert(Point(x, y));
}

std::vector<int> DotLineBoard::GetLineKeys(bool active) const {
  std::vector<int> keys;
  for (const LinePtr& line : lineItemList) {
    if (line->isLineActive == active) keys.push_back(GetLineKey(line->Pair()));
  }
  return keys;
}

// Classic exports the merged figure, the other modes the active lines only. Mirrored twins can be
// left out, because SetGameDotLines creates them again.
std::vector<int> DotLineBoard::GetGameDotLines() const {
  if (gameMode == DotLineMode::Classic) return GetGraphPoints();
  return GetLineKeys(true);
}

std::vector<int> DotLineBoard::GetExtraGameDotLines() const {
  if (gameMode == DotLineMode::Puzzle) return GetLineKeys(false);
  return {};
}

std::vector<int> DotLineBoard::GetGraphPoints() const {
  std::vector<PointPair> pairs;
  for (const LinePtr& line : lineItemList) {
    PointPair pair = line->Pair();
    // Lines of both sets are taken, so a pair of dots joined in each set is counted once before
    // the collinear pieces are merged.
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  }
  std::vector<int> keys;
  for (const PointPair& pair : DotLineUtils::MergeCollinearSegments(pairs)) keys.push_back(GetLineKey(pair));
  return keys;
}

// Lists both sets in list order, with no merging and no removal of duplicates.
std::vector<PointPair> DotLineBoard::LinePairs() const {
  std::vector<PointPair> pairs;
  pairs.reserve(lineItemList.size());
  for (const LinePtr& line : lineItemList) pairs.push_back(line->Pair());
  return pairs;
}

}  // namespace DotLine
