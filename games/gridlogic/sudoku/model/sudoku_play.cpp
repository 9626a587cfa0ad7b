/*
 * Keeps the rules of play for one board. An entry goes to the selected cell, so SelectCell has to
 * come before InputNumber; Hint makes both calls itself. The codes in levelInfo record what is
 * solved, while shown_ holds the digit on display, which may be wrong, and tints, inks and
 * completion are worked out from this state. While the guide runs, SelectCell and InputNumber
 * accept just the step it asks for and then move it on.
 */
#include "games/gridlogic/sudoku/model/sudoku_play.h"

#include <algorithm>

namespace Sudoku {

namespace {

template <class F>
void ForEachPeerGroup(SudokuCell pos, F f) {
  // The row, the column and the box of the cell, each as a list of nine cells.
  std::array<SudokuCell, kSize> row, col, box;
  const int b = pos.Box();
  for (int i = 0; i < kSize; ++i) {
    row[static_cast<std::size_t>(i)] = {pos.row, i};
    col[static_cast<std::size_t>(i)] = {i, pos.column};
    box[static_cast<std::size_t>(i)] = {b / 3 * 3 + i / 3, b % 3 * 3 + i % 3};
  }
  f(row);
  f(col);
  f(box);
}

}  // namespace

void SudokuPlay::BuildBoard(const SudokuGrid& level) {
  levelInfo = level;
  for (int i = 0; i < kCells; ++i) {
    const int code = Code(SudokuCell::OfIndex(i));
    shown_[static_cast<std::size_t>(i)] = code <= 9 ? code : 0;
  }
  hint_.fill(false);
  region_.fill(false);
  hintCache_.clear();
  selectedPos_.reset();
}

void SudokuPlay::ReloadData(const SudokuGrid& level) {
  completed_ = false;
  isGuide = false;
  BuildBoard(level);
}

bool SudokuPlay::Reset(const SudokuGrid& level) {
  if (completed_) return false;
  ReloadData(level);
  return true;
}

SudokuPlay::Select SudokuPlay::SelectCell(SudokuCell pos, double now) {
  if (!isGuide) {
    // A second tap on the same cell within half a second clears it through InputNumber(0), which
    // also turns a solved code back to open. A hint cell keeps its digit, though the tap still
    // reports DoubleTap.
    if (now - lastSelectTime <= doubleClickTime && selectedPos_ && *selectedPos_ == pos) {
      lastSelectTime = now;
      if (!IsHintCell(pos)) InputNumber(0, false);
      return Select::DoubleTap;
    }
    lastSelectTime = now;
  } else if (guideStep % 2 == 0 || !(pos == guideCellPos)) {
    return Select::Ignored;
  }
  selectedPos_ = pos;
  TintSelection(pos);
  if (isGuide) NextGuideStep();
  return Select::Selected;
}

void SudokuPlay::TintSelection(SudokuCell pos) {
  region_.fill(false);
  ForEachPeerGroup(pos, [&](const auto& cells) {
    for (const SudokuCell c : cells) {
      if (!IsHintCell(c)) region_[static_cast<std::size_t>(c.Index())] = true;
    }
  });
}

SudokuTint SudokuPlay::TintOf(SudokuCell c) const {
  if (IsHintCell(c)) return SudokuTint::Hint;
  if (selectedPos_ && *selectedPos_ == c) return SudokuTint::Select;
  if (region_[static_cast<std::size_t>(c.Index())]) return SudokuTint::Region;
  return SudokuTint::Normal;
}

// Duplicates are judged on the digits shown, not on the answers, so a wrong digit with no twin in
// its row, column or box gets the Input ink, and a given turns Wrong when an entry repeats it.
SudokuInk SudokuPlay::InkOf(SudokuCell c) const {
  const int digit = Shown(c);
  if (digit == 0) return SudokuInk::Normal;
  bool duplicate = false;
  ForEachPeerGroup(c, [&](const auto& cells) {
    for (const SudokuCell other : cells) {
      if (!(other == c) && Shown(other) == digit) duplicate = true;
    }
  });
  if (duplicate) return SudokuInk::Wrong;
  return Code(c) > 10 ? SudokuInk::Input : SudokuInk::Normal;
}

// A wrong digit leaves its code open, so a full board is not yet a complete one.
bool SudokuPlay::IsComplete() const {
  for (const auto& row : levelInfo) {
    for (const int code : row) {
      if (IsOpen(code)) return false;
    }
  }
  return true;
}

bool SudokuPlay::LineHasOpen(int kind, SudokuCell pos) const {
  bool open = false;
  int group = 0;
  ForEachPeerGroup(pos, [&](const auto& cells) {
    if (group++ != kind) return;
    for (const SudokuCell c : cells) open = open || IsOpen(Code(c));
  });
  return open;
}

SudokuInput SudokuPlay::InputNumber(int n, bool fromHint) {
  SudokuInput result;
  if (completed_) return result;
  if (isGuide && (guideStep % 2 == 1 || n != guideAnswer)) return result;
  if (!selectedPos_) return result;
  const SudokuCell pos = *selectedPos_;
  if (!fromHint && IsHintCell(pos)) return result;
  result.applied = true;
  const int code = Code(pos);
  if (code > 9) {
    int& shown = shown_[static_cast<std::size_t>(pos.Index())];
    // Entering the digit already shown empties the cell, just as 0 does. With code 17, entering 3
    // shows 3 and leaves 17; entering 7 makes it 27; entering 7 again shows nothing and brings
    // back 17.
    if (n != shown && n != 0) {
      shown = n;
      result.sound = !fromHint;
    } else {
      shown = 0;
      n = 0;
    }
    const int answer = AnswerOf(code);
    if (n == answer) {
      CodeRef(pos) = n + 20;
      result.correct = true;
      // Asked after the code has become 20 plus the digit, since LineHasOpen looks at the entered
      // cell too and would otherwise find it open.
      result.rowDone = !LineHasOpen(0, pos);
      result.columnDone = !LineHasOpen(1, pos);
      result.boxDone = !LineHasOpen(2, pos);
      if (IsComplete()) {
        completed_ = true;
        result.completed = true;
      }
    } else {
      CodeRef(pos) = answer + 10;
    }
  }
  if (isGuide) NextGuideStep();
  return result;
}

std::optional<SudokuCell> SudokuPlay::Hint(kit::Random& random, double now, SudokuInput* input) {
  if (completed_) return std::nullopt;
  std::vector<SudokuCell> open;
  for (int i = 0; i < kCells; ++i) {
    if (IsOpen(Code(SudokuCell::OfIndex(i)))) open.push_back(SudokuCell::OfIndex(i));
  }
  if (open.empty()) return std::nullopt;
  const SudokuCell cell = open[random.Index(open.size())];
  hintCache_.push_back(cell);
  // Marked before SelectCell: if this same cell was selected within the last half second, the call
  // counts as a double tap, and the mark keeps that from clearing the cell.
  hint_[static_cast<std::size_t>(cell.Index())] = true;
  region_[static_cast<std::size_t>(cell.Index())] = false;
  SelectCell(cell, now);
  const SudokuInput entered = InputNumber(AnswerOf(Code(cell)), true);
  if (input) *input = entered;
  return cell;
}

void SudokuPlay::StartGuide() {
  isGuide = true;
  NextGuideStep();
}

void SudokuPlay::NextGuideStep() {
  ++guideStep;
  if (guideStep > 4) {
    guideTarget_ = {SudokuGuideTarget::Kind::Tips, {}, 0};
    return;
  }
  if (guideStep % 2 == 1) {
    // The scan starts at the bottom row and takes the first open cell from the left. By step 3 the
    // cell of step 1 is solved, so the same scan finds the next one.
    for (int r = kSize - 1; r >= 0; --r) {
      for (int c = 0; c < kSize; ++c) {
        if (IsOpen(Code({r, c}))) {
          guideCellPos = {r, c};
          guideAnswer = AnswerOf(Code({r, c}));
          guideTarget_ = {SudokuGuideTarget::Kind::Cell, guideCellPos, guideAnswer};
          return;
        }
      }
    }
    guideTarget_ = {};
    return;
  }
  guideTarget_ = {SudokuGuideTarget::Kind::Number, guideCellPos, guideAnswer};
}

std::vector<std::vector<SudokuCell>> SudokuPlay::RowSweep(SudokuCell pos) {
  std::vector<std::vector<SudokuCell>> steps;
  // Goes on until both ends are passed. From column 2 the steps are 2 and 2, 1 and 3, 0 and 4,
  // then 5 to 8 singly.
  for (int i = 0; pos.column - i >= 0 || pos.column + i < kSize; ++i) {
    std::vector<SudokuCell> step;
    if (pos.column - i >= 0) step.push_back({pos.row, pos.column - i});
    if (pos.column + i < kSize) step.push_back({pos.row, pos.column + i});
    steps.push_back(step);
  }
  return steps;
}

std::vector<std::vector<SudokuCell>> SudokuPlay::ColumnSweep(SudokuCell pos) {
  std::vector<std::vector<SudokuCell>> steps;
  for (int i = 0; pos.row - i >= 0 || pos.row + i < kSize; ++i) {
    std::vector<SudokuCell> step;
    if (pos.row - i >= 0) step.push_back({pos.row - i, pos.column});
    if (pos.row + i < kSize) step.push_back({pos.row + i, pos.column});
    steps.push_back(step);
  }
  return steps;
}

std::vector<std::vector<SudokuCell>> SudokuPlay::BoxSweep(SudokuCell pos) {
  std::vector<SudokuCell> near, far;
  const int b = pos.Box();
  for (int i = 0; i < kSize; ++i) {
    // A limit of 2 takes in diagonal neighbours, at about 1.41. From a corner of the box four
    // cells are near and five far; from its centre all nine are near and the second step is empty.
    const SudokuCell c{b / 3 * 3 + i / 3, b % 3 * 3 + i % 3};
    (SudokuCell::Distance(c, pos) < 2 ? near : far).push_back(c);
  }
  return {near, far};
}

}  // namespace Sudoku
