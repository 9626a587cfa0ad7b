// The pipe game's own panel beside the shell's top bar: the tip line in which a failed check
// says what is missing and the tip about mixed colours. The shell's hint, reset and skip-guide
// buttons reach the board (LevelGenerator, the game's controller) while the panel shows.
// Levelresult is the small result panel with a Next
// button.
#pragma once

#include <string>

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

  void OnBtnBackClicked();
  void OnBtnNextClicked();

  void OnWake() override;
  void OnDestroy() override;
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
