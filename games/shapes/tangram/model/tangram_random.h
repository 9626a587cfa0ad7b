// The random source of the tangram model: the engine's seeded generator, whose sequence is the
// same on every machine. The game draws its colour mode and the overlap judgement's test
// triangle from it; the level generator all its cuts.
#pragma once

#include "engine/base/random.h"

namespace Tangram {
using RandomSource = engine::Random;
}
