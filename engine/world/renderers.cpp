/*
 * Turns sprites, lines and meshes in the world into draw commands in pixels. Each renderer
 * registers itself while enabled, reports a world-space box through bounds and adds its commands
 * through Emit. Emit takes local points through the object's transform, then through the
 * projection, which asks the camera for screen pixels and flips y. Sizes given in world units are
 * multiplied by the projection's pixelsPerUnit.
 */
#include "engine/world/renderers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/render/sprites.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

std::vector<WorldRenderer*>& Registry() {
  static std::vector<WorldRenderer*> registry;
  return registry;
}
std::uint64_t g_enableCounter = 0;

// Returns the centre and full size of the box around the points, or a box of no size at the
// fallback when there are none.
WorldBounds BoundsOf(const std::vector<Vector3>& points, Vector3 fallback) {
  if (points.empty()) return {fallback, {}};
  Vector3 lo = points.front();
  Vector3 hi = points.front();
  for (const Vector3& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

Color LerpColor(Color a, Color b, float t) { return Lerp(a, b, t); }

}  // namespace

Point2 WorldProjection::ToPixels(Vector3 world) const {
  const Vector3 s = camera->WorldToScreen(world);
  // The camera counts y upwards and the draw list downwards: with a height of 1920, y 1900 becomes
  // 20.
  return {s.x, screenHeight - s.y};
}

// ---- WorldRenderer ----

WorldRenderer::~WorldRenderer() { WorldRenderer::OnDisable(); }

// A reference to the live list, which changes whenever a renderer is enabled or disabled.
const std::vector<WorldRenderer*>& WorldRenderer::All() { return Registry(); }

void WorldRenderer::OnEnable() {
  // Taken anew on each enable, so re-enabling moves a renderer to the end of the enable order.
  enableOrder_ = ++g_enableCounter;
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void WorldRenderer::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// ---- WorldSprite ----

Vector2 WorldSprite::spriteSize() const {
  // No sprite name gives size zero and skips the metrics lookup.
  if (sprite.empty()) return {};
  const SpriteMetrics& info = metrics_.Get(sprite);
  return {static_cast<float>(info.width) / kPixelsPerUnit, static_cast<float>(info.height) / kPixelsPerUnit};
}

// Only sliced sprites use the size set on the component; others take the picture's own size.
Vector2 WorldSprite::size() const { return drawMode == SpriteDrawMode::Sliced ? size_ : spriteSize(); }

// The picture's rectangle in local space: lower-left and upper-right corners.
std::pair<Vector2, Vector2> WorldSprite::LocalRect() const {
  const Vector2 s = size();
  // The pivot is the fraction of the picture that sits on the object's origin. Pivot (0.5, 0.5)
  // and size 2 x 1 give corners (-1, -0.5) and (1, 0.5); pivot (0, 0) puts the lower-left corner
  // on the origin.
  const Vector2 lo{-pivot.x * s.x, -pivot.y * s.y};
  return {lo, lo + s};
}

WorldBounds WorldSprite::bounds() const {
  const auto [lo, hi] = LocalRect();
  const Transform& t = transform();
  // All four corners are needed, since under a rotation any of them can be the outermost.
  return BoundsOf({t.LocalToWorld({lo.x, lo.y, 0}), t.LocalToWorld({hi.x, lo.y, 0}),
                   t.LocalToWorld({hi.x, hi.y, 0}), t.LocalToWorld({lo.x, hi.y, 0})},
                  t.position());
}

void WorldSprite::Emit(DrawList& list, const WorldProjection& projection) const {
  if (sprite.empty() || color.a <= 0) return;
  const auto [lo, hi] = LocalRect();
  const Transform& t = transform();
  // The picture's corners on screen tell its size, its turn and whether it is mirrored, so
  // any placement (rotations about x or y included) draws as the transform says.
  const Point2 p0 = projection.ToPixels(t.LocalToWorld({lo.x, lo.y, 0}));
  const Point2 p1 = projection.ToPixels(t.LocalToWorld({hi.x, lo.y, 0}));
  const Point2 p3 = projection.ToPixels(t.LocalToWorld({lo.x, hi.y, 0}));
  const Point2 ex{p1.x - p0.x, p1.y - p0.y};
  const Point2 ey{p3.x - p0.x, p3.y - p0.y};
  const float w = std::hypot(ex.x, ex.y);
  const float h = std::hypot(ey.x, ey.y);
  // A sprite scaled to nothing or seen edge-on has no area, and its angle would be meaningless.
  if (w < 0.01f || h < 0.01f) return;
  // On the y-down screen an unmirrored picture has its local up pointing up: cross(ex, ey) < 0.
  const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
  // p1 and p3 are opposite corners, so their midpoint is the centre.
  const Point2 center{(p1.x + p3.x) * 0.5f, (p1.y + p3.y) * 0.5f};

  SpriteCommand c;
  c.sprite = sprite;
  // The rectangle as it is before turning; the turn is passed separately in c.rotation.
  c.rect = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  c.color = color;
  // The angle of the picture's bottom edge on the y-down screen. A turn of 45 degrees
  // counter-clockwise in the world gives an edge along (1, -1) and so -45.
  c.rotation = std::atan2(ex.y, ex.x) * 180.0f / std::numbers::pi_v<float>;
  c.flipX = flipX;
  // The angle follows the local x axis, so any mirroring is left to the y axis. A negative x scale
  // gives a half turn plus a y flip, which together mirror left to right. If flipY is also set,
  // the two flips cancel.
  c.flipY = flipY != mirrored;
  if (drawMode == SpriteDrawMode::Sliced) {
    c.type = ImageType::Sliced;
    const SpriteMetrics& info = metrics_.Get(sprite);
    // The border keeps its natural world size: design pixels at kPixelsPerUnit, times the
    // camera's zoom.
    const float k = projection.pixelsPerUnit / kPixelsPerUnit;
    // The order here is left, bottom, right, top.
    c.border = {info.border.left * k, info.border.bottom * k, info.border.right * k, info.border.top * k};
  }
  list.Add(std::move(c));
}

// ---- WorldLine ----

void WorldLine::SetPointCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

Vector3 WorldLine::PointAt(int index) const {
  // An index out of range gives the zero vector, and SetPoint ignores one, so neither grows the
  // line.
  return index >= 0 && index < pointCount() ? points_[static_cast<size_t>(index)] : Vector3{};
}

void WorldLine::SetPoint(int index, Vector3 point) {
  if (index >= 0 && index < pointCount()) points_[static_cast<size_t>(index)] = point;
}

std::vector<Vector3> WorldLine::WorldPoints() const {
  // World-space points are used as they are and do not follow the object.
  if (worldSpace) return points_;
  std::vector<Vector3> points;
  points.reserve(points_.size());
  for (const Vector3& p : points_) points.push_back(transform().LocalToWorld(p));
  return points;
}

WorldBounds WorldLine::bounds() const { return BoundsOf(WorldPoints(), transform().position()); }

void WorldLine::Emit(DrawList& list, const WorldProjection& projection) const {
  const std::vector<Vector3> world = WorldPoints();
  // One point makes no line, and the division by n - 1 below needs at least two.
  if (world.size() < 2) return;
  const size_t n = world.size();
  std::vector<Point2> points;
  std::vector<float> widths;
  std::vector<Color> colours;
  points.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // Width and colour blend by point number, not by length: three points get 0, 0.5 and 1 however
    // they are spaced.
    const float f = static_cast<float>(i) / static_cast<float>(n - 1);
    points.push_back(projection.ToPixels(world[i]));
    widths.push_back((widthAtStart + (widthAtEnd - widthAtStart) * f) * projection.pixelsPerUnit);
    colours.push_back(LerpColor(colorAtStart, colorAtEnd, f) * material.color);
  }
  if (material.texture.empty()) {
    LineCommand c;
    // The vectors can be moved out because this branch returns before the textured code reads
    // them.
    c.points = std::move(points);
    c.widths = std::move(widths);
    c.colors = std::move(colours);
    c.loop = closed;
    list.Add(std::move(c));
    return;
  }
  // A textured line is a strip of quads with u running along the line's length.
  MeshCommand m;
  m.sprite = material.texture;
  // Starts from an empty list, as exactly one colour per vertex is added below.
  m.colors.clear();
  float travelled = 0;
  float total = 0;
  // The whole length in pixels is needed first, so that u can be a share of it.
  for (size_t i = 1; i < n; ++i) total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour, which evens out the
    // joint; the end points stand in for their missing neighbour.
    const Point2 prev = points[i == 0 ? 0 : i - 1];
    const Point2 next = points[i + 1 < n ? i + 1 : n - 1];
    Point2 dir{next.x - prev.x, next.y - prev.y};
    const float len = std::hypot(dir.x, dir.y);
    // When the neighbours coincide dir stays zero, and the strip narrows to a point there instead
    // of dividing by zero.
    if (len > 0) dir = {dir.x / len, dir.y / len};
    // Half the width at right angles to the line: dir (1, 0) and width 4 give (0, 2), one vertex
    // on each side.
    const Point2 side{-dir.y * widths[i] * 0.5f, dir.x * widths[i] * 0.5f};
    if (i > 0) travelled += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    // A quarter of the way along, with textureScale.x 4 and no offset, u is 1, so the texture
    // spans 0 to 4 over the line.
    const float u = (total > 0 ? travelled / total : 0) * material.textureScale.x + material.textureOffset.x;
    m.vertices.push_back({points[i].x + side.x, points[i].y + side.y});
    m.vertices.push_back({points[i].x - side.x, points[i].y - side.y});
    m.uv.push_back({u, material.textureOffset.y});
    m.uv.push_back({u, material.textureOffset.y + material.textureScale.y});
    m.colors.push_back(colours[i]);
    m.colors.push_back(colours[i]);
    if (i > 0) {
      // Point i owns vertices 2i and 2i + 1. For i = 1, a is 0 and the quad is made of triangles
      // 0, 1, 2 and 1, 3, 2, which share the edge 1-2.
      const int a = static_cast<int>(2 * (i - 1));
      m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  list.Add(std::move(m));
}

// ---- WorldMesh ----

void WorldMesh::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles,
                        std::vector<Vector2> newUv) {
  vertices = std::move(newVertices);
  triangles = std::move(newTriangles);
  // Without texture coordinates the local x and y serve, so one texture repeat spans one unit at
  // scale 1. This reads the member vertices, which must be assigned first.
  if (newUv.empty()) {
    newUv.reserve(vertices.size());
    for (const Vector3& v : vertices) newUv.push_back({v.x, v.y});
  }
  uv = std::move(newUv);
}

Material& WorldMesh::material(int index) {
  // Creates a first material on demand, so there is one to return; an index out of range is
  // clamped to the nearest. The reference holds only until the materials list is changed.
  if (materials.empty()) materials.emplace_back();
  return materials[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(materials.size()) - 1))];
}

WorldBounds WorldMesh::bounds() const {
  std::vector<Vector3> world;
  world.reserve(vertices.size());
  for (const Vector3& v : vertices) world.push_back(transform().LocalToWorld(v));
  return BoundsOf(world, transform().position());
}

void WorldMesh::Emit(DrawList& list, const WorldProjection& projection) const {
  if (vertices.empty() || triangles.size() < 3) return;
  const int count = static_cast<int>(vertices.size());
  std::vector<Point2> pixels;
  pixels.reserve(vertices.size());
  // Projected once here, then copied into the command of each material.
  for (const Vector3& v : vertices) pixels.push_back(projection.ToPixels(transform().LocalToWorld(v)));
  std::vector<int> indices;
  indices.reserve(triangles.size());
  // Triangles that name a missing vertex are dropped rather than read out of range.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    indices.insert(indices.end(), {a, b, c});
  }
  if (indices.empty()) return;
  // Each material draws the whole mesh again, in list order; with no materials nothing is added.
  for (const Material& mat : materials) {
    MeshCommand m;
    m.vertices = pixels;
    m.indices = indices;
    m.sprite = mat.texture;
    // Vertex colours count only when there is one for each vertex; otherwise the material's colour
    // alone covers the mesh.
    if (colors.size() == vertices.size()) {
      m.colors.clear();
      for (const Color& c : colors) m.colors.push_back(c * mat.color);
    } else {
      m.colors = {mat.color};
    }
    if (!mat.texture.empty()) {
      m.uv.reserve(vertices.size());
      for (int i = 0; i < count; ++i) {
        // Vertices beyond the end of uv use (0, 0), so a short list is not read out of range.
        const Vector2 t = i < static_cast<int>(uv.size()) ? uv[static_cast<size_t>(i)] : Vector2{};
        const Vector2 s = Vector2::Scale(t, mat.textureScale) + mat.textureOffset;
        // v is turned over after scale and offset: 0.25 becomes 0.75.
        m.uv.push_back({s.x, 1.0f - s.y});
      }
    }
    list.Add(std::move(m));
  }
}

}  // namespace engine
