// The level grid of the current section: one numbered button per level, the first unplayed one
// marked new, the section's last level with the achievement sign until the section is done,
// and the levels a trial does not cover locked. A button can be tapped exactly when its level is
// at or below the progress, or when a trial lock is on it (the tap then opens the unlock view);
// one tap sequence starts one level.
#pragma once

#include <functional>
#include <memory>

#include "app/base/ui_event_center.h"
#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
class UIText;
}  // namespace engine
struct ResponseSection;

class LevelSelectView : public AnimateView {
 public:
  static constexpr const char* kLevelTemplate = "View/LevelSelectView/LevelItem";

  engine::Handle<engine::GridLayoutGroup> group;
  engine::Handle<engine::UIText> title;
  const ResponseSection* CurSection = nullptr;
  engine::ColorBlock _origincb;
  engine::Handle<engine::ScrollRect> scrollRect;
  bool isTempGameUnlock = false;
  // The scroll position the grid was built with.
  float scrollTarget = 1;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  void BuildLevelButtons();
  void RefreshLocks();
  void OnBackClicked();
  void OnLevelClicked(int level, int progress);
  void OnSectionUnlocked(UIEvent& uiEvent);

  // The vertical scroll position that shows the row of `target` in a grid of `count` levels
  // and `columns` columns (1 is the top).
  static float ScrollPosition(int target, int count, int columns);

 private:
  engine::Routine PlayExitRoutine(bool isBack, std::function<void()> callback);
  void StartSelectedLevel();
  void BackToSectionSelect();
  static bool TrialLocked(bool gameOnTrial, bool sectionOnTrial, int level, int progress, int trialLevel);

  bool starting_ = false;
};

// Registers the templates of both lists.
void RegisterSelectTemplates();
