// Making sudoku puzzles: a full board from the generator dug to 30, 45, 55 and 60 empty cells
// with one solution kept, in puzzles per second. At 60 the digger's attempts are bounded; the
// counter "reached" is the share of puzzles that reached the count within them.
#include <benchmark/benchmark.h>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"

namespace {

void BM_GenerateAndDig(benchmark::State& state) {
  const int empty = static_cast<int>(state.range(0));
  const int attempts = static_cast<int>(state.range(1));
  kit::Random random(77);
  long made = 0, tried = 0;
  for (auto _ : state) {
    Sudoku::SudokuBoardGenerator generator(random);
    const Sudoku::SudokuGrid full = generator.Generate();
    Sudoku::SudokuPuzzleDigger digger(full, random);
    made += digger.Dig(empty, nullptr, attempts).has_value();
    ++tried;
  }
  state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate);
  state.counters["reached"] = static_cast<double>(made) / static_cast<double>(tried);
}

void BM_CountSolutions(benchmark::State& state) {
  kit::Random random(78);
  Sudoku::SudokuBoardGenerator generator(random);
  const Sudoku::SudokuGrid full = generator.Generate();
  Sudoku::SudokuPuzzleDigger digger(full, random);
  const Sudoku::SudokuGrid puzzle = *digger.Dig(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Sudoku::CountSolutions(puzzle));
}

BENCHMARK(BM_GenerateAndDig)->Args({30, 200000})->Args({45, 200000})->Args({55, 200000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateAndDig)->Args({60, 20000})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSolutions)->Arg(30)->Arg(45)->Arg(55)->Unit(benchmark::kMicrosecond);

}  // namespace
