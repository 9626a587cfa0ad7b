/*
 * Builds a UI object and sets its whole rectangle in one RectData.
 */
#include "games/kit/ui_child.h"

#include "engine/core/rect.h"

namespace kit {

engine::Object* UiChild(const std::string& name, engine::Object* parent, engine::Vector2 size, engine::Vector2 position,
                        engine::Vector2 anchor, engine::Vector2 pivot) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData data;
  // With both anchors on one point, sizeDelta is the size itself, whatever the parent's size.
  data.anchorMin = data.anchorMax = anchor;
  data.pivot = pivot;
  data.sizeDelta = size;
  data.anchoredPosition = position;
  o->rectTransform()->SetData(data);
  return o;
}

}  // namespace kit
