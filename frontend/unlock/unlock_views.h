// The unlock dialogs of the current game (LevelManager::gameType) and of one of its sections.
//
// UnLockGameView, before play: pay the game's price, or watch a video ("preview") to try it;
// at a trial's end (IsTempUnlock): pay, or close, which leaves a running game for home.
// UnLockSectionView: the same for a section ("trial_section"); a trial of a section opens its
// level list.
//
// Only a video of the view's own origin that has completed and then closes enters the trial;
// the video signals are heard only between enter and exit.
#pragma once

#include <memory>
#include <string>

#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine
struct ResponseSection;

// What both dialogs hold and share.
class UnlockViewBase : public AnimateView {
 public:
  engine::Handle<engine::UIText> txtUnlockLevel;
  engine::Handle<engine::UIText> txtBtnVideo;
  engine::Handle<engine::UIText> txtUnlockCoin;
  engine::Handle<engine::UIText> txtGameName;
  engine::Handle<engine::Object> btnEnter;
  engine::Handle<engine::Object> btnVideo;
  engine::Handle<engine::Object> unlockObject;
  engine::Handle<engine::UIImage> icon;
  engine::Handle<engine::UIImage> iconBack;
  std::string str_default_desc;
  bool isWatchVideo = false;

  void OnExitAnimEnd(BaseContext* context) override;
  void OnPause(BaseContext*) override {}
  void OnResume(BaseContext*) override {}

  // The context's trial-ended flag, or the game's trial record.
  bool IsTrialState() const;
  // The trial has ended and a game scene runs.
  bool IsTrialEndInGame() const;
  // "gameplay" in a game scene, else "home".
  static std::string GetFrom();
  void RefreshButtons();

  virtual void OnVideoCompleted(const std::string& from);
  virtual void OnVideoClosed(const std::string& from);
  void OnVideoError(const std::string&) {}

 protected:
  virtual bool TempUnlock() const = 0;
  virtual const char* VideoFrom() const = 0;
  virtual void StartTrialAndEnter() = 0;
  virtual const UIType& OwnType() const = 0;
  void Listen();
  void StopListening();
  // Places the coin button: beside the video button before play, alone at a trial's end.
  void PlaceUnlockButton(bool trialEnded);
  void SendLocked(const char* click);
  // The close of both: at a trial's end in a game, home after 0.45 s; else the dialog closes.
  void Close();

 private:
  engine::SignalToken closeToken_ = 0, completeToken_ = 0, errorToken_ = 0;
};

class UnLockGameView : public UnlockViewBase {
 public:
  static inline const std::string STR_VIDEOFROM = "preview";
  static constexpr float kHomeDelay = 0.45f;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void Refresh();

  void OnBtnUnlockGameClicked();
  void OnBtnWatchVideoClicked();
  void OnBtnEnterClicked();
  void OnBtnCloseClicked();
  void OnVideoClosed(const std::string& from) override;
  void StartTrialAndEnter() override;

 protected:
  bool TempUnlock() const override;
  const char* VideoFrom() const override { return STR_VIDEOFROM.c_str(); }
  const UIType& OwnType() const override { return UIType::UnLockGameView; }
};

class UnLockSectionView : public UnlockViewBase {
 public:
  static inline const std::string STR_VIDEOFROM = "trial_section";
  const ResponseSection* CurSection = nullptr;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void Refresh();

  void OnBtnUnlockSectionClicked();
  void OnBtnWatchVideoClicked();
  void OnBtnEnterClicked();
  void OnBtnCloseClicked();
  void StartTrialAndEnter() override;

 protected:
  bool TempUnlock() const override;
  const char* VideoFrom() const override { return STR_VIDEOFROM.c_str(); }
  const UIType& OwnType() const override { return UIType::UnLockSectionView; }
};

void RegisterUnlockTemplates();
