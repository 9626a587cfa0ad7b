// The making of the four sections of sliding-block levels: a seeded random placer and a climb
// that changes one block at a time, each board measured by walking its whole set of positions
// (GdHardestOf). Sections 1 to 3 take one level per chain of changes at evenly spaced fewest
// moves of their band; section 4 keeps the hardest boards its chains reach.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/gridlogic/glidebar/model/gd_board.h"

namespace Glidebar {

struct GdMadeLevel {
  GdBoardState board;
  int fewestMoves = 0;
};

struct GdSectionPlan {
  int lowest = 0;   // the fewest moves of the section's first level
  int highest = 0;  // of its last level; 0: the hardest boards the chains find
  int chains = 0;   // chains of changes to run at most
};
GdSectionPlan GdPlanOf(int section);

// Levels of one section (1..4), ordered by fewest moves, no two alike. Fewer than `count` only
// when the plan's chains did not find enough distinct boards.
std::vector<GdMadeLevel> GdMakeSection(int section, std::uint64_t seed, int count);

// The section's text: one level line per level, each followed by "\n".
std::string GdSectionText(const std::vector<GdMadeLevel>& levels);

}  // namespace Glidebar
