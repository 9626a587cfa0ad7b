/*
 * Makes random levels with a known solution. Make grows a board of coloured regions, rejects it
 * unless its area count, colours and fewest moves fit the settings, then builds a solution exactly
 * as long as the move limit and packs both into a level. Boards are lists of digits in cell-index
 * order, where 0 is a hole and colours start at 1. GrowBoard and SolutionOfLength draw from the
 * same random source, so adding or removing a draw changes everything made after it.
 */
#include "games/colour/inkfold/model/inkfold_generator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {

namespace {

// Up and down are index steps of 1 inside a column, sideways a step of 29 across the cell's one
// vertical edge. Cell 30 is (1,1) and points right, so its neighbours are 31, 29 and 1. Corner
// cells have a single neighbour, so the list is never empty.
std::vector<int> CellNeighbours(int index) {
  const Point p = BaseInkfoldGame::IndexToPoint(index);
  std::vector<int> out;
  if (p.y + 1 < kVerticalItemCount) out.push_back(index + 1);
  if (p.y >= 1) out.push_back(index - 1);
  if (BaseInkfoldGame::IsPointToLeft(p)) {
    if (p.x + 1 < kHorizontalSize) out.push_back(index + kVerticalItemCount);
  } else if (p.x >= 1) {
    out.push_back(index - kVerticalItemCount);
  }
  return out;
}

// The cell mirrored across the board's middle column line: a cell pointing left becomes one
// pointing right, so the mirrored shapes fit the grid.
int Mirror(int index) {
  // The column count is even, so 9 - x flips the parity of x + y and with it the direction: cell 3
  // at (0,3) becomes cell 264 at (9,3).
  const Point p = BaseInkfoldGame::IndexToPoint(index);
  return BaseInkfoldGame::PointToIndex(Point(kHorizontalSize - 1 - p.x, p.y));
}

// The cells of the area holding `cell` on `digits`.
std::vector<int> AreaOf(const InkfoldDigits& digits, int cell) {
  std::vector<int> area{cell};
  std::vector<char> seen(digits.size(), 0);
  seen[static_cast<std::size_t>(cell)] = 1;
  // The growing list is also the queue, so it is walked by index: push_back may move its storage
  // and would break an iterator.
  for (std::size_t i = 0; i < area.size(); ++i) {
    for (int n : CellNeighbours(area[i])) {
      if (!seen[static_cast<std::size_t>(n)] && digits[static_cast<std::size_t>(n)] == digits[static_cast<std::size_t>(cell)]) {
        seen[static_cast<std::size_t>(n)] = 1;
        area.push_back(n);
      }
    }
  }
  return area;
}

}  // namespace

InkfoldDigits DigitsOf(const InkfoldLevelZip& level) { return InkfoldLevelCodec::DigitsToIndices(level.cs); }

std::vector<InkfoldMove> MovesOf(const InkfoldLevelZip& level) {
  std::vector<InkfoldMove> moves;
  // The level stores the last move first; walking it backwards gives playing order.
  for (auto it = level.h.rbegin(); it != level.h.rend(); ++it) {
    const InkfoldHint hint = InkfoldLevelCodec::ParseHint(*it);
    moves.push_back({hint.pi, hint.ci});
  }
  return moves;
}

InkfoldDigits InkfoldLevelMaker::GrowBoard(const InkfoldMakerSettings& settings) {
  constexpr int kUnassigned = -1;
  constexpr int kHole = -2;
  std::vector<int> region(static_cast<std::size_t>(kCellCount), kUnassigned);
  for (int h = 0; h < settings.holes; ++h) {
    // A blob in the left half, mirrored into the right half.
    const int x = random.Int(0, kHorizontalSize / 2);
    const int y = random.Int(2, kVerticalItemCount - 2);
    std::vector<int> blob{BaseInkfoldGame::PointToIndex(Point(x, y))};
    const int size = random.IntInclusive(2, 6);
    // A cell already in the blob is skipped and drawn again, so the blob reaches its full size.
    // Blobs and their mirror images may overlap, which leaves fewer hole cells than the sizes add
    // up to.
    while (static_cast<int>(blob.size()) < size) {
      const int from = blob[random.Index(blob.size())];
      std::vector<int> around = CellNeighbours(from);
      const int next = around[random.Index(around.size())];
      if (std::find(blob.begin(), blob.end(), next) == blob.end()) blob.push_back(next);
    }
    for (int cell : blob) {
      region[static_cast<std::size_t>(cell)] = kHole;
      region[static_cast<std::size_t>(Mirror(cell))] = kHole;
    }
  }

  // Regions grow from random seeds, one random frontier cell at a time.
  std::vector<std::pair<int, int>> frontier;  // cell, region
  int regions = 0;
  auto seed = [&](int cell) {
    region[static_cast<std::size_t>(cell)] = regions;
    for (int n : CellNeighbours(cell)) frontier.emplace_back(n, regions);
    ++regions;
  };
  for (int s = 0; s < settings.seeds; ++s) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int cell = random.Int(0, kCellCount);
      if (region[static_cast<std::size_t>(cell)] == kUnassigned) {
        seed(cell);
        break;
      }
    }
  }
  while (true) {
    while (!frontier.empty()) {
      const std::size_t pick = random.Index(frontier.size());
      // A copy, because the slot is overwritten next by the last entry. That removal is cheap, and
      // the lost order does not matter to random picks.
      auto [cell, owner] = frontier[pick];
      frontier[pick] = frontier.back();
      frontier.pop_back();
      // The frontier may hold a cell several times, for different regions, and may hold holes. The
      // first entry drawn decides the owner and later ones are dropped here.
      if (region[static_cast<std::size_t>(cell)] != kUnassigned) continue;
      region[static_cast<std::size_t>(cell)] = owner;
      for (int n : CellNeighbours(cell)) {
        if (region[static_cast<std::size_t>(n)] == kUnassigned) frontier.emplace_back(n, owner);
      }
    }
    // Holes can cut off a pocket that no region reaches. Its first cell seeds a new region, so the
    // loop ends with no cell unassigned.
    auto left = std::find(region.begin(), region.end(), kUnassigned);
    if (left == region.end()) break;
    seed(static_cast<int>(left - region.begin()));
  }

  // Colours: neighbouring regions differ where the colours allow it.
  std::vector<std::vector<int>> adjacent(static_cast<std::size_t>(regions));
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int a = region[static_cast<std::size_t>(cell)];
    if (a < 0) continue;
    for (int n : CellNeighbours(cell)) {
      const int b = region[static_cast<std::size_t>(n)];
      if (b >= 0 && b != a) adjacent[static_cast<std::size_t>(a)].push_back(b);
    }
  }
  std::vector<int> order(static_cast<std::size_t>(regions));
  for (int i = 0; i < regions; ++i) order[static_cast<std::size_t>(i)] = i;
  random.Shuffle(order);
  std::vector<int> color(static_cast<std::size_t>(regions), 0);
  for (int r : order) {
    std::vector<int> allowed;
    for (int c = 1; c <= settings.colors; ++c) {
      bool used = false;
      // Regions not coloured yet are still 0 and so rule out no colour.
      for (int n : adjacent[static_cast<std::size_t>(r)]) used = used || color[static_cast<std::size_t>(n)] == c;
      if (!used) allowed.push_back(c);
    }
    // When the neighbours use up all colours, a random one is taken and the region merges with a
    // neighbour into one area. The board may thus have fewer areas than regions, which is why Make
    // counts them afterwards.
    color[static_cast<std::size_t>(r)] =
        allowed.empty() ? random.IntInclusive(1, settings.colors) : allowed[random.Index(allowed.size())];
  }
  InkfoldDigits digits(static_cast<std::size_t>(kCellCount), 0);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int r = region[static_cast<std::size_t>(cell)];
    digits[static_cast<std::size_t>(cell)] = r < 0 ? 0 : color[static_cast<std::size_t>(r)];
  }
  return digits;
}

// Picks the cell of the area nearest its middle. The middle itself may lie outside a bent area,
// while the returned cell is always inside it, so a move given for any cell of the area floods the
// same cells.
int InkfoldLevelMaker::TapCell(const InkfoldDigits& digits, int cell) {
  const std::vector<int> area = AreaOf(digits, cell);
  // The middle of the area in board proportions (a cell step up is half a column wide).
  double mx = 0;
  double my = 0;
  for (int c : area) {
    const Point p = BaseInkfoldGame::IndexToPoint(c);
    mx += p.x;
    my += p.y * 0.5;
  }
  mx /= static_cast<double>(area.size());
  my /= static_cast<double>(area.size());
  int best = cell;
  double bestDistance = 1e18;
  for (int c : area) {
    const Point p = BaseInkfoldGame::IndexToPoint(c);
    // A half triangle scores at least 100, so it loses to any full cell less than 10 column widths
    // from the middle. On a tie the cell found first stays.
    const double d = (p.x - mx) * (p.x - mx) + (p.y * 0.5 - my) * (p.y * 0.5 - my) +
                     (BaseInkfoldGame::IsHalfTriangle(p) ? 100.0 : 0.0);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

std::optional<std::vector<InkfoldMove>> InkfoldLevelMaker::SolutionOfLength(const InkfoldDigits& start, int fewest,
                                                                          int limit, long long nodeBudget) {
  std::vector<InkfoldMove> moves;
  InkfoldDigits digits = start;
  int best = fewest;
  // Wasted moves first while the moves left exceed the fewest of the board reached: each is a
  // random flood that does not win and keeps the rest within the limit.
  while (best < limit - static_cast<int>(moves.size())) {
    const int movesLeft = limit - static_cast<int>(moves.size());
    bool moved = false;
    for (int attempt = 0; attempt < 40 && !moved; ++attempt) {
      const int cell = random.Int(0, kCellCount);
      if (digits[static_cast<std::size_t>(cell)] == 0) continue;
      const int color = random.IntInclusive(1, 5);
      if (color == digits[static_cast<std::size_t>(cell)]) continue;
      bool present = false;
      // Checked against the start board, so a colour that an earlier wasted move wiped out may
      // come back, but one the level never had may not.
      for (int d : start) present = present || d == color;
      if (!present) continue;
      InkfoldDigits next = ApplyMove(digits, {cell, color});
      // A single colour left would win the game here, before the rest of the solution could be
      // played.
      if (ColorsLeft(next) <= 1) continue;
      InkfoldSolveResult rest = SolveFewestMoves(next, movesLeft - 1, nodeBudget);
      if (!rest.solved) continue;
      const int restFewest = static_cast<int>(rest.moves.size());
      // TapCell needs the board before the flood, so the move is recorded before digits advances.
      moves.push_back({TapCell(digits, cell), color});
      digits = std::move(next);
      best = restFewest;
      moved = true;
    }
    if (!moved) return std::nullopt;
  }
  InkfoldSolveResult finish = SolveFewestMoves(digits, best, nodeBudget);
  if (!finish.solved || static_cast<int>(finish.moves.size()) + static_cast<int>(moves.size()) != limit) {
    return std::nullopt;
  }
  // The moves are replayed one by one because each tap cell depends on the areas left by the moves
  // before it.
  for (const InkfoldMove& move : finish.moves) {
    moves.push_back({TapCell(digits, move.cell), move.color});
    digits = ApplyMove(digits, move);
  }
  return moves;
}

std::optional<InkfoldMadeLevel> InkfoldLevelMaker::Make(const InkfoldMakerSettings& settings, int tries,
                                                        std::string* why) {
  // The cheap tests come before the searches. A rejection overwrites `why`, so after a failure it
  // holds the last reason, and after a success it may still hold that of an earlier try.
  for (int t = 0; t < tries; ++t) {
    InkfoldDigits digits = GrowBoard(settings);
    auto graph = BuildAreaGraph(digits);
    if (!graph) {
      if (why) *why = "more than 64 areas";
      continue;
    }
    if (graph->AreaCount() < settings.minAreas || graph->AreaCount() > settings.maxAreas) {
      if (why) *why = "area count " + std::to_string(graph->AreaCount()) + " outside the range";
      continue;
    }
    if (ColorsLeft(digits) != settings.colors) {
      if (why) *why = "not every colour used";
      continue;
    }
    InkfoldSolveResult fewest = SolveFewestMoves(digits, settings.maxFewest, settings.nodeBudget);
    if (!fewest.solved) {
      if (why) *why = fewest.budgetExhausted ? "search budget spent" : "no solution within the most moves";
      continue;
    }
    const int best = static_cast<int>(fewest.moves.size());
    if (best < settings.minFewest) {
      if (why) *why = "too easy";
      continue;
    }
    // A slack of 0 makes the limit the fewest moves, and SolutionOfLength then adds no wasted
    // move.
    const int limit = best + settings.slack;
    auto moves = SolutionOfLength(digits, best, limit, settings.nodeBudget);
    if (!moves) {
      if (why) *why = "no solution of the limit's length";
      continue;
    }
    InkfoldMadeLevel made;
    made.fewest = best;
    made.limit = limit;
    made.zip.ci = settings.palette;
    made.zip.cs = InkfoldLevelCodec::IndicesToDigits(digits);
    // Written last move first, the order MovesOf and the game's hint stack expect. A hint takes
    // the colour before the cell, the reverse of a move.
    for (auto it = moves->rbegin(); it != moves->rend(); ++it) {
      made.zip.h.push_back(InkfoldLevelCodec::HintToString({it->color, it->cell}));
    }
    return made;
  }
  return std::nullopt;
}

}  // namespace Inkfold
