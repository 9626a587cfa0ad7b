/*
 * Reads and writes the text form of levels, and builds a level from a full board and the puzzle
 * dug from it. ParseSection cuts a text into lines and hands each non-empty one to ParseLevelLine,
 * which either fills a whole grid or refuses the line. LevelOf followed by WriteLevelLine goes the
 * other way, and the result reads back as long as the full board holds only digits 1 to 9.
 */
#include "games/gridlogic/sudoku/model/sudoku_level.h"

#include <charconv>
#include <cmath>

namespace Sudoku {

double SudokuCell::Distance(const SudokuCell& a, const SudokuCell& b) {
  const double dr = a.row - b.row;
  const double dc = a.column - b.column;
  return std::sqrt(dr * dr + dc * dc);
}

std::optional<SudokuGrid> ParseLevelLine(std::string_view line, std::string* error) {
  const auto refuse = [&](std::string reason) -> std::optional<SudokuGrid> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  SudokuGrid grid{};
  std::size_t start = 0;
  int field = 0;
  while (true) {
    const std::size_t at = line.find('|', start);
    const std::string_view text = line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    // Checked before the field is read, so the write to the grid stays inside it. A line of 81
    // codes with a "|" after the last is refused here too, as the empty text behind it counts as
    // one more field.
    if (field >= kCells) return refuse("more than 81 fields");
    int code = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // from_chars stops at the first character it can't use, so comparing ptr with the end is what
    // refuses "5x".
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      return refuse("field " + std::to_string(field) + " (\"" + std::string(text.substr(0, 12)) + "\") is not a number");
    }
    if (!IsGiven(code) && !IsOpen(code)) {
      return refuse("field " + std::to_string(field) + " is " + std::to_string(code) + ", not 1..9 or 11..19");
    }
    grid[static_cast<std::size_t>(field / kSize)][static_cast<std::size_t>(field % kSize)] = code;
    ++field;
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  if (field != kCells) return refuse(std::to_string(field) + " fields, not 81");
  return grid;
}

std::vector<std::optional<SudokuGrid>> ParseSection(std::string_view text, std::vector<std::string>* errors) {
  std::vector<std::optional<SudokuGrid>> levels;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t at = text.find_first_of("\r\n", start);
    const std::string_view line = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    // A "\r\n" pair yields an empty piece between its two characters; skipping it also keeps blank
    // lines from taking a level number.
    if (!line.empty()) {
      std::string error;
      levels.push_back(ParseLevelLine(line, &error));
      if (!levels.back() && errors) errors->push_back("level " + std::to_string(levels.size() - 1) + ": " + error);
    }
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return levels;
}

std::string WriteLevelLine(const SudokuGrid& grid) {
  std::string line;
  for (int i = 0; i < kCells; ++i) {
    if (i > 0) line += '|';
    line += std::to_string(grid[static_cast<std::size_t>(i / kSize)][static_cast<std::size_t>(i % kSize)]);
  }
  return line;
}

SudokuGrid LevelOf(const SudokuGrid& full, const SudokuGrid& puzzle) {
  SudokuGrid level{};
  for (std::size_t r = 0; r < kSize; ++r) {
    for (std::size_t c = 0; c < kSize; ++c) level[r][c] = full[r][c] + (puzzle[r][c] == 0 ? 10 : 0);
  }
  return level;
}

}  // namespace Sudoku
