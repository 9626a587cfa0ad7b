// The front end's lists and dialogs in a small world: the home fixture, plus the section, level,
// unlock and settings templates, and a catalogue made for them. FLOW has five main sections
// (1: 10 levels; 2: 10 levels, 50 coins; 3: 10 levels, 500 coins; 5: no levels) and an extension
// section 4 (100 coins); TANGRAM has two sections of 10 levels. Trials cover 5 levels. Every
// level start is recorded, and so is every push of the game view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/game_lock_data.h"
#include "engine/core/scenes.h"
#include "frontend/select/level_select_view.h"
#include "frontend/select/section_select_view.h"
#include "frontend/settings/setting_view.h"
#include "frontend/unlock/unlock_views.h"
#include "tests/frontend/home/home_fixture.h"

class FrontFixture : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    RegisterSelectTemplates();
    RegisterUnlockTemplates();
    RegisterSettingTemplates();
    StandIn(UIType::VideoADPromoView);
    StandIn(UIType::GameView);
    engine::Scenes::Register("Home", {});
    pushes_ = 0;
    static GameDataLevelProgress progress;
    LevelManager::SetProgress(&progress);
    LevelManager::Hooks().pushGameView = [this](const std::string&, int) { ++pushes_; };
  }

  static ResponseSection Section(int id, int count, int price = 0, bool extend = false, const char* difficulty = "easy") {
    ResponseSection s;
    s.Id = id;
    s.Names = {{"en", "Section " + std::to_string(id)}};
    s.Count = count;
    s.Url = "http://host/leveldata/s" + std::to_string(id);
    s.difficulty = difficulty;
    s.needUnlock = price > 0 ? 1 : 0;
    s.UnlockCoins = price;
    s.extend = extend ? 1 : 0;
    return s;
  }

  void World(int coins = 100) {
    ResponseGameInfo flow;
    flow.GameType = "FLOW";
    flow.Name = "FLOW";
    flow.Sections = {Section(1, 10), Section(2, 10, 50), Section(3, 10, 500), Section(4, 10, 100, true),
                     Section(5, 0)};
    ResponseGameInfo tangram;
    tangram.GameType = "TANGRAM";
    tangram.Name = "TANGRAM";
    tangram.Sections = {Section(1, 10), Section(2, 10)};
    InitStore(Catalogue({flow, tangram}));
    Player(coins);
  }
  // A fresh save record on the same catalogue.
  void Player(int coins = 100) {
    GameData::Unload();
    prefs_->DeleteAll();
    auto settings = Settings("FLOW,TANGRAM", "0,3", "0,300");
    settings->global->trialSectionLevel = 5;
    settings->global->temporaryUnlockLevel = 5;
    settings->global->initialCoin = coins;
    StartUp(settings);
    GameData::GetGameUnlockRecord().Unlock("FLOW", UnlockGameType::levelup, false);
    GameLockData::Instance()->updateLockState();
    RecordLoads(GameType::FLOW);
    RecordLoads(GameType::TANGRAM);
    LevelManager::gameType = GameType::FLOW;
  }

  template <class V>
  V* View(const UIType& type) {
    engine::Object* o = UIManager::Instance().GetView(type, false);
    return o ? o->GetComponent<V>() : nullptr;
  }
  template <class C, class... A>
  void Open(A&&... args) {
    ContextManager::Instance().Push(std::make_shared<C>(std::forward<A>(args)...));
    runtime_.StepSeconds(1);
  }
  void SetCoins(int coins) {
    PlayerInfo& player = GameData::GetPlayerData();
    player.AddCoin(coins - player.GetCoin(), CoinChangeType::video, false);
  }
  void Complete(GameType type, int section, int levels) {
    for (int i = 0; i < levels; ++i) GameData::SetLevelCompleted(type, section, i);
  }

  static std::string Param(const SentEvent& event, const std::string& key) {
    for (const auto& [k, v] : event.params) {
      if (k == key) return v;
    }
    return "<none>";
  }

  int pushes_ = 0;
};
