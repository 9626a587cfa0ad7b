/*
 * Builds random levels by repeatedly cutting one square polygon. `generate` fills a chapter by
 * calling `generateLevel`, which runs `split`, then `computeVertexs` on the pieces, then
 * `convertLevelData`, and finally `CheckTiling`; a refusal at one of these steps discards the
 * level and starts again from the square. That order matters, because `split` yields absolute
 * coordinates while the two later steps expect coordinates relative to a cell centre plus
 * `centerIndex`. The cuts draw from the shared `random_`, so the order of the draws shapes the
 * result, and one `Report` carries the count of attempts across the levels of a chapter.
 */
#include "games/shapes/tangram/model/tangram_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "games/shapes/tangram/model/tangram_area.h"
#include "games/shapes/tangram/model/tangram_geometry.h"
#include "games/shapes/tangram/model/tangram_overlap.h"
#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram {

namespace {

using G = TangramGeometry;

std::string VectorText(Vector3 v) {
  // `snprintf` stops at the end of the buffer, so very large coordinates shorten the text instead
  // of overrunning it.
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z));
  return text;
}

// v[i..j], both ends included; nothing when i > j.
void AppendRange(std::vector<Vector3>& out, const std::vector<Vector3>& v, int i, int j) {
  for (int k = i; k <= j; ++k) out.push_back(v[static_cast<std::size_t>(k)]);
}

}  // namespace

// The corners are listed counter-clockwise from the origin. The cuts below copy runs of vertices
// in list order, so this first winding is passed on to the pieces.
TangramPieceData TangramLevelGenerator::createSquarePiece() const {
  TangramPieceData piece;
  const auto n = static_cast<float>(cellCount_);
  piece.vertexs = {{0, 0, 0}, {n, 0, 0}, {n, n, 0}, {0, n, 0}};
  piece.isConcave = false;
  return piece;
}

// Edge i runs from vertex i to i + 1, and `end` itself is left out. Callers pass n − 1, so the
// closing edge from the last vertex back to vertex 0 is not drawn and `e + 1` needs no wrap. The
// range must hold at least one edge.
std::pair<int, int> TangramLevelGenerator::pickTwoEdges(int start, int end) {
  Log("normalStart: " + std::to_string(start) + " end: " + std::to_string(end));
  std::vector<int> edges;
  for (int i = start; i < end; ++i) edges.push_back(i);
  const std::size_t first = random_.Index(edges.size());
  const int a = edges[first];
  // Erasing the first choice makes the second one different. With a single edge in the range both
  // results are that edge.
  edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(first));
  const int b = edges.empty() ? a : edges[random_.Index(edges.size())];
  return {std::min(a, b), std::max(a, b)};
}

// The factor from 0.3 to 0.7 keeps the point away from both ends, so a cut does not start almost
// on a vertex and leave a sliver.
Vector3 TangramLevelGenerator::randomPointBetween(Vector3 duanDian1, Vector3 duanDian2) {
  return Lerp(duanDian1, duanDian2, random_.Float(0.3f, 0.7f));
}

// The neighbours of `except` are ruled out with wrap-around, because a line to them is an existing
// edge and would cut nothing off. With four vertices and `except` 1, neighbours 2 and 0 drop out
// and 3 is the one candidate.
std::optional<int> TangramLevelGenerator::pickDiagonalVertex(int /*start*/, int end, int except) {
  const int next = except + 1 > end - 1 ? 0 : except + 1;
  const int prev = except >= 1 ? except - 1 : end - 1;
  std::vector<int> candidates;
  for (int i = 0; i < end; ++i) {
    if (i != except && i != next && i != prev) candidates.push_back(i);
  }
  // A concave polygon of three vertices (a straight one) has no diagonal to offer.
  if (candidates.empty()) return std::nullopt;
  return candidates[random_.Index(candidates.size())];
}

// `pointInTriangle` is strict, so a point on the outline or on the line between two triangles
// counts as not inside. A failed triangulation gives the same answer.
bool TangramLevelGenerator::isPointInside(const std::vector<Vector3>& vertices, Vector3 point3) {
  auto triangles = Triangulate(vertices);
  if (!triangles) return false;
  for (std::size_t t = 0; t + 2 < triangles->size(); t += 3) {
    if (G::pointInTriangle(point3, vertices[static_cast<std::size_t>((*triangles)[t])], vertices[static_cast<std::size_t>((*triangles)[t + 1])],
                           vertices[static_cast<std::size_t>((*triangles)[t + 2])])) {
      return true;
    }
  }
  return false;
}

int TangramLevelGenerator::findConcaveIndex(const std::vector<Vector3>& vertices) {
  const int n = static_cast<int>(vertices.size());
  if (n < 3) return -1;
  auto convex = [&](int ia, int ib, int ic) {
    const Vector3 a = vertices[static_cast<std::size_t>(ia)], b = vertices[static_cast<std::size_t>(ib)], c = vertices[static_cast<std::size_t>(ic)];
    // This is the cross product of ab and ac with its sign turned, so a left turn is negative. For
    // a (0, 0), b (1, 0), c (1, 1) it is −1 and b is convex. Three points in line give 0, so a
    // straight vertex is reported like a reflex one.
    const float s = (a.y - c.y) * (b.x - a.x) + (c.x - a.x) * (b.y - a.y);
    return s < 0;
  };
  for (int b = 1; b <= n - 2; ++b) {
    if (!convex(b - 1, b, b + 1)) return b;
  }
  if (!convex(n - 2, n - 1, 0)) return n - 1;
  if (!convex(n - 1, 0, 1)) return 0;
  return -1;
}

// `concaveIndex` keeps its former value when the polygon is convex, so read it only while
// `isConcave` is set.
void TangramLevelGenerator::updateConcavity(TangramPieceData& pieceData) {
  const int i = findConcaveIndex(pieceData.vertexs);
  pieceData.isConcave = i >= 0;
  if (i >= 0) pieceData.concaveIndex = i;
}

// Returns two parts, or the piece itself when this cut is not possible; `split` then finds its
// list no longer than before and tries again. The flags `isConcave` and `concaveIndex` must match
// the vertices on entry.
std::vector<TangramPieceData> TangramLevelGenerator::splitPiece(const TangramPieceData& ori) {
  const std::vector<Vector3>& v = ori.vertexs;
  const int n = static_cast<int>(v.size());
  if (n < 3) return {ori};
  Log("随机找点1");
  // With three or more vertices there are at least two edges to draw from, so e0 < e1. These draws
  // happen even if a diagonal cut then ignores them; moving them into a branch would change the
  // levels that a given random sequence yields.
  const auto [e0, e1] = pickTwoEdges(0, n - 1);
  const Vector3 p1 = randomPointBetween(v[static_cast<std::size_t>(e0)], v[static_cast<std::size_t>(e0 + 1)]);
  const Vector3 p2 = randomPointBetween(v[static_cast<std::size_t>(e1)], v[static_cast<std::size_t>(e1 + 1)]);
  TangramPieceData a, b;
  if (ori.isConcave) {
    const int c = ori.concaveIndex;
    const std::optional<int> l = pickDiagonalVertex(0, n, c);
    if (!l) return {ori};
    Log("v: " + std::to_string(*l));
    const int lo = std::min(c, *l), hi = std::max(c, *l);
    // Both ends of the diagonal go into both parts. With n = 5, lo = 1 and hi = 3, the first part
    // is v0 v1 v3 v4 and the second v1 v2 v3. As the ends are not neighbours, both parts have at
    // least three vertices.
    AppendRange(a.vertexs, v, 0, lo);
    AppendRange(a.vertexs, v, hi, n - 1);
    Log("length: " + std::to_string(n) + " getConcaveIndex()" + std::to_string(c));
    for (int i = lo; i <= hi; ++i) {
      Log("i: " + std::to_string(i));
      b.vertexs.push_back(v[static_cast<std::size_t>(i)]);
    }
  } else {
    const int r = random_.IntInclusive(1, 9);
    if (r <= 4) {
      const Vector3 q = randomPointBetween(p1, p2);
      Log("随机找点2");
      // Here the two numbers serve as vertex indices, not edges: the cut runs from v[ea] through q
      // to v[eb]. On the square with ea = 0 and eb = 2 the parts are v0 q v2 v3 and v0 v1 v2 q.
      const auto [ea, eb] = pickTwoEdges(0, n - 1);
      AppendRange(a.vertexs, v, 0, ea);
      a.vertexs.push_back(q);
      AppendRange(a.vertexs, v, eb, n - 1);
      AppendRange(b.vertexs, v, ea, eb);
      b.vertexs.push_back(q);
    } else if (r <= 7) {
      Vector3 w;
      // The corner w takes x from one cut point and y from the other, which makes both legs
      // parallel to the axes. For p1 (3, 0) and p2 (6, 4) the first try is (3, 4), the second (6,
      // 0). If neither lies inside, the piece stays whole.
      if (isPointInside(v, {p1.x, p2.y, 0})) {
        w = {p1.x, p2.y, 0};
      } else if (isPointInside(v, {p2.x, p1.y, 0})) {
        w = {p2.x, p1.y, 0};
      } else {
        return {ori};
      }
      AppendRange(a.vertexs, v, 0, e0);
      a.vertexs.insert(a.vertexs.end(), {p1, w, p2});
      AppendRange(a.vertexs, v, e1 + 1, n - 1);
      AppendRange(b.vertexs, v, e0 + 1, e1);
      // The second part walks the cut backwards, p2 w p1, where the first walked p1 w p2. That
      // keeps the two parts running in the same direction as the original.
      b.vertexs.insert(b.vertexs.end(), {p2, w, p1});
    } else {
      // On the square with e0 = 0 and e1 = 2 the parts are v0 p1 p2 v3 and v1 v2 p2 p1.
      AppendRange(a.vertexs, v, 0, e0);
      a.vertexs.insert(a.vertexs.end(), {p1, p2});
      AppendRange(a.vertexs, v, e1 + 1, n - 1);
      AppendRange(b.vertexs, v, e0 + 1, e1);
      b.vertexs.insert(b.vertexs.end(), {p2, p1});
    }
  }
  // The next `splitPiece` on these parts chooses its kind of cut from these flags, so they must be
  // set before the parts are returned.
  updateConcavity(a);
  updateConcavity(b);
  return {a, b};
}

// `pieces` works as a queue whose front is cut next. A count of one or less returns the square
// uncut.
std::optional<std::vector<TangramPieceData>> TangramLevelGenerator::split(int pieceCount) {
  std::vector<TangramPieceData> pieces{createSquarePiece()};
  pieces.front().area = PolygonArea(pieces.front().vertexs);
  // Cuts that leave the piece whole use up the budget too, which is what ends the loop when
  // nothing can be cut. Seven pieces allow 7 × 64 = 448 cuts.
  const int maxCuts = kCutsPerPiece * std::max(1, pieceCount);
  for (int cuts = 0; static_cast<int>(pieces.size()) < pieceCount; ++cuts) {
    if (cuts >= maxCuts) return std::nullopt;
    std::vector<TangramPieceData> parts = splitPiece(pieces.front());
    for (TangramPieceData& part : parts) part.area = PolygonArea(part.vertexs);
    pieces.erase(pieces.begin());
    pieces.insert(pieces.end(), parts.begin(), parts.end());
    // Larger areas first; a piece whose area is not a number goes last.
    std::stable_sort(pieces.begin(), pieces.end(), [](const TangramPieceData& x, const TangramPieceData& y) {
      // The root in `PolygonArea` can be not-a-number when rounding makes a nearly flat triangle's
      // product negative. Comparing such a value with `>` is false both ways, which would make it
      // equal to everything and break the ordering the sort requires.
      if (std::isnan(x.area)) return false;
      if (std::isnan(y.area)) return true;
      return x.area > y.area;
    });
  }
  return pieces;
}

// Expects absolute vertices. A piece already in the stored form must first get its cell centre
// added back, as `convertLevelData` does, or it is shifted twice.
bool TangramLevelGenerator::computeVertexs(TangramPieceData& piece, int cellCount, const LogLine& log) {
  const auto cells = static_cast<float>(cellCount);
  if (piece.vertexs.empty()) return false;
  const Bounds b = Bounds::Of(piece.vertexs);
  const Vector3 m((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0);
  // On a grid of 6, a box from 0 to 3 has its middle at 1.5, giving a centre of 2.5. A box from 5
  // to 6 gives 6.5, which lies past the grid and is moved back to 5.5.
  Vector3 c(std::ceil(m.x) + 0.5f, std::ceil(m.y) + 0.5f, 0);
  if (c.x > cells) c.x -= 1;
  if (c.y > cells) c.y -= 1;
  for (Vector3& v : piece.vertexs) v -= c;
  // Cells are numbered row by row from the bottom: centre (2.5, 2.5) on a grid of 6 becomes 2 + 2
  // × 6 = 14.
  piece.centerIndex = static_cast<int>(std::floor(c.x)) + static_cast<int>(std::floor(c.y)) * cellCount;
  auto triangles = Triangulate(piece.vertexs, log);
  if (!triangles) return false;
  piece.triangles = std::move(*triangles);
  return true;
}

// Looks at three consecutive vertices at a time and drops the middle one when they lie on one
// line. After a removal the scan starts over, since the neighbours have changed; as the list
// shrinks each time, the loop ends.
bool TangramLevelGenerator::deleteUnNeededPos(std::vector<Vector3>& vertexs, const LogLine& log) {
  for (;;) {
    const std::size_t n = vertexs.size();
    if (n < 3) return false;
    bool removed = false;
    for (std::size_t i = 0; i < n && !removed; ++i) {
      const std::size_t j = (i + 1) % n, k = (i + 2) % n;
      const Vector3 vi = vertexs[i], vj = vertexs[j], vk = vertexs[k];
      // The second test finds a straight vertex, such as (2, 0) between (0, 0) and (4, 0). The
      // other two find a spike: in (0, 0), (4, 0), (2, 0) the third point lies on the first edge,
      // so the tip (4, 0) goes. A repeated point passes as well, its distance being zero.
      if (G::pointOnSegment(vi, vj, vk) || G::pointOnSegment(vj, vi, vk) || G::pointOnSegment(vk, vi, vj)) {
        if (n == 3) {
          if (log) log("================error" + std::to_string(3));
          return false;
        }
        vertexs.erase(vertexs.begin() + static_cast<std::ptrdiff_t>(j));
        removed = true;
      }
    }
    if (!removed) return true;
  }
}

bool TangramLevelGenerator::convertLevelData(LevelData& levelData, int cellCount, const LogLine& log) {
  auto say = [&](const std::string& line) {
    if (log) log(line);
  };
  // Saving the vertices is enough to undo a failure, because `centerIndex` and `triangles` are not
  // touched until the pieces have passed.
  std::vector<std::vector<Vector3>> saved;
  for (const TangramPieceData& p : levelData.pieces) saved.push_back(p.vertexs);
  auto& pieces = levelData.pieces;
  for (TangramPieceData& p : pieces) {
    // Undoes the shift of `computeVertexs`: index 14 on a grid of 6 gives 14 % 6 = 2 and 14 / 6 =
    // 2, so the offset is (2.5, 2.5).
    const Vector3 offset(static_cast<float>(p.centerIndex % cellCount) + 0.5f, static_cast<float>(p.centerIndex / cellCount) + 0.5f, 0);
    for (Vector3& v : p.vertexs) v += offset;
  }
  // Neighbours meet vertex to vertex: a vertex inside a neighbour's edge joins that edge.
  for (std::size_t pi = 0; pi < pieces.size(); ++pi) {
    for (std::size_t xi = 0; xi < pieces[pi].vertexs.size(); ++xi) {
      const Vector3 x = pieces[pi].vertexs[xi];
      for (std::size_t qi = 0; qi < pieces.size(); ++qi) {
        if (qi == pi) continue;
        std::vector<Vector3>& q = pieces[qi].vertexs;
        // Inserting at k makes the new vertex the start of the next edge tested, and `pointsEqual`
        // then stops it from going in twice. When k equals the size, the edge is the closing one
        // and the vertex is appended.
        for (std::size_t k = 1; k <= q.size(); ++k) {
          const Vector3 from = q[k - 1], to = q[k % q.size()];
          if (G::pointOnSegment(x, from, to) && !G::pointsEqual(x, from) && !G::pointsEqual(x, to)) {
            // Without this the snap would tear neighbours apart. A vertex (2.6, 1.3) on the edge
            // from (0, 0) to (5.2, 2.6) floors to (2, 1), but the floored edge to (5, 2) passes x
            // = 2 at 0.8. Sharing the vertex bends both outlines alike.
            q.insert(q.begin() + static_cast<std::ptrdiff_t>(k), x);
          }
        }
      }
    }
  }
  bool failed = false;
  for (std::size_t pi = 0; pi < pieces.size(); ++pi) {
    say("===========pieces " + std::to_string(pi));
    std::vector<Vector3>& v = pieces[pi].vertexs;
    for (std::size_t k = 0; k < v.size(); ++k) {
      const Vector3 old = v[k];
      v[k] = {std::floor(old.x), std::floor(old.y), 0};
      say("===========vertexs " + std::to_string(k) + "原始:" + VectorText(old) + " 最终" + VectorText(v[k]));
    }
    // After a crossing the remaining pieces are still floored and logged, but no longer tested. A
    // piece that collapses in the cleanup ends the loop at once.
    if (failed) continue;
    bool crossing = false;
    const std::size_t n = v.size();
    for (std::size_t e = 0; e < n && !crossing; ++e) {
      for (std::size_t f = 0; f < n && !crossing; ++f) {
        // Neighbouring edges need no exception here, since `segmentsCross` returns false for
        // segments with a common end.
        if (e != f && G::segmentsCross(v[e], v[(e + 1) % n], v[f], v[(f + 1) % n])) crossing = true;
      }
    }
    if (crossing) {
      failed = true;
      continue;
    }
    if (!deleteUnNeededPos(v, log)) {
      failed = true;
      break;
    }
  }
  if (!failed) {
    for (TangramPieceData& p : pieces) computeVertexs(p, cellCount, log);
    return true;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].vertexs = saved[i];
  return false;
}

// Returns the first reason found. The shape of the single pieces is tested first, then the sum of
// their areas, then the placement, so the later steps can rely on well-formed polygons.
std::string TangramLevelGenerator::CheckTiling(const LevelData& level) {
  const int cells = level.GridSize();
  std::vector<const TangramPieceData*> all;
  for (const auto& p : level.pieces) all.push_back(&p);
  for (const auto& p : level.obstaclePieces) all.push_back(&p);
  double total = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const TangramPieceData& p = *all[i];
    const std::string what = "piece " + std::to_string(i);
    if (p.vertexs.size() < 3) return what + " has fewer than three vertices";
    const float cx = static_cast<float>(p.centerIndex % cells) + 0.5f, cy = static_cast<float>(p.centerIndex / cells) + 0.5f;
    for (const Vector3& v : p.vertexs) {
      const float x = v.x + cx, y = v.y + cy;
      if (std::fabs(x - std::round(x)) > 1e-4f || std::fabs(y - std::round(y)) > 1e-4f) return what + " has a vertex off the grid corners";
      if (x < -1e-4f || y < -1e-4f || x > static_cast<float>(cells) + 1e-4f || y > static_cast<float>(cells) + 1e-4f) {
        return what + " leaves the grid";
      }
    }
    // Simple: no vertex on an edge that is not its own (a pinch would join two shapes at a
    // point) and no crossing edges.
    const std::size_t n = p.vertexs.size();
    for (std::size_t k = 0; k < n; ++k) {
      for (std::size_t e = 0; e < n; ++e) {
        // Skips the two edges that begin or end at vertex k, on which it lies by definition.
        if (e == k || (e + 1) % n == k) continue;
        if (G::pointOnSegment(p.vertexs[k], p.vertexs[e], p.vertexs[(e + 1) % n])) return what + " touches itself";
        if (G::segmentsCross(p.vertexs[k], p.vertexs[(k + 1) % n], p.vertexs[e], p.vertexs[(e + 1) % n])) return what + " crosses itself";
      }
    }
    // This is twice the signed area, so a unit square gives 2. A piece turned over by the snap
    // comes out negative and stops here.
    const double area2 = SignedArea2(p.vertexs);
    if (area2 <= 0) return what + " does not run counter-clockwise";
    // A simple polygon of n vertices divides into n − 2 triangles, so a four-sided piece must
    // carry six indices.
    if (p.triangles.size() != 3 * (p.vertexs.size() - 2)) return what + " has " + std::to_string(p.triangles.size() / 3) + " triangles";
    double triangles2 = 0;
    for (std::size_t t = 0; t + 2 < p.triangles.size(); t += 3) {
      const std::vector<Vector3> tri = {p.vertexs[static_cast<std::size_t>(p.triangles[t])], p.vertexs[static_cast<std::size_t>(p.triangles[t + 1])],
                                        p.vertexs[static_cast<std::size_t>(p.triangles[t + 2])]};
      const double a2 = SignedArea2(tri);
      if (a2 < 1e-6) return what + " has a flat or clockwise triangle";
      triangles2 += a2;
    }
    // Both sums are doubled areas and compare directly; the halving is done for `total`.
    if (std::fabs(triangles2 - area2) > 1e-3) return what + "'s triangles do not cover it";
    total += area2 / 2;
  }
  // The sum alone does not prove a tiling, because an overlap and a gap of the same size cancel
  // out. The overlap judgement below excludes that case.
  if (std::fabs(total - static_cast<double>(cells) * cells) > 1e-3) {
    return "the pieces cover " + std::to_string(total) + " of " + std::to_string(cells * cells) + " cells";
  }
  // The game's own judgement, on a grid of one world unit per cell.
  TangramAreaUtils area({{static_cast<float>(cells) / 2, static_cast<float>(cells) / 2, 0}, static_cast<float>(cells), static_cast<float>(cells)},
                        {{static_cast<float>(cells) / 2, -static_cast<float>(cells), 0}, static_cast<float>(cells), static_cast<float>(cells)},
                        {static_cast<float>(cells), static_cast<float>(cells), 0});
  area.setCellCount(cells);
  RandomSource random(1);
  TangramOverlap overlap(area, random);
  std::vector<TangramPiece> placed;
  for (std::size_t i = 0; i < all.size(); ++i) {
    TangramPiece piece;
    piece.pieceData = *all[i];
    piece.index = static_cast<int>(i);
    // `all` lists the pieces before the obstacles, so an index from `pieces.size()` on is an
    // obstacle.
    piece.isObstacle = i >= level.pieces.size();
    piece.position = area.getCorrectPosition(piece.pieceData);
    piece.scale = area.getGameMainScale();
    piece.selectAreaPos = {-1000, -1000, 0};
    piece.selectColliderOn = false;
    placed.push_back(std::move(piece));
  }
  // Runs after the list is complete, so a piece is judged against later ones too. Obstacles take
  // part as neighbours but are not judged themselves.
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    if (int r = overlap.checkCollision(placed, static_cast<int>(i)); r != TangramOverlap::COLLISION_NO) {
      return "piece " + std::to_string(i) + " at its place is refused (" + std::to_string(r) + ")";
    }
  }
  return {};
}

// An attempt ends as either a success or a failure; `abandonedSplits` and `untiled` name causes
// and are counted within `failures`. The counters are added to, not reset.
std::optional<LevelData> TangramLevelGenerator::generateLevel(int pieceCount, int maxAttempts, Report* report) {
  Report local;
  Report& r = report ? *report : local;
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    ++r.attempts;
    std::optional<std::vector<TangramPieceData>> pieces = split(pieceCount);
    if (!pieces) {
      ++r.abandonedSplits;
      ++r.failures;
      Log("切割放弃");
      continue;
    }
    LevelData level;
    level.cellCount = cellCount_;
    level.pieces = std::move(*pieces);
    bool converted = true;
    for (TangramPieceData& p : level.pieces) {
      // `convertLevelData` starts by adding the cell centre back, so the absolute pieces from
      // `split` have to be brought to the stored form first.
      if (!computeVertexs(p, cellCount_, log)) {
        converted = false;
        break;
      }
    }
    if (!converted || !convertLevelData(level, cellCount_, log)) {
      Log("转换失败");
      ++r.failures;
      continue;
    }
    if (std::string why = CheckTiling(level); !why.empty()) {
      Log("level does not tile its outline: " + why);
      ++r.untiled;
      ++r.failures;
      continue;
    }
    Log("转换成功" + std::to_string(r.successes));
    ++r.successes;
    return level;
  }
  return std::nullopt;
}

// `maxAttempts` is a budget for the whole chapter, not for one level. Attempts already counted in
// a report passed in are deducted from it.
TangramChapterData TangramLevelGenerator::generate(int pieceCount, int levels, int maxAttempts, Report* report) {
  Report local;
  Report& r = report ? *report : local;
  TangramChapterData chapter;
  while (static_cast<int>(chapter.levels.size()) < levels) {
    // With a budget of 100 and 30 attempts used so far, the next level may take 70.
    const int left = maxAttempts - r.attempts;
    if (left <= 0) {
      r.gaveUp = true;
      break;
    }
    std::optional<LevelData> level = generateLevel(pieceCount, left, &r);
    if (!level) {
      r.gaveUp = true;
      break;
    }
    chapter.levels.push_back(std::move(*level));
  }
  Log("结束，总共计算" + std::to_string(r.attempts) + "次， 其中失败" + std::to_string(r.failures) + "次");
  return chapter;
}

}  // namespace Tangram
