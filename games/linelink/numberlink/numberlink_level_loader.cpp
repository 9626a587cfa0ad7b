/*
 * Reads and checks number-link levels and decides when a level is a guide level. The constructor
 * registers the built-in guide text under the resource name that LoadGuideLevels later asks for.
 * That list is parsed on first use and kept in a static shared by all loaders, while the guide
 * questions are answered from the level manager's current position and the saved progress.
 */
#include "games/linelink/numberlink/numberlink_level_loader.h"

#include "app/base/debug_log.h"
#include "data/player/game_data.h"
#include "engine/io/resources.h"
#include "games/linelink/numberlink/numberlink_game_controller.h"

using NumberLink::NumberLinkLevel;

namespace {

// Guide level 0: the two 1s of the middle row of a 3 x 3 board. Guide level 1: row 2 of a
// 5 x 5 board, cells 2, 12 and 22 with one line between 2 and 12 and two between 12 and 22.
const char* const kGuideLevels =
    R"({"list":[)"
    R"({"size":3,"hints":[{"index":1,"values":[0,0,1,0]},{"index":7,"values":[1,0,0,0]}]},)"
    R"({"size":5,"hints":[{"index":2,"values":[0,0,1,0]},{"index":12,"values":[1,0,2,0]},)"
    R"({"index":22,"values":[2,0,0,0]}]}]})";

}  // namespace

NumberLinkLevelLoader::NumberLinkLevelLoader() {
  engine::Resources::Default().Register(kGuideResource, GuideLevelText());
}

const std::string& NumberLinkLevelLoader::GuideLevelText() {
  static const std::string text = kGuideLevels;
  return text;
}

kit::Parsed<NumberLinkLevel> NumberLinkLevelLoader::ParseLevel(const kit::LevelSource& source) {
  return kit::ReadJsonLevel<NumberLinkLevel>(source, &RefuseLevel);
}

std::string NumberLinkLevelLoader::RefuseLevel(const NumberLinkLevel& level) {
  return NumberLink::ValidateLevel(level);
}

int NumberLinkLevelLoader::GetCurrentLevelIndex() { return LevelManager::currentLevel; }

std::optional<std::vector<NumberLinkLevel>>& NumberLinkLevelLoader::guideLevelList() {
  static std::optional<std::vector<NumberLinkLevel>> list;
  return list;
}

void NumberLinkLevelLoader::ResetGuideLevels() { guideLevelList().reset(); }

void NumberLinkLevelLoader::LoadGuideLevels() {
  if (guideLevelList()) return;
  // The list is filled with an empty vector before loading, so GetGuideLevel can dereference it
  // after a failure. It also means a failed load is not repeated until ResetGuideLevels.
  guideLevelList().emplace();
  auto text = engine::Resources::Default().LoadText(kGuideResource);
  if (!text) {
    DebugLog::LogError("the number-link guide levels are missing");
    return;
  }
  try {
    *guideLevelList() = NumberLink::ParseLevelList(*text).list;
  } catch (const JsonError& e) {
    DebugLog::LogError(std::string("the number-link guide levels do not parse: ") + e.what());
  }
}

std::optional<NumberLinkLevel> NumberLinkLevelLoader::GetGuideLevel() {
  LoadGuideLevels();
  const int index = GetCurrentLevelIndex();
  const auto& list = *guideLevelList();
  // With the two built-in levels, indexes 0 and 1 pass and 2 yields nothing.
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

bool NumberLinkLevelLoader::IsCurrentGuideLevel() {
  const int index = GetCurrentLevelIndex();
  // The index alone is not enough, since other sections and other games have levels 0 and 1 too.
  return LevelManager::gameType == GameType::NUMBERLINK && LevelManager::IsFirstSection() && (index == 0 || index == 1);
}

bool NumberLinkLevelLoader::ShouldShowGuide() {
  const int index = GetCurrentLevelIndex();
  // Level 0 never asks for the guide here, although IsCurrentGuideLevel still holds for it and its
  // guide board is loaded. Level 1 asks until it is marked done.
  if (index == 0) return false;
  return IsCurrentGuideLevel() && !GameData::IsNumberGuideLevelDone(index);
}

void NumberLinkLevelLoader::MarkGuideShown() {
  // Does nothing on ordinary levels, so the controller can call it after every win.
  if (IsCurrentGuideLevel()) GameData::SetNumberGuideLevelDone(GetCurrentLevelIndex());
}

std::unique_ptr<ILevelLoader> MakeNumberLinkLevelLoader() { return std::make_unique<NumberLinkLevelLoader>(); }
