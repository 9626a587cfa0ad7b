// FlowUnfillTipView: the dialog that tells the player every cell must be filled, opened once
// per level when all pairs are joined but cells are left free. It can be turned off for good
// ("flow_show_tip" set to 0).
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"

class FlowUnfillTipViewContext : public BaseContext {
 public:
  FlowUnfillTipViewContext() : BaseContext(UIType::FlowUnfillTipView) {}
};

class FlowUnfillTipView : public BaseView {
 public:
  static constexpr const char* kShowTipKey = "flow_show_tip";

  // Opens the tip unless it was turned off.
  static void Show();
  // The dialog's template, registered under its view type's path.
  static void RegisterTemplate();

  void OnEnter(BaseContext* context) override;
  void OnClose();
  void OnNoPrompt();
};
