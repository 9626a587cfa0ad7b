// The sudoku level as the section packs store it: one line of 81 cell codes separated by "|",
// row by row. 1 to 9 is a given digit; 11 to 19 an open cell whose answer is the code minus 10.
// The game keeps a third kind in its own copy: 21 to 29, a solved cell (answer plus 20).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sudoku {

inline constexpr int kSize = 9;
inline constexpr int kCells = kSize * kSize;

// A 9 x 9 grid indexed [row][column].
using SudokuGrid = std::array<std::array<int, kSize>, kSize>;

struct SudokuCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const SudokuCell&, const SudokuCell&) = default;
  int Box() const { return row / 3 * 3 + column / 3; }
  int Index() const { return row * kSize + column; }
  static SudokuCell OfIndex(int i) { return {i / kSize, i % kSize}; }
  // The Euclidean distance between two cells.
  static double Distance(const SudokuCell& a, const SudokuCell& b);
};

struct SudokuCellHash {
  std::size_t operator()(const SudokuCell& c) const { return std::hash<std::string>()(std::to_string(c.row) + std::to_string(c.column)); }
};

inline bool IsGiven(int code) { return code >= 1 && code <= 9; }
inline bool IsOpen(int code) { return code >= 11 && code <= 19; }
inline bool IsSolvedCode(int code) { return code >= 21 && code <= 29; }
inline int AnswerOf(int code) { return code % 10; }

// Reads one level line: exactly 81 codes, each 1..9 or 11..19, and nothing else. Nullopt with
// the reason in `error` otherwise.
std::optional<SudokuGrid> ParseLevelLine(std::string_view line, std::string* error = nullptr);
// Every non-empty line of a section text, split at carriage returns and line feeds. A line
// that does not read is none in its place, so later levels keep their numbers; its reason goes
// to `errors` with its level number.
std::vector<std::optional<SudokuGrid>> ParseSection(std::string_view text, std::vector<std::string>* errors = nullptr);
std::string WriteLevelLine(const SudokuGrid& grid);

// The level line of a puzzle dug from a full board: the full board's digit where the puzzle
// keeps it, that digit plus 10 where the puzzle is empty (0).
SudokuGrid LevelOf(const SudokuGrid& full, const SudokuGrid& puzzle);

}  // namespace Sudoku
