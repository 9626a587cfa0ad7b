// The block-fitting game's records: a chapter of levels as the packs and the tools' chapter
// files store it, a level's grid of cell values, and a piece cut out of it. Reading a level
// checks everything the game relies on and gives the reason for a refusal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "games/kit/model/section_reader.h"

namespace Blocks {

// Cell values shared by the whole game.
inline constexpr int STATUS_NO_CELL = -1;     // not a board cell; in a piece's box: no cell
inline constexpr int STATUS_NOT_TAKED = 0;    // a free board cell of a working grid
inline constexpr int STATUS_TAKED_START = 1;  // the first piece index

// Growth and outline directions.
inline constexpr int DIRECTION_LEFT = 1;    // column - 1
inline constexpr int DIRECTION_BOTTOM = 2;  // row - 1
inline constexpr int DIRECTION_RIGHT = 3;   // column + 1
inline constexpr int DIRECTION_TOP = 4;     // row + 1

// The board side of the game's scene and of the generator's shapes.
inline constexpr int kDefaultCellCount = 9;
// The largest board side a level may have: the scene lays out at most this many cells a side.
inline constexpr int kMaxCellCount = 16;

// Rows of cell values; row 0 is the bottom row, column 0 the left column.
using CellGrid = std::vector<std::vector<int>>;

// A cell index: the board row (from the bottom) and column (from the left).
struct CellIndex {
  int row = 0;
  int column = 0;
  friend constexpr bool operator==(CellIndex, CellIndex) = default;
};

// One level: a square grid of cell values, stored row by row from row 0. A board cell holds the
// index of the piece that covers it in the solution; cells off the board hold STATUS_NO_CELL.
class BlocksLevelData {
 public:
  std::vector<int> cellsStatusArray;

  // The grid as rows, built from the stored array on first use and kept. The side is the square
  // root of the array's length, truncated; values past side x side are not used.
  const CellGrid& getCellsStatus() const;
  // Keeps the grid and replaces the stored array by its values row by row.
  void setCellsStatus(CellGrid cellsStatus);

  int Side() const { return static_cast<int>(getCellsStatus().size()); }

 private:
  mutable std::optional<CellGrid> cellsStatus_;
};

struct BlocksChapterData {
  int chapterIndex = 0;
  std::vector<BlocksLevelData> levels;

  const std::vector<BlocksLevelData>& getLevels() const { return levels; }
  void setLevels(std::vector<BlocksLevelData> l) { levels = std::move(l); }
  int getChapterIndex() const { return chapterIndex; }
  void setChapterIndex(int index) { chapterIndex = index; }
};

// One piece as the game uses it: the smallest box that holds its cells, with the place of the
// box's bottom-left cell in the solution.
struct BlocksPiece {
  CellGrid cellsStatus;  // rowCount rows of columnCount values: pieceIndex or STATUS_NO_CELL
  int rowCount = 0;
  int columnCount = 0;
  int pieceIndex = 0;
  int correctRow = 0;
  int correctColumn = 0;

  const CellGrid& getCellsStatus() const { return cellsStatus; }
  int getPieceIndex() const { return pieceIndex; }
  int getRowCount() const { return rowCount; }
  int getColumnCount() const { return columnCount; }
  int getCorrectRow() const { return correctRow; }
  int getCorrectColumn() const { return correctColumn; }
  CellIndex Correct() const { return {correctRow, correctColumn}; }
  void setCorrectPosition(int row, int column) {
    correctRow = row;
    correctColumn = column;
  }
  // The number of the piece's cells.
  int CellTotal() const;
};

// Empty when the record's stored array can be a grid: a non-empty square of at most
// kMaxCellCount cells a side. Otherwise why not.
std::string CheckGridShape(const BlocksLevelData& level);
// Empty when the level can be played: a square grid, values -1 or piece indices only (a stored
// 0 would be a board cell no piece covers), at least one piece, and every piece's cells
// connected through their sides. Otherwise why not.
std::string CheckLevel(const BlocksLevelData& level);

// Reads one level record ({"cellsStatusArray": [...]}) and checks it; nullopt and the reason
// when it is refused. `playable` false checks only the grid's shape (the tools open levels that
// are still being drawn).
std::optional<BlocksLevelData> ReadLevelRecord(const nlohmann::json& record, std::string* reason,
                                               bool playable = true);

// One level of a section's pack (an element of its "levels"), read and checked for play.
kit::Parsed<BlocksLevelData> ParseLevel(const kit::LevelSource& source);

// Reads a chapter text ({"chapterIndex": n, "levels": [...]}) for the tools: nullopt and the
// reason when the text is not a chapter or one of its levels is not a grid.
std::optional<BlocksChapterData> ParseChapter(std::string_view text, std::string* reason);

// The chapter's text, compact, one level per line.
std::string WriteChapter(const BlocksChapterData& chapter);

}  // namespace Blocks
