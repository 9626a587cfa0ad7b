// World matrices are kept from frame to frame. A scene drawn once, then changed in every way a
// game changes placements (the camera moving and zooming, the screen resized so the canvas
// scales again, a board turned, a piece moved to another parent, a panel resized so its
// layout group places the cells again), must draw exactly what the same scene built afresh in
// its changed state draws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"

namespace engine {
namespace {

struct Placement {
  Vector2 screen{1080, 1920};
  Vector3 camera{0, 0, -10};
  float cameraHalfHeight = 5;
  float boardTurn = 0;
  Vector3 rowShift{0, 0, 0};
  bool pieceUnderHolder = false;
  Vector2 panelSize{800, 300};
  float spacing = 10;
  Vector2 panelAnchor{0.5f, 0.5f};
  float iconTurn = 0;
};

// The scene: a camera; board > row > piece > mark in the world and a holder beside the board;
// a camera-space canvas scaled from 1080 x 1920 with panel > cell (three, in a row) > icon.
class Scene {
 public:
  explicit Scene(const Placement& p) : world_(runtime_, p.screen), ui_(runtime_, p.screen) {
    Object* cam = Object::Create("Main Camera");
    camera_ = cam->AddComponent<WorldCamera>();
    board_ = Sprite("board", nullptr, "RoundedRect", 0);
    row_ = Sprite("row", board_, "Circle", 1);
    row_->transform().SetLocalEulerAngles({0, 0, 15});
    row_->transform().SetLocalScale({0.8f, 0.8f, 1});
    holder_ = Sprite("holder", nullptr, "Star", 2);
    holder_->transform().SetLocalPosition({-2, 1.5f, 0});
    holder_->transform().SetLocalEulerAngles({0, 0, -30});
    piece_ = Sprite("piece", p.pieceUnderHolder ? holder_ : row_, "Coin", 3);
    piece_->transform().SetLocalPosition({1.5f, 0.5f, 0});
    Object* mark = Sprite("mark", piece_, "Check", 4);
    mark->transform().SetLocalPosition({0.25f, 0.75f, 0});
    mark->transform().SetLocalEulerAngles({0, 0, 45});

    Object* root = Object::CreateUI("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(WorldCanvasCamera::For(*camera_));
    root->AddComponent<CanvasScaler>();
    panel_ = Object::CreateUI("panel", root);
    panel_->AddComponent<UIImage>()->sprite = "RoundedRect";
    layout_ = panel_->AddComponent<HorizontalLayoutGroup>();
    layout_->childControlWidth = true;
    layout_->childControlHeight = true;
    for (int i = 0; i < 3; ++i) {
      Object* cell = Object::CreateUI("cell" + std::to_string(i), panel_);
      cell->AddComponent<UIImage>()->sprite = "Circle";
      Object* icon = Object::CreateUI("icon", cell);
      icon->rectTransform()->SetSizeDelta({60, 60});
      icon->AddComponent<UIImage>()->sprite = "Star";
      icons_.push_back(icon);
    }
    Place(p);
  }

  // Puts every placement where `p` says, through the same calls a game makes.
  void Place(const Placement& p) {
    // First, so that no change to its old parents below reaches the piece.
    piece_->SetParent(p.pieceUnderHolder ? holder_ : row_, false);
    ui_.SetScreenSize(p.screen);
    world_.SetScreenSize(p.screen);
    camera_->transform().SetPosition(p.camera);
    camera_->halfViewHeight = p.cameraHalfHeight;
    board_->transform().SetLocalEulerAngles({0, 0, p.boardTurn});
    row_->transform().SetLocalPosition(p.rowShift);
    RectTransform& panel = *panel_->rectTransform();
    panel.SetAnchors(p.panelAnchor, p.panelAnchor);
    panel.SetSizeDelta(p.panelSize);
    layout_->spacing = p.spacing;
    for (Object* icon : icons_) icon->transform().SetLocalEulerAngles({0, 0, p.iconTurn});
  }

  DrawList Frame() {
    ui_.SettleLayout();
    DrawList list;
    world_.Draw(list);
    ui_.Draw(list);
    return list;
  }

 private:
  Object* Sprite(const std::string& name, Object* parent, const char* sprite, int order) {
    Object* o = Object::Create(name, parent);
    auto* s = o->AddComponent<WorldSprite>();
    s->sprite = sprite;
    s->sortingOrder = order;
    return o;
  }

  Runtime runtime_;
  WorldSystem world_;
  UiSystem ui_;
  WorldCamera* camera_ = nullptr;
  Object* board_ = nullptr;
  Object* row_ = nullptr;
  Object* holder_ = nullptr;
  Object* piece_ = nullptr;
  Object* panel_ = nullptr;
  HorizontalLayoutGroup* layout_ = nullptr;
  std::vector<Object*> icons_;
};

DrawList Fresh(const Placement& p) {
  Scene scene(p);
  return scene.Frame();
}

TEST(KeptMatricesDrawTest, AChangedSceneDrawsWhatTheSameSceneBuiltAfreshDraws) {
  struct Case {
    const char* name;
    std::function<void(Placement&)> change;
  };
  const std::vector<Case> cases = {
      {"the camera moves", [](Placement& p) { p.camera = {1.5f, -2, -10}; }},
      {"the camera zooms", [](Placement& p) { p.cameraHalfHeight = 7.5f; }},
      {"the screen halves: the canvas scales again", [](Placement& p) { p.screen = {540, 960}; }},
      {"a wider screen", [](Placement& p) { p.screen = {1440, 1920}; }},
      {"the board turns", [](Placement& p) { p.boardTurn = 90; }},
      {"the row moves", [](Placement& p) { p.rowShift = {0.5f, -1, 0}; }},
      {"the piece goes under the holder", [](Placement& p) { p.pieceUnderHolder = true; }},
      {"the panel grows: the layout places the cells again", [](Placement& p) { p.panelSize = {1000, 420}; }},
      {"the layout's spacing changes", [](Placement& p) { p.spacing = 40; }},
      {"the panel is anchored to the top", [](Placement& p) { p.panelAnchor = {0.5f, 1}; }},
      {"the icons turn", [](Placement& p) { p.iconTurn = 30; }},
      {"all of it at once",
       [](Placement& p) {
         p.screen = {540, 960};
         p.camera = {-1, 1, -10};
         p.boardTurn = 180;
         p.pieceUnderHolder = true;
         p.panelSize = {600, 200};
         p.iconTurn = -45;
       }},
  };
  const Placement start;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Placement changed = start;
    c.change(changed);
    DrawList before;
    DrawList after;
    {
      Scene scene(start);
      before = scene.Frame();  // every matrix built and kept
      scene.Place(changed);
      after = scene.Frame();
    }
    const DrawList expected = Fresh(changed);
    ASSERT_EQ(after.Size(), expected.Size());
    EXPECT_TRUE(after.SameDrawing(expected));
    EXPECT_FALSE(after.SameDrawing(before)) << "the change was meant to show";
  }
}

}  // namespace
}  // namespace engine
