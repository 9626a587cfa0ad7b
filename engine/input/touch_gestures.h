// The touch-gesture layer: per-finger touch start, held (every frame while down, moved or
// not) and touch up, each with the screen position, the movement since the previous event,
// whether the finger is over the UI, and what it picked when it went down.
//
// The picked object is the topmost world object with a collider under the finger when it
// touched (found through the world picker), and the picked UI element the top widget; both
// stay the same for the whole touch, however far the finger moves, so a dragged piece stays
// picked until it is let go.
//
// Handlers are registered per owner component and called in registration order; a handler
// whose owner is destroyed is dropped, one whose owner is inactive is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class Object;

// How screen points reach the world: implemented over the world module's camera and collider
// queries. Without one, screen points are taken as world points and nothing is picked.
class WorldPicker {
 public:
  virtual ~WorldPicker() = default;
  // The world point under a screen point at the depth (z) of `depthFrom`.
  virtual Vector3 ScreenToWorld(Vector2 screen, Vector3 depthFrom) const = 0;
  // The object picked at a screen point, or nullptr.
  virtual Object* Pick(Vector2 screen) const = 0;
};

struct Gesture {
  int fingerIndex = 0;
  Vector2 position;       // screen pixels, y up
  Vector2 startPosition;  // where the finger went down
  Vector2 deltaPosition;  // since the previous event of this touch
  double actionTime = 0;  // seconds the finger has been down
  bool overUi = false;
  Handle<Object> pickedWorld;
  Handle<Object> pickedUi;

  // The world point under the finger at the depth of `depthFrom` (a world position).
  Vector3 WorldPoint(Vector3 depthFrom) const;
};

enum class GestureKind { Down, Held, Up };

using GestureToken = std::uint64_t;

class TouchGestures {
 public:
  static TouchGestures& Instance();

  GestureToken On(GestureKind kind, Component& owner, std::function<void(const Gesture&)> handler);
  bool Remove(GestureToken token);
  // Removes every handler of the owner (on disable or destroy).
  void RemoveAll(const Component& owner);

  void SetWorldPicker(std::shared_ptr<WorldPicker> picker) { picker_ = std::move(picker); }
  const std::shared_ptr<WorldPicker>& worldPicker() const { return picker_; }

  // Fires this frame's gestures from the input's touches. Called by the input phase hook.
  void Process();
  // Drops every handler and touch (tests).
  void Reset();

 private:
  struct Entry {
    GestureToken token;
    GestureKind kind;
    Handle<Component> owner;
    std::function<void(const Gesture&)> handler;
  };
  void Fire(GestureKind kind, const Gesture& g);

  std::vector<Entry> entries_;
  std::map<int, Gesture> touches_;
  std::shared_ptr<WorldPicker> picker_;
  GestureToken last_ = 0;
};

}  // namespace engine
