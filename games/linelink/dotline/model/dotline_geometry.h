// Grid points, segments and undo steps of the dot-line game, and the pure geometry on them:
// packing two small numbers into one integer, crossing and overlap tests, the split of a
// figure into unit steps, the merge of collinear segments, mirroring and angles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/geometry.h"

namespace DotLine {

using kit::Vec2;

// A dot of the board: x the column from the left, y the row from the top, both from 0.
struct Point {
  int x = 0;
  int y = 0;

  Point() = default;
  Point(int px, int py) : x(px), y(py) {}

  friend bool operator==(const Point&, const Point&) = default;
  // By column, then by row: negative, zero or positive.
  int CompareTo(const Point& other) const { return x != other.x ? x - other.x : y - other.y; }
  bool operator<(const Point& other) const { return CompareTo(other) < 0; }
  int Hash() const { return x ^ y; }
  std::string ToString() const;
  Vec2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

// An undirected segment: `start` is never greater than `end`.
struct PointPair {
  Point start;
  Point end;

  PointPair() = default;
  PointPair(const Point& a, const Point& b);

  friend bool operator==(const PointPair&, const PointPair&) = default;
  int CompareTo(const PointPair& other) const {
    return start == other.start ? end.CompareTo(other.end) : start.CompareTo(other.start);
  }
  bool operator<(const PointPair& other) const { return CompareTo(other) < 0; }
  int Hash() const { return start.Hash() ^ end.Hash(); }
  std::string ToString() const;
};

// One undoable move: the line `pointPair` hooked onto the dot `point`, with the further splits
// the hook caused. A step with neither is a switch of the two line sets.
struct DotLineStep {
  std::optional<Point> point;
  std::optional<PointPair> pointPair;
  std::optional<std::vector<DotLineStep>> subStepList;

  DotLineStep() = default;
  DotLineStep(const Point& p, const PointPair& pair) : point(p), pointPair(pair) {}
  bool IsEmpty() const { return !point && !pointPair; }
};

enum class DotLineMode { Classic = 0, Mirror = 1, Puzzle = 2 };

struct DotLineUtils {
  static constexpr int COMBINE_SHIFT = 8;
  static constexpr int COMBINE_MASK = 255;

  static int Combine(int x, int y) { return ((x << COMBINE_SHIFT) & 0xFFFF) | (y & COMBINE_MASK); }
  static Point ToPoint(int v) { return Point((v >> COMBINE_SHIFT) & COMBINE_MASK, v & COMBINE_MASK); }

  static bool Approximately(Vec2 a, Vec2 b);
  static void RoundPosition(Vec2& v);
  static bool IntersectSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& out);
  static bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2& out);
  static bool IsPointOnSegment(Vec2 p1, Vec2 p2, Vec2 q);
  static bool IsPointInsideSegment(Vec2 p1, Vec2 p2, Vec2 q, float distance, float threshold);
  static bool SegmentsOverlap(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& out);
  // Appends to `list` the unit steps of `pair` that it lacks. A step runs between two grid
  // points of the segment with no grid point between them.
  static void SplitSegment(std::vector<PointPair>& list, const PointPair& pair);
  static std::vector<PointPair> NormalizeLines(const std::vector<PointPair>& pairs);
  static std::vector<PointPair> MergeCollinearSegments(std::vector<PointPair>& pairs);
  static float GetAngle(Vec2 start, Vec2 end);
  static Point MirrorPoint(const Point& point, int cellSize) { return Point(point.x, cellSize - 1 - point.y); }
  static int GetSortingOrder(bool isActive, int order) { return isActive ? order : order - 5; }
  static int GetShadowSortingOrder(int order) { return order - 1; }
  // No range test: callers read modes only from levels that were checked when read.
  static DotLineMode GetMode(int m) { return static_cast<DotLineMode>(m); }
  // The point of the segment start-end nearest to `current`, clamped to the segment; the start
  // itself for a segment of no length.
  static Vec2 ProjectOnSegment(Vec2 start, Vec2 end, Vec2 current);
};

}  // namespace DotLine
