#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

GroupState CanvasGroupStateOf(const Object& object) {
  GroupState state;
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      state.alpha *= g->alpha;
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace engine
