/*
 * Finds progress by walking the games and then their sections, and creates a record only when
 * something is written to it. Writes first check the level index against the catalogue, so a
 * refused index leaves no empty record behind. Completion is a single highest index: finishing
 * level 7 counts levels 0 to 7 as completed. The caller has to store the result, as nothing here
 * writes to disk.
 */
#include "data/player/level_progress_store.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "data/content/game_content_manager.h"
#include "engine/base/checked_math.h"

namespace {

// A level index that cannot belong to the section: negative, or beyond the level count of a
// section the catalogue knows. `allowCount` admits the count itself (the position after the
// last level, which wraps to the first).
bool BadLevelIndex(GameType gameType, int sectionId, int levelId, bool allowCount, const char* what) {
  bool bad = levelId < 0;
  if (!bad) {
    int count = GameContentManager::Instance().GetSectionLevelCount(gameType, sectionId);
    // With 20 levels, index 19 passes, 20 passes only with allowCount, and 21 is refused. A count
    // of 0 gives nothing to compare with, so only negative indexes are refused then.
    bad = count > 0 && (allowCount ? levelId > count : levelId >= count);
  }
  if (bad) {
    DebugLog::LogError(fmt::format("{}: level index {} out of range in {}-{}", what, levelId,
                                   EnumText(gameType), sectionId));
  }
  return bad;
}

}  // namespace

SectionProgressData::SectionProgressData(int sectionId, std::vector<int> levels)
    : Id(sectionId), Levels(std::move(levels)) {
  // Runs after Levels is filled: a list of {4} makes the highest completed index 4, an empty list
  // leaves it at -1.
  MigrateLegacyLevels();
}

bool SectionProgressData::SetLastCompletedLevelId(int id) {
  // The index only rises, so replaying a lower or equal level answers false and callers can tell
  // new progress from a replay.
  if (LastCompletedLevelId >= id) return false;
  LastCompletedLevelId = id;
  return true;
}

bool SectionProgressData::SetLastLevelId(int id) {
  LastLevelId = id;
  return true;
}

int SectionProgressData::GetMaxLegacyLevel() const {
  if (!Levels || Levels->empty()) return -1;
  return *std::max_element(Levels->begin(), Levels->end());
}

void SectionProgressData::MigrateLegacyLevels() {
  // The list counts only while no index is recorded, so running this again changes nothing. A list
  // of {0, 3, 5} gives index 5 and a completed count of 6.
  if (LastCompletedLevelId == -1) {
    int legacy = GetMaxLegacyLevel();
    if (legacy != -1) {
      SetLastCompletedLevelId(legacy);
      DebugLog::LogError("set SetLastCompletedLevelId:" + std::to_string(legacy));
    }
  }
  // The completed count is one more than the index, so the index stays below the int maximum;
  // below -1 means nothing completed.
  int held = std::clamp(LastCompletedLevelId, -1, std::numeric_limits<int>::max() - 1);
  // A stored -7 becomes -1, which gives a completed count of 0 instead of a negative one.
  if (held != LastCompletedLevelId) {
    DebugLog::LogError(fmt::format("section {}: stored l {} out of range, {} used", Id, LastCompletedLevelId, held));
    LastCompletedLevelId = held;
  }
}

SectionProgressData* GameProgress::GetSection(int sectionId) {
  for (auto& section : gameSections) {
    if (section.Id == sectionId) return &section;
  }
  return nullptr;
}

const SectionProgressData* GameProgress::GetSection(int sectionId) const {
  // The cast lets both overloads share one search; the search changes nothing and the result is
  // const again.
  return const_cast<GameProgress*>(this)->GetSection(sectionId);
}

GameProgress* LevelProgressStore::GetGame(GameType gameType) {
  for (auto& game : mLevelProgress) {
    if (game.eGameType == gameType) return &game;
  }
  return nullptr;
}

const GameProgress* LevelProgressStore::GetGame(GameType gameType) const {
  return const_cast<LevelProgressStore*>(this)->GetGame(gameType);
}

GameProgress& LevelProgressStore::FindOrAddGame(GameType gameType) {
  if (GameProgress* game = GetGame(gameType)) return *game;
  // Adding an entry can move the whole vector, so pointers and references to games fetched earlier
  // must not be used after this call.
  return mLevelProgress.emplace_back(gameType);
}

int LevelProgressStore::GetCompletedCount(GameType gameType, int sectionId) const {
  const GameProgress* game = GetGame(gameType);
  const SectionProgressData* section = game ? game->GetSection(sectionId) : nullptr;
  return section ? section->GetCompletedCount() : 0;
}

int LevelProgressStore::GetLastLevel(GameType gameType, int sectionId) const {
  const GameProgress* game = GetGame(gameType);
  const SectionProgressData* section = game ? game->GetSection(sectionId) : nullptr;
  // A section that has completions but no recorded resume level answers -1 here, not 0; callers
  // that index levels must allow for it.
  return section ? section->GetLastLevelId() : 0;
}

int LevelProgressStore::GetTotalCompletedLevels() const {
  int total = 0;
  for (const auto& game : mLevelProgress) {
    for (const auto& section : game.gameSections) {
      // Progress in a section that the catalogue does not verify stays stored but is left out of
      // the total.
      if (GameContentManager::Instance().VerifySection(game.eGameType, section.Id)) {
        total = engine::SaturatingAdd(total, section.GetCompletedCount());
      }
    }
  }
  return total;
}

bool LevelProgressStore::SetLevelCompleted(GameType gameType, int sectionId, int levelId) {
  if (BadLevelIndex(gameType, sectionId, levelId, false, "SetLevelCompleted")) return false;
  GameProgress& game = FindOrAddGame(gameType);
  if (SectionProgressData* section = game.GetSection(sectionId)) {
    return section->SetLastCompletedLevelId(levelId);
  }
  // The one-element list is how a new section gets its index: the constructor migrates it, so
  // levelId 4 gives a completed count of 5.
  game.gameSections.emplace_back(sectionId, std::vector<int>{levelId});
  return true;
}

bool LevelProgressStore::SetLastLevel(GameType gameType, int sectionId, int levelId) {
  if (BadLevelIndex(gameType, sectionId, levelId, true, "SetLastLevel")) return false;
  int count = GameContentManager::Instance().GetSectionLevelCount(gameType, sectionId);
  // With 20 levels, position 20 becomes 0 and 19 stays 19.
  int resume = levelId == count ? 0 : levelId;
  GameProgress& game = FindOrAddGame(gameType);
  if (SectionProgressData* section = game.GetSection(sectionId)) return section->SetLastLevelId(resume);
  // A play position recorded before any completion: the section gets its record with nothing
  // completed, rather than one that claims the resume level was finished.
  SectionProgressData& section = game.gameSections.emplace_back(sectionId, std::vector<int>{});
  section.SetLastLevelId(resume);
  return true;
}

void LevelProgressStore::SwapGameTypes(GameType g1, GameType g2) {
  // Both entries are looked up before either is renamed; a search for g2 after the first rename
  // could find the renamed entry and turn it back. If only one game has a record, its progress
  // simply moves to the other type.
  GameProgress* first = GetGame(g1);
  GameProgress* second = GetGame(g2);
  if (first) first->eGameType = g2;
  if (second) second->eGameType = g1;
}
