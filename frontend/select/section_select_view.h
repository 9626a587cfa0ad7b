// The section list of the current game: one item per section with its name, progress, badge,
// lock and price, and the last-played mark; two tabs when the game has extension sections.
// A tap starts the section's next unfinished level (or its resume point when it is complete);
// a tap on a locked section buys it; on a game that is only on trial every section after the
// first leads to the unlock-game view. A section completed for the first time is celebrated.
//
// The trial state is read from the save data when a tap happens, and again when the view
// resumes, so a game bought from an unlock view opened here is open at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/base/ui_event_center.h"
#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace engine {
class ScrollRect;
class Toggle;
class UIText;
}  // namespace engine
struct ResponseSection;
class GoldInfoUI;
class SectionSelectViewContext;

class SectionSelectView : public AnimateView {
 public:
  static constexpr const char* kItemTemplate = "View/SectionSelectView/SectionItem";

  engine::Handle<engine::Object> group;
  engine::Handle<engine::UIText> title;
  std::vector<engine::Handle<engine::Object>> caches;
  float startPosition = 75;
  float itemHeight = 240;
  float spacingBottom = 50;
  float itemAnimationIntervalTime = 0.01f;
  engine::Handle<engine::ScrollRect> scrollRect;
  std::shared_ptr<SectionSelectViewContext> mContext;
  engine::Handle<engine::Object> toggleGroup;
  engine::Handle<engine::Toggle> toggleNormal;
  engine::Handle<engine::Toggle> toggleExtend;
  engine::Toggle* currentSelectToggle = nullptr;
  bool IsTempGameUnlock = false;
  engine::Handle<engine::Object> startPoint;
  engine::Handle<engine::Object> endPoint;
  engine::Handle<GoldInfoUI> goldInfoUI;
  engine::Handle<engine::UIText> txtGold;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnResume(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  void BuildList();
  void RefreshLocks();
  void OnBackClicked();
  void onToggleValueChanged(bool value);
  void OnBtnSettingClicked();
  void OnSectionClicked(int index, const ResponseSection& section);
  void BuySection(const ResponseSection& section);

  // The sections of the tab shown, in list order.
  const std::vector<const ResponseSection*>& Sections() const { return sections_; }
  bool ShowsExtension() const;

 private:
  engine::Routine AnimateItems(bool isExit, std::function<void()> callback);
  engine::Routine Celebrate();
  void OnSectionUnlocked(UIEvent& uiEvent);
  void OnPlayerCoinChanged(UIEvent& uiEvent);
  void ClearItems();
  // The game's trial state as the save data holds it now.
  static bool GameOnTrial();

  std::vector<const ResponseSection*> sections_;
  engine::Tween coinTween_;
  bool clicksOpen_ = true;
};
