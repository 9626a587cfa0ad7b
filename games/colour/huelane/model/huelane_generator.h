// The seeded level maker behind the command-line tool: it plays the designer's part in the
// editor's steps (draws straight lines, sets the kind and its clone pair, picks colours for the
// line ends the editor allows, lets it fill the gradients, chooses the cells shown at the
// start) and keeps a level only when every line is a gradient whose neighbouring tiles are told
// apart on screen, no two cells share a colour unless they are a clone pair, the trap colours
// fit no cell, the selection fits its area and the board can be won by swaps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/colour/huelane/model/huelane_level.h"

namespace Huelane {

// What one level should look like.
struct HuelaneLevelPlan {
  int kind = HuelaneLevelType::GAME_TYPE_DEFAULT;
  int size = 5;          // grid side, 5 to 8 (the editor's sizes)
  int lines = 1;         // straight lines to draw
  int minLength = 3;     // cells per line
  int maxLength = 5;
  bool crossing = false;  // at least one crossing (else none)
  double hideEnds = 0;    // share of picked line ends hidden at the start (one stays shown)
};

// The least distance, in 0..255 units per channel (Euclidean over red, green and blue), between
// two neighbouring cells of a line, and between any two colours of one level.
inline constexpr double kMinNeighbourDistance = 26;
inline constexpr double kMinColourDistance = 12;
// The most selection tiles a level may have: three rows of seven.
inline constexpr int kMaxSelectionTiles = 21;

double ColourDistance(const std::string& a, const std::string& b);

// One level for the plan, or nothing when no attempt passed the checks.
std::optional<HuelaneLevel> GenerateLevel(const HuelaneLevelPlan& plan, kit::Random& random, int attempts = 4000);

// The plans of a shipped section (1 to 4): 30 levels, growing harder.
std::vector<HuelaneLevelPlan> SectionPlans(int section);
// The shipped section's levels from its seed; empty when a plan could not be met.
std::vector<HuelaneLevel> GenerateSection(int section, std::uint64_t seed);
inline std::uint64_t SectionSeed(int section) { return 7000u + static_cast<std::uint64_t>(section) * 131u; }

// Empty when the level meets the quality checks above; otherwise the first one it misses.
std::string CheckLevelQuality(const HuelaneLevel& level);

}  // namespace Huelane
