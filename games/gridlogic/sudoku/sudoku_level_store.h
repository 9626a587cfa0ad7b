// SudokuLevelStore: the sudoku game's level loader. A section's pack holds one puzzle per line,
// 81 codes separated by "|"; a line that is not 81 codes in 1..9 and 11..19 is refused with its
// reason (the player goes back to the section list). A good level loads the scene "Sudoku", or
// rebuilds the board in place when the scene runs already.
#pragma once

#include "games/gridlogic/sudoku/model/sudoku_level.h"
#include "games/kit/checked_loader.h"

class SudokuLevelStore : public kit::CheckedLoader<SudokuLevelStore, Sudoku::SudokuGrid> {
 public:
  static constexpr GameType kType = GameType::SUDOKU;
  static constexpr const char* kLevelName = "sudoku";

  static kit::Parsed<Sudoku::SudokuGrid> ParseLevel(const kit::LevelSource& source);
  // A fresh copy of the level the last LoadLevel prepared (the caller may write into it); an
  // empty grid when there is none.
  static Sudoku::SudokuGrid GetLevel();
  static bool HasLevel() { return CurrentLevel() != nullptr; }
};
