// Screenshots of the front end's screens, written when COGMERE_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/widgets/skin.h"
#include "data/player/game_lock_data.h"
#include "engine/render/image.h"
#include "frontend/dialogs/view_contexts.h"
#include "tests/app/launcher/launcher_fixture.h"

namespace {

// Goes through two screen sizes, each in the normal and the night look, and saves five pictures
// per combination: sections, levels and three dialogs, so 2 x 2 x 5 = 20 files. It asserts only
// that home is reached and that two sections exist; the pictures themselves are not compared with
// anything.
TEST_F(LauncherTest, Shots) {
  const char* dir = std::getenv("COGMERE_SHOTS");
  // GTEST_SKIP returns from the test, so dir is never null below.
  if (dir == nullptr) GTEST_SKIP() << "COGMERE_SHOTS is not set";
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    for (bool night : {false, true}) {
      auto run = NewRun(w, h);
      ASSERT_TRUE(run->RunToHome());
      if (night) SkinManager::Instance()->changeNightMode(true);
      const auto sections = GameContentManager::Instance().GetMainSections(GameType::FLOW);
      ASSERT_GE(sections.size(), 2u);
      // Section 0 is completed in full and section 1 only for levels 0 to 6, so the pictures show
      // progress at different stages.
      for (int i = 0; i < sections[0]->Count; ++i) GameData::SetLevelCompleted(GameType::FLOW, sections[0]->Id, i);
      for (int i = 0; i < 7; ++i) GameData::SetLevelCompleted(GameType::FLOW, sections[1]->Id, i);
      GameData::SetLastPlaySection(GameType::FLOW, sections[1]->Id);
      LevelManager::gameType = GameType::FLOW;
      ContextManager::Instance().PopAll();
      ContextManager::Instance().Push(std::make_shared<SectionSelectViewContext>(-1, false));
      // The condition never becomes true, so the stepping runs to its limit of 60 and the new
      // screen has that time before it is captured.
      run->StepUntil([] { return false; }, 60);
      // Gives for example "540_night" or "1080", hence sections_1080.png. Without the size and
      // look in the name, later rounds would overwrite earlier pictures.
      const std::string tag = std::to_string(w) + (night ? "_night" : "");
      engine::SavePng(run->Capture(), std::string(dir) + "/sections_" + tag + ".png");
      // The level screen's context takes no section, so the choice is handed over in this static
      // field, ahead of the push.
      LevelManager::currentSection = sections[1]->Id;
      ContextManager::Instance().PopAll();
      ContextManager::Instance().Push(std::make_shared<LevelSelectViewContext>());
      run->StepUntil([] { return false; }, 60);
      engine::SavePng(run->Capture(), std::string(dir) + "/levels_" + tag + ".png");
      for (const char* view : {"unlockgame", "unlocksection", "settings"}) {
        // Each dialog starts from a cleared stack with home pushed first, so the dialog before it
        // is not left in the next picture.
        ContextManager::Instance().PopAll();
        ContextManager::Instance().Push(std::make_shared<HomeViewContext>());
        LevelManager::gameType = GameType::TANGRAM;
        if (std::string(view) == "unlockgame") ContextManager::Instance().Push(std::make_shared<UnLockGameViewContext>(false));
        if (std::string(view) == "unlocksection") ContextManager::Instance().Push(std::make_shared<UnLockSectionViewContext>(1, true));
        if (std::string(view) == "settings") ContextManager::Instance().Push(std::make_shared<SettingViewContext>());
        run->StepUntil([] { return false; }, 60);
        engine::SavePng(run->Capture(), std::string(dir) + "/" + view + "_" + tag + ".png");
      }
    }
  }
}

}  // namespace
