// Cost of one UI frame for a full screen of 200 widgets (rows of images, texts and buttons in
// layout groups, on a canvas scaled from 1080 x 1920): settling the layout, building the
// draw list, and hitting the widgets under a finger.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

// 20 rows of 10 widgets: per row a panel image, then alternately a button with its image and
// a text, or a text alone; 200 widgets that draw.
struct Screen {
  explicit Screen(Vector2 size) : ui(runtime, size) {
    Object* root = Object::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<CanvasHitTester>();
    VerticalLayoutGroup* column = root->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childControlHeight = true;
    for (int r = 0; r < 20; ++r) {
      Object* row = Object::CreateUI(fmt::format("row{}", r), root);
      row->AddComponent<UIImage>()->sprite = "RoundedRect";
      HorizontalLayoutGroup* line = row->AddComponent<HorizontalLayoutGroup>();
      line->childControlWidth = true;
      line->childControlHeight = true;
      line->spacing = 4;
      for (int c = 0; c < 9; ++c) {
        Object* cell = Object::CreateUI(fmt::format("cell{}", c), row);
        if (c % 2 == 0) {
          cell->AddComponent<UIImage>()->sprite = "Circle";
          cell->AddComponent<Button>();
        } else {
          UIText* text = cell->AddComponent<UIText>();
          text->text = fmt::format("{}", r * 10 + c);
          text->fontSize = 36;
          text->alignment = Alignment::MiddleCenter;
        }
      }
    }
    runtime.Step();
  }
  Runtime runtime;
  UiSystem ui;
};

void BM_UiLayoutAndDrawList(benchmark::State& state) {
  Screen screen({static_cast<float>(state.range(0)), static_cast<float>(state.range(1))});
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    screen.ui.SettleLayout();
    screen.ui.Draw(list);
    benchmark::DoNotOptimize(list.Size());
  }
  state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_UiLayoutAndDrawList)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  Screen screen({1080, 1920});
  float y = 0;
  for (auto _ : state) {
    y = y > 1900 ? 0 : y + 37;
    benchmark::DoNotOptimize(EventSystem::HitsAt({540, y}));
  }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
