/*
 * Tests and rewrites segments, with floats for positions and exact integers for grid steps.
 * NormalizeLines cuts lines into sorted unit steps through SplitSegment, while
 * MergeCollinearSegments goes the other way and joins pieces of one direction. Both rely on the
 * order of ends that the PointPair constructor sets. The float tests share one tolerance and work
 * in whatever units the caller passes.
 */
#include "games/linelink/dotline/model/dotline_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace DotLine {

namespace {

// An absolute tolerance, used for lengths and for cross products alike, so its strictness changes
// with the scale of the coordinates.
constexpr float kEps = 0.001f;

float Dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float Cross(Vec2 u, Vec2 v, Vec2 w) { return (u.x - w.x) * (v.y - w.y) - (u.y - w.y) * (v.x - w.x); }

Vec2 Mid(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

std::string Point::ToString() const { return "[Point:x:" + std::to_string(x) + ",y:" + std::to_string(y) + "]"; }

// Ordering the ends makes a-b and b-a equal, which the duplicate searches with == depend on.
PointPair::PointPair(const Point& a, const Point& b) {
  if (b.CompareTo(a) < 0) {
    start = b;
    end = a;
  } else {
    start = a;
    end = b;
  }
}

std::string PointPair::ToString() const {
  return "[PointPair:start:" + start.ToString() + ",end:" + end.ToString() + "]";
}

bool DotLineUtils::Approximately(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) <= kEps && std::abs(a.y - b.y) <= kEps; }

void DotLineUtils::RoundPosition(Vec2& v) {
  v.x = static_cast<float>(std::round(static_cast<double>(v.x) * 100000.0) / 100000.0);
  v.y = static_cast<float>(std::round(static_cast<double>(v.y) * 100000.0) / 100000.0);
}

// Accepts a proper crossing only: the ends of each segment must lie on opposite sides of the
// other. Parallel segments and a mere touch at an end give false.
bool DotLineUtils::IntersectSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& out) {
  out = {0, 0};
  float abc = Cross(a, b, c);
  if (std::abs(abc) <= kEps) return false;
  float abd = Cross(a, b, d);
  if (std::abs(abd) <= kEps) return false;
  if (abc * abd >= 0 || std::abs(abc * abd) <= kEps) return false;
  float cda = (c.x - a.x) * (d.y - a.y) - (c.y - a.y) * (d.x - a.x);
  if (std::abs(cda) <= kEps) return false;
  float cdb = abc + cda - abd;
  if (std::abs(cdb) <= kEps) return false;
  if (cda * cdb >= 0 || std::abs(cda * cdb) <= kEps) return false;
  // For (0,0)-(2,2) against (0,2)-(2,0), abc is 4, abd -4 and cda -4, so t is -4 / -8 = 0.5 and
  // the crossing is (1,1).
  float t = cda / (abd - abc);
  out = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  return true;
}

bool DotLineUtils::SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2& out) {
  out = {0, 0};
  if (std::max(p1.x, p2.x) <= std::min(q1.x, q2.x) || std::min(p1.x, p2.x) >= std::max(q1.x, q2.x) ||
      std::max(p1.y, p2.y) <= std::min(q1.y, q2.y) || std::min(p1.y, p2.y) >= std::max(q1.y, q2.y)) {
    return false;
  }
  return IntersectSegments(p1, p2, q1, q2, out);
}

bool DotLineUtils::IsPointOnSegment(Vec2 p1, Vec2 p2, Vec2 q) {
  // The way through q is as long as the segment when q lies on it, ends included. A sideways
  // offset adds little length: beside the middle of a segment of length 1, about 0.022 still
  // passes.
  return std::abs(Dist(p1, p2) - (Dist(p1, q) + Dist(p2, q))) <= kEps;
}

// `threshold` limits the extra length of the way through q, not the distance of q from the
// segment.
bool DotLineUtils::IsPointInsideSegment(Vec2 p1, Vec2 p2, Vec2 q, float distance, float threshold) {
  if (Dist(p1, q) < distance || Dist(p2, q) < distance) return false;
  return std::abs(Dist(p1, p2) - (Dist(p1, q) + Dist(p2, q))) <= threshold;
}

// On success `out` is the middle of the shared stretch; sharing a single point does not count.
// (0,0)-(2,0) and (1,0)-(3,0) give (1.5,0).
bool DotLineUtils::SegmentsOverlap(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& out) {
  out = {0, 0};
  Vec2 u{a.x - b.x, a.y - b.y};
  Vec2 v{c.x - d.x, c.y - d.y};
  if (std::abs(u.x * v.y - u.y * v.x) > kEps) return false;
  auto on = [](Vec2 s, Vec2 t, Vec2 q) { return IsPointOnSegment(s, t, q); };
  auto same = [](Vec2 p, Vec2 q) { return Approximately(p, q); };
  bool cIn = on(a, b, c);
  bool dIn = on(a, b, d);
  Vec2 from, to;
  if (!cIn && !dIn) {
    if (on(c, d, a) && on(c, d, b) && !same(a, b)) {
      from = a, to = b;
    } else {
      return false;
    }
  } else if (dIn && !cIn) {
    if (on(c, d, a) && !same(a, d)) {
      from = a, to = d;
    } else if (on(c, d, b) && !same(b, d)) {
      from = b, to = d;
    } else {
      return false;
    }
  } else {
    if (dIn && !same(c, d)) {
      from = c, to = d;
    } else if (on(c, d, a) && !same(a, c)) {
      from = a, to = c;
    } else if (on(c, d, b) && !same(b, c)) {
      from = b, to = c;
    } else {
      return false;
    }
  }
  out = Mid(from, to);
  return true;
}

void DotLineUtils::SplitSegment(std::vector<PointPair>& list, const PointPair& pair) {
  // Without length the divisor below would be 0.
  if (pair.start == pair.end) return;
  int dx = pair.end.x - pair.start.x;
  int dy = pair.end.y - pair.start.y;
  // Walking by the differences over their greatest common divisor stops at every grid point on
  // the segment, whatever the board size.
  int g = std::gcd(std::abs(dx), std::abs(dy));
  // For (0,0)-(4,2) the divisor is 2 and the step (2,1), so the walk passes (2,1) and lands
  // exactly on the end.
  Point step(dx / g, dy / g);
  Point current = pair.start;
  while (!(current == pair.end)) {
    Point next(current.x + step.x, current.y + step.y);
    PointPair unit(current, next);
    if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
    current = next;
  }
}

// Figures covering the same ground give equal lists: (0,0)-(2,0) yields the same two steps as
// (0,0)-(1,0) with (1,0)-(2,0).
std::vector<PointPair> DotLineUtils::NormalizeLines(const std::vector<PointPair>& pairs) {
  std::vector<PointPair> list;
  for (const PointPair& pair : pairs) SplitSegment(list, pair);
  std::sort(list.begin(), list.end());
  return list;
}

std::vector<PointPair> DotLineUtils::MergeCollinearSegments(std::vector<PointPair>& pairs) {
  // This reorders the caller's list as well. The joins below need it, since a piece is absorbed
  // into one that stands before it.
  std::sort(pairs.begin(), pairs.end());
  std::map<long, std::vector<PointPair>> groups;
  std::vector<long> order;
  for (const PointPair& pair : pairs) {
    // The key holds the direction alone, so parallel lines share a group and the end point tests
    // below must keep them apart.
    long key = std::lround(static_cast<double>(GetAngle(pair.start.ToVector(), pair.end.ToVector())) * 10000.0);
    auto [it, added] = groups.try_emplace(key);
    if (added) order.push_back(key);
    if (std::find(it->second.begin(), it->second.end(), pair) == it->second.end()) it->second.push_back(pair);
  }
  std::vector<PointPair> result;
  for (long key : order) {
    std::vector<PointPair>& group = groups[key];
    for (int i = static_cast<int>(group.size()) - 1; i >= 1; --i) {
      for (int j = i - 1; j >= 0; --j) {
        // `a` is a copy because its element gets erased, `b` a reference because it grows in
        // place. A grown piece can be absorbed in turn: with unit steps from (0,0) to (3,0), the
        // last two become (1,0)-(3,0), then all become (0,0)-(3,0).
        PointPair a = group[static_cast<std::size_t>(i)];
        PointPair& b = group[static_cast<std::size_t>(j)];
        bool removeA = false;
        if (a.start == b.end) {
          b = PointPair(b.start, a.end);
          removeA = true;
        } else if (b.end == a.end) {
          removeA = IsPointOnSegment(b.start.ToVector(), b.end.ToVector(), a.start.ToVector());
        } else if (b.start == a.start) {
          if (IsPointOnSegment(a.start.ToVector(), a.end.ToVector(), b.end.ToVector())) {
            b = a;
            removeA = true;
          }
        } else {
          removeA = IsPointOnSegment(b.start.ToVector(), b.end.ToVector(), a.start.ToVector()) &&
                    IsPointOnSegment(b.start.ToVector(), b.end.ToVector(), a.end.ToVector());
        }
        if (removeA) {
          group.erase(group.begin() + i);
          break;
        }
      }
    }
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
      if (std::find(result.begin(), result.end(), *it) == result.end()) result.push_back(*it);
    }
  }
  std::sort(result.begin(), result.end());
  return result;
}

// Degrees from the x axis: the angle within 0..90 is found first, then moved to its quadrant.
// (0,0) to (-1,1) gives 180 - 45 = 135.
float DotLineUtils::GetAngle(Vec2 start, Vec2 end) {
  float a = std::atan2(std::abs(start.y - end.y), std::abs(start.x - end.x)) * 57.29578f;
  float dx = end.x - start.x;
  float dy = end.y - start.y;
  if (std::abs(dx) <= kEps) return dy < 0 ? a + 180 : a;
  if (dx > 0) return dy < 0 ? 360 - a : a;
  return dy > 0 ? 180 - a : a + 180;
}

Vec2 DotLineUtils::ProjectOnSegment(Vec2 start, Vec2 end, Vec2 current) {
  Vec2 v{end.x - start.x, end.y - start.y};
  float lengthSquared = v.x * v.x + v.y * v.y;
  if (lengthSquared <= 0) return start;
  float t = ((current.x - start.x) * v.x + (current.y - start.y) * v.y) / lengthSquared;
  t = std::clamp(t, 0.0f, 1.0f);
  return {start.x + t * v.x, start.y + t * v.y};
}

}  // namespace DotLine
