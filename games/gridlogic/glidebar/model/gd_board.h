// The sliding-block board as plain C++: straight blocks of two or three cells on an N x N grid,
// the one-line text form of a level, the free range of a block, and the estimate, equality and
// ordering the solver's search runs on. One board class serves the live game, the solver's
// search nodes and the editor's working board.
//
// Cells are whole (row, column) pairs: x is the row (0 at the top, growing downwards) and y the
// column (0 at the left). Screen positions are turned into cells by the views, rounding to the
// nearest integer with a half going to the even neighbour (RoundHalfEven).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Glidebar {

// The nearest integer to v, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
int RoundHalfEven(double v);

enum class GdOrientation : int { Vertical = 0, Horizontal = 1 };

struct GdCell {
  int x = 0;  // row
  int y = 0;  // column
  friend GdCell operator+(GdCell a, GdCell b) { return {a.x + b.x, a.y + b.y}; }
  friend GdCell operator-(GdCell a, GdCell b) { return {a.x - b.x, a.y - b.y}; }
  friend GdCell operator*(GdCell a, int k) { return {a.x * k, a.y * k}; }
  friend bool operator==(GdCell, GdCell) = default;
};

// Unit steps in (row, column) terms.
namespace GdDirections {
inline constexpr GdCell Right{0, 1};
inline constexpr GdCell Left{0, -1};
inline constexpr GdCell Up{-1, 0};
inline constexpr GdCell Down{1, 0};
}  // namespace GdDirections

// A straight block: its first (left-most or top-most) cell and its number of cells along its
// axis. ID 1 is the target.
struct GdBlock {
  GdOrientation orientation = GdOrientation::Horizontal;
  int ID = 0;
  GdCell first;
  int count = 0;

  GdBlock() = default;
  // A length below 2 gives a block of one cell.
  GdBlock(GdOrientation orientation, GdCell first, int length, int id);

  bool IsHorizontal() const { return orientation == GdOrientation::Horizontal; }
  // The unit step along the block's axis, towards its last cell.
  GdCell Axis() const { return IsHorizontal() ? GdDirections::Right : GdDirections::Down; }
  GdCell Cell(int i) const { return first + Axis() * i; }
  GdCell Last() const { return Cell(count - 1); }
  // The block's cells from its first on.
  std::vector<GdCell> allPosition() const;

  // True when the move has no component across the block's axis.
  bool CanMoveAlong(GdCell move) const { return IsHorizontal() ? move.x == 0 : move.y == 0; }
  // Moves the block when CanMoveAlong holds; otherwise changes nothing and answers false.
  bool Move(GdCell move);
  GdBlock Clone() const { return *this; }
  // The same ID and the same first cell; orientation and length are not compared.
  bool Equals(const GdBlock& other) const { return ID == other.ID && first == other.first; }
};

class GdBoardState {
 public:
  // The smallest and largest board sides a level line may give: the grid is allocated from it.
  static constexpr int kMinLength = 3;
  static constexpr int kMaxLength = 8;

  GdBoardState() = default;
  // An empty N x N board without blocks.
  explicit GdBoardState(int length);

  // Reads a level line: N, then "orientation|row|column|cells" per block, all separated by ",";
  // orientation "0" is horizontal, any other text vertical; the first block is the target (ID 1).
  // Refuses, with the reason in `error`, a line that is not of that form, a side outside
  // kMinLength..kMaxLength, and a block that reaches off the board (it could not be built).
  static std::optional<GdBoardState> Parse(std::string_view boardStr, std::string* error = nullptr);
  // Parse, then the checks of a playable level (CheckLevel).
  static std::optional<GdBoardState> ParseLevel(std::string_view boardStr, std::string* error = nullptr);
  // Empty when the board is a playable level: a horizontal target first, every block of two or
  // three cells, no two blocks on one cell. Otherwise why it is not.
  std::string CheckLevel() const;

  std::string ToLine() const;

  // Recomputes the grid, the cost and the estimate from the blocks.
  const std::vector<int>& Rebuild();
  // The two halves of Rebuild: the grid alone (enough for equality), then the cost and the
  // estimate (the solver computes them only for boards it has not seen).
  void RebuildGrid();
  void RebuildEstimate();

  int length() const { return length_; }
  const std::vector<GdBlock>& blocks() const { return blocks_; }
  // The block of the given ID, or nullptr.
  const GdBlock* BlockById(int id) const;
  const GdBlock& Target() const { return blocks_.front(); }
  int cost() const { return cost_; }
  int nextClearStepCount() const { return nextClearStepCount_; }
  const GdBoardState* parent() const { return parent_; }
  // The number of parent links to the root; kept with the link, not walked.
  int Depth() const { return depth_; }
  void SetParent(const GdBoardState* parent);

  bool InBoard(GdCell c) const { return c.x >= 0 && c.x < length_ && c.y >= 0 && c.y < length_; }
  // The ID on a cell, 0 for an empty cell. The cell must be on the board.
  int Value(GdCell c) const { return value_[static_cast<std::size_t>(c.x * length_ + c.y)]; }
  const std::vector<int>& value() const { return value_; }
  // The first block of the list whose ID stands on the cell; nullptr for an empty cell.
  const GdBlock* BlockAt(GdCell c) const;

  // Whether the block can slide by `move`, cell by cell, over empty cells (its own cells count
  // as empty) without leaving the board. A zero move can.
  bool CanMove(const GdBlock& block, GdCell move) const;
  // Moves the block of the given one's ID (the axis test is the only check) and rebuilds; with
  // `estimate` false only the grid is rebuilt (RebuildEstimate finishes it).
  void MoveBlock(const GdBlock& block, GdCell move, bool estimate = true);
  // The empty cells behind the block's first cell and ahead of its last one, along its axis.
  std::pair<int, int> FreeRange(const GdBlock& block) const;
  bool IsSolved() const { return cost_ == 0; }

  // The target's last cell: the cells right of it in its row must be empty for the exit.
  GdCell TargetLastCell() const { return Target().Last(); }

  // Editing: adds the block at `index` (appended when index < 0) when all its cells are on the
  // board and empty; removes the first block equal to the given one.
  bool AddBlock(const GdBlock& block, int index);
  void RemoveBlock(const GdBlock& block);

  GdBoardState Clone() const { return *this; }

  // The same grid: the same ID on every cell. Parents, costs and block order are not compared.
  bool Equals(const GdBoardState& other) const { return length_ == other.length_ && value_ == other.value_; }
  friend bool operator==(const GdBoardState& a, const GdBoardState& b) { return a.Equals(b); }
  std::size_t GetHashCode() const;
  // The search priority: the smaller depth + estimate compares greater; on a tie the smaller
  // cost. -1, 0 or +1.
  int CompareTo(const GdBoardState& other) const;

  // The estimate's parts, public for tests.
  int StepsToClear(GdCell c, std::vector<bool>& stepCache) const;
  int MoveCost(const GdBlock& b, GdCell m, std::vector<bool>& stepCache) const;

 private:
  GdBlock* MutableBlockById(int id);

  int length_ = 0;
  std::vector<GdBlock> blocks_;
  const GdBoardState* parent_ = nullptr;  // not owned
  int depth_ = 0;
  std::vector<int> value_;
  int cost_ = 0;
  int nextClearStepCount_ = 0;
};

struct GdBoardHash {
  std::size_t operator()(const GdBoardState& b) const { return b.GetHashCode(); }
};

// Appends the board's level line and "\n" to a text file, creating it when missing. The new
// text goes to a temporary file first and replaces the old one by a rename, so a failed write
// loses nothing.
bool AppendToFile(const GdBoardState& board, const std::string& path, std::string* error = nullptr);

}  // namespace Glidebar
