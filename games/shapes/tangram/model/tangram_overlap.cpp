/*
 * Judges a dropped piece against the others by comparing shapes in world form, outline edge
 * against outline edge or triangle against triangle. Each stage walks the list, passes over the
 * dropped piece's own position and returns at its first hit, so checkCollision can stop at the
 * first answer other than COLLISION_NO. The stages complement each other: crossing tests miss a
 * piece lying wholly inside another, and point tests miss overlaps that fall between their sample
 * points. No result is kept between calls, but checkOver draws from the shared random source.
 */
#include "games/shapes/tangram/model/tangram_overlap.h"

#include "games/shapes/tangram/model/tangram_geometry.h"

namespace Tangram {

namespace {

using G = TangramGeometry;

struct Triangle {
  Vector3 a, b, c;
};

// A closed outline has as many edges as vertices. Without vertices the loops over it are empty, so
// Edge never takes a remainder by zero.
std::size_t EdgeCount(const TangramPiece& p) { return p.pieceData.vertexs.size(); }

// The outline edge k, from vertex k to the next (the last back to the first), in world form.
void Edge(const TangramPiece& p, std::size_t k, Vector3& from, Vector3& to) {
  const std::size_t n = p.pieceData.vertexs.size();
  from = p.WorldVertex(k);
  to = p.WorldVertex((k + 1) % n);
}

// Whole triples only: 7 indices give 2 triangles and the seventh is left out.
std::size_t TriangleCount(const TangramPiece& p) { return p.pieceData.triangles.size() / 3; }

// t must be below TriangleCount and the three indices must name existing vertices, since
// WorldVertex indexes without a check.
Triangle WorldTriangle(const TangramPiece& p, std::size_t t) {
  const auto& tri = p.pieceData.triangles;
  return {p.WorldVertex(static_cast<std::size_t>(tri[3 * t])), p.WorldVertex(static_cast<std::size_t>(tri[3 * t + 1])),
          p.WorldVertex(static_cast<std::size_t>(tri[3 * t + 2]))};
}

// Tries all nine edge pairs. A triangle strictly inside the other crosses none of its edges and
// gives false here, so the later point stages have to catch it.
bool AnyEdgesCross(const Triangle& x, const Triangle& y) {
  const Vector3 xs[3][2] = {{x.a, x.b}, {x.b, x.c}, {x.c, x.a}};
  const Vector3 ys[3][2] = {{y.a, y.b}, {y.b, y.c}, {y.c, y.a}};
  for (const auto& e : xs) {
    for (const auto& f : ys) {
      if (G::segmentsCross(e[0], e[1], f[0], f[1])) return true;
    }
  }
  return false;
}

// Asks only about x's points in y; a caller that wants both directions calls it twice with the
// arguments swapped.
bool SidePointsInside(const Triangle& x, const Triangle& y) {
  for (Vector3 q : {Lerp(x.a, x.b, 0.35f), Lerp(x.b, x.c, 0.35f), Lerp(x.c, x.a, 0.35f)}) {
    if (G::pointInTriangle(q, y.a, y.b, y.c)) return true;
  }
  return false;
}

}  // namespace

// The test is strict: a point on the outline, or on an inner line between two of the piece's
// triangles, gives false.
bool TangramOverlap::checkInside(Vector3 point, const TangramPiece& piece) {
  for (std::size_t t = 0; t < TriangleCount(piece); ++t) {
    const Triangle tri = WorldTriangle(piece, t);
    if (G::pointInTriangle(point, tri.a, tri.b, tri.c)) return true;
  }
  return false;
}

int TangramOverlap::checkEdgeContacts(std::span<const TangramPiece> controllers, int dropped) {
  const TangramPiece& d = controllers[static_cast<std::size_t>(dropped)];
  for (std::size_t k = 0; k < EdgeCount(d); ++k) {
    Vector3 p1, p2;
    Edge(d, k, p1, p2);
    for (std::size_t x = 0; x < controllers.size(); ++x) {
      const TangramPiece& other = controllers[x];
      if (static_cast<int>(x) == dropped || other.isInSelectedArea()) continue;
      // Counted afresh for each dropped edge against each other piece, so touches made by two
      // different edges never add up.
      int contacts = 0;
      for (std::size_t e = 0; e < EdgeCount(other); ++e) {
        Vector3 q1, q2;
        Edge(other, e, q1, q2);
        if (!G::segmentsIntersect(p1, p2, q1, q2)) continue;
        // Edges with a common end point are passed over before the contact test, so a shared
        // corner neither counts as a touch nor passes for a crossing.
        if (G::pointsEqual(p1, q1) || G::pointsEqual(p1, q2) || G::pointsEqual(p2, q1) || G::pointsEqual(p2, q2)) continue;
        if (G::pointOnSegment(p1, q1, q2) || G::pointOnSegment(p2, q1, q2) || G::pointOnSegment(q1, p1, p2) ||
            G::pointOnSegment(q2, p1, p2)) {
          ++contacts;
        } else {
          // The edges meet with no end of either on the other: a true crossing, which decides at
          // once.
          return static_cast<int>(x);
        }
      }
      // Two touches alone prove nothing. Across a square of side 2, the edge (0,1) to (2,1)
      // touches the left and right sides and its point (0.6,1) is inside. An edge (-1,0) to (3,0)
      // along the bottom meets the ends of the same sides, but its point (0.2,0) lies on the
      // outline, so it is no overlap.
      if (contacts >= 2 && checkInside(Lerp(p1, p2, 0.3f), other)) return static_cast<int>(x);
    }
  }
  return COLLISION_NO;
}

namespace {

// The list position of the first other piece having a triangle that `test`s true with one of
// the dropped piece's triangles, or COLLISION_NO.
template <class Test>
int FirstTrianglePair(std::span<const TangramPiece> controllers, int dropped, Test test) {
  const TangramPiece& d = controllers[static_cast<std::size_t>(dropped)];
  // The dropped piece's triangles form the outer loop, so the answer need not be the lowest list
  // position: if triangle 0 hits piece 4 and triangle 1 hits piece 2, the result is 4.
  for (std::size_t t = 0; t < TriangleCount(d); ++t) {
    const Triangle mine = WorldTriangle(d, t);
    for (std::size_t x = 0; x < controllers.size(); ++x) {
      if (static_cast<int>(x) == dropped) continue;
      const TangramPiece& other = controllers[x];
      for (std::size_t u = 0; u < TriangleCount(other); ++u) {
        if (test(mine, WorldTriangle(other, u))) return static_cast<int>(x);
      }
    }
  }
  return TangramOverlap::COLLISION_NO;
}

}  // namespace

int TangramOverlap::checkTranglesCollision(std::span<const TangramPiece> controllers, int dropped) {
  return FirstTrianglePair(controllers, dropped, AnyEdgesCross);
}

int TangramOverlap::checkPointInside(std::span<const TangramPiece> controllers, int dropped) {
  const TangramPiece& d = controllers[static_cast<std::size_t>(dropped)];
  for (std::size_t t = 0; t < TriangleCount(d); ++t) {
    const Triangle tri = WorldTriangle(d, t);
    // A mix of all three corners with positive weights, so it is off every edge of a triangle that
    // has area. For (0,0), (10,0), (0,10) the inner points are (7,0) and (7.5,2.5), and q is
    // (7.175,0.875).
    const Vector3 q = Lerp(Lerp(tri.a, tri.b, 0.7f), Lerp(tri.b, tri.c, 0.25f), 0.35f);
    for (std::size_t x = 0; x < controllers.size(); ++x) {
      if (static_cast<int>(x) != dropped && checkInside(q, controllers[x])) return static_cast<int>(x);
    }
  }
  return COLLISION_NO;
}

int TangramOverlap::checkInside(std::span<const TangramPiece> controllers, int dropped) {
  const TangramPiece& d = controllers[static_cast<std::size_t>(dropped)];
  for (std::size_t v = 0; v < d.pieceData.vertexs.size(); ++v) {
    const Vector3 p = d.WorldVertex(v);
    for (std::size_t x = 0; x < controllers.size(); ++x) {
      if (static_cast<int>(x) != dropped && checkInside(p, controllers[x])) return static_cast<int>(x);
    }
  }
  return COLLISION_NO;
}

bool TangramOverlap::checkOver(std::span<const TangramPiece> controllers, int a, int b) {
  if (a == b) return false;
  const TangramPiece& pa = controllers[static_cast<std::size_t>(a)];
  const TangramPiece& pb = controllers[static_cast<std::size_t>(b)];
  if (pb.isInSelectedArea()) return false;
  // The outline test alone would also accept a piece filling a notch of b from outside with all
  // its corners touching; the inner point below tells the two cases apart.
  for (std::size_t v = 0; v < pa.pieceData.vertexs.size(); ++v) {
    const Vector3 p = pa.WorldVertex(v);
    bool onOutline = false;
    for (std::size_t e = 0; e < EdgeCount(pb) && !onOutline; ++e) {
      Vector3 q1, q2;
      Edge(pb, e, q1, q2);
      onOutline = G::pointOnSegment(p, q1, q2);
    }
    if (!onOutline) return false;
  }
  const int triangles = static_cast<int>(TriangleCount(pa));
  // Leaves before the draw, so the random source advances only for a piece that has triangles and
  // whose vertices all passed.
  if (triangles == 0) return false;
  const int r = random_.Int(0, triangles - 1);
  const auto& tri = pa.pieceData.triangles;
  const Vector3 v0 = pa.pieceData.vertexs[static_cast<std::size_t>(tri[static_cast<std::size_t>(3 * r)])];
  const Vector3 v1 = pa.pieceData.vertexs[static_cast<std::size_t>(tri[static_cast<std::size_t>(3 * r + 1)])];
  const Vector3 v2 = pa.pieceData.vertexs[static_cast<std::size_t>(tri[static_cast<std::size_t>(3 * r + 2)])];
  // For (0,0), (10,0), (0,10) this mixes (6,0) and (4,6) into (4.8,3.6). It is still in the
  // piece's own units, so the return line applies the same scale and position as WorldVertex.
  const Vector3 local = Lerp(Lerp(v0, v1, 0.6f), Lerp(v1, v2, 0.6f), 0.6f);
  return checkInside(local * pa.scale + pa.position, pb);
}

int TangramOverlap::checkOverAll(std::span<const TangramPiece> controllers, int dropped) {
  for (std::size_t x = 0; x < controllers.size(); ++x) {
    const int other = static_cast<int>(x);
    // Both directions are needed, since a's corners may all lie on b's outline while b has corners
    // off a's. The second call, with its possible draw, runs only when the first gives false.
    if (checkOver(controllers, dropped, other) || checkOver(controllers, other, dropped)) return other;
  }
  return COLLISION_NO;
}

// Either way round counts: when a small triangle lies within a large one, only the small one's
// points are inside the other.
int TangramOverlap::checkSideInside(std::span<const TangramPiece> controllers, int dropped) {
  return FirstTrianglePair(controllers, dropped,
                           [](const Triangle& mine, const Triangle& theirs) { return SidePointsInside(mine, theirs) || SidePointsInside(theirs, mine); });
}

// The grid is square, so its width bounds y as well. Approximately keeps rounding from pushing a
// vertex that stands on the border outside.
bool TangramOverlap::checkOutSideEdge(const TangramPiece& piece) const {
  const Vector3 s = area_.getGameMainStartXY();
  const float w = area_.getGameMainWidth();
  for (std::size_t v = 0; v < piece.pieceData.vertexs.size(); ++v) {
    const Vector3 p = piece.WorldVertex(v);
    if (p.x < s.x && !Approximately(p.x, s.x)) return true;
    if (p.x > s.x + w && !Approximately(p.x, s.x + w)) return true;
    if (p.y < s.y && !Approximately(p.y, s.y)) return true;
    if (p.y > s.y + w && !Approximately(p.y, s.y + w)) return true;
  }
  return false;
}

bool TangramOverlap::checkOutRectangleOutSideEdge(const TangramPiece& piece) const {
  const Vector3 s = area_.getGameMainStartXY();
  const float w = area_.getGameMainWidth();
  // Half a cell in world units: a grid 10 wide with 10 cells gives 0.5. A corner exactly that far
  // out still passes.
  const float h = w * 0.5f / static_cast<float>(area_.cellCount());
  for (const Vector3& corner : piece.pieceData.outRectangleVertexs) {
    const Vector3 p = corner * piece.scale + piece.shadowPosition;
    if (p.y > s.y + w + h || p.y < s.y - h || p.x < s.x - h || p.x > s.x + w + h) return true;
  }
  return false;
}

int TangramOverlap::checkCollision(std::span<const TangramPiece> controllers, int dropped) {
  // The stages index the list with `dropped` unchecked, so this guard has to come first.
  if (dropped < 0 || static_cast<std::size_t>(dropped) >= controllers.size()) return COLLISION_NO;
  if (int r = checkEdgeContacts(controllers, dropped); r != COLLISION_NO) return r;
  if (int r = checkTranglesCollision(controllers, dropped); r != COLLISION_NO) return r;
  if (int r = checkPointInside(controllers, dropped); r != COLLISION_NO) return r;
  if (int r = checkInside(controllers, dropped); r != COLLISION_NO) return r;
  if (int r = checkOverAll(controllers, dropped); r != COLLISION_NO) return r;
  if (int r = checkSideInside(controllers, dropped); r != COLLISION_NO) return r;
  // Reached only when no piece was hit, so a piece that both overlaps and leaves the grid reports
  // the overlapped piece.
  return checkOutSideEdge(controllers[static_cast<std::size_t>(dropped)]) ? COLLISION_EDGE : COLLISION_NO;
}

}  // namespace Tangram
