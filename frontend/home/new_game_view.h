// The dialog that announces a newly unlocked game: its name and icon, "play" and close. Opening
// it tells the home view to drop that card's lock; closing it with more games waiting lets the
// start-up dialog queue announce the next one.
#pragma once

#include <memory>

#include "app/views/base_view.h"
#include "engine/core/handle.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine
class UnLockNewGameViewContext;

class UnLockNewGameView : public AnimateView {
 public:
  static constexpr float kSectionDelay = 0.45f;

  std::shared_ptr<UnLockNewGameViewContext> unLockNewGameContext;
  engine::Handle<engine::UIText> txtGameName;
  engine::Handle<engine::UIImage> icon;
  engine::Handle<engine::UIImage> iconBack;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  void InitUI();
  void OnBtnPlayGameClicked();
  void OnBtnCloseClicked();
  void StartGame();
};
