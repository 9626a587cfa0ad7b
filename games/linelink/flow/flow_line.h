// FlowLine: a flow line through the anchors of its cells, with a round joint where it turns,
// so that its corners read as one thick, bent stroke.
#pragma once

#include "engine/ui/ui_line.h"

class FlowLine : public engine::UILineRenderer {
 public:
  void Emit(const engine::UiDrawContext& context) override;
};
