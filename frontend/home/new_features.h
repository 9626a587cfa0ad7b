// The new-features notice: shown once per app version, it presents the colour-flood game with
// a play-or-unlock button and shortcuts to the missions and the honours. It is a start-up
// dialog that nothing registers: a caller that wants it adds it to the queue with
// DialogLogic::Add(DialogLogic::Entry(NewFeaturesLogic::Instance())).
#pragma once

#include <string>
#include <string_view>

#include "app/base/component_singleton.h"
#include "app/core/game_type.h"
#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "frontend/dialogs/priority_dialog.h"

namespace engine {
class UIText;
}  // namespace engine

class NewFeaturesLogic : public BaseComponentSingleton<NewFeaturesLogic>, public PriorityDialog {
 public:
  static constexpr std::string_view PREFS_NEWFEATURES_KEY = "IS_SHOW_NEWFEATURES_";
  // The stored flag of this app version.
  static std::string GetPrefsKey();

  bool NeedShow() override;
  bool Show() override;
};

class NewFeaturesView : public AnimateView {
 public:
  engine::Handle<engine::UIText> game1;
  engine::Handle<engine::UIText> game2;
  engine::Handle<engine::UIText> btnText1;
  engine::Handle<engine::UIText> btnText2;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  static bool IsGameUnlocked(GameType gameType);
  void OnBtnUnlockGameClicked();
  void UnlockGame2();
  void OnHonorClick();
  void OnBtnGoMissionClicked();
  void PlayOrUnlock(GameType gameType);
};

void RegisterNewFeaturesTemplate();
