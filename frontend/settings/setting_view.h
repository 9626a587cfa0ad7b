// The settings view. Every toggle is stored under its own key the moment it changes and read
// back from the store each time the view opens:
//
//   sound          "PUZZLE_SOUND_EFFECT"         (true: off)
//   music          "PUZZLE_MUSIC_EFFECT"         (true: off), the music follows at once
//   notifications  "PUZZLE_NOTIFICATION_SWITCH"  (default on), the scheduled ones follow
//   night skin     "KEY_NIGHT_MODE"              (true: night)
//
// Hidden entries: tapping the four corner spots in the build's test order opens the test
// information view; on a debug build (the program's debug switch) the tenth sound-toggle
// change since the view opened shows or hides the in-app log viewer.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/locale/en_language.h"
#include "app/views/base_view.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Toggle;
class UIText;
}  // namespace engine

class SettingView : public BaseView {
 public:
  // The hidden test entry's tap order (corner spots 0 to 3): a setting of the build.
  static constexpr std::array<int, 8> testOrder = {0, 1, 2, 3, 3, 2, 1, 0};
  static inline int orderIndex = 0;
  static inline engine::Handle<engine::Object> reporterObj;

  engine::Handle<engine::Toggle> toggleSound;
  engine::Handle<engine::Toggle> toggleNotification;
  engine::Handle<engine::Toggle> toggleNightMode;
  engine::Handle<engine::Toggle> toggleMusic;
  engine::Handle<engine::UIText> txtLanguageType;
  engine::Handle<engine::UIText> deviceID;
  engine::Handle<engine::UIText> version;
  int clickedCount = 0;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnResume(BaseContext* context) override;

  void RefreshAudioToggles();
  void RefreshNotificationToggle();
  void RefreshLanguageName();

  void OnSoundToggleChanged(bool value);
  void OnMusicToggleChanged(bool value);
  void OnNotificationToggleChanged(bool value);
  void OnNightModeToggleChanged(bool value);
  void OnBtnLanguageClicked();
  void OnBtnRateusClicked();
  void OnBtnPrivacyClicked();
  void OnBtnInviteFriendClicked();
  void OnBtnSendFeedbackClicked();
  void OnBtnCopyClicked();
  void OnLikeFacebookFanPageClicked();
  void OnBtnBackClicked();
  void onOpenTest(int order);

  // 1: the viewer was made, 2: its shown state was flipped.
  int CreateReporter();

 private:
  void CountDebugClicks();
};

// The in-app log viewer: the latest log lines, newest last.
class LogReporter : public engine::Component {
 public:
  static constexpr int kLines = 24;
  engine::Handle<engine::UIText> text;
  void OnUpdate() override;

 private:
  engine::LogCapture capture_;
};

void RegisterSettingTemplates();
