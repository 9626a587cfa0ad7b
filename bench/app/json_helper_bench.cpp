// The cost of storing and loading the player's save data: one record of the size the game
// keeps under "PUZZLE_GAMEDATA" (progress of every game and section, unlock lists, reward
// timers and counters), written to JSON text and read back.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "app/core/json_helper.h"

namespace {

// The innermost record of the sample. JsonFields pairs each JSON name with a member pointer, so a
// new member has to be listed there to become part of the measured text.
struct SectionProgress {
  int section = 0;
  int lastLevel = 0;
  std::vector<int> completed;
  std::vector<int> stars;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("section", &SectionProgress::section),
                      JsonField("lastLevel", &SectionProgress::lastLevel),
                      JsonField("completed", &SectionProgress::completed),
                      JsonField("stars", &SectionProgress::stars)};
  }
};

// The sections are records with a field list of their own, which makes the JSON nest: game, list
// of sections, lists of numbers.
struct GameProgress {
  int lastSection = 0;
  bool unlocked = false;
  std::vector<SectionProgress> sections;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("lastSection", &GameProgress::lastSection),
                      JsonField("unlocked", &GameProgress::unlocked),
                      JsonField("sections", &GameProgress::sections)};
  }
};

// The members mix integers, a float, dates, a list of strings, and maps keyed by an enum and by
// strings, so one record exercises all these conversions.
struct SaveData {
  int Level = 0;
  std::int64_t Exp = 0;
  int Coin = 0;
  float hintDiscount = 0;
  engine::DateTime halfOffEnd;
  engine::DateTime lastOnline;
  std::map<GameType, GameProgress> progress;
  std::vector<std::string> unlockedGames;
  std::map<std::string, int> counters;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Level", &SaveData::Level),
                      JsonField("Exp", &SaveData::Exp),
                      JsonField("Coin", &SaveData::Coin),
                      JsonField("hintDiscount", &SaveData::hintDiscount),
                      JsonField("halfOffEnd", &SaveData::halfOffEnd),
                      JsonField("lastOnline", &SaveData::lastOnline),
                      JsonField("progress", &SaveData::progress),
                      JsonField("unlockedGames", &SaveData::unlockedGames),
                      JsonField("counters", &SaveData::counters)};
  }
};

// Every game with five sections of 60 levels, about half of them played.
SaveData MakeSaveData() {
  // All values are fixed, so each benchmark works on the same content and the byte counts of
  // separate runs can be compared.
  SaveData data;
  data.Level = 37;
  data.Exp = 123456;
  data.Coin = 9870;
  data.hintDiscount = 0.5f;
  // The added ticks give this date a part finer than whole seconds, which lastOnline lacks.
  data.halfOffEnd = engine::DateTime(2026, 12, 30, 8, 15, 0, engine::DateTimeKind::Utc).AddTicks(1234567);
  data.lastOnline = engine::DateTime(2026, 12, 29, 22, 1, 2, engine::DateTimeKind::Utc);
  for (const auto& entry : kGameTypeEntries) {
    // UNKNOW gets neither a progress entry nor a place in the unlocked list.
    if (entry.value == GameType::UNKNOW) continue;
    GameProgress game;
    game.unlocked = true;
    game.lastSection = 2;
    for (int s = 0; s < 5; ++s) {
      SectionProgress section;
      section.section = s;
      section.lastLevel = 30;
      for (int level = 0; level < 30; ++level) {
        section.completed.push_back(level);
        // The stars cycle through 1, 2, 3: level 0 gets 1, level 2 gets 3 and level 3 gets 1
        // again.
        section.stars.push_back(level % 3 + 1);
      }
      game.sections.push_back(section);
    }
    data.progress[entry.value] = game;
    data.unlockedGames.emplace_back(entry.name);
  }
  // Twenty counters, from counter_0 = 0 to counter_19 = 133.
  for (int i = 0; i < 20; ++i) data.counters["counter_" + std::to_string(i)] = i * 7;
  return data;
}

void BM_SaveDataToJson(benchmark::State& state) {
  // The record is built before the loop, so only the writing is timed.
  SaveData data = MakeSaveData();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = JsonHelper::ToJson(data);
    bytes = text.size();
    // Keeps the compiler from dropping the text as unused, and the work with it.
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  // The total over all iterations, from which the library derives bytes per second; each pass
  // writes the same number of bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveDataToJson);

void BM_SaveDataDeserialize(benchmark::State& state) {
  // The text is made once, outside the timing. The loop calls Deserialize, not the cached
  // FromJson, so each pass reads the text anew, and freeing the result is timed too.
  const std::string text = JsonHelper::ToJson(MakeSaveData());
  for (auto _ : state) {
    auto data = JsonHelper::Deserialize<SaveData>(text);
    benchmark::DoNotOptimize(data);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveDataDeserialize);

// A repeated FromJson of the same stored text: a cache hit, keyed by the whole text.
void BM_SaveDataFromJsonCached(benchmark::State& state) {
  const std::string text = JsonHelper::ToJson(MakeSaveData());
  // This untimed call fills the cache, so the first timed pass is already a hit.
  JsonHelper::FromJson<SaveData>(text);
  for (auto _ : state) {
    auto data = JsonHelper::FromJson<SaveData>(text);
    benchmark::DoNotOptimize(data);
  }
  // Only the size is reported, without a byte rate, as a hit does not parse the text again.
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveDataFromJsonCached);

}  // namespace
