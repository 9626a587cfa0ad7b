// The base of the widgets the player presses: an interactable flag and a colour transition
// that tints a target graphic as the widget is normal, highlighted (the pointer is over it),
// pressed or disabled. A canvas group above the widget that is not interactable makes it
// not interactable too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/pointer_event.h"
#include "engine/render/color.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted by the transition; the graphic on the same object when unset.
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable itself and not switched off by a canvas group above it.
  bool IsInteractable() const;
  State currentState() const;

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerEnter(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

  void OnEnable() override;
  void OnDisable() override;
  // Keeps the tint in step with the state (a canvas group may change interactability).
  void OnLateUpdate() override;

 protected:
  void ApplyTransition();
  bool pressed_ = false;
  bool hovered_ = false;

 private:
  bool interactable_ = true;
};

}  // namespace engine
