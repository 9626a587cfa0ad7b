/*
 * Builds a vertical list of the current game's sections and turns a tap into an unlock view, a
 * purchase or a level start. OnEnter and a tab change both lead to BuildList, which fills
 * sections_ and caches in step, so an index means the same section in both; AnimateItems then
 * brings the items in and Celebrate follows. Later changes do not rebuild: OnResume and the unlock
 * event update IsTempGameUnlock and let RefreshLocks edit the items in place. clicksOpen_ is
 * lowered when a level starts and raised by the next BuildList. Coin events take a separate path
 * that animates the gold label.
 */
#include "frontend/select/section_select_view.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/base/game_const.h"
#include "app/base/timer.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/widgets/ui_anim_utils.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "data/player/game_lock_data.h"
#include "data/player/prefs_store.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "frontend/services/video_views.h"

namespace {

void Show(engine::Object& item, std::string_view path, bool shown) {
  if (engine::Object* o = item.FindChild(path)) o->SetActive(shown);
}
// A missing child counts as hidden. Only the child's own flag is read, so the answer does not
// depend on whether the item itself is active.
bool Shown(engine::Object& item, std::string_view path) {
  engine::Object* o = item.FindChild(path);
  return o != nullptr && o->IsActiveSelf();
}
// Null when the child is missing, so callers test the result before they write to it.
engine::UIText* TextAt(engine::Object& item, std::string_view path) {
  engine::Object* o = item.FindChild(path);
  return o ? o->GetComponent<engine::UIText>() : nullptr;
}
std::string Upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII text; the cast to unsigned char prevents that.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
// The key of a section's colour: the colour table names the difficulties by rank (NOVICE to
// MASTER), the catalogue by name (easy to expert); a name the table already uses stands as it
// is. `k` is the section's place among those of its difficulty.
std::string ColourKey(const std::string& difficulty, int k) {
  static const std::map<std::string, std::string, std::less<>> kRanks = {
      {"EASY", "NOVICE"}, {"MEDIUM", "REGULAR"}, {"HARD", "ADVANCED"}, {"EXPERT", "EXPERT"}, {"MASTER", "MASTER"}};
  // For the second easy section k is 1: EASY becomes NOVICE and the key is "NOVICE 1". A
  // difficulty already called novice is not in the map, so it keeps its name and gives the same
  // key.
  std::string key = Upper(difficulty);
  if (auto rank = kRanks.find(key); rank != kRanks.end()) key = rank->second;
  return fmt::format("{} {}", key, k);
}
// Both conditions count: a section that needs unlocking but costs 0 coins has no price to show.
bool HasPrice(const ResponseSection& section) { return section.NeedUnlock() && section.UnlockCoins > 0; }
bool SectionOnTrial(const ResponseSection& section) {
  return GameData::GetTempUnlockSections().IsUnlocked(std::to_string(section.Id));
}
bool IsLocked(const ResponseSection& section, bool unlockByLogic) {
  // Without lock data a section counts as open.
  GameLockData* locks = GameLockData::Instance();
  return locks != nullptr && locks->IsLock(LevelManager::gameType, section.Id, unlockByLogic);
}

}  // namespace

bool SectionSelectView::GameOnTrial() {
  const std::string name(EnumName(LevelManager::gameType));
  // Both records are keyed by the game type's name. A permanent unlock ends the trial even while
  // the trial entry is still there.
  return GameData::GetTempUnlockGames().IsUnlocked(name) && !GameData::GetGameUnlockRecord().IsUnlocked(name);
}

bool SectionSelectView::ShowsExtension() const {
  // The normal tab is used when it is on, and the extend toggle otherwise, also when there is no
  // normal toggle. The answer then comes from the object's name, so renaming "ToggleStandard" in
  // the layout would make the normal tab read as the extension.
  engine::Toggle* current = toggleNormal && toggleNormal->isOn() ? toggleNormal.Get() : toggleExtend.Get();
  return current != nullptr && current->object().name() != "ToggleStandard";
}

void SectionSelectView::OnEnter(BaseContext* context) {
  // A filled list means the view has already been entered; returning keeps the listeners from
  // being added twice and the items from being built again.
  if (!caches.empty()) return;
  // Null when the context is of another type; later uses test for that and then act as if no
  // section were newly completed.
  mContext = std::dynamic_pointer_cast<SectionSelectViewContext>(BaseContext::Share(context));
  SetActive(true);
  if (engine::Object* tabs = toggleGroup.Get()) tabs->SetActive(true);
  if (engine::Toggle* normal = toggleNormal.Get()) {
    // Set without notifying, so that the toggles do not trigger a build of their own before the
    // BuildList call below.
    normal->SetOnWithoutNotify(true);
    if (engine::Toggle* extend = toggleExtend.Get()) extend->SetOnWithoutNotify(false);
    currentSelectToggle = normal;
  }
  BuildList();
  const UIType* last = BaseContext::GetLastViewType();
  if (last != nullptr && last->Name() == UIType::LevelSelectView.Name()) {
    if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowBackInterstitialAd(AdFrom::sectionpage);
  }
  UIEventCenter::Instance().AddListener(UIEventType::Data_UnLockSection, this, &SectionSelectView::OnSectionUnlocked);
  AnimateView::OnEnter(context);
  // The bar's label is the view's: it counts the coins into it from here on.
  if (engine::UIText* text = txtGold.Get()) text->SetText(std::to_string(GameData::GetPlayerData().GetCoin()));
  UIEventCenter::Instance().AddListener(UIEventType::Data_PlayerCoin_Changed, this, &SectionSelectView::OnPlayerCoinChanged);
}

void SectionSelectView::OnExit(BaseContext* context) {
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_UnLockSection, this, &SectionSelectView::OnSectionUnlocked);
  ClearCached();
  PlayFlyOutAudioDelayed(0.1f);
  SetActive(false);
  // This empties caches, which OnEnter tests first: with items left in it, the next entry would
  // return early and build nothing.
  OnExitAnimEnd(context);
  if (context != nullptr) BaseContext::SetLastViewType(&context->ViewType());
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_PlayerCoin_Changed, this, &SectionSelectView::OnPlayerCoinChanged);
}

void SectionSelectView::OnResume(BaseContext* context) {
  AnimateView::OnResume(context);
  // A dialog above may have bought the game or a section: show what the save data holds now.
  if (GameOnTrial() != IsTempGameUnlock) {
    // Only a change of the game's own trial state is handled here; a section unlock that sends its
    // event reaches RefreshLocks through OnSectionUnlocked.
    IsTempGameUnlock = GameOnTrial();
    RefreshLocks();
  }
}

void SectionSelectView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  ClearItems();
  SetActive(false);
}

void SectionSelectView::ClearItems() {
  for (auto& item : caches) {
    if (engine::Object* o = item.Get()) engine::Object::Destroy(o);
  }
  caches.clear();
}

void SectionSelectView::BuildList() {
  const GameType gameType = LevelManager::gameType;
  GameContentManager& content = GameContentManager::Instance();
  if (engine::UIText* t = title.Get()) t->SetText(content.GetGameName(gameType));
  // A routine still running for the previous tab could otherwise go on to celebrate over the new
  // list.
  StopAllRoutines();
  const bool hasExtend = content.HasExtendSections(gameType);
  if (engine::Object* tabs = toggleGroup.Get()) tabs->SetActive(hasExtend);
  ClearItems();
  clicksOpen_ = true;
  const bool extension = hasExtend && ShowsExtension();
  // Records per game that its extension tab has been shown.
  if (extension) PrefsStore::Set("ExtSectionFlag-" + std::string(EnumName(gameType)), true);
  sections_ = extension ? content.GetExtendSections(gameType) : content.GetMainSections(gameType);
  IsTempGameUnlock = GameOnTrial();
  engine::Object* parent = group.Get();
  if (parent == nullptr) return;
  const engine::Template itemTemplate = engine::Templates::Load(kItemTemplate);
  std::map<std::string, int> perDifficulty;
  // -1 stands for no newly completed section.
  const int newAch = mContext ? mContext->newAchSectionId : -1;
  const int lastSection = GameData::GetLastPlaySection(gameType);
  const GameIconStyle style = GameConst::GetGameIconStyle(gameType);

  for (size_t i = 0; i < sections_.size(); ++i) {
    ResponseSection& section = const_cast<ResponseSection&>(*sections_[i]);
    // Counts from 0 within a difficulty in list order: the first hard section gets 0 and the next
    // hard one 1, whatever lies between them.
    const int k = perDifficulty[section.difficulty]++;
    if (DebugLog::IsDebugVersion()) section.needUnlock = 0;
    engine::Object* item = InstantiateCached(itemTemplate);
    if (item == nullptr) return;
    // Items start hidden; AnimateItems activates them one after another.
    item->SetActive(false);
    caches.push_back(item->handle());
    // The id serves as the name by which Celebrate and the pass after this loop find their item.
    item->SetName(std::to_string(section.Id));
    item->SetParent(parent, false);
    UIManager::SetLayerRecursively(item, parent->layer());
    item->transform().SetLocalScale({1, 1, 1});
    item->transform().SetLocalPosition({0, 0, 0});

    if (engine::UIText* t = TextAt(*item, "name")) t->SetText(section.Name());
    // A stored count beyond the section's levels reads as the section's count.
    const int completed = std::clamp(LevelManager::GetCompletedLevelCount(section.Id), 0, std::max(0, section.Count));
    if (engine::UIText* t = TextAt(*item, "progress")) t->SetText(fmt::format("{}/{}", completed, section.Count));
    // An empty section has 0 of 0 levels and would compare as equal, hence the test on Count.
    const bool complete = section.Count > 0 && completed == section.Count;
    // A newly completed section gets no badge yet; Celebrate reveals it after the entry animation.
    const bool badge = complete && section.Id != newAch;
    Show(*item, "imgBadge/Image", badge);

    bool priced = false;
    // On a trial game only the first section is left open. A later one that needs no unlocking
    // gets the mask but neither lock nor price.
    if (IsTempGameUnlock && i > 0) {
      Show(*item, "mask", true);
      Show(*item, "lock", section.NeedUnlock());
      priced = true;
    } else if (section.NeedUnlock() && IsLocked(section, true)) {
      Show(*item, "lock", true);
      // A section on trial can be played, so its lock comes off again, yet priced stays true and
      // its cost is still shown.
      if (SectionOnTrial(section)) {
        Show(*item, "lock", false);
      } else {
        Show(*item, "mask", true);
      }
      priced = true;
    } else {
      Show(*item, "mask", false);
      Show(*item, "lock", false);
    }
    // A section of a game on trial is masked whatever it costs; one that costs nothing has no
    // price to show (a tap opens the game's unlock view).
    const bool showsPrice = priced && HasPrice(section);
    Show(*item, "unlock", showsPrice);
    if (showsPrice) {
      if (engine::UIText* t = TextAt(*item, "unlock/Text")) t->SetText(std::to_string(section.UnlockCoins));
    }
    Show(*item, "Image_lastPlay", lastSection == section.Id);

    if (auto* button = item->GetComponent<engine::Button>()) {
      engine::Handle<SectionSelectView> self(this);
      const int index = static_cast<int>(i);
      const ResponseSection* target = sections_[i];
      // The click keeps the pointer to the section record and not its slot, since sections_ is
      // replaced on a tab change. The index is passed along for the rule that spares the first
      // section.
      button->onClick.Add([self, index, target] {
        if (SectionSelectView* view = self.Get()) view->OnSectionClicked(index, *target);
      });
    }
    // A difficulty the colour table lacks takes the game's own colour, so that no item is
    // invisible.
    const auto& colors = GameConst::sectionItemColor();
    auto color = colors.find(ColourKey(section.difficulty, k));
    if (auto* image = item->GetComponent<engine::UIImage>()) image->color = color != colors.end() ? color->second : style.BgColor;
    // The distances are negated because later items lie lower.
    if (engine::RectTransform* rect = item->rectTransform()) {
      UIAnimUtils::SetAnchoredY(*rect, UIAnimUtils::GetItemPosition(static_cast<int>(i), -startPosition, -itemHeight,
                                                                     -spacingBottom));
    }
    // Comes after the price because it overrides it: a finished section shows its badge in place
    // of count and price, even when it is masked. With neither badge nor price, the count stays as
    // the template has it.
    if (badge) {
      Show(*item, "imgBadge", true);
      Show(*item, "progress", false);
      Show(*item, "unlock", false);
    } else if (priced) {
      Show(*item, "imgBadge", false);
      Show(*item, "progress", false);
      Show(*item, "unlock", showsPrice);
    }
  }
  const float n = static_cast<float>(sections_.size());
  if (engine::RectTransform* rect = parent->rectTransform()) {
    // Three sections with the default sizes give 75 + 720 + 100 + 160 = 1055. The max keeps an
    // empty list from subtracting a gap, leaving 235.
    UIAnimUtils::SetHeight(*rect, startPosition + itemHeight * n + spacingBottom * std::max(0.0f, n - 1) + 160);
  }
  if (newAch != -1) {
    for (auto& item : caches) {
      // The count of the newly completed section is hidden from the start, as the badge that
      // Celebrate brings takes its place.
      if (item && item->name() == std::to_string(newAch)) Show(*item, "progress", false);
    }
  }
  engine::Handle<SectionSelectView> self(this);
  StartRoutine(AnimateItems(false, [self] {
    if (SectionSelectView* view = self.Get()) view->StartRoutine(view->Celebrate());
  }));
}

engine::Routine SectionSelectView::AnimateItems(bool isExit, std::function<void()> callback) {
  const std::string_view state = isExit ? kExitState : kEnterState;
  const int newAch = mContext ? mContext->newAchSectionId : -1;
  if (!isExit && newAch != -1) {
    const auto& all = LevelManager::GetSections();
    const int n = static_cast<int>(all.size());
    for (int j = 0; j < n; ++j) {
      if (all[static_cast<size_t>(j)].Id != newAch) continue;
      if (engine::ScrollRect* scroller = scrollRect.Get()) {
        // With 10 sections the fourth (j = 3) scrolls to 0.7. The last goes to 0, the very bottom,
        // where the formula alone would stop at 0.1.
        scroller->SetVerticalNormalizedPosition(j == n - 1 ? 0.0f : 1.0f - static_cast<float>(j) / static_cast<float>(n));
      }
      break;
    }
  }
  float waited = 0;
  // A copy, because caches can be cleared or refilled during the waits below; items destroyed by
  // then give null and are skipped.
  const std::vector<engine::Handle<engine::Object>> items = caches;
  for (size_t i = 0; i < items.size(); ++i) {
    // The gaps add up: at the default interval the waits are 0, 0.01, 0.02 and 0.03 s, so the
    // fourth item appears after 0.06 s and later ones follow at growing distances.
    const float wait = static_cast<float>(i) * itemAnimationIntervalTime;
    if (wait > 0) co_await engine::WaitSeconds(wait);
    waited += wait;
    engine::Object* item = items[i].Get();
    if (item == nullptr) continue;
    item->SetActive(true);
    if (auto* animator = item->GetComponent<engine::StateAnimator>()) animator->Play(state, -1, 0);
  }
  if (!callback) co_return;
  // The callback is due one clip length after the start. With a 0.5 s clip and 0.06 s spent, 0.44
  // s remain; if the items took longer than the clip, it runs at once.
  const float rest = GetClipLength(state) - waited;
  if (rest > 0) co_await engine::WaitSeconds(rest);
  callback();
}

engine::Routine SectionSelectView::Celebrate() {
  if (!mContext || mContext->newAchSectionId == -1) co_return;
  const std::string id = std::to_string(mContext->newAchSectionId);
  for (auto& item : caches) {
    engine::Object* o = item.Get();
    if (o == nullptr || o->name() != id) continue;
    if (engine::Object* badge = o->FindChild("imgBadge")) {
      badge->SetActive(true);
      if (auto* animator = badge->GetComponent<engine::StateAnimator>()) animator->Play("AchStar", -1, 0);
    }
  }
  // Cleared so that a rebuild on a tab change gives the section its ordinary badge and neither
  // scrolls to it nor celebrates again.
  mContext->newAchSectionId = -1;
  co_await engine::NextFrame();
}

void SectionSelectView::RefreshLocks() {
  const bool onTrial = IsTempGameUnlock;
  // caches is the shorter one when BuildList stopped early, so both bounds are needed.
  for (size_t i = 0; i < sections_.size() && i < caches.size(); ++i) {
    const ResponseSection& section = *sections_[i];
    engine::Object* item = caches[i].Get();
    if (item == nullptr) continue;
    // A section that is still locked keeps its price. If it is on trial, lock and mask come off so
    // that it looks playable, which matches what a tap on it does.
    if (!onTrial && section.NeedUnlock() && IsLocked(section, false)) {
      Show(*item, "lock", true);
      if (SectionOnTrial(section)) {
        Show(*item, "lock", false);
        Show(*item, "mask", false);
      } else {
        Show(*item, "mask", true);
      }
      Show(*item, "unlock", true);
      continue;
    }
    if (!onTrial && Shown(*item, "unlock")) Show(*item, "progress", false);
    Show(*item, "mask", false);
    Show(*item, "lock", false);
    Show(*item, "unlock", onTrial && HasPrice(section));
  }
}

void SectionSelectView::OnSectionUnlocked(UIEvent& uiEvent) {
  (void)uiEvent;
  // RefreshLocks reads this flag and not the save data, so it has to change first; the next tap
  // reads the real state again.
  IsTempGameUnlock = false;
  RefreshLocks();
}

void SectionSelectView::onToggleValueChanged(bool value) {
  if (!value) return;
  engine::Toggle* current = toggleNormal && toggleNormal->isOn() ? toggleNormal.Get() : toggleExtend.Get();
  // Compared with the tab last built, so that switching on the tab already shown does not rebuild
  // the list.
  if (current != currentSelectToggle) {
    currentSelectToggle = current;
    BuildList();
  }
}

void SectionSelectView::OnBtnSettingClicked() { ContextManager::Instance().Push(std::make_shared<SettingViewContext>()); }

void SectionSelectView::OnSectionClicked(int index, const ResponseSection& section) {
  if (!clicksOpen_) return;  // a level is already starting
  // Read now: the game may have been bought since the list was built.
  IsTempGameUnlock = GameOnTrial();
  // The index test keeps the first section playable on a trial game.
  if (IsTempGameUnlock && index > 0) {
    ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(true));
    return;
  }
  // A section on trial goes on to the start below although it is still locked.
  if (section.NeedUnlock() && IsLocked(section, false) && !SectionOnTrial(section)) {
    BuySection(section);
    return;
  }
  // Besides reporting the problem, this return protects the clamp below, whose upper bound Count -
  // 1 must not fall under 0.
  if (section.Count <= 0) {
    DebugLog::LogError(fmt::format("SectionSelectView: section {} of {} has no levels", section.Id,
                                   EnumName(LevelManager::gameType)));
    return;
  }
  clicksOpen_ = false;  // one start per tap
  const GameType gameType = LevelManager::gameType;
  LevelManager::currentSection = section.Id;
  ContextManager::Instance().Pop(UIType::SectionSelectView, true);
  const int done = LevelManager::GetCompletedLevelCount(section.Id);
  // StartLevel opens the game view itself; it is not pushed a second time here.
  if (done >= 0 && done < section.Count) {
    // The number of finished levels is also the zero-based index of the next one: with 3 of 10
    // done, index 3 starts, the fourth level.
    LevelManager::StartLevel(gameType, section.Id, done);
  } else {
    // A complete section has no next level, so it resumes at the last level id, held within the
    // section: with 10 levels, a stored 12 starts index 9.
    LevelManager::StartLevel(gameType, section.Id, std::clamp(LevelManager::GetLastLevelId(section.Id), 0, section.Count - 1));
  }
}

void SectionSelectView::BuySection(const ResponseSection& section) {
  PlayerInfo& player = GameData::GetPlayerData();
  // A balance equal to the price is enough: 300 coins buy a section that costs 300. With less,
  // nothing is charged or unlocked and the video offer opens instead.
  if (player.GetCoin() < section.UnlockCoins) {
    ContextManager::Instance().Push(std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip));
    return;
  }
  UnLockSectionViewContext::SectinID = section.Id;
  player.AddCoin(-section.UnlockCoins, CoinChangeType::unlock_section, true, 0);
  if (GameLockData* locks = GameLockData::Instance()) locks->UnlockSection(LevelManager::gameType, section.Id);
  GameData::GetTempUnlockSections().Remove(std::to_string(section.Id));
  // Sent only after the lock and trial records have changed, because RefreshLocks reads both when
  // the event arrives; sent earlier, it would draw the section as still locked.
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_UnLockSection, UIEventParams{});
  AnalyticsManager::SendEvent(AnalyticsEvent::unlock_section,
                              AnalyticsParams{{"from", std::string(EnumName(LevelManager::gameType))},
                                              {"section", section.GetEnglishName()},
                                              {"method", std::string("buy")}});
}

void SectionSelectView::OnBackClicked() {
  if (GetClipLength(kExitState) > 0) PlayAnimation(kExitState, -1, 0);
  StartRoutine(AnimateItems(true, {}));
  // AnimateItems got no callback, so this timer makes the change of view after one clip length.
  // Its lambda captures nothing and does not depend on this view still existing.
  Timer::Register(GetClipLength(kExitState), [] {
    ContextManager::Instance().Pop(UIType::SectionSelectView, true);
    ContextManager::Instance().Push(std::make_shared<HomeViewContext>());
  });
}

void SectionSelectView::OnPlayerCoinChanged(UIEvent& uiEvent) {
  const int from = uiEvent.m_eventParams.int_param1;
  const int to = uiEvent.m_eventParams.int_param2;
  engine::UIText* coin = txtGold.Get();
  // A drop runs the label straight down to the new amount; a gain goes on to the flying coins
  // below.
  if (to - from <= 0) {
    if (coin != nullptr) coinTween_ = UIAnimUtils::TweenNumber(*coin, from, to);
    return;
  }
  engine::Object* start = startPoint.Get();
  engine::Object* end = endPoint.Get();
  if (start == nullptr || end == nullptr) return;
  const engine::Vector3 from3 = start->transform().position();
  engine::Handle<SectionSelectView> self(this);
  // A gain from 100 to 150 sends 50 to the animation, and the label counts from 100 to 150 over
  // the time the callback receives. The handle is tested there because the view may have gone by
  // then, and kinds other than First are ignored so that they do not restart the count.
  FlyPanelController::showFlyAnim(
      from3, from3, end->transform().position(), to - from,
      [self, from, to](FlyPanelController::CoinType kind, float animTime) {
        SectionSelectView* view = self.Get();
        if (view == nullptr || kind != FlyPanelController::CoinType::First) return;
        if (engine::UIText* text = view->txtGold.Get()) view->coinTween_ = UIAnimUtils::TweenNumber(*text, from, to, animTime);
        if (GoldInfoUI* gold = view->goldInfoUI.Get()) gold->ShowCoinAnim(animTime);
      },
      true);
}
