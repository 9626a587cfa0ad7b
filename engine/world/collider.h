// Colliders: shapes on objects that point and ray queries find (picking cells and pieces).
//
// A collider's shape is given in its object's local space (x, y; z is ignored) and follows the
// object's transform, rotation and scale included. Only enabled colliders on objects active in
// the hierarchy are found. Each belongs to its object's layer, and queries take a mask of layers
// (`Layers::Mask(layer)`, or'ed together; kAllLayers by default).
//
// Queries (see WorldQuery) return hits nearest to the camera first: the smaller world z, then
// the collider enabled last, which is what a player tapping on stacked pieces expects.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class Collider : public Component {
 public:
  ~Collider() override;

  // Offset of the shape from the object's origin, in local units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // True when the world point lies inside (edges count as inside).
  bool ContainsPoint(Vector2 worldPoint) const;
  // The first crossing of the ray origin + t * direction (unit length, t in [0, maxDistance])
  // with the shape's outline; t = 0 when the origin is inside.
  struct Crossing {
    float distance = 0;
    Vector2 normal;
  };
  std::optional<Crossing> CastRay(Vector2 origin, Vector2 direction, float maxDistance) const;

  // The world-space box around the shape.
  struct Bounds {
    Vector2 min;
    Vector2 max;
  };
  Bounds WorldBounds() const;

  // Registration order among the enabled colliders (the later, the nearer on a tie).
  std::uint64_t enableOrder() const { return enableOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // In local space: inside test, first crossing (t along the local direction), and the corner
  // points of the shape (for bounds).
  virtual bool ContainsLocal(Vector2 p) const = 0;
  virtual std::optional<Crossing> CastLocal(Vector2 origin, Vector2 direction) const = 0;
  virtual std::vector<Vector2> OutlineLocal() const = 0;

  Vector2 offset_;

 private:
  std::uint64_t enableOrder_ = 0;
};

class BoxCollider : public Collider {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

 protected:
  bool ContainsLocal(Vector2 p) const override;
  std::optional<Crossing> CastLocal(Vector2 origin, Vector2 direction) const override;
  std::vector<Vector2> OutlineLocal() const override;

 private:
  Vector2 size_{1, 1};
};

// A circle; under a non-uniform scale its radius follows the larger of the x and y scales.
class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

 protected:
  bool ContainsLocal(Vector2 p) const override;
  std::optional<Crossing> CastLocal(Vector2 origin, Vector2 direction) const override;
  std::vector<Vector2> OutlineLocal() const override;

 private:
  float radius_ = 0.5f;
};

// One or more closed paths; a point is inside by the even-odd rule over all of them, so an
// inner path cuts a hole. Paths can be set at run time.
class PolygonCollider : public Collider {
 public:
  int PathCount() const { return static_cast<int>(paths_.size()); }
  void ResizePaths(int count);
  const std::vector<Vector2>& PathAt(int index) const;
  // Sets path `index`, adding paths up to it when needed.
  void SetPath(int index, std::vector<Vector2> points);
  // Makes the collider a single path.
  void SetPoints(std::vector<Vector2> points);

 protected:
  bool ContainsLocal(Vector2 p) const override;
  std::optional<Crossing> CastLocal(Vector2 origin, Vector2 direction) const override;
  std::vector<Vector2> OutlineLocal() const override;

 private:
  std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

// Queries over every enabled collider.
struct CastHit {
  Collider* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  // distance / maxDistance (0 for a zero-direction cast or an unlimited one).
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class WorldQuery {
 public:
  // The nearest collider under the point, or nullptr.
  static Collider* At(Vector2 point, std::uint32_t layerMask = kAllLayers);
  static std::vector<Collider*> AllAt(Vector2 point, std::uint32_t layerMask = kAllLayers);

  // A cast from `origin` along `direction` up to `maxDistance` (infinite by default). A zero
  // direction asks what is at the origin: the hits are the colliders that contain it.
  static CastHit Cast(Vector2 origin, Vector2 direction, float maxDistance = -1,
                        std::uint32_t layerMask = kAllLayers);
  // Every hit, nearest along the ray first (for a zero direction: nearest to the camera).
  static std::vector<CastHit> CastAll(Vector2 origin, Vector2 direction, float maxDistance = -1,
                                        std::uint32_t layerMask = kAllLayers);

  // The enabled colliders (for tools and tests).
  static const std::vector<Collider*>& All();
};

}  // namespace engine
