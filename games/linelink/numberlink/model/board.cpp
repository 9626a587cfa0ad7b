/*
 * Holds a square number-link board: which cells carry numbers, the lines between them, and the
 * touch handling that adds and removes lines. Lines are kept twice, as a list for each pair of
 * points in pointLineDict and as counts per side of each point in numberValueDict, and both have
 * to change together. The searches find the next number in a direction and combine it with those
 * counts to detect crossings, jumps and links. HandleTouch turns pointer frames into AddLine and
 * RemoveLine calls and relies on the cell positions that LayoutBoard computes.
 */
#include "games/linelink/numberlink/model/board.h"

#include <algorithm>
#include <cmath>

#include "app/core/core_log.h"

namespace NumberLink {

// Sizes the arrays but leaves every position at zero; LayoutBoard has to run before touches can be
// mapped to cells.
BaseGameLevel::BaseGameLevel(int size) : cellSize(size) {
  const auto cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  itemPositionArray.assign(cells, Vec3{});
  itemValueArray.assign(cells, 0);
  itemObjArray.assign(cells, 0);
}

void BaseGameLevel::Log(const std::string& message) const {
  if (logSink) {
    logSink(message);
  } else {
    CoreLog::Log(message);
  }
}

// ---- Layout ----

float BaseGameLevel::FitBackgroundWidth(float bgWidth, float screenWidth, float screenHeight) {
  // The width is narrowed only if the screen's ratio g is below the width ratio w. For width 1080
  // on a 1440 x 1920 screen, w is 1 and g is 0.5625 / 0.75 = 0.75, so the result is 810. On 1080 x
  // 2400, g is 1.25 and the width stays 1080.
  float w = bgWidth / 1080.0f;
  if (screenHeight <= 0) return bgWidth;
  const float g = 0.5625f / (screenWidth / screenHeight);
  if (g < w) w = (g + w * g) * 0.5f;
  return w * 1080.0f;
}

void BaseGameLevel::LayoutBoard(const Rect& square) {
  // The first non-zero square is kept; later calls with another square lay the board out in the
  // stored one again.
  if (squareRect.IsZero()) squareRect = square;
  LayoutBoard();
}

void BaseGameLevel::LayoutBoard() {
  // The margin is taken off both sides before the width is shared out. A width of 10 with padding
  // 0.5 and 9 cells gives cells 1 wide.
  itemScaleWidth = cellSize > 0 ? (squareRect.width - 2 * bgPadding) / static_cast<float>(cellSize) : 0;
  itemScaleHeight = aspect * itemScaleWidth;
  lineLockLimit = 0.5f * std::min(itemScaleWidth, itemScaleHeight);
  BuildCellPositions();
  // With cells 1 wide this is 0.2: a press within 0.2 of the centre on both axes counts as meant
  // for that cell.
  itemSuckDistance = (itemScaleWidth - 0.6f) * 0.5f;
  ++revision;
}

// Computes the centre of each cell from the scales LayoutBoard has just set, so it must run after
// them. It also wipes numbers and values, which means a new layout empties the cells.
void BaseGameLevel::BuildCellPositions() {
  const auto cells = static_cast<std::size_t>(cellSize) * static_cast<std::size_t>(cellSize);
  itemPositionArray.assign(cells, Vec3{});
  itemValueArray.assign(cells, 0);
  itemObjArray.assign(cells, 0);
  const float left = squareRect.x + 0.5f * itemScaleWidth + bgPadding;
  // World y grows upwards while rows are counted downwards, so the top row has the largest y and
  // each row subtracts one height.
  const float top = squareRect.y - 0.5f * itemScaleHeight - bgPadding;
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      itemPositionArray[Flat(Point(x, y))] =
          Vec3{left + static_cast<float>(x) * itemScaleWidth, top - static_cast<float>(y) * itemScaleHeight, 0};
    }
  }
}

// ---- Cells ----

void BaseGameLevel::SetCellSize(int size) {
  // The board is emptied even when the size stays the same or is refused; only a new positive size
  // leads to a new layout.
  ClearBoard();
  if (size != cellSize && size > 0) {
    cellSize = size;
    LayoutBoard();
  }
}

Vec3 BaseGameLevel::PointPosition(const Point& p) const {
  // A point off the board gives the zero position instead of reading outside the array.
  if (!Inside(p)) return Vec3{};
  return itemPositionArray[Flat(p)];
}

void BaseGameLevel::CreateNumberItem(int x, int y) {
  if (!Inside(x, y)) return;
  itemObjArray[Flat(Point(x, y))] = 1;
  itemValueArray[Flat(Point(x, y))] = 1;
  ++revision;
}

void BaseGameLevel::DestroyNumberItem(int x, int y) {
  if (!Inside(x, y)) return;
  // Only the flag read by HasNumber is cleared. Lines recorded at this point stay, and the
  // searches simply no longer stop here.
  itemObjArray[Flat(Point(x, y))] = 0;
  ++revision;
}

bool BaseGameLevel::HasNumber(int x, int y) const { return Inside(x, y) && itemObjArray[Flat(Point(x, y))] != 0; }

void BaseGameLevel::ClearBoard() {
  std::fill(itemObjArray.begin(), itemObjArray.end(), 0);
  std::fill(itemValueArray.begin(), itemValueArray.end(), 0);
  // ClearLines also raises the revision, so the emptied cells are announced by the same step.
  ClearLines();
  lockPoints.clear();
}

// ---- Lines ----

void BaseGameLevel::OrderPoints(Point& a, Point& b) {
  // Gives both directions of a pair one key: (4,0)-(0,0) becomes (0,0)-(4,0). The first point is
  // then the upper or left one, which the side counts depend on. Points sharing neither row nor
  // column are left as they are.
  if (a.x == b.x) {
    if (a.y > b.y) std::swap(a, b);
  } else if (a.y == b.y) {
    if (a.x > b.x) std::swap(a, b);
  }
}

void BaseGameLevel::ClearLines() {
  pointLineDict.clear();
  numberValueDict.clear();
  ++revision;
}

// Creates the entry when the point has none. AreAllNumbersLinked counts these entries, so reading
// goes through HasLineOnSide, which adds nothing.
NumberValue& BaseGameLevel::CountsAt(const Point& p) { return numberValueDict[p]; }

void BaseGameLevel::OnLineAdded(const Point& p, Side side) { CountsAt(p).IncreaseValue(side); }
void BaseGameLevel::OnLineRemoved(const Point& p, Side side) { CountsAt(p).DecreaseValue(side); }
bool BaseGameLevel::CanRemoveLine(const Line&) const { return true; }

void BaseGameLevel::AddLine(Point a, Point b, LineColour colour) {
  OrderPoints(a, b);
  AddOrderedLine(a, b, colour);
}

// The key holds x and y of the first point, then of the second. It is used without sorting, so it
// has to be in the order OrderPoints gives.
void BaseGameLevel::AddLine(const PairKey& key, LineColour colour) {
  AddOrderedLine(Point(key[0], key[1]), Point(key[2], key[3]), colour);
}

void BaseGameLevel::AddOrderedLine(const Point& first, const Point& second, LineColour colour) {
  auto& list = pointLineDict[KeyOf(first, second)];
  // A pair carries at most two lines, and asking for a third removes both. Repeated links on one
  // pair therefore run through 1, 2 and 0 lines, unless CanRemoveLine holds one back.
  if (list.size() >= 2) {
    Log("No more lines");
    RemoveLine(first, second);
    RemoveLine(first, second);
    return;
  }
  list.push_back(Line{colour, std::nullopt});
  const bool column = first.x == second.x;
  // A single line has no offset; two are set apart, left and right in a column, top and bottom in
  // a row.
  if (list.size() == 2) {
    list[0].offset = column ? Side::Left : Side::Top;
    list[1].offset = column ? Side::Right : Side::Bottom;
  }
  ++revision;
  // The first point is the upper or left one, so the line leaves it at the bottom or right and
  // reaches the second at the opposite side.
  const Side side = column ? Side::Bottom : Side::Right;
  OnLineAdded(first, side);
  OnLineAdded(second, Opposite(side));
}

// Takes away the older line if it may go, otherwise the newer one, and returns false with nothing
// changed if neither may. Side counts are not touched here; callers follow a true result with
// ReportRemoved.
bool BaseGameLevel::RemoveOneLine(const Point& first, const Point& second) {
  auto it = pointLineDict.find(KeyOf(first, second));
  if (it == pointLineDict.end() || it->second.empty()) return false;
  auto& list = it->second;
  if (list.size() == 1) {
    if (!CanRemoveLine(list[0])) return false;
    list.clear();
  } else if (CanRemoveLine(list[0])) {
    // The remaining line is single again and loses its offset. This happens before the erase,
    // which would shift the indices.
    list[1].offset.reset();
    list.erase(list.begin());
  } else if (CanRemoveLine(list[1])) {
    list[0].offset.reset();
    list.erase(list.begin() + 1);
  } else {
    return false;
  }
  // Empty lists are not kept, so LineCount finds no entry for a pair without lines. The iterator
  // is still valid, as only the list inside it was changed.
  if (list.empty()) pointLineDict.erase(it);
  ++revision;
  return true;
}

void BaseGameLevel::ReportRemoved(const Point& first, const Point& second, Side side) {
  OnLineRemoved(first, side);
  OnLineRemoved(second, Opposite(side));
}

void BaseGameLevel::RemoveLine(Point a, Point b) {
  OrderPoints(a, b);
  Side side;
  if (a.x == b.x) {
    side = Side::Bottom;
  } else if (a.y == b.y) {
    side = Side::Right;
  } else {
    // Points that share neither row nor column cannot be joined, so there is nothing to remove.
    return;
  }
  if (RemoveOneLine(a, b)) ReportRemoved(a, b, side);
}

// Finds the line that passes over the tapped cell by looking for the nearest numbers on either
// side. Step 1 is used because the tap may fall on any cell between them. A horizontal line is
// tried first and a vertical one only if the left neighbour has no line to its right.
void BaseGameLevel::RemoveLine(const Point& tapped) {
  std::optional<Point> first;
  std::optional<Point> second;
  Side side = Side::Right;
  auto left = FindLeft(tapped.x, tapped.y, 1);
  if (left && HasLineOnSide(*left, Side::Right)) {
    first = left;
    second = FindRight(tapped.x, tapped.y, 1);
  } else {
    auto top = FindTop(tapped.x, tapped.y, 1);
    if (!top || !HasLineOnSide(*top, Side::Bottom)) return;
    first = top;
    second = FindBottom(tapped.x, tapped.y, 1);
    side = Side::Bottom;
  }
  if (second && RemoveOneLine(*first, *second)) ReportRemoved(*first, *second, side);
}

void BaseGameLevel::SetLineColor(Point a, Point b, LineColour colour) {
  OrderPoints(a, b);
  auto it = pointLineDict.find(KeyOf(a, b));
  if (it == pointLineDict.end() || it->second.empty()) return;
  // Only the first line of the pair is recoloured; a second one keeps its colour.
  it->second.front().colour = colour;
  ++revision;
}

bool BaseGameLevel::HasLineOnSide(const Point& p, Side side) const {
  auto it = numberValueDict.find(p);
  return it != numberValueDict.end() && it->second.GetValue(side) != 0;
}

int BaseGameLevel::LineCount(Point a, Point b) const {
  OrderPoints(a, b);
  auto it = pointLineDict.find(KeyOf(a, b));
  return it == pointLineDict.end() ? 0 : static_cast<int>(it->second.size());
}

// ---- Searches ----

std::optional<Point> BaseGameLevel::FindLeft(int x, int y, int step) const {
  // The starting cell itself is not tested. From x = 5, step 2 looks at 3 and 1, while step 1
  // looks at 4 down to 0. The step has to be positive, or the loop would not approach the edge.
  // The other three searches work the same way.
  for (x -= step; x >= 0; x -= step) {
    if (HasNumber(x, y)) return Point(x, y);
  }
  return std::nullopt;
}

std::optional<Point> BaseGameLevel::FindRight(int x, int y, int step) const {
  for (x += step; x < cellSize; x += step) {
    if (HasNumber(x, y)) return Point(x, y);
  }
  return std::nullopt;
}

std::optional<Point> BaseGameLevel::FindTop(int x, int y, int step) const {
  for (y -= step; y >= 0; y -= step) {
    if (HasNumber(x, y)) return Point(x, y);
  }
  return std::nullopt;
}

std::optional<Point> BaseGameLevel::FindBottom(int x, int y, int step) const {
  for (y += step; y < cellSize; y += step) {
    if (HasNumber(x, y)) return Point(x, y);
  }
  return std::nullopt;
}

std::optional<Point> BaseGameLevel::Find(const Point& p, Side side, int step) const {
  switch (side) {
    case Side::Left: return FindLeft(p.x, p.y, step);
    case Side::Top: return FindTop(p.x, p.y, step);
    case Side::Right: return FindRight(p.x, p.y, step);
    case Side::Bottom: return FindBottom(p.x, p.y, step);
  }
  return std::nullopt;
}

// Looks at every second column strictly between the two points for a vertical line across the row.
// For (0,2) and (6,2) these are columns 2 and 4: with a number at (2,0) linked downwards to (2,4),
// column 2 reports a crossing. Points two apart have no column between them and are never crossed.
bool BaseGameLevel::IsHorizontalPathCrossed(Point a, Point b) const {
  const int row = a.y;
  const int leftColumn = std::min(a.x, b.x);
  const int rightColumn = std::max(a.x, b.x);
  for (int c = leftColumn + 2; c < rightColumn; c += 2) {
    auto top = FindTop(c, row, 2);
    if (!top || !HasLineOnSide(*top, Side::Bottom)) continue;
    // The search restarts from the upper number, so it finds that number's real partner even if it
    // lies in the row itself.
    auto bottom = FindBottom(top->x, top->y, 2);
    if (bottom && HasLineOnSide(*bottom, Side::Top)) return true;
  }
  return false;
}

// The same test turned by a quarter: every second row between the points is checked for a
// horizontal line.
bool BaseGameLevel::IsVerticalPathCrossed(Point a, Point b) const {
  const int column = a.x;
  const int upper = std::min(a.y, b.y);
  const int lower = std::max(a.y, b.y);
  for (int r = upper + 2; r < lower; r += 2) {
    auto left = FindLeft(column, r, 2);
    if (!left || !HasLineOnSide(*left, Side::Right)) continue;
    auto right = FindRight(left->x, left->y, 2);
    if (right && HasLineOnSide(*right, Side::Left)) return true;
  }
  return false;
}

bool BaseGameLevel::IsPathCrossed(const Point& a, const Point& b) const {
  if (a.x == b.x) return IsVerticalPathCrossed(a, b);
  if (a.y == b.y) return IsHorizontalPathCrossed(a, b);
  return false;
}

bool BaseGameLevel::IsLineCrossed(int x, int y) const {
  auto right = FindRight(x, y, 2);
  if (!right || !HasLineOnSide(*right, Side::Left)) return false;
  return IsHorizontalPathCrossed(Point(x, y), *right);
}

// Tells whether another number lies between the points: the first number found from a towards b
// has to be b. With numbers at 0, 2 and 4 in a row, going from 0 to 4 finds 2 and counts as a
// jump. A distance of 2 is accepted without a search.
bool BaseGameLevel::IsPointJumped(const Point& a, const Point& b) const {
  if (a.x == b.x) {
    if (std::abs(a.y - b.y) == 2) return false;
    auto p = a.y <= b.y ? FindBottom(a.x, a.y, 2) : FindTop(a.x, a.y, 2);
    return !p || *p != b;
  }
  if (a.y == b.y) {
    if (std::abs(a.x - b.x) == 2) return false;
    auto p = a.x <= b.x ? FindRight(a.x, a.y, 2) : FindLeft(a.x, a.y, 2);
    return !p || *p != b;
  }
  return false;
}

bool BaseGameLevel::IsUnderLine(const Point& p) const {
  auto left = FindLeft(p.x, p.y, 1);
  // A line leaving the left neighbour decides the answer alone; the vertical direction is looked
  // at only if there is none.
  if (left && HasLineOnSide(*left, Side::Right)) {
    auto right = FindRight(p.x, p.y, 1);
    return right && HasLineOnSide(*right, Side::Left);
  }
  auto top = FindTop(p.x, p.y, 1);
  if (!top || !HasLineOnSide(*top, Side::Bottom)) return false;
  auto bottom = FindBottom(p.x, p.y, 1);
  return bottom && HasLineOnSide(*bottom, Side::Top);
}

// Walks the links with its own stack instead of recursion. The set doubles as the visited mark,
// since insert reports whether a point is new, so loops of lines end. The caller puts the start
// into the set.
void BaseGameLevel::CollectLinkedPoints(const Point& start, std::set<Point>& seen) const {
  std::vector<Point> stack{start};
  while (!stack.empty()) {
    Point p = stack.back();
    stack.pop_back();
    for (Side side : kSides) {
      if (!HasLineOnSide(p, side)) continue;
      auto partner = FindNeighbour(p, side);
      if (partner && seen.insert(*partner).second) stack.push_back(*partner);
    }
  }
}

bool BaseGameLevel::AreAllNumbersLinked() const {
  std::vector<Point> numbered;
  for (int x = 0; x < cellSize; ++x) {
    for (int y = 0; y < cellSize; ++y) {
      if (HasNumber(x, y)) numbered.emplace_back(x, y);
    }
  }
  if (numbered.empty()) return false;
  // A number that has never had a line has no entry, so the sizes differ and the walk is spared.
  // Entries can outlive their lines with a zero count, so the walk below is still needed to prove
  // the link.
  if (numbered.size() != numberValueDict.size()) return false;
  std::set<Point> seen{numbered.front()};
  CollectLinkedPoints(numbered.front(), seen);
  return seen.size() == numberValueDict.size();
}

// ---- Touch input ----

std::optional<Point> BaseGameLevel::PositionToPoint(const Vec3& position) const {
  // Without a layout the cell size may be zero, and the divisions below would be meaningless.
  if (itemScaleWidth <= 0 || itemScaleHeight <= 0) return std::nullopt;
  // The cells begin inside the margin, so the margin is taken off before dividing.
  const int column = static_cast<int>(std::floor((position.x - squareRect.x - bgPadding) / itemScaleWidth));
  // The floor matters just outside the board: -0.3 becomes -1 and is rejected by Inside, whereas a
  // plain cast would give 0 and accept the position.
  const int row = static_cast<int>(std::floor((squareRect.y - bgPadding - position.y) / itemScaleHeight));
  if (!Inside(column, row)) return std::nullopt;
  return Point(column, row);
}

// For a press away from the centre, picks the neighbour on the axis with the larger distance,
// horizontal on a tie. No result means either that the press was close enough to the centre or
// that the neighbour would be off the board, and the caller then keeps the pressed cell.
std::optional<Point> BaseGameLevel::SnapToNeighbour(const Point& p, const Vec3& position) const {
  const Vec3 c = PointPosition(p);
  const float dx = std::fabs(c.x - position.x);
  const float dy = std::fabs(c.y - position.y);
  if (dx < itemSuckDistance && dy < itemSuckDistance) return std::nullopt;
  Point candidate = p;
  if (dx >= dy) {
    candidate.x += c.x > position.x ? -1 : 1;
  } else {
    // A press below the centre has the smaller world y but belongs to the next row, so the signs
    // are opposite to those for x.
    candidate.y += c.y > position.y ? 1 : -1;
  }
  if (!Inside(candidate)) return std::nullopt;
  return candidate;
}

// Needs touchPoint to be set. The four possible partners are worked out once at the press and used
// for the whole drag; a neighbour whose path is crossed by a line is left out, so dragging that
// way only resets the touch line.
void BaseGameLevel::FindLinkCandidates() {
  auto candidate = [this](Side side) -> std::optional<Point> {
    auto partner = FindNeighbour(*touchPoint, side);
    if (partner && IsPathCrossed(*partner, *touchPoint)) return std::nullopt;
    return partner;
  };
  mLeftPoint = candidate(Side::Left);
  mTopPoint = candidate(Side::Top);
  mRightPoint = candidate(Side::Right);
  mBottomPoint = candidate(Side::Bottom);
}

void BaseGameLevel::EndTouch() {
  touchLine.visible = false;
  // With the mode at None, further frames of the same drag are ignored until a new press.
  touchMode = TouchMode::None;
}

void BaseGameLevel::ResetTouchLineEnd() {
  if (touchPoint) touchLine.end = PointPosition(*touchPoint);
}

// Handles one frame as press, hold or release, tested in that order. A press on a number starts a
// new line, a press elsewhere may become a deletion on release.
void BaseGameLevel::HandleTouch(const PointerFrame& frame) {
  if (frame.overUI) return;
  const Vec3 position{frame.world.x, frame.world.y, 0};
  if (frame.pressed) {
    touchPoint = PositionToPoint(position);
    if (!touchPoint) return;
    if (IsLockPoint(*touchPoint)) {
      Log("Point is locked");
      touchMode = TouchMode::None;
      return;
    }
    // An empty cell under a line is not snapped to a neighbour, since the press may be meant to
    // delete that line.
    if (!HasNumber(*touchPoint) && !IsUnderLine(*touchPoint)) {
      if (auto snapped = SnapToNeighbour(*touchPoint, position)) touchPoint = snapped;
    }
    if (HasNumber(*touchPoint)) {
      touchMode = TouchMode::AddLine;
      touchStartPosition = PointPosition(*touchPoint);
      touchLine = TouchLine{true, touchStartPosition, touchStartPosition};
      OnNumberTouched();
      FindLinkCandidates();
    } else {
      touchStartPosition = position;
      touchMode = TouchMode::DeleteLine;
    }
    return;
  }
  if (frame.down) {
    if (touchMode != TouchMode::AddLine) return;
    auto cell = PositionToPoint(position);
    if (!cell) {
      EndTouch();
      return;
    }
    if (IsLockPoint(*cell)) {
      Log("Point is locked");
      EndTouch();
      return;
    }
    // The larger movement picks the axis, and the other coordinate is taken from the start cell,
    // so a slanted drag still gives a straight line.
    if (std::fabs(position.x - touchStartPosition.x) >= std::fabs(position.y - touchStartPosition.y)) {
      DragHorizontal(position, Point(cell->x, touchPoint->y));
    } else {
      DragVertical(position, Point(touchPoint->x, cell->y));
    }
    return;
  }
  if (frame.released) {
    if (touchMode == TouchMode::DeleteLine && touchPoint) {
      auto cell = PositionToPoint(position);
      const float dx = position.x - touchStartPosition.x;
      const float dy = position.y - touchStartPosition.y;
      const float dz = position.z - touchStartPosition.z;
      // Only a tap deletes: the pointer has to be released in the same cell, within 0.1 of where
      // it went down.
      if (cell && *cell == *touchPoint && std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.1f) {
        OnLineTapped();
        RemoveLine(*touchPoint);
      }
    }
    EndTouch();
    // EndTouch leaves the lock in place, so a drag that has ended cannot leave its lock to the
    // next one only because it is cleared here.
    lockPosition = Vec3{};
  }
}

// The pair is checked again against the current lines, then linked. The touch ends either way, so
// one drag makes at most one line; the flag only chooses the log text.
void BaseGameLevel::Link(const Point& c, bool horizontal) {
  if (IsPathCrossed(c, *touchPoint)) {
    Log(horizontal ? "Horizontal-lineCroosed" : "Vertical-lineCroosed");
  } else if (IsPointJumped(c, *touchPoint)) {
    Log(horizontal ? "Horizontal-pointJumped" : "Vertical-pointJumped");
  } else {
    AddLine(*touchPoint, c, LineColour::Normal);
  }
  EndTouch();
}

void BaseGameLevel::DragHorizontal(const Vec3& p, Point c) {
  const float direction = p.x - touchStartPosition.x;
  const std::optional<Point>& candidate = direction > 0 ? mRightPoint : mLeftPoint;
  if (direction == 0 || !candidate) {
    ResetTouchLineEnd();
    return;
  }
  // The lock is tested with the cell under the pointer, before that cell is limited to the
  // candidate.
  if (CheckHorizontalLock(p, c)) return;
  const int d = c.x - touchPoint->x;
  // A fast drag may skip past the partner. From x = 2 with the partner at 4, a pointer over column
  // 6 is pulled back to 4, and the link is still made.
  if (std::abs(d) > 1) c.x = d <= 0 ? std::max(c.x, candidate->x) : std::min(c.x, candidate->x);
  const Vec3 centre = PointPosition(c);
  touchLine.end = Vec3{p.x, centre.y, centre.z};
  // Cells next to the start never link; until a number at least two cells away is reached, the
  // line just follows the pointer along its row.
  if (std::abs(d) <= 1 || !HasNumber(c)) return;
  Link(c, true);
}

void BaseGameLevel::DragVertical(const Vec3& p, Point c) {
  // World y grows upwards, so a negative movement means downwards and selects the bottom
  // candidate.
  const float direction = p.y - touchStartPosition.y;
  const std::optional<Point>& candidate = direction < 0 ? mBottomPoint : mTopPoint;
  if (direction == 0 || !candidate) {
    ResetTouchLineEnd();
    return;
  }
  if (CheckVerticalLock(p, c)) return;
  const int d = c.y - touchPoint->y;
  if (std::abs(d) > 1) c.y = d <= 0 ? std::max(c.y, candidate->y) : std::min(c.y, candidate->y);
  const Vec3 centre = PointPosition(c);
  touchLine.end = Vec3{centre.x, p.y, centre.z};
  if (std::abs(d) <= 1 || !HasNumber(c)) return;
  Link(c, false);
}

bool BaseGameLevel::CheckHorizontalLock(const Vec3& p, const Point& c) {
  // The zero vector stands for no lock. Once a lock is set it holds until release: the line end
  // follows the pointer only on the start's side of it, and the true result keeps the drag from
  // linking.
  if (!(lockPosition == Vec3{})) {
    if ((lockDirection == Side::Left && p.x > lockPosition.x) ||
        (lockDirection == Side::Right && p.x < lockPosition.x)) {
      touchLine.end = Vec3{p.x, lockPosition.y, lockPosition.z};
    }
    return true;
  }
  if (HasNumber(c)) return false;
  auto top = FindTop(c.x, c.y, 2);
  // A number above with a line going down means a vertical line lies over this cell, so the drag
  // has to stop in front of it.
  if (!top || !HasLineOnSide(*top, Side::Bottom)) return false;
  lockPosition = PointPosition(c);
  if (c.x <= touchPoint->x) {
    // The stop lies lineLockLimit short of the cell's centre, on the side the drag comes from.
    // With a limit of 0.5, a drag to the right towards a centre at 3.5 halts at 3.0.
    lockPosition.x += lineLockLimit;
    lockDirection = Side::Left;
  } else {
    lockPosition.x -= lineLockLimit;
    lockDirection = Side::Right;
  }
  touchLine.end = lockPosition;
  return true;
}

// The vertical counterpart, which looks to the left for a horizontal line over the cell.
bool BaseGameLevel::CheckVerticalLock(const Vec3& p, const Point& c) {
  if (!(lockPosition == Vec3{})) {
    if ((lockDirection == Side::Bottom && p.y > lockPosition.y) ||
        (lockDirection == Side::Top && p.y < lockPosition.y)) {
      touchLine.end = Vec3{lockPosition.x, p.y, lockPosition.z};
    }
    return true;
  }
  if (HasNumber(c)) return false;
  auto left = FindLeft(c.x, c.y, 2);
  if (!left || !HasLineOnSide(*left, Side::Right)) return false;
  lockPosition = PointPosition(c);
  if (c.y <= touchPoint->y) {
    // Rows above the start have a larger world y, so stopping short of the cell means going down
    // from its centre.
    lockPosition.y -= lineLockLimit;
    lockDirection = Side::Top;
  } else {
    lockPosition.y += lineLockLimit;
    lockDirection = Side::Bottom;
  }
  touchLine.end = lockPosition;
  return true;
}

}  // namespace NumberLink
