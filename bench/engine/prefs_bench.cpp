// Cost of the stored preferences: one durable set (a committed, flushed transaction) of an
// integer and of a save-data sized text, and one read. The database lives under TMPDIR (or
// /tmp); point TMPDIR at the disk to measure (a memory file system hides the flush cost).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/preferences.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "cogmere-prefs-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_PrefsSetIntegerDurable(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = engine::Preferences::Open(folder.Path() / "prefs.sqlite3");
  std::int32_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(prefs->SetInteger("PUZZLE_GAMEDATA_PLAYTIME", ++i));
}
BENCHMARK(BM_PrefsSetIntegerDurable);

void BM_PrefsSetSaveDataTextDurable(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = engine::Preferences::Open(folder.Path() / "prefs.sqlite3");
  std::string json = "{\"levels\":[";
  while (json.size() < static_cast<std::size_t>(state.range(0))) json += "{\"id\":12,\"star\":3},";
  json += "{}]}";
  for (auto _ : state) benchmark::DoNotOptimize(prefs->SetText("PUZZLE_GAMEDATA", json));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_PrefsSetSaveDataTextDurable)->Arg(2 << 10)->Arg(64 << 10);

void BM_PrefsGetInteger(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = engine::Preferences::Open(folder.Path() / "prefs.sqlite3");
  for (int k = 0; k < 200; ++k) prefs->SetInteger("KEY_" + std::to_string(k), k);
  for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInteger("KEY_100", -1));
}
BENCHMARK(BM_PrefsGetInteger);

}  // namespace
