// GdLevelStore: the sliding-block game's level loader. A section's pack holds one level line
// per text line; every line is read and checked once per run (a block off the board, two blocks
// on one cell, a block of other than two or three cells, a target that is not horizontal: the
// level is refused with its reason and the player goes back to the section list). A good level
// loads the scene "GlidebarGame", or rebuilds the board in place when the scene runs already.
#pragma once

#include <memory>

#include "games/gridlogic/glidebar/model/gd_board.h"
#include "games/kit/checked_loader.h"

class GdLevelStore : public kit::CheckedLoader<GdLevelStore, Glidebar::GdBoardState> {
 public:
  static constexpr GameType kType = GameType::ESCAPE;
  static constexpr const char* kLevelName = "sliding-block";

  static kit::Parsed<Glidebar::GdBoardState> ParseLevel(const kit::LevelSource& source);

  // A fresh board of the level the last LoadLevel prepared (a reload starts from the level's
  // first position); an empty 6 x 6 board when there is none.
  static Glidebar::GdBoardState GetLevel();
  static bool HasLevel() { return CurrentLevel() != nullptr; }
};
