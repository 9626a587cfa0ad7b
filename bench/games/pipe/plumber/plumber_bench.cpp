// The pipe game's costs: one check of a 10 x 10 board (the water worked out again and the win
// test, as after every tap), and a level laid out from its record.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/model/solution.h"

namespace {

using namespace Plumber;

std::shared_ptr<PlumberSectionData> Section(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/plumber_" + std::to_string(section) + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return ParseSection(s.str());
}

// The last level of the last section: 10 x 10, the most pipes.
const PlumberLevelData& LargestLevel() {
  static const PlumberLevelData level = Section(4)->Levels.back();
  return level;
}

void BM_CheckTenByTen(benchmark::State& state) {
  PlumberBoard board;
  board.Load(LargestLevel(), static_cast<int>(LargestLevel().Id), false);
  LevelChecker& checker = board.GetLevelChecker();
  for (auto _ : state) {
    checker.RebuildGraph();
    checker.CheckLevel();
  }
  state.counters["pipes"] = static_cast<double>(board.Tiles().size());
}
BENCHMARK(BM_CheckTenByTen);

// A fresh checker each time, as the board makes one after every load and win.
void BM_FirstCheckTenByTen(benchmark::State& state) {
  PlumberBoard board;
  board.Load(LargestLevel(), static_cast<int>(LargestLevel().Id), false);
  for (auto _ : state) {
    board.DropLevelChecker();
    board.GetLevelResultObj();
  }
}
BENCHMARK(BM_FirstCheckTenByTen);

void BM_LoadLevel(benchmark::State& state) {
  PlumberBoard board;
  for (auto _ : state) {
    board.Load(LargestLevel(), static_cast<int>(LargestLevel().Id), false);
    benchmark::DoNotOptimize(board.Tiles().size());
  }
}
BENCHMARK(BM_LoadLevel);

void BM_ParseSection(benchmark::State& state) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/plumber_4.json");
  std::stringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  for (auto _ : state) benchmark::DoNotOptimize(ParseSection(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSection);

}  // namespace
