/*
 * Plays a fill board by touch: a move either links the touched cell to the path's tip, current, or
 * cuts the path back to that cell. The links live in the cells; the lines and vertexToLine mirror
 * them and have to change in step, through AddLinePoint and RemoveLinePoint. Guide and hint state
 * decide which touches count, and a completed board ignores them.
 */
#include "games/pathdraw/fill/model/fill_play.h"

#include <algorithm>

namespace fill {

FillBoardPlay::FillBoardPlay(std::unique_ptr<FillGraph> board) : levelInfo(std::move(board)) { ResetState(); }

const PathLine* FillBoardPlay::LineOf(const FillVertex* cell) const {
  for (const auto& [v, line] : vertexToLine)
    if (v == cell) return line;
  return nullptr;
}

// Creates a line when the cell has none, so the caller has to add a point to it. Lines are held by
// smart pointer, which keeps the returned address valid while lineCache grows.
PathLine* FillBoardPlay::GetLine(FillVertex* cell) {
  // A cross cell carries no line of its own: it belongs to the line of the cell before it.
  std::size_t guard = 0;
  while (cell->IsCross() && cell->GetHead() && guard++ < levelInfo->Cells().size() * 2) cell = cell->GetHead();
  if (const PathLine* line = LineOf(cell)) return const_cast<PathLine*>(line);
  auto line = std::make_unique<PathLine>();
  line->id = nextLineId++;
  lineCache.push_back(std::move(line));
  return lineCache.back().get();
}

void FillBoardPlay::AddLinePoint(FillVertex* cell, PathLine* line) {
  line->points.push_back(cell);
  if (!cell->IsCross()) vertexToLine.emplace_back(cell, line);
}

// Drops the last point without comparing it to the cell, so cells must be removed from the tip
// backwards. A line that loses its last point is destroyed, and its pointer must not be used after
// the call.
void FillBoardPlay::RemoveLinePoint(FillVertex* cell, PathLine* line) {
  if (!line->points.empty()) line->points.pop_back();
  if (!cell->IsCross())
    vertexToLine.erase(std::remove_if(vertexToLine.begin(), vertexToLine.end(), [&](const auto& e) { return e.first == cell; }),
                       vertexToLine.end());
  if (line->points.empty())
    lineCache.erase(std::remove_if(lineCache.begin(), lineCache.end(), [&](const auto& l) { return l.get() == line; }),
                    lineCache.end());
}

void FillBoardPlay::ResetState() {
  levelInfo->ResetState();
  // vertexToLine holds raw pointers to these lines, so both are emptied before GetLine looks up
  // the start cell.
  lineCache.clear();
  vertexToLine.clear();
  for (const auto& cell : levelInfo->Cells()) Changed(cell.get());
  current = levelInfo->start;
  if (current) AddLinePoint(current, GetLine(current));
}

TouchResult FillBoardPlay::OnPointerDown(FillVertex* cell, bool force) {
  if (isCompleted || (!force && (isHint || multiTouch))) return TouchResult::Ignored;
  // Set first, since the unforced move below is ignored without it.
  touchValid = true;
  // The move of the press itself is not forced: during a hint it only marks the press.
  const TouchResult moved = OnPointerMove(cell, false);
  return moved == TouchResult::Ignored ? TouchResult::Nothing : moved;
}

TouchResult FillBoardPlay::OnPointerMove(FillVertex* cell, bool force) {
  if (isCompleted || (!force && (isHint || multiTouch || !touchValid))) return TouchResult::Ignored;
  if (!cell || !current || cell->IsBlocked()) return TouchResult::Nothing;
  // With a guide path of three different cells and index 0, touching the second moves the index to
  // 1, touching the first passes unchanged, and touching the third is ignored.
  if (isGuide && !guideResult.empty()) {
    const int last = static_cast<int>(guideResult.size()) - 1;
    if (guideCurrentIndex < last && cell == guideResult[static_cast<std::size_t>(guideCurrentIndex + 1)]) {
      ++guideCurrentIndex;
    } else if (cell != guideResult[static_cast<std::size_t>(guideCurrentIndex)]) {
      return TouchResult::Ignored;
    }
  }
  if (cell->CanEnterFrom(current)) {
    if (!current->LinkTo(cell)) return TouchResult::Nothing;
    if (onLink) onLink();
    std::size_t guard = 0;
    // Takes in every cell linked ahead of the tip, so a hole pair goes through in one move: the
    // entry hole joins the old line and its partner opens a new one.
    while (FillVertex* next = current->GetNext()) {
      if (guard++ > levelInfo->Cells().size() * 2) break;
      FillVertex* previous = next->GetHead();
      current = next;
      Changed(next);
      // The partner hole of a pair begins a new line; every other cell continues the line of the
      // cell before it.
      const FillHoleVertex* hole = next->AsHole();
      PathLine* line = hole && previous == hole->targetHole ? GetLine(next) : GetLine(previous);
      AddLinePoint(next, line);
    }
    CheckCompleted();
    return TouchResult::Stepped;
  }
  const FillCrossVertex* cross = cell->AsCross();
  if (!cell->IsHole() && (cell->IsFilled() || (cross && cross->HasAnyLink()))) {
    bool cut = false;
    while (current != cell) {
      FillVertex* p = current->GetHead();
      if (!p) break;  // the touched cell is not on the path
      // Has to come before SetHead, because for a cross cell GetLine finds the line through the
      // head.
      RemoveLinePoint(current, GetLine(current));
      current->SetHead(nullptr);
      p->SetNext(nullptr);
      Changed(current);
      current = p;
      cut = true;
    }
    return cut ? TouchResult::Undone : TouchResult::Nothing;
  }
  return TouchResult::Nothing;
}

TouchResult FillBoardPlay::OnPointerUp(FillVertex*, bool force) {
  if (isCompleted || (!force && (isHint || multiTouch))) return TouchResult::Ignored;
  touchValid = false;
  return TouchResult::Nothing;
}

bool FillBoardPlay::CheckCompleted() {
  if (!levelInfo->IsAllFilled()) return false;
  isGuide = false;
  // Set before the callback, so onCompleted already sees a board that ignores touches, even forced
  // ones.
  isCompleted = true;
  if (onCompleted) onCompleted();
  return true;
}

std::vector<FillVertex*> FillBoardPlay::TakeChanged() {
  std::vector<FillVertex*> out;
  out.swap(changed);
  // Sorting by address only brings duplicates together for unique; the result is not in board
  // order.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void FillBoardPlay::StartGuide(std::vector<FillVertex*> path) {
  guideResult = std::move(path);
  guideCurrentIndex = 0;
  isGuide = !guideResult.empty();
}

std::vector<FillVertex*> FillBoardPlay::GuideRemaining() const {
  if (!isGuide || guideResult.empty()) return {};
  return {guideResult.begin() + guideCurrentIndex, guideResult.end()};
}

FillBoardPlay::HintPlan FillBoardPlay::PlanHint(std::size_t answerCount) const {
  if (answerCount == 0) return {};
  const int count = static_cast<int>(answerCount);
  // With hintSteps 3 and 20 answer cells the plan is {3, 8}; with hintSteps 18 it is {18, 20},
  // capped at the answer's end.
  const int redraw = std::min(hintSteps, count);
  return {redraw, std::min(redraw + 5, count)};
}

std::vector<int> FillBoardPlay::HintAnswer() {
  std::vector<int> answer;
  for (const FillVertex* v : levelInfo->answer) answer.push_back(levelInfo->IndexOf(v));
  if (!answer.empty()) return answer;
  // The solver works on the board's own links and leaves them cleared, so the path goes back to
  // the bare start first, as a hint begins from there anyway.
  ResetState();
  // An empty answer can mean no start cell, no path, or a search that reached its default step
  // limit.
  for (const FillVertex* v : levelInfo->Solve()) answer.push_back(levelInfo->IndexOf(v));
  return answer;
}

}  // namespace fill
