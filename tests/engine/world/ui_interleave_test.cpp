// The world and the UI in one frame: camera-space canvases sort with the world by sorting
// layer and order, overlay canvases draw above it.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"

namespace engine {
namespace {

class InterleaveTest : public ::testing::Test {
 protected:
  InterleaveTest() : world(runtime, {1080, 1920}), ui(runtime, {1080, 1920}) {
    Object* cam = Object::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<WorldCamera>();
    camera->depth = 0;

    Object* root = Object::CreateUI("Canvas");
    canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(WorldCanvasCamera::For(*camera));
    auto* panel = Object::CreateUI("Panel", root)->AddComponent<UIImage>();
    panel->sprite = "UiPanel";

    sprite = Object::Create("Piece")->AddComponent<WorldSprite>();
    sprite->sprite = "WorldPiece";
  }

  // The sprite names of the frame's sprite commands in drawing order.
  std::vector<std::string> Order() {
    ui.SettleLayout();
    DrawList list;
    world.Draw(list);
    ui.Draw(list);
    std::vector<std::string> names;
    for (const DrawCommand* c : list.Sorted()) {
      if (const auto* s = std::get_if<SpriteCommand>(&c->payload)) names.push_back(s->sprite);
    }
    return names;
  }

  Runtime runtime;
  WorldSystem world;
  UiSystem ui;
  WorldCamera* camera = nullptr;
  Canvas* canvas = nullptr;
  WorldSprite* sprite = nullptr;
};

TEST_F(InterleaveTest, SortingOrdersDecideBetweenTheWorldAndACameraCanvas) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Order(), (Names{"WorldPiece", "UiPanel"}));  // equal keys: the world underneath
  sprite->sortingOrder = 1;
  EXPECT_EQ(Order(), (Names{"UiPanel", "WorldPiece"}));
  canvas->sortingOrder = 2;
  EXPECT_EQ(Order(), (Names{"WorldPiece", "UiPanel"}));
  // A later sorting layer wins over any order.
  sprite->sortingLayerName = "ForwardUI";
  EXPECT_EQ(Order(), (Names{"UiPanel", "WorldPiece"}));
}

TEST_F(InterleaveTest, OverlayCanvasesDrawAboveTheWorld) {
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  sprite->sortingLayerName = "ForwardUI";
  sprite->sortingOrder = 30000;
  EXPECT_EQ(Order(), (std::vector<std::string>{"WorldPiece", "UiPanel"}));
}

}  // namespace
}  // namespace engine
