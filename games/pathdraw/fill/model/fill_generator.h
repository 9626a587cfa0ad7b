// The fill level generator behind the level tool: random boards of a section's kind (side,
// blocked cells, cross cells, hole pairs, start), kept when the solver covers them within a
// step bound, each with the solver's path as its stored answer. The same seed gives the same
// levels on every machine (the kit's random source).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/pathdraw/fill/model/fill_level.h"

namespace fill {

struct SectionKind {
  int minLength = 5, maxLength = 5;
  int minBlocked = 0, maxBlocked = 0;
  int minCross = 0, maxCross = 0;
  int minHolePairs = 0, maxHolePairs = 0;
  // Boards that need more solver steps are dropped: the game solves its levels on the frame
  // thread for the guide and for hints without an answer.
  long maxSolveSteps = 3000;
};

// The kinds of the four shipped sections: blocked cells from the first, cross cells from the
// second, hole pairs from the third, boards growing from 5x5.
SectionKind ShippedSectionKind(int section);

class FillLevelGenerator {
 public:
  FillLevelGenerator(SectionKind sectionKind, std::uint64_t seed) : kind(sectionKind), random(seed) {}

  // One solvable level with its answer, or none after `maxTries` boards (the reason in `error`).
  std::optional<FillGraphBuilder> Next(int maxTries = 5000, std::string* error = nullptr);
  // A plain board of `length` with no special cells and its answer, as a section's first level.
  std::optional<FillGraphBuilder> Plain(int length, int maxTries = 200);

  // The boards tried so far and the solver steps of the last kept one.
  long Tried() const { return tried; }
  long LastSteps() const { return lastSteps; }

 private:
  std::optional<FillGraphBuilder> TryOne(int length, int blocked, int cross, int holePairs);

  SectionKind kind;
  kit::Random random;
  long tried = 0;
  long lastSteps = 0;
};

// A section of `count` levels: the first a plain board of the smallest side when `guideFirst`,
// then generated ones, no two alike, ordered by side and then by the solver's steps. Empty
// (with the reason) when the generator could not make enough.
std::vector<FillGraphBuilder> MakeSection(int section, int count, std::uint64_t seed, bool guideFirst, std::string* error);

}  // namespace fill
