/*
 * Turns a player level into a rank by searching a table of starting levels, and keeps the rank
 * last shown in a static member.
 */
#include "economy/missions/honor_logic.h"

#include "data/player/game_data.h"
#include "data/player/prefs_store.h"

// The position is the rank, so the values must ascend and their number must match kRankCount.
const std::vector<int>& HonorLogic::GetHonorLevels() {
  static const std::vector<int> honorLevels = {0, 3, 5, 9, 15, 20, 25, 30, 35, 40, 45, 50};
  return honorLevels;
}

// Searches from the top: level 17 fails at 20 and stops at 15, rank 4.
int HonorLogic::GetHonorIndexOfLevel(int level) {
  const std::vector<int>& levels = GetHonorLevels();
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    if (levels[static_cast<size_t>(i)] <= level) return i;
  }
  return 0;
}

int HonorLogic::GetHonorIndex() { return GetHonorIndexOfLevel(GameData::GetPlayerData().GetLevel()); }

int HonorLogic::GetLastHonor() {
  // The first call fixes the rank, so a later rise differs from it.
  if (LAST_HONOR == -1) LAST_HONOR = GetHonorIndex();
  return LAST_HONOR;
}

void HonorLogic::SetLastHonor(int rank) { LAST_HONOR = rank; }

int HonorLogic::GetPassedPlayers() { return PrefsStore::GetOrDefault<std::int32_t>(KEY_PASSED_PLAYER, 1); }

int HonorLogic::GetLastPassedPlayers() { return PrefsStore::GetOrDefault<std::int32_t>(KEY_LAST_PASSED_USER, 1); }

void HonorLogic::SetLastPassedPlayers(int figure) { PrefsStore::Set<std::int32_t>(KEY_LAST_PASSED_USER, figure); }

void HonorLogic::RequestPassedPlayers(std::function<void(bool)> onComplete) { (void)onComplete; }
