// The sliding-block game's small views: the block view (which block of the live board it
// shows), the hint arrow that slides towards the ghost of the next position, and the "Solving"
// overlay that covers the game while a hint's search takes longer than a moment.
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class UIImage;
}

// One block on the board. The view's pivot sits on the centre of the block's first cell.
class GdBlockUI : public engine::Component {
 public:
  int blockId = 0;
  int cells = 2;
  bool horizontal = true;
  bool isTarget = false;

  // The arrow's way, as offsets from the view's position (board units): from the block's centre
  // a short way towards `ghost`, along the block's axis.
  std::pair<engine::Vector2, engine::Vector2> getArrowLocalPath(engine::Vector2 viewPosition, engine::Vector2 ghost,
                                                                float cell, engine::Vector2 size) const;
};

// The hint arrow: slides from start to end in half a second, fades out, and starts again until
// it is dismissed.
class GdArrowTip : public engine::Component {
 public:
  engine::UIImage* img = nullptr;
  engine::Vector2 localStart;
  engine::Vector2 localEnd;
  float time = 0;
  bool doScale = false;  // the fading phase
  float alpha = 1;

  // Moves under `parent` (a block view) and starts sliding from start to end.
  void showAnim(engine::Object* parent, engine::Vector2 start, engine::Vector2 end);
  void dismiss();
  void OnUpdate() override;
};

class SolvingViewContext : public BaseContext {
 public:
  SolvingViewContext() : BaseContext(UIType::SolvingView) {}
};

// The waiting overlay: shown when it enters, hidden when it exits.
class SolvingView : public BaseView {
 public:
  static void RegisterTemplate();
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
};
