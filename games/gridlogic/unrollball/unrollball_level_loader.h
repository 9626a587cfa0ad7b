// UnrollBallLevelLoader: the rolling-ball game's level loader, the kit's checked loader over the
// game's JSON level lists. Every level of a section is read and checked once (a count of items
// that is not a square board, a tile value outside 0..11, a start, end or lock off the board are
// refused with their reason, and the player goes back to the section list); a good one loads the
// scene "UnrollBallGame" or rebuilds the running one. LoadGuideLevel reads the tutorial level
// from its text resource on every call.
#pragma once

#include <optional>

#include "games/gridlogic/unrollball/model/unrollball_level.h"
#include "games/kit/checked_loader.h"

class UnrollBallLevelLoader : public kit::CheckedLoader<UnrollBallLevelLoader, UnrollBall::UnrollBallLevel> {
 public:
  static constexpr GameType kType = GameType::UNROLLBALL;
  static constexpr const char* kLevelName = "rolling-ball";

  static kit::Parsed<UnrollBall::UnrollBallLevel> ParseLevel(const kit::LevelSource& source);

  static std::string GetSceneName() { return SceneName(); }
  static bool ReloadLevel() { return BaseGameController::RefreshLevelData(); }
  // The tutorial level ("UnrollBall_guide_level"); none (logged) when it is missing or refused.
  static std::optional<UnrollBall::UnrollBallLevel> LoadGuideLevel();
  // Puts the tutorial level's text among the resources (the module does, when the loader is made).
  static void RegisterGuideResource();
};
