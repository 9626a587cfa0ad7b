// The demonstration scene the program shows until the app's own start-up replaces it: a
// screen of widgets (a title bar, buttons, a progress bar, a toggle, mixed-script text) over
// a small board with a turning world sprite, drawn into the frame's draw list.
#pragma once

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace player {

class DemoScene {
 public:
  DemoScene(engine::Runtime& runtime, engine::DrawList& list, int width, int height);
  ~DemoScene();
  DemoScene(const DemoScene&) = delete;
  DemoScene& operator=(const DemoScene&) = delete;

 private:
  void Draw();

  engine::Runtime& runtime_;
  engine::DrawList& list_;
  float width_;
  float height_;
  engine::HookToken hook_ = 0;
};

}  // namespace player
