#include "games/linelink/dotline/dotline_level_loader.h"

#include "app/base/debug_log.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "games/linelink/dotline/dotline_scene.h"

using DotLine::DotLineLevel;

DotLineLevelLoader::DotLineLevelLoader() : GameLevelLoader(GameType::DOTLINE) {
  InstallHooks();
  DotLineScene::Register();
}

void DotLineLevelLoader::InstallHooks() {
  LevelManager::Hooks().dotLineIsGuideLevel = &DotLineLevelLoader::IsGuideLevel;
  PlayerHooks::Get().dotLineNeedsGuide = &DotLineLevelLoader::ShouldShowGuide;
}

bool DotLineLevelLoader::ReloadLevel() { return reloadRunning ? reloadRunning() : false; }

std::string DotLineLevelLoader::CheckCurrentLevel(int section) {
  const auto& list = GetLevelList(section);
  const std::string where = "dot-line section " + std::to_string(section);
  if (list.empty()) return where + " has no levels";
  const int index = LevelManager::currentLevel;
  if (index < 0 || index >= static_cast<int>(list.size())) return where + " has no level " + std::to_string(index);
  const std::string reason = DotLine::CheckLevel(list[static_cast<std::size_t>(index)], DotLine::kDefaultCellSize);
  if (!reason.empty()) return where + " level " + std::to_string(index) + " refused: " + reason;
  return "";
}

void DotLineLevelLoader::LoadLevel(int section, int level) {
  (void)level;
  LoadSectionLevels(section);
  levelData() = FindCurrentLevel();
  const std::string why = CheckCurrentLevel(section);
  if (!why.empty()) {
    DebugLog::LogError(why + "; back to the section list");
    levelData().reset();
    if (const auto& back = LevelManager::Hooks().backToSectionList) back();
    return;
  }
  if (IsInGameScene()) {
    ReloadLevel();
  } else {
    SceneManager::LoadSceneAsync(GetSceneName(), true);
  }
}

std::optional<DotLineLevel> DotLineLevelLoader::GetCheckedLevel() {
  auto level = GetCurrentLevel();
  if (!level || !DotLine::CheckLevel(*level, DotLine::kDefaultCellSize).empty()) return std::nullopt;
  return *level;
}

int DotLineLevelLoader::GetGlobalLevelIndex() {
  return LevelManager::GetCurrentSectionIndex() * kLevelsPerSection + LevelManager::currentLevel;
}

DotLine::DotLineMode DotLineLevelLoader::GetCurrentMode() {
  auto level = GetCurrentLevel();
  return DotLine::DotLineUtils::GetMode(level ? level->m : 0);
}

bool DotLineLevelLoader::IsGuideLevel() {
  if (LevelManager::gameType != GameType::DOTLINE) return false;
  auto level = GetCurrentLevel();
  if (!level) return false;
  const int stored = GameData::GetDotLineGuideLevel(level->m);
  if (stored >= 0) return stored == GetGlobalLevelIndex();
  GameData::SetDotLineGuideLevel(level->m, GetGlobalLevelIndex());
  return true;
}

bool DotLineLevelLoader::ShouldShowGuide() { return IsGuideLevel() && !GameData::IsDotLineGuideDone(GetGlobalLevelIndex()); }

void DotLineLevelLoader::MarkGuideShown() {
  if (ShouldShowGuide()) GameData::SetDotLineGuideDone(GetGlobalLevelIndex());
}

std::unique_ptr<ILevelLoader> MakeDotLineLevelLoader() { return std::make_unique<DotLineLevelLoader>(); }
