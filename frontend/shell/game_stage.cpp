#include "frontend/shell/game_stage.h"

#include "engine/input/event_system.h"
#include <string_view>

#include "engine/core/rect.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/guide_hand.h"

namespace GameStage {

void EnsureEventSystem() {
  if (engine::Object::FindFirstComponent<engine::EventSystem>() == nullptr) {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
}

engine::WorldCamera* MakeMainCamera(engine::Color background) {
  engine::Object* cameraObject = engine::Object::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::WorldCamera>();
  camera->isMain = true;
  camera->depth = -1;
  camera->halfViewHeight = 9.6f;
  camera->backgroundColor = background;
  return camera;
}

engine::Object* MakeCanvas(const std::string& name, engine::WorldCamera* camera) {
  engine::Object* canvasObject = engine::Object::CreateUI(name);
  canvasObject->SetLayer("UI");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  if (camera != nullptr) {
    canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*camera));
    canvas->planeDistance = 10;
  }
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
  scaler->matchWidthOrHeight = 0;
  canvasObject->AddComponent<engine::CanvasHitTester>();
  return canvasObject;
}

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

void BuildFingertipHand(engine::TemplateBuilder& b) {
  b.Scale({2, 2, 1});
  b.With<engine::WorldSprite>([](engine::WorldSprite& s) {
    s.sprite = "Circle";
    s.color = engine::Color{1, 1, 1, 0};
    s.sortingLayerName = "ForwardUI";
    s.sortingOrder = 50;
  });
  b.With<GuideHand>([](GuideHand& hand) {
    hand.fingerNormal = "Circle";
    hand.fingerClick = "Ring";
  });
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

}  // namespace GameStage
