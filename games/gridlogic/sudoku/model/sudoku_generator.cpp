/*
 * Produces sudoku puzzles in three stages: a full board is built by random placement with
 * backtracking, cells are emptied at random while the solution stays unique, and each result is
 * written as a level line. MakeSection drives this for a run of puzzles, passing one seeded random
 * source to both the generator and the digger, so the order of draws affects the output.
 * Uniqueness rests on a recursive solution counter that tracks the digits used in rows, columns
 * and boxes as bit masks. Failure to dig a puzzle travels back as nullopt with a reason in the
 * error text.
 */
#include "games/gridlogic/sudoku/model/sudoku_generator.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/log.h"

namespace Sudoku {
namespace {

// Cell i of a box, both counted row by row from 0: box 5, i 7 gives row 3 + 2 = 5 and column 6 + 1
// = 7.
SudokuCell BoxCell(int box, int i) { return {3 * (box / 3) + i / 3, 3 * (box % 3) + i % 3}; }

int& At(SudokuGrid& g, const SudokuCell& c) {
  return g[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The board generator

bool SudokuBoardGenerator::IsFreeInLines(const SudokuCell& cell, int number) const {
  // The box is not checked here, because Generate places each digit just once per box.
  for (int i = 0; i < kSize; ++i) {
    if (board[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(i)] == number) return false;
    if (board[static_cast<std::size_t>(i)][static_cast<std::size_t>(cell.column)] == number) return false;
  }
  return true;
}

// Draws at random among the box's empty cells that can take the number, leaving out those in
// tried. The new placement's usedCache starts with its own cell. nullopt means the box has no
// place left, which makes Generate step back.
std::optional<SudokuPlacement> SudokuBoardGenerator::PickCell(int box, int number,
                                                             const std::vector<SudokuCell>* tried) {
  tempValid.clear();
  for (int i = 0; i < kSize; ++i) {
    const SudokuCell cell = BoxCell(box, i);
    if (tried && !tried->empty() && std::find(tried->begin(), tried->end(), cell) != tried->end()) continue;
    if (At(board, cell) == 0 && IsFreeInLines(cell, number)) tempValid.push_back({number, cell, {cell}});
  }
  if (tempValid.empty()) return std::nullopt;
  return tempValid[random_.Index(tempValid.size())];
}

// Places digit 1 in boxes 0 to 8, then digit 2, and so on, until digit 9 stands in box 8. The
// returned reference is to the member board, which the next call overwrites, so a caller that
// keeps it must copy it.
const SudokuGrid& SudokuBoardGenerator::Generate() {
  attempts_ = 0;
  while (true) {
    // Beginning of an attempt.
    ++attempts_;
    board = SudokuGrid{};
    result.clear();
    int d = 1;
    int crossings = 0;
    // The board is empty at this point, so a cell is always found and the optional can be
    // dereferenced.
    std::optional<SudokuPlacement> first = PickCell(0, 1, nullptr);
    At(board, first->pos) = 1;
    result.push_back(std::move(*first));
    bool restart = false;
    while (!result.empty() && !restart) {
      // The next box follows from the last placement, and past box 8 the next digit begins at box
      // 0.
      int b = result.back().pos.Box() + 1;
      if (b > 8) {
        if (d == 9) return board;
        ++d;
        b = 0;
      }
      std::optional<SudokuPlacement> p = PickCell(b, d, nullptr);
      while (!p) {
        // Step back: the last placement gives up its cell and its box tries another one.
        if (result.empty()) {
          restart = true;
          break;
        }
        SudokuPlacement q = std::move(result.back());
        result.pop_back();
        At(board, q.pos) = 0;
        // Stepping back from box 0 leads to the previous digit: if digit 4 finds no place in box
        // 0, digit 3 in box 8 is taken back.
        if (b - 1 < 0) {
          ++crossings;
          b = 8;
          --d;
        } else {
          --b;
        }
        // The count runs over the whole attempt, so the fourth step back across a digit drops the
        // board and starts afresh instead of searching on.
        if (crossings > 3) {
          restart = true;
          break;
        }
        p = PickCell(b, d, &q.usedCache);
        // The replacement inherits the cells its predecessors tried. Without them, a later step
        // back could choose a failed cell again and go round in circles.
        if (p) p->usedCache.insert(p->usedCache.end(), q.usedCache.begin(), q.usedCache.end());
      }
      if (restart) break;
      At(board, p->pos) = d;
      result.push_back(std::move(*p));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Counting solutions

namespace {

// Bit d of an entry is set when digit d already stands in that row, column or box. Bit 0 stays
// unused.
struct Masks {
  std::uint16_t row[kSize]{}, col[kSize]{}, box[kSize]{};
  // One cell that may not take one digit (-1: none).
  int forbidCell = -1;
  std::uint16_t forbidBit = 0;
};

// Counts solutions by trying each candidate of the most constrained cell, and stops at limit,
// which must be at least 1. The masks must match the grid on entry, and both are restored before
// returning.
int CountFrom(SudokuGrid& g, Masks& m, int limit) {
  // The empty cell with the fewest candidates.
  int bestR = -1, bestC = -1, bestCount = 10;
  std::uint16_t bestFree = 0;
  for (int r = 0; r < kSize; ++r) {
    for (int c = 0; c < kSize; ++c) {
      if (g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 0) continue;
      const int b = r / 3 * 3 + c / 3;
      // 0x3FE keeps bits 1 to 9. If the digits 1 to 7 are used around the cell, free is 0x300, the
      // candidates 8 and 9.
      std::uint16_t free = static_cast<std::uint16_t>(~(m.row[r] | m.col[c] | m.box[b]) & 0x3FE);
      if (r * kSize + c == m.forbidCell) free = static_cast<std::uint16_t>(free & ~m.forbidBit);
      const int count = std::popcount(free);
      if (count < bestCount) {
        bestCount = count;
        bestR = r;
        bestC = c;
        bestFree = free;
        // An empty cell without candidates rules out any solution from here.
        if (count == 0) return 0;
      }
    }
  }
  if (bestR < 0) return 1;  // full
  int found = 0;
  const int b = bestR / 3 * 3 + bestC / 3;
  for (int digit = 1; digit <= 9 && found < limit; ++digit) {
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << digit);
    if (!(bestFree & bit)) continue;
    g[static_cast<std::size_t>(bestR)][static_cast<std::size_t>(bestC)] = digit;
    m.row[bestR] |= bit;
    m.col[bestC] |= bit;
    m.box[b] |= bit;
    // Passes on only what is still wanted: with limit 2 and one solution found, the deeper search
    // stops at its first.
    found += CountFrom(g, m, limit - found);
    m.row[bestR] &= static_cast<std::uint16_t>(~bit);
    m.col[bestC] &= static_cast<std::uint16_t>(~bit);
    m.box[b] &= static_cast<std::uint16_t>(~bit);
  }
  g[static_cast<std::size_t>(bestR)][static_cast<std::size_t>(bestC)] = 0;
  return found;
}

// Expects zeroed masks. Returns false for a value outside 1..9 or a digit repeated in a row,
// column or box, leaving the masks partly filled.
bool ReadMasks(const SudokuGrid& g, Masks& m) {
  for (int r = 0; r < kSize; ++r) {
    for (int c = 0; c < kSize; ++c) {
      const int v = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (v == 0) continue;
      if (v < 1 || v > 9) return false;
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << v);
      const int b = r / 3 * 3 + c / 3;
      if ((m.row[r] | m.col[c] | m.box[b]) & bit) return false;
      m.row[r] |= bit;
      m.col[c] |= bit;
      m.box[b] |= bit;
    }
  }
  return true;
}

// Whether the board, uniquely solvable before `cell` (whose digit was `digit`) was emptied,
// still has one solution: yes at once when the cell's digit is forced (the only candidate of
// the cell, or the only place for the digit in its row, column or box); otherwise when no
// solution gives the cell another digit.
bool StaysUnique(const SudokuGrid& board, SudokuCell cell, int digit) {
  Masks m;
  if (!ReadMasks(board, m)) return false;
  const int r = cell.row, c = cell.column, b = cell.Box();
  const std::uint16_t bit = static_cast<std::uint16_t>(1u << digit);
  const std::uint16_t free = static_cast<std::uint16_t>(~(m.row[r] | m.col[c] | m.box[b]) & 0x3FE);
  if (free == bit) return true;
  const auto placeable = [&](int rr, int cc) {
    // The emptied cell itself does not count, so a false flag below means that the digit has no
    // other place in that unit.
    if (rr == r && cc == c) return false;
    if (board[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != 0) return false;
    return ((m.row[rr] | m.col[cc] | m.box[rr / 3 * 3 + cc / 3]) & bit) == 0;
  };
  bool inRow = false, inCol = false, inBox = false;
  for (int i = 0; i < kSize; ++i) {
    inRow = inRow || placeable(r, i);
    inCol = inCol || placeable(i, c);
    inBox = inBox || placeable(b / 3 * 3 + i / 3, b % 3 * 3 + i % 3);
  }
  if (!inRow || !inCol || !inBox) return true;
  SudokuGrid g = board;
  m.forbidCell = cell.Index();
  m.forbidBit = bit;
  // The solution with the old digit is already known. With that digit forbidden in the cell, a
  // single solution found is a second one, so a limit of 1 is enough.
  return CountFrom(g, m, 1) == 0;
}

}  // namespace

// The result is capped: with limit 2, an answer of 2 means two or more. A board that contradicts
// itself gives 0, and a limit below 1 counts as 1.
int CountSolutions(const SudokuGrid& board, int limit) {
  SudokuGrid g = board;
  Masks m;
  if (!ReadMasks(g, m)) return 0;
  return CountFrom(g, m, std::max(limit, 1));
}

bool IsValidFullBoard(const SudokuGrid& board) {
  for (const auto& row : board) {
    for (const int v : row) {
      if (v < 1 || v > 9) return false;
    }
  }
  // With no empty cell left to fill, the count is 1 unless ReadMasks meets a repeated digit, so
  // this amounts to a check for duplicates.
  return CountSolutions(board, 1) == 1;
}

// ---------------------------------------------------------------------------------------------
// The digger

bool SudokuPuzzleDigger::CanPlace(int row, int column, int number, const SudokuGrid& g) {
  // The cell itself is scanned as well, so a digit already standing there counts as a conflict.
  for (int i = 0; i < kSize; ++i) {
    if (g[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] == number) return false;
    if (g[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] == number) return false;
  }
  const int r0 = row / 3 * 3, c0 = column / 3 * 3;
  for (int r = r0; r < r0 + 3; ++r) {
    for (int c = c0; c < c0 + 3; ++c) {
      if (g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == number) return false;
    }
  }
  return true;
}

std::vector<int> SudokuPuzzleDigger::Candidates(int row, int column, const SudokuGrid& g) {
  std::vector<int> digits;
  for (int n = 1; n <= 9; ++n) {
    if (CanPlace(row, column, n, g)) digits.push_back(n);
  }
  return digits;
}

// Every attempt starts again from the full board org and is given up at the first removal that
// allows a second solution. A count of 0 returns the full board on the first attempt.
std::optional<SudokuGrid> SudokuPuzzleDigger::Dig(int emptyCount, std::string* error, int maxAttempts) {
  attempts_ = 0;
  if (emptyCount < 0 || emptyCount > kMaxEmpty) {
    if (error) *error = "the count of empty cells must be 0.." + std::to_string(kMaxEmpty);
    return std::nullopt;
  }
  while (attempts_ < maxAttempts) {
    ++attempts_;
    board = org;
    std::vector<SudokuCell> filled;
    for (int i = 0; i < kCells; ++i) filled.push_back(SudokuCell::OfIndex(i));
    bool unique = true;
    for (int removed = 0; removed < emptyCount && unique; ++removed) {
      const std::size_t at = random_.Index(filled.size());
      const SudokuCell cell = filled[at];
      const int digit = At(board, cell);
      At(board, cell) = 0;
      // Takes the cell off the list so that no later draw can empty it twice.
      filled.erase(filled.begin() + static_cast<std::ptrdiff_t>(at));
      // The board before this removal had one solution (the full board), so the same answer
      // as counting to two comes from asking whether the emptied cell can take another digit.
      unique = StaysUnique(board, cell, digit);
    }
    if (unique) return board;
    engine::Log::Debug("retry +1");
  }
  if (error) {
    *error = std::to_string(maxAttempts) + " attempts did not reach " + std::to_string(emptyCount) +
             " empty cells with one solution";
  }
  return std::nullopt;
}

std::optional<std::string> MakeSection(int fromEmpty, int toEmpty, int count, std::uint64_t seed, std::string* error,
                                       int maxAttempts) {
  kit::Random random(seed);
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Spreads the counts evenly, rounded by integer division: 40 to 50 over 5 puzzles gives 40,
    // 42, 45, 47, 50. The max avoids dividing by zero for a single puzzle, which gets fromEmpty.
    const int empty = fromEmpty + (toEmpty - fromEmpty) * i / std::max(count - 1, 1);
    SudokuBoardGenerator generator(random);
    const SudokuGrid full = generator.Generate();
    SudokuPuzzleDigger digger(full, random);
    std::string why;
    const std::optional<SudokuGrid> puzzle = digger.Dig(empty, &why, maxAttempts);
    if (!puzzle) {
      if (error) *error = "puzzle " + std::to_string(i) + ": " + why;
      // One failed puzzle gives up the whole section, and the lines made so far are not returned.
      return std::nullopt;
    }
    text += WriteLevelLine(LevelOf(full, *puzzle)) + "\n";
  }
  return text;
}

}  // namespace Sudoku
