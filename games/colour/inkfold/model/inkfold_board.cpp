/*
 * Keeps the cells' colours and carries out a move in two stages. Tap checks the move, collects the
 * connected area and records the step; the cells change only when CompleteFlood is called, which
 * leaves time for an animation. While a flood is pending further taps are refused, and DropFlood
 * abandons it without recolouring. The neighbour methods define which cells touch, and CollectArea
 * walks them.
 */
#include "games/colour/inkfold/model/inkfold_board.h"

#include <algorithm>

namespace Inkfold {

// Cells and the current colour all start as the holder colour, which Tap refuses, so nothing can
// be played until colours are set.
BaseInkfoldGame::BaseInkfoldGame(const InkfoldConfigs& configs)
    : inkfoldConfigs(configs), cells(static_cast<std::size_t>(kCellCount)) {
  for (InkfoldCell& cell : cells) cell.color = inkfoldConfigs.holderColor;
  CurrentColor = inkfoldConfigs.holderColor;
}

// A list of the wrong length is refused before any cell is touched. Cells in the holder colour
// become locked.
bool BaseInkfoldGame::SetItemColors(const std::vector<Rgba>& colors) {
  if (colors.size() != cells.size()) return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].color = colors[i];
    cells[i].locked = colors[i] == inkfoldConfigs.holderColor;
  }
  return true;
}

// Changes colours only; the locked flags stay as SetItemColors left them.
void BaseInkfoldGame::SetAllItemsColor(const Rgba& color) {
  for (InkfoldCell& cell : cells) cell.color = color;
}

void BaseInkfoldGame::SetItemColor(const Point& p, const Rgba& color) {
  if (Contains(p)) cells[static_cast<std::size_t>(PointToIndex(p))].color = color;
}

std::vector<Rgba> BaseInkfoldGame::GetItemColors() const {
  std::vector<Rgba> colors;
  colors.reserve(cells.size());
  for (const InkfoldCell& cell : cells) colors.push_back(cell.color);
  return colors;
}

std::optional<Point> BaseInkfoldGame::GetNeighbourAbove(const Point& p) const {
  Point n(p.x, p.y + 1);
  if (n.y < kVerticalItemCount && OriginalColor(n) == OriginalColor(p)) return n;
  return std::nullopt;
}

std::optional<Point> BaseInkfoldGame::GetNeighbourBelow(const Point& p) const {
  Point n(p.x, p.y - 1);
  if (p.y >= 1 && OriginalColor(n) == OriginalColor(p)) return n;
  return std::nullopt;
}

// Sideways a cell joins only one neighbour: to the right when IsPointToLeft holds, otherwise to
// the left. With the cells above and below, that makes at most three. The range test comes before
// the colour lookup, so no colour is read beyond the edge.
std::optional<Point> BaseInkfoldGame::GetNeighbourRight(const Point& p) const {
  Point n(p.x + 1, p.y);
  if (IsPointToLeft(p) && n.x < kHorizontalSize && OriginalColor(n) == OriginalColor(p)) return n;
  return std::nullopt;
}

std::optional<Point> BaseInkfoldGame::GetNeighbourLeft(const Point& p) const {
  Point n(p.x - 1, p.y);
  if (!IsPointToLeft(p) && p.x >= 1 && OriginalColor(n) == OriginalColor(p)) return n;
  return std::nullopt;
}

std::vector<Point> BaseInkfoldGame::CollectArea(const Point& start) const {
  std::vector<Point> area;
  if (!Contains(start)) return area;
  // The membership test is a bitmap rather than a search of the list; the order of the list
  // is the depth-first order of the recursive walk.
  std::vector<char> seen(cells.size(), 0);
  // The lambda receives itself as an argument because it cannot name itself. Marking a cell before
  // descending into it means each cell is added once and the recursion ends.
  auto addNeighbours = [&](auto&& self, const Point& p) -> void {
    const std::optional<Point> next[] = {GetNeighbourAbove(p), GetNeighbourBelow(p), GetNeighbourRight(p),
                                         GetNeighbourLeft(p)};
    for (const std::optional<Point>& n : next) {
      if (!n) continue;
      char& mark = seen[static_cast<std::size_t>(PointToIndex(*n))];
      if (mark) continue;
      mark = 1;
      area.push_back(*n);
      self(self, *n);
    }
  };
  seen[static_cast<std::size_t>(PointToIndex(start))] = 1;
  area.push_back(start);
  addNeighbours(addNeighbours, start);
  return area;
}

bool BaseInkfoldGame::IsPointAlive(const Point& p) const {
  if (IsAllPointAlive) return true;
  return std::find(alivePoints.begin(), alivePoints.end(), p) != alivePoints.end();
}

// Duplicates are kept, which does not affect the search in IsPointAlive. The list counts only
// while IsAllPointAlive is false.
void BaseInkfoldGame::AddAlivePoints(const std::vector<Point>& points) {
  alivePoints.insert(alivePoints.end(), points.begin(), points.end());
}

bool BaseInkfoldGame::Tap(const std::optional<Point>& p) {
  if (!CanTap() || IsFloodRunning()) return false;
  if (!p || !Contains(*p) || !IsPointAlive(*p)) return false;
  const Rgba& color = OriginalColor(*p);
  if (color == CurrentColor || color == inkfoldConfigs.holderColor) return false;
  // The flood keeps its own copy of the colour, so picking another one before it completes does
  // not alter the move. The step is counted now, not at completion.
  flood = InkfoldFlood{*p, CurrentColor, CollectArea(*p)};
  userSteps.push_back(InkfoldStep{CurrentColor, *p});
  if (floodStarted) floodStarted(*flood);
  OnStepCountChanged(static_cast<int>(userSteps.size()));
  return true;
}

void BaseInkfoldGame::CompleteFlood() {
  if (!flood) return;
  InkfoldFlood done = std::move(*flood);
  // Emptied before the cells are written, so code run from OnFloodDone finds no flood pending.
  flood.reset();
  for (const Point& p : done.area) cells[static_cast<std::size_t>(PointToIndex(p))].color = done.color;
  OnFloodDone();
}

void BaseInkfoldGame::DropFlood() {
  if (!flood) return;
  flood.reset();
  if (floodDropped) floodDropped();
}

void BaseInkfoldGame::ClearUserStep() {
  userSteps.clear();
  OnStepCountChanged(0);
}

// Drops the flood first, so a half-finished move cannot recolour cells after the reset. The cells'
// colours are not restored here.
void BaseInkfoldGame::ResetBoardState() {
  DropFlood();
  ClearUserStep();
  IsAllPointAlive = true;
}

}  // namespace Inkfold
