/*
 * Reads, checks and writes levels, whose cells are kept as a flat row-by-row array with a square
 * grid derived from it. ReadLevelRecord turns JSON into a level and runs one of two checks:
 * ParseLevel relies on the full one, while ParseChapter asks only for a square of allowed size.
 * The checks return a text in which empty means accepted, and the readers pass the first reason on
 * to the caller. CheckGridShape has to come before getCellsStatus, which assumes a square count.
 */
#include "games/shapes/blocks/model/blocks_level.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace Blocks {

// The grid is built on first use and then kept, so writing to cellsStatusArray afterwards does not
// change it; setCellsStatus updates both. Cell (r, c) is element r * n + c: with 81 cells, (2, 3)
// is element 21.
const CellGrid& BlocksLevelData::getCellsStatus() const {
  if (!cellsStatus_) {
    const int count = static_cast<int>(cellsStatusArray.size());
    const int n = static_cast<int>(std::sqrt(static_cast<float>(count)));
    CellGrid grid(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      grid[static_cast<std::size_t>(i)].assign(cellsStatusArray.begin() + i * n, cellsStatusArray.begin() + i * n + n);
    }
    cellsStatus_ = std::move(grid);
  }
  return *cellsStatus_;
}

void BlocksLevelData::setCellsStatus(CellGrid cellsStatus) {
  cellsStatusArray.clear();
  for (const auto& row : cellsStatus) cellsStatusArray.insert(cellsStatusArray.end(), row.begin(), row.end());
  // Moved last, because the loop above still reads the grid.
  cellsStatus_ = std::move(cellsStatus);
}

int BlocksPiece::CellTotal() const {
  int total = 0;
  for (const auto& row : cellsStatus)
    for (int v : row) total += v >= STATUS_TAKED_START ? 1 : 0;
  return total;
}

std::string CheckGridShape(const BlocksLevelData& level) {
  const std::size_t count = level.cellsStatusArray.size();
  if (count == 0) return "the level has no cells";
  const auto n = static_cast<std::size_t>(std::sqrt(static_cast<double>(count)));
  // The two loops correct a root that floating point put on the wrong side. 81 cells give 9; 80
  // cells give 8, then 9, then 8 again, and 64 is not 80, so they are refused.
  std::size_t side = n;
  while (side * side < count) ++side;
  while (side * side > count) --side;
  if (side * side != count) return "the level's " + std::to_string(count) + " cells are not a square";
  if (side > static_cast<std::size_t>(kMaxCellCount)) {
    return "the level's side " + std::to_string(side) + " is larger than " + std::to_string(kMaxCellCount);
  }
  return {};
}

// Accepts a level when no board cell is left uncovered and each piece is 4-connected. The map is
// walked in ascending order, so of several broken pieces the lowest index is reported.
std::string CheckLevel(const BlocksLevelData& level) {
  if (std::string shape = CheckGridShape(level); !shape.empty()) return shape;
  const CellGrid& grid = level.getCellsStatus();
  const int n = static_cast<int>(grid.size());
  // The cells of each piece, to test that each one hangs together.
  std::map<int, std::vector<CellIndex>> pieces;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = grid[r][c];
      if (v == STATUS_NOT_TAKED) {
        return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ") is a board cell that no piece covers";
      }
      if (v < STATUS_NO_CELL) return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ") holds the unknown value " + std::to_string(v);
      if (v >= STATUS_TAKED_START) pieces[v].push_back({r, c});
    }
  }
  if (pieces.empty()) return "the level has no pieces";
  for (const auto& [index, cells] : pieces) {
    // A flood through side neighbours of the same index must reach every cell of the piece.
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n)));
    std::vector<CellIndex> stack{cells.front()};
    seen[cells.front().row][cells.front().column] = true;
    std::size_t reached = 0;
    while (!stack.empty()) {
      const CellIndex at = stack.back();
      stack.pop_back();
      ++reached;
      const CellIndex steps[4] = {{at.row - 1, at.column}, {at.row + 1, at.column}, {at.row, at.column - 1}, {at.row, at.column + 1}};
      for (CellIndex next : steps) {
        if (next.row < 0 || next.column < 0 || next.row >= n || next.column >= n) continue;
        if (seen[next.row][next.column] || grid[next.row][next.column] != index) continue;
        // Marked when pushed, not when popped; otherwise a cell with two neighbours in the piece
        // could be pushed twice and make reached too large.
        seen[next.row][next.column] = true;
        stack.push_back(next);
      }
    }
    if (reached != cells.size()) return "the cells of piece " + std::to_string(index) + " are not connected";
  }
  return {};
}

std::optional<BlocksLevelData> ReadLevelRecord(const nlohmann::json& record, std::string* reason, bool playable) {
  auto refuse = [&](std::string why) -> std::optional<BlocksLevelData> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  if (!record.is_object()) return refuse("the level is not an object");
  auto it = record.find("cellsStatusArray");
  if (it == record.end() || !it->is_array()) return refuse("the level has no \"cellsStatusArray\" array");
  BlocksLevelData level;
  level.cellsStatusArray.reserve(it->size());
  for (const auto& v : *it) {
    if (!v.is_number_integer()) return refuse("\"cellsStatusArray\" holds a value that is not a whole number");
    const auto value = v.get<long long>();
    // Tested as long long before the cast to int, so 5000000000 is refused instead of being cut to
    // fit.
    if (value < STATUS_NO_CELL || value > 1'000'000) return refuse("\"cellsStatusArray\" holds the value " + std::to_string(value));
    level.cellsStatusArray.push_back(static_cast<int>(value));
  }
  // Without playable, uncovered cells and disconnected pieces pass; the square and its size are
  // checked either way.
  std::string why = playable ? CheckLevel(level) : CheckGridShape(level);
  if (!why.empty()) return refuse(std::move(why));
  return level;
}

kit::Parsed<BlocksLevelData> ParseLevel(const kit::LevelSource& source) {
  if (source.json == nullptr) return kit::Parsed<BlocksLevelData>::Refuse("the level is not a JSON record");
  std::string reason;
  auto level = ReadLevelRecord(*source.json, &reason);
  if (!level) return kit::Parsed<BlocksLevelData>::Refuse(reason);
  return {std::move(level), {}};
}

std::optional<BlocksChapterData> ParseChapter(std::string_view text, std::string* reason) {
  auto refuse = [&](std::string why) -> std::optional<BlocksChapterData> {
    if (reason) *reason = std::move(why);
    return std::nullopt;
  };
  // The false argument turns exceptions off: broken text gives a discarded value, which the next
  // line tests.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return refuse("the chapter is not a JSON object");
  BlocksChapterData chapter;
  // The index may be absent; the chapter then keeps its default.
  if (auto index = doc.find("chapterIndex"); index != doc.end()) {
    if (!index->is_number_integer()) return refuse("\"chapterIndex\" is not a whole number");
    chapter.chapterIndex = index->get<int>();
  }
  auto levels = doc.find("levels");
  if (levels == doc.end() || !levels->is_array()) return refuse("the chapter has no \"levels\" array");
  for (std::size_t i = 0; i < levels->size(); ++i) {
    std::string why;
    auto level = ReadLevelRecord((*levels)[i], &why, false);
    // One bad level refuses the whole chapter, and the reason names its position counted from 1.
    if (!level) return refuse("level " + std::to_string(i + 1) + ": " + why);
    chapter.levels.push_back(std::move(*level));
  }
  return chapter;
}

// Builds the outer object by hand so that each level gets a line of its own. With no levels the
// result is still valid JSON with an empty array, which ParseChapter accepts.
std::string WriteChapter(const BlocksChapterData& chapter) {
  std::string out = "{\"chapterIndex\":" + std::to_string(chapter.chapterIndex) + ",\"levels\":[";
  for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
    out += i == 0 ? "\n" : ",\n";
    out += nlohmann::json{{"cellsStatusArray", chapter.levels[i].cellsStatusArray}}.dump();
  }
  out += "\n]}\n";
  return out;
}

}  // namespace Blocks
