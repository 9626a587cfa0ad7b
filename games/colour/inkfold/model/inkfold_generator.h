// The seeded colour-flood level maker: it grows random areas over the board (optionally
// around a mirrored pattern of holder cells), colours them so that neighbours differ, finds
// the fewest moves with the search, and stores a solution of the section's length: the fewest
// moves for a tight level, or a few wasted moves first for a loose one. The solution never
// leaves one colour before its last move, so replaying it as hints wins on the last step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/colour/inkfold/model/inkfold_level.h"
#include "games/colour/inkfold/model/inkfold_solver.h"

namespace Inkfold {

struct InkfoldMakerSettings {
  int colors = 3;       // colours used, 2..5
  int palette = 0;      // the level's `ci`
  int minAreas = 4;     // areas of one colour after colouring
  int maxAreas = 8;
  int seeds = 8;        // regions grown before colouring
  int slack = 1;        // moves beyond the fewest
  int minFewest = 2;    // the fewest moves wanted
  int maxFewest = 12;
  int holes = 0;        // mirrored blobs of holder cells
  long long nodeBudget = 400000;
};

struct InkfoldMadeLevel {
  InkfoldLevelZip zip;
  int fewest = 0;
  int limit = 0;
};

class InkfoldLevelMaker {
 public:
  explicit InkfoldLevelMaker(std::uint64_t seed) : random(seed) {}

  // Tries up to `tries` boards; none, with the reason of the last refusal, when none fits.
  std::optional<InkfoldMadeLevel> Make(const InkfoldMakerSettings& settings, int tries, std::string* why);

 private:
  InkfoldDigits GrowBoard(const InkfoldMakerSettings& settings);
  // A stored solution of exactly `limit` moves from `digits`, whose fewest is `fewest`.
  std::optional<std::vector<InkfoldMove>> SolutionOfLength(const InkfoldDigits& digits, int fewest, int limit,
                                                          long long nodeBudget);
  // The tap cell shown by the hint arrow: a full cell of the area near its middle.
  static int TapCell(const InkfoldDigits& digits, int cell);

  kit::Random random;
};

// The digits of a level's `cs` (only for levels that passed CheckLevel).
InkfoldDigits DigitsOf(const InkfoldLevelZip& level);
// The moves of a level's `h` in the order of play (only for checked levels).
std::vector<InkfoldMove> MovesOf(const InkfoldLevelZip& level);

}  // namespace Inkfold
