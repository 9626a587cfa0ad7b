#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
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
  return Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  for (const Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint(world) : world);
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

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(p->localScale_, s);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return localToWorldMatrix().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return worldToLocalMatrix().MultiplyPoint(world);
}

Vector3 Transform::TransformDirection(Vector3 local) const { return rotation() * local; }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  object().SetParent(parent ? &parent->object() : nullptr, keepWorld);
}

// --- rect data ---

void RectData::SetOffsetMin(Vector2 v) {
  Vector2 max = offsetMax();
  sizeDelta = max - v;
  anchoredPosition = v + Vector2::Scale(sizeDelta, pivot);
}

void RectData::SetOffsetMax(Vector2 v) {
  Vector2 min = offsetMin();
  sizeDelta = v - min;
  anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetData(const RectData& data) {
  data_ = data;
  Touch();
}
void RectTransform::SetAnchorMin(Vector2 v) {
  data_.anchorMin = v;
  Touch();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  data_.anchorMax = v;
  Touch();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  data_.anchorMin = min;
  data_.anchorMax = max;
  Touch();
}
void RectTransform::SetPivot(Vector2 v) {
  data_.pivot = v;
  Touch();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  data_.anchoredPosition = v;
  Touch();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  data_.sizeDelta = v;
  Touch();
}
void RectTransform::SetOffsetMin(Vector2 v) {
  data_.SetOffsetMin(v);
  Touch();
}
void RectTransform::SetOffsetMax(Vector2 v) {
  data_.SetOffsetMax(v);
  Touch();
}

}  // namespace engine
