/*
 * Keeps the designer's working list in `levels` and the ticks on it in `selectedIndex`, which
 * holds positions rather than levels. Handlers check their text or index first, then change the
 * list, then call `refill`, whose counter tells the views to rebuild. Both `loadData` and
 * `convertLevelData` read a stored chapter through `LoadChapter`, but the second rewrites the file
 * and leaves the working list alone. Saving goes through `ChapterOfSelected`, which turns the
 * ticks back into a chapter in list order.
 */
#include "games/shapes/tangram/model/tangram_selector.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace Tangram {

// Trims spaces and tabs at both ends and then needs the rest to be one number: " +12 " gives 12
// and "-3" gives -3, while "12a", blank text and a value too large for int give none.
std::optional<int> ParseWholeNumber(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  if (begin == end) return std::nullopt;
  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  // `from_chars` takes a minus sign but no plus, so the plus is stepped over by hand. A lone "+"
  // leaves an empty range, which `from_chars` reports as an error.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

void TangramLevelSelector::generateNewData(const std::string& pieceCount) {
  const std::optional<int> n = ParseWholeNumber(pieceCount);
  if (!n) return;
  TangramLevelGenerator::Report report;
  TangramChapterData chapter = levelGenerator_.generate(*n, TangramLevelGenerator::kChapterLevels,
                                                        100 * TangramLevelGenerator::kChapterLevels, &report);
  if (report.gaveUp) {
    showToast("生成" + std::to_string(chapter.levels.size()) + "个关卡后放弃");
  }
  // Also reached after giving up, so the levels made until then are kept. They go at the end,
  // which leaves existing positions, and so the ticks, unchanged.
  levels.insert(levels.end(), chapter.levels.begin(), chapter.levels.end());
  refill();
}

std::optional<TangramChapterData> TangramLevelSelector::LoadChapter(const std::string& chapterCount) {
  const std::optional<int> c = ParseWholeNumber(chapterCount);
  if (!c) return std::nullopt;
  std::string why;
  std::optional<TangramChapterData> chapter = files_.LoadGeneratedChapter(*c, &why);
  if (!chapter) {
    Log(why);
    // A file that is there but cannot be read is named, so the designer knows it was kept.
    showToast(std::filesystem::exists(files_.PathOf(*c)) ? why : std::string(kNoChapter));
  }
  return chapter;
}

void TangramLevelSelector::loadData(const std::string& chapterCount) {
  std::optional<TangramChapterData> chapter = LoadChapter(chapterCount);
  if (!chapter) return;
  levels = std::move(chapter->levels);
  // The old ticks pointed into the replaced list. Ticking the whole new list means a loaded
  // chapter of 50 or 100 can be saved again at once.
  selectedIndex.clear();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) selectedIndex.push_back(i);
  refill();
}

void TangramLevelSelector::convertLevelData(const std::string& chapterCount) {
  std::optional<TangramChapterData> chapter = LoadChapter(chapterCount);
  if (!chapter) return;
  std::vector<int> failed;
  for (std::size_t i = 0; i < chapter->levels.size(); ++i) {
    Log("++++++++++++++++++第几个关卡 " + std::to_string(i));
    LevelData& level = chapter->levels[i];
    // A failed level does not stop the run: its position, counted from 0, is logged after the
    // chapter has been written.
    if (!TangramLevelGenerator::convertLevelData(level, level.GridSize(), log)) failed.push_back(static_cast<int>(i));
  }
  showToast(files_.SaveGeneratedChapter(*chapter) ? kSaved : kSaveFailed);
  for (int i : failed) Log("转换失败关卡:" + std::to_string(i));
}

std::optional<TangramChapterData> TangramLevelSelector::ChapterOfSelected(int chapterIndex) const {
  if (selectedIndex.size() != 50 && selectedIndex.size() != 100) return std::nullopt;
  // Ticks are kept in the order they were made, so a copy is sorted: ticks 7, 2, 5 are written as
  // 2, 5, 7.
  std::vector<int> ticked = selectedIndex;
  std::sort(ticked.begin(), ticked.end());
  TangramChapterData chapter;
  chapter.chapterIndex = chapterIndex;
  for (int i : ticked) {
    // `onChecked` takes positions without a range test, so they are tested here. One position
    // outside the list refuses the whole chapter, since skipping it would break the count of 50 or
    // 100.
    if (i < 0 || static_cast<std::size_t>(i) >= levels.size()) return std::nullopt;
    chapter.levels.push_back(levels[static_cast<std::size_t>(i)]);
  }
  return chapter;
}

void TangramLevelSelector::save(const std::string& chapterCount) {
  if (selectedIndex.size() != 50 && selectedIndex.size() != 100) {
    showToast(kPickFiftyOrHundred);
    return;
  }
  const std::optional<int> c = ParseWholeNumber(chapterCount);
  if (!c) return;
  std::optional<TangramChapterData> chapter = ChapterOfSelected(*c);
  std::string why;
  const bool saved = chapter && files_.SaveGeneratedChapter(*chapter, &why);
  if (!saved) Log(why);
  showToast(saved ? kSaved : kSaveFailed);
}

void TangramLevelSelector::showOnlySelected() {
  // Runs from the back because an erase shifts the later positions, which are already done, and
  // the ticks still to be read stay right. With 4 levels and ticks 0 and 2 it erases 3, then 1.
  // The ticks are renumbered after the loop, since `IsSelected` needs the old ones.
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    if (!IsSelected(i)) levels.erase(levels.begin() + i);
  }
  selectedIndex.clear();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) selectedIndex.push_back(i);
  refill();
}

void TangramLevelSelector::selectFront(int count) {
  selectedIndex.clear();
  // A short list is ticked whole: asking for 50 of 30 levels gives 30 ticks, which `save` turns
  // down.
  for (int i = 0; i < std::min(count, static_cast<int>(levels.size())); ++i) selectedIndex.push_back(i);
  refill();
}

void TangramLevelSelector::clear() {
  levels.clear();
  selectedIndex.clear();
  refill();
}

void TangramLevelSelector::exchange(const std::string& oriIndex, const std::string& newIndex) {
  const std::optional<int> a = ParseWholeNumber(oriIndex), b = ParseWholeNumber(newIndex);
  if (!a || !b) return;
  const int n = static_cast<int>(levels.size());
  // Entries count from 1, so 1 to n is valid and becomes 0 to n - 1 below. An empty list lets no
  // number through.
  if (*a < 1 || *a > n || *b < 1 || *b > n) return;
  std::swap(levels[static_cast<std::size_t>(*a - 1)], levels[static_cast<std::size_t>(*b - 1)]);
  refill();
}

// Moves a level to just before the one that had the number `newIndex`. With A B C D, moving 4 to 2
// gives A D B C, and moving 1 to 3 gives B A C D. Moving down by one therefore changes nothing.
void TangramLevelSelector::insert(const std::string& oriIndex, const std::string& newIndex) {
  const std::optional<int> a = ParseWholeNumber(oriIndex), b = ParseWholeNumber(newIndex);
  if (!a || !b) return;
  const int n = static_cast<int>(levels.size());
  if (*a < 1 || *a > n || *b < 1 || *b > n) return;
  const int from = *a - 1, to = *b - 1;
  if (to < from) {
    LevelData moved = levels[static_cast<std::size_t>(from)];
    levels.erase(levels.begin() + from);
    levels.insert(levels.begin() + to, std::move(moved));
  } else if (from < to) {
    LevelData moved = levels[static_cast<std::size_t>(from)];
    // Inserting first keeps `from` valid, because the new copy lands behind it. In the upward
    // branch the erase comes first for the same reason: inserting in front would shift `from`.
    levels.insert(levels.begin() + to, std::move(moved));
    levels.erase(levels.begin() + from);
  }
  refill();
}

void TangramLevelSelector::modifyItem(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return;
  modifyIndex = index;
  modifyPanelShown = true;
}

void TangramLevelSelector::modifyComplete(const LevelData& levelData) {
  modifyPanelShown = false;
  // The list may have been shortened while the editor was open, so the stored position is tested
  // again before it is overwritten.
  if (modifyIndex >= 0 && static_cast<std::size_t>(modifyIndex) < levels.size()) levels[static_cast<std::size_t>(modifyIndex)] = levelData;
  refill();
}

void TangramLevelSelector::modifyBack() { modifyPanelShown = false; }

void TangramLevelSelector::onChecked(int idx, bool selected) {
  // The search keeps a position from being stored twice; `save` goes by the size of the list, so a
  // repeat would count as another level.
  auto it = std::find(selectedIndex.begin(), selectedIndex.end(), idx);
  if (!selected) {
    if (it != selectedIndex.end()) selectedIndex.erase(it);
  } else if (it == selectedIndex.end()) {
    selectedIndex.push_back(idx);
  }
  Log("=======" + std::to_string(idx) + " " + (selected ? "True" : "False"));
}

bool TangramLevelSelector::IsSelected(int idx) const {
  return std::find(selectedIndex.begin(), selectedIndex.end(), idx) != selectedIndex.end();
}

}  // namespace Tangram
