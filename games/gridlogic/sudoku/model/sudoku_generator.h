// Making sudoku levels: SudokuBoardGenerator fills an empty board with a full solution by random
// placement with backtracking (each digit in turn, once in every box), and SudokuPuzzleDigger
// empties random cells of a full board while the puzzle keeps exactly one solution.
//
// Uniqueness is decided by a solution counter that stops at the second solution
// (CountSolutions): most-constrained-cell backtracking over bit masks. It draws no random
// numbers, so one seed digs the same puzzle whatever the counter's speed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/gridlogic/sudoku/model/sudoku_level.h"

namespace Sudoku {

// Boards here hold 0 for an empty cell and 1..9 for a digit.
struct SudokuPlacement {
  int number = 0;
  SudokuCell pos;
  std::vector<SudokuCell> usedCache;  // the cells already tried for this box and digit
};

class SudokuBoardGenerator {
 public:
  explicit SudokuBoardGenerator(kit::Random& random) : random_(random) {}

  // A full valid board; a second call makes another.
  const SudokuGrid& Generate();
  // A random empty cell of the box where `number` is free in the cell's row and column,
  // skipping the cells of `tried`; nullopt when there is none.
  std::optional<SudokuPlacement> PickCell(int box, int number, const std::vector<SudokuCell>* tried);
  bool IsFreeInLines(const SudokuCell& cell, int number) const;
  // Attempts begun by the last Generate (an attempt is abandoned after more than three steps
  // back across a digit).
  int attempts() const { return attempts_; }

 private:
  kit::Random& random_;
  SudokuGrid board{};
  std::vector<SudokuPlacement> result;
  std::vector<SudokuPlacement> tempValid;
  int attempts_ = 0;
};

// The number of solutions of a board, counted up to `limit`: 0, 1 or `limit` (more). A board
// that breaks a rule already has none.
int CountSolutions(const SudokuGrid& board, int limit = 2);

class SudokuPuzzleDigger {
 public:
  // The fewest givens a unique puzzle can have is 17; counts past 64 empty cells are refused.
  static constexpr int kMaxEmpty = 64;
  static constexpr int kDefaultAttempts = 200000;

  SudokuPuzzleDigger(const SudokuGrid& full, kit::Random& random) : org(full), random_(random) {}

  // A puzzle with `emptyCount` empty cells and one solution: cells are emptied at random, and
  // a removal that leaves two solutions starts the digging over from the full board. Nullopt,
  // with the reason in `error`, when the count is outside 0..kMaxEmpty or `maxAttempts`
  // attempts did not reach it.
  std::optional<SudokuGrid> Dig(int emptyCount, std::string* error = nullptr, int maxAttempts = kDefaultAttempts);
  bool HasUniqueSolution() const { return CountSolutions(board, 2) == 1; }
  // The digits 1..9, ascending, that CanPlace allows at the cell.
  static std::vector<int> Candidates(int row, int column, const SudokuGrid& board);
  // False when the number stands in the cell's row, column or box (the cell itself included).
  static bool CanPlace(int row, int column, int number, const SudokuGrid& board);
  // Attempts the last Dig began.
  int attempts() const { return attempts_; }

 private:
  SudokuGrid org;
  SudokuGrid board{};
  kit::Random& random_;
  int attempts_ = 0;
};

// A section of puzzles as the level tool writes it: `count` puzzles, each a fresh full board
// dug to a number of empty cells running evenly from `fromEmpty` to `toEmpty`, one level line
// each. Nullopt, with the reason, when a count was not reached in `maxAttempts` attempts.
std::optional<std::string> MakeSection(int fromEmpty, int toEmpty, int count, std::uint64_t seed,
                                       std::string* error = nullptr,
                                       int maxAttempts = SudokuPuzzleDigger::kDefaultAttempts);

// Every digit once in every row, column and box.
bool IsValidFullBoard(const SudokuGrid& board);

}  // namespace Sudoku
