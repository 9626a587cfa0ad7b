// The fill solver by board side: on the shipped levels, on freshly generated solvable boards,
// and on boards with no covering path (the colour count refuses some at once; the others are
// searched until the search ends or gives up at its bound). Each run reports the solver's
// steps per board next to the time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "games/pathdraw/fill/model/fill_generator.h"

namespace {

std::map<int, std::vector<fill::FillGraphBuilder>>& Shipped() {
  static std::map<int, std::vector<fill::FillGraphBuilder>> levels = [] {
    std::map<int, std::vector<fill::FillGraphBuilder>> bySide;
    for (int section = 1; section <= 4; ++section) {
      std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/fill_" + std::to_string(section) + ".txt");
      std::string line;
      while (std::getline(in, line))
        if (auto level = fill::ParseFillLevel(line)) bySide[level->length].push_back(*level);
    }
    return bySide;
  }();
  return levels;
}

void Run(benchmark::State& state, const std::vector<fill::FillGraphBuilder>& boards, long maxSteps) {
  if (boards.empty()) {
    state.SkipWithError("no boards of this side");
    return;
  }
  std::vector<std::unique_ptr<fill::FillGraph>> graphs;
  for (const auto& b : boards) graphs.push_back(fill::FillGraphBuilder::Build(b));
  long steps = 0, solved = 0, gaveUp = 0, runs = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    fill::FillGraph& g = *graphs[k++ % graphs.size()];
    benchmark::DoNotOptimize(g.Solve(maxSteps));
    steps += g.LastSolve().steps;
    solved += g.LastSolve().status == fill::SolveStatus::Solved;
    gaveUp += g.LastSolve().status == fill::SolveStatus::GaveUp;
    ++runs;
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(runs));
  state.counters["solved"] = benchmark::Counter(static_cast<double>(solved) / static_cast<double>(runs));
  state.counters["gave_up"] = benchmark::Counter(static_cast<double>(gaveUp) / static_cast<double>(runs));
}

void BM_SolveShipped(benchmark::State& state) {
  Run(state, Shipped()[static_cast<int>(state.range(0))], fill::FillGraph::kDefaultMaxSteps);
}
BENCHMARK(BM_SolveShipped)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

// Generated boards of one side with blocked, cross and hole cells, kept when solvable.
std::vector<fill::FillGraphBuilder> Generated(int side, bool solvable) {
  fill::SectionKind kind;
  kind.minLength = kind.maxLength = side;
  kind.maxBlocked = 3;
  kind.maxCross = 2;
  kind.maxHolePairs = 2;
  kind.maxSolveSteps = 20000;
  std::vector<fill::FillGraphBuilder> out;
  if (solvable) {
    fill::FillLevelGenerator generator(kind, 97u + static_cast<unsigned>(side));
    for (int k = 0; k < 12; ++k)
      if (auto level = generator.Next(2000)) out.push_back(*level);
    return out;
  }
  // Boards without a path that the colour count allows: random boards of the same kind that
  // the search cannot cover (they end in "no solution" or at the bound).
  kit::Random random(131u + static_cast<unsigned>(side));
  for (int tries = 0; tries < 4000 && out.size() < 8; ++tries) {
    std::vector<int> order(static_cast<std::size_t>(side * side));
    for (int a = 0; a < side * side; ++a) order[static_cast<std::size_t>(a)] = a;
    random.Shuffle(order);
    fill::FillGraphBuilder b;
    b.length = side;
    std::size_t next = 0;
    b.start = order[next++];
    for (int k = random.IntInclusive(0, 3); k > 0; --k) b.unfill.push_back(order[next++]);
    for (int k = random.IntInclusive(0, 2); k > 0; --k) b.cross.push_back(order[next++]);
    for (int k = random.IntInclusive(0, 2); k > 0; --k) {
      b.hole.push_back(order[next++]);
      b.hole.push_back(order[next++]);
    }
    if (!b.Problem().empty()) continue;
    auto g = fill::FillGraphBuilder::Build(b);
    if (!g->ParityAllows()) continue;
    if (g->Solve(fill::FillGraph::kDefaultMaxSteps).empty() && g->LastSolve().steps > 1000) out.push_back(b);
  }
  return out;
}

void BM_SolveGenerated(benchmark::State& state) {
  static std::map<int, std::vector<fill::FillGraphBuilder>> cache;
  const int side = static_cast<int>(state.range(0));
  if (!cache.count(side)) cache[side] = Generated(side, true);
  Run(state, cache[side], fill::FillGraph::kDefaultMaxSteps);
}
BENCHMARK(BM_SolveGenerated)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

// Time to prove there is no path, or to give up at the default bound.
void BM_SolveNoSolution(benchmark::State& state) {
  static std::map<int, std::vector<fill::FillGraphBuilder>> cache;
  const int side = static_cast<int>(state.range(0));
  if (!cache.count(side)) cache[side] = Generated(side, false);
  Run(state, cache[side], fill::FillGraph::kDefaultMaxSteps);
}
BENCHMARK(BM_SolveNoSolution)->DenseRange(5, 9)->Unit(benchmark::kMillisecond);

// Boards the colour count refuses: no step is searched.
void BM_SolveParityRefused(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  // A start on the light colour when the dark cells are one more: on an odd side as it is, on
  // an even side with one light cell blocked.
  fill::FillGraphBuilder b;
  b.length = side;
  b.start = side % 2 == 1 ? 1 : 3;
  if (side % 2 == 0) b.unfill = {1};
  Run(state, {b}, fill::FillGraph::kDefaultMaxSteps);
}
BENCHMARK(BM_SolveParityRefused)->DenseRange(5, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
