// The pipe game's own panel beside the shell's top bar: the tip line in which a failed check
// says what is missing, the tip about mixed colours, and the shell's hint, reset and
// skip-guide events passed to the board. Levelresult is the small result panel with a Next
// button.
#pragma once

#include <string>

#include "app/base/ui_event_center.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Plumber {

class MainUi : public engine::Component {
 public:
  static MainUi* Instance();

  engine::UIText* txtTip = nullptr;
  engine::Object* goMulColorTip = nullptr;

  void SetTipText(const std::string& text);
  void SetHasMulColor(bool isMulColor);
  void SetCompleted(bool) {}
  // The hint gives up to this many pipes.
  static constexpr int kHintPipes = 5;

  void OnBtnBackClicked();
  void OnBtnNextClicked();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnReset(UIEvent&);
  void OnHint(UIEvent&);
  void OnSkipGuide(UIEvent&);
};

class Levelresult : public engine::Component {
 public:
  static Levelresult* Instance();
  void OnWake() override;
  void OnDestroy() override;
  void Show();
  void OnBtnNextClicked();
};

}  // namespace Plumber
