/*
 * Announces an unlocked game and leads into it. OnEnter keeps the context, fills the panel from
 * its game name and broadcasts that name. Play goes through StartGame, which picks the route by
 * scene and progress; Close pops the view and may ask the dialog queue for more.
 */
#include "frontend/home/new_game_view.h"

#include "app/audio/audio_manager.h"
#include "app/base/common_utils.h"
#include "app/core/enum_names.h"
#include "app/base/game_const.h"
#include "app/base/timer.h"
#include "app/base/ui_event_center.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/analytics/analytics_manager.h"

void UnLockNewGameView::OnEnter(BaseContext* context) {
  // A context of another type casts to null, which the code below treats as an empty game name.
  unLockNewGameContext = std::dynamic_pointer_cast<UnLockNewGameViewContext>(BaseContext::Share(context));
  SetActive(true);
  AnimateView::OnEnter(context);
  InitUI();
  UIEventParams params;
  params.str_gameType = unLockNewGameContext ? unLockNewGameContext->GameName : std::string();
  // Sent even when the name is empty, so handlers have to cope with that.
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Refresh_UnLockGame, params);
}

void UnLockNewGameView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

void UnLockNewGameView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  SetActive(false);
}

void UnLockNewGameView::InitUI() {
  const std::string name = unLockNewGameContext ? unLockNewGameContext->GameName : std::string();
  const GameType type = CommonUtils::ParseGameType(name);
  GameContentManager& content = GameContentManager::Instance();
  // An unparsable name or a game absent from the content skips the name and icon, but the sound
  // still plays.
  if (type != GameType::UNKNOW && content.GetGameInfo(type) != nullptr) {
    if (engine::UIText* text = txtGameName.Get()) text->SetText(content.GetGameName(type));
    const GameIconStyle style = GameConst::GetGameIconStyle(type);
    if (engine::UIImage* image = icon.Get()) image->sprite = style.IcoName;
    if (engine::UIImage* back = iconBack.Get()) back->color = style.BgColor;
  }
  AudioManager::PlayOneShot(AudioId::unlock);
}

void UnLockNewGameView::OnBtnPlayGameClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_unlock, "click", std::string("play"));
  StartGame();
}

void UnLockNewGameView::OnBtnCloseClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_unlock, "click", std::string("close"));
  UIPopSelf(UIType::UnLockNewGameView);
  // Only closing moves on to the next waiting unlock; Play does not ask the queue.
  if (PendingShowQueue::HasUnlockedGame()) {
    if (DialogLogic* dialogs = DialogLogic::Instance()) dialogs->DisplayDialog();
  }
}

void UnLockNewGameView::StartGame() {
  // The game comes from LevelManager, not from this view's context, so it must be set before Play
  // is tapped.
  const GameType gameType = LevelManager::gameType;
  if (gameType == GameType::UNKNOW) {
    // The announcement named no game this build knows: there is nothing to start.
    UIPopSelf(UIType::UnLockNewGameView);
    return;
  }
  const std::string name(EnumName(gameType));
  if (!GameData::GetGameUnlockRecord().IsUnlocked(name)) {
    // A game missing from the unlock record gets a trial entry in the temporary one; the record
    // itself is not changed.
    GameData::GetTempUnlockGames().Unlock(name, UnlockGameType::trial, true);
  }
  if (SceneManager::IsGame()) {
    UIPopSelf();
    return;
  }
  // With 0 completed levels the game starts directly; from 1 on, the player gets the section list.
  if (GameData::GetGameCompletedLevels(gameType) < 1) {
    LevelManager::PlayNewGame(gameType);
    return;
  }
  // PopAll has to come before the delayed push, or it would remove the section list too. The
  // callback captures nothing, so it does not rely on this view still existing.
  ContextManager::Instance().PopAll();
  Timer::Register(kSectionDelay, [] { ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false)); });
}
