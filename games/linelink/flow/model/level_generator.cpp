#include "games/linelink/flow/model/level_generator.h"

namespace flow {

int GeneratorRandom::Below(int bound) {
  if (bound <= 0) return 0;
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t value = 0;
  do {
    value = engine_();
  } while (value >= limit);
  return static_cast<int>(value % range);
}

std::vector<std::string> LevelGenerator::PickEndpoints(const FlowGraph& graph, int pairCount, GeneratorRandom& random) {
  std::vector<std::string> names;
  if (pairCount < 1 || graph.vertexList.size() < static_cast<std::size_t>(pairCount) * 2) return names;
  std::vector<const Vertex*> remaining;
  for (const auto& v : graph.vertexList) remaining.push_back(v.get());
  for (int i = 0; i < pairCount * 2; ++i) {
    int count = static_cast<int>(remaining.size());
    // From 0 to count - 2: the last remaining cell is left out of the draw.
    int index = count > 1 ? random.Below(count - 1) : 0;
    names.push_back(remaining[static_cast<std::size_t>(index)]->name);
    remaining.erase(remaining.begin() + index);
  }
  return names;
}

std::string LevelGenerator::CheckSettings(const GeneratorSettings& settings) {
  if (settings.rectLength < 2 || settings.rectLength > FlowGraph::kMaxSide) {
    return "side " + std::to_string(settings.rectLength) + " is outside 2.." + std::to_string(FlowGraph::kMaxSide);
  }
  if (settings.colorPairCount < 1 || settings.colorPairCount * 2 > settings.rectLength * settings.rectLength) {
    return std::to_string(settings.colorPairCount) + " pairs do not fit a " + std::to_string(settings.rectLength) +
           "x" + std::to_string(settings.rectLength) + " grid";
  }
  return {};
}

bool LevelGenerator::TryOnce(FlowGraph& graph, const GeneratorSettings& settings, GeneratorRandom& random, long& steps) {
  std::vector<std::string> pairs = PickEndpoints(graph, settings.colorPairCount, random);
  graph.ResetState();
  std::vector<Path> answer = graph.Solve(pairs, settings.maxSteps);
  steps += graph.LastSolveSteps();
  graph.ResetState();
  return !answer.empty();
}

GeneratorResult LevelGenerator::Generate(const GeneratorSettings& settings, GeneratorRandom& random) {
  GeneratorResult result;
  auto fail = [&](std::string why) {
    result.failure = std::move(why);
    Log("generation gave up: " + result.failure);
    return std::move(result);
  };
  if (std::string refused = CheckSettings(settings); !refused.empty()) return fail(refused);
  auto graph = FlowGraph::CreateGrid(settings.rectLength);
  while (result.tries < settings.maxTries) {
    ++result.tries;
    if (TryOnce(*graph, settings, random, result.steps)) {
      result.level = std::move(graph);
      return result;
    }
    Log("failed try again!");
  }
  return fail("no solvable end points in " + std::to_string(settings.maxTries) + " tries");
}

}  // namespace flow
