/*
 * Connects level and player events to the missions by assigning callbacks that capture nothing, so
 * they depend on no object's lifetime and installing them again has the same effect.
 */
#include "economy/missions/mission_hooks.h"

#include "data/content/level_manager.h"
#include "data/player/player_hooks.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"

void MissionHooks::Install() {
  LevelManager::Hooks().onNewLevelCompleted = [] {
    TaskDataLevelComplete::OnProgress();
    TaskDataDailyLevelComplete::OnProgress();
  };
  PlayerHooks::Get().onPlayerLevelUp = [] { TaskDataLevelUp::OnProgress(); };
  PlayerHooks::Get().onGameUnlocked = [](GameType game) { TaskDataUnlock::OnGameUnlocked(game); };
}
