// The cost of sending analytics events through the bridge to the local stand-in, with its
// line appended to "analytics.jsonl" for every event.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/base/analytics_manager.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "services/sdk/local_native_sdk.h"
#include "services/sdk/native_backend.h"
#include "services/sdk/osk.h"

namespace {

void BM_SendTenThousandEvents(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("cogmere-bench-sdk-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  engine::DataFolder folder(root);
  // The default points at a local object from here on, so the previous one is kept and put back
  // before this function returns.
  engine::DataFolder* previous = engine::DataFolder::SetDefault(&folder);
  {
    // The inner scope ends the runtime's life while the temporary folder is still the default one.
    engine::Runtime runtime;
    auto sdk = Osk::Native::BindLocalStandIn({});
    Osk::Client::Osk::Init();
    runtime.Step();
    for (auto _ : state) {
      for (int i = 0; i < 10'000; ++i) {
        AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_LevelComplete,
                                    AnalyticsParams{{"game", "FLOW"}, {"level", i}, {"time", 12.5f}});
      }
      // Clearing between iterations, off the clock, keeps one iteration's recorded calls from
      // adding to the next one's.
      state.PauseTiming();
      sdk->ClearCalls();
      state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
    Osk::Native::BindNativeBackend(nullptr);
  }
  engine::DataFolder::SetDefault(previous);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_SendTenThousandEvents)->Unit(benchmark::kMillisecond);

}  // namespace
