/*
 * Moves one level through its states: BeginMove takes a slide only in Started and leaves Animing,
 * and EndMove returns to Started and runs the win test, which may set Ended. BeginMove needs its
 * EndMove, since slides are refused until then. A successful ResetLevel is the way out of Ended.
 */
#include "games/gridlogic/unrollball/model/unrollball_play.h"

namespace UnrollBall {

void UnrollBallPlay::SetLevelData(std::optional<UnrollBallLevel> level) {
  levelData = std::move(level);
  ClearHintItems();
  ResetLevel();
}

std::string UnrollBallPlay::ResetLevel() {
  if (!levelData) {
    board_.ClearItems();
    hintValueArray.assign(board_.Values().size(), 0);
    gameState = UnrollBallGameState::Started;
    return {};
  }
  // A refused level returns before the hints and state are touched, so both keep their previous
  // values.
  if (std::string error = board_.LoadLevel(*levelData); !error.empty()) return error;
  hintValueArray.assign(board_.Values().size(), 0);
  // Cells beyond a shorter hint list keep the 0 assigned above.
  for (std::size_t i = 0; i < hintValueArray.size() && i < levelData->hints.size(); ++i) {
    hintValueArray[i] = levelData->hints[i];
  }
  gameState = UnrollBallGameState::Started;
  return {};
}

bool UnrollBallPlay::BeginMove(Slide slide) {
  if (gameState != UnrollBallGameState::Started || !board_.CanSlide(slide)) return false;
  gameState = UnrollBallGameState::Animing;
  board_.Apply(slide);
  return true;
}

std::optional<std::vector<Point>> UnrollBallPlay::EndMove() {
  // A repeated call for one slide answers nothing.
  if (gameState != UnrollBallGameState::Animing) return std::nullopt;
  gameState = UnrollBallGameState::Started;
  return CheckLevelConnection();
}

std::optional<std::vector<Point>> UnrollBallPlay::CheckLevelConnection() {
  if (gameState == UnrollBallGameState::Ended) return std::nullopt;
  std::optional<std::vector<Point>> path = board_.CheckLevelConnection();
  if (path) gameState = UnrollBallGameState::Ended;
  return path;
}

bool UnrollBallPlay::ShowLevelHint() {
  if (hintsShown_) return false;
  hintsShown_ = true;
  return true;
}

}  // namespace UnrollBall
