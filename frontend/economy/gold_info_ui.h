// The coin balance widget of the top bars (home, sections, game, settlement, missions, slot
// machine). It shows the player's balance every frame, unless its view took the label over to
// count coins into it, and pulses its coin icon while coins fly in. The balance itself changes
// only through PlayerInfo.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GoldInfoUI : public engine::Component {
 public:
  // Scale of the icon at the top of a pulse, and the length of each half of one pulse.
  static constexpr float kPulseScale = 1.4f;
  static constexpr float kPulseHalf = 0.05f;
  static constexpr float kPulseLength = 0.1f;

  // The widget that woke most recently. It is not cleared when its view goes away: the handle
  // then reads as empty.
  static inline engine::Handle<GoldInfoUI> instance;

  engine::Handle<engine::UIImage> goldImage;
  engine::Handle<engine::UIText> txtGold;

  void OnWake() override;
  void OnUpdate() override;

  // Shows the balance as a decimal number; nothing without a text.
  void UpdateCoin();
  // Hands the balance label over to the view above, which shows the balance in it and counts
  // it up and down itself (the top bars of the home, section, game, settlement and mission
  // views): from now on the widget leaves the label alone, where rewriting it every frame would
  // cut each count short. Returns the label.
  engine::UIText* HandOverText();
  // Pulses the icon PulseCount(animTime) times, then shows the balance.
  void ShowCoinAnim(float animTime);
  // The number of pulses for a fly-in of `animTime` seconds: one per started tenth of a
  // second, counted in single precision as the designers' timing tables are.
  static int PulseCount(float animTime);

  // The pulse sequence while one plays (tests).
  const engine::Sequence& pulse() const { return pulse_; }

 private:
  engine::Sequence pulse_;
};
