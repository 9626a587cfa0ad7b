/*
 * Gives the kit's loader parsed and checked levels, and keeps the guide bookkeeping in GameData,
 * where the guide level is stored per mode and its done flag per global level index.
 */
#include "games/linelink/dotline/dotline_level_loader.h"

#include "app/base/debug_log.h"
#include "data/player/game_data.h"

using DotLine::DotLineLevel;

kit::Parsed<DotLineLevel> DotLineLevelLoader::ParseLevel(const kit::LevelSource& source) {
  return kit::ReadJsonLevel<DotLineLevel>(source, &RefuseLevel);
}

std::string DotLineLevelLoader::RefuseLevel(const DotLineLevel& level) {
  return DotLine::CheckLevel(level, DotLine::kDefaultCellSize);
}

// Section 2, level 7 gives 2 * 50 + 7 = 107. Stored guide levels are compared with this number, so
// changing the formula would move them.
int DotLineLevelLoader::GetGlobalLevelIndex() {
  return LevelManager::GetCurrentSectionIndex() * kLevelsPerSection + LevelManager::currentLevel;
}

DotLine::DotLineMode DotLineLevelLoader::GetCurrentMode() {
  const DotLineLevel* level = CurrentLevel();
  return DotLine::DotLineUtils::GetMode(level ? level->m : 0);
}

bool DotLineLevelLoader::IsCurrentGuideLevel() {
  if (LevelManager::gameType != GameType::DOTLINE) return false;
  const DotLineLevel* level = CurrentLevel();
  if (!level) return false;
  // A negative value means no guide level is stored for this mode yet, so merely asking claims the
  // current level.
  const int stored = GameData::GetDotLineGuideLevel(level->m);
  if (stored >= 0) return stored == GetGlobalLevelIndex();
  GameData::SetDotLineGuideLevel(level->m, GetGlobalLevelIndex());
  return true;
}

bool DotLineLevelLoader::ShouldShowGuide() { return IsCurrentGuideLevel() && !GameData::IsDotLineGuideDone(GetGlobalLevelIndex()); }

void DotLineLevelLoader::MarkGuideShown() {
  if (ShouldShowGuide()) GameData::SetDotLineGuideDone(GetGlobalLevelIndex());
}

std::unique_ptr<ILevelLoader> MakeDotLineLevelLoader() { return std::make_unique<DotLineLevelLoader>(); }
