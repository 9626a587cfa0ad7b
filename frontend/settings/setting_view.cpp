/*
 * Runs the settings screen: it shows the stored state when the view opens, passes each changed
 * switch to the class that keeps the setting, and hands button taps on to other services. The
 * refresh methods copy state into the toggles without raising change events, while the change
 * handlers carry the player's choice the other way. Two hidden entries count taps here, one for
 * the test view and one for the log overlay, whose text LogReporter rebuilds on every update.
 */
#include "frontend/settings/setting_view.h"

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/audio/music_controller.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/locale/language_info.h"
#include "app/locale/languages_manager.h"
#include "app/locale/view/language_setting_view.h"
#include "app/views/context_manager.h"
#include "app/widgets/skin.h"
#include "data/player/prefs_store.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/analytics/analytics_manager.h"
#include "services/mail/feedback_mail.h"
#include "services/notify/local_notification_manager.h"
#include "services/playtime/game_play_time_logic.h"
#include "services/share/share_manager.h"

namespace {

// Changes the toggle without calling its listeners. With a normal set, a refresh would run the
// change handlers as if the player had tapped.
void SetQuietly(const engine::Handle<engine::Toggle>& toggle, bool on) {
  if (engine::Toggle* t = toggle.Get()) t->SetOnWithoutNotify(on);
}

bool NotificationsOn() { return PrefsStore::GetOrDefault<bool>(PrefsStore::KEY_NOTIFICATION_SWITCH, true); }

}  // namespace

void SettingView::OnEnter(BaseContext* context) {
  (void)context;
  SetActive(true);
  RefreshAudioToggles();
  SetQuietly(toggleNightMode, SkinManager::isNightMode());
  RefreshNotificationToggle();
  RefreshLanguageName();
  // The callback holds a bare this, so OnExit has to unregister it. It renames the language label
  // when the language changes while this view is still entered, for instance from the language
  // view pushed on top.
  LanguagesManager::RegisterEvent(this, [this](EnLanguage, EnLanguage) { RefreshLanguageName(); });
  // The debug count starts again with each opening; orderIndex is static and keeps its value.
  clickedCount = 0;
  const engine::DeviceFacts facts = engine::Platform::Device().Facts();
  if (engine::UIText* t = deviceID.Get()) t->SetText(facts.deviceId);
  if (engine::UIText* t = version.Get()) t->SetText("Version " + facts.appVersion);
}

void SettingView::OnExit(BaseContext* context) {
  (void)context;
  SetActive(false);
  LanguagesManager::UnRegisterEvent(this);
}

void SettingView::OnResume(BaseContext* context) {
  BaseView::OnResume(context);
  RefreshAudioToggles();
  RefreshNotificationToggle();
}

void SettingView::RefreshAudioToggles() {
  // The audio classes keep "muted" while the switches show "on", so the value is inverted here and
  // again in the change handlers.
  SetQuietly(toggleSound, !AudioManager::IsMuted());
  SetQuietly(toggleMusic, !MusicController::IsMuted());
}

void SettingView::RefreshNotificationToggle() { SetQuietly(toggleNotification, NotificationsOn()); }

void SettingView::RefreshLanguageName() {
  if (engine::UIText* t = txtLanguageType.Get()) {
    t->SetText(LanguageInfo::GetLocalDisplayName(LanguagesManager::GetLanguageType(LanguagesManager::LanguageType())));
  }
}

void SettingView::OnSoundToggleChanged(bool value) {
  AudioManager::SetMuted(!value);
  // The switch is set from the stored state again, so it shows what was really kept.
  RefreshAudioToggles();
  CountDebugClicks();
}

void SettingView::OnMusicToggleChanged(bool value) {
  // A live controller takes the change itself, so the playing music follows; without one only the
  // mute state is set.
  if (MusicController* music = MusicController::instance) {
    music->SetMute(!value, true);
  } else {
    MusicController::SetMuted(!value);
  }
  RefreshAudioToggles();
}

void SettingView::OnNotificationToggleChanged(bool value) {
  // Store first: NotificationsOn below reads the value back, and in the other order it would pass
  // on the old one.
  PrefsStore::Set(PrefsStore::KEY_NOTIFICATION_SWITCH, value);
  if (LocalNotificationManager* notifications = LocalNotificationManager::Instance()) {
    notifications->UpdateNoficication(NotificationsOn());
  }
}

void SettingView::OnNightModeToggleChanged(bool value) {
  if (SkinManager* skins = SkinManager::Instance()) skins->changeNightMode(value);
}

void SettingView::OnBtnLanguageClicked() { ContextManager::Instance().Push(std::make_shared<LanguageSettingViewContext>()); }

void SettingView::OnBtnRateusClicked() {
  // The event is sent before the instance check, so the tap is counted even when no
  // GamePlayTimeLogic exists.
  AnalyticsManager::SendEvent(AnalyticsEvent::setting_rateus, std::nullopt);
  if (GamePlayTimeLogic* logic = GamePlayTimeLogic::Instance()) logic->DoRateUs();
}

void SettingView::OnBtnPrivacyClicked() {
  if (GamePlayTimeLogic* logic = GamePlayTimeLogic::Instance()) logic->DoPrivacy();
}

void SettingView::OnBtnInviteFriendClicked() {
  if (ShareManager* share = ShareManager::Instance()) {
    share->ShareResourceImage(ShareManager::GetShareText(ShareType::setting), ShareType::setting);
  }
}

void SettingView::OnBtnSendFeedbackClicked() { FeedbackMail::Send(FeedbackMail::GetDeviceInfo()); }

void SettingView::OnBtnCopyClicked() {
  if (engine::UIText* t = deviceID.Get()) engine::Platform::Clip().SetText(t->text);
}

void SettingView::OnLikeFacebookFanPageClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::facebookfanpage, std::nullopt);
  const std::string url = GameConst::FanPageUrl();
  // With an empty address nothing opens, though the tap has been reported.
  if (!url.empty()) engine::Platform::Urls().Open(url);
}

void SettingView::OnBtnBackClicked() { ContextManager::Instance().Pop(UIType::SettingView, true); }

// orderIndex is the position in testOrder expected next. After the taps 0, 1, 2 it is 3; a tap on
// spot 0 then breaks the sequence but counts as the first tap of a new try, so it becomes 1.
// Another wrong spot sets it to 0. The eighth right tap opens the test view and starts over.
void SettingView::onOpenTest(int order) {
  const int length = static_cast<int>(testOrder.size());
  if (orderIndex >= 0 && orderIndex < length && order == testOrder[static_cast<size_t>(orderIndex)]) {
    ++orderIndex;
    if (orderIndex == length) {
      ContextManager::Instance().Push(std::make_shared<TestInfoViewContext>());
      orderIndex = 0;
    }
    return;
  }
  orderIndex = order == testOrder[0] ? 1 : 0;
}

void SettingView::CountDebugClicks() {
  if (!DebugLog::IsDebugVersion()) return;
  // The count is raised before the comparison, so the tenth change passes it. It then restarts at
  // 0, and ten more changes flip the viewer back.
  if (++clickedCount > 9) {
    CreateReporter();
    clickedCount = 0;
  }
}

// The first call makes the overlay; later calls flip it for as long as it lives. It is persistent
// and held by a static handle, so another SettingView finds the same one. The result stays 0 if
// the template yields no object.
int SettingView::CreateReporter() {
  int code = 0;
  if (engine::Object* reporter = reporterObj.Get()) {
    reporter->SetActive(!reporter->IsActiveSelf());
    code = 2;
  } else if (engine::Object* made = engine::Instantiate("View/Reporter")) {
    made->SetName("Reporter");
    made->MarkPersistent();
    reporterObj = made->handle();
    code = 1;
  }
  DebugLog::LogError(fmt::format("report:{}", code));
  return code;
}

void LogReporter::OnUpdate() {
  engine::UIText* label = text.Get();
  if (label == nullptr) return;
  const auto lines = capture_.Lines();
  std::string shown;
  // Comparing before subtracting keeps the unsigned difference from wrapping. With 30 lines, first
  // is 30 - 24 = 6; with 10 lines it is 0 and all are shown.
  const size_t first = lines.size() > kLines ? lines.size() - kLines : 0;
  for (size_t i = first; i < lines.size(); ++i) shown += lines[i].text + "\n";
  label->SetText(shown);
}
