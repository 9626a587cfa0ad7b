/*
 * Builds the objects a game scene starts from: the event system, the main camera, a canvas and the
 * guide hand's template. MakeCanvas takes a camera, so a scene that draws its UI through the main
 * camera calls MakeMainCamera first. The functions keep no state of their own; what they make
 * lives in the engine's object set.
 */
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
  // Half the reference height in world units: 1920 / 100 / 2 = 9.6.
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
    // Equals the distance from z = -10, where MakeMainCamera puts the camera, to z = 0.
    canvas->planeDistance = 10;
  }
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
  // 0 scales by width alone: a 1440x1920 screen gets the factor 1440 / 1080 = 1.33, which leaves
  // the layout 1080 wide but only 1440 high.
  scaler->matchWidthOrHeight = 0;
  canvasObject->AddComponent<engine::CanvasHitTester>();
  return canvasObject;
}

void BuildFingertipHand(engine::TemplateBuilder& b) {
  b.Scale({2, 2, 1});
  b.With<engine::WorldSprite>([](engine::WorldSprite& s) {
    s.sprite = "Circle";
    // Alpha 0 keeps the hand hidden, and IsHandVisible false, until ShowHand sets shownColor.
    s.color = engine::Color{1, 1, 1, 0};
    s.sortingLayerName = "ForwardUI";
    s.sortingOrder = 50;
  });
  b.With<GuideHand>([](GuideHand& hand) {
    hand.fingerNormal = "Circle";
    hand.fingerClick = "Ring";
    // The disc is as large as a cell: translucent, so the number or piece it points at reads
    // through it.
    hand.shownColor = kFingertip;
  });
}

}  // namespace GameStage
