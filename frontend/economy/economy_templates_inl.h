// The template parts' inline definitions (see economy_templates.h).
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace economy_ui {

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

// The object or component at a path below `root`, or an empty handle.
template <class T>
engine::Handle<T> Find(engine::Object& root, const std::string& path) {
  engine::Object* o = root.FindChild(path);
  if (o == nullptr) return {};
  if constexpr (std::is_same_v<T, engine::Object>) {
    return o->handle();
  } else {
    return o->GetComponent<T>();
  }
}

}  // namespace economy_ui
