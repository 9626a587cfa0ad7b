// The layout check over every screen of the program: the real start-up to the home view at
// 540 x 960 and at 1080 x 1920, then each view and dialog and each game's scene opened in
// each of the ten languages and checked by the rules of layout_rules.h (the colour rule,
// which renders, in English). Every finding names the screen, the language, the size and the
// object; those of the known list below are reported apart and do not fail the check.
//
// With COGMERE_SHOTS naming a folder, every screen checked is also written there as
// layout_<screen>_<language>_<width>x<height>.png, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/locale/languages_manager.h"
#include "app/locale/view/language_setting_view.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/widgets/ui_anim_utils.h"
#include "data/player/game_data.h"
#include "economy/rewards/compensation.h"
#include "economy/rewards/new_player_rewards.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/economy/honor_view.h"
#include "frontend/economy/mission_view.h"
#include "frontend/economy/player_level_view.h"
#include "frontend/economy/reward_views.h"
#include "frontend/gameview/level_settlement_view.h"
#include "frontend/gameview/pause_view.h"
#include "frontend/services/prompt_views.h"
#include "frontend/services/video_views.h"
#include "frontend/shell/shell_contexts.h"
#include "games/kit/game_module.h"
#include "games/kit/model/game_registry.h"
#include "games/registry/game_loaders.h"
#include "tests/layout/layout_rules.h"
#include "tests/startup/launcher/launcher_fixture.h"

namespace layout_check {
namespace {

// Findings that belong to faults being mended elsewhere: the screen ("*" for every one), a
// part of the object's path and the rule. Empty this list as the mends land.
struct Known {
  const char* screen;
  const char* object;
  const char* rule;
};
const Known kKnown[] = {
    // The suggestion field's hint is grey on purpose.
    {"suggestion", "suggestionText/Placeholder", kNoContrast},
    // The day's ring turns: the box of the turned square crosses the day's labels while the
    // round ring drawn in it stays clear of them.
    {"dailyrewards", "bg/dayIndex", kTextOutside},
    {"dailyrewards", "bg/rewardName", kTextOutside},
};

bool IsKnown(const std::string& screen, const Finding& f) {
  for (const Known& k : kKnown) {
    if ((std::string(k.screen) == "*" || screen == k.screen) && f.rule == k.rule &&
        f.object.find(k.object) != std::string::npos) {
      return true;
    }
  }
  return false;
}

constexpr EnLanguage kLanguages[] = {EnLanguage::en, EnLanguage::de, EnLanguage::ru, EnLanguage::fr, EnLanguage::es,
                                     EnLanguage::pt, EnLanguage::id, EnLanguage::tr, EnLanguage::zh, EnLanguage::zf};

struct ScreenToOpen {
  std::string name;
  std::function<void(LauncherRun&)> open;
};

void Push(std::shared_ptr<BaseContext> context) { ContextManager::Instance().Push(std::move(context)); }

void OverHome(LauncherRun& run, std::shared_ptr<BaseContext> context) {
  ContextManager::Instance().PopAll();
  Push(std::make_shared<HomeViewContext>());
  if (context) Push(std::move(context));
  run.StepUntil([] { return false; }, 12);
}

// Starts the first level of a game's first section and waits for its game view.
bool StartGame(LauncherRun& run, GameType type) {
  ContextManager::Instance().PopAll();
  const auto sections = GameContentManager::Instance().GetMainSections(type);
  if (sections.empty()) return false;
  LevelManager::StartLevel(type, sections[0]->Id, 0);
  run.StepUntil([] { return ContextManager::Instance().IsCurrentContext<GameViewContext>(); }, 200);
  run.StepUntil([] { return false; }, 20);
  return ContextManager::Instance().IsCurrentContext<GameViewContext>();
}

std::vector<ScreenToOpen> Screens() {
  std::vector<ScreenToOpen> screens = {
      {"home", [](LauncherRun& r) { OverHome(r, nullptr); }},
      {"sections",
       [](LauncherRun& r) {
         LevelManager::gameType = GameType::FLOW;
         OverHome(r, std::make_shared<SectionSelectViewContext>(-1, false));
       }},
      {"levels",
       [](LauncherRun& r) {
         LevelManager::gameType = GameType::FLOW;
         LevelManager::currentSection = GameContentManager::Instance().GetMainSections(GameType::FLOW)[0]->Id;
         OverHome(r, std::make_shared<LevelSelectViewContext>());
       }},
      {"settings", [](LauncherRun& r) { OverHome(r, std::make_shared<SettingViewContext>()); }},
      {"language", [](LauncherRun& r) { OverHome(r, std::make_shared<LanguageSettingViewContext>()); }},
      {"missions", [](LauncherRun& r) { OverHome(r, std::make_shared<MissionViewContext>()); }},
      {"honours", [](LauncherRun& r) { OverHome(r, std::make_shared<HonorViewContext>()); }},
      {"playerlevel", [](LauncherRun& r) { OverHome(r, std::make_shared<PlayerLevelViewContext>()); }},
      {"unlockgame",
       [](LauncherRun& r) {
         LevelManager::gameType = GameType::TANGRAM;
         OverHome(r, std::make_shared<UnLockGameViewContext>(false));
       }},
      {"unlocksection",
       [](LauncherRun& r) {
         LevelManager::gameType = GameType::TANGRAM;
         OverHome(r, std::make_shared<UnLockSectionViewContext>(1, true));
       }},
      {"newgame", [](LauncherRun& r) { OverHome(r, std::make_shared<UnLockNewGameViewContext>("TANGRAM")); }},
      {"newfeatures", [](LauncherRun& r) { OverHome(r, std::make_shared<NewFeaturesViewContext>()); }},
      {"dailyrewards", [](LauncherRun& r) { OverHome(r, std::make_shared<NewPlayerRewardsViewContext>()); }},
      {"slot", [](LauncherRun& r) { OverHome(r, std::make_shared<SlotViewContext>()); }},
      {"compensation",
       [](LauncherRun& r) {
         OverHome(r, std::make_shared<CompensationViewContext>(CompensationManager::Compensation{1, 300, "coins"}, nullptr));
       }},
      {"videopromo", [](LauncherRun& r) { OverHome(r, std::make_shared<VideoADPromoViewContext>(VideoFrom::game_tip)); }},
      {"videoloading", [](LauncherRun& r) { OverHome(r, std::make_shared<VideoLoadingViewContext>([] {})); }},
      {"havingfun", [](LauncherRun& r) { OverHome(r, std::make_shared<HavingFunViewContext>()); }},
      {"rateus", [](LauncherRun& r) { OverHome(r, std::make_shared<RateusViewContext>()); }},
      {"follow", [](LauncherRun& r) { OverHome(r, std::make_shared<FaceboolFollowViewContext>()); }},
      {"suggestion", [](LauncherRun& r) { OverHome(r, std::make_shared<UserSuggestionViewContext>()); }},
  };
  for (const games::GameInfo& game : games::All()) {
    const GameType type = game.type;
    const std::string name(game.storedName);
    screens.push_back({"game_" + name, [type](LauncherRun& r) { StartGame(r, type); }});
  }
  // The shell's dialogs over one game: pause, the settlement and its lucky wheel.
  screens.push_back({"pause", [](LauncherRun& r) {
                       if (!StartGame(r, GameType::FLOW)) return;
                       Push(std::make_shared<PauseViewContext>());
                       r.StepUntil([] { return false; }, 12);
                     }});
  screens.push_back({"settlement", [](LauncherRun& r) {
                       if (!StartGame(r, GameType::FLOW)) return;
                       Push(std::make_shared<LevelSettleMentViewContext>(GameType::FLOW, LevelManager::currentSection, 0, true));
                       r.StepUntil([] { return false; }, 80);
                     }});
  screens.push_back({"settlement_levelup", [](LauncherRun& r) {
                       if (!StartGame(r, GameType::FLOW)) return;
                       // The experience of one more player level: the reward panel shows.
                       PlayerInfo& player = GameData::GetPlayerData();
                       player.AddExp(UIAnimUtils::levels.levelExp(player.GetLevel() + 1), XpChangeType::daily);
                       Push(std::make_shared<LevelSettleMentViewContext>(GameType::FLOW, LevelManager::currentSection, 0, true));
                       r.StepUntil([] { return false; }, 80);
                     }});
  screens.push_back({"wheel", [](LauncherRun& r) {
                       if (!StartGame(r, GameType::FLOW)) return;
                       Push(std::make_shared<LevelSettleMentViewContext>(GameType::FLOW, LevelManager::currentSection, 0, true));
                       r.StepUntil([] { return false; }, 80);
                       for (LuckyWheelControl* c : engine::Object::FindAllComponents<LuckyWheelControl>(true)) {
                         c->object().SetActive(true);
                         if (engine::Button* b = c->button.Get()) b->onClick.Emit();
                       }
                       r.StepUntil([] { return false; }, 20);
                     }});
  return screens;
}

class LayoutCheck : public LauncherTest {};

TEST_F(LayoutCheck, EveryScreenAtBothSizesInEveryLanguage) {
  const char* shots = std::getenv("COGMERE_SHOTS");
  const std::vector<ScreenToOpen> screens = Screens();
  std::vector<std::string> failures;
  std::vector<std::string> known;
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    std::unique_ptr<LauncherRun> run = NewRun(w, h);
    // Every game's loader, scene and tools, as the program registers them (a new run forgets
    // the loaders).
    games::ForgetRegisteredModules();
    ASSERT_EQ(games::RegisterAll(), static_cast<int>(games::All().size()));
    ASSERT_TRUE(run->RunToHome()) << w << "x" << h;
    // A new player is first offered the day's reward: take it, as a player would.
    engine::InputDriver driver(run->runtime());
    driver.StepFrames(60);
    if (ContextManager::Instance().FindContext(UIType::NewPlayerRewardsView) != nullptr) {
      driver.Tap("CanvasRoot/NewPlayerRewardsView/Content/panelNewPlayer/btnClaim");
      run->StepUntil([&] { return run->HomeOnTop(); }, 300);
    }
    for (EnLanguage language : kLanguages) {
      LanguagesManager::Instance()->ChangeLanguage(language);
      const std::string lang(EnumText(language));
      for (const ScreenToOpen& s : screens) {
        try {
          s.open(*run);
        } catch (const std::exception& e) {
          failures.push_back(fmt::format("{} | {} | {}x{} | the screen did not open: {}", s.name, lang, w, h, e.what()));
          continue;
        }
        const BaseContext* top = ContextManager::Instance().PeekContext();
        if (top == nullptr) {
          failures.push_back(fmt::format("{} | {} | {}x{} | the screen did not open", s.name, lang, w, h));
          continue;
        }
        Screen screen;
        screen.ui = &run->ui();
        screen.world = &run->world();
        screen.root = UIManager::Instance().GetView(top->ViewType(), false);
        screen.width = w;
        screen.height = h;
        for (const Finding& f : CheckScreen(screen, language == EnLanguage::en)) {
          const std::string line = fmt::format("{} | {} | {}x{} | {} | {}: {}", s.name, lang, w, h, f.object, f.rule, f.detail);
          (IsKnown(s.name, f) ? known : failures).push_back(line);
        }
        if (shots != nullptr && *shots != '\0') {
          engine::SavePng(run->Capture(), fmt::format("{}/layout_{}_{}_{}x{}.png", shots, s.name, lang, w, h));
        }
      }
    }
    LanguagesManager::Instance()->ChangeLanguage(EnLanguage::en);
  }
  for (const std::string& line : known) std::printf("known: %s\n", line.c_str());
  for (const std::string& line : failures) ADD_FAILURE() << line;
  EXPECT_TRUE(failures.empty()) << failures.size() << " findings";
}

}  // namespace
}  // namespace layout_check
