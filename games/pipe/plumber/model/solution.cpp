/*
 * Tries up to four positions per cell on working copies, leaving the level's records unturned.
 * Openings are compared rather than front numbers, so a pipe can match at a front other than its
 * target. End pipes are left out and need no taps.
 */
#include "games/pipe/plumber/model/solution.h"

#include <algorithm>
#include <map>

namespace Plumber {

bool HasTargetOpenings(const BasePipe& pipe) {
  std::vector<Direction> now = pipe.GetDirections(pipe.CurrentFront());
  std::vector<Direction> target = pipe.GetDirections(pipe.TargetFront());
  std::sort(now.begin(), now.end());
  std::sort(target.begin(), target.end());
  return now == target;
}

std::optional<std::vector<int>> SolveByTaps(const PlumberLevelData& level) {
  std::map<int, std::vector<BasePipe>> cells;
  for (const PlumberPipeData& record : level.Pipes) {
    if (level.GetPipeKind(record.Value) != PipeKind::Normal) continue;
    BasePipe pipe;
    if (!MakePipe(record.PipeNumber, pipe)) return std::nullopt;
    pipe.CurrentFront(record.CurrentFront);
    pipe.TargetFront(record.TargetFront);
    cells[record.Value].push_back(pipe);
  }
  std::vector<int> taps;
  for (auto& [cell, pipes] : cells) {
    // A lone pipe at front 1 whose openings first match at front 3 fails for n = 0 and 1, so
    // needed becomes 2 and its cell is listed twice.
    int needed = -1;
    for (int n = 0; n < 4 && needed < 0; ++n) {
      if (std::all_of(pipes.begin(), pipes.end(), HasTargetOpenings)) {
        needed = n;
      } else {
        for (BasePipe& pipe : pipes) pipe.NextFront();
      }
    }
    if (needed < 0) return std::nullopt;
    taps.insert(taps.end(), static_cast<size_t>(needed), cell);
  }
  return taps;
}

}  // namespace Plumber
