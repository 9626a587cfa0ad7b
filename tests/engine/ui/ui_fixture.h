// Shared by the UI tests: a runtime with the UI and input systems and an event system, and
// helpers that build canvases and boxes the way view templates do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/touch_gestures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_system.h"

namespace engine::ui_test {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Input::Instance().Reset();
    TouchGestures::Instance().Reset();
    SortingLayers::Reset();
    Object* es = Object::Create("EventSystem");
    es->AddComponent<EventSystem>();
  }
  ~UiTest() override {
    Input::Instance().Reset();
    TouchGestures::Instance().Reset();
  }

  // A root canvas filling the screen, scaled against 1080 x 1920 by width, hit-testable.
  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                     RenderMode mode = RenderMode::ScreenSpaceCamera, Object* parent = nullptr) {
    Object* o = Object::CreateUI(name, parent);
    Canvas* c = o->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    if (parent != nullptr) {
      c->overrideSorting = true;
      o->rectTransform()->SetAnchors({0, 0}, {1, 1});
      o->rectTransform()->SetSizeDelta({0, 0});
    } else {
      o->AddComponent<CanvasScaler>();
    }
    o->AddComponent<CanvasHitTester>();
    return c;
  }

  // A white image of `size` at `position` from the parent's centre.
  Object* MakeBox(const std::string& name, Object* parent, Vector2 position, Vector2 size) {
    Object* o = Object::CreateUI(name, parent);
    o->rectTransform()->SetAnchoredPosition(position);
    o->rectTransform()->SetSizeDelta(size);
    o->AddComponent<UIImage>();
    return o;
  }

  // Records pointer events of one object as "<name>.<kind>".
  void Listen(Object* o, std::vector<std::string>& journal, bool drag = false) {
    PointerListener* l = o->AddComponent<PointerListener>();
    const std::string name = o->name();
    auto note = [&journal, name](const char* kind) {
      return [&journal, name, kind](PointerEvent&) { journal.push_back(name + "." + kind); };
    };
    l->onPointerDown = note("down");
    l->onPointerUp = note("up");
    l->onPointerClick = note("click");
    l->onPointerEnter = note("enter");
    l->onPointerExit = note("exit");
    if (drag) {
      l->onBeginDrag = note("beginDrag");
      l->onDrag = note("drag");
      l->onEndDrag = note("endDrag");
      l->onDrop = note("drop");
    }
  }

  void Settle() { runtime.Step(); }

  Runtime runtime;
  UiSystem ui{runtime, {1080, 1920}};
  InputSystem input{runtime};
  InputDriver driver{runtime};
};

inline void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace engine::ui_test
