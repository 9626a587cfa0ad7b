#include "games/kit/tool_widgets.h"

#include <string_view>

#include "engine/core/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kit {

engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size,
                    engine::Color colour, const char* sprite, engine::Vector2 anchor) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = d.anchorMax = anchor;
  d.anchoredPosition = position;
  d.sizeDelta = size;
  o->rectTransform()->SetData(d);
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  if (std::string_view(sprite) == "RoundedRect") image->type = engine::ImageType::Sliced;
  image->color = colour;
  return o;
}

engine::UIText* Label(engine::Object* parent, const std::string& text, float size, engine::Color colour) {
  engine::Object* o = engine::Object::CreateUI("Text", parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = {0, 0};
  d.anchorMax = {1, 1};
  d.sizeDelta = {0, 0};
  o->rectTransform()->SetData(d);
  auto* t = o->AddComponent<engine::UIText>();
  t->text = text;
  t->fontSize = size;
  t->color = colour;
  t->alignment = engine::Alignment::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

namespace {
const engine::Color kToolButton = engine::Color::FromBytes(71, 75, 79);
const engine::Color kToolInk = engine::Color::FromBytes(52, 58, 72);
}  // namespace

engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, std::function<void()> onClick) {
  engine::Object* o = Box(name, parent, position, {240, 110}, kToolButton);
  auto* button = o->AddComponent<engine::Button>();
  Label(o, text, 40, engine::Color::White());
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Dropdown* ToolDropdown(engine::Object* parent, const std::string& name, engine::Vector2 position) {
  engine::Object* o = Box(name, parent, position, {300, 100}, engine::Color::White());
  auto* dropdown = o->AddComponent<engine::Dropdown>();
  dropdown->captionText = Label(o, "", 40, kToolInk)->HandleAs<engine::UIText>();
  return dropdown;
}

engine::UIText* ToolToast(engine::Object* canvas, engine::Vector2 position) {
  engine::Object* toast = engine::Object::CreateUI("Toast", canvas);
  toast->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = d.anchorMax = {0.5f, 0.5f};
  d.pivot = {0.5f, 0.5f};
  d.anchoredPosition = position;
  d.sizeDelta = {1000, 100};
  toast->rectTransform()->SetData(d);
  auto* text = toast->AddComponent<engine::UIText>();
  text->fontSize = 44;
  text->color = engine::Color::FromBytes(200, 60, 50);
  text->alignment = engine::Alignment::MiddleCenter;
  text->raycastTarget = false;
  toast->SetActive(false);
  return text;
}

}  // namespace kit
