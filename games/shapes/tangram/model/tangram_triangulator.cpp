#include "games/shapes/tangram/model/tangram_triangulator.h"

#include <cmath>

namespace Tangram {

namespace {

struct P2 {
  double x;
  double y;
};

double Cross(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Points closer than this (in the polygon's own units) are one point: the cells are whole or
// half units, and the generator's cut points are never this close to a corner.
constexpr double kEpsilon = 1e-9;

bool Same(P2 a, P2 b) { return std::fabs(a.x - b.x) < kEpsilon && std::fabs(a.y - b.y) < kEpsilon; }

// p inside the counter-clockwise triangle abc or on its boundary.
bool InsideOrOn(P2 p, P2 a, P2 b, P2 c) {
  return Cross(a, b, p) >= -kEpsilon && Cross(b, c, p) >= -kEpsilon && Cross(c, a, p) >= -kEpsilon;
}

}  // namespace

double SignedArea2(std::span<const Vector3> points) {
  double sum = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3& a = points[i];
    const Vector3& b = points[(i + 1) % n];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

std::optional<std::vector<int>> Triangulate(std::span<const Vector3> points,
                                            const std::function<void(const std::string&)>& onError) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<int>> {
    if (onError) onError(why);
    return std::nullopt;
  };
  const int n = static_cast<int>(points.size());
  if (n < 3) return fail("triangulation: a polygon needs three points, it has " + std::to_string(n));
  std::vector<P2> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y};
  for (const P2& q : p) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return fail("triangulation: a point is not a number");
  }
  // Work on a counter-clockwise ring of indices into the list as given.
  std::vector<int> ring(static_cast<std::size_t>(n));
  const bool ccw = SignedArea2(points) >= 0;
  for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = ccw ? i : n - 1 - i;
  auto at = [&](int ringIndex) { return p[static_cast<std::size_t>(ring[static_cast<std::size_t>(ringIndex)])]; };

  std::vector<int> triangles;
  triangles.reserve(static_cast<std::size_t>(3 * (n - 2)));
  while (ring.size() > 3) {
    const int m = static_cast<int>(ring.size());
    int ear = -1;
    for (int i = 0; i < m && ear < 0; ++i) {
      const P2 a = at((i + m - 1) % m), b = at(i), c = at((i + 1) % m);
      if (Cross(a, b, c) <= kEpsilon) continue;  // reflex or straight
      bool empty = true;
      for (int j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
        const P2 q = at(j);
        if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
        if (InsideOrOn(q, a, b, c)) empty = false;
      }
      if (empty) ear = i;
    }
    if (ear < 0) {
      // No proper ear: a straight vertex can still go as a flat triangle.
      for (int i = 0; i < m && ear < 0; ++i) {
        const P2 a = at((i + m - 1) % m), b = at(i), c = at((i + 1) % m);
        if (std::fabs(Cross(a, b, c)) <= kEpsilon) ear = i;
      }
    }
    if (ear < 0) return fail("triangulation: no ear found in a polygon of " + std::to_string(n) + " points");
    triangles.push_back(ring[static_cast<std::size_t>((ear + m - 1) % m)]);
    triangles.push_back(ring[static_cast<std::size_t>(ear)]);
    triangles.push_back(ring[static_cast<std::size_t>((ear + 1) % m)]);
    ring.erase(ring.begin() + ear);
  }
  triangles.push_back(ring[0]);
  triangles.push_back(ring[1]);
  triangles.push_back(ring[2]);
  return triangles;
}

}  // namespace Tangram
