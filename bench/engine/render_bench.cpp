// The cost of drawing one full screen of widgets offscreen, at the reference resolution and
// at the default window size. A widget is what a menu or a level list shows: a sliced panel,
// an icon and a label. Then three translucent layers of a picture turning, each by another
// angle every frame, as the light behind a reward does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace {

engine::DrawList Widgets(int width, int height, int count) {
  constexpr int kColumns = 10;
  const int rows = (count + kColumns - 1) / kColumns;
  const float cellW = static_cast<float>(width) / kColumns;
  const float cellH = static_cast<float>(height) / static_cast<float>(rows);
  const char* icons[] = {"Star", "Lock", "Coin", "Check"};
  engine::DrawList list;
  list.SetClearColor(engine::Color::FromBytes(32, 36, 52));
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % kColumns) * cellW;
    const float y = static_cast<float>(i / kColumns) * cellH;
    const engine::RectF cell{x + cellW * 0.05f, y + cellH * 0.05f, cellW * 0.9f, cellH * 0.9f};
    engine::SpriteCommand panel;
    panel.sprite = "RoundedRect";
    panel.rect = cell;
    panel.type = engine::ImageType::Sliced;
    const float border = cellW * 0.15f;
    panel.border = {border, border, border, border};
    panel.color = engine::Color::FromBytes(70, 110, 200);
    list.Add(panel);
    list.DrawSprite(icons[i % 4], {cell.x + cell.w * 0.25f, cell.y + cell.h * 0.08f, cell.w * 0.5f,
                                   cell.w * 0.5f});
    list.DrawText(std::to_string(i + 1), {cell.x, cell.y + cell.h * 0.6f, cell.w, cell.h * 0.4f},
                  cellH * 0.25f, engine::Color::White(), engine::HAlign::Center,
                  engine::VAlign::Middle);
  }
  return list;
}

void BM_DrawWidgetsOffscreen(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const engine::DrawList list = Widgets(width, height, 200);
  auto target = engine::OffscreenTarget::Create(width, height);
  if (!target) {
    state.SkipWithError("no offscreen target");
    return;
  }
  target->Render(list);  // the pictures and labels are made once, as in a running game
  for (auto _ : state) {
    target->Render(list);
    benchmark::ClobberMemory();
  }
  state.counters["commands"] = static_cast<double>(list.Size());
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawWidgetsOffscreen)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The first frame of a new screen, when every picture and label is made.
void BM_DrawWidgetsOffscreenCold(benchmark::State& state) {
  const engine::DrawList list = Widgets(540, 960, 200);
  for (auto _ : state) {
    auto target = engine::OffscreenTarget::Create(540, 960);
    target->Render(list);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawWidgetsOffscreenCold)->Unit(benchmark::kMillisecond);

// Three tinted translucent pictures of 310, 370 and 430 pixels turning over a backdrop, at a
// new angle each frame (so nothing turned can be kept from one frame to the next).
void BM_DrawTurnedLayers(benchmark::State& state) {
  auto target = engine::OffscreenTarget::Create(1080, 1920);
  if (!target) {
    state.SkipWithError("no offscreen target");
    return;
  }
  float angle = 0;
  auto frame = [&] {
    engine::DrawList list;
    list.SetClearColor(engine::Color::FromBytes(32, 36, 52));
    for (int i = 1; i <= 3; ++i) {
      const float size = 250.0f + 60.0f * static_cast<float>(i);
      engine::SpriteCommand layer;
      layer.sprite = "Star";
      layer.rect = {460 - size / 2, 700 - size / 2, size, size};
      layer.rotation = angle * static_cast<float>(i) * (i == 2 ? -1.0f : 1.0f);
      layer.color = engine::Color::FromBytes(255, 214, 90, static_cast<uint8_t>(60 + 50 * i));
      list.Add(layer);
    }
    angle += 1.7f;
    return list;
  };
  target->Render(frame());
  for (auto _ : state) {
    target->Render(frame());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTurnedLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
