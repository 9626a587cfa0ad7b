// A slider: a value between a minimum and a maximum, shown by a fill rectangle and a handle,
// set by code or by pressing and dragging along its rectangle.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Signal<float> onValueChanged{"Slider.onValueChanged"};
  Direction direction = Direction::LeftToRight;
  // The fill stretches from the start to the value; the handle sits at the value. Either may
  // be empty. Their anchors are set by the slider.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range (0 at the minimum).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEvent& e);
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
};

}  // namespace engine
