// The one-stroke level generator: it plays an author's part on the designer's model. A random
// walk over the board's places, with wormhole pairs and triggers marked first, is pressed into
// the designer; lines walked in one orientation only (counting the turns of the triggers) may
// then become one-way lines, and the walk is pressed again into a fresh designer with those
// directions marked. The designer's saved level is kept when the game's rules replay its steps.
#pragma once

#include <cstdint>
#include <optional>

#include "games/kit/model/random.h"

#include "games/pathdraw/onestroke/model/onestroke_level.h"

namespace OneStroke {

struct GeneratorSpec {
  int lines = 6;            // lines of the walk
  int span = 5;             // the walk stays in a span x span square of places in the board's middle
  int stride = 1;           // 2: only every other place is used, so a small figure fills the board
  int parallel = 0;         // pairs that must carry two or more lines
  int oneWay = 0;           // pairs to turn into one-way lines
  int wormHoles = 0;        // wormhole pairs to use
  int triggers = 0;         // triggers to use (each with a one-way line at it)
  bool knightMoves = false; // lines may also join places a knight's move apart
  int minBranches = 0;      // nodes with three or more lines at least (a plain path is no puzzle)
};

// The generator's draws from the kit's seeded source: the same numbers on every machine.
class GeneratorRandom {
 public:
  explicit GeneratorRandom(std::uint32_t seed) : random_(seed) {}
  // 0 .. n - 1.
  int Below(int n) { return n <= 1 ? 0 : random_.Int(0, n); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  kit::Random random_;
};

// One level made to `spec`, numbered `levelIndex`; nothing when this try did not meet it
// (the caller tries again with the same source).
std::optional<OneStrokeLevelData> GenerateLevel(const GeneratorSpec& spec, int levelIndex, GeneratorRandom& random);

// What level `level` (from 0) of a section (1 .. 4) of `count` levels is made to.
GeneratorSpec SectionSpec(int section, int level, int count);

// A whole section: `count` levels, each made by GenerateLevel with up to many tries.
std::optional<OneStrokeChapterData> GenerateChapter(int section, int count, std::uint32_t seed);

}  // namespace OneStroke
