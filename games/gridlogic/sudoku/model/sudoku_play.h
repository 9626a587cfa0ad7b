// The play of one sudoku level as plain C++: the level's codes (given, open, solved), the
// digits shown, the selected cell with its row, column and box, hint cells, duplicate marks,
// the double tap that empties a cell, the random hint, the completion of lines and of the
// puzzle, and the four steps of the guide. The views draw from it and animate what it reports.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/gridlogic/sudoku/model/sudoku_level.h"
#include "games/kit/model/random.h"

namespace Sudoku {

// A cell's background.
enum class SudokuTint { Normal, Select, Region, Hint };
// A shown digit's colour.
enum class SudokuInk { Normal, Input, Wrong };

// What one entry did.
struct SudokuInput {
  bool applied = false;   // the input was taken (not ignored)
  bool sound = false;     // a digit was written by the player
  bool correct = false;   // the cell now holds its answer
  bool rowDone = false, columnDone = false, boxDone = false;
  bool completed = false;  // the last open cell was solved
};

// Where the guide points: a cell to tap, a number button, or the tips dialog at its end.
struct SudokuGuideTarget {
  enum class Kind { None, Cell, Number, Tips } kind = Kind::None;
  SudokuCell cell;
  int digit = 0;
};

class SudokuPlay {
 public:
  static constexpr double doubleClickTime = 0.5;

  // A fresh board of the level: givens shown, nothing selected, no hints.
  void BuildBoard(const SudokuGrid& level);
  // The next or a chosen level in the running scene: not completed, no guide, a fresh board.
  void ReloadData(const SudokuGrid& level);
  // The shell's reset: ignored (false) once the puzzle is solved; otherwise a fresh board.
  bool Reset(const SudokuGrid& level);

  enum class Select { Ignored, Selected, DoubleTap };
  // A tap on a cell at `now` seconds of real time.
  Select SelectCell(SudokuCell pos, double now);
  // A digit 1..9 (0 empties); `fromHint` for the hint's own entry.
  SudokuInput InputNumber(int n, bool fromHint);
  // Reveals a random open cell (uniform over the open cells in row order); none when the puzzle
  // is solved or has no open cell.
  std::optional<SudokuCell> Hint(kit::Random& random, double now, SudokuInput* input = nullptr);

  // The guide of the guide level: starts at step 1 (a cell), then a digit, a cell, a digit,
  // then the tips dialog.
  void StartGuide();
  void SkipGuide() { isGuide = false; }
  bool IsGuide() const { return isGuide; }
  int GuideStep() const { return guideStep; }
  const SudokuGuideTarget& GuideTarget() const { return guideTarget_; }

  int Code(SudokuCell c) const { return levelInfo[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)]; }
  // The digit the cell shows, 0 for none.
  int Shown(SudokuCell c) const { return shown_[static_cast<std::size_t>(c.Index())]; }
  bool IsHintCell(SudokuCell c) const { return hint_[static_cast<std::size_t>(c.Index())]; }
  const std::optional<SudokuCell>& selectedPos() const { return selectedPos_; }
  SudokuTint TintOf(SudokuCell c) const;
  SudokuInk InkOf(SudokuCell c) const;
  bool IsComplete() const;
  bool completed() const { return completed_; }
  const std::vector<SudokuCell>& hintCache() const { return hintCache_; }
  const SudokuGrid& grid() const { return levelInfo; }

  // The order of a sweep over a completed line or box: the cells flashed together at each
  // step. A row runs from the entered cell outwards both ways (its first step flashes the cell
  // twice), a column likewise, a box flashes the cell and its neighbours, then the rest.
  static std::vector<std::vector<SudokuCell>> RowSweep(SudokuCell pos);
  static std::vector<std::vector<SudokuCell>> ColumnSweep(SudokuCell pos);
  static std::vector<std::vector<SudokuCell>> BoxSweep(SudokuCell pos);

 private:
  void NextGuideStep();
  void TintSelection(SudokuCell pos);
  bool LineHasOpen(int kind, SudokuCell pos) const;
  int& CodeRef(SudokuCell c) { return levelInfo[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)]; }

  SudokuGrid levelInfo{};
  std::array<int, kCells> shown_{};
  std::array<bool, kCells> hint_{};
  std::array<bool, kCells> region_{};  // coloured by the selection
  std::optional<SudokuCell> selectedPos_;
  std::vector<SudokuCell> hintCache_;
  bool completed_ = false;
  double lastSelectTime = -1000;
  bool isGuide = false;
  int guideStep = 0;
  SudokuCell guideCellPos;
  int guideAnswer = 0;
  SudokuGuideTarget guideTarget_;
};

}  // namespace Sudoku
