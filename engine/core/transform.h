// Placement of an object: local position, rotation and scale relative to its parent, and the
// world placement derived from the parent chain.
//
// Every object carries exactly one Transform as its first component; UI objects carry a
// RectTransform (a Transform with rect layout data) in its place. The hierarchy itself (parent,
// children, sibling order) lives on Object; the transform only reads it.
//
// The local-to-world matrix is kept between reads. Every placement change of a transform, and
// every move of its object under another parent, marks its own matrix and those of everything
// below it as stale; a stale matrix is rebuilt on its next read from the parent's (itself
// rebuilt first if stale). The marking stops at a transform already stale: whatever lies below
// a stale transform is stale too, since a matrix is only ever rebuilt after its parent's. So a
// change costs a walk of the subtree once until the next read, and a read of an unchanged
// chain costs nothing; a change elsewhere in the scene (another branch, a sibling) leaves the
// matrix alone.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Transform : public Component {
 public:
  // Local placement.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  // The Euler angles last set are returned as set (so 180 about x reads back as 180, 0, 0);
  // after a rotation set as a quaternion they are derived from it.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale as far as it can be told apart from rotation (exact without shear).
  Vector3 worldScale() const;

  Matrix4x4 localMatrix() const;
  // Kept between reads and rebuilt only after a change at or above this transform (see the
  // top of this file). Built root first: the parent's world matrix times the local one.
  Matrix4x4 localToWorldMatrix() const;
  // Whether the world matrix is kept as it is (false: it is rebuilt on its next read).
  bool HasCurrentWorldMatrix() const { return !worldStale_; }
  Matrix4x4 worldToLocalMatrix() const;
  // A point in this transform's local space taken into world space, and back.
  Vector3 LocalToWorld(Vector3 local) const;
  Vector3 WorldToLocal(Vector3 world) const;

  // Moves the owning object under `parent` (nullptr: to the root of its scene). With
  // `keepWorld` the world placement is kept and the local one recomputed; without it the local
  // placement is kept as it is. Same as Object::SetParent.
  void SetParent(Transform* parent, bool keepWorld = true);
  Transform* parent() const;

  // Bumped by every placement change of this transform and by every move of its object under
  // another parent; layout code compares it to skip work. Changes above this transform do not
  // bump it (they only make its world matrix stale).
  std::uint64_t version() const { return version_; }

 protected:
  void Touch() {
    ++version_;
    WorldChanged();
  }
  // Sets the local position without the hook below (for a rect transform placed by its data).
  void PlaceLocal(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  // Called after the local position was set through the transform.
  virtual void LocalPositionChanged() {}
  // Called when the object came under another parent (or was just made under one).
  // `keepWorld`: the world placement was kept, so the local position is already the new one.
  virtual void ParentChanged(bool keepWorld) { (void)keepWorld; }

  friend class Object;
  friend class TemplateBuilder;
  friend struct RuntimeState;

 private:
  // Marks this world matrix and all below it stale; stops at one already stale.
  void WorldChanged() {
    if (!worldStale_) MarkWorldStale();
  }
  // The same without the stop at this transform: for a parent change, and for a transform
  // that took the place of another over children whose matrices are still kept.
  void MarkWorldStale();
  // Called by Object once its object came under another parent (or none).
  void Reparented() {
    ++version_;
    MarkWorldStale();
  }

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localEuler_{};
  bool eulerValid_ = true;
  Vector3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
  mutable Matrix4x4 world_;
  mutable bool worldStale_ = true;
};

// A transform with rect layout data. Its local position and its rect data are kept in step at
// every change, so any placement read is current: a change of the rect data (or of the
// parent's rectangle) moves the pivot where the data puts it, and a move through the
// transform (a tween of the position) is taken into the anchored position at once. The z of
// the local position is the transform's own. Corners, screen points and hits are in
// engine/ui/rect_layout.h.
class RectTransform : public Transform {
 public:
  // The rectangle in own local space (relative to the pivot), inside the parent's.
  UiRect rect() const { return LocalRect(data_, ParentRect()); }
  // The parent's rectangle in the parent's local space: an empty rect at the origin when the
  // parent is no rect transform (or there is none).
  UiRect ParentRect() const;

  const RectData& data() const { return data_; }
  void SetData(const RectData& data);

  Vector2 anchorMin() const { return data_.anchorMin; }
  Vector2 anchorMax() const { return data_.anchorMax; }
  Vector2 pivot() const { return data_.pivot; }
  Vector2 anchoredPosition() const { return data_.anchoredPosition; }
  Vector2 sizeDelta() const { return data_.sizeDelta; }
  Vector2 offsetMin() const { return data_.offsetMin(); }
  Vector2 offsetMax() const { return data_.offsetMax(); }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

 protected:
  void LocalPositionChanged() override;
  void ParentChanged(bool keepWorld) override;

 private:
  // Sets the rect data and moves this transform and every rect below it whose rectangle
  // depends on this one.
  void Apply(const RectData& data);
  // Puts the pivot where the rect data says inside `parentRect`.
  void PlaceIn(const UiRect& parentRect);
  // Re-places the rect children after this rectangle went from `before` to `after`; with
  // `force` all of them and their own children, whatever changed.
  void PlaceChildren(const UiRect& before, const UiRect& after, bool force);

  RectData data_;
};

}  // namespace engine
