// The number-link generator's levels per second at three board sizes (placement, linking,
// thinning and the one-solution check), and the win test after one move on the largest board.
#include <benchmark/benchmark.h>

#include "games/linelink/numberlink/model/generator.h"
#include "games/linelink/numberlink/model/rules.h"

namespace {

void BM_GenerateLevel(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int points = static_cast<int>(state.range(1));
  kit::Random random(7);
  int levels = 0;
  for (auto _ : state) {
    NumberLink::GeneratedLevel made = NumberLink::GenerateUniqueLevel(size, points, {}, random, 2000);
    benchmark::DoNotOptimize(made.level);
    if (made.level) ++levels;
  }
  state.counters["levels/s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateLevel)->Args({5, 6})->Args({7, 12})->Args({10, 20})->Unit(benchmark::kMillisecond);

// One move on a 10 x 10 board of 20 numbers with all but one line drawn: the move and the
// judgement it runs (over-fill scan, column scan with crossing tests, connectivity walk).
void BM_WinTestPerMove(benchmark::State& state) {
  kit::Random random(11);
  NumberLink::GeneratedLevel made = NumberLink::GenerateUniqueLevel(10, 20, {}, random, 2000);
  if (!made.level) {
    state.SkipWithError(made.failure.c_str());
    return;
  }
  NumberLink::NumberLinkGame game(10);
  game.logSink = [](const std::string&) {};
  game.LayoutBoard(NumberLink::Rect{0, 10, 10, 10});
  game.SetLevelData(*made.level);
  NumberLink::Point lastA, lastB;
  for (const auto& v : made.level->hints) {
    const NumberLink::Point p = NumberLink::IndexToPoint(v.index, 10);
    for (NumberLink::Side side : {NumberLink::Side::Right, NumberLink::Side::Bottom}) {
      auto partner = game.FindNeighbour(p, side);
      for (int i = 0; i < v.GetValue(side) && partner; ++i) {
        game.AddLine(p, *partner, NumberLink::LineColour::Normal);
        lastA = p;
        lastB = *partner;
      }
    }
  }
  game.RemoveLine(lastA, lastB);
  for (auto _ : state) {
    game.gameState = NumberLink::GameState::Started;
    game.AddLine(lastA, lastB, NumberLink::LineColour::Normal);  // the winning move
    game.RemoveLine(lastA, lastB);                                // and back
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_WinTestPerMove);

}  // namespace
