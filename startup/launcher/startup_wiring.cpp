/*
 * Fills the gaps between the app's layers: scene builders, callback slots and the start-up dialog
 * list. The registration step stores the view templates first and then the scene builders, which
 * run later and instantiate from those templates. The wiring steps put lambdas into singletons and
 * static members; most of them look up their target when called, so they follow the state of that
 * moment. Objects handed out by address from here are function-local statics, because the
 * receivers hold on to plain pointers.
 */
#include "startup/launcher/startup_wiring.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/core/enum_names.h"
#include "startup/launcher/app_info.h"
#include "startup/launcher/game_launcher.h"
#include "startup/launcher/launcher_view.h"
#include "app/locale/languages_manager.h"
#include "app/locale/view/language_setting_view.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "app/widgets/toast.h"
#include "app/widgets/ui_anim_utils.h"
#include "data/content/game_records.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/player_info.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/economy_view_hooks.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/shell/fly_routes.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/event_system.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/mission_hooks.h"
#include "frontend/economy/reward_views.h"
#include "frontend/dialogs/dialog_logic.h"
#include "services/share/share_manager.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/dialogs/unlock_game_logic.h"
#include "frontend/gameview/game_view.h"
#include "frontend/gameview/gameview_templates.h"
#include "frontend/gameview/shell_routes.h"
#include "frontend/home/home_view.h"
#include "frontend/select/level_select_view.h"
#include "frontend/settings/setting_view.h"
#include "frontend/unlock/unlock_views.h"
#include "frontend/services/play_time_dialogs.h"
#include "frontend/services/services_templates.h"

void RegisterLauncherScenes(bool debugSwitch) {
  RegisterLauncherViewTemplate();
  // Every view of the app and the widgets inside them, the economy's and services' first:
  // the views above hold their coin widget and video buttons.
  Toast::RegisterTemplate();
  LanguageSettingView::RegisterTemplate();
  EconomyTemplates::Register();
  // The fly panel's routes with its template: the in-build tools opened by name use them too.
  WireFlyRoutes();
  ServicesTemplates::Register();
  GameViewTemplates::Register();
  RegisterHomeTemplates();
  RegisterSelectTemplates();
  RegisterUnlockTemplates();
  RegisterSettingTemplates();
  engine::Scenes::Register(std::string(kFirstScene), [] {
    engine::Object::Create("FirstScene")->AddComponent<FirstScene>();
  });
  // The switch is captured by value because the builder is stored and runs after this function has
  // returned, when the parameter is gone.
  engine::Scenes::Register(std::string(kLauncherScene), [debugSwitch] {
    // The root is built before the launcher view is instantiated further down, so the view has a
    // UI root to go into.
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    auto* ctl = engine::Object::Create("GameLauncherConfigCtl")->AddComponent<GameLauncherConfigCtl>();
    ctl->gameLauncherConfig = GameLauncherConfig::Load();
    // The flags are only raised here: without the switch the loaded configuration keeps its own
    // values. The null test lets a failed load pass through as a null configuration.
    if (ctl->gameLauncherConfig && debugSwitch) {
      ctl->gameLauncherConfig->isTest = true;
      ctl->gameLauncherConfig->devMode = true;
      ctl->gameLauncherConfig->useLog = true;
    }
    engine::Instantiate(LauncherView::kTemplate);
    // Comes last, so the configuration holder and the view already exist when the launcher
    // component is created.
    engine::Object::Create("GameLauncher")->AddComponent<GameLauncher>();
  });
  // The home scene holds nothing of its own: the home view lives on the persistent canvas.
  engine::Scenes::Register("Home", {});
}

namespace {

// Built on the first call and kept until the program ends. Every call gives the same object, so
// the address passed to SetProgress stays valid.
GameDataLevelProgress& LevelProgressOfSaveData() {
  static GameDataLevelProgress progress;
  return progress;
}

}  // namespace

namespace {

// The fly panel draws through the views' UI camera. The launcher makes the views' root; an
// in-build scene opened by name starts without it, so its first fly makes it.
void EnsureViewRoot() {
  // The tagged camera stands for the whole root. Finding it ends the function, which keeps a fly
  // in the normal launcher flow from building a second root.
  if (engine::Object::FindByTag(UIManager::kUICameraTag) != nullptr) return;
  ViewTemplates::Register();
  ViewTemplates::CreateUIRoot();
}

}  // namespace

void WireFlyRoutes() {
  // Assigning a route replaces what was there, so running this again leaves one callback per route
  // and does not stack them.
  FlyRoutes& routes = FlyRoutes::Get();
  routes.flyCoins = [](engine::Vector3 start, engine::Vector3 second, engine::Vector3 end, int number,
                       std::function<void()> onCoin, bool hideShopButton) {
    EnsureViewRoot();
    FlyPanelController::showFlyAnim(
        start, second, end, number,
        [onCoin = std::move(onCoin)](FlyPanelController::CoinType, float) {
          // A caller may pass no callback. Calling an empty std::function would throw
          // std::bad_function_call.
          if (onCoin) onCoin();
        },
        hideShopButton);
  };
  routes.flySprite = [](const std::string& sprite, engine::Vector3 point, engine::Vector3 end,
                        std::function<void()> onStart, std::function<void()> onFinish) {
    EnsureViewRoot();
    FlyPanelController::showOneSpriteJumpAndFadeOutAnim(sprite, point, end, std::move(onStart), std::move(onFinish));
  };
}

void WireStartupSeams() {
  GameShell::Install();
  ShellRoutes& routes = ShellRoutes::Get();
  routes.pushSectionSelect = [](int newAchSectionId, bool isExtend) {
    ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(newAchSectionId, isExtend));
  };
  routes.pushLevelSelect = [] { ContextManager::Instance().Push(std::make_shared<LevelSelectViewContext>()); };
  routes.pushSetting = [] { ContextManager::Instance().Push(std::make_shared<SettingViewContext>()); };
  routes.pushUnlockGame = [] { ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(true)); };
  routes.pushUnlockSection = [](int sectionId) {
    ContextManager::Instance().Push(std::make_shared<UnLockSectionViewContext>(sectionId, true));
  };
  routes.dailyHintProgress = [] { TaskDataDailyHint::OnProgress(); };
  routes.dailyVideoProgress = [] { TaskDataDailyVideo::OnProgress(); };
  routes.shareAskFriend = [] {
    // The manager is looked up at each share. Without one the request is dropped silently and the
    // caller is not told.
    if (ShareManager* share = ShareManager::Instance()) {
      share->ShareImage(ShareManager::GetShareText(ShareType::askfriend), ShareType::askfriend);
    }
  };
  routes.shareLevelSettlement = [](bool levelUp) {
    if (ShareManager* share = ShareManager::Instance()) share->ShareLevelSettleMent(levelUp);
  };
  MissionHooks::Install();
  // An unlock mission's go-now finds its game on the home view.
  EconomyViewHooks::Get().locateUnlockGameType = [](GameType gameType) {
    // Two lookups can fail here, the view and its component. In either case the go-now request
    // does nothing.
    if (engine::Object* home = UIManager::Instance().GetView(UIType::HomeView, false)) {
      if (auto* view = home->GetComponent<HomeView>()) view->LocalteTheUnlockGameType(gameType);
    }
  };
  LevelManager::SetProgress(&LevelProgressOfSaveData());
  LevelManager::Hooks().reportError = AppInfo::ReportError;
  PlayerHooks::Get().reportError = AppInfo::ReportError;
  PlayerHooks::Get().queueUnlockedGame = PendingShowQueue::AddUnlockedGame;
  // Reads the game type at each call. Storing the value here would freeze it at what it was during
  // start-up.
  SceneManager::currentGameType = [] { return LevelManager::gameType; };
  // Each call makes a new context, so no state is carried over from an earlier visit to the home
  // view.
  SceneManager::homeViewContextFactory = [] { return std::make_shared<HomeViewContext>(); };
  // The language is asked for on every call, so a change made after wiring is seen. The text is
  // copied into an owned string for the caller.
  ContentLanguage::SetProvider([] { return std::string(EnumText(LanguagesManager::GetLanguageType())); });
  UIAnimUtils::levels.maxLevel = [] { return GameData::GetPlayerData().GetMaxLevel(); };
  // Settings or their level table may be absent when the bar asks. The answer is then 0
  // experience, and levelCoin below gives 0 coins in the same way.
  UIAnimUtils::levels.levelExp = [](int level) {
    const ServerData* settings = PlayerSettings::Current();
    return settings && settings->userLevel ? settings->userLevel->GetLevelExp(level) : 0;
  };
  UIAnimUtils::levels.levelCoin = [](int level) {
    const ServerData* settings = PlayerSettings::Current();
    return settings && settings->userLevel ? settings->userLevel->GetLevelCoin(level) : 0;
  };
}

namespace {

// One dialog for the whole run. The dialog list receives its address, so it must not be a local or
// a temporary.
NewPlayerRewardDialog* NewPlayerRewardDialogEntry() {
  static NewPlayerRewardDialog dialog;
  return &dialog;
}

}  // namespace

void RegisterStartupDialogs() {
  DialogLogic* dialogs = DialogLogic::Instance();
  // Without a DialogLogic instance the list is not set at all, so this must run after that
  // instance exists.
  if (dialogs == nullptr) return;
  dialogs->Initialize({
      DialogLogic::Entry(UnlockGameLogic::Instance()),
      DialogLogic::Entry(NewPlayerRewardDialogEntry()),
      DialogLogic::Entry(PlayTimeDialogs::GamePlayTime()),
  });
}
