/*
 * Reads and writes level lines, keeps the grid of block IDs, and computes the moves and estimates
 * that play and search rely on. The block list is the source; the grid, cost and estimate are
 * derived from it, so a change to the blocks must be followed by a rebuild before they are read.
 * Parse builds the list and rebuilds once, and ParseLevel adds the playability checks. The
 * estimate works by mutual recursion: StepsToClear asks MoveCost for both ways a block can leave a
 * cell, and MoveCost asks StepsToClear about whatever stands in the way.
 */
#include "games/gridlogic/glidebar/model/gd_board.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Glidebar {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// ---------------------------------------------------------------------------------------------
// GdBlock

GdBlock::GdBlock(GdOrientation o, GdCell firstCell, int length, int id)
    : orientation(o), ID(id), first(firstCell), count(std::max(length, 1)) {}

std::vector<GdCell> GdBlock::allPosition() const {
  std::vector<GdCell> cells;
  cells.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) cells.push_back(Cell(i));
  return cells;
}

// Tests only the axis. Board edges and other blocks are the caller's concern, see
// GdBoardState::CanMove.
bool GdBlock::Move(GdCell move) {
  if (!CanMoveAlong(move)) return false;
  first = first + move;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Reading and writing the level line

namespace {

// Always gives at least one part, so Parse may read parts[0] even for an empty line. Empty parts
// are kept: "6," gives "6" and "", and the empty block is then refused for its field count. The
// parts point into the given text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// A whole decimal number with an optional minus sign and nothing else around it.
std::optional<int> ParseInt(std::string_view field) {
  int v = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, v);
  // Comparing ptr with end refuses trailing text such as "3x" or "3 "; a number too large for int
  // is refused through ec.
  if (ec != std::errc() || ptr != end || field.empty()) return std::nullopt;
  return v;
}

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Returns false so that a bool function can store the reason and fail in one statement; a null
// error drops the reason.
bool Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

}  // namespace

// Overlapping blocks and odd lengths pass here; CheckLevel finds them. Fields after the fourth are
// ignored.
std::optional<GdBoardState> GdBoardState::Parse(std::string_view boardStr, std::string* error) {
  const std::vector<std::string_view> parts = Split(Trim(boardStr), ',');
  const std::optional<int> n = ParseInt(parts[0]);
  if (!n) {
    Refuse(error, "the board side \"" + std::string(parts[0]) + "\" is not a whole number");
    return std::nullopt;
  }
  if (*n < kMinLength || *n > kMaxLength) {
    Refuse(error, "the board side " + std::to_string(*n) + " is outside " + std::to_string(kMinLength) + ".." +
                      std::to_string(kMaxLength));
    return std::nullopt;
  }
  // More blocks than cells cannot lie on the board; refuse before building anything for them.
  if (parts.size() - 1 > static_cast<std::size_t>(*n * *n)) {
    Refuse(error, "more blocks than cells");
    return std::nullopt;
  }
  GdBoardState board(*n);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string_view> fields = Split(parts[i], '|');
    const std::string which = "block " + std::to_string(i);
    if (fields.size() < 4) {
      Refuse(error, which + " has " + std::to_string(fields.size()) + " fields, not 4");
      return std::nullopt;
    }
    const std::optional<int> row = ParseInt(fields[1]);
    const std::optional<int> column = ParseInt(fields[2]);
    const std::optional<int> cells = ParseInt(fields[3]);
    if (!row || !column || !cells) {
      Refuse(error, which + ": \"" + std::string(parts[i]) + "\" holds a field that is not a whole number");
      return std::nullopt;
    }
    const GdOrientation o = fields[0] == "0" ? GdOrientation::Horizontal : GdOrientation::Vertical;
    // The cap keeps the arithmetic in Last() small without accepting more: on a side of 6, a
    // length of 1000000 becomes 7, which still cannot fit. A length of 0 or less becomes one cell
    // in the constructor. IDs follow the line's order from 1, leaving 0 for empty cells.
    const GdBlock block(o, {*row, *column}, std::min(*cells, *n + 1), static_cast<int>(i));
    if (!board.InBoard(block.first) || !board.InBoard(block.Last())) {
      Refuse(error, which + " (" + std::string(parts[i]) + ") reaches off the " + std::to_string(*n) + "x" +
                        std::to_string(*n) + " board");
      return std::nullopt;
    }
    board.blocks_.push_back(block);
  }
  board.Rebuild();
  return board;
}

std::string GdBoardState::CheckLevel() const {
  if (blocks_.empty()) return "the board has no target";
  if (!Target().IsHorizontal()) return "the target is not horizontal";
  // Ownership is counted afresh because the grid cannot show an overlap: there, the later block
  // has overwritten the earlier one's ID.
  std::vector<int> seen(value_.size(), 0);
  for (const GdBlock& b : blocks_) {
    if (b.count < 2 || b.count > 3) {
      return "block " + std::to_string(b.ID) + " has " + std::to_string(b.count) + " cells, not 2 or 3";
    }
    for (int i = 0; i < b.count; ++i) {
      const GdCell c = b.Cell(i);
      if (!InBoard(c)) return "block " + std::to_string(b.ID) + " reaches off the board";
      int& owner = seen[static_cast<std::size_t>(c.x * length_ + c.y)];
      if (owner != 0) {
        return "blocks " + std::to_string(owner) + " and " + std::to_string(b.ID) + " overlap at row " +
               std::to_string(c.x) + ", column " + std::to_string(c.y);
      }
      owner = b.ID;
    }
  }
  return {};
}

std::optional<GdBoardState> GdBoardState::ParseLevel(std::string_view boardStr, std::string* error) {
  std::optional<GdBoardState> board = Parse(boardStr, error);
  if (!board) return std::nullopt;
  if (std::string reason = board->CheckLevel(); !reason.empty()) {
    Refuse(error, std::move(reason));
    return std::nullopt;
  }
  return board;
}

// The digits are the reverse of the enum's values: horizontal is written '0' although
// GdOrientation::Horizontal is 1, so don't write the enum directly. A side of 6 with a horizontal
// target of 2 cells at row 2, column 1 gives "6,0|2|1|2". IDs are not written; reading numbers the
// blocks again by order.
std::string GdBoardState::ToLine() const {
  std::string line = std::to_string(length_);
  for (const GdBlock& b : blocks_) {
    line += ',';
    line += b.IsHorizontal() ? '0' : '1';
    line += '|' + std::to_string(b.first.x) + '|' + std::to_string(b.first.y) + '|' + std::to_string(b.count);
  }
  return line;
}

bool AppendToFile(const GdBoardState& board, const std::string& path, std::string* error) {
  namespace fs = std::filesystem;
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      text = old.str();
    }
  }
  // Ends an unfinished last line first, so the new level does not join it.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += board.ToLine() + "\n";
  const fs::path target(path);
  std::error_code ec;
  // The error code is not looked at here; if the folder is missing, opening the temporary file
  // fails and reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The temporary file sits beside the target, so the rename stays within one folder.
  const fs::path temp = target.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it is flushed, so the stream is tested after this. The
    // block then closes the file before the rename.
    out.flush();
    if (!out) return Refuse(error, "cannot write " + temp.string());
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return Refuse(error, "cannot replace " + path);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// GdBoardState

GdBoardState::GdBoardState(int length)
    : length_(std::clamp(length, 1, kMaxLength)), value_(static_cast<std::size_t>(length_ * length_), 0) {}

// The depth is taken from the parent at this moment and does not follow later changes to it. The
// parent is not owned and must outlive the link.
void GdBoardState::SetParent(const GdBoardState* parent) {
  parent_ = parent;
  depth_ = parent ? parent->depth_ + 1 : 0;
}

const GdBlock* GdBoardState::BlockById(int id) const {
  for (const GdBlock& b : blocks_) {
    if (b.ID == id) return &b;
  }
  return nullptr;
}

GdBlock* GdBoardState::MutableBlockById(int id) {
  for (GdBlock& b : blocks_) {
    if (b.ID == id) return &b;
  }
  return nullptr;
}

// The pointer leads into the block list, so adding or removing a block can invalidate it.
const GdBlock* GdBoardState::BlockAt(GdCell c) const {
  if (!InBoard(c)) return nullptr;
  const int id = Value(c);
  return id == 0 ? nullptr : BlockById(id);
}

const std::vector<int>& GdBoardState::Rebuild() {
  RebuildGrid();
  RebuildEstimate();
  return value_;
}

void GdBoardState::RebuildGrid() {
  std::fill(value_.begin(), value_.end(), 0);
  for (const GdBlock& b : blocks_) {
    for (int i = 0; i < b.count; ++i) {
      const GdCell c = b.Cell(i);
      // Move does not check the edges, so a block may reach off the board; its outside cells are
      // skipped to keep the write within the grid.
      if (InBoard(c)) value_[static_cast<std::size_t>(c.x * length_ + c.y)] = b.ID;
    }
  }
}

void GdBoardState::RebuildEstimate() {
  // Without blocks there is no target to ask for, and cost and estimate keep their former values.
  if (blocks_.empty()) return;
  std::vector<GdCell> blocking;
  const GdCell last = TargetLastCell();
  // Cost is the number of occupied cells right of the target. With a side of 6 and the target
  // ending in column 2, columns 3, 4 and 5 are looked at; none occupied gives cost 0, which
  // IsSolved reads as solved.
  for (int col = last.y + 1; col < length_; ++col) {
    const GdCell c{last.x, col};
    if (InBoard(c) && Value(c) != 0) blocking.push_back(c);
  }
  cost_ = static_cast<int>(blocking.size());
  nextClearStepCount_ = 0;
  std::vector<bool> stepCache(value_.size());
  for (const GdCell c : blocking) {
    // Each blocking cell starts with clean marks, so cells visited for one do not cut short the
    // count for the next.
    std::fill(stepCache.begin(), stepCache.end(), false);
    nextClearStepCount_ += StepsToClear(c, stepCache);
  }
}

// Estimates the steps needed to empty a cell. The mark set on entry ends the recursion when blocks
// wait on each other: a cell met again answers -1.
int GdBoardState::StepsToClear(GdCell c, std::vector<bool>& stepCache) const {
  const std::size_t at = static_cast<std::size_t>(c.x * length_ + c.y);
  if (stepCache[at]) return -1;
  stepCache[at] = true;
  const GdBlock* b = BlockAt(c);
  if (!b) return 0;
  int i = 0;
  for (int k = 0; k < b->count; ++k) {
    if (b->Cell(k) == c) {
      i = k;
      break;
    }
  }
  const int k = b->count;
  // Forward puts the first cell just past c, backward the last cell just before it. For a vertical
  // block of 3 starting at row 1, with c in row 2, i is 1: forward is 2 rows down, backward 2 rows
  // up. On a side of 6, going up would start at row -1 and is ruled out, so the answer is 2 if the
  // way down is empty.
  const GdCell forward = b->IsHorizontal() ? GdCell{0, i + 1} : GdCell{i + 1, 0};
  const GdCell backward = b->IsHorizontal() ? GdCell{0, i - k} : GdCell{i - k, 0};
  const int fa = MoveCost(*b, forward, stepCache);
  const int fb = MoveCost(*b, backward, stepCache);
  if (fa == -1) return fb;
  if (fb == -1) return fa;
  return std::min(fa, fb);
}

// Only the end cells are tested, which is enough for StepsToClear's moves: they are never longer
// than the block, so its old and new cells together cover the whole way. Leaving the board gives
// -1, and a blocker that answers -1 gives a flat 10.
int GdBoardState::MoveCost(const GdBlock& b, GdCell m, std::vector<bool>& stepCache) const {
  std::vector<GdCell> blockers;
  for (int i = 0; i < b.count; ++i) {
    const GdCell q = b.Cell(i) + m;
    if (!InBoard(q)) return -1;
    const int v = Value(q);
    if (v != 0 && v != b.ID) blockers.push_back(q);
  }
  int sum = 0;
  for (const GdCell q : blockers) {
    const int s = StepsToClear(q, stepCache);
    if (s == -1) return 10;
    sum += s;
  }
  return sum + std::abs(m.x) + std::abs(m.y);
}

bool GdBoardState::CanMove(const GdBlock& block, GdCell move) const {
  if (!block.CanMoveAlong(move)) return false;
  const int n = std::abs(move.x) + std::abs(move.y);
  if (n <= 0) return true;
  // The axis test has left one component at zero, so dividing by n gives a unit step: a move of
  // (0, -3) has n = 3 and u = (0, -1). Every step is tested, so a block cannot jump over another.
  const GdCell u{move.x / n, move.y / n};
  for (int s = 1; s <= n; ++s) {
    for (int i = 0; i < block.count; ++i) {
      const GdCell c = block.Cell(i) + u * s;
      if (!InBoard(c)) return false;
      const int v = Value(c);
      if (v != 0 && v != block.ID) return false;
    }
  }
  return true;
}

// The block is looked up by ID, so a copy from another board with the same IDs will do. With
// estimate false, cost and estimate still describe the position before the move, and IsSolved and
// CompareTo must wait for RebuildEstimate.
void GdBoardState::MoveBlock(const GdBlock& block, GdCell move, bool estimate) {
  if (GdBlock* b = MutableBlockById(block.ID)) b->Move(move);
  RebuildGrid();
  if (estimate) RebuildEstimate();
}

// Counting starts just outside the block, so its own ID never stops it. A horizontal block in
// columns 2 and 3 of an otherwise empty row of 6 gives {2, 2}.
std::pair<int, int> GdBoardState::FreeRange(const GdBlock& block) const {
  const GdCell axis = block.Axis();
  int back = 0;
  for (GdCell c = block.first - axis; InBoard(c) && Value(c) == 0; c = c - axis) ++back;
  int forward = 0;
  for (GdCell c = block.Last() + axis; InBoard(c) && Value(c) == 0; c = c + axis) ++forward;
  return {back, forward};
}

bool GdBoardState::AddBlock(const GdBlock& block, int index) {
  for (int i = 0; i < block.count; ++i) {
    const GdCell c = block.Cell(i);
    if (!InBoard(c) || Value(c) != 0) return false;
  }
  // An index at or past the end appends too. Position matters: the block at index 0 is what
  // Target() returns, whatever its ID.
  if (index < 0 || static_cast<std::size_t>(index) >= blocks_.size()) {
    blocks_.push_back(block);
  } else {
    blocks_.insert(blocks_.begin() + index, block);
  }
  Rebuild();
  return true;
}

void GdBoardState::RemoveBlock(const GdBlock& block) {
  const auto it = std::find_if(blocks_.begin(), blocks_.end(), [&](const GdBlock& b) { return b.Equals(block); });
  if (it == blocks_.end()) return;
  blocks_.erase(it);
  Rebuild();
}

std::size_t GdBoardState::GetHashCode() const {
  // FNV-1a over the cells; equal grids give equal hashes.
  std::uint64_t h = 1469598103934665603ull;
  // Reads the grid alone, as Equals does apart from the side length, so the grid must be rebuilt
  // after a move before hashing. A board used as a hash key must not change.
  for (const int v : value_) {
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

int GdBoardState::CompareTo(const GdBoardState& other) const {
  const int f = depth_ + nextClearStepCount_;
  const int g = other.depth_ + other.nextClearStepCount_;
  // The sign is turned round so that a queue serving the greatest first yields the most promising
  // board: depth 3 with estimate 4 (7) compares greater than depth 5 with estimate 4 (9). A result
  // of 0 means equal priority, not equal boards.
  if (f != g) return f < g ? 1 : -1;
  if (cost_ != other.cost_) return cost_ < other.cost_ ? 1 : -1;
  return 0;
}

}  // namespace Glidebar
