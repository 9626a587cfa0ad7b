/*
 * Turns one line of a pack into a sudoku grid, or into a refusal carrying the parser's reason, and
 * hands out the current level by value.
 */
#include "games/gridlogic/sudoku/sudoku_level_store.h"

kit::Parsed<Sudoku::SudokuGrid> SudokuLevelStore::ParseLevel(const kit::LevelSource& source) {
  std::string error;
  std::optional<Sudoku::SudokuGrid> grid = Sudoku::ParseLevelLine(source.line, &error);
  if (!grid) return kit::Parsed<Sudoku::SudokuGrid>::Refuse(error);
  return {grid, {}};
}

Sudoku::SudokuGrid SudokuLevelStore::GetLevel() {
  const Sudoku::SudokuGrid* level = CurrentLevel();
  return level ? *level : Sudoku::SudokuGrid{};
}
