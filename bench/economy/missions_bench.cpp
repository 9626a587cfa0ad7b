// The cost of one first completion of a level with every mission and task hook wired: the
// save record, the experience, the level-count milestones and the daily level task, each
// reading and storing its records in an in-memory preference store.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/content/level_manager.h"
#include "data/player/game_data.h"
#include "economy/missions/mission_hooks.h"
#include "economy/missions/task_manager.h"
#include "frontend/economy/economy_scenes.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"

namespace {

// The preview's catalogue and settings, with the level manager's caches of the catalogue it
// replaces cleared and the mission hooks wired.
void StartData(GameDataLevelProgress& progress) {
  EconomyScenes::StartPreviewData();
  LevelManager::Reset();
  MissionHooks::Install();
  LevelManager::SetProgress(&progress);
}

void BM_LevelCompletionWithMissions(benchmark::State& state) {
  auto prefs = engine::Preferences::OpenInMemory();
  engine::ScopedDefault<engine::Preferences> usePrefs(*prefs);
  engine::Runtime runtime;
  GameDataLevelProgress progress;
  StartData(progress);
  TaskManager::StartAtLaunch();
  runtime.Step();
  int level = 0;
  for (auto _ : state) {
    // A level never completed before: FLOW has 4 sections of 10 levels; wrap into a fresh
    // record when they are used up so every completion stays a first one.
    if (level == 40) {
      state.PauseTiming();
      GameData::Unload();
      prefs->DeleteAll();
      StartData(progress);
      level = 0;
      state.ResumeTiming();
    }
    LevelManager::gameType = GameType::FLOW;
    LevelManager::currentSection = level / 10;
    LevelManager::currentLevel = level % 10;
    LevelManager::LevelComplete();
    ++level;
  }
  LevelManager::Reset();
  GameData::Unload();
}
BENCHMARK(BM_LevelCompletionWithMissions);

}  // namespace
