// A canvas group: the alpha, interactability and hit-ability of a whole subtree at once. The
// values multiply (alpha) or combine (both flags must allow) with the groups above, unless the
// group ignores its parents.
#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

class Object;

class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() : UiComponent(UiKind::CanvasGroup) {}
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreOuterGroups = false;
};

// The combined effect of the groups on an object and above it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState CanvasGroupStateOf(const Object& object);

}  // namespace engine
