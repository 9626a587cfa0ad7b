// The base of the UI components that the layout and draw walks look for on every object
// (graphics, canvases, canvas groups, masks, layout groups and elements). Each one says what
// it is once, at construction, so a walk sorts an object's components with one type test
// each instead of one per kind it looks for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Object;
class RectTransform;
class Graphic;
class Canvas;
class CanvasGroup;
class Mask;
class LayoutGroup;
class LayoutElement;

enum class UiKind : std::uint8_t { Graphic, Canvas, CanvasGroup, Mask, LayoutGroup, LayoutElement };

class UiComponent : public Component {
 public:
  UiKind uiKind() const { return kind_; }

 protected:
  explicit UiComponent(UiKind kind) : kind_(kind) {}

 private:
  UiKind kind_;
};

// The component as a UI component, or nullptr. Walks ask this of every component of every
// object each frame; the answer is kept per concrete class, so it costs one table look-up
// instead of a type search through the class hierarchy.
UiComponent* AsUiComponent(Component* component);

// The first enabled UI component of `kind` on the object, or nullptr.
UiComponent* FindUiComponent(const Object& object, UiKind kind);

// The enabled UI components of one object, by kind, in component order.
struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  Mask* mask = nullptr;
  LayoutElement* layoutElement = nullptr;
  std::vector<Graphic*> graphics;
  std::vector<CanvasGroup*> groups;
  std::vector<LayoutGroup*> layoutGroups;

  // Refills from `object` (the vectors keep their storage between calls).
  void Scan(const Object& object);
};

}  // namespace engine
