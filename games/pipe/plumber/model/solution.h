// The taps that solve a level: for every cell, how many quarter turns bring its pipes to
// openings equal to their solution's. Pipes that share a cell turn together, as a tap turns
// them; a cell whose pipes cannot all be brought round by the same number of taps has no
// solution by taps.
#pragma once

#include <optional>
#include <vector>

#include "games/pipe/plumber/model/level_data.h"

namespace Plumber {

// The cells to tap, in cell order, each as often as it needs; none when a cell cannot be solved.
std::optional<std::vector<int>> SolveByTaps(const PlumberLevelData& level);

// Whether the pipe shows the openings of its solution's front.
bool HasTargetOpenings(const BasePipe& pipe);

}  // namespace Plumber
