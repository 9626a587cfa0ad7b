// Typed tweens: of any value through a getter and a setter, and of transforms (move, rotate,
// scale, jump, follow a path, rect size). UI widgets and world renderers have theirs in
// ui_tweens.h and world_tweens.h, audio volume in audio_tweens.h.
//
// Every tween of a component holds a handle to it: once the component or its object is
// destroyed, the tween dies quietly at its next step. All of them start from the value the
// target has when the tween starts (after its delay) and take the default ease unless given one.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/motion/path.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"

namespace engine {

class Transform;
class RectTransform;

namespace detail {
// Unclamped interpolation, so that back and elastic eases overshoot their end values.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline double Interpolate(double a, double b, float t) { return a + (b - a) * t; }
inline int Interpolate(int a, int b, float t) {
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace detail

// Any value with an interpolation (float, double, int, Vector2, Vector3, Color): from what
// `get` reads at the start to `to`.
template <class T>
Tween TweenValue(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  auto from = std::make_shared<T>();
  return MakeTween(
      duration, [get = std::move(get), from] { *from = get(); },
      [set = std::move(set), from, to](float f) { set(detail::Interpolate(*from, to, f)); });
}

inline Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                        float duration) {
  return TweenValue<float>(std::move(get), std::move(set), to, duration);
}
inline Tween TweenInt(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
  return TweenValue<int>(std::move(get), std::move(set), to, duration);
}

// Counts from `from` to `to`, showing each whole number as it is reached (a coin total).
Tween CountUp(int from, int to, float duration, std::function<void(int)> show);

// Makes the tween die with the target of the handle.
template <class T>
Tween& BindTarget(Tween& tween, const Handle<T>& target) {
  return tween.Target([target] { return target.IsAlive(); });
}

// A tween of one value of a component: read when it starts, written through a handle, and
// dying with the component.
template <class C, class T, class Get, class Set>
Tween ComponentTween(C& component, T to, float duration, Get get, Set set) {
  Handle<C> handle(&component);
  auto from = std::make_shared<T>();
  Tween tween = MakeTween(
      duration,
      [handle, from, get] {
        if (C* c = handle.Get()) *from = get(*c);
      },
      [handle, from, to, set](float f) {
        if (C* c = handle.Get()) set(*c, detail::Interpolate(*from, to, f));
      });
  return BindTarget(tween, handle);
}

enum class Axis { X, Y, Z };

// ---- Transforms ----

Tween MoveTo(Transform& transform, Vector3 to, float duration);
Tween MoveAxisTo(Transform& transform, Axis axis, float to, float duration);
inline Tween MoveXTo(Transform& t, float x, float d) { return MoveAxisTo(t, Axis::X, x, d); }
inline Tween MoveYTo(Transform& t, float y, float d) { return MoveAxisTo(t, Axis::Y, y, d); }
inline Tween MoveZTo(Transform& t, float z, float d) { return MoveAxisTo(t, Axis::Z, z, d); }
Tween LocalMoveTo(Transform& transform, Vector3 to, float duration);
Tween LocalMoveAxisTo(Transform& transform, Axis axis, float to, float duration);
inline Tween LocalMoveXTo(Transform& t, float x, float d) { return LocalMoveAxisTo(t, Axis::X, x, d); }
inline Tween LocalMoveYTo(Transform& t, float y, float d) { return LocalMoveAxisTo(t, Axis::Y, y, d); }
inline Tween LocalMoveZTo(Transform& t, float z, float d) { return LocalMoveAxisTo(t, Axis::Z, z, d); }

// Rotations in Euler degrees. Shortest turns each axis by at most 180 degrees towards the end
// angle; Beyond360 turns by the plain difference, so 0 to 720 spins twice.
enum class RotateMode { Shortest, Beyond360 };
Tween RotateTo(Transform& transform, Vector3 euler, float duration,
               RotateMode mode = RotateMode::Shortest);
Tween LocalRotateTo(Transform& transform, Vector3 euler, float duration,
                    RotateMode mode = RotateMode::Shortest);
// Turns the local rotation by `delta` degrees from where it is when the tween starts, any
// number of turns.
Tween RotateBy(Transform& transform, Vector3 delta, float duration);

Tween ScaleTo(Transform& transform, Vector3 to, float duration);
inline Tween ScaleTo(Transform& t, float uniform, float d) { return ScaleTo(t, Vector3{uniform, uniform, uniform}, d); }

// Moves to `to` in `jumps` hops of `power` world units high (local position when `local`).
Tween JumpTo(Transform& transform, Vector3 to, float power, int jumps, float duration,
             bool local = false);

// Moves at constant speed from where the transform is when the tween starts through every
// point in order (a first point equal to the start is not walked twice).
Tween PathTo(Transform& transform, std::vector<Vector3> points, float duration,
             PathKind kind = PathKind::Linear, bool local = false);

Tween SizeDeltaTo(RectTransform& rect, Vector2 to, float duration);

}  // namespace engine
