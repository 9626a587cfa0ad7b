#include "engine/ui/ui_component.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"

namespace engine {

UiComponent* AsUiComponent(Component* component) {
  // Keyed by the class's type information, which is one object per class in this statically
  // linked program; the main thread is the only one that walks the UI.
  static std::unordered_map<const std::type_info*, bool> isUi;
  const std::type_info* type = &typeid(*component);
  auto it = isUi.find(type);
  if (it == isUi.end()) {
    it = isUi.emplace(type, dynamic_cast<UiComponent*>(component) != nullptr).first;
  }
  // UiComponent derives from Component alone and once, so the downcast is exact.
  return it->second ? static_cast<UiComponent*>(component) : nullptr;
}

UiComponent* FindUiComponent(const Object& object, UiKind kind) {
  for (const auto& c : object.components()) {
    if (c->IsDestroyPending() || !c->enabled()) continue;
    UiComponent* ui = AsUiComponent(c.get());
    if (ui != nullptr && ui->uiKind() == kind) return ui;
  }
  return nullptr;
}

void UiParts::Scan(const Object& object) {
  rect = object.rectTransform();
  canvas = nullptr;
  mask = nullptr;
  layoutElement = nullptr;
  graphics.clear();
  groups.clear();
  layoutGroups.clear();
  for (const auto& c : object.components()) {
    if (c->IsDestroyPending() || !c->enabled()) continue;
    UiComponent* ui = AsUiComponent(c.get());
    if (ui == nullptr) continue;
    switch (ui->uiKind()) {
      case UiKind::Graphic: graphics.push_back(static_cast<Graphic*>(ui)); break;
      case UiKind::Canvas: if (!canvas) canvas = static_cast<Canvas*>(ui); break;
      case UiKind::CanvasGroup: groups.push_back(static_cast<CanvasGroup*>(ui)); break;
      case UiKind::Mask: if (!mask) mask = static_cast<Mask*>(ui); break;
      case UiKind::LayoutGroup: layoutGroups.push_back(static_cast<LayoutGroup*>(ui)); break;
      case UiKind::LayoutElement: if (!layoutElement) layoutElement = static_cast<LayoutElement*>(ui); break;
    }
  }
}

}  // namespace engine
