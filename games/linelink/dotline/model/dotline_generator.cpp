/*
 * Builds levels, by hand or at random, by playing them forward on a real board. SaveDotLine takes
 * a snapshot of the start lines and empties the step stacks, so the steps recorded afterwards lead
 * from that start to the current figure. SaveLevel then joins the snapshot, the figure and the
 * reversed steps into one record, so it has to follow SaveDotLine and at least one recorded step.
 * GenerateLevel drives the same calls with random lines and hooks, and drops the whole board
 * whenever an attempt fails.
 */
#include "games/linelink/dotline/model/dotline_generator.h"

namespace DotLine {

void DotLineLevelGenerator::SetModeFromDropdown(int value) {
  SetGameMode(DotLineUtils::GetMode(value));
  ClearDotLine();
}

// Two calls make one line: the first cell is kept as the start and the second ends it. Repeating
// the start cell is ignored and the start stays pending.
void DotLineLevelGenerator::AddLinePoint(const Point& cell) {
  if (optionMode != EditOption::AddLine) return;
  if (!startPoint) {
    startPoint = cell;
    return;
  }
  if (*startPoint == cell) return;
  CreateLine(*startPoint, cell, currentColorPair(), true);
  if (GetGameMode() == DotLineMode::Mirror) {
    CreateLine(DotLineUtils::MirrorPoint(*startPoint, cellSize), DotLineUtils::MirrorPoint(cell, cellSize), currentColorPair(),
               false);
  }
  startPoint.reset();
}

namespace {

// Tests each pair of active lines once, since j starts after i. Inactive lines are skipped, so
// lines of different sets may cross each other.
template <class Test>
bool AnyActivePair(const std::vector<LinePtr>& lines, Test test) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]->isLineActive) continue;
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (!lines[j]->isLineActive) continue;
      Vec2 out;
      if (test(lines[j]->startPoint.ToVector(), lines[j]->endPoint.ToVector(), lines[i]->startPoint.ToVector(),
               lines[i]->endPoint.ToVector(), out))
        return true;
    }
  }
  return false;
}

}  // namespace

bool DotLineLevelGenerator::HasCrossingLines() const { return AnyActivePair(Lines(), &DotLineUtils::SegmentsCross); }

bool DotLineLevelGenerator::HasOverlappingLines() const { return AnyActivePair(Lines(), &DotLineUtils::SegmentsOverlap); }

std::string DotLineLevelGenerator::SaveDotLine() {
  // Both refusals come before any change, so a failed save keeps the earlier snapshot and the
  // recorded steps. The returned text is empty on success.
  if (HasCrossingLines() || HasOverlappingLines()) return kCrossing;
  std::vector<int> lines = GetGameDotLines();
  if (lines.empty()) return kNoLines;
  MainDrawer().userStepStack.clear();
  if (MirrorDrawer()) MirrorDrawer()->userStepStack.clear();
  linePoints = std::move(lines);
  extraLinePoints = GetExtraGameDotLines();
  return {};
}

std::string DotLineLevelGenerator::RestoreDotLine() {
  if (!linePoints) return kNoLines;
  SetGameDotLines(*linePoints, extraLinePoints.value_or(std::vector<int>{}));
  return {};
}

std::string DotLineLevelGenerator::SaveLevel(std::vector<DotLineLevel>& file) {
  if (HasCrossingLines() || HasOverlappingLines()) return kCrossing;
  if (!linePoints || linePoints->empty()) return kNoLines;
  std::vector<int> figure = GetGraphPoints();
  if (figure.empty()) return kNoFigure;
  std::vector<DotLineHint> hints = GetUserStepAsHint();
  if (hints.empty()) return kNoHints;
  // The figure is read from the board now, while the lines and extras come from the snapshot; the
  // hints are the way from one to the other.
  file.push_back({figure, *linePoints, extraLinePoints.value_or(std::vector<int>{}), hints, static_cast<int>(GetGameMode())});
  return kSaved;
}

void DotLineLevelGenerator::ClearLevel() {
  linePoints.reset();
  extraLinePoints.reset();
  ClearDotLine();
  RandomLineColor();
}

std::vector<DotLineHint> DotLineLevelGenerator::GetUserStepAsHint() const {
  std::vector<DotLineHint> hints;
  const auto& steps = GetUserSteps();
  // Steps are stored newest last, but the game takes hints from the back, so the order is turned
  // round: moves A, B, C are saved as C, B, A and A is shown first.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) hints.push_back(StepToHint(*it, cellSize));
  return hints;
}

namespace {

// Gives 0 to n - 1; n must be above zero, as it is the divisor.
int Pick(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }

// Adds `count` random active lines that neither cross nor overlap the active lines already there;
// rows are limited to `maxRow` (the top half in Mirror mode).
bool AddStartLines(DotLineLevelGenerator& board, int count, int maxSpan, int maxRow, std::mt19937& rng) {
  int added = 0;
  for (int attempt = 0; attempt < 400 && added < count; ++attempt) {
    Point a(Pick(rng, board.cellSize), Pick(rng, maxRow + 1));
    // Each offset lies between -maxSpan and maxSpan: with a span of 2, Pick gives 0 to 4 and the
    // offset is -2 to 2.
    Point b(a.x + Pick(rng, 2 * maxSpan + 1) - maxSpan, a.y + Pick(rng, 2 * maxSpan + 1) - maxSpan);
    // Equal ends must be dropped here, because AddLinePoint would ignore the second call and keep
    // its start for the next line.
    if (a == b || b.x < 0 || b.x >= board.cellSize || b.y < 0 || b.y > maxRow) continue;
    bool clash = false;
    for (const LinePtr& line : board.Lines()) {
      if (!line->isLineActive) continue;
      Vec2 out;
      const Vec2 p = line->startPoint.ToVector(), q = line->endPoint.ToVector();
      // An end of either line lying on the other also counts as a clash, so start lines do not
      // merely avoid crossings.
      if (DotLineUtils::SegmentsCross(a.ToVector(), b.ToVector(), p, q, out) ||
          DotLineUtils::SegmentsOverlap(a.ToVector(), b.ToVector(), p, q, out) ||
          DotLineUtils::IsPointOnSegment(a.ToVector(), b.ToVector(), p) ||
          DotLineUtils::IsPointOnSegment(a.ToVector(), b.ToVector(), q) ||
          DotLineUtils::IsPointOnSegment(p, q, a.ToVector()) || DotLineUtils::IsPointOnSegment(p, q, b.ToVector())) {
        clash = true;
        break;
      }
    }
    if (clash) continue;
    board.AddLinePoint(a);
    board.AddLinePoint(b);
    ++added;
  }
  // False when the attempts ran out; lines added so far stay on the board, so the caller has to
  // discard it.
  return added == count;
}

bool RandomHook(DotLineLevelGenerator& board, std::mt19937& rng) {
  std::vector<LinePtr> active;
  for (const LinePtr& line : board.Lines())
    if (line->isLineActive) active.push_back(line);
  if (active.empty()) return false;
  for (int attempt = 0; attempt < 60; ++attempt) {
    const LinePtr line = active[static_cast<std::size_t>(Pick(rng, static_cast<int>(active.size())))];
    Point dot(Pick(rng, board.cellSize), Pick(rng, board.cellSize));
    // A dot on the line itself only cuts it and leaves the figure as it was.
    if (DotLineUtils::IsPointOnSegment(line->startPoint.ToVector(), line->endPoint.ToVector(), dot.ToVector())) continue;
    // A refused hook changes nothing, so the list of active lines still holds for the next try.
    if (board.TryHook(line->Pair(), dot)) return true;
  }
  return false;
}

}  // namespace

std::optional<DotLineLevel> GenerateLevel(const GenerateOptions& options, std::mt19937& rng, int cellSize) {
  for (int attempt = 0; attempt < options.tries; ++attempt) {
    DotLineLevelGenerator board(cellSize);
    board.SetModeFromDropdown(static_cast<int>(options.mode));
    // In Mirror mode a size of 8 gives rows 0 to 3; a size of 7 gives rows 0 to 2 and leaves the
    // middle row 3 free of start lines.
    const int maxRow = options.mode == DotLineMode::Mirror ? cellSize / 2 - 1 : cellSize - 1;
    if (!AddStartLines(board, options.startLines, options.maxSpan, maxRow, rng)) continue;
    if (options.mode == DotLineMode::Puzzle) {
      // AddLinePoint makes active lines only, so the sets are switched between the two batches to
      // fill both.
      board.HandleDoubleTap();
      if (!AddStartLines(board, options.startLines, options.maxSpan, maxRow, rng)) continue;
    }
    if (!board.SaveDotLine().empty()) continue;
    const auto start = DotLineUtils::NormalizeLines(board.LinePairs());
    int hooks = 0;
    bool lastWasSwitch = true;
    // Switches and failed hooks use up rounds too: 5 moves get at most 20 rounds. The loop stops
    // as soon as the last needed hook is made, so a finished run never ends on a switch.
    for (int step = 0; step < options.moves * 4 && hooks < options.moves; ++step) {
      // A switch needs a successful hook since the previous one, which rules out two in a row and
      // one before the first hook; then the chance is one in three.
      if (options.mode == DotLineMode::Puzzle && !lastWasSwitch && hooks > 0 && Pick(rng, 3) == 0) {
        board.HandleDoubleTap();
        lastWasSwitch = true;
        continue;
      }
      if (RandomHook(board, rng)) {
        ++hooks;
        lastWasSwitch = false;
      }
    }
    if (hooks < options.moves) continue;
    if (options.mode == DotLineMode::Puzzle) {
      // Both sets take part in a Puzzle level.
      bool switched = false;
      for (const DotLineStep& s : board.GetUserSteps()) switched = switched || s.IsEmpty();
      if (!switched) continue;
    }
    // Hooks can cancel out, and a figure equal to the start would leave nothing to solve.
    if (DotLineUtils::NormalizeLines(board.LinePairs()) == start) continue;
    std::vector<DotLineLevel> file;
    if (board.SaveLevel(file) != DotLineLevelGenerator::kSaved) continue;
    return file.front();
  }
  return std::nullopt;
}

}  // namespace DotLine
