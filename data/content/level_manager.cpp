/*
 * Keeps the current position (game, section id, 0-based level index) in static state and takes a
 * level from its start through completion to the next one. StartLevel sets the position, records
 * and reports it and runs the game's loader; LevelComplete stores the result and announces it;
 * NextLevel works out the following position and goes through StartLevel again. The section and
 * guide queries read that shared position, so it must be set first. Section records come from the
 * content store and loaders from factories registered by game type. The progress store and the
 * hooks are optional and are tested before use.
 */
#include "data/content/level_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/base/analytics_manager.h"
#include "app/base/attribution_tracker.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/base/ui_event_center.h"
#include "app/views/context_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_loader.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

// The store is borrowed: Reset clears the pointer without deleting it, so whoever installs a store
// keeps it alive until it is replaced or cleared.
LevelProgress*& ProgressSlot() {
  static LevelProgress* progress = nullptr;
  return progress;
}

std::string SectionEnglishName() {
  const ResponseSection* section = LevelManager::GetCurrentSection();
  return section ? section->GetEnglishName() : "UNKNOWN";
}

}  // namespace

std::map<GameType, std::unique_ptr<ILevelLoader>>& LevelManager::managerCache() {
  static std::map<GameType, std::unique_ptr<ILevelLoader>> cache;
  return cache;
}

std::map<GameType, std::shared_ptr<const std::vector<ResponseSection>>>& LevelManager::sectionCache() {
  // The lists share ownership of their catalogue, so that they outlive a later Init of the
  // content store.
  static std::map<GameType, std::shared_ptr<const std::vector<ResponseSection>>> cache;
  return cache;
}

// Created on first use, so a loader can be registered during static initialisation without
// depending on the order of source files.
std::map<GameType, LevelManager::LoaderFactory>& LevelManager::factories() {
  static std::map<GameType, LoaderFactory> table;
  return table;
}

LevelManagerHooks& LevelManager::Hooks() {
  static LevelManagerHooks hooks;
  return hooks;
}

LevelProgress* LevelManager::progress() { return ProgressSlot(); }

void LevelManager::SetProgress(LevelProgress* store) { ProgressSlot() = store; }

void LevelManager::RegisterLoader(GameType type, LoaderFactory factory) {
  factories()[type] = std::move(factory);
}

// Without a running engine the clock stands at 0, so a level started and completed that way
// reports an elapsed time of 0.
float LevelManager::Now() {
  return engine::Runtime::Current() ? engine::Time::realTimeSinceStart() : 0.0f;
}

// Destroys the cached loaders and releases the section lists, so loader and section pointers
// obtained earlier must not be used afterwards. Factories, hooks and the progress store have to be
// installed again before the next StartLevel.
void LevelManager::Reset() {
  gameType = GameType::UNKNOW;
  gameName.clear();
  currentSection = 0;
  currentLevel = 0;
  gameStartTime = 0;
  currentlevelCompleteCount = 0;
  managerCache().clear();
  sectionCache().clear();
  factories().clear();
  Hooks() = LevelManagerHooks{};
  ProgressSlot() = nullptr;
}

std::unique_ptr<ILevelLoader> LevelManager::CreateLoader(GameType type) {
  auto it = factories().find(type);
  // A factory registered as an empty function counts as missing, because calling it would throw a
  // less telling error.
  if (it == factories().end() || !it->second) throw std::invalid_argument("该游戏不存在!");
  return it->second();
}

// The variant for queries: a game without a factory gives null, where GetLoader throws. Both share
// the cache, so a loader first created here is the one that later loads the level, with any state
// it holds.
ILevelLoader* LevelManager::FindLoader(GameType type) {
  auto& cache = managerCache();
  if (auto it = cache.find(type); it != cache.end()) return it->second.get();
  auto factory = factories().find(type);
  if (factory == factories().end() || !factory->second) return nullptr;
  return cache.emplace(type, factory->second()).first->second.get();
}

ILevelLoader& LevelManager::GetLoader() {
  auto& cache = managerCache();
  auto it = cache.find(gameType);
  // CreateLoader runs before the insertion, so when it throws no empty entry is left in the cache.
  if (it == cache.end()) it = cache.emplace(gameType, CreateLoader(gameType)).first;
  return *it->second;
}

const std::vector<ResponseSection>& LevelManager::GetSections() {
  auto& cache = sectionCache();
  auto it = cache.find(gameType);
  if (it == cache.end() || it->second == nullptr) {
    auto sections = GameContentManager::Instance().ShareSections(gameType);
    // A game the catalogue does not list is not cached, so that it is asked again.
    if (sections == nullptr) {
      // Static, so the returned reference stays valid after the call.
      static const std::vector<ResponseSection> kNone;
      return kNone;
    }
    it = cache.insert_or_assign(gameType, std::move(sections)).first;
  }
  return *it->second;
}

const ResponseSection* LevelManager::GetCurrentSection() {
  for (const auto& section : GetSections()) {
    // The position holds a section's id, not its index in the list. The pointer returned leads
    // into the cached list, which stays until Reset.
    if (section.Id == currentSection) return &section;
  }
  return nullptr;
}

bool LevelManager::IsFirstSection() {
  const ResponseGameInfo* game = GameContentManager::Instance().GetGameInfo(gameType);
  return game != nullptr && game->IsFirstSection(GetCurrentSection());
}

int LevelManager::GetCurrentSectionIndex() {
  const ResponseGameInfo* game = GameContentManager::Instance().GetGameInfo(gameType);
  return game ? game->IndexOfSection(GetCurrentSection()) : -1;
}

bool LevelManager::IsLastLevelInSection() {
  const ResponseSection* section = GetCurrentSection();
  // Without a section record there is no level after this one to move to.
  return section == nullptr || currentLevel >= section->Count - 1;
}

bool LevelManager::IsLastLevelInGame() {
  return GameContentManager::Instance().IsLastSection(gameType, currentSection) && IsLastLevelInSection();
}

bool LevelManager::IsGuideLevel() {
  const ResponseGameInfo* game = GameContentManager::Instance().GetGameInfo(gameType);
  // Decided by the catalogue alone, in which case the game's loader is neither created nor asked.
  if (game != nullptr && game->IsFirstLevel(GetCurrentSection(), currentLevel)) return true;
  // Asked last: a game's test may record the guide level it answers for.
  ILevelLoader* loader = FindLoader(gameType);
  return loader != nullptr && loader->IsGuideLevel();
}

int LevelManager::GetCompletedLevelCount(int sectionID) {
  return progress() ? progress()->GetCompletedLevelCount(gameType, sectionID) : 0;
}

int LevelManager::GetLastLevelId(int sectionID) {
  return progress() ? progress()->GetLastLevel(gameType, sectionID) : 0;
}

bool LevelManager::MarkLevelCompleted(int sectionID, int levelIndex) {
  // With a completed count of 5, replaying index 4 returns false and leaves the store untouched,
  // while index 5 goes on to SetLevelCompleted.
  if (levelIndex < GetCompletedLevelCount(sectionID)) return false;
  return progress() ? progress()->SetLevelCompleted(gameType, sectionID, levelIndex) : false;
}

void LevelManager::StartLevel(GameType _gameType, int _sectionId, int _levelIndex) {
  // Taken before the loader runs, so the time reported on completion includes loading. The
  // position is set next because the loader lookup, the section name and the first-section test
  // below all read it.
  gameStartTime = Now();
  gameType = _gameType;
  currentSection = _sectionId;
  currentLevel = _levelIndex;

  bool newLevel = false;
  bool trial = false;
  if (LevelProgress* store = progress()) {
    store->SetLastPlayGame(gameType);
    store->SetLastRealPlayGame(gameType);
    store->SetLastPlaySection(gameType, currentSection);
    store->SetLastPlayLevel(gameType, currentLevel);
    // The store is given the entered level counted from 1, so index 0 goes in as 1;
    // SetLastPlayLevel above takes the 0-based index.
    newLevel = store->SetEnteredLevel(gameType, _sectionId, _levelIndex + 1);
    trial = store->IsTrialGame(gameType);
  }
  std::string typeName(EnumName(gameType));
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_EnterLevel,
                              AnalyticsParams{{"level", currentLevel + 1},
                                              {"section", SectionEnglishName()},
                                              {"newlevel", newLevel ? "True" : "False"},
                                              {"from", typeName},
                                              {"state", trial ? "preview" : "unlocked"}});

  // Throws for a game without a registered factory; the position and the progress are already
  // updated then, but the views below are left as they were.
  GetLoader().LoadLevel(currentSection, currentLevel);

  ContextManager::Instance().PopAll({&UIType::SceneLoadingView});
  if (const auto& push = Hooks().pushGameView) {
    const ResponseSection* section = GetCurrentSection();
    push(section ? section->Name() : std::string(), currentLevel + 1);
  }
  if (IsFirstSection()) {
    // For FLOW, a section named "Easy" in English and level index 2, the text is "FLOW-Easy-3".
    AttributionTracker::Track(fmt::format("{}-{}-{}", typeName, SectionEnglishName(), currentLevel + 1));
  }
}

void LevelManager::LevelComplete() {
  float elapsed = 0;
  bool newFlag = false;
  bool trial = false;
  bool needsGuide = false;
  std::string reportFailure;
  // A failure while storing progress must not keep the completion from being announced. It is
  // turned into a text, and the steps below go on with the flags as far as they were set: if
  // SetLastLevel throws, newFlag is kept but the missions hook is skipped.
  try {
    elapsed = Now() - gameStartTime;
    DebugLog::Log(fmt::format("levelComplete useTime:{}", elapsed));
    // Whether the game still shows its guide is decided by the progress before this level is
    // stored as completed; asked afterwards it would practically always be false.
    if (LevelProgress* store = progress()) needsGuide = store->NeedsGuide(gameType);
    newFlag = MarkLevelCompleted(currentSection, currentLevel);
    if (LevelProgress* store = progress()) {
      store->SetLastLevel(gameType, currentSection, currentLevel + 1);
      trial = store->IsTrialGame(gameType);
    }
    // Replaying a level that was already completed does not count towards the missions.
    if (newFlag) {
      if (const auto& missions = Hooks().onNewLevelCompleted) missions();
    }
  } catch (const std::exception& e) {
    reportFailure = std::string("LevelManager.levelComplete:") + e.what();
  }
  // An exception thrown by the reporting itself is held until the end of the method, so that the
  // event and the analytics go out first.
  std::exception_ptr reportError;
  if (!reportFailure.empty()) {
    try {
      if (const auto& report = Hooks().reportError) report(reportFailure);
      DebugLog::LogError(reportFailure);
    } catch (...) {
      reportError = std::current_exception();
    }
  }

  ++currentlevelCompleteCount;
  if (LevelProgress* store = progress()) {
    // -1 stands for no further level in this section: in a section of 20, index 19 stores -1 and
    // index 4 stores 5.
    store->SetLastPlayLevel(gameType, IsLastLevelInSection() ? -1 : currentLevel + 1);
  }

  UIEventParams params;
  params.int_param1 = currentSection;
  // Listeners get the 0-based index, unlike the analytics below, which count levels from 1.
  params.int_param2 = currentLevel;
  params.bool_param1 = newFlag;
  params.gameType = gameType;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Game_Completed, params);

  std::string typeName(EnumName(gameType));
  if (needsGuide) {
    AnalyticsManager::SendEvent(AnalyticsEvent::gamelplay_GuideComplete, AnalyticsParams{{"from", typeName}});
  }
  // The elapsed time goes out in the invariant form: a dot and no grouping, whatever the locale.
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_LevelComplete,
                              AnalyticsParams{{"level", currentLevel + 1},
                                              {"section", SectionEnglishName()},
                                              {"from", typeName},
                                              {"newlevel", newFlag ? "True" : "False"},
                                              {"state", trial ? "privew" : "unlocked "},
                                              {"time", elapsed}});
  if (reportError) std::rethrow_exception(reportError);
}

// From index 4 of 20 it moves to index 5, from index 19 to index 0 of the next section. After the
// game's last level it goes to the home scene, leaving the position unchanged and the callback
// uncalled.
void LevelManager::NextLevel(const std::function<void()>& callback) {
  if (IsLastLevelInSection()) {
    if (IsLastLevelInGame()) {
      // Straight to the home scene, not through the scene flow: no loading view.
      if (engine::Runtime::Current()) engine::Scenes::Load(GameConst::SCENE_HOME);
      return;
    }
    currentLevel = 0;
    currentSection = GameContentManager::Instance().GetNextSectionId(gameType, currentSection);
  } else {
    currentLevel += 1;
  }
  if (LevelProgress* store = progress()) store->SetLastPlayGame(gameType);
  StartLevel(gameType, currentSection, currentLevel);
  // Runs after the level is loaded and its view pushed; it is not reached when StartLevel throws.
  if (callback) callback();
}

void LevelManager::PlayNewGame(GameType type) {
  const ResponseSection* first = GameContentManager::Instance().GetFirstSection(type);
  if (first == nullptr) {
    DebugLog::LogError(fmt::format("PlayNewGame: the game {} has no sections", EnumName(type)));
    return;
  }
  StartLevel(type, first->Id, 0);
  // Marked after the start, so a game whose loader throws is not recorded as shown.
  if (LevelProgress* store = progress()) store->SetNewGameShown(type);
}
