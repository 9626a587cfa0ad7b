// Costs of the content path at start-up and level entry: deciphering a level pack and reading
// the packed remote settings.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "data/content/config_files.h"
#include "data/content/server_data.h"
#include "data/proto/level_pack_codec.h"

namespace {

std::string LevelText(std::size_t bytes) {
  std::string text;
  const std::string line = "5|13|14|6|17|8|19|11|12|18|11|15|13|19|14|16|17|12|19|13|14|17|16|12|18|11|15\n";
  while (text.size() < bytes) text += line;
  // Whole lines overshoot the target, so the tail is cut: 1313 lines of 78 bytes make 102414, and
  // the last 14 bytes go to leave exactly 102400.
  text.resize(bytes);
  return text;
}

void BM_DecodeLevelPack100KB(benchmark::State& state) {
  LevelPackCodec codec("Bench level key!", "bench-iv");
  // Encoded once before the loop, so that only the deciphering is timed.
  std::string pack = codec.Encode(LevelText(100 * 1024));
  for (auto _ : state) {
    LevelPackDecodeResult result = codec.Decode(pack);
    benchmark::DoNotOptimize(result.text.data());
  }
  // Throughput counts the plain text's 100 KiB per pass, not the size of the encoded pack.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 100 * 1024);
}
BENCHMARK(BM_DecodeLevelPack100KB);

void BM_ParseSettingsRecord(benchmark::State& state) {
  std::ifstream in(std::string(COGMERE_ASSET_DIR) + "/pb_data.bytes", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  Bytes bytes(text.begin(), text.end());
  // A file that can't be opened reads as empty text and ends up here, so a missing asset is
  // reported as an error instead of timing a parse of nothing.
  if (bytes.empty()) {
    state.SkipWithError("the built-in pb_data is missing; build content_assets first");
    return;
  }
  for (auto _ : state) {
    auto data = ProtoUtil::Deserialize<ServerData>(bytes);
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseSettingsRecord);

}  // namespace
