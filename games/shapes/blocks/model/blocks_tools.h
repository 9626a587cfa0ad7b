// The level tools' logic: the selector's working list of levels with its ticks (generated in
// batches, loaded from a chapter file, reordered, saved as a chapter of exactly 50 or 100 ticked
// levels) and the editor's working grid. The tools' scene shows them and does the file work.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/model/random.h"
#include "games/shapes/blocks/model/blocks_generator.h"
#include "games/shapes/blocks/model/blocks_layout.h"
#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks {

// The tools' fixed texts.
inline constexpr std::string_view kNoChapterText = "本地没有该章节数据";
inline constexpr std::string_view kSelectFiftyText = "请选择50或者100个关卡";
inline constexpr std::string_view kSavedText = "保存成功";
inline constexpr std::string_view kSaveFailedText = "保存失败";
inline constexpr std::string_view kEdgeText = "边缘";

// The file name of chapter `index` in the tools' folder "Blocks".
std::string ChapterFileName(int chapterIndex);
inline constexpr std::string_view kChapterFolder = "Blocks";

// A whole number typed into a text entry; nullopt for anything else.
std::optional<int> ReadWholeNumber(std::string_view text);

// The colour of a cell value in the previews and the editor: a piece index 1 to 18 from the
// piece colours, STATUS_NO_CELL opaque black, anything else a neutral grey.
Rgba getColor(int cellStatus);

class BlocksLevelSelector {
 public:
  // A level's number on screen is its position + 1.
  std::vector<BlocksLevelData> levels;
  // Ticked positions, in the order they were ticked.
  std::vector<int> selectedIndex;

  // Appends a batch of 50 generated levels. The piece count must be a whole number; an empty or
  // unreadable shape means a random shape per level. Returns the message to show (empty when
  // there is nothing to say).
  std::string generateNewData(BlocksLevelGenerator& generator, std::string_view pieceCount, std::string_view shapeIndex);
  // Replaces the list by the chapter's levels, all ticked.
  void Load(const BlocksChapterData& chapter);
  // The chapter of the ticked levels in list order, or the reason it cannot be saved.
  std::optional<BlocksChapterData> ChapterToSave(std::string_view chapterNumber, std::string* message) const;
  void showOnlySelected();
  void selectFront(int count);
  void clear();
  // Numbers from 1. False, with the list unchanged, when a number is not a level of the list.
  bool exchange(std::string_view first, std::string_view second);
  bool insert(std::string_view from, std::string_view to);
  void SetTicked(int position, bool ticked);
  bool IsTicked(int position) const;
};

class BlocksLevelModify {
 public:
  static constexpr int kMaxColours = 18;

  // Opens a level's grid: the values 1 to its highest piece index are offered, 1 chosen.
  void refresh(int itemIndex, const CellGrid& grid);
  // A new n x n grid of STATUS_NO_CELL with `colorCount` values offered; false (nothing
  // changed) when the numbers are not whole numbers in range.
  bool setCellCount(std::string_view cellCount, std::string_view colorCount);
  // Every cell of the working grid becomes STATUS_NO_CELL.
  void clear();
  // A cell button's number (column + row x side) takes the chosen value.
  void changeCellStatusToCurrentModify(int index);
  void Choose(int cellStatus) { currenModifyCellStatus = cellStatus; }
  // The values offered, in order: 1 to maxCellStatus, then STATUS_NO_CELL.
  std::vector<int> Choices() const;

  static int maxCellValue(const CellGrid& grid);

  int itemIndex = -1;
  int currenModifyCellStatus = 1;
  int maxCellStatus = 0;
  CellGrid oriCellsStatus;
  CellGrid copyedCellsStatus;
  int Side() const { return static_cast<int>(copyedCellsStatus.size()); }
};

}  // namespace Blocks
