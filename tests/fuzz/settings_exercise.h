// What the game does with a settings record it was handed: every table is asked for what it
// holds, and a player on those settings gains experience and coins the way a win pays them.
#pragma once

#include <memory>

#include "data/content/server_data.h"
#include "data/player/player_info.h"

namespace fuzz {

inline void ExerciseSettings(const std::shared_ptr<ServerData>& settings) {
  if (!settings) return;
  PlayerSettings::Use(settings);
  PlayerInfo player;
  if (settings->global) player.SetValues(0, 0, settings->global->initialCoin);
  if (const auto& levels = settings->userLevel) {
    player.SetMaxLevel(levels->GetMaxLevel());
    for (const auto& [level, exp] : levels->level2exp) {
      (void)levels->GetLevelExp(level);
      player.AddCoin(levels->GetLevelCoin(level), CoinChangeType::levelup, false);
    }
  }
  if (const auto& experience = settings->gameExperience) {
    for (const auto& difficulty : experience->gameDiffculties) player.AddExp(experience->GetExp(difficulty), XpChangeType::level_complete);
  }
  player.AddExp(1, XpChangeType::daily);
  if (const auto& unlock = settings->gameUnlock) {
    for (int level : {0, player.GetLevel(), player.GetMaxLevel()}) (void)unlock->GetGamesUnlockedAt(level);
  }
  PlayerSettings::Use(nullptr);
}

}  // namespace fuzz
