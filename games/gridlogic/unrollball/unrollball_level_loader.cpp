/*
 * Turns level text into checked levels for the rolling-ball game. Section levels go through
 * ParseLevel, and the tutorial level is read from the resource that RegisterGuideResource must
 * have put there first.
 */
#include "games/gridlogic/unrollball/unrollball_level_loader.h"

#include <stdexcept>

#include "engine/io/resources.h"
#include "games/gridlogic/unrollball/model/unrollball_guide.h"

kit::Parsed<UnrollBall::UnrollBallLevel> UnrollBallLevelLoader::ParseLevel(const kit::LevelSource& source) {
  return UnrollBall::ParsePackLevel(source);
}

std::optional<UnrollBall::UnrollBallLevel> UnrollBallLevelLoader::LoadGuideLevel() {
  const std::optional<std::string> text = engine::Resources::Default().LoadText(UnrollBall::kGuideLevelResource);
  if (!text) {
    DebugLog::LogError(std::string("the rolling-ball tutorial level \"") + UnrollBall::kGuideLevelResource + "\" is missing");
    return std::nullopt;
  }
  // The parser reports a bad level by throwing; here that becomes a log entry and an empty result,
  // which lets the controller fall back to the ordinary level.
  try {
    return UnrollBall::ParseLevel(*text);
  } catch (const std::runtime_error& e) {
    DebugLog::LogError(std::string("the rolling-ball tutorial level is refused: ") + e.what());
    return std::nullopt;
  }
}

void UnrollBallLevelLoader::RegisterGuideResource() {
  engine::Resources::Default().Register(UnrollBall::kGuideLevelResource, UnrollBall::kGuideLevelText);
}
