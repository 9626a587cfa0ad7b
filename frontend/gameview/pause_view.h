// The pause dialog behind the game view's pause button: resume, home, the section list or the
// level list of the current game, the sound switch and ask-a-friend. It owns the red-dot rule
// of the pause button ("KEY_PAUSE_SECTION" until the section list was used from here once).
#pragma once

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

class MultiText;

class PauseViewContext : public BaseContext {
 public:
  PauseViewContext();
};

class PauseView : public BaseView {
 public:
  static constexpr const char* kSectionDot = "KEY_PAUSE_SECTION";
  static constexpr const char* kAskFriendDot = "KEY_PAUSE_ASK_FRIEND";
  // How long after the close the ask-a-friend share runs.
  static constexpr float kShareDelay = 0.025f;

  MultiText* txtSound = nullptr;
  engine::Toggle* soundToggle = nullptr;
  engine::Object* sectionDot = nullptr;
  bool hasAskFriendClick = false;

  static bool IsNeedRedDot();

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;

  void OnBtnResumeClicked();
  void OnBtnCloseClicked();
  void OnBtnHome();
  void OnSectionSelect();
  void OnBtnLevelSelectClicked();
  void OnToggleSoundValueChanged(bool value);
  void OnAskFriends();

 private:
  void RefreshSound();
};
