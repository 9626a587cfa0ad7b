// The flow solver on boards from 5 x 5 to 9 x 9 (the shipped levels and freshly generated
// ones, solved again from their end points), and the generator's levels per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/level_generator.h"

namespace {

struct Level {
  std::unique_ptr<flow::FlowGraph> graph;
  std::vector<std::string> pairs;
};

Level FromGraph(std::unique_ptr<flow::FlowGraph> graph) {
  Level level;
  for (const auto& p : graph->answer) {
    level.pairs.push_back(p.Get(0)->name);
    level.pairs.push_back(p.Get(-1)->name);
  }
  level.graph = std::move(graph);
  return level;
}

// The shipped levels of all four sections, by side.
std::map<int, std::vector<Level>>& Shipped() {
  static std::map<int, std::vector<Level>> levels = [] {
    std::map<int, std::vector<Level>> bySide;
    for (int section = 1; section <= 4; ++section) {
      std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt");
      std::string line;
      while (std::getline(in, line)) {
        if (auto graph = flow::FlowGraph::Parse(line)) {
          int side = graph->Side();
          bySide[side].push_back(FromGraph(std::move(graph)));
        }
      }
    }
    return bySide;
  }();
  return levels;
}

// Pairs per side for the generated boards, from what the shipped sections use.
int PairsFor(int side) { return side <= 5 ? 4 : side <= 8 ? 5 : 4; }

std::map<int, std::vector<Level>>& Generated() {
  static std::map<int, std::vector<Level>> levels = [] {
    std::map<int, std::vector<Level>> bySide;
    for (int side = 5; side <= 9; ++side) {
      flow::GeneratorRandom random(1000 + static_cast<std::uint64_t>(side));
      flow::GeneratorSettings settings{side, PairsFor(side), 50000, 20000};
      for (int i = 0; i < 6; ++i) {
        flow::GeneratorResult result = flow::LevelGenerator::Generate(settings, random);
        if (result.level) bySide[side].push_back(FromGraph(std::move(result.level)));
      }
    }
    return bySide;
  }();
  return levels;
}

void SolveAll(benchmark::State& state, std::vector<Level>& levels) {
  if (levels.empty()) {
    state.SkipWithError("no levels of this size");
    return;
  }
  long steps = 0;
  std::size_t solved = 0;
  for (auto _ : state) {
    for (Level& level : levels) {
      level.graph->ResetState();
      auto answer = level.graph->Solve(level.pairs, 5000000);
      benchmark::DoNotOptimize(answer);
      steps += level.graph->LastSolveSteps();
      solved += answer.empty() ? 0 : 1;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * levels.size()));
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["steps/level"] =
      benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations() * levels.size()));
  state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
}

void BM_SolveShipped(benchmark::State& state) { SolveAll(state, Shipped()[static_cast<int>(state.range(0))]); }
BENCHMARK(BM_SolveShipped)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

void BM_SolveGenerated(benchmark::State& state) { SolveAll(state, Generated()[static_cast<int>(state.range(0))]); }
BENCHMARK(BM_SolveGenerated)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

// Levels per second of the generator (tries, failed solves and the winning solve included).
void BM_Generator(benchmark::State& state) {
  flow::GeneratorSettings settings{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 50000, 20000};
  flow::GeneratorRandom random(42);
  long tries = 0;
  for (auto _ : state) {
    flow::GeneratorResult result = flow::LevelGenerator::Generate(settings, random);
    benchmark::DoNotOptimize(result.level);
    tries += result.tries;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["tries/level"] = static_cast<double>(tries) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Generator)
    ->Args({5, 4})
    ->Args({6, 5})
    ->Args({7, 5})
    ->Args({8, 5})
    ->Args({9, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
