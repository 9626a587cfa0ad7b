// The tangram game's costs: the overlap judgement of one drop on the shipped levels with the
// most pieces, and the generator's levels per second by piece count.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "games/shapes/tangram/model/tangram_game.h"
#include "games/shapes/tangram/model/tangram_generator.h"

namespace {

using namespace Tangram;

std::vector<LevelData> Section(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/tangram_" + std::to_string(section) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<LevelData> levels;
  if (auto chapter = ParseChapter(text.str(), nullptr)) {
    for (auto& level : chapter->levels) {
      if (level) levels.push_back(*level);
    }
  }
  return levels;
}

// Every piece of the last section's levels judged where it belongs, every other piece placed:
// the full work of a drop in a crowded level.
void BM_OverlapCheckPerDrop(benchmark::State& state) {
  const std::vector<LevelData> levels = Section(4);
  std::vector<std::vector<TangramPiece>> placed;
  TangramAreaUtils area({{5, 5, 0}, 10, 10}, {{5, -5, 0}, 10, 4}, {10, 10, 0});
  for (const LevelData& level : levels) {
    RandomSource random(1);
    TangramGame game(random);
    game.area = area;
    game.init(level, 0, false);
    for (TangramPiece& p : game.controllers) {
      p.position = p.correctAreaPos;
      p.scale = game.area.getGameMainScale();
    }
    placed.push_back(game.controllers);
  }
  RandomSource random(2);
  TangramOverlap overlap(area, random);
  std::int64_t drops = 0;
  for (auto _ : state) {
    for (const auto& pieces : placed) {
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isObstacle) continue;
        benchmark::DoNotOptimize(overlap.checkCollision(pieces, static_cast<int>(i)));
        ++drops;
      }
    }
  }
  state.SetItemsProcessed(drops);
  state.SetLabel("drops");
}
BENCHMARK(BM_OverlapCheckPerDrop)->Unit(benchmark::kMicrosecond);

void BM_GeneratorLevels(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  RandomSource random(7);
  TangramLevelGenerator generator(random);
  std::int64_t levels = 0;
  for (auto _ : state) {
    if (generator.generateLevel(pieces, 1000)) ++levels;
  }
  state.SetItemsProcessed(levels);
  state.SetLabel("levels");
}
BENCHMARK(BM_GeneratorLevels)->Arg(2)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
