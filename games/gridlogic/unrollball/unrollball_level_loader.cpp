#include "games/gridlogic/unrollball/unrollball_level_loader.h"

#include <stdexcept>

#include "engine/io/resources.h"
#include "games/gridlogic/unrollball/model/unrollball_guide.h"

kit::Parsed<UnrollBall::UnrollBallLevel> UnrollBallLevelLoader::ParseLevel(const kit::LevelSource& source) {
  using Parsed = kit::Parsed<UnrollBall::UnrollBallLevel>;
  if (source.json == nullptr) return Parsed::Refuse("the level is not a JSON object");
  try {
    UnrollBall::UnrollBallLevel level = UnrollBall::LevelFromJson(*source.json);
    if (std::string why = UnrollBall::CheckLevel(level); !why.empty()) return Parsed::Refuse(why);
    return {std::move(level), ""};
  } catch (const std::runtime_error& e) {
    return Parsed::Refuse(e.what());
  }
}

std::optional<UnrollBall::UnrollBallLevel> UnrollBallLevelLoader::LoadGuideLevel() {
  const std::optional<std::string> text = engine::Resources::Default().LoadText(UnrollBall::kGuideLevelResource);
  if (!text) {
    DebugLog::LogError(std::string("the rolling-ball tutorial level \"") + UnrollBall::kGuideLevelResource + "\" is missing");
    return std::nullopt;
  }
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
