/*
 * Keeps the design tool's cell types and the level record in step while the designer clicks. A
 * click advances the cell's counter, and OnTypeChange moves the cell between the record's lists;
 * Solve then runs on a copy and stores the path in the record only when one is found. SetSize has
 * to come first, since until then there are no cells and clicks are ignored.
 */
#include "games/pathdraw/fill/model/fill_gen_design.h"

#include <algorithm>

namespace fill {

namespace {

void Remove(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

}  // namespace

void FillGenDesign::SetSize(int length) {
  graphLength = std::clamp(length, 1, FillGraphBuilder::kMaxLength);
  builder = {};
  builder.length = graphLength;
  builder.start = -1;
  const auto cells = static_cast<std::size_t>(graphLength * graphLength);
  clickCount.assign(cells, 0);
  types.assign(cells, kGenNormal);
  holeCells.clear();
  start = -1;
}

int FillGenDesign::TypeOf(int index) const {
  return index >= 0 && index < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(index)] : kGenNormal;
}

// The type is the click count modulo 5: the first click blocks the cell, the fourth makes it the
// start and the fifth returns it to normal.
int FillGenDesign::Click(int index) {
  if (index < 0 || index >= static_cast<int>(types.size())) return kGenNormal;
  const int type = ++clickCount[static_cast<std::size_t>(index)] % kGenTypeCount;
  OnTypeChange(index, type);
  return type;
}

void FillGenDesign::OnTypeChange(int index, int type) {
  // The cell leaves every list before it joins a new one, so it never has two roles in the record.
  Remove(builder.cross, index);
  Remove(builder.hole, index);
  Remove(builder.unfill, index);
  Remove(holeCells, index);
  if (start == index) {
    start = -1;
    builder.start = -1;
  }
  types[static_cast<std::size_t>(index)] = type;
  switch (type) {
    case kGenBlocked: builder.unfill.push_back(index); break;
    case kGenCross: builder.cross.push_back(index); break;
    case kGenHole:
      builder.hole.push_back(index);
      holeCells.push_back(index);
      break;
    case kGenStart:
      // The former start turns back into a normal cell; its click count runs on.
      if (start >= 0) types[static_cast<std::size_t>(start)] = kGenNormal;
      start = index;
      builder.start = index;
      break;
    default: break;
  }
  // Holes pair in marking order, which is the record's order too.
  builder.hole = holeCells;
}

std::string FillGenDesign::Solve(std::vector<int>* result, long maxSteps) {
  if (builder.start < 0) return kNoStart;
  if (builder.hole.size() % 2 != 0) return kHolesUnpaired;
  FillGraphBuilder record = builder;
  // The copy is solved without the previous answer, which stays in the design if this solve fails.
  record.answer.clear();
  auto graph = FillGraphBuilder::Build(record);
  const auto path = graph->Solve(maxSteps);
  if (path.empty()) return kNoSolution;
  builder.answer.clear();
  for (const FillVertex* v : path) builder.answer.push_back(graph->IndexOf(v));
  if (result) *result = builder.answer;
  return {};
}

std::vector<std::vector<int>> FillGenDesign::ResultLines(const std::vector<int>& result) const {
  std::vector<std::vector<int>> lines(1);
  int holes = 0;
  for (int index : result) {
    lines.back().push_back(index);
    if (std::find(builder.hole.begin(), builder.hole.end(), index) != builder.hole.end()) {
      if (holes % 2 == 0) lines.emplace_back();  // an entry hole: the next line starts at its partner
      ++holes;
    }
  }
  // An empty result, or a path ending on an entry hole, leaves an empty last line, which is
  // dropped.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace fill
