/*
 * Runs the bar of buttons, coins and hint prices above a running puzzle, turning taps into bus
 * events and bus events back into button states. The button-switching listeners last from OnWake
 * to OnDestroy, the result and player-data listeners from OnEnter to OnExit, and the tap handlers
 * from the end of the enter animation until a pause, an exit or a disable event. A hint tap uses a
 * free period first, then an owed free hint, then coins, and last the video offer.
 * GameShell::Install connects the level manager and the shell routes to the views.
 */
#include "frontend/gameview/game_view.h"

#include <fmt/format.h>

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/audio/music_controller.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "frontend/economy/honor_view.h"
#include "engine/core/game_time.h"
#include "engine/core/transform.h"
#include "engine/time/wall_clock.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/gameview/hint_views.h"
#include "frontend/gameview/level_settlement_view.h"
#include "frontend/gameview/pause_view.h"
#include "frontend/gameview/shell_routes.h"
#include "app/widgets/ui_anim_utils.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_tracker.h"
#include "services/share/share_manager.h"
#include "frontend/services/video_views.h"
#include "economy/missions/daily_task_data.h"

namespace {

// The text serves both as the analytics "from" value and as the key for temporary game unlocks, so
// a changed spelling would affect both.
std::string TypeName() { return std::string(EnumName(LevelManager::gameType)); }

std::string SectionEnglishName() {
  const ResponseSection* section = LevelManager::GetCurrentSection();
  return section ? section->GetEnglishName() : std::string();
}

// The real time since start-up "turned to text by concatenation".
std::string RealTimeText() { return fmt::format("{}", engine::Time::realTimeSinceStart()); }

// Returns null while the settings are absent or carry no global block. Callers pick their own
// fallback: OnEnterAnimEnd takes a trial level of 0, and the hint tap reports "normal".
const GlobalSettings* Globals() {
  const ServerData* settings = PlayerSettings::Current();
  return settings ? settings->global.get() : nullptr;
}

void Show(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void GameView::OnWake() {
  AnimateView::OnWake();
  // The controller-to-shell events are heard for as long as the view object exists, also while
  // it is hidden, so a controller that switches its buttons before the view enters is heard.
  auto& bus = UIEventCenter::Instance();
  // OnDestroy removes this same list, so an event added here has to be removed there too, or the
  // bus would keep a handler for a destroyed view.
  bus.AddListener(UIEventType::UI_Enable_GameViewUndoButton, this, &GameView::OnEnableUndo);
  bus.AddListener(UIEventType::UI_Disable_GameViewButtons, this, &GameView::OnDisableButtons);
  bus.AddListener(UIEventType::UI_Disable_GameViewHintButtons, this, &GameView::OnDisableHint);
  bus.AddListener(UIEventType::UI_Enable_GameViewHintButtons, this, &GameView::OnEnableHint);
  bus.AddListener(UIEventType::UI_Set_GameHitButtonInteractable, this, &GameView::OnSetHint);
  bus.AddListener(UIEventType::UI_Set_UndoButtonInteractable, this, &GameView::OnSetUndo);
  bus.AddListener(UIEventType::UI_Game_Skip, this, &GameView::OnGameSkip);
}

void GameView::OnStart() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowBanner();
}

void GameView::OnDestroy() {
  auto& bus = UIEventCenter::Instance();
  bus.RemoveListener(UIEventType::UI_Enable_GameViewUndoButton, this, &GameView::OnEnableUndo);
  bus.RemoveListener(UIEventType::UI_Disable_GameViewButtons, this, &GameView::OnDisableButtons);
  bus.RemoveListener(UIEventType::UI_Disable_GameViewHintButtons, this, &GameView::OnDisableHint);
  bus.RemoveListener(UIEventType::UI_Enable_GameViewHintButtons, this, &GameView::OnEnableHint);
  bus.RemoveListener(UIEventType::UI_Set_GameHitButtonInteractable, this, &GameView::OnSetHint);
  bus.RemoveListener(UIEventType::UI_Set_UndoButtonInteractable, this, &GameView::OnSetUndo);
  bus.RemoveListener(UIEventType::UI_Game_Skip, this, &GameView::OnGameSkip);
  if (halfOffTimer) halfOffTimer->Cancel();
  if (freeTipTimer) freeTipTimer->Cancel();
  AnimateView::OnDestroy();
}

// The view object is cached across games, so the game track is chosen on every entry; choosing
// it only on the first frame would leave the menu music on from the second game of a run.
void GameView::PlayGameMusic() {
  MusicController* music = MusicController::instance;
  if (music == nullptr) return;
  // The track follows the stored game index, not LevelManager::gameType, so that preference has to
  // be up to date before the view enters.
  const int index = PrefsStore::Get<std::int32_t>(PrefsStore::KEY_GAMEINDEX);
  music->Stop();
  music->Play(music->GetGameTrack(index));
}

void GameView::OnEnter(BaseContext* context) {
  auto* gameContext = dynamic_cast<GameViewContext*>(context);
  // A null context or one of another type ends the entry here: the view is not activated, starts
  // no music and adds no listeners.
  if (gameContext == nullptr) {
    DebugLog::LogError("GameView: entered without a GameViewContext");
    return;
  }
  // The button row is hidden on a guide level while its section has no completed level. This has
  // to be set before InitTopBar, which shows the skip button when it finds the row off.
  const bool guideRow =
      LevelManager::IsGuideLevel() && LevelManager::GetCompletedLevelCount(LevelManager::currentSection) == 0;
  Show(buttons, !guideRow);
  SetActive(true);
  PlayGameMusic();
  InitTopBar(*gameContext);
  AnimateView::OnEnter(context);
  // The flag keeps a second entry without an exit in between from registering the handlers twice,
  // which could open the settlement twice for one win.
  if (!listening_) {
    listening_ = true;
    auto& bus = UIEventCenter::Instance();
    bus.AddListener(UIEventType::UI_Game_Completed, this, &GameView::OnGameCompleted);
    bus.AddListener(UIEventType::Data_PlayerCoin_Changed, this, &GameView::OnCoinChanged);
    bus.AddListener(UIEventType::Data_PlayerExp_ChangeLog, this, &GameView::OnExpChangeLog);
    bus.AddListener(UIEventType::Data_PlayerLevel_Changed, this, &GameView::OnLevelChanged);
    bus.AddListener(UIEventType::UI_PAUSE_RED_DOT, this, &GameView::OnPauseRedDot);
  }
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->CheckPreloadInterstitialAd(std::string(PuzzleAdController::kPassLevelInterstitialId));
  }
  DebugLog::LogError("GameView >>> OnEntr >>>");
}

void GameView::InitTopBar(GameViewContext& context) {
  // Undoes button states left by the last game: a controller may have switched hint or undo off
  // through OnSetHint, OnDisableHint or OnSetUndo.
  for (engine::Button* b : actionButtons) {
    if (b) b->SetEnabled(true);
  }
  if (btnHint) btnHint->SetInteractable(true);
  if (btnUndo) btnUndo->SetInteractable(true);
  RefreshHalfOffTimer();
  RefreshFreeTipTimer();
  if (txtLevel) txtLevel->text = fmt::format("{0} - {1}", context.SectionName, context.LevelId);
  if (txtGold) txtGold->text = std::to_string(GameData::GetPlayerData().GetCoin());
  ShowPrices();
  SetFreeHintBadge(GameConst::IsFreeTip);
  if (btnSkip) btnSkip->object().SetActive(buttons != nullptr && !buttons->IsActiveSelf());
  Show(pauseRedDot, PauseView::IsNeedRedDot());
  AttributionTracker::TrackRichEvent("Aaa_game_start", {{"level", std::to_string(context.LevelId)}});
}

void GameView::ShowPrices() {
  // GetTipPrice already includes a running discount. With a normal price of 30 the label reads 30
  // and the badge 30 / 2 = 15; during the half-off period the price comes back as 15 and both read
  // 15.
  const int price = GameData::GetTipPrice();
  if (txtHintCoint) txtHintCoint->text = std::to_string(price);
  // The badge names the half price. While it runs, the price is already the half one: halving
  // it again would show 7 for a hint that costs 15.
  if (txtHalftHintCoint) txtHalftHintCoint->text = std::to_string(GameData::IsHalfOffActive() ? price : price / 2);
}

void GameView::OnEnterAnimEnd(BaseContext* context) {
  (void)context;
  BindButtons();
  const GlobalSettings* globals = Globals();
  // Without settings the trial level is 0, so the level test passes for a current level of 0 or
  // more and the unlock state alone decides.
  const int trialLevel = globals ? globals->trialSectionLevel : 0;
  const std::string gameName = TypeName();
  // A temporarily unlocked game is checked before a temporarily unlocked section, and the general
  // dialogs get their turn when neither applies. With a trial level of 5, current level 4 falls
  // through to the dialogs, while level 5 opens the unlock view.
  if (GameData::GetTempUnlockGames().IsUnlocked(gameName) && LevelManager::currentLevel >= trialLevel) {
    ShellRoutes::Call(ShellRoutes::Get().pushUnlockGame, "the unlock-game view");
  } else if (GameData::GetTempUnlockSections().IsUnlocked(std::to_string(LevelManager::currentSection)) &&
             LevelManager::currentLevel >= trialLevel) {
    ShellRoutes::Call(ShellRoutes::Get().pushUnlockSection, "the unlock-section view", LevelManager::currentSection);
  } else {
    // The delay flag works once: it is cleared here, and this entry shows neither a dialog nor the
    // honour animation, since the return skips the code below as well.
    if (GameData::IsDialogDelayed()) {
      GameData::SetDialogDelayed(false);
      return;
    }
    if (DialogLogic* dialogs = DialogLogic::Instance()) dialogs->DisplayDialog();
  }
  if (honorButton != nullptr) {
    honorButton->showHonorChangedAnimIfNeed();
  } else {
    ShellRoutes::Call(ShellRoutes::Get().showHonorChangedAnim, "the honour badge");
  }
}

// Starts by removing the old handlers, so a repeated call still leaves one handler per button and
// not two that would both fire on a tap.
void GameView::BindButtons() {
  UnbindButtons();
  auto bind = [this](engine::Button* button, void (GameView::*handler)()) {
    if (button == nullptr) return;
    // The handler is stored in the button's signal, so it holds a handle and looks the view up per
    // tap instead of keeping a raw pointer. The token is kept with its button because Remove needs
    // both.
    engine::Handle<GameView> self = HandleAs<GameView>();
    tokens_.emplace_back(button, button->onClick.Add([self, handler] {
      if (GameView* v = self.Get()) (v->*handler)();
    }));
  };
  bind(btnHome, &GameView::OnBtnHomeClicked);
  bind(btnPause, &GameView::OnBtnPauseClicked);
  bind(btnReset, &GameView::OnBtnResetClicked);
  bind(btnUndo, &GameView::OnBtnUndoClicked);
  bind(btnHint, &GameView::OnBtnHintClicked);
  bind(btnSkip, &GameView::OnBtnSkipNewbieGuide);
  if (btnMission) btnMission->SetInteractable(true);
  if (btnHonor) btnHonor->SetInteractable(true);
}

// With nothing bound the loop has no work, so repeated calls do no harm. The stored button
// pointers are used without a check, so the buttons have to live at least as long as the tokens.
void GameView::UnbindButtons() {
  for (auto& [button, token] : tokens_) button->onClick.Remove(token);
  tokens_.clear();
  if (btnMission) btnMission->SetInteractable(false);
  if (btnHonor) btnHonor->SetInteractable(false);
}

void GameView::OnExit(BaseContext* context) {
  UnbindButtons();
  AnimateView::OnExit(context);
  if (listening_) {
    listening_ = false;
    auto& bus = UIEventCenter::Instance();
    bus.RemoveListener(UIEventType::UI_Game_Completed, this, &GameView::OnGameCompleted);
    bus.RemoveListener(UIEventType::Data_PlayerCoin_Changed, this, &GameView::OnCoinChanged);
    bus.RemoveListener(UIEventType::Data_PlayerExp_ChangeLog, this, &GameView::OnExpChangeLog);
    bus.RemoveListener(UIEventType::Data_PlayerLevel_Changed, this, &GameView::OnLevelChanged);
    bus.RemoveListener(UIEventType::UI_PAUSE_RED_DOT, this, &GameView::OnPauseRedDot);
  }
  if (context) BaseContext::SetLastViewType(&context->ViewType());
}

void GameView::OnPause(BaseContext* context) {
  UnbindButtons();
  AnimateView::OnPause(context);
}

void GameView::OnResume(BaseContext* context) {
  if (txtGold) txtGold->text = std::to_string(GameData::GetPlayerData().GetCoin());
  BindButtons();
  // The half-price timer is refreshed first because the free-hint refresh hides the half-price
  // badge when a free hint is due.
  RefreshHalfOffTimer();
  RefreshFreeTipTimer();
  AnimateView::OnResume(context);
}

void GameView::OnExitAnimEnd(BaseContext* context) {
  AnimateView::OnExitAnimEnd(context);
  // Deactivated after the exit animation has ended, since an inactive view would not be seen
  // playing it.
  SetActive(false);
}

void GameView::OnBtnHomeClicked() {
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0.1f, true);
  AnalyticsManager::SendEvent(AnalyticsEvent::gamepaly_homepage, AnalyticsParams{{"from", TypeName()}});
}

void GameView::OnBtnPauseClicked() {
  ContextManager::Instance().Push(std::make_shared<PauseViewContext>());
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_pause, AnalyticsParams{{"from", TypeName()}});
}

// The reset event goes out before the ad is requested. The report counts levels from 1: a
// currentLevel of 4 is sent as "5".
void GameView::OnBtnResetClicked() {
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Reset);
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_reset,
                              AnalyticsParams{{"from", TypeName()},
                                              {"section", SectionEnglishName()},
                                              {"level", fmt::format("{0}", LevelManager::currentLevel + 1)},
                                              {"time", RealTimeText()}});
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowResetInterstitialAd(AdFrom::levelpage);
}

void GameView::OnBtnUndoClicked() {
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Undo);
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_undo,
                              AnalyticsParams{{"from", TypeName()},
                                              {"section", SectionEnglishName()},
                                              {"level", fmt::format("{0}", LevelManager::currentLevel + 1)},
                                              {"time", RealTimeText()}});
}

// Tries the ways to get a hint in order and stops at the first that works, sending UI_Game_Hint
// once. If the purchase fails, no hint event is sent here and the video offer opens instead.
void GameView::OnBtnHintClicked() {
  const bool sound = LevelManager::gameType != GameType::ESCAPE && LevelManager::gameType != GameType::ONESTROKE;
  auto playSound = [sound] {
    if (sound) AudioManager::PlayOneShot(AudioId::hint);
  };
  if (GameData::IsFreeTipActive()) {
    playSound();
    UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Hint);
    RefreshFreeTipTimer();
    return;
  }
  if (GameConst::IsFreeTip) {
    // The flag is cleared before the refresh, because UpdateHalfOffCountdown keeps the half-price
    // badge hidden as long as it is set. SetFreeHintBadge(false) does not bring that badge back,
    // so RefreshHalfOffTimer has to follow.
    GameConst::IsFreeTip = false;
    SetFreeHintBadge(false);
    playSound();
    UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Hint);
    RefreshHalfOffTimer();
    return;
  }
  if (GameData::BuyTipWithCoins()) {
    playSound();
    ShellRoutes::Call(ShellRoutes::Get().dailyHintProgress, "the daily hint mission");
    UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Hint);
    const GlobalSettings* globals = Globals();
    const float last = hintAnimController ? hintAnimController->HintIntervalTime() : 0.0f;
    // The gap since the time HintIntervalTime gives is rounded to whole seconds and then compared
    // strictly. With a hintGuideTime of 30, a gap of 30.4 s becomes 30 and reports "normal", while
    // 30.6 s becomes 31 and reports "tip".
    const long idle = std::lround(engine::Time::realTimeSinceStart() - last);
    const bool tip = globals != nullptr && idle > globals->hintGuideTime;
    AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_hint,
                                AnalyticsParams{{"level", fmt::format("{0}", LevelManager::currentLevel + 1)},
                                                {"from", TypeName()},
                                                {"section", SectionEnglishName()},
                                                {"state", tip ? "tip" : "normal"},
                                                {"time", RealTimeText()}});
    return;
  }
  ShellRoutes::Call(ShellRoutes::Get().pushHintVideoPromo, "the hint video offer");
}

// OnGameSkip makes the same change to the bar in answer to an event; this one also sends the event
// that tells the controller about the skip.
void GameView::OnBtnSkipNewbieGuide() {
  if (btnSkip) btnSkip->object().SetActive(false);
  Show(buttons, true);
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
}

void GameView::OnBtnSettingClicked() {
  ShellRoutes::Call(ShellRoutes::Get().pushSetting, "the settings view");
  AnalyticsManager::SendEvent(AnalyticsEvent::homepage_settings, std::nullopt);
}

// Updates the badge at once, then fits the timer to the discount: created on first need,
// afterwards paused and resumed, not registered again. If the period ends between two refreshes,
// the tick hides the badge and the timer itself is paused at the next refresh.
void GameView::RefreshHalfOffTimer() {
  UpdateHalfOffCountdown();
  if (GameData::IsHalfOffActive()) {
    if (!halfOffTimer) {
      engine::Handle<GameView> self = HandleAs<GameView>();
      halfOffTimer = Timer::Register(1.0f, [self] {
        if (GameView* v = self.Get()) v->UpdateHalfOffCountdown();
      }, {}, true);
    } else if (halfOffTimer->IsPaused()) {
      halfOffTimer->Resume();
    }
  } else if (halfOffTimer) {
    halfOffTimer->Pause();
  }
}

void GameView::UpdateHalfOffCountdown() {
  // An owed free hint hides the discount even while the period runs, as the next hint costs
  // nothing.
  if (GameConst::IsFreeTip || !GameData::IsHalfOffActive()) {
    if (txtHalfCountDown) txtHalfCountDown->text.clear();
    Show(contHalfTip, false);
  } else {
    Show(contHalfTip, true);
    if (txtHalfCountDown) {
      txtHalfCountDown->text = CommonUtils::FormatHms(GameData::GetHalfOffEndTime() - engine::WallClock::Now());
    }
  }
  // Needed on both paths, because the price itself changes when the discount starts or ends.
  ShowPrices();
}

void GameView::RefreshFreeTipTimer() {
  UpdateFreeTipCountdown();
  if (GameData::IsFreeTipActive()) {
    if (!freeTipTimer) {
      engine::Handle<GameView> self = HandleAs<GameView>();
      freeTipTimer = Timer::Register(1.0f, [self] {
        if (GameView* v = self.Get()) v->UpdateFreeTipCountdown();
      }, {}, true);
    } else if (freeTipTimer->IsPaused()) {
      freeTipTimer->Resume();
    }
  } else if (freeTipTimer) {
    freeTipTimer->Pause();
  }
}

void GameView::UpdateFreeTipCountdown() {
  if (GameData::IsFreeTipActive()) {
    if (txtFreeTipCountDown) {
      txtFreeTipCountDown->text = CommonUtils::FormatHms(GameData::GetFreeTipEndTime() - engine::WallClock::Now());
    }
    ShowFreeTipState(true);
  } else {
    if (txtFreeTipCountDown) txtFreeTipCountDown->text.clear();
    ShowFreeTipState(false);
  }
}

// Switches the price area between the free label and the coin with its price. Showing the free
// label also hides the half-price badge; the reverse call leaves that badge alone, and
// UpdateHalfOffCountdown decides whether it returns.
void GameView::SetFreeHintBadge(bool show) {
  Show(txtFree, show);
  Show(hintCoin, !show);
  if (txtHintCoint) txtHintCoint->object().SetActive(!show);
  if (show) Show(contHalfTip, false);
}

void GameView::ShowFreeTipState(bool show) {
  // An owed free hint keeps its mark when no period runs.
  SetFreeHintBadge(show || GameConst::IsFreeTip);
  // The countdown belongs to the period alone: with an owed hint and no period, the free label
  // shows but this box stays hidden.
  Show(contFreeTip, show);
  if (txtFreeTipCountDown) txtFreeTipCountDown->object().SetActive(show);
}

void GameView::OnEnableUndo(UIEvent&) { Show(goUndoButton, true); }
// Removes the handlers of the whole bar, home and pause included. They come back with the next
// BindButtons, on resume or after the next enter animation.
void GameView::OnDisableButtons(UIEvent&) { UnbindButtons(); }
void GameView::OnDisableHint(UIEvent&) {
  if (btnHint) btnHint->SetInteractable(false);
}
void GameView::OnEnableHint(UIEvent&) {
  if (btnHint) btnHint->SetInteractable(true);
}
void GameView::OnSetHint(UIEvent& e) {
  if (btnHint) btnHint->SetInteractable(e.m_eventParams.bool_param1);
}
void GameView::OnSetUndo(UIEvent& e) {
  if (btnUndo) btnUndo->SetInteractable(e.m_eventParams.bool_param1);
}
void GameView::OnGameSkip(UIEvent&) {
  if (btnSkip) btnSkip->object().SetActive(false);
  Show(buttons, true);
}
void GameView::OnPauseRedDot(UIEvent&) { Show(pauseRedDot, PauseView::IsNeedRedDot()); }

void GameView::OnGameCompleted(UIEvent& e) {
  // The values are copied out now because the timer fires after this handler has returned. Its
  // callback uses no view member, so it works even if this view is gone by then.
  const GameType gameType = e.m_eventParams.gameType;
  const int sectionId = e.m_eventParams.int_param1;
  const int levelId = e.m_eventParams.int_param2;
  const bool completedNewLevel = e.m_eventParams.bool_param1;
  ContextManager::Instance().Pop(UIType::GameView, true);
  Timer::Register(0.4f, [gameType, sectionId, levelId, completedNewLevel] {
    ContextManager::Instance().Push(
        std::make_shared<LevelSettleMentViewContext>(gameType, sectionId, levelId, completedNewLevel));
  });
}

// A loss or an unchanged amount just counts the label, for example from 100 to 70. A gain from 100
// to 130 sends 30 to the fly animation, and the label starts counting when that animation reports
// its First coin.
void GameView::OnCoinChanged(UIEvent& e) {
  const int from = e.m_eventParams.int_param1;
  const int to = e.m_eventParams.int_param2;
  if (to - from <= 0) {
    if (txtGold) UIAnimUtils::TweenNumber(*txtGold, from, to);
    return;
  }
  const engine::Vector3 start = startPoint ? startPoint->transform().position() : engine::Vector3{};
  const engine::Vector3 end = endPoint ? endPoint->transform().position() : engine::Vector3{};
  engine::Handle<GameView> self = HandleAs<GameView>();
  FlyPanelController::showFlyAnim(
      start, start, end, to - from,
      [self, from, to](FlyPanelController::CoinType type, float animTime) {
        // The flight can outlast the view, so the handle is checked here. Reports for other coin
        // types are ignored, which keeps the count from starting over.
        GameView* v = self.Get();
        if (v == nullptr || type != FlyPanelController::CoinType::First) return;
        if (v->txtGold) UIAnimUtils::TweenNumber(*v->txtGold, from, to, animTime);
        if (v->goldInfoUI) v->goldInfoUI->ShowCoinAnim(animTime);
      },
      e.m_eventParams.enCoinChangeType == CoinChangeType::video);
}

void GameView::OnExpChangeLog(UIEvent& e) {
  // Clearing first leaves just the last change: after 100 to 120 and then 120 to 150, the queue
  // holds 120 to 150.
  PendingShowQueue::PlayerExpQueue.clear();
  ExpChange change;
  change.BeforeValue = static_cast<float>(e.m_eventParams.long_param1);
  change.AfterValue = static_cast<float>(e.m_eventParams.long_param2);
  change.CurrentLevel = e.m_eventParams.int_param1;
  change.OldCoin = e.m_eventParams.int_param2;
  PendingShowQueue::PlayerExpQueue.push_back(change);
}

void GameShell::Install() {
  LevelManager::Hooks().pushGameView = [](const std::string& sectionName, int levelId) {
    ContextManager::Instance().Push(std::make_shared<GameViewContext>(sectionName, levelId));
  };
  // The routes through contexts and services below the shell; a route the app set first is
  // kept. The honour badge route is only a fallback for a bar without the badge.
  ShellRoutes& routes = ShellRoutes::Get();
  auto push = [](std::shared_ptr<BaseContext> context) { ContextManager::Instance().Push(std::move(context)); };
  if (!routes.pushSectionSelect) {
    routes.pushSectionSelect = [push](int id, bool extend) { push(std::make_shared<SectionSelectViewContext>(id, extend)); };
  }
  if (!routes.pushLevelSelect) routes.pushLevelSelect = [push] { push(std::make_shared<LevelSelectViewContext>()); };
  if (!routes.pushSetting) routes.pushSetting = [push] { push(std::make_shared<SettingViewContext>()); };
  if (!routes.pushUnlockGame) routes.pushUnlockGame = [push] { push(std::make_shared<UnLockGameViewContext>(true)); };
  if (!routes.pushUnlockSection) {
    routes.pushUnlockSection = [push](int section) { push(std::make_shared<UnLockSectionViewContext>(section, true)); };
  }
  if (!routes.pushHintVideoPromo) {
    routes.pushHintVideoPromo = [] {
      ContextManager::Instance().Push(std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip));
    };
  }
  if (!routes.dailyHintProgress) routes.dailyHintProgress = [] { TaskDataDailyHint::OnProgress(); };
  if (!routes.dailyVideoProgress) routes.dailyVideoProgress = [] { TaskDataDailyVideo::OnProgress(); };
  if (!routes.shareAskFriend) {
    // The share manager is looked up when the route runs, so Install may be called before one
    // exists; without one the call does nothing.
    routes.shareAskFriend = [] {
      if (ShareManager* share = ShareManager::Instance()) {
        share->ShareImage(ShareManager::GetShareText(ShareType::askfriend), ShareType::askfriend);
      }
    };
  }
  if (!routes.shareLevelSettlement) {
    routes.shareLevelSettlement = [](bool levelUp) {
      if (ShareManager* share = ShareManager::Instance()) share->ShareLevelSettleMent(levelUp);
    };
  }
}
