// The cost of one frame with many live components: per-frame update calls, routine
// resumptions, and both together, reported per component.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace {

constexpr int kComponents = 10'000;

class Counter : public engine::Component {
 public:
  void OnUpdate() override { ++updates; }
  long updates = 0;
};

// Never finishes, so a started ticker has a resumption due in every later frame. The suspended
// coroutine keeps the reference, so the counter must stay at its address while frames are stepped.
engine::Routine Ticker(long& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

// Objects of ten components each, as views and boards have several per object.
std::vector<Counter*> Populate(int count) {
  std::vector<Counter*> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; i += 10) {
    engine::Object* o = engine::Object::Create("item");
    // The second condition lets the last object hold fewer than ten: a count of 25 gives objects
    // of 10, 10 and 5.
    for (int k = 0; k < 10 && i + k < count; ++k) out.push_back(o->AddComponent<Counter>());
  }
  return out;
}

void ReportPerComponent(benchmark::State& state, int perFrame) {
  // The inverted rate is time divided by iterations times `perFrame`, so a 250 us frame with
  // 10,000 components shows as 25 ns.
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(perFrame), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * perFrame);
}

void BM_FrameUpdates(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Counter*> counters = Populate(kComponents);
  runtime.Step();  // first frame: the starts
  for (auto _ : state) runtime.Step();
  benchmark::DoNotOptimize(counters.front()->updates);
  ReportPerComponent(state, kComponents);
}
BENCHMARK(BM_FrameUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameRoutines(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Counter*> counters = Populate(kComponents);
  // Sized in full before any routine starts, since growing it later would move the counters that
  // the tickers refer to.
  std::vector<long> ticks(kComponents);
  for (int i = 0; i < kComponents; ++i) {
    counters[static_cast<std::size_t>(i)]->SetEnabled(false);  // routines only, no updates
    counters[static_cast<std::size_t>(i)]->StartRoutine(Ticker(ticks[static_cast<std::size_t>(i)]));
  }
  runtime.Step();
  for (auto _ : state) runtime.Step();
  benchmark::DoNotOptimize(ticks.front());
  ReportPerComponent(state, kComponents);
}
BENCHMARK(BM_FrameRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdatesAndRoutines(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Counter*> counters = Populate(kComponents);
  std::vector<long> ticks(kComponents);
  for (int i = 0; i < kComponents; ++i) {
    // The components stay enabled here, so a frame makes 10,000 updates and 10,000 resumptions;
    // the reported figure is the cost of one such pair.
    counters[static_cast<std::size_t>(i)]->StartRoutine(Ticker(ticks[static_cast<std::size_t>(i)]));
  }
  runtime.Step();
  for (auto _ : state) runtime.Step();
  benchmark::DoNotOptimize(ticks.front());
  ReportPerComponent(state, kComponents);
}
BENCHMARK(BM_FrameUpdatesAndRoutines)->Unit(benchmark::kMicrosecond);

// Churn: a tenth of the components' objects is destroyed and made again every frame.
void BM_FrameWithChurn(benchmark::State& state) {
  engine::Runtime runtime;
  Populate(kComponents - kComponents / 10);
  // 1,000 components on 100 objects are replaced each frame, beside 9,000 that stay.
  std::vector<Counter*> churn = Populate(kComponents / 10);
  runtime.Step();
  for (auto _ : state) {
    // The stride matches the ten components `Populate` puts on an object, so each object is
    // destroyed once; a smaller stride would name the same object again.
    for (std::size_t i = 0; i < churn.size(); i += 10) engine::Object::Destroy(&churn[i]->object());
    // Replaces the pointers to the destroyed objects' components before the next pass reads them.
    churn = Populate(kComponents / 10);
    runtime.Step();
  }
  // Divides by all 10,000 components, so the cost of the churn is spread over those that stay too.
  ReportPerComponent(state, kComponents);
}
BENCHMARK(BM_FrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
