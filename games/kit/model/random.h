// The games' one random source: the base layer's seeded generator, whose sequence for a seed is
// the same on every machine and standard library. Generators take one by reference so that a
// command-line tool, a test and an in-build tool given the same seed make the same levels.
#pragma once

#include "engine/base/random.h"

namespace kit {
using Random = engine::Random;
}  // namespace kit
