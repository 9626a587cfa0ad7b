/*
 * Turns pointer frames into line drags, hooks and double taps on the board. A press on a line
 * starts a drag, held frames move the tip or focus a dot, and the release hooks the line or lets
 * it bounce back. The board holds the drag state, while arms_, crosses_ and bounce_ hold what is
 * to be shown and must be updated along with it.
 */
#include "games/linelink/dotline/model/dotline_touch.h"

#include <cmath>

namespace DotLine {

namespace {

float Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

LinePtr DotLineTouchHandler::FindTouchedLine(Vec2 world) const {
  for (const LinePtr& line : board_.Lines()) {
    // Lines that are inactive or have a locked end cannot be picked up; among the rest the first
    // match wins.
    if (!line->isLineActive || board_.HasLockedEnd(line->startPoint, line->endPoint)) continue;
    // The last argument limits extra path length, so the touch strip is widest mid-line. With dots
    // 0.68 apart and lineWidth 0.119, a touch about 0.118 beside the middle still counts.
    if (DotLineUtils::IsPointInsideSegment(layout_.GetDotPosition(line->startPoint), layout_.GetDotPosition(line->endPoint),
                                           world, layout_.dotItemWidth / 3, layout_.lineWidth / 3))
      return line;
  }
  return nullptr;
}

Vec2 DotLineTouchHandler::MirrorPosition(Vec2 p) const {
  const float centreY = layout_.squareRect.y - layout_.squareRect.height / 2;
  // Reflects across the horizontal middle of the square: with the top at 3 and height 4 the middle
  // is 1, so y 2.5 becomes -0.5.
  return {p.x, 2 * centreY - p.y};
}

std::vector<Vec2> DotLineTouchHandler::CrossPositions(Vec2 tip) const {
  std::vector<Vec2> positions;
  const LinePtr& current = board_.MainDrawer().currentLine;
  if (!current) return positions;
  const Vec2 s = layout_.GetDotPosition(current->startPoint);
  const Vec2 e = layout_.GetDotPosition(current->endPoint);
  for (const LinePtr& line : board_.Lines()) {
    if (!line->isLineActive || line == current) continue;
    const Vec2 a = layout_.GetDotPosition(line->startPoint);
    const Vec2 b = layout_.GetDotPosition(line->endPoint);
    for (Vec2 armStart : {s, e}) {
      Vec2 at;
      if (DotLineUtils::SegmentsCross(armStart, tip, a, b, at)) {
        // A line that ends at the arm's start or at the tip meets the arm there by design and is
        // no crossing.
        if (DotLineUtils::Approximately(a, armStart) || DotLineUtils::Approximately(b, armStart) ||
            DotLineUtils::Approximately(a, tip) || DotLineUtils::Approximately(b, tip))
          continue;
        DotLineUtils::RoundPosition(at);
        positions.push_back(at);
      }
    }
  }
  Vec2 mid;
  // The two arms cover each other when the tip lies in line beyond an end: for s (0,0), e (1,0)
  // and tip (2,0) the mark is at (1.5,0).
  if (DotLineUtils::SegmentsOverlap(s, tip, e, tip, mid)) positions.push_back(mid);
  for (const LinePtr& line : board_.Lines()) {
    if (!line->isLineActive || line == current) continue;
    const Vec2 a = layout_.GetDotPosition(line->startPoint);
    const Vec2 b = layout_.GetDotPosition(line->endPoint);
    for (Vec2 armStart : {s, e}) {
      if (DotLineUtils::SegmentsOverlap(armStart, tip, a, b, mid)) positions.push_back(mid);
    }
  }
  return positions;
}

void DotLineTouchHandler::Release(Vec2 at) {
  // Taken before ReleaseDrag ends the drag, since the ends are still read for the bounce.
  const LinePtr line = board_.MainDrawer().currentLine;
  board_.ReleaseDrag();
  arms_.shown = false;
  if (!line) return;
  const Vec2 s = layout_.GetDotPosition(line->startPoint);
  const Vec2 e = layout_.GetDotPosition(line->endPoint);
  bounce_ = BounceView{s, e, at, DotLineUtils::ProjectOnSegment(s, e, at)};
}

void DotLineTouchHandler::Frame(const PointerFrame& frame) {
  if (frame.overUI) return;
  // Tested before `down`, so a frame with both flags counts as a press only.
  if (frame.pressed) {
    touchPosition_ = frame.world;
    if (!layout_.TryGetCell(touchPosition_)) return;
    if (LinePtr line = FindTouchedLine(touchPosition_)) {
      board_.BeginDrag(line);
      arms_ = {true, layout_.GetDotPosition(line->startPoint), layout_.GetDotPosition(line->endPoint), touchPosition_};
    }
    return;
  }
  if (frame.down) {
    if (!board_.IsTouchingLine()) return;
    touchPosition_ = frame.world;
    const std::optional<Point> cell = layout_.TryGetCell(touchPosition_);
    if (cell && Dist(layout_.GetDotPosition(*cell), touchPosition_) <= DotAreaDistance()) {
      // Still on the focused dot, so the tip and the crosses stay as they are.
      if (board_.MainDrawer().focusedPoint == *cell) return;
      if (board_.MainDrawer().focusedPoint) {
        ClearCrosses();
        board_.ClearFocus();
      }
      board_.FocusPoint(*cell);
      arms_.tip = layout_.GetDotPosition(*cell);
      crosses_ = CrossPositions(arms_.tip);
    } else if (cell) {
      ClearCrosses();
      board_.ClearFocus();
      arms_.tip = touchPosition_;
    } else {
      // The finger left the board: the line snaps back.
      ClearCrosses();
      board_.ClearFocus();
      Release(touchPosition_);
    }
    return;
  }
  if (frame.released) {
    touchPosition_ = frame.world;
    const std::optional<Point> cell = layout_.TryGetCell(touchPosition_);
    if (!board_.IsTouchingLine()) {
      if (cell) {
        // Only releases without a drag count as taps. The time is renewed after each one, so a
        // third quick tap triggers the double tap again.
        if (frame.time - touchTime_ <= TOUCH_INTERVAL) board_.HandleDoubleTap();
        touchTime_ = frame.time;
      }
      return;
    }
    if (cell && Dist(layout_.GetDotPosition(*cell), touchPosition_) <= DotAreaDistance()) {
      arms_.tip = layout_.GetDotPosition(*cell);
      // A hook skips Release, so the arms are hidden here and no bounce is set. A refused dot
      // falls through to the bounce below.
      if (board_.CanHookAt(*cell)) {
        arms_.shown = false;
        board_.HookToPoint(*cell);
        ClearCrosses();
        return;
      }
    }
    board_.ClearFocus();
    Release(touchPosition_);
    ClearCrosses();
    return;
  }
  // With no button active, a drag can still be on if its release came over the UI, where frames
  // are ignored. It then ends at the last known position.
  if (frame.keyHeld) return;
  if (!board_.IsTouchingLine()) {
    ClearCrosses();
  } else {
    board_.ClearFocus();
    Release(touchPosition_);
    ClearCrosses();
  }
}

}  // namespace DotLine
