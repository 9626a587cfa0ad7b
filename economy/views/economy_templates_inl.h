// The template parts' inline definitions (see economy_templates.h).
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace economy_ui {

// The click handler keeps a handle instead of the view pointer and resolves it at each click,
// doing nothing if it yields null. Without a V among the parents no handler is added.
template <class V>
void OnClick(engine::TemplateBuilder& b, std::function<void(V&)> onClick) {
  b.With<engine::Button>();
  b.Do([onClick = std::move(onClick)](engine::Object& o) {
    auto* button = o.GetComponent<engine::Button>();
    V* view = o.GetComponentInParent<V>();
    if (button == nullptr || view == nullptr) return;
    button->onClick.Add([h = view->template HandleAs<V>(), onClick] {
      if (V* v = h.Get()) onClick(*v);
    });
  });
}

}  // namespace economy_ui
