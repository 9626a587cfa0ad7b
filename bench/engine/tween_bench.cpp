// The cost of one frame of tweens: 1,000 playing tweens stepped once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/motion/tween_runner.h"
#include "engine/motion/tweens.h"

namespace engine {
namespace {

// Float tweens through a getter and a setter on a runner of their own.
void BM_StepFloatTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TweenRunner runner;
  TweenRunner::SetCurrent(&runner);
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    // Endless back-and-forth loops, so that every frame steps all of them.
    TweenFloat([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
        .WithEase(static_cast<Ease>(i % static_cast<int>(Ease::Curve)))
        .Loops(-1, LoopMode::Yoyo);
  }
  runner.Step(0, 0);
  for (auto _ : state) {
    runner.Step(1.0 / 30, 1.0 / 30);
    benchmark::DoNotOptimize(values.data());
  }
  TweenRunner::SetCurrent(nullptr);
  // Seconds per tween per frame, printed with an SI prefix ("25n" is 25 ns).
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepFloatTweens)->Arg(1000);

// Move tweens of 1,000 objects inside a runtime's frame (the update phase's tween step and the
// transform writes), without the other phases' costs being large: the objects have no
// components of their own.
void BM_StepMoveTweensInFrames(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Runtime runtime;
  for (int i = 0; i < count; ++i) {
    Object* o = Object::Create("mover");
    MoveTo(o->transform(), {static_cast<float>(i % 17), 3.0f, 0.0f}, 0.75f).Loops(-1, LoopMode::Yoyo);
  }
  runtime.Step();
  for (auto _ : state) runtime.Step();
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepMoveTweensInFrames)->Arg(1000);

// Sequences of three tweens each, the shape of most UI animations.
void BM_StepSequences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TweenRunner runner;
  TweenRunner::SetCurrent(&runner);
  std::vector<float> values(static_cast<size_t>(count) * 3, 0.0f);
  for (int i = 0; i < count; ++i) {
    Sequence seq = Sequence::Create();
    for (int k = 0; k < 3; ++k) {
      float* v = &values[static_cast<size_t>(i * 3 + k)];
      seq.Append(TweenFloat([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.2f));
    }
    seq.Loops(-1, LoopMode::Restart);
  }
  runner.Step(0, 0);
  for (auto _ : state) {
    runner.Step(1.0 / 30, 1.0 / 30);
    benchmark::DoNotOptimize(values.data());
  }
  TweenRunner::SetCurrent(nullptr);
  state.counters["per_sequence"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepSequences)->Arg(1000);

}  // namespace
}  // namespace engine
