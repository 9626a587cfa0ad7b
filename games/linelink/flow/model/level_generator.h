// The flow level generator: random end points on an empty grid, solved until a set is found
// that the solver can join and that covers the board. The solution found becomes the level's
// stored answer, so every generated level can be hinted to a win.
//
// Random end points are often hopeless, and the solver's search can grow without bound on a
// large board, so a generation is capped twice: each attempt may take at most `maxSteps`
// solver steps, and at most `maxTries` attempts are made before the generator gives up and
// says so. One seed always gives the same levels on every machine.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"

namespace flow {

// A seeded source of numbers whose mapping to ranges is our own, so that a seed gives the same
// levels with every standard library.
class GeneratorRandom {
 public:
  explicit GeneratorRandom(std::uint64_t seed) : engine_(seed) {}
  // A whole number in [0, bound); 0 when bound is 0 or less.
  int Below(int bound);

 private:
  std::mt19937_64 engine_;
};

struct GeneratorSettings {
  int rectLength = 7;
  int colorPairCount = 5;
  int maxTries = 50000;
  long maxSteps = 20000;
};

struct GeneratorResult {
  std::unique_ptr<FlowGraph> level;  // reset, with its answer; none when it gave up
  int tries = 0;
  long steps = 0;  // solver steps over all tries
  std::string failure;  // why it gave up
};

class LevelGenerator {
 public:
  // 2 x pairCount names drawn from the graph's cells, without repeats; names 2i and 2i+1 form
  // pair i. While more than one cell is left the last cell of the remaining list is never
  // drawn. Empty when the grid has fewer than 2 x pairCount cells, or pairCount < 1.
  static std::vector<std::string> PickEndpoints(const FlowGraph& graph, int pairCount, GeneratorRandom& random);

  // One level, or none after `maxTries` attempts (logged).
  static GeneratorResult Generate(const GeneratorSettings& settings, GeneratorRandom& random);

  // Why the settings cannot give a level (a side outside the board sizes, pairs that do not
  // fit); empty when they can.
  static std::string CheckSettings(const GeneratorSettings& settings);
  // One attempt on `graph` (an empty grid of the settings' side): true when the drawn end
  // points were solved; the graph then holds the answer, reset. Adds the solver's steps.
  static bool TryOnce(FlowGraph& graph, const GeneratorSettings& settings, GeneratorRandom& random, long& steps);
};

}  // namespace flow
