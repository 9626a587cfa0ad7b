/*
 * Runs a level by keeping, per cell, the stored total minus the lines drawn. Line changes arrive
 * through the two line hooks, which adjust that count and pass it to AfterCountChange; only a
 * count that reaches 0 leads to the full win check. Hints compare the drawn lines with the stored
 * solution and go through the same board calls as other lines, so a hint can finish the level.
 */
#include "games/linelink/numberlink/model/rules.h"

#include <algorithm>

namespace NumberLink {

// None is sent as well, which lets a listener clear an earlier message.
void NumberLinkGame::SendGameMessage(LinkError error) {
  if (gameMesssageEvent) gameMesssageEvent(error);
}

void NumberLinkGame::SetLevelData(std::optional<NumberLinkLevel> level) {
  levelData = std::move(level);
  ResetLevel();
}

void NumberLinkGame::ResetLevel() {
  SendGameMessage(LinkError::None);
  if (!levelData) {
    ClearBoard();
    return;
  }
  // The size comes first: the one-argument IndexToPoint and Inside below work on the board's
  // current size.
  SetCellSize(levelData->size);
  numberValueHintDict.clear();
  noZeroPointList.clear();
  for (const NumberValue& record : levelData->hints) {
    const Point cell = IndexToPoint(record.index);
    if (!Inside(cell)) continue;
    // If a cell is recorded twice, the last record becomes its solution, and the list below still
    // holds it once.
    numberValueHintDict[cell] = record;
    if (std::find(noZeroPointList.begin(), noZeroPointList.end(), cell) == noZeroPointList.end()) {
      noZeroPointList.push_back(cell);
    }
    CreateNumberItem(cell.x, cell.y);
    SetItemValue(cell, record.GetTotal());
  }
  gameState = GameState::Started;
  ++revision;
}

// A cell numbered 3 with two lines shows 1; the third line brings it to 0 and starts the win
// check, and a fourth would make it -1.
void NumberLinkGame::OnLineAdded(const Point& p, Side side) {
  BaseGameLevel::OnLineAdded(p, side);
  if (playSound) playSound(kSoundLineAdded);
  SetItemValue(p, GetItemValue(p) - 1);
  AfterCountChange(p);
}

void NumberLinkGame::OnLineRemoved(const Point& p, Side side) {
  BaseGameLevel::OnLineRemoved(p, side);
  SetItemValue(p, GetItemValue(p) + 1);
  AfterCountChange(p);
}

void NumberLinkGame::OnNumberTouched() {
  if (playSound) playSound(kSoundNumberTouched);
}

// Keeps noZeroPointList in step with the counts. Negative counts belong in it too, so a hint can
// pick an over-filled cell and take lines away.
void NumberLinkGame::AfterCountChange(const Point& p) {
  ++revision;
  auto it = std::find(noZeroPointList.begin(), noZeroPointList.end(), p);
  if (GetItemValue(p) != 0) {
    if (it == noZeroPointList.end()) noZeroPointList.push_back(p);
    CheckLineLimit();
  } else {
    if (it != noZeroPointList.end()) noZeroPointList.erase(it);
    CheckLevel();
  }
}

// Looks at the whole board, so an over-filled cell is still reported when the change was
// elsewhere.
bool NumberLinkGame::HasNegativeValue() const {
  return std::any_of(itemValueArray.begin(), itemValueArray.end(), [](int v) { return v < 0; });
}

bool NumberLinkGame::CheckLineLimit() {
  if (HasNegativeValue()) {
    SendGameMessage(LinkError::LineLimitExceeded);
    return true;
  }
  SendGameMessage(LinkError::None);
  return false;
}

void NumberLinkGame::CheckLevel() {
  if (CheckLineLimit()) {
    Log("Line limit exceeded");
    return;
  }
  bool unfinished = false;
  bool crossed = false;
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      const Point p(x, y);
      if (GetItemValue(p) != 0) {
        unfinished = true;
        // Leaves only this column; later columns are still scanned, so a crossing there can still
        // be reported.
        break;
      }
      if (HasNumber(p) && IsLineCrossed(x, y)) {
        crossed = true;
        unfinished = true;
        break;
      }
    }
  }
  if (!unfinished) {
    if (AreAllNumbersLinked()) {
      // Guards the event against firing again until ResetLevel sets the state back to Started.
      if (gameState != GameState::Ended) {
        gameState = GameState::Ended;
        if (successEvent) successEvent();
      }
    } else {
      Log("Number not all linked");
      SendGameMessage(LinkError::NumberNotAllLinked);
    }
  } else if (crossed) {
    Log("Line crossed");
    SendGameMessage(LinkError::LineCrossed);
  }
}

int NumberLinkGame::DrawnCount(const Point& p, Side side) const {
  auto it = numberValueDict.find(p);
  return it == numberValueDict.end() ? 0 : it->second.GetValue(side);
}

// Brings one side of a cell to its solved count and returns false if it already matches. With 2
// drawn and 1 solved, one line is removed and the other takes the hint colour, which CanRemoveLine
// refuses to remove. With 0 drawn and 2 solved, two hint lines are added.
bool NumberLinkGame::RevealHintSegment(const Point& p, Side side) {
  auto solution = numberValueHintDict.find(p);
  const int s = solution == numberValueHintDict.end() ? 0 : solution->second.GetValue(side);
  const int d = DrawnCount(p, side);
  if (d > s) {
    if (auto partner = FindNeighbour(p, side)) {
      for (int i = 0; i < d - s; ++i) RemoveLine(p, *partner);
      if (s == 1) SetLineColor(p, *partner, LineColour::Hint);
    }
    return true;
  }
  if (d == s) return false;
  auto partner = FindNeighbour(p, side);
  if (!partner) return false;
  for (int i = 0; i < s - d; ++i) AddLine(p, *partner, LineColour::Hint);
  return true;
}

bool NumberLinkGame::CanShowHint() const {
  if (gameState != GameState::Started || !levelData) return false;
  for (const auto& [p, solution] : numberValueHintDict) {
    for (Side side : kSides) {
      if (DrawnCount(p, side) != solution.GetValue(side)) return true;
    }
  }
  return false;
}

bool NumberLinkGame::ShowHint() {
  if (gameState != GameState::Started) return false;
  int changes = 0;
  // Fixed before the loop because the list changes as lines do. For the same reason the chosen
  // cell is copied, not referenced.
  const std::size_t passes = noZeroPointList.size();
  for (std::size_t pass = 0; pass < passes && !noZeroPointList.empty() && changes < hintLimit; ++pass) {
    const Point cell = noZeroPointList[static_cast<std::size_t>(random.Int(0, static_cast<int>(noZeroPointList.size())))];
    for (Side side : kSides) {
      // A change may have won the level.
      if (gameState != GameState::Started) break;
      // The limit counts sides, not lines: a side going from 0 to 2 uses up one change.
      if (RevealHintSegment(cell, side) && ++changes >= hintLimit) break;
    }
  }
  if (changes > 0) return true;
  // Every cell has its count, yet the board is not won: mend the first difference.
  for (const auto& [p, solution] : numberValueHintDict) {
    for (Side side : kSides) {
      if (DrawnCount(p, side) != solution.GetValue(side) && RevealHintSegment(p, side)) return true;
    }
  }
  return false;
}

// Records how many locked lines each pair of cells has, using CanRemoveLine as the test for a
// hint. ResetLevel leaves this record alone, so it can be restored after a restart.
void NumberLinkGame::SaveHint() {
  hintPointLineDict.clear();
  for (const auto& [key, lines] : pointLineDict) {
    const auto count = std::count_if(lines.begin(), lines.end(), [this](const Line& l) { return !CanRemoveLine(l); });
    if (count > 0) hintPointLineDict[key] = static_cast<int>(count);
  }
}

// Adds to whatever is drawn and does not look at existing lines first.
void NumberLinkGame::RestoreHint() {
  for (const auto& [key, count] : hintPointLineDict) {
    for (int i = 0; i < count; ++i) AddLine(key, LineColour::Hint);
  }
}

}  // namespace NumberLink
