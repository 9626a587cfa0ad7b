// SudokuTipView: the two-page dialog that ends the sudoku guide. It opens on its first page;
// "Continue" shows the second page and the close button; closing posts UI_Game_Skip (the shell
// shows its buttons again) and then UI_Skip_NewbieGuide (the guide ends).
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"

namespace engine {
class Object;
}

class SudokuTipViewContext : public BaseContext {
 public:
  SudokuTipViewContext() : BaseContext(UIType::SudokuTipView) {}
};

class SudokuTipView : public BaseView {
 public:
  engine::Object* tip1 = nullptr;
  engine::Object* tip2 = nullptr;
  engine::Object* okBtn = nullptr;

  static void RegisterTemplate();
  void OnEnter(BaseContext* context) override;
  void onContinue();
  void OnClose();
};
