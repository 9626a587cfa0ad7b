// The CPU cost of a whole frame of the home-like screen (tests/engine/render/home_scene.h),
// drawn offscreen by the software renderer as a headless run or a desktop without a graphics
// driver draws it: the home screen alone and with a dialog over it, at 540x960 and 1080x1920.
// A drawn frame turns the gear by a degree, so its list differs from the last; an unchanged
// frame moves nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/home_scene.h"

namespace {

// Draws every presented frame into an offscreen target of its size.
class OffscreenScreen : public engine::Screen {
 public:
  OffscreenScreen(int width, int height) : target_(engine::OffscreenTarget::Create(width, height)) {}
  int Width() const override { return target_->Width(); }
  int Height() const override { return target_->Height(); }
  void Present(const engine::DrawList& list) override {
    target_->Render(list);
    ++presented;
  }
  engine::Image Capture(const engine::DrawList& list) override {
    target_->Render(list);
    return target_->ReadPixels();
  }
  int presented = 0;

 private:
  std::unique_ptr<engine::OffscreenTarget> target_;
};

void Frames(benchmark::State& state, bool dialog, bool moving) {
  OffscreenScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  home_scene::Stage stage(screen, dialog);
  engine::Object* gear = engine::Object::Find("Gear");
  float angle = 20;
  stage.Runtime().Step();
  const int before = screen.presented;
  for (auto _ : state) {
    if (moving) {
      angle += 1;
      gear->transform().SetLocalEulerAngles({0, 0, angle});
    }
    stage.Runtime().Step();
  }
  state.counters["rasterised"] =
      benchmark::Counter(static_cast<double>(screen.presented - before) / static_cast<double>(state.iterations()));
  state.counters["commands"] = static_cast<double>(stage.Presenter().List().Size());
}

void BM_HomeFrameDrawn(benchmark::State& state) { Frames(state, false, true); }
void BM_DialogFrameDrawn(benchmark::State& state) { Frames(state, true, true); }
void BM_HomeFrameUnchanged(benchmark::State& state) { Frames(state, false, false); }
void BM_DialogFrameUnchanged(benchmark::State& state) { Frames(state, true, false); }

BENCHMARK(BM_HomeFrameDrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogFrameDrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameUnchanged)->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogFrameUnchanged)->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
