/*
 * Folds the enabled canvas groups on an object and its ancestors into one state, starting from
 * fully visible and interactive; two nested groups of alpha 0.5 give 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

GroupState CanvasGroupStateOf(const Object& object) {
  GroupState state;
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    bool stop = false;
    for (const auto& c : o->components()) {
      UiComponent* ui = AsUiComponent(c.get());
      if (ui == nullptr || ui->uiKind() != UiKind::CanvasGroup || !ui->enabled() || ui->IsDestroyPending()) continue;
      const CanvasGroup* g = static_cast<const CanvasGroup*>(ui);
      state.alpha *= g->alpha;
      state.interactable = state.interactable && g->interactable;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      // Only ancestors are cut off: other groups on this same object still count.
      stop = stop || g->ignoreOuterGroups;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace engine
