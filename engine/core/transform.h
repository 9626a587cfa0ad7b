// Placement of an object: local position, rotation and scale relative to its parent, and the
// world placement derived from the parent chain.
//
// Every object carries exactly one Transform as its first component; UI objects carry a
// RectTransform (a Transform with rect layout data) in its place. The hierarchy itself (parent,
// children, sibling order) lives on Object; the transform only reads it.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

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
  Vector3 lossyScale() const;

  Matrix4x4 localMatrix() const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;

  // Moves the owning object under `parent` (nullptr: to the root of its scene). With
  // `keepWorld` the world placement is kept and the local one recomputed; without it the local
  // placement is kept as it is. Same as Object::SetParent.
  void SetParent(Transform* parent, bool keepWorld = true);
  Transform* parent() const;

  // Bumped by every placement change of this transform; layout code compares it to skip work.
  std::uint64_t version() const { return version_; }

 protected:
  void Touch() { ++version_; }

 private:
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localEuler_{};
  bool eulerValid_ = true;
  Vector3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
};

// The layout data of a UI rectangle, as a plain value so that layout code (engine/ui) can
// compute with it freely. Offsets are the rectangle's corners relative to its anchors:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
struct RectData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  Vector2 offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
  }
  // Set one corner, keeping the other corner where it is.
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  bool operator==(const RectData&) const = default;
};

// A transform with rect layout data. The rect maths (the rect in local space, world corners,
// screen points into the rect's plane) belongs to the UI module, which computes it from
// `data()` and the parent's rect.
class RectTransform : public Transform {
 public:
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

 private:
  RectData data_;
};

}  // namespace engine
