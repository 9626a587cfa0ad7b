/*
 * Answers point and ray queries against the enabled colliders. A query walks the registry, drops
 * colliders by state and layer, and lets each remaining one test itself. The base class moves the
 * point or ray into the object's local space, less the offset, and the box, circle and polygon
 * classes do their geometry there. Hits are then sorted, and the single-result queries take the
 * first. Colliders enter the registry on enable and leave it on disable or destruction.
 */
#include "engine/world/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<Collider*>& Registry() {
  static std::vector<Collider*> registry;
  return registry;
}
std::uint64_t g_enableCounter = 0;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The z part of the 3D cross product: zero for parallel vectors, positive when b lies
// counter-clockwise of a.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The first t >= 0 at which origin + t * dir crosses segment a-b, with the segment's normal
// facing the ray.
std::optional<Collider::Crossing> RaySegment(Vector2 origin, Vector2 dir, Vector2 a, Vector2 b) {
  // Solves origin + t * dir = a + u * edge. For origin (0, 0), dir (1, 0), a (2, -1) and b (2, 1),
  // denom is 2, t = 4 / 2 = 2 and u = 1 / 2, so the ray meets the middle of the segment at
  // distance 2.
  const Vector2 edge = b - a;
  const float denom = Cross(dir, edge);
  // A ray parallel to the segment, or a segment of no length, has no single crossing and would
  // divide by nearly zero.
  if (std::fabs(denom) < 1e-12f) return std::nullopt;
  const Vector2 ao = a - origin;
  const float t = Cross(ao, edge) / denom;
  const float u = Cross(ao, dir) / denom;
  // t below 0 lies behind the origin; u outside 0..1 lies beyond the segment's ends.
  if (t < 0 || u < 0 || u > 1) return std::nullopt;
  // The edge turned by a quarter; its length is the edge's, and CastRay normalizes it later.
  Vector2 normal{edge.y, -edge.x};
  if (Vector2::Dot(normal, dir) > 0) normal = -normal;
  return Collider::Crossing{t, normal};
}

bool InsidePath(const std::vector<Vector2>& path, Vector2 p) {
  bool inside = false;
  const size_t n = path.size();
  // j trails i and starts at the last point, so the closing edge is tested too. For an empty path
  // n - 1 wraps around, but the loop body never runs.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2& a = path[i];
    const Vector2& b = path[j];
    // Points on an edge count as inside, so that a tap exactly on a shared border finds a piece.
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    // The cross product is the distance from the edge's line times the edge's length, so the
    // tolerance grows with long edges. The two dot products keep the point between the edge's
    // ends.
    if (std::fabs(Cross(ab, ap)) <= 1e-6f * std::max(1.0f, ab.Length()) &&
        Vector2::Dot(ap, ab) >= 0 && Vector2::Dot(ap, ab) <= Vector2::Dot(ab, ab)) {
      return true;
    }
    if (EdgeCrossesRayRight(a.x, a.y, b.x, b.y, p.x, p.y)) inside = !inside;
  }
  return inside;
}

}  // namespace

// ---- Collider ----

void Collider::OnEnable() {
  // Renewed on each enable, so a collider that is switched off and on wins ties in z against those
  // enabled before it.
  enableOrder_ = ++g_enableCounter;
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Collider::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Collider::~Collider() { OnDisable(); }

bool Collider::ContainsPoint(Vector2 worldPoint) const {
  // The point is given the object's own z. For an object turned about x or y another z would shift
  // the local x and y.
  const Vector3 local = transform().WorldToLocal(Vector3(worldPoint.x, worldPoint.y,
                                                                  transform().position().z));
  return ContainsLocal(Vector2{local.x, local.y} - offset_);
}

std::optional<Collider::Crossing> Collider::CastRay(Vector2 origin, Vector2 direction,
                                                    float maxDistance) const {
  const Transform& t = transform();
  const float z = t.position().z;
  const Matrix4x4 toLocal = t.worldToLocalMatrix();
  const Vector3 lo = toLocal.ApplyToPoint(Vector3(origin.x, origin.y, z));
  // Transformed as a vector, so the object's position does not enter, and left at its scaled
  // length. Under a scale of 2 the direction (1, 0) becomes (0.5, 0); from world x -3 to a unit
  // box's face at world x -1, the local run of 1 divided by 0.5 gives the true distance 2.
  const Vector3 ld = toLocal.ApplyToVector(Vector3(direction.x, direction.y, 0));
  const Vector2 localOrigin = Vector2{lo.x, lo.y} - offset_;
  // A ray that starts inside has no entry face, so it reports distance 0 and a normal pointing
  // back along the ray.
  if (ContainsLocal(localOrigin)) return Crossing{0, -direction};
  // An affine map keeps the ray's parameter, so t found in local space is the world distance
  // along the unit world direction.
  auto hit = CastLocal(localOrigin, Vector2{ld.x, ld.y});
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  // Normals map by the transpose of the inverse matrix.
  const Vector2 n = hit->normal;
  // toLocal is already the inverse matrix, so reading it by columns applies the transpose. With a
  // scale of 2 in x, the local normal (1, 1) becomes (0.5, 1) before normalizing.
  Vector2 world{toLocal(0, 0) * n.x + toLocal(1, 0) * n.y, toLocal(0, 1) * n.x + toLocal(1, 1) * n.y};
  hit->normal = world.Normalized();
  return hit;
}

Collider::Bounds Collider::WorldBounds() const {
  // Starts inside out, so the first point sets both corners.
  Bounds b{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
  for (Vector2 p : OutlineLocal()) {
    const Vector3 w = transform().LocalToWorld(Vector3(p.x + offset_.x, p.y + offset_.y, 0));
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  // Still inside out means that the outline had no points; the box then shrinks to the object's
  // position.
  if (b.min.x > b.max.x) b.min = b.max = transform().position().xy();
  return b;
}

// ---- Box ----

bool BoxCollider::ContainsLocal(Vector2 p) const {
  return std::fabs(p.x) <= size_.x * 0.5f && std::fabs(p.y) <= size_.y * 0.5f;
}

std::vector<Vector2> BoxCollider::OutlineLocal() const {
  const Vector2 h = size_ * 0.5f;
  // Listed around the box, because CastLocal joins each corner to the next.
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

std::optional<Collider::Crossing> BoxCollider::CastLocal(Vector2 origin, Vector2 dir) const {
  std::optional<Crossing> best;
  const auto outline = OutlineLocal();
  for (size_t i = 0; i < outline.size(); ++i) {
    auto hit = RaySegment(origin, dir, outline[i], outline[(i + 1) % outline.size()]);
    // A ray can cross several edges; the smallest distance is where it enters.
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

// ---- Circle ----

bool CircleCollider::ContainsLocal(Vector2 p) const {
  return p.x * p.x + p.y * p.y <= radius_ * radius_;
}

std::vector<Vector2> CircleCollider::OutlineLocal() const {
  std::vector<Vector2> points;
  constexpr int kSteps = 16;
  for (int i = 0; i < kSteps; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kSteps;
    // Outside the circle a little so that the box of the polygon holds the whole circle.
    const float r = radius_ / std::cos(3.14159265f / kSteps);
    // The corners lie at radius / cos(pi / 16), about 1.02 times the radius, which makes the
    // polygon's edges touch the circle instead of cutting it.
    points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return points;
}

std::optional<Collider::Crossing> CircleCollider::CastLocal(Vector2 origin, Vector2 dir) const {
  // |origin + t dir|^2 = r^2, the smaller root at or after 0.
  const float a = Vector2::Dot(dir, dir);
  // A direction of no length would divide by zero below.
  if (a <= 0) return std::nullopt;
  const float b = 2 * Vector2::Dot(origin, dir);
  const float c = Vector2::Dot(origin, origin) - radius_ * radius_;
  const float disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  // From (-3, 0) along (1, 0) with radius 1: a = 1, b = -6, c = 8, disc = 4 and t = (6 - 2) / 2 =
  // 2.
  const float t = (-b - std::sqrt(disc)) / (2 * a);
  // CastRay has already dealt with origins inside the circle, so a negative smaller root means
  // that the whole circle is behind the ray.
  if (t < 0) return std::nullopt;
  // Relative to the centre, the crossing point is itself the direction of the outward normal.
  return Crossing{t, (origin + dir * t).Normalized()};
}

// ---- Polygon ----

void PolygonCollider::ResizePaths(int count) { paths_.resize(static_cast<size_t>(std::max(0, count))); }

const std::vector<Vector2>& PolygonCollider::PathAt(int index) const {
  // Lives as long as the program, so a bad index can still return a reference.
  static const std::vector<Vector2> empty;
  return index >= 0 && index < PathCount() ? paths_[static_cast<size_t>(index)] : empty;
}

void PolygonCollider::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) return;
  // Paths added in between stay empty and match nothing until they are set.
  if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
  paths_.assign(1, std::move(points));
}

bool PolygonCollider::ContainsLocal(Vector2 p) const {
  bool inside = false;
  for (const auto& path : paths_) {
    // Each path that holds the point flips the answer: inside an outer path and a hole flips twice
    // and ends outside. Fewer than three points enclose no area.
    if (path.size() >= 3 && InsidePath(path, p)) inside = !inside;
  }
  return inside;
}

std::vector<Vector2> PolygonCollider::OutlineLocal() const {
  std::vector<Vector2> all;
  for (const auto& path : paths_) all.insert(all.end(), path.begin(), path.end());
  return all;
}

std::optional<Collider::Crossing> PolygonCollider::CastLocal(Vector2 origin, Vector2 dir) const {
  std::optional<Crossing> best;
  for (const auto& path : paths_) {
    // A single point would form an edge to itself, so at least two are required; the modulo closes
    // the path.
    for (size_t i = 0; i < path.size() && path.size() >= 2; ++i) {
      auto hit = RaySegment(origin, dir, path[i], path[(i + 1) % path.size()]);
      if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
  }
  return best;
}

// ---- Queries ----

namespace {

bool Candidate(const Collider* c, std::uint32_t mask) {
  return c->IsActiveAndEnabled() && !c->IsDestroyPending() &&
         (Layers::Mask(c->object().layer()) & mask) != 0;
}

// Nearer to the camera first: smaller z, then enabled later.
bool NearerToCamera(const Collider* a, const Collider* b) {
  const float za = a->transform().position().z;
  const float zb = b->transform().position().z;
  if (za != zb) return za < zb;
  return a->enableOrder() > b->enableOrder();
}

}  // namespace

// The live registry, not a copy: enabling or disabling a collider while looping over it
// invalidates the iterators.
const std::vector<Collider*>& WorldQuery::All() { return Registry(); }

std::vector<Collider*> WorldQuery::AllAt(Vector2 point, std::uint32_t layerMask) {
  std::vector<Collider*> hits;
  for (Collider* c : Registry()) {
    if (Candidate(c, layerMask) && c->ContainsPoint(point)) hits.push_back(c);
  }
  std::stable_sort(hits.begin(), hits.end(), NearerToCamera);
  return hits;
}

Collider* WorldQuery::At(Vector2 point, std::uint32_t layerMask) {
  auto hits = AllAt(point, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<CastHit> WorldQuery::CastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                           std::uint32_t layerMask) {
  std::vector<CastHit> hits;
  const float length = direction.Length();
  // Too short to normalize, so this becomes a point query with zero distance, normal and fraction,
  // in AllAt's order.
  if (length < 1e-9f) {
    for (Collider* c : AllAt(origin, layerMask)) {
      hits.push_back(CastHit{c, origin, Vector2{}, 0, 0});
    }
    return hits;
  }
  const Vector2 dir = direction / length;
  // A negative maxDistance, the default, means no limit; zero is a real limit.
  const bool limited = maxDistance >= 0;
  const float limit = limited ? maxDistance : kInfinity;
  for (Collider* c : Registry()) {
    if (!Candidate(c, layerMask)) continue;
    if (auto crossing = c->CastRay(origin, dir, limit)) {
      // A hit at 2.5 under a limit of 10 gives 0.25. A limit of 0 is kept out of the division.
      const float fraction = limited && limit > 0 ? crossing->distance / limit : 0.0f;
      hits.push_back(CastHit{c, origin + dir * crossing->distance, crossing->normal,
                            crossing->distance, fraction});
    }
  }
  // All colliders that contain the origin tie at distance 0, so the camera order decides among
  // them.
  std::stable_sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return NearerToCamera(a.collider, b.collider);
  });
  return hits;
}

CastHit WorldQuery::Cast(Vector2 origin, Vector2 direction, float maxDistance,
                           std::uint32_t layerMask) {
  auto hits = CastAll(origin, direction, maxDistance, layerMask);
  return hits.empty() ? CastHit{} : hits.front();
}

}  // namespace engine
