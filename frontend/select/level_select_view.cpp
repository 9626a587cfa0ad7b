/*
 * Fills a grid with one button per level of the current section and turns a tap into a level start
 * or an unlock view. OnEnter calls BuildLevelButtons, which sets colours, locks and scroll
 * position from the progress at that moment; a section-unlocked event later leads to RefreshLocks,
 * which edits the same buttons in place. A start or a return first runs PlayExitRoutine, whose
 * callback then changes the view. starting_ blocks further taps during that wait and is lowered
 * only by the next BuildLevelButtons.
 */
#include "frontend/select/level_select_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/player_info.h"
#include "data/player/game_data.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/ads/puzzle_ad_controller.h"

namespace {

void Show(engine::Object& item, std::string_view path, bool shown) {
  if (engine::Object* o = item.FindChild(path)) o->SetActive(shown);
}

int TrialSectionLevel() {
  // Without settings the trial level is 0, which leaves the lock to the progress alone: with 3
  // levels completed, indices 0 to 2 stay open and those from 3 on are locked.
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->global ? settings->global->trialSectionLevel : 0;
}

bool GameOnTrial() {
  const std::string name(EnumName(LevelManager::gameType));
  // A permanent unlock outranks a trial entry that is still in the record, so a bought game does
  // not count as on trial.
  return GameData::GetTempUnlockGames().IsUnlocked(name) && !GameData::GetGameUnlockRecord().IsUnlocked(name);
}

bool SectionOnTrial(const ResponseSection* section) {
  // Only the trial record is asked, so buying a section has to remove its entry there, as
  // SectionSelectView::BuySection does.
  return section != nullptr && GameData::GetTempUnlockSections().IsUnlocked(std::to_string(section->Id));
}

// The completed levels of the section, held to its count.
int ProgressOf(const ResponseSection* section) {
  if (section == nullptr) return 0;
  // The upper bound is raised to 0 because std::clamp needs it to be no lower than the lower
  // bound.
  return std::clamp(LevelManager::GetCompletedLevelCount(section->Id), 0, std::max(0, section->Count));
}

}  // namespace

float LevelSelectView::ScrollPosition(int target, int count, int columns) {
  if (columns < 1) columns = 1;
  // At least one row, so that a section with fewer levels than columns shows its first row.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const float row = static_cast<float>(target / columns);
  // With 20 levels in 4 columns there are 5 rows; target 9 lies in row 2 and gives 1 - 0.4 + 0.2 =
  // 0.8. Row 0 would give 1.2 and is held to 1, so rows 0 and 1 both show the top.
  return std::clamp(1.0f - row / static_cast<float>(rows) + 1.0f / static_cast<float>(rows), 0.0f, 1.0f);
}

// A level already played stays open even past the trial limit. With trialLevel 5 and progress 8,
// indices 5 to 7 are free and 8 is locked; with progress 3, the lock begins at 5.
bool LevelSelectView::TrialLocked(bool gameOnTrial, bool sectionOnTrial, int level, int progress, int trialLevel) {
  return (gameOnTrial || sectionOnTrial) && level >= trialLevel && level >= progress;
}

void LevelSelectView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  BuildLevelButtons();
  const UIType* last = BaseContext::GetLastViewType();
  if (last != nullptr && last->Name() == UIType::GameView.Name()) {
    if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowBackInterstitialAd(AdFrom::levelpage);
  }
  UIEventCenter::Instance().AddListener(UIEventType::Data_UnLockSection, this, &LevelSelectView::OnSectionUnlocked);
}

void LevelSelectView::OnExit(BaseContext* context) {
  // Pairs with the listener added in OnEnter; without it the event would still reach this view
  // after its buttons are gone.
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_UnLockSection, this, &LevelSelectView::OnSectionUnlocked);
  PlayFlyOutAudioDelayed(0.1f);
  // Called directly, so the buttons are cleared at once; on a start or a return from here their
  // exit animation has already had its time in PlayExitRoutine.
  OnExitAnimEnd(context);
  // Kept for the next view: the section list compares it with LevelSelectView to decide whether to
  // show its ad.
  if (context != nullptr) BaseContext::SetLastViewType(&context->ViewType());
}

void LevelSelectView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  SetActive(false);
  ClearCached();
}

void LevelSelectView::BuildLevelButtons() {
  ClearCached();
  starting_ = false;
  CurSection = LevelManager::GetCurrentSection();
  if (CurSection == nullptr) {
    DebugLog::LogError(fmt::format("LevelSelectView: {} has no section {}", EnumName(LevelManager::gameType),
                                   LevelManager::currentSection));
    return;
  }
  if (engine::UIText* t = title.Get()) t->SetText(CurSection->Name());
  const int n = std::max(0, CurSection->Count);
  const int progress = ProgressOf(CurSection);
  isTempGameUnlock = GameOnTrial();
  const bool sectionOnTrial = SectionOnTrial(CurSection);
  const int trialLevel = TrialSectionLevel();
  const engine::Color lockColor = engine::Color::FromBytes(0xE0, 0xE0, 0xE0);
  engine::GridLayoutGroup* grid = group.Get();
  if (grid == nullptr) return;
  const engine::Template levelTemplate = engine::Templates::Load(kLevelTemplate);
  const int completed = GameData::GetCompletedLevelCount(LevelManager::gameType, CurSection->Id);
  int target = 0;
  for (int i = 0; i < n; ++i) {
    engine::Object* item = InstantiateCached(levelTemplate);
    if (item == nullptr) return;
    item->SetName(std::to_string(i + 1));
    item->SetParent(&grid->object(), false);
    UIManager::SetLayerRecursively(item, grid->object().layer());
    item->transform().SetLocalScale({1, 1, 1});
    item->transform().SetLocalPosition({0, 0, 0});
    if (engine::Object* t = item->FindChild("Text")) t->GetComponent<engine::UIText>()->SetText(std::to_string(i + 1));
    auto* button = item->GetComponent<engine::Button>();
    if (button == nullptr) continue;
    // Saved before the lock colours below can overwrite the first button; RefreshLocks puts this
    // block back on the buttons.
    if (i == 0) _origincb = button->colors;
    // The progress is also the index of the next level to play: with 4 completed, indices 0 to 4
    // can be tapped and index 4 gets the new mark.
    button->SetInteractable(i <= progress || DebugLog::IsDebugVersion());
    Show(*item, "imgNew", i == progress);
    if (i == progress) target = i;
    engine::Handle<LevelSelectView> self(this);
    button->onClick.Add([self, i, progress] {
      if (LevelSelectView* view = self.Get()) view->OnLevelClicked(i, progress);
    });
    const bool last = i == n - 1;
    // On the last button the sign takes the place of the number until the completed count equals
    // n.
    const bool ach = last && completed != n;
    Show(*item, "imgAch", ach);
    Show(*item, "Text", !ach);
    const bool locked = TrialLocked(isTempGameUnlock, sectionOnTrial, i, progress, trialLevel);
    Show(*item, "lock", locked);
    if (locked) {
      // A locked level above the progress was disabled earlier; it is enabled again so that the
      // tap reaches OnLevelClicked and opens the unlock view.
      button->SetInteractable(true);
      button->colors.normalColor = lockColor;
      button->colors.highlightedColor = lockColor;
      button->colors.pressedColor = lockColor;
    }
  }
  // A finished section has no button marked new, so the grid opens at the top.
  if (progress >= n) target = 0;
  scrollTarget = ScrollPosition(target, n, grid->constraintCount);
  if (engine::ScrollRect* scroller = scrollRect.Get()) scroller->SetVerticalNormalizedPosition(scrollTarget);
  AudioManager::PlayOneShot(AudioId::audio_Slide);
}

void LevelSelectView::RefreshLocks() {
  if (CurSection == nullptr) return;
  const int progress = ProgressOf(CurSection);
  // Buttons are matched to levels by their place in mCaches; the second bound covers a build that
  // stopped early because an item could not be made.
  for (int i = 0; i < CurSection->Count && i < static_cast<int>(mCaches.size()); ++i) {
    engine::Object* item = mCaches[static_cast<size_t>(i)].Get();
    if (item == nullptr) continue;
    Show(*item, "lock", false);
    auto* button = item->GetComponent<engine::Button>();
    if (button == nullptr) continue;
    // Exactly the levels up to the progress can be tapped once no trial lock is left.
    const bool open = i <= progress || DebugLog::IsDebugVersion();
    button->SetInteractable(open);
    button->colors = _origincb;
  }
}

void LevelSelectView::OnSectionUnlocked(UIEvent& uiEvent) {
  (void)uiEvent;
  isTempGameUnlock = false;
  RefreshLocks();
}

void LevelSelectView::OnLevelClicked(int level, int progress) {
  if (starting_) return;  // one start per tap sequence
  if (CurSection == nullptr || level < 0 || level >= CurSection->Count) {
    DebugLog::LogError(fmt::format("LevelSelectView: there is no level {}", level));
    return;
  }
  const int trialLevel = TrialSectionLevel();
  // The trial records are read now: an unlock view opened from here may have changed them.
  if (GameOnTrial() && level >= progress && level >= trialLevel) {
    ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(true));
    return;
  }
  if (SectionOnTrial(CurSection) && level >= progress && level >= trialLevel) {
    ContextManager::Instance().Push(std::make_shared<UnLockSectionViewContext>(CurSection->Id, true));
    return;
  }
  // Has to follow the trial checks: a trial-locked level may lie above the progress and would
  // otherwise be dropped here without opening its unlock view.
  if (level > progress && !DebugLog::IsDebugVersion()) return;
  starting_ = true;
  // Stored before the animation, because StartSelectedLevel takes no arguments and reads it back
  // after the wait.
  LevelManager::currentLevel = level;
  if (GetClipLength(kExitState) > 0) PlayAnimation(kExitState, -1, 0);
  engine::Handle<LevelSelectView> self(this);
  StartRoutine(PlayExitRoutine(false, [self] {
    if (LevelSelectView* view = self.Get()) view->StartSelectedLevel();
  }));
}

void LevelSelectView::OnBackClicked() {
  if (starting_) return;
  starting_ = true;
  PlayAnimation("OnBack", -1, 0);
  engine::Handle<LevelSelectView> self(this);
  StartRoutine(PlayExitRoutine(false, [self] {
    if (LevelSelectView* view = self.Get()) view->BackToSectionSelect();
  }));
}

// The callback is taken by value, so it lives in the coroutine frame and is still valid after the
// wait. With no clip to wait for, it runs without suspending.
engine::Routine LevelSelectView::PlayExitRoutine(bool isBack, std::function<void()> callback) {
  for (auto& item : mCaches) {
    engine::Object* o = item.Get();
    if (o == nullptr) continue;
    o->SetActive(true);
    if (auto* animator = o->GetComponent<engine::StateAnimator>()) animator->Play(kExitState, -1, 0);
  }
  const float wait = GetClipLength(isBack ? "OnBack" : kExitState);
  if (wait > 0) co_await engine::WaitSeconds(wait);
  if (callback) callback();
}

void LevelSelectView::StartSelectedLevel() {
  // StartLevel closes the open views and opens the game view; it is not pushed again here.
  const GameType gameType = LevelManager::gameType;
  const int section = LevelManager::currentSection;
  const int level = LevelManager::currentLevel;
  // The level to start is copied out before the view closes, so nothing done during closing can
  // change it.
  ContextManager::Instance().Pop(UIType::LevelSelectView, true);
  LevelManager::StartLevel(gameType, section, level);
}

void LevelSelectView::BackToSectionSelect() {
  ContextManager::Instance().Pop(UIType::LevelSelectView, true);
  ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false));
}
