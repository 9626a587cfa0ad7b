// The small dialog that shows the player's level, opened from the home view's experience
// button by pushing a PlayerLevelViewContext. The level is read once, when it opens.
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class PlayerLevelViewContext : public BaseContext {
 public:
  PlayerLevelViewContext() : BaseContext(UIType::PlayerLevelView) {}
};

class PlayerLevelView : public AnimateView {
 public:
  engine::Handle<engine::UIText> playerLevel;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
};
