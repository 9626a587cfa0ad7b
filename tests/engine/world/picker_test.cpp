// Touches reaching the world: the gesture layer picks pieces by their colliders through the
// main camera, and converts touches to world points at a given depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/touch_gestures.h"
#include "engine/world/camera.h"
#include "engine/world/camera_picker.h"
#include "engine/world/collider.h"
#include "engine/world/world_system.h"

namespace engine {
namespace {

// Simulated touches run through the input system to the gesture layer, which asks the registered
// world picker for the collider under the finger and hands the picked object to the handlers. The
// fixture supplies the camera and the systems; each test adds its own pieces at known world
// positions, so screen points can be worked out from the camera's scale.
class Board : public Component {};

// Starts and ends each test with a gesture layer that holds nothing of another test.
struct FreshGestures {
  FreshGestures() { TouchGestures::Instance().Reset(); }
  ~FreshGestures() { TouchGestures::Instance().Reset(); }
};

class PickerTest : public ::testing::Test {
 protected:
  PickerTest() : world(runtime, {1080, 1920}), input(runtime), driver(runtime) {
    Object* cam = Object::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<WorldCamera>()->halfViewHeight = 5;  // 192 pixels per unit
  }
  Object* Piece(const char* name, Vector3 at) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>();
    return o;
  }

  // Declared first, so its resets run before the runtime and systems are built and after they are
  // destroyed. The runtime must likewise precede the members constructed from it.
  FreshGestures fresh;
  Runtime runtime;
  WorldSystem world;
  InputSystem input;
  InputDriver driver;
};

TEST_F(PickerTest, ATouchPicksThePieceUnderItAndKeepsItForTheDrag) {
  Piece("left", {-1, 0, 0});
  Piece("right", {1, 0, 0});
  Board* board = Object::Create("board")->AddComponent<Board>();
  std::vector<std::string> picked;
  Vector3 dropped;
  auto& gestures = TouchGestures::Instance();
  gestures.On(GestureKind::Down, *board, [&](const Gesture& g) {
    picked.push_back(g.pickedWorld ? g.pickedWorld->name() : "none");
  });
  gestures.On(GestureKind::Up, *board, [&](const Gesture& g) {
    picked.push_back(g.pickedWorld ? g.pickedWorld->name() : "none");
    // The touch gives x and y and the argument gives the depth: a release over the left piece
    // becomes (-1, 0, -1).
    dropped = g.WorldPoint({0, 0, -1});
  });
  ASSERT_TRUE(driver.Drag("right", "left"));
  // The release is over the left piece, yet both entries name the right one, because the pick from
  // touch down is kept.
  EXPECT_EQ(picked, (std::vector<std::string>{"right", "right"}));
  EXPECT_TRUE(ApproximatelyEqual(dropped, {-1, 0, -1}));
  picked.clear();
  // (1900 - 960) / 192 is about 4.9 units above the centre, while both pieces sit at height 0.
  driver.TapAt({540, 1900});  // empty world at the top of the screen
  EXPECT_EQ(picked, (std::vector<std::string>{"none", "none"}));
}

TEST_F(PickerTest, ThePickerHonoursItsLayerMaskAndLeavesWithItsSystem) {
  const int cells = Layers::Register("Cells");
  Object* piece = Piece("piece", {0, 0, 0});
  auto& picker = world.picker();
  EXPECT_EQ(picker.Pick({540, 960}), piece);
  picker.layerMask = Layers::Mask(cells);
  EXPECT_EQ(picker.Pick({540, 960}), nullptr);
  piece->SetLayer(cells);
  EXPECT_EQ(picker.Pick({540, 960}), piece);
  EXPECT_EQ(TouchGestures::Instance().worldPicker().get(), &picker);
  {
    // The newest system's picker takes over while it lives; its destruction at the end of the
    // block gives the place back to the first.
    WorldSystem second(runtime, {1080, 1920});
    EXPECT_EQ(TouchGestures::Instance().worldPicker().get(), &second.picker());
  }
  EXPECT_EQ(TouchGestures::Instance().worldPicker().get(), &picker);
}

}  // namespace
}  // namespace engine
