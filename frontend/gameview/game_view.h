// The game view: the in-game shell's top bar above every game scene (level label, coins, the
// home, pause, reset, undo, hint and skip-guide buttons, the hint price and the half-price and
// free-hint badges). It forwards taps to the running controller as the shell events of
// frontend/shell/game_ui_event_binder.h and lets the controller switch its buttons. When the
// level manager reports a win it closes and, 0.4 s later, opens the settlement.
//
// GameShell::Install() puts it on the level manager's road: every StartLevel pushes a
// GameViewContext.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/base/timer.h"
#include "app/base/ui_event_center.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/shell/shell_contexts.h"

class GoldInfoUI;
class HonorButton;
class HintAnimController;

class GameView : public AnimateView {
 public:
  engine::UIText* txtLevel = nullptr;
  engine::UIText* txtGold = nullptr;
  GoldInfoUI* goldInfoUI = nullptr;
  engine::Button* btnHome = nullptr;
  engine::Button* btnPause = nullptr;
  engine::Button* btnReset = nullptr;
  engine::Button* btnUndo = nullptr;
  engine::Button* btnHint = nullptr;
  engine::Button* btnSkip = nullptr;
  engine::Button* btnMission = nullptr;
  engine::Button* btnHonor = nullptr;
  engine::Object* buttons = nullptr;
  engine::UIText* txtHintCoint = nullptr;
  engine::Object* txtFree = nullptr;
  engine::Object* hintCoin = nullptr;
  engine::UIText* txtHalftHintCoint = nullptr;
  engine::Object* goUndoButton = nullptr;
  engine::Object* contHalfTip = nullptr;
  engine::Object* contFreeTip = nullptr;
  engine::UIText* txtHalfCountDown = nullptr;
  engine::UIText* txtFreeTipCountDown = nullptr;
  std::vector<engine::Button*> actionButtons;
  engine::Object* startPoint = nullptr;
  engine::Object* endPoint = nullptr;
  std::shared_ptr<Timer> halfOffTimer;
  std::shared_ptr<Timer> freeTipTimer;
  HintAnimController* hintAnimController = nullptr;
  engine::Object* pauseRedDot = nullptr;
  HonorButton* honorButton = nullptr;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnPause(BaseContext* context) override;
  void OnResume(BaseContext* context) override;
  void OnEnterAnimEnd(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  void OnBtnHomeClicked();
  void OnBtnPauseClicked();
  void OnBtnResetClicked();
  void OnBtnUndoClicked();
  void OnBtnHintClicked();
  void OnBtnSkipNewbieGuide();
  void OnBtnSettingClicked();
  void OnBtnVideoClicked() {}

  void BindButtons();
  void UnbindButtons();
  bool ButtonsBound() const { return !tokens_.empty(); }

  void RefreshHalfOffTimer();
  void RefreshFreeTipTimer();
  void SetFreeHintBadge(bool show);
  void ShowFreeTipState(bool show);
  // Data_PlayerExp_ChangeLog: keeps the latest experience change for the settlement.
  void OnExpChangeLog(UIEvent& e);

 private:
  void InitTopBar(GameViewContext& context);
  void UpdateHalfOffCountdown();
  void UpdateFreeTipCountdown();
  void PlayGameMusic();
  void ShowPrices();

  void OnEnableUndo(UIEvent&);
  void OnDisableButtons(UIEvent&);
  void OnDisableHint(UIEvent&);
  void OnEnableHint(UIEvent&);
  void OnSetHint(UIEvent&);
  void OnSetUndo(UIEvent&);
  void OnGameSkip(UIEvent&);
  void OnGameCompleted(UIEvent&);
  void OnCoinChanged(UIEvent&);
  void OnLevelChanged(UIEvent&) {}
  void OnPauseRedDot(UIEvent&);

  std::vector<std::pair<engine::Button*, engine::SignalToken>> tokens_;
  bool listening_ = false;
};

// Puts the shell on the level manager's road: each StartLevel pushes the game view.
class GameShell {
 public:
  static void Install();
};
