// TangramLevelSelector: the chapter assembly of the tangram tools. A working list of levels,
// filled by the random generator or from a chapter file; ticks on positions (swapping or moving
// levels leaves the ticks where they were); reordering; one level at a time redrawn in the
// editor; and the save of exactly 50 or 100 ticked levels, in list order, as a chapter file.
// It can also re-run the level conversion over a stored chapter file.
//
// The text entries' contents come in as text; one that is no whole number stops its handler
// before anything changes. Level numbers on screen count from 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/shapes/tangram/model/tangram_chapter_files.h"
#include "games/shapes/tangram/model/tangram_generator.h"

namespace Tangram {

class TangramLevelSelector {
 public:
  static inline const std::string kNoChapter = "本地没有该章节数据";
  static inline const std::string kSaved = "保存成功";
  static inline const std::string kSaveFailed = "保存失败";
  static inline const std::string kPickFiftyOrHundred = "请选择50或者100个关卡";

  TangramLevelSelector(TangramLevelGenerator& levelGenerator, const TangramChapterFiles& files)
      : levelGenerator_(levelGenerator), files_(files) {}

  std::vector<LevelData> levels;
  // Ticked positions, in the order they were ticked, without repeats.
  std::vector<int> selectedIndex;
  int modifyIndex = 0;
  // The editor panel is shown (the list panel hidden).
  bool modifyPanelShown = false;
  // The last message, and how many times the list was refilled (the views rebuild on a change).
  std::string toast;
  int refills = 0;

  // Button handlers, with the text entries they read.
  void generateNewData(const std::string& pieceCount);
  void loadData(const std::string& chapterCount);
  void convertLevelData(const std::string& chapterCount);
  void save(const std::string& chapterCount);
  void showOnlySelected();
  void selectFront50() { selectFront(50); }
  void selectFront100() { selectFront(100); }
  void clear();
  void exchange(const std::string& oriIndex, const std::string& newIndex);
  void insert(const std::string& oriIndex, const std::string& newIndex);

  // The rows and the editor.
  void modifyItem(int index);
  void modifyComplete(const LevelData& levelData);
  void modifyBack();
  void onChecked(int idx, bool selected);
  bool IsSelected(int idx) const;
  // The chapter `save` writes: the ticked levels in list order, none unless exactly 50 or 100
  // positions are ticked.
  std::optional<TangramChapterData> ChapterOfSelected(int chapterIndex) const;
  std::string SelectedCountText() const { return std::to_string(selectedIndex.size()); }

  LogLine log;

 private:
  void selectFront(int count);
  // The chapter file of the number in the text entry; none (with the toast) without one.
  std::optional<TangramChapterData> LoadChapter(const std::string& chapterCount);
  void showToast(const std::string& message) { toast = message; }
  void refill() { ++refills; }
  void Log(const std::string& line) const {
    if (log) log(line);
  }

  TangramLevelGenerator& levelGenerator_;
  const TangramChapterFiles& files_;
};

// A whole number from a text entry, or none.
std::optional<int> ParseWholeNumber(const std::string& text);

}  // namespace Tangram
