// Deciphering a 1 MiB level pack (Base64, Blowfish-CBC, the UTF-8 check, NULs removed) next to
// the system's libcrypto Blowfish-CBC deciphering the same ciphertext, as one run: the
// counters give both speeds and their ratio (ours over the reference; 1 is parity).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

// The low-level cipher calls are the reference itself; OpenSSL 3 marks them deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include "data/proto/level_pack_codec.h"

namespace {

constexpr const char* kKey = "Bench level key!";
constexpr const char* kIv = "bench-iv";
constexpr std::size_t kBytes = 1024 * 1024;

std::string LevelText() {
  std::string text;
  const std::string line = "{\"id\":17,\"grid\":\"5|13|14|6|17|8|19|11|12|18\",\"name\":\"Niveau \xC3\xA9t\xC3\xA9\"},\n";
  while (text.size() < kBytes) text += line;
  text.resize(kBytes);
  return text;
}

// CPU seconds of this thread spent in `run`, so that other load on the machine counts little.
template <class F>
double Seconds(F&& run) {
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  run();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

void BM_PackDecodeAgainstLibcrypto(benchmark::State& state) {
  const LevelPackCodec codec(kKey, kIv);
  const std::string pack = codec.Encode(LevelText());
  std::vector<std::uint8_t> cipher;
  Base64Decode(pack, cipher);

  BF_KEY key;
  BF_set_key(&key, static_cast<int>(std::char_traits<char>::length(kKey)), reinterpret_cast<const unsigned char*>(kKey));
  std::vector<unsigned char> plain(cipher.size());

  double ours = 0;
  double reference = 0;
  for (auto _ : state) {
    ours += Seconds([&] {
      LevelPackDecodeResult result = codec.Decode(pack);
      benchmark::DoNotOptimize(result.text.data());
    });
    reference += Seconds([&] {
      unsigned char iv[8];
      std::copy(kIv, kIv + 8, iv);
      BF_cbc_encrypt(cipher.data(), plain.data(), static_cast<long>(cipher.size()), &key, iv, BF_DECRYPT);
      benchmark::DoNotOptimize(plain.data());
    });
  }
  const double mib = static_cast<double>(cipher.size()) / (1024.0 * 1024.0) * static_cast<double>(state.iterations());
  state.counters["ours_MiB_per_s"] = mib / ours;
  state.counters["libcrypto_MiB_per_s"] = mib / reference;
  state.counters["speed_ratio"] = reference / ours;
}
BENCHMARK(BM_PackDecodeAgainstLibcrypto)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
