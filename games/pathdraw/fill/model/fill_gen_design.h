// The design tool's board, engine-free: a grid of cells whose kind cycles with every click
// (normal, blocked, cross, hole, start), the level record it edits, the solve with its three
// refusals, the drawn result's lines (broken after every entry hole) and the exported line.
#pragma once

#include <string>
#include <vector>

#include "games/pathdraw/fill/model/fill_level.h"

namespace fill {

enum GenCellType { kGenNormal = 0, kGenBlocked = 1, kGenCross = 2, kGenHole = 3, kGenStart = 4, kGenTypeCount = 5 };

class FillGenDesign {
 public:
  static constexpr const char* kNoStart = "没有起点";
  static constexpr const char* kHolesUnpaired = "虫洞没配对";
  static constexpr const char* kNoSolution = "无解";

  // A fresh design of side `length` with no start ("start" -1).
  void SetSize(int length);
  int Length() const { return graphLength; }
  // One click on a cell: its next type, which it now has.
  int Click(int index);
  int TypeOf(int index) const;
  // The cells marked as holes, in marking order: pairs are (0,1), (2,3), ...
  const std::vector<int>& HoleCells() const { return holeCells; }
  const FillGraphBuilder& Record() const { return builder; }

  // The refusal shown to the designer, or empty with the path in `result` (also kept as the
  // design's answer). Nothing of the design changes on a refusal.
  std::string Solve(std::vector<int>* result, long maxSteps = 500000);
  // The result drawn as lines: a new line after every entry hole, beginning at its partner.
  std::vector<std::vector<int>> ResultLines(const std::vector<int>& result) const;
  // The designed level as a section line (with the last solve's answer).
  std::string Export() const { return builder.ToJson(); }

 private:
  void OnTypeChange(int index, int type);
  int graphLength = 0;
  FillGraphBuilder builder;
  std::vector<int> clickCount;
  std::vector<int> types;
  std::vector<int> holeCells;
  int start = -1;
};

}  // namespace fill
