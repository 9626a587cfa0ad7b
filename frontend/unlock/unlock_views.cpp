/*
 * Drives the two unlock dialogs: buying a game or a section with coins, or trying it after a
 * reward video. On enter a view stores its context, fills its widgets and subscribes to the ad
 * signals; on exit it unsubscribes. A completed video only raises isWatchVideo, and the close
 * signal that follows starts the trial through the virtual StartTrialAndEnter. The base class
 * carries the shared steps and asks the derived view for its video origin, its type and the
 * trial-ended flag.
 */
#include "frontend/unlock/unlock_views.h"

#include <fmt/format.h>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/base/game_const.h"
#include "app/base/timer.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/player_info.h"
#include "data/player/game_data.h"
#include "data/player/game_lock_data.h"
#include "economy/missions/daily_task_data.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "frontend/services/video_views.h"

namespace {

// Also the key of the price table and of the game unlock records. It is read anew at each call, so
// it follows a change of LevelManager::gameType.
std::string GameName() { return std::string(EnumName(LevelManager::gameType)); }

const GlobalSettings* Global() {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->global ? settings->global.get() : nullptr;
}

// A localized text with its "{0}" filled; the bare text when it has no such place.
std::string Formatted(std::string_view key, int value) {
  const std::string pattern = LocalizeUtil::GetString(key);
  return LocalizeUtil::Format(pattern, LocalizeUtil::Args(value)).value_or(pattern);
}

// Sets a translation key, not a finished text. Repeated refreshes reuse the one MultiText on the
// label instead of stacking new ones.
void SetVideoKey(engine::UIText* text, const char* key) {
  if (text == nullptr) return;
  MultiText* multi = text->object().GetOrAddComponent<MultiText>();
  multi->SetKey(key);
}

void ShowIcon(engine::UIImage* icon, engine::UIImage* back) {
  const GameIconStyle style = GameConst::GetGameIconStyle(LevelManager::gameType);
  if (icon != nullptr) icon->sprite = style.IcoName;
  // A style colour with alpha 0 leaves the plate in the colour it already has, at first the
  // template's green.
  if (back != nullptr && style.BgColor.a > 0) back->color = style.BgColor;
}

}  // namespace

// ---- Shared ------------------------------------------------------------------------------

void UnlockViewBase::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  // Switching off waits for this moment because an inactive dialog could not show its exit
  // animation.
  SetActive(false);
}

bool UnlockViewBase::IsTrialState() const {
  return TempUnlock() || GameData::GetTempUnlockGames().IsUnlocked(GameName());
}

bool UnlockViewBase::IsTrialEndInGame() const { return TempUnlock() && SceneManager::IsGame(); }

std::string UnlockViewBase::GetFrom() { return SceneManager::IsGame() ? "gameplay" : "home"; }

// Shows exactly one of the two buttons, chosen by the game's trial record in both dialogs. The
// Refresh methods call this first and then override single buttons, so the order matters there.
void UnlockViewBase::RefreshButtons() {
  const bool onTrial = GameData::GetTempUnlockGames().IsUnlocked(GameName());
  if (engine::Object* o = btnEnter.Get()) o->SetActive(onTrial);
  if (engine::Object* o = btnVideo.Get()) o->SetActive(!onTrial);
}

void UnlockViewBase::Listen() {
  // A video completed during an earlier opening must not start a trial in this one.
  isWatchVideo = false;
  PuzzleAdController* ads = PuzzleAdController::Instance();
  if (ads == nullptr) return;
  // The callbacks hold a handle, not a bare pointer, so a signal that arrives after the view is
  // destroyed does nothing.
  engine::Handle<UnlockViewBase> self(this);
  closeToken_ = ads->onRewardVideoClose.Add(*this, [self](const std::string& from) {
    if (UnlockViewBase* v = self.Get()) v->OnVideoClosed(from);
  });
  completeToken_ = ads->onRewardVideoComplete.Add(*this, [self](const std::string& from) {
    if (UnlockViewBase* v = self.Get()) v->OnVideoCompleted(from);
  });
  errorToken_ = ads->onRewardVideoError.Add(*this, [self](const std::string& from) {
    if (UnlockViewBase* v = self.Get()) v->OnVideoError(from);
  });
}

// Pairs with Listen. The tokens remember just the latest subscription, so a second Listen without
// this call in between would leave the first one impossible to remove.
void UnlockViewBase::StopListening() {
  PuzzleAdController* ads = PuzzleAdController::Instance();
  if (ads == nullptr) return;
  ads->onRewardVideoClose.Remove(closeToken_);
  ads->onRewardVideoComplete.Remove(completeToken_);
  ads->onRewardVideoError.Remove(errorToken_);
  closeToken_ = completeToken_ = errorToken_ = 0;
}

// Completion sets the flag and nothing more, because the ad still covers the dialog; entering
// waits for the close. A video of another origin leaves the flag as it was.
void UnlockViewBase::OnVideoCompleted(const std::string& from) {
  DebugLog::LogError(fmt::format("UnLockGameView.OnRewardVideoComplete:{}", from));
  if (from == VideoFrom()) isWatchVideo = true;
}

void UnlockViewBase::OnVideoClosed(const std::string& from) {
  if (isWatchVideo && from == VideoFrom()) {
    StartTrialAndEnter();
    return;
  }
  DebugLog::LogError(fmt::format("UnLockGameView.OnRewardVideoClose:{}-{}", isWatchVideo ? "True" : "False", from));
}

void UnlockViewBase::PlaceUnlockButton(bool trialEnded) {
  engine::Object* button = unlockObject.Get();
  engine::RectTransform* rect = button ? button->rectTransform() : nullptr;
  if (rect == nullptr) return;
  const engine::Vector3 at = rect->localPosition();
  // The values -261 and 263 are those of the template's row and bring back the layout from before
  // a trial. Only x and width change; y, z and height are kept.
  rect->SetLocalPosition({trialEnded ? 0.0f : -261.0f, at.y, at.z});
  rect->SetSizeDelta({trialEnded ? 363.0f : 263.0f, rect->sizeDelta().y});
}

// The state is read at the moment of the call: before a trial is recorded it is sent as "unlock",
// afterwards as "privewed". Moving a call across the recording step changes what is reported.
void UnlockViewBase::SendLocked(const char* click) {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_locked,
                              AnalyticsParams{{"state", std::string(IsTrialState() ? "privewed" : "unlock")},
                                              {"click", std::string(click)},
                                              {"game", GameName()},
                                              {"from", GetFrom()}});
}

void UnlockViewBase::Close() {
  if (IsTrialEndInGame()) {
    // The ended trial cannot go on in the running level, so all dialogs are popped and home is
    // loaded after the delay.
    ContextManager::Instance().PopAll();
    SceneManager::DelayLoadToHome(UnLockGameView::kHomeDelay, true, {});
  } else {
    UIPopSelf(OwnType());
  }
}

// ---- Unlock game -------------------------------------------------------------------------

bool UnLockGameView::TempUnlock() const {
  // A null context or one of another type fails the cast and counts as no ended trial.
  auto* context = dynamic_cast<UnLockGameViewContext*>(Context());
  return context != nullptr && context->IsTempUnlock;
}

// The order matters: Refresh reads the trial flag through Context(), so the context is stored
// first, and the widgets are filled before the entry animation shows them.
void UnLockGameView::OnEnter(BaseContext* context) {
  SetContext(context);
  SetActive(true);
  Refresh();
  AnimateView::OnEnter(context);
  Listen();
}

void UnLockGameView::OnExit(BaseContext* context) {
  AnimateView::OnExit(context);
  StopListening();
}

void UnLockGameView::Refresh() {
  const std::string name = GameName();
  const ServerData* settings = PlayerSettings::Current();
  const GameUnlockConfig* unlock = settings && settings->gameUnlock ? settings->gameUnlock.get() : nullptr;
  const int level = unlock ? unlock->GetUnlockLevel(name) : 0;
  const int price = unlock ? unlock->GetUnlockCoin(name) : 0;
  RefreshButtons();
  const bool ended = TempUnlock();
  if (!ended) {
    if (engine::Object* o = btnEnter.Get()) o->SetActive(true);
    if (engine::UIText* t = txtUnlockLevel.Get()) t->SetText(Formatted("str_Youneedtorea", level));
  } else {
    if (engine::Object* o = btnEnter.Get()) o->SetActive(false);
    const int trialLevels = Global() ? Global()->temporaryUnlockLevel : 0;
    if (engine::UIText* t = txtUnlockLevel.Get()) t->SetText(Formatted("str_Youcanplayth", trialLevels));
  }
  PlaceUnlockButton(ended);
  SetVideoKey(txtBtnVideo.Get(), ended ? "str_Continue" : "str_Trial");
  if (engine::UIText* t = txtUnlockCoin.Get()) t->SetText(std::to_string(price));
  if (engine::UIText* t = txtGameName.Get()) t->SetText(GameContentManager::Instance().GetGameName(LevelManager::gameType));
  ShowIcon(icon.Get(), iconBack.Get());
}

void UnLockGameView::OnBtnUnlockGameClicked() {
  SendLocked("unlock");
  const std::string name = GameName();
  // A game already bought is not charged again; the click then just closes the dialog.
  if (!GameData::GetGameUnlockRecord().IsUnlocked(name)) {
    const ServerData* settings = PlayerSettings::Current();
    const int price = settings && settings->gameUnlock ? settings->gameUnlock->GetUnlockCoin(name) : 0;
    PlayerInfo& player = GameData::GetPlayerData();
    // Having exactly the price is enough: 500 coins buy at 500 and leave 0. With 499 the coin
    // offer is pushed instead, nothing is spent and this dialog is not popped here.
    if (player.GetCoin() < price) {
      ContextManager::Instance().Push(std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip));
      return;
    }
    player.AddCoin(-price, CoinChangeType::unlock, true, 0);
    GameData::GetGameUnlockRecord().Unlock(name, UnlockGameType::buy, true);
  }
  UIPopSelf();
}

void UnLockGameView::OnBtnWatchVideoClicked() {
  // The outcome comes back through the signals subscribed in Listen. The origin passed here has to
  // equal VideoFrom(), or the completion is ignored.
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(STR_VIDEOFROM);
  SendLocked("video");
}

void UnLockGameView::OnBtnEnterClicked() {
  StartTrialAndEnter();
  SendLocked("enter");
}

void UnLockGameView::OnBtnCloseClicked() {
  SendLocked("close");
  Close();
}

void UnLockGameView::OnVideoClosed(const std::string& from) {
  // Decided before the base call, since that call may pop this dialog or start a level. Only a
  // video that leads to the trial counts for the daily task.
  const bool enters = isWatchVideo && from == STR_VIDEOFROM;
  UnlockViewBase::OnVideoClosed(from);
  if (enters) TaskDataDailyVideo::OnProgress();
}

void UnLockGameView::StartTrialAndEnter() {
  const GameType gameType = LevelManager::gameType;
  const std::string name = GameName();
  // A bought game needs no trial record and goes straight on to the entry below.
  if (!GameData::GetGameUnlockRecord().IsUnlocked(name)) {
    GameData::GetTempUnlockGames().Unlock(name, UnlockGameType::trial, true);
  }
  // Three ways in: inside a game scene the dialog just closes; with no completed level the game
  // starts directly; otherwise the section list opens.
  if (SceneManager::IsGame()) {
    UIPopSelf();
    return;
  }
  if (GameData::GetGameCompletedLevels(gameType) < 1) {
    LevelManager::PlayNewGame(gameType);
    return;
  }
  ContextManager::Instance().PopAll();
  // The callback captures nothing, so it still works after PopAll has taken this view away.
  Timer::Register(kHomeDelay, [] { ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false)); });
}

// ---- Unlock section ----------------------------------------------------------------------

bool UnLockSectionView::TempUnlock() const {
  auto* context = dynamic_cast<UnLockSectionViewContext*>(Context());
  return context != nullptr && context->IsTempUnlock;
}

void UnLockSectionView::OnEnter(BaseContext* context) {
  SetContext(context);
  SetActive(true);
  Refresh();
  AnimateView::OnEnter(context);
  Listen();
}

void UnLockSectionView::OnExit(BaseContext* context) {
  AnimateView::OnExit(context);
  StopListening();
}

void UnLockSectionView::Refresh() {
  // The pointer is borrowed from the content manager, looked up again at each refresh, and null
  // when the section is unknown; the uses below check for that.
  CurSection = GameContentManager::Instance().GetSection(LevelManager::gameType, UnLockSectionViewContext::SectinID);
  RefreshButtons();
  const bool ended = TempUnlock();
  // At a trial's end only the coin button remains. Before that the video button is on even if
  // RefreshButtons has just hidden it.
  if (ended) {
    if (engine::Object* o = btnEnter.Get()) o->SetActive(false);
    if (engine::Object* o = btnVideo.Get()) o->SetActive(false);
  } else if (engine::Object* o = btnVideo.Get()) {
    o->SetActive(true);
  }
  PlaceUnlockButton(ended);
  if (engine::UIText* t = txtUnlockLevel.Get()) {
    if (CurSection == nullptr || CurSection->IsExtend()) {
      t->SetText("");
    } else if (!ended) {
      t->SetText(Formatted("str_Completethep", CurSection->UnlockCoins));
    } else {
      t->SetText(Formatted("str_Youcanplayth1", Global() ? Global()->temporaryUnlockLevel : 0));
    }
  }
  SetVideoKey(txtBtnVideo.Get(), ended ? "str_Continue" : "str_Trial");
  if (engine::UIText* t = txtUnlockCoin.Get()) t->SetText(std::to_string(CurSection ? CurSection->UnlockCoins : 0));
  if (engine::UIText* t = txtGameName.Get()) t->SetText(CurSection ? CurSection->Name() : std::string());
  ShowIcon(icon.Get(), iconBack.Get());
}

void UnLockSectionView::OnBtnUnlockSectionClicked() {
  SendLocked("unlock");
  if (CurSection == nullptr) {
    DebugLog::LogError(fmt::format("UnLockSectionView: {} has no section {}", GameName(), UnLockSectionViewContext::SectinID));
    UIPopSelf();
    return;
  }
  GameLockData* locks = GameLockData::Instance();
  // A section that is already open costs nothing; the dialog just closes.
  if (locks == nullptr || !locks->IsLock(LevelManager::gameType, CurSection->Id, false)) {
    UIPopSelf();
    return;
  }
  PlayerInfo& player = GameData::GetPlayerData();
  if (player.GetCoin() < CurSection->UnlockCoins) {
    ContextManager::Instance().Push(std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip));
    return;
  }
  player.AddCoin(-CurSection->UnlockCoins, CoinChangeType::unlock_section, true, 0);
  locks->UnlockSection(LevelManager::gameType, CurSection->Id);
  GameData::GetTempUnlockSections().Remove(std::to_string(CurSection->Id));
  // Sent once the coins, the lock and the trial record are all updated, so listeners that read
  // them see the new state.
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_UnLockSection, UIEventParams{});
  // The pointer is copied so that the report after UIPopSelf does not depend on this view's
  // fields.
  const ResponseSection* section = CurSection;
  UIPopSelf();
  AnalyticsManager::SendEvent(AnalyticsEvent::unlock_section,
                              AnalyticsParams{{"from", GameName()},
                                              {"section", section->GetEnglishName()},
                                              {"method", std::string("buy")}});
}

void UnLockSectionView::OnBtnWatchVideoClicked() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(STR_VIDEOFROM);
}

void UnLockSectionView::OnBtnEnterClicked() {
  StartTrialAndEnter();
  SendLocked("enter");
}

void UnLockSectionView::OnBtnCloseClicked() {
  SendLocked("close");
  Close();
}

void UnLockSectionView::StartTrialAndEnter() {
  if (CurSection == nullptr) return;
  if (CurSection->NeedUnlock()) {
    GameData::GetTempUnlockSections().Unlock(std::to_string(CurSection->Id), UnlockGameType::buy, false);
  }
  // Set before the level list is pushed, as its context is given no section id here.
  LevelManager::currentSection = CurSection->Id;
  const ResponseSection* section = CurSection;
  ContextManager::Instance().Pop(UIType::SectionSelectView, true);
  ContextManager::Instance().Push(std::make_shared<LevelSelectViewContext>());
  UIPopSelf();
  AnalyticsManager::SendEvent(AnalyticsEvent::unlock_section,
                              AnalyticsParams{{"from", GameName()},
                                              {"section", section->GetEnglishName()},
                                              {"method", std::string("trial")}});
}
