// The home view in a small world: the player fixture's catalogue and save data, the UI system
// of a 540 x 960 screen with an input driver, the view framework's, economy's and home
// templates, the home scene running and a recording host for the back key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "frontend/economy/economy_templates.h"
#include "engine/input/event_system.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui_system.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/home/home_view.h"
#include "data/content/level_loader.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "app/base/common_utils.h"
#include "tests/data/player/player_fixture.h"

class HomeFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    RegisterHomeTemplates();
    ViewTemplates::CreateUIRoot();
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto host = std::make_unique<engine::RecordingHostActivity>();
    host_ = host.get();
    engine::Platform::Install(std::move(host));
    SceneManager::activeSceneName = "Home";
    PrefsStore::Unlock_All_Game = false;
    StandIn(UIType::SectionSelectView);
    StandIn(UIType::UnLockGameView);
    StandIn(UIType::SettingView);
    Loads::list().clear();
  }
  // Views that other issues build, as plain stand-ins, so that pushing their contexts works.
  static void StandIn(const UIType& type) {
    engine::Templates::Register(type.Path(), [](engine::TemplateBuilder& b) {
      b.Layer("UI").Stretch().With<StandInView>().Active(false);
    });
  }
  class StandInView : public BaseView {
   public:
    void OnEnter(BaseContext*) override { SetActive(true); }
    void OnExit(BaseContext*) override { SetActive(false); }
  };
  // A level loader that only records what it was asked for.
  struct Loads {
    static std::vector<std::string>& list() {
      static std::vector<std::string> l;
      return l;
    }
  };
  class RecordingLoader : public ILevelLoader {
   public:
    explicit RecordingLoader(GameType t) : type_(t) {}
    void LoadLevel(int section, int level) override {
      Loads::list().push_back(fmt::format("{} {} {}", EnumName(type_), section, level));
    }

   private:
    GameType type_;
  };
  void RecordLoads(GameType type) {
    LevelManager::RegisterLoader(type, [type] { return std::make_unique<RecordingLoader>(type); });
  }

  void TearDown() override {
    engine::Platform::Install(std::unique_ptr<engine::HostActivity>());
    SceneManager::activeSceneName.clear();
    PlayerFixture::TearDown();
  }

  // A catalogue of these games (two sections of three levels each), the save data on it.
  void Games(const std::vector<std::string>& types) {
    std::vector<ResponseGameInfo> games;
    for (const auto& type : types) games.push_back(Game(type, {0, 1}));
    InitStore(Catalogue(std::move(games)));
    StartUp();
  }
  HomeView* OpenHome() {
    ContextManager::Instance().Push(std::make_shared<HomeViewContext>());
    runtime_.StepFrames(2);
    return Home();
  }
  HomeView* Home() {
    engine::Object* o = UIManager::Instance().GetView(UIType::HomeView, false);
    return o ? o->GetComponent<HomeView>() : nullptr;
  }
  static bool Shown(engine::Object* card, const char* path) {
    engine::Object* o = card ? card->FindChild(path) : nullptr;
    return o != nullptr && o->IsActiveSelf();
  }
  static std::string TextOf(engine::Object* card, const char* path) {
    engine::Object* o = card ? card->FindChild(path) : nullptr;
    auto* text = o ? o->GetComponent<engine::UIText>() : nullptr;
    return text ? text->text : "<none>";
  }
  BaseContext* Top() { return ContextManager::Instance().PeekContext(); }

  engine::UiSystem ui_{runtime_, {540, 960}};
  engine::InputSystem inputSystem_{runtime_};
  engine::InputDriver input_{runtime_};
  engine::RecordingHostActivity* host_ = nullptr;
};
