// The dot-line model's costs: the win test (unit steps of the whole figure) after a hook, a
// level built from its record, a section read, and a whole level played through touch frames.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "games/linelink/dotline/model/dotline_autoplay.h"
#include "games/linelink/dotline/model/dotline_game.h"

namespace {

std::string Section(int n) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/dotline_" + std::to_string(n) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<DotLine::DotLineLevel> Levels(int n) {
  std::vector<DotLine::DotLineLevel> levels;
  for (auto& level : DotLine::ParseLevelList(Section(n), DotLine::kDefaultCellSize, nullptr))
    if (level) levels.push_back(*level);
  return levels;
}

void BM_ReadSection(benchmark::State& state) {
  const std::string text = Section(4);
  for (auto _ : state) benchmark::DoNotOptimize(DotLine::ParseLevelList(text, DotLine::kDefaultCellSize, nullptr));
}
BENCHMARK(BM_ReadSection);

void BM_BuildLevel(benchmark::State& state) {
  const auto levels = Levels(4);
  DotLine::DotLineGame game;
  std::size_t i = 0;
  for (auto _ : state) {
    game.SetLevelData(levels[i++ % levels.size()]);
    benchmark::DoNotOptimize(game.Lines().size());
  }
}
BENCHMARK(BM_BuildLevel);

void BM_CheckWin(benchmark::State& state) {
  DotLine::DotLineGame game;
  game.SetLevelData(Levels(4).back());
  for (auto _ : state) benchmark::DoNotOptimize(game.CheckWin());
}
BENCHMARK(BM_CheckWin);

void BM_PlaySectionByTouch(benchmark::State& state) {
  const auto levels = Levels(4);
  const DotLine::BoardLayout layout = DotLine::GameScreenLayout();
  for (auto _ : state) {
    int won = 0;
    for (const auto& level : levels) won += DotLine::PlayLevelByTouch(level, layout);
    benchmark::DoNotOptimize(won);
  }
}
BENCHMARK(BM_PlaySectionByTouch)->Unit(benchmark::kMillisecond);

}  // namespace
