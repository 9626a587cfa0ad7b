// One rolling-ball level in play, as rules: the level on the board, its reset, the game state
// (Started takes input, Animing while a tile slides, Ended once the track is complete), the hint
// overlay's on/off state, and the win test after every move. The playing board's view animates
// what this decides; the tools' preview uses it the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_board.h"

namespace UnrollBall {

enum class UnrollBallGameState { Started = 0, Animing = 1, Ended = 2 };

// Seconds of ball travel per waypoint, and the slide of one tile moved by the player.
inline constexpr float ITEM_ANIM_DURATION = 0.25f;
inline constexpr float kItemMoveDuration = 0.1f;

class UnrollBallPlay {
 public:
  // The level on the board (none: an empty board); hints off; the board rebuilt.
  void SetLevelData(std::optional<UnrollBallLevel> level);
  // Rebuilds the board from the level. A level whose items are not a square board leaves the
  // board as it was and answers "Wrong items"; no level empties the board.
  std::string ResetLevel();

  const std::optional<UnrollBallLevel>& LevelData() const { return levelData; }
  const UnrollBallBoard& Board() const { return board_; }
  UnrollBallBoard& MutableBoard() { return board_; }
  UnrollBallGameState State() const { return gameState; }
  // The level's solution by cell index (x * N + y); 0 off the track.
  const std::vector<int>& HintValues() const { return hintValueArray; }

  // Starts a slide the touch handling asked for: Animing, the values exchanged. False (and
  // nothing changes) when the board does not take it.
  bool BeginMove(Slide slide);
  // The slide's tween is over: Started again, then the win test. The won path (with the end
  // twice) when the track is complete, and the state is Ended.
  std::optional<std::vector<Point>> EndMove();
  // The win test on the board as it is; a complete track ends the level.
  std::optional<std::vector<Point>> CheckLevelConnection();

  // True when the overlays should be shown now (not already on show).
  bool ShowLevelHint();
  bool HintsShown() const { return hintsShown_; }
  void ClearHintItems() { hintsShown_ = false; }

 private:
  std::optional<UnrollBallLevel> levelData;
  UnrollBallBoard board_;
  std::vector<int> hintValueArray;
  UnrollBallGameState gameState = UnrollBallGameState::Started;
  bool hintsShown_ = false;
};

}  // namespace UnrollBall
