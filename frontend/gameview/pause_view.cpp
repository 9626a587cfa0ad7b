/*
 * Handles the taps of the pause dialog, most of which send an analytics event before acting.
 * Resume, close and ask-a-friend pop this view alone, while home and the two lists pop everything
 * and load the home scene, the lists opening from the callback of that load. RefreshSound brings
 * the label, toggle and dot in line with the stored state, on entry and after each sound change.
 */
#include "frontend/gameview/pause_view.h"

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/base/timer.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "frontend/gameview/shell_routes.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "services/analytics/analytics_manager.h"

namespace {
std::string TypeName() { return std::string(EnumName(LevelManager::gameType)); }
void Click(const char* what) {
  AnalyticsManager::SendEvent(AnalyticsEvent::Pause_click, AnalyticsParams{{"from", TypeName()}, {"click", what}});
}
}  // namespace

PauseViewContext::PauseViewContext() : BaseContext(UIType::PauseView) {}

bool PauseView::IsNeedRedDot() { return GameData::NeedRedDot(kSectionDot); }

void PauseView::OnEnter(BaseContext* context) {
  (void)context;
  SetActive(true);
  RefreshSound();
}

void PauseView::OnExit(BaseContext* context) {
  (void)context;
  SetActive(false);
  // The share waits until the dialog is hidden, and kShareDelay leaves a moment more, as it works
  // from a screenshot. The flag is cleared so that the next close does not share again.
  if (hasAskFriendClick) {
    hasAskFriendClick = false;
    Timer::Register(kShareDelay, [] { ShellRoutes::Call(ShellRoutes::Get().shareAskFriend, "the ask-a-friend share"); });
  }
}

void PauseView::RefreshSound() {
  const bool muted = AudioManager::IsMuted();
  if (txtSound) txtSound->SetKey(muted ? "str_SoundOff" : "str_SoundOn");
  // On means muted here. The value is set without notifying, since a notification would run
  // OnToggleSoundValueChanged for a change the player did not make.
  if (soundToggle) soundToggle->SetOnWithoutNotify(muted);
  if (sectionDot) sectionDot->SetActive(GameData::NeedRedDot(kSectionDot));
}

void PauseView::OnBtnResumeClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::pause_resume, AnalyticsParams{{"from", TypeName()}});
  UIPopSelf(UIType::PauseView);
}

void PauseView::OnBtnCloseClicked() { UIPopSelf(UIType::PauseView); }

void PauseView::OnBtnHome() {
  AnalyticsManager::SendEvent(AnalyticsEvent::pause_home, AnalyticsParams{{"from", TypeName()}});
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0.5f, true);
}

void PauseView::OnSectionSelect() {
  // Keeps further taps from starting a second change of scene during the half-second delay.
  GameUIEventBinder::DisableButtons();
  Click("section");
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0.5f, false, [] {
    ShellRoutes::Call(ShellRoutes::Get().pushSectionSelect, "the section list", -1, false);
  });
  if (GameData::NeedRedDot(kSectionDot)) GameData::SetNeedRedDot(kSectionDot, false);
}

void PauseView::OnBtnLevelSelectClicked() {
  GameUIEventBinder::DisableButtons();
  const ResponseSection* section = LevelManager::GetCurrentSection();
  AnalyticsManager::SendEvent(AnalyticsEvent::pause_levelselect,
                              AnalyticsParams{{"from", TypeName()},
                                              {"section", section ? section->GetEnglishName() : std::string()},
                                              {"level", fmt::format("{0}", LevelManager::currentLevel + 1)}});
  Click("level");
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0.5f, false, [] {
    ShellRoutes::Call(ShellRoutes::Get().pushLevelSelect, "the level list");
  });
}

void PauseView::OnToggleSoundValueChanged(bool value) {
  (void)value;
  AnalyticsManager::SendEvent(AnalyticsEvent::pause_sound, AnalyticsParams{{"from", TypeName()}});
  Click("sound");
  // The toggle's own state wins over the argument, which serves just when no toggle is wired.
  AudioManager::SetMuted(soundToggle ? soundToggle->isOn() : value);
  RefreshSound();
}

void PauseView::OnAskFriends() {
  Click("askFriend");
  // Must be set before the pop, because OnExit reads it to decide whether to share.
  hasAskFriendClick = true;
  if (GameData::NeedRedDot(kAskFriendDot)) {
    GameData::SetNeedRedDot(kAskFriendDot, false);
    GameUIEventBinder::Send(UIEventType::UI_PAUSE_RED_DOT);
  }
  UIPopSelf(UIType::PauseView);
}
