// The level manager: a scripted run of StartLevel -> LevelComplete -> NextLevel against a test
// loader, a save-data stand-in, the real context stack and analytics observed at the native
// side.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/base/ui_event_center.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/view_templates.h"
#include "data/content/level_loader.h"
#include "engine/core/scenes.h"
#include "tests/data/content/analytics_recorder.h"
#include "tests/data/content/content_fixture.h"

namespace {

// The save data, kept in memory with the rules the level flow relies on.
class MemoryProgress : public LevelProgress {
 public:
  void SetLastPlayGame(GameType t) override { lastPlayGame = t; }
  void SetLastRealPlayGame(GameType t) override { lastRealPlayGame = t; }
  void SetLastPlaySection(GameType, int s) override { lastPlaySection = s; }
  void SetLastPlayLevel(GameType, int l) override { lastPlayLevel = l; }
  bool SetEnteredLevel(GameType, int s, int number) override {
    int& furthest = entered[s];
    if (number <= furthest) return false;
    furthest = number;
    return true;
  }
  int GetCompletedLevelCount(GameType, int s) override { return completed[s]; }
  bool SetLevelCompleted(GameType, int s, int index) override {
    if (index < completed[s]) return false;
    completed[s] = index + 1;
    return true;
  }
  int GetLastLevel(GameType, int s) override { return lastLevel[s]; }
  void SetLastLevel(GameType, int s, int index) override { lastLevel[s] = index; }
  // The guide is shown until the game's first level is completed.
  bool NeedsGuide(GameType) override { return completed.empty() || completed.begin()->second == 0; }
  bool IsTrialGame(GameType t) override { return trial.count(t) > 0; }
  void SetNewGameShown(GameType t) override { newGameShown.insert(t); }

  GameType lastPlayGame = GameType::UNKNOW;
  GameType lastRealPlayGame = GameType::UNKNOW;
  int lastPlaySection = -99;
  int lastPlayLevel = -99;
  std::map<int, int> entered;
  std::map<int, int> completed;
  std::map<int, int> lastLevel;
  std::set<GameType> trial;
  std::set<GameType> newGameShown;
};

struct Recorder {
  std::vector<std::string> calls;  // everything the manager asked of the app, in order
  std::vector<std::pair<std::string, SentParams>> events;
  std::vector<std::pair<int, int>> loads;
};

// The views open on the context stack, bottom first.
std::string OpenViews() {
  std::string names;
  for (const UIType* type : {&UIType::LoadingView, &UIType::SceneLoadingView}) {
    if (ContextManager::Instance().FindContext(*type)) names += (names.empty() ? "" : ",") + type->Name();
  }
  return names;
}

class TestLoader : public ILevelLoader {
 public:
  explicit TestLoader(Recorder& r) : recorder(r) {}
  void LoadLevel(int section, int level) override {
    recorder.loads.emplace_back(section, level);
    recorder.calls.push_back("load " + std::to_string(section) + "/" + std::to_string(level) + " [" + OpenViews() + "]");
  }
  // The game's own guide-level test: counts its questions and answers `isGuide`.
  bool IsGuideLevel() override {
    ++guideAsks;
    return isGuide;
  }
  static inline int guideAsks = 0;
  static inline bool isGuide = false;
  Recorder& recorder;
};

class LevelFlow : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    auto catalogue = Catalogue({Game("SUDOKU", {4, 8}, 2), Game("FLOW", {1}, 3)});
    catalogue->games[0].Sections[0].Names = {{"en", "Easy"}, {"zh", "简单"}};
    catalogue->games[0].Sections[1].Names = {{"en", "Hard"}};
    InitStore(catalogue);
    LevelManager::SetProgress(&progress_);
    LevelManager::RegisterLoader(GameType::SUDOKU, [this] {
      ++loadersMade_;
      return std::make_unique<TestLoader>(rec_);
    });
    auto& hooks = LevelManager::Hooks();
    hooks.pushGameView = [this](const std::string& name, int levelId) {
      rec_.calls.push_back("push " + name + " " + std::to_string(levelId) + " [" + OpenViews() + "]");
    };
    hooks.onNewLevelCompleted = [this] { rec_.calls.push_back("missions"); };
    // Frames of a step that floats hold exactly, so that the elapsed times below are exact.
    runtime_.SetFixedStep(0.5);
    analytics_.Start(runtime_, [this](const std::string& name, SentParams params, bool attribution) {
      if (attribution) {
        rec_.calls.push_back("track " + name);
        return;
      }
      rec_.events.emplace_back(name, std::move(params));
      rec_.calls.push_back("event " + name);
    });
    // The views a level start finds open: a waiting view, and the scene-loading view of a
    // scene load still under way.
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    ContextManager::Instance().Push(std::make_shared<LoadingViewContext>());
    ContextManager::Instance().Push(std::make_shared<SceneLoadingViewContext>());
    engine::Scenes::Register("Home", {});
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent& e) {
      const UIEventParams& p = e.m_eventParams;
      rec_.calls.push_back("UI_Game_Completed " + std::to_string(p.int_param1) + "/" +
                           std::to_string(p.int_param2) + (p.bool_param1 ? " new" : " old") + " " +
                           std::string(EnumName(p.gameType)));
    });
  }
  void TearDown() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    ContentFixture::TearDown();
  }

  // Lets `seconds` of real time pass on the engine's clock.
  void Wait(double seconds) { runtime_.manualClock()->Advance(seconds); }

  const SentParams& LastEvent(const std::string& name) const {
    for (auto it = rec_.events.rbegin(); it != rec_.events.rend(); ++it) {
      if (it->first == name) return it->second;
    }
    static const SentParams kNone;
    ADD_FAILURE() << "no event " << name;
    return kNone;
  }

  MemoryProgress progress_;
  Recorder rec_;
  AnalyticsRecorder analytics_;
  int loadersMade_ = 0;
};

TEST_F(LevelFlow, PlaysASectionThroughToTheNextAndHomeAfterTheLastLevel) {
  Wait(10);
  LevelManager::StartLevel(GameType::SUDOKU, 4, 0);
  EXPECT_EQ(LevelManager::gameType, GameType::SUDOKU);
  EXPECT_EQ(progress_.lastPlayGame, GameType::SUDOKU);
  EXPECT_EQ(progress_.lastRealPlayGame, GameType::SUDOKU);
  EXPECT_EQ(progress_.lastPlaySection, 4);
  EXPECT_EQ(progress_.lastPlayLevel, 0);
  // Every view but the scene-loading view closes after the level is loaded and before the game
  // view opens.
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"event gameplay_EnterLevel",
                                                  "load 4/0 [LoadingView,SceneLoadingView]",
                                                  "push Easy 1 [SceneLoadingView]", "track SUDOKU-Easy-1"}));
  EXPECT_EQ(ContextManager::Instance().Count(), 1);
  EXPECT_EQ(LastEvent("gameplay_EnterLevel"),
            (SentParams{{"level", "1"}, {"section", "Easy"}, {"newlevel", "True"}, {"from", "SUDOKU"},
                             {"state", "unlocked"}}));

  rec_.calls.clear();
  Wait(12.5);
  LevelManager::LevelComplete();
  EXPECT_EQ(progress_.completed[4], 1);
  EXPECT_EQ(progress_.lastLevel[4], 1);
  EXPECT_EQ(progress_.lastPlayLevel, 1);
  EXPECT_EQ(LevelManager::currentlevelCompleteCount, 1);
  // The guide was still due when the level was won, so its completion is reported.
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"missions", "UI_Game_Completed 4/0 new SUDOKU",
                                                  "event gamelplay_GuideComplete", "event gameplay_LevelComplete"}));
  EXPECT_EQ(LastEvent("gamelplay_GuideComplete"), (SentParams{{"from", "SUDOKU"}}));
  EXPECT_EQ(LastEvent("gameplay_LevelComplete"),
            (SentParams{{"level", "1"}, {"section", "Easy"}, {"from", "SUDOKU"}, {"newlevel", "True"},
                             {"state", "unlocked "}, {"time", "12.5"}}));

  rec_.calls.clear();
  int callbacks = 0;
  LevelManager::NextLevel([&] { ++callbacks; });
  EXPECT_EQ(LevelManager::currentSection, 4);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(rec_.loads.back(), std::make_pair(4, 1));

  // The last level of a section stores -1 as the play position and leads to the next section.
  LevelManager::LevelComplete();
  EXPECT_EQ(progress_.lastPlayLevel, -1);
  EXPECT_FALSE(LevelManager::IsLastLevelInGame());
  LevelManager::NextLevel([&] { ++callbacks; });
  EXPECT_EQ(LevelManager::currentSection, 8);
  EXPECT_EQ(LevelManager::currentLevel, 0);
  EXPECT_EQ(rec_.calls.back(), "push Hard 1 [SceneLoadingView]");  // not the first section: no attribution event
  EXPECT_EQ(LastEvent("gameplay_EnterLevel")[1], (std::pair<std::string, std::string>{"section", "Hard"}));

  LevelManager::NextLevel(nullptr);
  LevelManager::LevelComplete();
  EXPECT_TRUE(LevelManager::IsLastLevelInGame());
  rec_.calls.clear();
  LevelManager::NextLevel([&] { ++callbacks; });
  EXPECT_TRUE(rec_.calls.empty());
  // At once, not through the scene flow's loading view, which takes frames.
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "Home");
  EXPECT_EQ(LevelManager::currentSection, 8);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(loadersMade_, 1) << "one loader serves every level of a game";
}

TEST_F(LevelFlow, ARepeatedLevelIsNoNewProgress) {
  LevelManager::StartLevel(GameType::SUDOKU, 4, 0);
  LevelManager::LevelComplete();
  rec_.calls.clear();
  LevelManager::StartLevel(GameType::SUDOKU, 4, 0);
  EXPECT_EQ(LastEvent("gameplay_EnterLevel")[2], (std::pair<std::string, std::string>{"newlevel", "False"}));
  LevelManager::LevelComplete();
  EXPECT_EQ(LevelManager::currentlevelCompleteCount, 2);
  EXPECT_EQ(LastEvent("gameplay_LevelComplete")[3], (std::pair<std::string, std::string>{"newlevel", "False"}));
  EXPECT_EQ(std::count(rec_.calls.begin(), rec_.calls.end(), "missions"), 0);
  EXPECT_EQ(std::count(rec_.calls.begin(), rec_.calls.end(), "UI_Game_Completed 4/0 old SUDOKU"), 1);
  EXPECT_EQ(std::count(rec_.calls.begin(), rec_.calls.end(), "event gamelplay_GuideComplete"), 0);
}

TEST_F(LevelFlow, ATrialGameIsReportedAsPreviewAndPrivew) {
  progress_.trial.insert(GameType::SUDOKU);
  LevelManager::StartLevel(GameType::SUDOKU, 4, 1);
  EXPECT_EQ(LastEvent("gameplay_EnterLevel")[4], (std::pair<std::string, std::string>{"state", "preview"}));
  LevelManager::LevelComplete();
  EXPECT_EQ(LastEvent("gameplay_LevelComplete")[4], (std::pair<std::string, std::string>{"state", "privew"}));
}

TEST_F(LevelFlow, AFailureWhileStoringStillPostsTheCompletionAndReportsIt) {
  std::string reported;
  LevelManager::Hooks().reportError = [&](const std::string& m) { reported = m; };
  LevelManager::Hooks().onNewLevelCompleted = [] { throw std::runtime_error("mission store broken"); };
  LevelManager::StartLevel(GameType::SUDOKU, 4, 0);
  rec_.calls.clear();
  LevelManager::LevelComplete();
  EXPECT_EQ(reported, "LevelManager.levelComplete:mission store broken");
  EXPECT_EQ(LevelManager::currentlevelCompleteCount, 1);
  EXPECT_EQ(std::count(rec_.calls.begin(), rec_.calls.end(), "event gameplay_LevelComplete"), 1);
}

TEST_F(LevelFlow, LoadersComeFromTheRegisteredFactories) {
  EXPECT_THROW(LevelManager::CreateLoader(GameType::FLOW), std::invalid_argument);
  EXPECT_THROW(LevelManager::CreateLoader(GameType::UNKNOW), std::invalid_argument);
  LevelManager::gameType = GameType::FLOW;
  EXPECT_THROW(LevelManager::GetLoader(), std::invalid_argument);
  LevelManager::gameType = GameType::SUDOKU;
  ILevelLoader& first = LevelManager::GetLoader();
  EXPECT_EQ(&first, &LevelManager::GetLoader());
  EXPECT_EQ(loadersMade_, 1);
}

TEST_F(LevelFlow, AnswersPositionQueries) {
  LevelManager::gameType = GameType::SUDOKU;
  LevelManager::currentSection = 8;
  struct Case {
    int level;
    bool lastInSection;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, true}}) {
    LevelManager::currentLevel = c.level;
    EXPECT_EQ(LevelManager::IsLastLevelInSection(), c.lastInSection) << c.level;
  }
  EXPECT_EQ(LevelManager::GetCurrentSectionIndex(), 1);
  EXPECT_FALSE(LevelManager::IsFirstSection());
  LevelManager::currentSection = 4;
  LevelManager::currentLevel = 0;
  TestLoader::guideAsks = 0;
  TestLoader::isGuide = false;
  EXPECT_TRUE(LevelManager::IsGuideLevel());
  EXPECT_EQ(TestLoader::guideAsks, 0) << "a game's own test may have a side effect and is asked last";
  LevelManager::currentLevel = 1;
  EXPECT_FALSE(LevelManager::IsGuideLevel());
  TestLoader::isGuide = true;
  EXPECT_TRUE(LevelManager::IsGuideLevel());
  EXPECT_EQ(TestLoader::guideAsks, 2);
  // A game without a loader has no guide test of its own.
  LevelManager::gameType = GameType::TANGRAM;
  EXPECT_FALSE(LevelManager::IsGuideLevel());
  LevelManager::gameType = GameType::SUDOKU;
  LevelManager::currentSection = 99;
  EXPECT_EQ(LevelManager::GetCurrentSection(), nullptr);
  EXPECT_EQ(LevelManager::GetCurrentSectionIndex(), -1);
}

TEST_F(LevelFlow, PlayNewGameStartsTheFirstSectionAndMarksTheGameShown) {
  LevelManager::PlayNewGame(GameType::SUDOKU);
  EXPECT_EQ(LevelManager::currentSection, 4);
  EXPECT_EQ(LevelManager::currentLevel, 0);
  EXPECT_TRUE(progress_.newGameShown.count(GameType::SUDOKU));
}

}  // namespace

namespace {

// The section list is kept from its first request for the run; a second start-up of the
// content store replaces its catalogues, and the kept list must still be the first one, whole.
TEST_F(LevelFlow, TheKeptSectionListOutlivesALaterStartOfTheContentStore) {
  LevelManager::gameType = GameType::SUDOKU;
  ASSERT_EQ(LevelManager::GetSections().size(), 2u);
  InitStore(Catalogue({Game("SUDOKU", {7}, 1)}, 2));
  // Memory the old catalogue held is reused by allocations like these.
  std::vector<std::shared_ptr<ResponseGames>> noise;
  for (int i = 0; i < 64; ++i) noise.push_back(Catalogue({Game("FLOW", {100 + i, 200 + i}, 5)}));
  const auto& kept = LevelManager::GetSections();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].Id, 4);
  EXPECT_EQ(kept[1].Id, 8);
  LevelManager::currentSection = 8;
  ASSERT_NE(LevelManager::GetCurrentSection(), nullptr);
  EXPECT_EQ(LevelManager::GetCurrentSection()->Names.at("en"), "Hard");
}

}  // namespace
