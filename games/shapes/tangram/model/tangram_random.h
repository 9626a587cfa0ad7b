// The random source of the tangram model: the kit's seeded generator, whose sequence is the
// same on every machine. The game draws its colour mode and the overlap judgement's test
// triangle from it; the level generator all its cuts.
#pragma once

#include "games/kit/model/random.h"

namespace Tangram {
using RandomSource = kit::Random;
}
