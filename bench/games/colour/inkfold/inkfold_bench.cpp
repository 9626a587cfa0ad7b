// The colour-flood game's costs: one tap's flood on the 290-cell board (the area search and
// the recolouring the circle's completion does), and the search for the fewest moves by the
// number of colours and the move limit, on shipped levels of each section.
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "games/colour/inkfold/model/inkfold_game.h"
#include "games/colour/inkfold/model/inkfold_sections.h"

namespace {

using namespace Inkfold;

std::vector<InkfoldLevelZip> Section(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/inkfold_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<InkfoldLevelZip> levels;
  for (auto& level : ParseLevelList(text.str(), InkfoldConfigs::Default(), kCellCount, kVerticalItemCount, nullptr)) {
    if (level) levels.push_back(*level);
  }
  return levels;
}

// One tap: the largest area of a two-colour board of stripes, flooded back and forth.
void BM_FloodOneTap(benchmark::State& state) {
  const std::vector<Rgba> colors = InkfoldConfigs::Default().GetColorList(0);
  BaseInkfoldGame board;
  std::vector<Rgba> cells;
  for (int i = 0; i < kCellCount; ++i) cells.push_back(colors[static_cast<std::size_t>(1 + (i / 3) % 2)]);
  board.SetItemColors(cells);
  int k = 0;
  for (auto _ : state) {
    board.CurrentColor = colors[static_cast<std::size_t>(1 + k % 3)];
    if (board.Tap(Point(0, 1))) board.CompleteFlood();
    benchmark::DoNotOptimize(board.OriginalColor(Point(0, 1)));
    ++k;
  }
}
BENCHMARK(BM_FloodOneTap);

// CollectArea alone on a board of one colour: every cell in one area.
void BM_CollectWholeBoard(benchmark::State& state) {
  BaseInkfoldGame board;
  board.SetItemColors(std::vector<Rgba>(static_cast<std::size_t>(kCellCount), InkfoldConfigs::Default().GetColorList(0)[1]));
  for (auto _ : state) benchmark::DoNotOptimize(board.CollectArea(Point(4, 14)).size());
}
BENCHMARK(BM_CollectWholeBoard);

// The fewest-moves search on the first levels of a section (its colours: 3, 4, 4 to 5, 5),
// searching up to the level's limit.
void BM_HintSearch(benchmark::State& state) {
  const int section = static_cast<int>(state.range(0));
  const std::vector<InkfoldLevelZip> levels = Section(section);
  const std::size_t count = std::min<std::size_t>(levels.size(), 8);
  long long nodes = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      InkfoldSolveResult result = SolveFewestMoves(DigitsOf(levels[i]), static_cast<int>(levels[i].h.size()));
      nodes += result.nodes;
      benchmark::DoNotOptimize(result.solved);
    }
  }
  state.counters["levels"] = static_cast<double>(count);
  state.counters["nodes/iter"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  if (!levels.empty()) {
    state.counters["colours"] = ColorsLeft(DigitsOf(levels[0]));
    state.counters["limit"] = static_cast<double>(levels[0].h.size());
  }
}
BENCHMARK(BM_HintSearch)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Making one level of each section from its settings.
void BM_MakeLevel(benchmark::State& state) {
  const int section = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    InkfoldLevelMaker maker(seed++);
    std::string why;
    benchmark::DoNotOptimize(maker.Make(SectionLevelSettings(section, 5), 400, &why));
  }
}
BENCHMARK(BM_MakeLevel)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
