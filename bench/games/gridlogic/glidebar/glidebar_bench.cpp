// The sliding-block solver on every shipped level, beside a plain breadth-first search of the
// fewest moves, and the hint's cost in frames: one resumption (a hundred expansions) against
// the 16 ms of a frame, and the whole search on the hardest level.
//
//   build/bench/games/gridlogic/glidebar/games_gridlogic_glidebar_bench
//   --benchmark_filter=Hardest   the hint on the hardest shipped level
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "games/gridlogic/glidebar/model/gd_generator.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"

namespace {

using Glidebar::GdBoardState;

struct Level {
  std::string name;
  GdBoardState board;
  int fewest = 0;
};

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels = [] {
    std::vector<Level> all;
    for (int section = 1; section <= 4; ++section) {
      std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/escape_" + std::to_string(section) + ".txt");
      int index = 0;
      for (std::string line; std::getline(in, line); ++index) {
        if (auto board = GdBoardState::ParseLevel(line)) {
          all.push_back({std::to_string(section) + "/" + std::to_string(index), *board,
                         Glidebar::GdFewestMoves(*board).value_or(-1)});
        }
      }
    }
    return all;
  }();
  return levels;
}

// The level whose search takes the most expansions.
const Level& Hardest() {
  static const Level* hardest = [] {
    const Level* worst = &Levels().front();
    int most = 0;
    for (const Level& level : Levels()) {
      Glidebar::GdSolver solver;
      solver.Start(level.board);
      solver.Run();
      if (solver.Expanded() > most) {
        most = solver.Expanded();
        worst = &level;
      }
    }
    return worst;
  }();
  return *hardest;
}

void BM_Solver(benchmark::State& state) {
  const Level& level = Levels()[static_cast<std::size_t>(state.range(0))];
  int moves = 0, expanded = 0;
  for (auto _ : state) {
    Glidebar::GdSolver solver;
    solver.Start(level.board);
    solver.Run();
    moves = solver.Moves();
    expanded = solver.Expanded();
  }
  state.SetLabel(level.name);
  state.counters["fewest"] = level.fewest;
  state.counters["moves"] = moves;
  state.counters["expanded"] = expanded;
}

void BM_BreadthFirst(benchmark::State& state) {
  const Level& level = Levels()[static_cast<std::size_t>(state.range(0))];
  int moves = 0;
  for (auto _ : state) moves = Glidebar::GdFewestMoves(level.board).value_or(-1);
  state.SetLabel(level.name);
  state.counters["fewest"] = moves;
}

void EveryLevel(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < Levels().size(); ++i) b->Arg(static_cast<int>(i));
}

// One frame's share of the hint: a resumption of a hundred expansions.
void BM_HardestHintOneFrame(benchmark::State& state) {
  const Level& level = Hardest();
  Glidebar::GdSolver solver;
  solver.Start(level.board);
  solver.Resume();
  int frames = 1;
  for (auto _ : state) {
    if (solver.Resume() != Glidebar::GdSolver::Status::Searching) {
      state.PauseTiming();
      solver.Start(level.board);
      solver.Resume();
      frames = 1;
      state.ResumeTiming();
    }
    ++frames;
  }
  state.SetLabel(level.name);
  state.counters["expansionsPerFrame"] = Glidebar::GdSolver::kExpansionsPerResume;
}

// The whole hint on the hardest level, and the frames it is spread over.
void BM_HardestHintWhole(benchmark::State& state) {
  const Level& level = Hardest();
  int frames = 0, expanded = 0;
  for (auto _ : state) {
    Glidebar::GdSolver solver;
    solver.Start(level.board);
    frames = 1;
    while (solver.Resume() == Glidebar::GdSolver::Status::Searching) ++frames;
    expanded = solver.Expanded();
  }
  state.SetLabel(level.name);
  state.counters["frames"] = frames;
  state.counters["expanded"] = expanded;
}

BENCHMARK(BM_Solver)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreadthFirst)->Apply(EveryLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardestHintOneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardestHintWhole)->Unit(benchmark::kMillisecond);

}  // namespace
