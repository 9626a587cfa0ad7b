/*
 * Keeps local placement as the stored truth and derives world placement from the parent chain on
 * demand. Setters call Touch, which bumps the version and spreads staleness downward; matrix reads
 * rebuild from the root down. Rect transforms hold data_ as well: its setters go through Apply,
 * which moves the pivot and then re-places the rect children if the rectangle changed.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
  // Comes after the assignment because a rect transform reads localPosition() in this hook to work
  // out its anchored position.
  LocalPositionChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  eulerValid_ = false;
  Touch();
}

Vector3 Transform::localEulerAngles() const {
  return eulerValid_ ? localEuler_ : localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localRotation_ = Quaternion::Euler(degrees);
  localEuler_ = degrees;
  eulerValid_ = true;
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

Transform* Transform::parent() const {
  Object* p = object().parent();
  return p ? &p->transform() : nullptr;
}

Matrix4x4 Transform::localMatrix() const {
  return Matrix4x4::FromPlacement(localPosition_, localRotation_, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  if (worldStale_) {
    const Transform* p = parent();
    // The parent rebuilds itself first if stale, so once the flag clears here every matrix above
    // is current too. WorldChanged relies on that when it stops at a stale transform.
    world_ = p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
    worldStale_ = false;
  }
  return world_;
}

void Transform::MarkWorldStale() {
  worldStale_ = true;
  const Object& o = object();
  const int n = o.childCount();
  for (int i = 0; i < n; ++i) {
    if (Object* child = o.GetChild(i)) child->transform().WorldChanged();
  }
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix().ApplyToPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  // Going through SetLocalPosition keeps the version, the stale marks and a rect's anchored
  // position in step.
  SetLocalPosition(p ? p->worldToLocalMatrix().ApplyToPoint(world) : world);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::worldScale() const {
  Vector3 s = localScale_;
  // Scales multiply per axis and ignore rotation between levels: x scales of 3 here and 2 on the
  // parent give 6.
  for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(p->localScale_, s);
  return s;
}

Vector3 Transform::LocalToWorld(Vector3 local) const {
  return localToWorldMatrix().ApplyToPoint(local);
}

Vector3 Transform::WorldToLocal(Vector3 world) const {
  return worldToLocalMatrix().ApplyToPoint(world);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  object().SetParent(parent ? &parent->object() : nullptr, keepWorld);
}

// --- rect transforms ---

UiRect RectTransform::ParentRect() const {
  Object* p = object().parent();
  RectTransform* parentRect = p ? p->rectTransform() : nullptr;
  // rect() asks for its own ParentRect in turn, so this climbs until a parent has no rect
  // transform.
  return parentRect ? parentRect->rect() : UiRect{};
}

void RectTransform::LocalPositionChanged() {
  const Vector3 at = localPosition();
  data_.anchoredPosition = AnchoredPositionFor(data_, ParentRect(), {at.x, at.y});
}

void RectTransform::PlaceIn(const UiRect& parentRect) {
  const Vector2 at = PivotPosition(data_, parentRect);
  const Vector3 local = localPosition();
  if (at.x == local.x && at.y == local.y) return;
  // Past SetLocalPosition: the data decides here, so the anchored position stays as it is.
  PlaceLocal({at.x, at.y, local.z});
}

void RectTransform::PlaceChildren(const UiRect& before, const UiRect& after, bool force) {
  if (!force && before == after) return;
  const int n = object().childCount();
  for (int i = 0; i < n; ++i) {
    Object* child = object().GetChild(i);
    RectTransform* c = child ? child->rectTransform() : nullptr;
    // Rects below a child without a rect transform lay out in an empty rect, so they do not depend
    // on this one.
    if (c == nullptr) continue;
    c->PlaceIn(after);
    // The child's old and new rectangles become the pair for the next level; without force, equal
    // ones end the walk there.
    c->PlaceChildren(LocalRect(c->data_, before), LocalRect(c->data_, after), force);
  }
}

void RectTransform::Apply(const RectData& data) {
  const UiRect parentRect = ParentRect();
  // Taken before data_ is overwritten, or the children would see no change and stay where they
  // were.
  const UiRect before = LocalRect(data_, parentRect);
  data_ = data;
  // PlaceIn returns without touching when the pivot stays put, so a change of size alone has to
  // bump the version here.
  Touch();
  PlaceIn(parentRect);
  PlaceChildren(before, LocalRect(data_, parentRect), false);
}

void RectTransform::ParentChanged(bool keepWorld) {
  const UiRect parentRect = ParentRect();
  if (keepWorld) {
    LocalPositionChanged();
  } else {
    PlaceIn(parentRect);
  }
  const UiRect own = LocalRect(data_, parentRect);
  // The same rectangle twice would end the walk at once; force carries it through the whole rect
  // subtree.
  PlaceChildren(own, own, true);
}

void RectTransform::SetData(const RectData& data) { Apply(data); }
void RectTransform::SetAnchorMin(Vector2 v) {
  RectData d = data_;
  // The single-value setters edit a copy, since Apply still needs the old data_ to compute the
  // previous rectangle.
  d.anchorMin = v;
  Apply(d);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  RectData d = data_;
  d.anchorMax = v;
  Apply(d);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  RectData d = data_;
  d.anchorMin = min;
  d.anchorMax = max;
  Apply(d);
}
void RectTransform::SetPivot(Vector2 v) {
  RectData d = data_;
  d.pivot = v;
  Apply(d);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  RectData d = data_;
  d.anchoredPosition = v;
  Apply(d);
}
void RectTransform::SetSizeDelta(Vector2 v) {
  RectData d = data_;
  d.sizeDelta = v;
  Apply(d);
}
void RectTransform::SetOffsetMin(Vector2 v) {
  RectData d = data_;
  d.SetOffsetMin(v);
  Apply(d);
}
void RectTransform::SetOffsetMax(Vector2 v) {
  RectData d = data_;
  d.SetOffsetMax(v);
  Apply(d);
}

}  // namespace engine
