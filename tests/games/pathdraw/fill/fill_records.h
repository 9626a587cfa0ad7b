// Level records for the fill tests, written the way the cases are told: a side, a start
// cell and the blocked, cross and hole cells.
#pragma once

#include <vector>

#include "games/pathdraw/fill/model/fill_level.h"

namespace fill::test {

inline FillGraphBuilder Record(int n, int start, std::vector<int> unfill = {}, std::vector<int> cross = {},
                               std::vector<int> hole = {}) {
  FillGraphBuilder b;
  b.length = n;
  b.start = start;
  b.unfill = std::move(unfill);
  b.cross = std::move(cross);
  b.hole = std::move(hole);
  return b;
}

}  // namespace fill::test
