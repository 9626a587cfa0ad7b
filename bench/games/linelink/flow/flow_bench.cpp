// The flow solvers and the generator.
//
// - BM_SolveShipped/<side>: the game's Solve (the level order search) on the shipped levels of
//   that side, solved again from their end points.
// - BM_SolveCorpus/<side>: the pruned search (flow_solve's) on the corpus of that side
//   (corpus.txt beside this file, made by make_corpus.sh: ten levels with few and ten with many
//   pairs per side, 5x5 to 14x14), each level within 10 s; the counters give the median and
//   the worst time of one level, in microseconds, and how many were solved.
// - BM_PrunedShipped/<side>: the pruned search on the shipped levels.
// - BM_Generator/<side>/<pairs>: levels per second of the generator (every try included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"
#include "games/linelink/flow/model/level_generator.h"

namespace {

struct Level {
  std::unique_ptr<flow::FlowGraph> graph;
  std::vector<std::string> pairs;
  std::vector<int> ends;
};

using LevelsBySide = std::map<int, std::vector<Level>>;

void ReadLevels(const std::string& file, LevelsBySide& bySide) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto graph = flow::FlowGraph::Parse(line);
    if (!graph) continue;
    Level level;
    for (const auto& p : graph->answer) {
      level.pairs.push_back(p.Get(0)->name);
      level.pairs.push_back(p.Get(-1)->name);
      level.ends.push_back(p.Get(0)->Index());
      level.ends.push_back(p.Get(-1)->Index());
    }
    level.graph = std::move(graph);
    const int side = level.graph->Side();
    bySide[side].push_back(std::move(level));
  }
}

LevelsBySide& Shipped() {
  static LevelsBySide levels = [] {
    LevelsBySide bySide;
    for (int section = 1; section <= 4; ++section) {
      ReadLevels(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt", bySide);
    }
    return bySide;
  }();
  return levels;
}

LevelsBySide& Corpus() {
  static LevelsBySide levels = [] {
    LevelsBySide bySide;
    ReadLevels(std::string(COGMERE_SOURCE_DIR) + "/bench/games/linelink/flow/corpus.txt", bySide);
    return bySide;
  }();
  return levels;
}

// Per-level times: the median and the worst level's time, over the levels of one side.
void TimeCounters(benchmark::State& state, std::vector<double> micros, std::size_t solved, std::size_t levels) {
  std::sort(micros.begin(), micros.end());
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["solved"] = static_cast<double>(solved);
  state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
  state.counters["worst_us"] = micros.empty() ? 0.0 : micros.back();
}

template <typename SolveOne>
void SolveEach(benchmark::State& state, std::vector<Level>& levels, SolveOne solveOne) {
  if (levels.empty()) {
    state.SkipWithError("no levels of this size");
    return;
  }
  std::vector<double> total(levels.size(), 0.0);
  std::size_t solved = 0;
  long steps = 0;
  for (auto _ : state) {
    solved = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const auto begin = std::chrono::steady_clock::now();
      long taken = 0;
      const bool ok = solveOne(levels[i], taken);
      total[i] += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
      solved += ok ? 1 : 0;
      steps += taken;
    }
  }
  std::vector<double> mean(total.size());
  for (std::size_t i = 0; i < total.size(); ++i) mean[i] = total[i] / static_cast<double>(state.iterations());
  TimeCounters(state, mean, solved, levels.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * levels.size()));
  state.counters["steps/level"] = static_cast<double>(steps) / static_cast<double>(state.iterations() * levels.size());
}

bool SolveInLevelOrder(Level& level, long& steps) {
  level.graph->ResetState();
  auto answer = level.graph->Solve(level.pairs, 5000000);
  benchmark::DoNotOptimize(answer);
  steps = level.graph->LastSolveSteps();
  return !answer.empty();
}

bool SolvePruned(Level& level, long& steps) {
  static flow::FlowSearch search;
  search.SetLimits(0, 10.0);
  search.Start(level.graph->Side(), level.ends);
  const bool ok = search.Run() == flow::SearchStatus::kSolved;
  steps = search.steps();
  return ok;
}

void BM_SolveShipped(benchmark::State& state) {
  SolveEach(state, Shipped()[static_cast<int>(state.range(0))], SolveInLevelOrder);
}
BENCHMARK(BM_SolveShipped)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

void BM_PrunedShipped(benchmark::State& state) {
  SolveEach(state, Shipped()[static_cast<int>(state.range(0))], SolvePruned);
}
BENCHMARK(BM_PrunedShipped)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

void BM_SolveCorpus(benchmark::State& state) {
  SolveEach(state, Corpus()[static_cast<int>(state.range(0))], SolvePruned);
}
BENCHMARK(BM_SolveCorpus)->DenseRange(5, 14)->Unit(benchmark::kMicrosecond);

// Levels per second of the generator (tries, failed searches and the winning one included).
void BM_Generator(benchmark::State& state) {
  flow::GeneratorSettings settings;
  settings.rectLength = static_cast<int>(state.range(0));
  settings.colorPairCount = static_cast<int>(state.range(1));
  flow::GeneratorRandom random(42);
  long tries = 0;
  long failed = 0;
  for (auto _ : state) {
    flow::GeneratorResult result = flow::LevelGenerator::Generate(settings, random);
    benchmark::DoNotOptimize(result.level);
    tries += result.tries;
    failed += result.level ? 0 : 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["tries/level"] = static_cast<double>(tries) / static_cast<double>(state.iterations());
  state.counters["gave up"] = static_cast<double>(failed);
}
BENCHMARK(BM_Generator)
    ->Args({5, 4})
    ->Args({6, 5})
    ->Args({7, 5})
    ->Args({8, 5})
    ->Args({9, 4})
    ->Args({9, 8})
    ->Args({10, 5})
    ->Args({10, 8})
    ->Args({12, 6})
    ->Args({12, 8})
    ->Args({14, 7})
    ->Args({14, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
