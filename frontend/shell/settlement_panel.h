// SettlementPanel: what the settlement after a won level offers the lucky wheel that sits on
// it. The settlement view (frontend/gameview) implements it; the wheel, placed in the panel's
// wheel container, finds it with SettlementPanel::Current().
#pragma once

class SettlementPanel {
 public:
  virtual ~SettlementPanel() = default;
  // The experience queued for the settlement ends at or above the next player level's need.
  virtual bool IsLevelUp() const = 0;
  // Flies `value` coins inside the panel and credits them; the last coin moves on.
  virtual void FlyCoin(int value) = 0;
  // Moves on once (the next level, or home to the section list); later calls do nothing.
  virtual void OnBtnNextClicked() = 0;

  // The panel on screen, or nullptr.
  static SettlementPanel* Current() { return current_; }

 protected:
  static void SetCurrent(SettlementPanel* panel) { current_ = panel; }

 private:
  static inline SettlementPanel* current_ = nullptr;
};
