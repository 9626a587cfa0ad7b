// Every screen of the front end opens over a started game, with its context on top; when
// COGMERE_SHOTS names a folder, each is also written there as a picture, at 540 x 960 and
// 1080 x 1920, in the day and the night skin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/skin.h"
#include "data/player/game_lock_data.h"
#include "engine/render/image.h"
#include "frontend/dialogs/view_contexts.h"
#include "tests/startup/launcher/launcher_fixture.h"

namespace {

// Each pass starts its own run, completes some levels, then swaps the context stack by hand and
// checks what ends up on top.
TEST_F(LauncherTest, EveryScreenOpensOverAStartedGame) {
  const char* dir = std::getenv("COGMERE_SHOTS");
  std::vector<std::pair<int, int>> sizes = {{540, 960}};
  // Without the folder only the 540 day pass runs. With it, two sizes in two skins make four
  // passes of five pictures, 20 files in all.
  if (dir != nullptr) sizes.push_back({1080, 1920});
  auto save = [&](LauncherRun& run, const std::string& name) {
    if (dir != nullptr) engine::SavePng(run.Capture(), std::string(dir) + "/" + name + ".png");
  };
  for (auto [w, h] : sizes) {
    for (bool night : {false, true}) {
      if (night && dir == nullptr) continue;
      auto run = NewRun(w, h);
      ASSERT_TRUE(run->RunToHome());
      if (night) SkinManager::Instance()->changeNightMode(true);
      const auto sections = GameContentManager::Instance().GetMainSections(GameType::FLOW);
      // Fatal, because sections[0] and sections[1] are indexed below.
      ASSERT_GE(sections.size(), 2u);
      // One section finished and seven levels done in the next give the section and level screens
      // both states to show.
      for (int i = 0; i < sections[0]->Count; ++i) GameData::SetLevelCompleted(GameType::FLOW, sections[0]->Id, i);
      for (int i = 0; i < 7; ++i) GameData::SetLevelCompleted(GameType::FLOW, sections[1]->Id, i);
      GameData::SetLastPlaySection(GameType::FLOW, sections[1]->Id);
      LevelManager::gameType = GameType::FLOW;
      ContextManager::Instance().PopAll();
      ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false));
      // The condition never holds, so exactly 60 frames pass before the check and the picture.
      run->StepUntil([] { return false; }, 60);
      EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SectionSelectViewContext>());
      // The tag keeps passes from overwriting each other's files: the wide night pass writes
      // sections_1080_night.png.
      const std::string tag = std::to_string(w) + (night ? "_night" : "");
      save(*run, "sections_" + tag);
      // Set before the push, since the level screen's context is given no section of its own.
      LevelManager::currentSection = sections[1]->Id;
      ContextManager::Instance().PopAll();
      ContextManager::Instance().Push(std::make_shared<LevelSelectViewContext>());
      run->StepUntil([] { return false; }, 60);
      EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<LevelSelectViewContext>());
      save(*run, "levels_" + tag);
      for (const char* view : {"unlockgame", "unlocksection", "settings"}) {
        ContextManager::Instance().PopAll();
        // Home lies under each of these views, so if a view's push does not take, home is left on
        // top and the name check below fails.
        ContextManager::Instance().Push(std::make_shared<HomeViewContext>());
        LevelManager::gameType = GameType::TANGRAM;
        if (std::string(view) == "unlockgame") ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(false));
        if (std::string(view) == "unlocksection") ContextManager::Instance().Push(std::make_shared<UnLockSectionViewContext>(1, true));
        if (std::string(view) == "settings") ContextManager::Instance().Push(std::make_shared<SettingViewContext>());
        run->StepUntil([] { return false; }, 60);
        const BaseContext* top = ContextManager::Instance().PeekContext();
        ASSERT_NE(top, nullptr);
        EXPECT_NE(top->ViewType().Name(), UIType::HomeView.Name()) << view;
        save(*run, std::string(view) + "_" + tag);
      }
    }
  }
}

}  // namespace
