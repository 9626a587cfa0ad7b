/*
 * Runs the home screen: it builds one card per game, keeps the player's level, experience and
 * coins up to date, and leads from a tapped card into the game. Entering stores the game list,
 * builds the cards from it and then starts listening for data changes; leaving undoes this in the
 * matching calls. The cards are held as handles and found again by their object name, which is the
 * game's type text. Helpers at the top do the work shared by the view, the player strip and the
 * last-played card, and the latter two run their own timed routines.
 */
#include "frontend/home/home_view.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/audio/music_controller.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "app/base/game_const.h"
#include "app/base/parse_util.h"
#include "app/base/timer.h"
#include "app/locale/languages_manager.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/widgets/ui_anim_utils.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_type_config.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/player_info.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "frontend/economy/player_level_view.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/motion/state_animator.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/home/home_layout.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"

namespace {

// The experience that finishes `level`, from the remote settings.
int LevelExp(int level) {
  const ServerData* settings = PlayerSettings::Current();
  // Missing settings give 0, which the callers raise to 1 before using it as a slider's range.
  return settings && settings->userLevel ? settings->userLevel->GetLevelExp(level) : 0;
}

// Null widgets are skipped one by one, so a screen that lacks a part still shows the others.
void ShowPlayer(engine::Slider* slider, engine::UIText* level, engine::UIText* coin) {
  const PlayerInfo& player = GameData::GetPlayerData();
  if (slider != nullptr) {
    // The bar runs to what the next level costs: at level 4 it asks for LevelExp(5). The floor of
    // 1 keeps the range from being empty when no figure is known. The range is set before the
    // value, so a value above the former maximum has room.
    slider->SetMaxValue(static_cast<float>(std::max(1, LevelExp(player.GetLevel() + 1))));
    slider->SetValueWithoutNotify(static_cast<float>(player.GetExp()));
  }
  if (level != nullptr) level->SetText(fmt::format("{}", player.GetLevel()));
  if (coin != nullptr) coin->SetText(fmt::format("{}", player.GetCoin()));
}

engine::UIText* TextAt(engine::Object& card, std::string_view path) {
  engine::Object* o = card.FindChild(path);
  return o ? o->GetComponent<engine::UIText>() : nullptr;
}

void Show(engine::Object& card, std::string_view path, bool shown) {
  if (engine::Object* o = card.FindChild(path)) o->SetActive(shown);
}

void SetSprite(engine::Object& card, std::string_view path, const std::optional<std::string>& sprite) {
  engine::Object* o = card.FindChild(path);
  auto* image = o ? o->GetComponent<engine::UIImage>() : nullptr;
  // Without a sprite name the picture keeps what it had.
  if (image != nullptr && sprite) image->sprite = *sprite;
}

bool IsUnlockedGame(const std::string& typeText) {
  return GameData::GetGameUnlockRecord().IsUnlocked(typeText);
}

// Where the last-played card and the continue button lead: the stored game, section and level
// when all of them name a playable place, else nothing (logged).
struct LastPlace {
  // Both pointers are borrowed from the game list and own nothing, so a place is for immediate use
  // and not for keeping.
  const ResponseGameInfo* game = nullptr;
  const ResponseSection* section = nullptr;
  int level = -1;
};

// A place is returned only when it passes the whole chain of checks, so callers can use its
// pointers without testing them. The first two exits are ordinary cases and stay silent; the later
// ones mean that stored data and the game list disagree, and are logged. With needRealPlay the
// game must also be the one recorded as really played.
std::optional<LastPlace> FindLastPlace(const std::vector<const ResponseGameInfo*>& gameInfos, bool needRealPlay) {
  const GameType game = GameData::GetLastPlayGame();
  if (game == GameType::UNKNOW) return std::nullopt;
  if (needRealPlay && GameData::GetLastRealPlayGame() != game) return std::nullopt;
  const std::string name(EnumName(game));
  auto it = std::find_if(gameInfos.begin(), gameInfos.end(),
                         [&](const ResponseGameInfo* g) { return g != nullptr && g->GameTypeEnum() == game; });
  if (it == gameInfos.end()) {
    DebugLog::LogError(fmt::format("Last played game:{} do not exist.", name));
    return std::nullopt;
  }
  const int sectionId = GameData::GetLastPlaySection(game);
  if (sectionId < 0) {
    DebugLog::LogError(fmt::format("Last played sectionId in game:{} do not exist.", name));
    return std::nullopt;
  }
  const ResponseSection* section = (*it)->GetSection(sectionId);
  if (section == nullptr) {
    DebugLog::LogError(fmt::format("Last played section in game:{} do not exist.", name));
    return std::nullopt;
  }
  const int level = GameData::GetLastPlayLevel(game);
  // Levels count from 0, so a section of 20 accepts 0 to 19, and both a stored -1 and a stored 20
  // are turned away.
  if (level < 0 || level >= section->Count) {
    DebugLog::LogError(fmt::format("Last played level in game:{} do not exist.", name));
    return std::nullopt;
  }
  return LastPlace{*it, section, level};
}

}  // namespace

// ---- Player strip ------------------------------------------------------------------------

void PlayerInfoUI::Refresh() { ShowPlayer(sliderPlayerExp.Get(), txtLevel.Get(), txtCoin.Get()); }

// ---- Cards -------------------------------------------------------------------------------

void GameItem::OnEnable() { StartRoutine(PlayAnimationRoutine(false)); }

// The cards share no coordinator: each one derives its delay from its place among its siblings,
// which makes them appear one after another. When a vertical layout group is found above them, the
// first card and the last card also switch it off and on around the animation.
engine::Routine GameItem::PlayAnimationRoutine(bool isExit) {
  // A card is shown as it is made, before the home view has put it in its place in the grid.
  co_await engine::NextFrame();
  const int index = object().siblingIndex();
  DebugLog::LogError(fmt::format("PlayAnimation 1:{} {}", object().name(), index));
  auto* layout = object().GetComponentInParent<engine::VerticalLayoutGroup>();
  // The first card lets the layout run until the end of a frame to put the cards in place, then
  // turns it off so that it does not work against their movement.
  if (index == 0 && layout != nullptr) {
    layout->SetEnabled(true);
    co_await engine::EndOfFrame();
    layout->SetEnabled(false);
  }
  // Card 0 starts at once, card 3 after three times kStagger.
  co_await engine::WaitSeconds(static_cast<float>(index) * kStagger);
  DebugLog::LogError(fmt::format("PlayAnimation 2:{} {}", object().name(), engine::Time::realTimeSinceStart()));
  if (auto* animator = object().GetComponent<engine::StateAnimator>()) {
    animator->Update(0);
    animator->Play(isExit ? AnimateView::kExitState : AnimateView::kEnterState);
  }
  engine::Object* parent = object().parent();
  // The last card starts last, so it is the one to turn the layout back on, half a second after
  // its own start.
  if (parent != nullptr && index == parent->childCount() - 1 && layout != nullptr) {
    co_await engine::WaitSeconds(0.5f);
    layout->SetEnabled(true);
  }
}

// ---- Last-played card --------------------------------------------------------------------

void LastPlayOnHome::InitLastPlay(const std::vector<const ResponseGameInfo*>& infos) {
  const bool show = FillLastPlay(infos);
  // The object is made active before its countdown starts, and the countdown is not started for a
  // hidden card.
  object().SetActive(show);
  if (show) StartRoutine(CountdownRoutine());
}

bool LastPlayOnHome::FillLastPlay(const std::vector<const ResponseGameInfo*>& infos) {
  // The flag is set before the lookup, so a call that finds no place uses up the one showing too.
  // Later calls return false, and InitLastPlay then hides the card.
  if (lastPlayPanelShown) return false;
  lastPlayPanelShown = true;
  std::optional<LastPlace> place = FindLastPlace(infos, true);
  if (!place) return false;
  if (engine::UIText* text = textLastLevel.Get()) {
    // The stored level counts from 0 and the player's from 1, so level 4 of a section appears as
    // 5.
    text->SetText(fmt::format("{} {}-{}", place->game->GetName(), place->section->Name(), place->level + 1));
  }
  if (engine::UIImage* image = imageGame.Get()) {
    if (auto icon = GameTypeConfigManager::Instance().GetIcon(place->game->GameTypeEnum())) image->sprite = *icon;
  }
  return true;
}

void LastPlayOnHome::PlayEnterAnim() {
  if (!object().IsActiveInHierarchy()) return;
  if (auto* animator = object().GetComponent<engine::StateAnimator>()) {
    animator->Play("LastPlayEnter");
  } else {
    DebugLog::LogWarning("No Animator found");
  }
}

void LastPlayOnHome::PlayExitAnim() {
  if (object().IsActiveInHierarchy()) {
    if (auto* animator = object().GetComponent<engine::StateAnimator>()) {
      animator->Play("LastPlayExit");
    } else {
      DebugLog::LogWarning("No Animator found");
    }
  }
  // Closing is scheduled whether or not an animation was played, so a card without an animator
  // still goes away a second later.
  CallLater("Close", 1.0, [this] { Close(); });
}

void LastPlayOnHome::Close() { object().SetActive(false); }

engine::Routine LastPlayOnHome::CountdownRoutine() {
  // The label is written before the count drops, so it runs from 11s to 1s with a second between.
  // After eleven waits the count is 0 and the exit begins; the card closes one more second later.
  countDown = 11;
  for (;;) {
    if (countDown <= 0) {
      PlayExitAnim();
      co_return;
    }
    if (engine::UIText* text = textCountdown.Get()) text->SetText(fmt::format("{}s", countDown));
    --countDown;
    co_await engine::WaitSeconds(1);
  }
}

// ---- Home view ---------------------------------------------------------------------------

const std::vector<GameType>& HomeView::oldGameList() {
  static const std::vector<GameType> list = {GameType::BLOCKS,     GameType::ESCAPE,    GameType::FILL,
                                             GameType::FLOW,       GameType::NUMBERLINK, GameType::ONESTROKE,
                                             GameType::PLUMBER,    GameType::TANGRAM,   GameType::UNROLLBALL};
  return list;
}

// A game counts as new by being absent from the old list, so a type added to the enum is new
// without further change.
bool HomeView::IsNewGameType(GameType gameType) {
  const auto& old = oldGameList();
  return std::find(old.begin(), old.end(), gameType) == old.end();
}

void HomeView::OnStart() {
  // BuildGameList leaves its scroll position in v, and it is applied again here for a scroller
  // that was not ready for it earlier.
  if (engine::ScrollRect* scroller = scrollRect.Get()) scroller->SetVerticalNormalizedPosition(v);
  // This listener stays from start to destruction, unlike the ones added on entering, so a card's
  // lock can be lifted while the home is covered by another view.
  UIEventCenter::Instance().AddListener(UIEventType::UI_Refresh_UnLockGame, this, &HomeView::OnRefreshUnlockGame);
}

void HomeView::OnDestroy() {
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Refresh_UnLockGame, this, &HomeView::OnRefreshUnlockGame);
  // Leaving the view normally has removed these already; the listening_ flag makes a second call
  // do nothing.
  RemoveDataListeners();
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_UnLockNewGame, this, &HomeView::OnUnlockNewGame);
  AnimateView::OnDestroy();
}

// The order counts: the view is active before anything is animated, the game list is stored before
// the cards are built from it, and the listeners come after the cards and labels they update.
void HomeView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  if (PlayerInfoUI* panel = playerInfoUI.Get()) panel->PlayEnter();
  // A context of another kind leaves the earlier list in place, and the cards are built from that.
  if (auto* home = dynamic_cast<HomeViewContext*>(context)) gameInfos = home->gameInfos;
  BuildGameList();
  AddDataListeners();
  UIEventCenter::Instance().AddListener(UIEventType::Data_UnLockNewGame, this, &HomeView::OnUnlockNewGame);
  MusicController* music = MusicController::instance;
  if (music != nullptr) music->Stop();
  const UIType* last = BaseContext::GetLastViewType();
  // The ad belongs to coming back from a section list or a game, so a first start or a return from
  // elsewhere shows none. The music is stopped before this and the menu music starts after it.
  if (last != nullptr && (last->Name() == UIType::SectionSelectView.Name() || last->Name() == UIType::GameView.Name())) {
    if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowBackInterstitialAd(AdFrom::homepage);
  }
  if (music != nullptr) music->Play(music->menuMusic);
}

void HomeView::OnExit(BaseContext* context) {
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_UnLockNewGame, this, &HomeView::OnUnlockNewGame);
  if (PlayerInfoUI* panel = playerInfoUI.Get()) panel->PlayExit();
  ClearCached();
  cards_.clear();
  RemoveDataListeners();
  SetActive(false);
  // The next OnEnter reads this to learn where the player came from.
  if (context != nullptr) BaseContext::SetLastViewType(&context->ViewType());
}

void HomeView::OnPause(BaseContext* context) { (void)context; }

void HomeView::OnResume(BaseContext* context) {
  (void)context;
  if (PlayerInfoUI* panel = playerInfoUI.Get()) panel->Refresh();
  RefreshPlayerInfo();
  BaseContext* above = ContextManager::Instance().GetPopPreContext();
  // Waiting dialogs are offered when the view above used the normal camera; for other camera
  // types, and when there was no view above, nothing is shown.
  if (above != nullptr && above->ViewType().CanvasConfig().cameraType == CanvasCameraType::Normal) {
    if (DialogLogic* dialogs = DialogLogic::Instance()) dialogs->DisplayDialog();
  }
}

void HomeView::OnEnterAnimEnd(BaseContext* context) {
  (void)context;
  if (DialogLogic* dialogs = DialogLogic::Instance()) dialogs->DisplayDialog();
}

void HomeView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  SetActive(false);
}

void HomeView::OnUpdate() {
  // The device's back key.
  if (engine::Input::Instance().WasKeyReleased(engine::Key::Escape)) engine::Platform::Host().BackToHome();
}

// The lookup relies on BuildGameList naming a card after its game's type text. Handles whose
// object is gone give null and are passed over.
engine::Object* HomeView::CardOf(GameType gameType) const {
  const std::string name(EnumName(gameType));
  for (const auto& card : cards_) {
    if (engine::Object* o = card.Get(); o != nullptr && o->name() == name) return o;
  }
  return nullptr;
}

void HomeView::SetCardLock(engine::Object& card, bool locked) { Show(card, "contLock", locked); }

// Rebuilds the grid from gameInfos in list order, which decides a card's place, its colour and the
// scroll position. The old cards are dropped first, so calling it again does not add a second set.
// The hidden coming-soon card goes in last, after which the grid's height and the scroll position
// are computed.
void HomeView::BuildGameList() {
  ClearCached();
  cards_.clear();
  engine::GridLayoutGroup* grid = group.Get();
  if (grid == nullptr) {
    DebugLog::LogError("HomeView: the card grid is missing");
    return;
  }
  const engine::Template cardTemplate = engine::Templates::Load(kCardTemplate);
  // With no last game in the list this stays 0, and the grid opens at the top.
  int lastPlayed = 0;
  const GameType lastGame = GameData::GetLastPlayGame();
  for (size_t i = 0; i < gameInfos.size(); ++i) {
    const ResponseGameInfo* game = gameInfos[i];
    if (game == nullptr) continue;
    const int index = static_cast<int>(i);
    const GameType gameType = game->GameTypeEnum();
    bool unlocked = IsUnlockedGame(game->GameType);
    engine::Object* card = InstantiateCached(cardTemplate);
    if (card == nullptr) return;
    card->SetName(game->GameType);
    card->SetParent(&grid->object(), false);
    // Drawn and hit on the layer of the view it joins.
    UIManager::SetLayerRecursively(card, grid->object().layer());
    card->transform().SetLocalScale({1, 1, 1});
    card->transform().SetLocalPosition({0, 0, 0});
    cards_.push_back(card->handle());

    if (engine::UIText* name = TextAt(*card, "Diban/txtGameName")) name->SetText(game->GetName());
    if (engine::Object* start = card->FindChild("btn_Start")) {
      if (auto* button = start->GetComponent<engine::Button>()) {
        // The button holds a handle to the view, so a click after the view is gone does nothing.
        // The game is a plain pointer, so its entry has to live as long as the card.
        engine::Handle<HomeView> self(this);
        button->onClick.Add([self, game] {
          if (HomeView* view = self.Get()) view->OnGameClicked(*game);
        });
      }
    }
    const bool isLast = gameType == lastGame;
    // The mark is set in both directions, so the result does not depend on the state in which the
    // card arrives.
    Show(*card, "contUnlock/imgLastPlay", isLast);
    if (isLast) lastPlayed = index;

    const auto icon = GameTypeConfigManager::Instance().GetIcon(gameType);
    SetSprite(*card, "contUnlock/contIcon/imgIcon", icon);
    SetSprite(*card, "contLock/imgLabelLock/imgIcon", icon);

    GameContentManager& content = GameContentManager::Instance();
    const int mainCount = static_cast<int>(content.GetMainSections(gameType).size());
    const int extendCount = static_cast<int>(content.GetExtendSections(gameType).size());
    if (engine::UIText* t = TextAt(*card, "cont/desc/txtBadge")) {
      // The badge reads completed over total main sections, such as 3/8; the line after it counts
      // levels in the same way.
      t->SetText(fmt::format("{}/{}", GameData::CountCompletedSections(gameType), mainCount));
    }
    if (engine::UIText* t = TextAt(*card, "cont/desc/txtLevelProgress")) {
      t->SetText(fmt::format("{}/{}", GameData::GetGameCompletedLevels(gameType), content.GetGameLevelCount(gameType)));
    }
    if (engine::UIText* t = TextAt(*card, "cont/desc_ex/txtBadge")) {
      t->SetText(fmt::format("{}/{}", GameData::CountCompletedExtendSections(gameType), extendCount));
    }
    // A game without extra sections has nothing to count there.
    Show(*card, "cont/desc_ex", extendCount > 0);

    Show(*card, "imgNewGame", IsNewGameType(gameType) && !GameData::IsNewGameShown(gameType));

    if (DebugLog::IsDebugVersion()) {
      SetCardLock(*card, false);
    } else if (!PrefsStore::Unlock_All_Game) {
      // INKFOLD is open without an unlock record. OnGameClicked makes the same exception, and the
      // two have to change together, or an open card would lead to the unlock dialog.
      if (game->GameType == "INKFOLD") unlocked = true;
      SetCardLock(*card, !unlocked);
    }

    if (engine::Object* bg = card->FindChild("bgcolor")) {
      // The colour follows the position in the list, so reordering the games recolours the cards.
      if (auto* image = bg->GetComponent<engine::UIImage>()) image->color = GameConst::GetGameItemColor(index);
    }
    SetSprite(*card, "contUnlock/contIcon/imgShow", GameTypeConfigManager::Instance().GetKtIcon(gameType));
  }

  // The placeholder is built in full but left inactive. Being last, it makes cards_ longer than
  // the games without shifting the cards before it.
  if (engine::Object* soon = InstantiateCached(cardTemplate)) {
    soon->SetName("Coming soon");
    soon->SetParent(&grid->object(), false);
    UIManager::SetLayerRecursively(soon, grid->object().layer());
    soon->transform().SetLocalScale({1, 1, 1});
    soon->transform().SetLocalPosition({0, 0, 0});
    Show(*soon, "contUnlock", false);
    Show(*soon, "cont", false);
    Show(*soon, "imgNewGame", false);
    Show(*soon, "contComming", true);
    soon->SetActive(false);
    cards_.push_back(soon->handle());
  }

  // With five games there are (5 + 1) / 2 = 3 rows, and a last game at index 4 lies in row 2,
  // which gives v = 1 - 2/3, about 0.33. A card height of 570 would make the grid 3 * 720 + 50 =
  // 2210 tall.
  const HomeGridLayout layout = ComputeHomeLayout(static_cast<int>(gameInfos.size()), lastPlayed, height);
  if (engine::RectTransform* rect = grid->object().rectTransform()) UIAnimUtils::SetHeight(*rect, layout.groupHeight);
  RefreshPlayerInfo();
  v = layout.v;
  if (engine::ScrollRect* scroller = scrollRect.Get()) scroller->SetVerticalNormalizedPosition(v);
}

void HomeView::RefreshPlayerInfo() { ShowPlayer(sliderPlayerExp.Get(), txtLevel.Get(), txtCoin.Get()); }

// ---- Actions -----------------------------------------------------------------------------

void HomeView::OnGameClicked(const ResponseGameInfo& game) {
  const GameType parsed = game.GameTypeEnum();
  if (parsed == GameType::UNKNOW) {
    // The card names no game this build knows: entering it would enter the game tapped before.
    DebugLog::LogError("游戏类型错误");
    return;
  }
  // The choice is stored before the lock is checked, so a locked game is already the current one
  // when its unlock dialog opens.
  LevelManager::gameType = parsed;
  LevelManager::gameName = game.Name;
  PrefsStore::Set(PrefsStore::KEY_GAMEINDEX, static_cast<int>(parsed));
  AnalyticsManager::SendEvent(AnalyticsEvent::homepage_gamelist, "click", EnumText(LevelManager::gameType));
  if (!PrefsStore::Unlock_All_Game && !IsUnlockedGame(game.GameType) && game.GameType != "INKFOLD") {
    ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(false));
    return;
  }
  // Reached only past the lock check, so tapping a locked card does not turn that game into the
  // last played one.
  GameData::SetLastPlayGame(LevelManager::gameType);
  // A game that still needs its guide goes straight into play and skips the choice of a section.
  if (GameData::NeedsGuide(LevelManager::gameType)) {
    LevelManager::PlayNewGame(LevelManager::gameType);
    return;
  }
  engine::Handle<HomeView> self(this);
  // The timer can outlast the view, so it holds a handle and tests it when it fires.
  Timer::Register(0.1f, [self] {
    if (HomeView* view = self.Get()) view->PlayExitAnimation();
  });
  StartRoutine(TransitionRoutine([self] {
    if (HomeView* view = self.Get()) view->OpenSectionSelect();
  }));
}

void HomeView::PlayExitAnimation() {
  // Without an exit clip there is nothing to play.
  if (GetClipLength(kExitState) > 0) PlayAnimation(kExitState, -1, 0);
}

engine::Routine HomeView::TransitionRoutine(std::function<void()> callback) {
  // The callback runs before the wait and not after it: the half second holds up the routine's
  // end, not the change of view.
  if (callback) callback();
  co_await engine::WaitSeconds(0.5f);
}

void HomeView::OpenSectionSelect() {
  // Clearing the stack first leaves the section list as its only entry, with no home view
  // underneath.
  ContextManager::Instance().PopAll();
  ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false));
}

// Scrolls to the card of a game, makes it the current game and opens the dialog that fits its
// state: the announcement when it is unlocked, the unlock offer when it is not. A game without a
// card is logged and changes nothing.
void HomeView::LocalteTheUnlockGameType(GameType gameType) {
  auto it = std::find_if(gameInfos.begin(), gameInfos.end(),
                         [&](const ResponseGameInfo* g) { return g != nullptr && g->GameTypeEnum() == gameType; });
  if (it == gameInfos.end()) {
    DebugLog::LogError(fmt::format("HomeView.LocalteTheUnlockGameType: no card of {}", EnumName(gameType)));
    return;
  }
  const int index = static_cast<int>(it - gameInfos.begin());
  const int count = static_cast<int>(gameInfos.size());
  LevelManager::gameType = gameType;
  LevelManager::gameName = (*it)->Name;
  if (engine::ScrollRect* scroller = scrollRect.Get()) {
    // This counts cards where BuildGameList counts rows: of five games, index 2 gives 1 - 2/5 =
    // 0.6. The last card is sent to 0, since the formula alone would stop at 0.2.
    scroller->SetVerticalNormalizedPosition(index == count - 1 ? 0.0f
                                                               : 1.0f - static_cast<float>(index) / static_cast<float>(count));
  }
  if (IsUnlockedGame((*it)->GameType)) {
    const std::string name = PendingShowQueue::TakeUnlockedGame(gameType);
    ContextManager::Instance().Push(std::make_shared<UnLockNewGameViewContext>(name));
  } else {
    ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(false));
  }
}

void HomeView::OnBtnSettingClicked() {
  ContextManager::Instance().Push(std::make_shared<SettingViewContext>());
  AnalyticsManager::SendEvent(AnalyticsEvent::homepage_settings, std::nullopt);
}

void HomeView::OnBtnPlayerExpClicked() { ContextManager::Instance().Push(std::make_shared<PlayerLevelViewContext>()); }

void HomeView::OnBtnFackbookClicked() { DebugLog::LogError("暂未开放"); }

void HomeView::OnLastPlayContinueClick() {
  // The same checks as the card itself: a stored level of -1 (after a section's last level)
  // or a game of -1 (a new player) has no level to continue.
  std::optional<LastPlace> place = FindLastPlace(gameInfos, false);
  if (!place) return;
  // The three values are copied out, so the routine's callback does not depend on the place or on
  // the list behind it.
  const GameType game = place->game->GameTypeEnum();
  const int section = place->section->Id;
  const int level = place->level;
  StartRoutine(TransitionRoutine([game, section, level] { LevelManager::StartLevel(game, section, level); }));
}

// ---- Events ------------------------------------------------------------------------------

void HomeView::AddDataListeners() {
  // The flag keeps a repeated entry from registering the listeners twice, which would handle one
  // change two times.
  if (listening_) return;
  listening_ = true;
  UIEventCenter::Instance().AddListener(UIEventType::Data_PlayerCoin_Changed, this, &HomeView::OnPlayerCoinChanged);
  UIEventCenter::Instance().AddListener(UIEventType::Data_PlayerExp_Changed, this, &HomeView::OnPlayerExpChanged);
  LanguagesManager::RegisterEvent(this, [this](EnLanguage, EnLanguage) { OnLanguageChanged(); });
}

void HomeView::RemoveDataListeners() {
  if (!listening_) return;
  listening_ = false;
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_PlayerCoin_Changed, this, &HomeView::OnPlayerCoinChanged);
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_PlayerExp_Changed, this, &HomeView::OnPlayerExpChanged);
  LanguagesManager::UnRegisterEvent(this);
}

// Chooses how a change of coins is shown. Spending, or no change, counts the label directly from
// the old amount to the new. A gain from a video sends coins flying from the middle of the screen
// to the gold icon, and the label counts up as part of that; gains of other kinds return without
// touching the label.
void HomeView::OnPlayerCoinChanged(UIEvent& uiEvent) {
  const int from = uiEvent.m_eventParams.int_param1;
  const int to = uiEvent.m_eventParams.int_param2;
  engine::UIText* coin = txtCoin.Get();
  if (to - from <= 0) {
    if (coin != nullptr) coinTween_ = UIAnimUtils::TweenNumber(*coin, from, to);
    return;
  }
  if (uiEvent.m_eventParams.enCoinChangeType != CoinChangeType::video) return;
  engine::Object* start = startPoint.Get();
  engine::Object* end = endPoint.Get();
  if (start == nullptr || end == nullptr) return;
  const engine::Vector3 from3 = start->transform().position();
  engine::Handle<HomeView> self(this);
  FlyPanelController::showFlyAnim(
      from3, from3, end->transform().position(), to - from,
      [self, from, to](FlyPanelController::CoinType kind, float animTime) {
        HomeView* view = self.Get();
        // The callback can report several kinds of coin. Acting on First alone starts the count
        // once, and the handle covers a view that is gone by then.
        if (view == nullptr || kind != FlyPanelController::CoinType::First) return;
        if (engine::UIText* text = view->txtCoin.Get()) view->coinTween_ = UIAnimUtils::TweenNumber(*text, from, to, animTime);
        if (GoldInfoUI* gold = view->goldInfoUI.Get()) gold->ShowCoinAnim(animTime);
      },
      true);
}

// Updates the bar and the level as ShowPlayer does but leaves the coin label alone, so a count
// running there is not overwritten.
void HomeView::OnPlayerExpChanged(UIEvent& uiEvent) {
  (void)uiEvent;
  const PlayerInfo& player = GameData::GetPlayerData();
  if (engine::Slider* slider = sliderPlayerExp.Get()) {
    slider->SetMaxValue(static_cast<float>(std::max(1, LevelExp(player.GetLevel() + 1))));
    slider->SetValueWithoutNotify(static_cast<float>(player.GetExp()));
  }
  if (engine::UIText* level = txtLevel.Get()) level->SetText(fmt::format("{}", player.GetLevel()));
}

void HomeView::OnLanguageChanged() { RefreshGameNames(); }

void HomeView::RefreshGameNames() {
  // Stopping at the shorter of the two lists leaves out the coming-soon card, which has no game to
  // take a name from.
  for (size_t i = 0; i < cards_.size() && i < gameInfos.size(); ++i) {
    engine::Object* card = cards_[i].Get();
    if (card == nullptr || gameInfos[i] == nullptr) continue;
    if (engine::UIText* name = TextAt(*card, "Diban/txtGameName")) name->SetText(gameInfos[i]->GetName());
  }
}

void HomeView::OnUnlockNewGame(UIEvent& uiEvent) {
  // The name is copied before the stack changes. The unlock dialog is then removed before the
  // announcement is pushed, so it does not wait underneath when the announcement closes.
  const std::string name = uiEvent.m_eventParams.str_gameType;
  ContextManager::Instance().Pop(UIType::UnLockGameView, true);
  ContextManager::Instance().Push(std::make_shared<UnLockNewGameViewContext>(name));
}

void HomeView::OnRefreshUnlockGame(UIEvent& uiEvent) { ShowCardUnlocked(uiEvent.m_eventParams.str_gameType); }

// Lifts the lock on the existing card without rebuilding the grid, so the scroll position and the
// other cards stay as they are. An unknown type matches no card name and changes nothing.
void HomeView::ShowCardUnlocked(const std::string& gameType) {
  for (const auto& handle : cards_) {
    if (engine::Object* card = handle.Get(); card != nullptr && card->name() == gameType) SetCardLock(*card, false);
  }
}
