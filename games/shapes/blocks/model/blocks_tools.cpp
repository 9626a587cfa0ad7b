/*
 * Works on the level tools' data without drawing anything: a list of levels with ticks, and one
 * grid under edit. Typed text passes through ReadWholeNumber, and a number that cannot be used
 * leaves the list or grid as it was. Ticks are positions in the list, not marks on the levels, so
 * code that removes levels must rebuild them. The editor works on its own copy of a grid, which
 * the caller has to put back into the list.
 */
#include "games/shapes/blocks/model/blocks_tools.h"

#include <algorithm>
#include <charconv>

namespace Blocks {

std::string ChapterFileName(int chapterIndex) { return "BlocksChapterData_" + std::to_string(chapterIndex) + ".json"; }

// Strips spaces at both ends and requires the parse to consume all the rest: " 12 " gives 12,
// while "12a", an empty text and a number too large for an int give nullopt. Negative numbers
// pass, so callers check the range themselves.
std::optional<int> ReadWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a minus sign but not a plus sign, so a leading plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

Rgba getColor(int cellStatus) {
  if (cellStatus == STATUS_NO_CELL) return Rgba{0, 0, 0, 255};
  // Piece index 1 takes the first entry of kPieceColours. A free cell (0) and an index past the
  // table both fall through to grey.
  if (cellStatus >= 1 && cellStatus <= static_cast<int>(kPieceColours.size())) {
    return *parseColorStr(kPieceColours[static_cast<std::size_t>(cellStatus - 1)]);
  }
  return Rgba{128, 128, 128, 255};
}

std::string BlocksLevelSelector::generateNewData(BlocksLevelGenerator& generator, std::string_view pieceCount, std::string_view shapeIndex) {
  const std::optional<int> n = ReadWholeNumber(pieceCount);
  if (!n) return {};
  const int shape = ReadWholeNumber(shapeIndex).value_or(kRandomShape);
  // New levels go to the end, so the ticks already set keep pointing at the same levels; the new
  // ones start unticked.
  BlocksLevelGenerator::Batch batch = generator.generate(*n, shape);
  for (auto& level : batch.levels) levels.push_back(std::move(level));
  return batch.gaveUp;
}

void BlocksLevelSelector::Load(const BlocksChapterData& chapter) {
  levels = chapter.levels;
  selectedIndex.clear();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) selectedIndex.push_back(i);
}

std::optional<BlocksChapterData> BlocksLevelSelector::ChapterToSave(std::string_view chapterNumber, std::string* message) const {
  if (selectedIndex.size() != 50 && selectedIndex.size() != 100) {
    if (message) *message = std::string(kSelectFiftyText);
    return std::nullopt;
  }
  const std::optional<int> c = ReadWholeNumber(chapterNumber);
  if (!c) {
    // An empty message tells the caller to stay silent, unlike a wrong number of ticks, which has
    // a text to show.
    if (message) message->clear();
    return std::nullopt;
  }
  // Sorts a copy, so the ticking order is kept: ticks made as 7, 2, 5 save levels 2, 5, 7.
  std::vector<int> ticked = selectedIndex;
  std::sort(ticked.begin(), ticked.end());
  BlocksChapterData chapter;
  chapter.chapterIndex = *c;
  for (int position : ticked) chapter.levels.push_back(levels[static_cast<std::size_t>(position)]);
  return chapter;
}

void BlocksLevelSelector::showOnlySelected() {
  // Runs from the end because an erase shifts the positions after it; going forward, the ticks
  // still to be tested would no longer match their levels.
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i)
    if (!IsTicked(i)) levels.erase(levels.begin() + i);
  selectedIndex.clear();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) selectedIndex.push_back(i);
}

void BlocksLevelSelector::selectFront(int count) {
  selectedIndex.clear();
  const int n = std::min(count, static_cast<int>(levels.size()));
  for (int i = 0; i < n; ++i) selectedIndex.push_back(i);
}

void BlocksLevelSelector::clear() {
  levels.clear();
  selectedIndex.clear();
}

// Swaps the levels only. Ticks stay at their positions, so a tick on one of the two now marks the
// other level.
bool BlocksLevelSelector::exchange(std::string_view first, std::string_view second) {
  const auto a = ReadWholeNumber(first), b = ReadWholeNumber(second);
  const int count = static_cast<int>(levels.size());
  if (!a || !b || *a < 1 || *b < 1 || *a > count || *b > count) return false;
  std::swap(levels[static_cast<std::size_t>(*a - 1)], levels[static_cast<std::size_t>(*b - 1)]);
  return true;
}

bool BlocksLevelSelector::insert(std::string_view from, std::string_view to) {
  const auto a = ReadWholeNumber(from), b = ReadWholeNumber(to);
  const int count = static_cast<int>(levels.size());
  if (!a || !b || *a < 1 || *b < 1 || *a > count || *b > count) return false;
  const int f = *a - 1, t = *b - 1;
  if (t < f) {
    BlocksLevelData moved = std::move(levels[static_cast<std::size_t>(f)]);
    levels.erase(levels.begin() + f);
    levels.insert(levels.begin() + t, std::move(moved));
  } else if (f < t) {
    // Put in at `to`, then taken out of `from`: it ends just before the level that was at `to`.
    BlocksLevelData moved = levels[static_cast<std::size_t>(f)];
    // With A B C D E, moving 1 to 4 gives A B C A D E here and B C A D E after the erase.
    levels.insert(levels.begin() + t, std::move(moved));
    levels.erase(levels.begin() + f);
  }
  return true;
}

// Adds a position only when it is absent, which keeps the length of selectedIndex equal to the
// number of ticked levels.
void BlocksLevelSelector::SetTicked(int position, bool ticked) {
  auto it = std::find(selectedIndex.begin(), selectedIndex.end(), position);
  if (!ticked && it != selectedIndex.end()) selectedIndex.erase(it);
  if (ticked && it == selectedIndex.end()) selectedIndex.push_back(position);
}

bool BlocksLevelSelector::IsTicked(int position) const {
  return std::find(selectedIndex.begin(), selectedIndex.end(), position) != selectedIndex.end();
}

int BlocksLevelModify::maxCellValue(const CellGrid& grid) {
  // Starting from 0 means a grid holding only STATUS_NO_CELL gives 0, and Choices then offers just
  // STATUS_NO_CELL.
  int best = 0;
  for (const auto& row : grid)
    for (int v : row) best = std::max(best, v);
  return best;
}

void BlocksLevelModify::refresh(int index, const CellGrid& grid) {
  itemIndex = index;
  oriCellsStatus = grid;
  copyedCellsStatus = grid;
  maxCellStatus = std::min(maxCellValue(grid), kMaxColours);
  currenModifyCellStatus = 1;
}

// Leaves itemIndex alone, so the new grid still belongs to the level that was opened.
bool BlocksLevelModify::setCellCount(std::string_view cellCount, std::string_view colorCount) {
  const auto n = ReadWholeNumber(cellCount), k = ReadWholeNumber(colorCount);
  if (!n || !k || *n < 1 || *n > kMaxCellCount || *k < 1 || *k > kMaxColours) return false;
  copyedCellsStatus.assign(static_cast<std::size_t>(*n), std::vector<int>(static_cast<std::size_t>(*n), STATUS_NO_CELL));
  oriCellsStatus = copyedCellsStatus;
  maxCellStatus = *k;
  currenModifyCellStatus = 1;
  return true;
}

void BlocksLevelModify::clear() {
  for (auto& row : copyedCellsStatus) std::fill(row.begin(), row.end(), STATUS_NO_CELL);
  currenModifyCellStatus = 1;
}

void BlocksLevelModify::changeCellStatusToCurrentModify(int index) {
  const int n = Side();
  // The test for an empty grid also protects the division below. On a side of 9, index 20 is row
  // 2, column 2.
  if (n == 0 || index < 0 || index >= n * n) return;
  copyedCellsStatus[static_cast<std::size_t>(index / n)][static_cast<std::size_t>(index % n)] = currenModifyCellStatus;
}

std::vector<int> BlocksLevelModify::Choices() const {
  std::vector<int> values;
  for (int v = 1; v <= maxCellStatus; ++v) values.push_back(v);
  values.push_back(STATUS_NO_CELL);
  return values;
}

}  // namespace Blocks
