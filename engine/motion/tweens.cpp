/*
 * Builds the tweens that count numbers and that move, turn, scale and resize transforms. Each one
 * pairs two callbacks: the first reads the start value when the tween starts, the second gets the
 * eased fraction f and writes the matching value. They share what was read through a shared_ptr,
 * because the start value is not known yet when the tween is made. Plain values go through
 * ComponentTween; rotations, jumps and paths build their own pair with MakeTween and then bind it
 * to the component's handle.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {
namespace {

// Returns a reference into `v`, so one helper serves both to read an axis and to overwrite it in a
// local copy.
float& AxisOf(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

// The change from `from` to `to` on one axis: at most half a turn either way for Shortest.
float TurnDelta(float from, float to, RotateMode mode) {
  float delta = to - from;
  if (mode == RotateMode::Shortest) {
    // fmod keeps the sign of `delta` and leaves it within one turn, so a single correction is
    // enough. From 350 to 10 the difference is -340, which becomes +20. Both half turns come out
    // as +180, since -180 is moved up too.
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
  }
  return delta;
}

Vector3 Turn(Vector3 from, Vector3 to, RotateMode mode) {
  return {TurnDelta(from.x, to.x, mode), TurnDelta(from.y, to.y, mode), TurnDelta(from.z, to.z, mode)};
}

}  // namespace

// The last number shown is shared by both callbacks, so `show` runs only when the rounded value
// changes. No target is bound here: whatever `show` captures must stay valid while the tween
// plays, unless the caller binds one.
Tween CountUp(int from, int to, float duration, std::function<void(int)> show) {
  auto last = std::make_shared<int>(from);
  return MakeTween(
      duration, [show, from, last] {
        *last = from;
        // The start number has to be shown here, because the update below skips a value equal to
        // `*last`.
        if (show) show(from);
      },
      [show, from, to, last](float f) {
        // Rounds to the nearest whole number: from 0 to 10, f = 0.26 gives 2.6 and shows 3.
        // Numbers are skipped when a step covers more than one, and an overshooting ease can show
        // some beyond `to`.
        const int value = detail::Interpolate(from, to, f);
        if (value != *last) {
          *last = value;
          if (show) show(value);
        }
      });
}

Tween MoveTo(Transform& transform, Vector3 to, float duration) {
  return ComponentTween(transform, to, duration, [](Transform& t) { return t.position(); },
                        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween MoveAxisTo(Transform& transform, Axis axis, float to, float duration) {
  return ComponentTween(
      transform, to, duration, [axis](Transform& t) { Vector3 p = t.position(); return AxisOf(p, axis); },
      [axis](Transform& t, float v) {
        // The position is read again at each step and only one axis replaced, so tweens of the
        // other axes can run at the same time.
        Vector3 p = t.position();
        AxisOf(p, axis) = v;
        t.SetPosition(p);
      });
}

Tween LocalMoveTo(Transform& transform, Vector3 to, float duration) {
  return ComponentTween(transform, to, duration, [](Transform& t) { return t.localPosition(); },
                        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween LocalMoveAxisTo(Transform& transform, Axis axis, float to, float duration) {
  return ComponentTween(
      transform, to, duration,
      [axis](Transform& t) { Vector3 p = t.localPosition(); return AxisOf(p, axis); },
      [axis](Transform& t, float v) {
        Vector3 p = t.localPosition();
        AxisOf(p, axis) = v;
        t.SetLocalPosition(p);
      });
}

namespace {

// A rotation tween from the angles read at the start by the turn that `mode` gives.
Tween EulerTween(Transform& transform, float duration, std::function<Vector3(Transform&)> get,
                 std::function<void(Transform&, Vector3)> set,
                 std::function<Vector3(Vector3 from)> turn) {
  // The turn is worked out once, at the start, and kept as a difference instead of an end angle,
  // so turns of more than 360 degrees survive.
  Handle<Transform> handle(&transform);
  auto from = std::make_shared<Vector3>();
  auto delta = std::make_shared<Vector3>();
  Tween tween = MakeTween(
      duration,
      [handle, from, delta, get, turn] {
        if (Transform* t = handle.Get()) {
          *from = get(*t);
          *delta = turn(*from);
        }
      },
      [handle, from, delta, set](float f) {
        // Always computed from the stored start, not added to the current angles, so rounding
        // errors do not pile up from step to step.
        if (Transform* t = handle.Get()) set(*t, *from + *delta * f);
      });
  return BindTarget(tween, handle);
}

}  // namespace

Tween RotateTo(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  // With Shortest, an axis going from 350 to 10 turns by +20 and ends at 370, which is the same
  // direction as 10.
  return EulerTween(
      transform, duration, [](Transform& t) { return t.eulerAngles(); },
      [](Transform& t, Vector3 e) { t.SetEulerAngles(e); },
      [euler, mode](Vector3 from) { return Turn(from, euler, mode); });
}

Tween LocalRotateTo(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
  return EulerTween(
      transform, duration, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); },
      [euler, mode](Vector3 from) { return Turn(from, euler, mode); });
}

Tween RotateBy(Transform& transform, Vector3 delta, float duration) {
  // The start angles do not affect the turn, so the callback ignores them and `delta` is used
  // whole.
  return EulerTween(
      transform, duration, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); }, [delta](Vector3) { return delta; });
}

Tween ScaleTo(Transform& transform, Vector3 to, float duration) {
  return ComponentTween(transform, to, duration, [](Transform& t) { return t.localScale(); },
                        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween JumpTo(Transform& transform, Vector3 to, float power, int jumps, float duration, bool local) {
  Handle<Transform> handle(&transform);
  auto from = std::make_shared<Vector3>();
  // Zero or negative counts still make one hop.
  const int hops = std::max(1, jumps);
  Tween tween = MakeTween(
      duration,
      [handle, from, local] {
        if (Transform* t = handle.Get()) *from = local ? t->localPosition() : t->position();
      },
      [handle, from, to, power, hops, local](float f) {
        Transform* t = handle.Get();
        if (!t) return;
        // Each hop is a parabola over its share of the way, on top of the straight move.
        const float x = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(hops);
        // `g` is the fraction of the current hop. From f = 1 on it is zero, so the hop adds no
        // height at the end, even when the ease overshoots.
        const float g = f >= 1.0f ? 0.0f : x - std::floor(x);
        Vector3 p = detail::Interpolate(*from, to, f);
        // 4g(1 - g) is 0 at both ends of a hop and 1 in its middle, which makes `power` the peak
        // height. With 2 hops, f = 0.25 gives x = 0.5 and g = 0.5, the top of the first hop.
        p.y += power * 4.0f * g * (1.0f - g);
        if (local) {
          t->SetLocalPosition(p);
        } else {
          t->SetPosition(p);
        }
      });
  return BindTarget(tween, handle);
}

Tween PathTo(Transform& transform, std::vector<Vector3> points, float duration, PathKind kind,
             bool local) {
  Handle<Transform> handle(&transform);
  // Filled by the start callback, because the first point of the path is wherever the transform is
  // at that moment.
  auto path = std::make_shared<Path>();
  Tween tween = MakeTween(
      duration,
      [handle, path, points = std::move(points), kind, local] {
        Transform* t = handle.Get();
        if (!t) return;
        std::vector<Vector3> walk;
        walk.push_back(local ? t->localPosition() : t->position());
        for (const Vector3& p : points) {
          // The size test limits this to points that come before any other has been added; repeats
          // further along the path are kept.
          if (walk.size() == 1 && ApproximatelyEqual(p, walk.front(), 1e-6f)) continue;
          walk.push_back(p);
        }
        *path = Path(std::move(walk), kind);
      },
      [handle, path, local](float f) {
        Transform* t = handle.Get();
        if (!t || path->points().empty()) return;
        const Vector3 p = path->PointAt(f);
        if (local) {
          t->SetLocalPosition(p);
        } else {
          t->SetPosition(p);
        }
      });
  return BindTarget(tween, handle);
}

Tween SizeDeltaTo(RectTransform& rect, Vector2 to, float duration) {
  return ComponentTween(rect, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
                        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

}  // namespace engine
