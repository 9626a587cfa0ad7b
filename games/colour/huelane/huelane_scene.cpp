/*
 * Builds the object tree of the game's screen from code and hands back the controller that drives
 * it. The world part holds the background circle, the two tile areas and the ring; the canvas part
 * holds the mask, the tutorial text and the hint tip. The builder gives the objects their look and
 * place, then stores pointers to them in the controller's fields. The templates come first,
 * because the controller's last field is loaded from one of them.
 */
#include "games/colour/huelane/huelane_scene.h"

#include "app/locale/localize_util.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_stage.h"
#include "games/colour/huelane/huelane_controller.h"
#include "games/colour/huelane/huelane_game_item.h"
#include "games/colour/huelane/huelane_guide_view.h"
#include "games/kit/ui_child.h"

namespace Huelane {

namespace {

const char* const kHandTemplate = "Huelane/Hand";
const engine::Color kBackground = engine::Color::FromBytes(30, 32, 40);
const engine::Color kGlow = engine::Color::FromBytes(40, 43, 54);
const engine::Color kText = engine::Color::FromBytes(236, 238, 244);

using kit::UiChild;

// Labels made here take no pointer hits, so text laid over the board does not catch taps meant for
// what lies under it.
engine::UIText* AddText(engine::Object* o, const std::string& text, float size) {
  auto* label = o->AddComponent<engine::UIText>();
  label->alignment = engine::Alignment::MiddleCenter;
  label->fontSize = size;
  label->color = kText;
  label->raycastTarget = false;
  label->text = text;
  return label;
}

}  // namespace

// The hand is registered once, behind the Exists test; the guide's two calls run each time, so
// they have to bear repeating.
void RegisterTemplates() {
  // The fingertip drawn large enough to read over a tile at the half scale the tutorial uses.
  if (!engine::Templates::Exists(kHandTemplate)) {
    engine::Templates::Register(kHandTemplate, [](engine::TemplateBuilder& b) {
      GameStage::BuildFingertipHand(b);
      b.Scale({4, 4, 1});
    });
  }
  HuelaneGuide::RegisterPictures();
  HuelaneGuide::RegisterTemplate();
}

// RegisterTemplates must run before the hand template is loaded near the end, and the camera must
// exist before the canvas that is given it.
HuelaneController* BuildGameScene() {
  RegisterTemplates();
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);

  engine::Object* bg = engine::Object::Create("realBgImage");
  bg->transform().SetPosition({0, 1.0f, 1});
  bg->transform().SetLocalScale({8, 8, 1});
  auto* glow = bg->AddComponent<engine::WorldSprite>();
  glow->sprite = "Circle";
  glow->color = kGlow;
  glow->sortingOrder = -10;

  engine::Object* content = engine::Object::Create("contentLayout");
  engine::Object* answer = engine::Object::Create("answerArea", content);
  answer->transform().SetPosition({0, 2.0f, 0});
  engine::Object* select = engine::Object::Create("selectArea", content);
  select->transform().SetPosition({0, -4.95f, 0});

  // The ring starts inactive. It sorts at 10 against the glow's -10, so once shown it draws over
  // the background.
  engine::Object* ring = engine::Object::Create("cycleImage", content);
  auto* cycle = ring->AddComponent<engine::WorldSprite>();
  cycle->sprite = "RoundedFrame";
  cycle->drawMode = engine::SpriteDrawMode::Sliced;
  cycle->sortingOrder = 10;
  ring->SetActive(false);

  engine::Object* canvas = GameStage::MakeCanvas("HuelaneCanvas", camera);
  engine::Object* mask = UiChild("maskImage", canvas, {1080, 1920}, {0, 0});
  auto* maskImage = mask->AddComponent<engine::UIImage>();
  maskImage->sprite = "White";
  maskImage->color = engine::Color{0, 0, 0, 0.55f};
  maskImage->raycastTarget = false;

  engine::Object* guide = UiChild("GuideLayout", canvas, {1080, 1920}, {0, 0});
  // Between the board and the selection area, clear of the shell's top bar and buttons.
  engine::Object* guideText = UiChild("GudieText", guide, {1040, 90}, {0, -260});
  engine::UIText* gudieText = AddText(guideText, "", 36);

  engine::Object* hint = UiChild("HintLayout", canvas, {960, 130}, {0, 520});
  auto* hintPanel = hint->AddComponent<engine::UIImage>();
  hintPanel->sprite = "RoundedRect";
  hintPanel->type = engine::ImageType::Sliced;
  hintPanel->color = engine::Color::FromBytes(250, 190, 40);
  hintPanel->raycastTarget = false;
  engine::Object* hintText = UiChild("HintText", hint, {900, 130}, {0, 0});
  engine::UIText* hintLabel = AddText(hintText, LocalizeUtil::GetString("str_huelane_hint_tip"), 40);
  hintLabel->color = engine::Color::FromBytes(40, 40, 48);

  engine::Object* controllerObject = engine::Object::Create("HuelaneController");
  auto* controller = controllerObject->AddComponent<HuelaneController>();
  controller->camera = camera;
  controller->realBgImage = glow;
  controller->contentLayout = content;
  controller->answerArea = answer;
  // These sizes go with the positions set above. Measured about the centres at y 2 and y -4.95,
  // heights 8.4 and 3.9 span -2.2 to 6.2 and -6.9 to -3, which leaves a gap of 0.8; moving or
  // growing one area has to keep them apart.
  controller->answerSize = {10, 8.4f};
  controller->selectArea = select;
  controller->selectSize = {10, 3.9f};
  controller->cycleImage = cycle;
  controller->fingerLine = FingerLineController::Create(content);
  controller->maskImage = maskImage;
  controller->GuideLayout = guide;
  controller->GudieText = gudieText;
  controller->HintLayout = hint;
  controller->HintText = hintLabel;
  controller->GuideHandPrefab = engine::Templates::Load(kHandTemplate);
  return controller;
}

}  // namespace Huelane
