// Things drawn in the 2D world: sprites, lines, meshes (and particle bursts, particles.h).
//
// Every renderer belongs to a sorting layer (by name, ranked as the canvases' layers are) and
// has a sorting order within it; cameras draw their renderers by layer rank, then order, then
// the order in which they were enabled. Sizes are world units: a sprite's natural size is its
// picture's design size at kPixelsPerUnit pixels per unit.
//
// In the draw phase each camera turns its renderers into draw-list commands in screen pixels
// (see world_drawing.h); renderers themselves keep only their data.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_metrics.h"

namespace engine {

class WorldCamera;

inline constexpr float kPixelsPerUnit = 100.0f;

// Maps world points onto the draw list's pixels for one camera.
struct WorldProjection {
  const WorldCamera* camera = nullptr;
  float screenHeight = 0;
  float pixelsPerUnit = 1;  // screen pixels per world unit
  Point2 ToPixels(Vector3 world) const;
};

struct WorldBounds {
  Vector3 center;
  Vector3 size;
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
};

class WorldRenderer : public Component {
 public:
  ~WorldRenderer() override;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Appends this renderer's commands; the caller has set the sort key.
  virtual void Emit(DrawList& list, const WorldProjection& projection) const = 0;
  // The box the renderer covers in the world.
  virtual WorldBounds bounds() const = 0;

  std::uint64_t enableOrder() const { return enableOrder_; }
  // Enabled renderers of every camera, in no particular order.
  static const std::vector<WorldRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t enableOrder_ = 0;
};

enum class SpriteDrawMode { Simple, Sliced };

class WorldSprite : public WorldRenderer {
 public:
  std::string sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // The point of the picture at the object's origin, in fractions of its size (0, 0 is the
  // lower-left corner): (0, 0.5) draws an arrow from its tail.
  Vector2 pivot{0.5f, 0.5f};

  // The drawn size in local units: the picture's natural size in Simple mode, `SetSize` in
  // Sliced mode (the borders keep their natural width, the middle stretches).
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }
  // The picture's natural size in world units.
  Vector2 spriteSize() const;

  void Emit(DrawList& list, const WorldProjection& projection) const override;
  WorldBounds bounds() const override;

 private:
  std::pair<Vector2, Vector2> LocalRect() const;
  Vector2 size_{1, 1};
  mutable SpriteMetricsCache metrics_;
};

// A material: a colour, and a picture (by sprite name) tiled by a scale and offset.
struct Material {
  Color color = Color::White();
  std::string texture;
  Vector2 textureScale{1, 1};
  Vector2 textureOffset{0, 0};
};

class WorldLine : public WorldRenderer {
 public:
  // Points in world space, or in the object's local space when `worldSpace` is false.
  bool worldSpace = true;
  // Joins the last point back to the first.
  bool closed = false;
  float widthAtStart = 0.1f;
  float widthAtEnd = 0.1f;
  Color colorAtStart = Color::White();
  Color colorAtEnd = Color::White();
  // Multiplies the line's colours; a texture makes it a textured strip along its length.
  Material material;

  int pointCount() const { return static_cast<int>(points_.size()); }
  void SetPointCount(int count);
  Vector3 PointAt(int index) const;
  void SetPoint(int index, Vector3 point);
  void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }
  const std::vector<Vector3>& points() const { return points_; }
  void SetWidth(float width) { widthAtStart = widthAtEnd = width; }
  void SetColor(Color color) { colorAtStart = colorAtEnd = color; }

  void Emit(DrawList& list, const WorldProjection& projection) const override;
  WorldBounds bounds() const override;

 private:
  std::vector<Vector3> WorldPoints() const;
  std::vector<Vector3> points_;
};

// A triangle mesh in local space, drawn once per material (a colour fill under a textured
// overlay, for instance). `uv` runs 0..1 with v upwards.
class WorldMesh : public WorldRenderer {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  // One colour per vertex, or none (white).
  std::vector<Color> colors;
  std::vector<Material> materials{Material{}};

  // Replaces the geometry; uv, when empty, is taken from the vertices' x and y.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles,
               std::vector<Vector2> uv = {});

  Material& material(int index = 0);

  void Emit(DrawList& list, const WorldProjection& projection) const override;
  WorldBounds bounds() const override;
};

}  // namespace engine
