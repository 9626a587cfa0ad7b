/*
 * Registers one scene for each preview component. Opening a scene first builds the shared parts:
 * event input, a backdrop camera, the templates, the UI root and the preview data. It then adds
 * the component, whose OnStart brings the player into a suitable state and pushes the context of
 * the view to show. That order matters, because the components use the game data and the UI root
 * straight away. The figures in the components are chosen against those in PreviewSettings and the
 * small catalogue, so a change to one side can leave a view with nothing to show.
 */
#include "frontend/economy/economy_scenes.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/mission_hooks.h"
#include "economy/missions/task_manager.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "frontend/economy/honor_view.h"
#include "frontend/economy/reward_views.h"
#include "engine/time/wall_clock.h"
#include "frontend/economy/mission_view.h"
#include "frontend/economy/player_level_view.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/canvas_camera.h"

namespace {

// Ids count from 0 while the shown names count from 1, so id 0 is "Section 1". The type text
// doubles as the display name. With `sections` at 0 the game has no sections.
ResponseGameInfo PreviewGame(const std::string& type, int sections) {
  ResponseGameInfo game;
  game.GameType = type;
  game.Name = type;
  for (int id = 0; id < sections; ++id) {
    ResponseSection section;
    section.Id = id;
    // Only an English name is given.
    section.Names = {{"en", "Section " + std::to_string(id + 1)}};
    section.Count = 10;
    // Must be one of the names in the `sectionName` list of PreviewSettings, which pairs "easy"
    // with 7 experience.
    section.difficulty = "easy";
    game.Sections.push_back(section);
  }
  return game;
}

void CommonSceneParts() {
  engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
  // A plain backdrop under the views: no game world draws behind them here.
  if (engine::Object* camera = engine::Object::Create("Backdrop")) {
    auto* world = camera->AddComponent<engine::WorldCamera>();
    world->backgroundColor = engine::Color::FromBytes(120, 150, 190);
    world->isMain = true;
  }
  // Both template sets are registered before the UI root is created and before a preview component
  // instantiates anything from them.
  ViewTemplates::Register();
  EconomyTemplates::Register();
  ViewTemplates::CreateUIRoot();
  EconomyScenes::StartPreviewData();
}

// Opens the mission view once the scene runs, with some missions ready to claim.
class MissionsPreview : public engine::Component {
 public:
  void OnStart() override {
    // Measured against PreviewSettings, four completed levels pass the 3 of the puzzle mission and
    // two hints meet the 2 of the hint mission, while one video stays short of 3. The list
    // therefore mixes finished and unfinished missions.
    for (int i = 0; i < 4; ++i) TaskDataDailyLevelComplete::OnProgress();
    TaskDataDailyVideo::OnProgress();
    TaskDataDailyHint::OnProgress();
    TaskDataDailyHint::OnProgress();
    TaskManager::StartAtLaunch();
    ContextManager::Instance().Push(std::make_shared<MissionViewContext>());
  }
};

// Only achievements are ready: the view scrolls down to the player-level item.
class AchievementsPreview : public engine::Component {
 public:
  void OnStart() override {
    // Four levels pass the first `puzzleCompleted` target of 3 and stay below the second, which is
    // 10.
    for (int level = 0; level < 4; ++level) GameData::SetLevelCompleted(GameType::FLOW, 0, level);
    GameData::GetPlayerData().AddExp(35, XpChangeType::daily);
    TaskDataDailyVideo::OnProgress();
    TaskManager::StartAtLaunch();
    ContextManager::Instance().Push(std::make_shared<MissionViewContext>());
  }
};

// Repeats a coin burst for as long as the scene runs; the target widget is built here because no
// other view is opened.
class FlyCoinsPreview : public engine::Component {
 public:
  void OnStart() override {
    // A top bar of its own with the coin widget that the coins pulse.
    engine::Object* bar = engine::Object::CreateUI("PreviewBar", UIManager::Instance().GetCanvasRoot());
    bar->SetLayer("UI");
    auto* canvas = bar->AddComponent<engine::Canvas>();
    // Without a UI camera the canvas simply keeps its default camera setting.
    if (engine::WorldCamera* camera = UIManager::Instance().GetUICamera()) {
      canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*camera));
    }
    bar->AddComponent<engine::CanvasScaler>();
    if (engine::Object* widget = engine::Instantiate(EconomyTemplates::GoldInfo(), bar)) {
      if (engine::RectTransform* rect = widget->rectTransform()) {
        // Both anchors sit in the top left corner, so the offset places the widget 200 to the
        // right of it and 170 below.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition({200, -170});
      }
    }
    Fly();
  }
  // Reads the coin balance afresh for each burst, then schedules itself again three seconds later.
  // The callback captures `this`, so it must not run after the component is gone.
  void Fly() {
    FlyPanelController::showFlyAnimWithGold({0, -2, 0}, GameData::GetPlayerData().GetCoin(), 500);
    CallLater("again", 3.0, [this] { Fly(); });
  }
};

class HonorsPreview : public engine::Component {
 public:
  void OnStart() override {
    GameData::GetPlayerData().AddExp(300, XpChangeType::daily);  // several ranks up
    // Completes sections 0 and 1 of FLOW in full, 20 of the 40 levels in its four sections. The
    // loop bound of 10 has to match the `Count` set in PreviewGame.
    for (int section = 0; section < 2; ++section) {
      for (int level = 0; level < 10; ++level) GameData::SetLevelCompleted(GameType::FLOW, section, level);
    }
    // TANGRAM gets 4 of its 30 levels, so the two games show different progress.
    for (int level = 0; level < 4; ++level) GameData::SetLevelCompleted(GameType::TANGRAM, 0, level);
    ContextManager::Instance().Push(std::make_shared<HonorViewContext>());
  }
};

class NewPlayerPreview : public engine::Component {
 public:
  void OnStart() override {
    const engine::DateTime now = engine::WallClock::Now();
    // Two earlier rewards are recorded, the older one first: four days back (4 * 86400 = 345600
    // seconds) and one day back. This makes the coming reward the third. Both must be recorded
    // before the logic is initialised and the view opens.
    GameData::RecordNewPlayerReward(now.AddSeconds(-4 * 86400.0));
    GameData::RecordNewPlayerReward(now.AddSeconds(-86400.0));
    NewPlayerRewardLogic::Instance()->Initialize(PlayerSettings::Current()->newPlayerReward->GetPlayerRewards());
    ContextManager::Instance().Push(std::make_shared<NewPlayerRewardsViewContext>());
  }
};

class SlotPreview : public engine::Component {
 public:
  void OnStart() override {
    ContextManager::Instance().Push(std::make_shared<SlotViewContext>());
    // The spin starts a little after the push, once the view has had time to open. The view is
    // looked up again at that moment, and if it or its SlotView is missing nothing happens.
    CallLater("spin", 0.6, [] {
      if (engine::Object* o = UIManager::Instance().GetView(UIType::SlotView, false)) {
        if (auto* slot = o->GetComponent<SlotView>()) slot->OnBtnSpinClicked();
      }
    });
  }
};

class GiftAndWheelPreview : public engine::Component {
 public:
  void OnStart() override {
    engine::Object* bar = engine::Object::CreateUI("PreviewBar", UIManager::Instance().GetCanvasRoot());
    bar->SetLayer("UI");
    auto* canvas = bar->AddComponent<engine::Canvas>();
    if (engine::WorldCamera* camera = UIManager::Instance().GetUICamera()) {
      canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*camera));
    }
    bar->AddComponent<engine::CanvasScaler>();
    // Sets the last gift to one hour ago, before the gift button is instantiated, so that the
    // button comes up with its cooldown already running.
    GameData::SetLastGotReward(engine::WallClock::Now().AddSeconds(-3600));
    // Both widgets hang from the top centre of the bar, and the negative offsets move them down
    // from there.
    for (auto [path, y] : {std::pair{EconomyTemplates::kGiftButtonPath, -200.0f}, std::pair{EconomyTemplates::kLuckyWheelPath, -900.0f}}) {
      if (engine::Object* o = engine::Instantiate(path, bar)) {
        if (engine::RectTransform* rect = o->rectTransform()) {
          rect->SetAnchors({0.5f, 1}, {0.5f, 1});
          rect->SetAnchoredPosition({0, y});
        }
        // Only an object that carries the wheel control gets the settings below. The level-up test
        // is fixed to false, and the fixed seed restarts the default random generator at the same
        // point on every run.
        if (auto* control = o->GetComponent<LuckyWheelControl>()) {
          control->isLevelUp = [] { return false; };
          engine::Random::Default().Seed(4);
        }
      }
    }
    CallLater("open wheel", 0.3, [] {
      for (LuckyWheelControl* c : engine::Object::FindAllComponents<LuckyWheelControl>(true)) {
        // Activated first, so a wheel that starts hidden is visible when its button's handlers
        // run. Emitting the click calls those handlers directly, with no pointer input.
        c->object().SetActive(true);
        if (engine::Button* b = c->button.Get()) b->onClick.Emit();
      }
    });
  }
};

class CompensationPreview : public engine::Component {
 public:
  void OnStart() override {
    // The grant is made here, so PreviewSettings needs no entry for it.
    CompensationManager::Compensation grant{1, 300, "coins"};
    ContextManager::Instance().Push(std::make_shared<CompensationViewContext>(grant, nullptr));
  }
};

class PlayerLevelPreview : public engine::Component {
 public:
  void OnStart() override {
    GameData::GetPlayerData().AddExp(35, XpChangeType::daily);
    ContextManager::Instance().Push(std::make_shared<PlayerLevelViewContext>());
  }
};

// A preview scene: the common parts and one preview component.
template <class Preview>
void RegisterPreview(std::string_view name) {
  // The callback does the work when the scene is opened, so registering a scene changes no player
  // data. `Preview` must be a component that can be added without arguments.
  engine::Scenes::Register(std::string(name), [] {
    CommonSceneParts();
    engine::Object::Create("Preview")->AddComponent<Preview>();
  });
}

}  // namespace

// Each Init follows the assignments of its own block, so that it works on these values and not on
// the defaults. Comma lists within a block belong together by position and need the same number of
// entries.
std::shared_ptr<ServerData> EconomyScenes::PreviewSettings() {
  auto s = std::make_shared<ServerData>();
  s->global = std::make_shared<GlobalSettings>();
  s->global->initialCoin = 200;
  s->userLevel = std::make_shared<PlayerLevelConfig>();
  // Read by column: level 3 goes with 30 experience and 75 coins.
  s->userLevel->level = "1,2,3,4,5,6,7,8,9,10";
  s->userLevel->experience = "10,20,30,40,50,60,70,80,90,100";
  s->userLevel->coin = "25,50,75,100,125,150,175,200,225,250";
  s->userLevel->coinMultiple = 1;
  s->userLevel->Init();
  s->gameExperience = std::make_shared<GameExpConfig>();
  s->gameExperience->sectionName = "easy,hard";
  s->gameExperience->experience = "7,12";
  s->gameExperience->Init();
  s->gameUnlock = std::make_shared<GameUnlockConfig>();
  // The names must match both the GameType names and the catalogue made in StartPreviewData. By
  // position, FLOW has 0 for level and coins, and TANGRAM has level 3 and 300 coins.
  s->gameUnlock->gameName = "FLOW,TANGRAM,PLUMBER";
  s->gameUnlock->unlockLevel = "0,3,5";
  s->gameUnlock->unlockCoin = "0,300,500";
  s->gameUnlock->Init();
  s->adsettings = std::make_shared<AdConfig>();
  s->adsettings->videoTimes = 5;
  s->adsettings->videoReward = 25;
  s->timedReward = std::make_shared<TimedRewardConfig>();
  s->timedReward->Init();
  s->newPlayerReward = std::make_shared<NewPlayerRewardConfig>();
  // Seven entries, one for each day in order; the third, "halfOff", is the one that
  // NewPlayerPreview reaches.
  s->newPlayerReward->value = "coin20,xp50,halfOff,coin30,coin40,coin50,coin100";
  s->newPlayerReward->Init();
  s->mission = std::make_shared<MissionConfig>();
  // The reference stays valid because `s` keeps the mission object alive.
  MissionConfig& m = *s->mission;
  m.dailyPuzzleCompleted = std::make_shared<DailyLevelMission>(DailyLevelMission{3, 30});
  m.dailyGameTime = std::make_shared<DailyGameTimeMission>(DailyGameTimeMission{10, 20});
  m.dailyHint = std::make_shared<DailyHintMission>(DailyHintMission{2, "halfOff"});
  m.dailyVideo = std::make_shared<DailyVideoMission>(DailyVideoMission{3, "halfOff"});
  m.puzzleCompleted = std::make_shared<LevelCompleteMissionConfig>();
  // Targets rise, and each pairs with the reward at the same position: 3 levels give 100, 10 give
  // 300 and 50 give 800.
  m.puzzleCompleted->Target = "3,10,50";
  m.puzzleCompleted->Reward = "100,300,800";
  m.puzzleCompleted->Init();
  m.playerLevel = std::make_shared<PlayerLevelMissionConfig>();
  m.playerLevel->Target = "1,3,5";
  m.playerLevel->Reward = "50,150,400";
  m.playerLevel->Init();
  m.unlock = std::make_shared<UnlockMissionConfig>();
  m.unlock->GameName = "FLOW,TANGRAM,PLUMBER";
  m.unlock->Reward = "100,200,300";
  m.unlock->Init();
  return s;
}

// The type configuration and the catalogue come first, then the mission hooks, and the player's
// data last, so the hooks are already in place when that data starts.
void EconomyScenes::StartPreviewData() {
  auto all = std::make_shared<GlobalGameConfig>();
  for (const auto& entry : kGameTypeEntries) {
    // UNKNOW marks a text that names no game, so it gets no configuration entry.
    if (entry.value != GameType::UNKNOW) all->gameTypeConfigs.push_back({entry.value, "", "", true});
  }
  GameTypeConfigManager::Instance().Init(all);
  auto catalogue = std::make_shared<ResponseGames>();
  catalogue->games = {PreviewGame("FLOW", 4), PreviewGame("TANGRAM", 3), PreviewGame("PLUMBER", 2)};
  catalogue->Version = 1;
  // The same catalogue object serves as both of the first two arguments.
  GameContentManager::Instance().Init(catalogue, catalogue, "previewv", "preview key", true);
  MissionHooks::Install();
  GameData::Initialize(PreviewSettings());
}

void EconomyScenes::Register() {
  RegisterPreview<MissionsPreview>(kMissions);
  RegisterPreview<AchievementsPreview>(kAchievements);
  RegisterPreview<FlyCoinsPreview>(kFlyCoins);
  RegisterPreview<HonorsPreview>(kHonors);
  RegisterPreview<NewPlayerPreview>(kNewPlayer);
  RegisterPreview<SlotPreview>(kSlot);
  RegisterPreview<GiftAndWheelPreview>(kGiftAndWheel);
  RegisterPreview<CompensationPreview>(kCompensation);
  RegisterPreview<PlayerLevelPreview>(kPlayerLevel);
}
