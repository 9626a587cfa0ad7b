/*
 * Exercises the conversion between C++ values and JSON text: the exact text written, what reading
 * accepts or refuses, the cache behind FromJson and the variant that parses on a worker thread.
 * The record types list their members in a static JsonFields() tuple, which drives both writing
 * and reading. Deserialize builds a new object from the text, while FromJson hands out one shared
 * object per text and type. Cache tests therefore take their texts from Unique, so that an entry
 * left by another test can't change the result.
 */
#include "app/core/json_helper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "app/base/client_version.h"
#include "app/core/game_type.h"
#include "engine/base/log.h"
#include "engine/time/local_zone.h"

namespace {

struct Inner {
  int level = 0;
  float score = 0;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("level", &Inner::level), JsonField("score", &Inner::score)};
  }
  bool operator==(const Inner&) const = default;
};

// Mixes numbers, an enum, containers keyed by enum and by int, an optional, a pointer and nested
// records. The non-zero defaults of name, game and rebuilt let a test tell a member that was left
// alone from one that was set to zero.
struct Record {
  int Coin = 0;
  std::int64_t Exp = 0;
  std::string name = "default";
  bool flag = false;
  double ratio = 0;
  float speed = 0;
  GameType game = GameType::FLOW;
  std::vector<int> list;
  std::map<GameType, int> progress;
  std::map<int, std::string> byNumber;
  std::optional<Inner> maybe;
  std::shared_ptr<Inner> pointer;
  std::vector<Inner> inners;
  int rebuilt = 7;

  // The tuple order is the key order in the written text, and a key may differ from its member:
  // name is stored as "n". NotStored() works in both directions, so rebuilt is neither written nor
  // read.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("Coin", &Record::Coin),
                      JsonField("Exp", &Record::Exp),
                      JsonField("n", &Record::name),
                      JsonField("flag", &Record::flag),
                      JsonField("ratio", &Record::ratio),
                      JsonField("speed", &Record::speed),
                      JsonField("game", &Record::game),
                      JsonField("list", &Record::list),
                      JsonField("progress", &Record::progress),
                      JsonField("byNumber", &Record::byNumber),
                      JsonField("maybe", &Record::maybe),
                      JsonField("pointer", &Record::pointer),
                      JsonField("inners", &Record::inners),
                      JsonField("rebuilt", &Record::rebuilt).NotStored()};
  }
};

struct Derived : Inner {
  std::string extra;
  int hookCalls = 0;
  static constexpr auto JsonFields() {
    // This JsonFields() hides the one in Inner, so the base fields must be joined in by hand.
    // Putting them first makes level and score come before extra in the text.
    return std::tuple_cat(Inner::JsonFields(), std::tuple{JsonField("extra", &Derived::extra)});
  }
  // Runs once per load, after the text has been read; the counter would expose a second call.
  void OnDeserialized() { ++hookCalls; }
};

struct Dated {
  engine::DateTime when;
  static constexpr auto JsonFields() { return std::tuple{JsonField("when", &Dated::when)}; }
};

// A text that no other test parses, so the cache starts empty for it.
std::string Unique(std::string_view base) {
  // The first call adds one trailing space, the second two, and so on. Spaces after a JSON value
  // don't change its meaning, but they make a different string for the cache to look up.
  static int counter = 0;
  return std::string(base) + std::string(static_cast<size_t>(++counter), ' ');
}

TEST(JsonHelperWrite, WritesMembersInOrderWithTheStoredConventions) {
  Record r;
  r.Coin = 120;
  // Too large for 32 bits, so a narrowing on the way to the text would show.
  r.Exp = 5'000'000'000;
  r.name = "tom";
  r.flag = true;
  // A whole double keeps its fraction mark and is written as 2.0, unlike the int members.
  r.ratio = 2;
  // Written as 0.1, the shortest text that reads back as this float; widening it to double first
  // would give 0.10000000149011612.
  r.speed = 0.1f;
  r.game = GameType::SUDOKU;
  r.list = {1, 2};
  // An enum used as a map key is written by name, "FLOW", while an enum used as a value is written
  // as its number, as SUDOKU becomes 9 above.
  r.progress = {{GameType::FLOW, 3}, {GameType::HUELANE, 4}};
  r.byNumber = {{7, "seven"}};
  r.inners = {{1, 1.5f}};
  EXPECT_EQ(JsonHelper::ToJson(r),
            R"({"Coin":120,"Exp":5000000000,"n":"tom","flag":true,"ratio":2.0,"speed":0.1,)"
            R"("game":9,"list":[1,2],"progress":{"FLOW":3,"HUELANE":4},"byNumber":{"7":"seven"},)"
            R"("maybe":null,"pointer":null,"inners":[{"level":1,"score":1.5}]})");
}

TEST(JsonHelperWrite, NullPointerAndValuesAtTopLevel) {
  EXPECT_EQ(JsonHelper::ToJson(std::shared_ptr<Record>()), "null");
  EXPECT_EQ(JsonHelper::ToJson(5), "5");
  EXPECT_EQ(JsonHelper::ToJson(std::string("a\"b")), R"("a\"b")");
  EXPECT_EQ(JsonHelper::ToJson(GameType::UNKNOW), "-1");
}

TEST(JsonHelperRoundTrip, FloatsReadBackExactly) {
  // Includes the largest finite float and 1e-45f, which rounds to the smallest denormal. 16777217
  // is 2^24 + 1, which a float can't hold, so the literal is already 16777216 before it is
  // written.
  for (float f : {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -2.5f, 16777217.0f, 0.0f}) {
    std::string text = JsonHelper::ToJson(f);
    EXPECT_EQ(JsonHelper::Deserialize<float>(text), f) << text;
  }
  for (double d : {0.1, 1.0 / 3.0, 1.7976931348623157e308, 5e-324, -123456.789}) {
    std::string text = JsonHelper::ToJson(d);
    EXPECT_EQ(JsonHelper::Deserialize<double>(text), d) << text;
  }
  EXPECT_EQ(JsonHelper::ToJson(1.0f), "1.0");
  EXPECT_EQ(JsonHelper::ToJson(0.3f), "0.3");
}

TEST(JsonHelperRoundTrip, DatesKeepTheirKindAndTicks) {
  // The text of a local time carries the zone's offset, so the zone is pinned; Berlin in July
  // gives +02:00.
  engine::ScopedTimeZone zone("Europe/Berlin");
  // The extra ticks are 0.1234567 s and fill seven fraction digits, so rounding to milliseconds or
  // microseconds would change the count.
  const std::int64_t ticks = engine::DateTime(2026, 7, 14, 9, 30, 5).Ticks() + 1234567;
  for (auto kind : {engine::DateTimeKind::Utc, engine::DateTimeKind::Local,
                    engine::DateTimeKind::Unspecified}) {
    Dated d;
    d.when = engine::DateTime(ticks, kind);
    std::string text = JsonHelper::ToJson(d);
    auto back = JsonHelper::Deserialize<Dated>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->when.Ticks(), ticks) << text;
    EXPECT_EQ(back->when.Kind(), kind) << text;
  }
  EXPECT_EQ(JsonHelper::ToJson(engine::DateTime(ticks, engine::DateTimeKind::Utc)),
            R"("2026-07-14T09:30:05.1234567Z")");
  EXPECT_EQ(JsonHelper::ToJson(engine::DateTime(ticks, engine::DateTimeKind::Local)),
            R"("2026-07-14T09:30:05.1234567+02:00")");
}

TEST(JsonHelperRoundTrip, RecordWrittenAndReadGivesTheSameText) {
  Record r;
  r.name = "ünïcode";
  r.progress = {{GameType::TANGRAM, 1}};
  r.maybe = Inner{2, 0.25f};
  r.pointer = std::make_shared<Inner>(Inner{3, 7.0f});
  r.inners = {{4, 1e-3f}, {5, 12345.678f}};
  std::string text = JsonHelper::ToJson(r);
  auto back = JsonHelper::Deserialize<Record>(text);
  ASSERT_TRUE(back);
  // Comparing the texts covers the stored members in one go, without an equality operator for
  // Record.
  EXPECT_EQ(JsonHelper::ToJson(*back), text);
  EXPECT_EQ(back->maybe, (Inner{2, 0.25f}));
  ASSERT_TRUE(back->pointer);
  EXPECT_EQ(*back->pointer, (Inner{3, 7.0f}));
}

TEST(JsonHelperRead, MatchesNamesIgnoringCaseAndKeepsDefaults) {
  // Enum values match by name in any case here, and an enum map key may be a name or a number: "2"
  // becomes PLUMBER. The unknown key is skipped together with its nested content.
  auto r = JsonHelper::Deserialize<Record>(
      R"({"coin":5,"N":"ann","GAME":"sudoku","unknown":{"deep":[1]},"rebuilt":99,)"
      R"("progress":{"FLOW":1,"2":2},"byNumber":{"-3":"x"}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Coin, 5);
  EXPECT_EQ(r->name, "ann");
  EXPECT_EQ(r->game, GameType::SUDOKU);
  EXPECT_EQ(r->rebuilt, 7);  // not stored: the text's value is not read
  EXPECT_EQ(r->Exp, 0);
  EXPECT_EQ(r->speed, 0);
  EXPECT_EQ(r->progress, (std::map<GameType, int>{{GameType::FLOW, 1}, {GameType::PLUMBER, 2}}));
  EXPECT_EQ(r->byNumber.at(-3), "x");
}

TEST(JsonHelperRead, ExactNameWinsOverACaseInsensitiveOne) {
  auto r = JsonHelper::Deserialize<Record>(R"({"coin":1,"Coin":2})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Coin, 2);
}

TEST(JsonHelperRead, DerivedRecordsReadTheirBaseAndRunTheLoadHook) {
  auto d = JsonHelper::Deserialize<Derived>(R"({"level":3,"score":0.5,"extra":"e"})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->level, 3);
  EXPECT_EQ(d->extra, "e");
  EXPECT_EQ(d->hookCalls, 1);
  EXPECT_EQ(JsonHelper::ToJson(*d), R"({"level":3,"score":0.5,"extra":"e"})");
}

TEST(JsonHelperRead, LenientScalarForms) {
  EXPECT_EQ(JsonHelper::Deserialize<int>(R"("42")"), 42);
  // A fraction of zero is accepted for an int; 1.5 is refused in the table of bad cases below.
  EXPECT_EQ(JsonHelper::Deserialize<int>("4.0"), 4);
  EXPECT_EQ(JsonHelper::Deserialize<bool>("1"), true);
  EXPECT_EQ(JsonHelper::Deserialize<std::string>("12"), "12");
  EXPECT_EQ(JsonHelper::Deserialize<GameType>(R"("BLOCKS")"), GameType::BLOCKS);
  // A number is taken over as the enum's value without being looked up by name.
  EXPECT_EQ(JsonHelper::Deserialize<GameType>("40"), static_cast<GameType>(40));
  // NaN compares unequal even to itself, so isnan is the only usable check.
  EXPECT_TRUE(std::isnan(JsonHelper::Deserialize<float>(JsonHelper::ToJson(NAN))));
}

struct BadCase {
  const char* text;
  const char* fragment;  // expected in the error message
};

TEST(JsonHelperRead, BadTextThrowsJsonErrorNamingThePlace) {
  // Besides the reason, a message gives the path to the bad value, with list indexes counted from
  // 0: inners[0].level. 3000000000 is refused because an int ends at 2147483647.
  const BadCase cases[] = {
      {"{", "malformed"},
      {"", "malformed"},
      {R"({"Coin":"abc"})", "Coin"},
      {R"({"Coin":1.5})", "whole number"},
      {R"({"Coin":3000000000})", "out of range"},
      {R"({"game":"NOPE"})", "GameType"},
      {R"({"list":[1,"x"]})", "list[1]"},
      {R"({"inners":[{"level":{}}]})", "inners[0].level"},
      {R"({"progress":{"NOPE":1}})", "progress"},
      {R"({"list":{}})", "expected a list"},
      {"[1]", "expected an object"},
  };
  for (const BadCase& c : cases) {
    try {
      JsonHelper::Deserialize<Record>(c.text);
      // Reached only when nothing was thrown. An exception of another type isn't caught below and
      // fails the test as well.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos)
          << c.text << " -> " << error.what();
    }
  }
}

TEST(JsonHelperCache, SameTextAndTypeGivesTheSharedObject) {
  std::string text = Unique(R"({"Coin":1})");
  auto a = JsonHelper::FromJson<Record>(text);
  auto b = JsonHelper::FromJson<Record>(text);
  EXPECT_EQ(a.get(), b.get());
  a->Coin = 50;  // shared: the next FromJson sees the change
  EXPECT_EQ(JsonHelper::FromJson<Record>(text)->Coin, 50);

  std::string changed = text;
  // {"Coin": takes up indexes 0 to 7, so index 8 is the digit. The text keeps its length and
  // differs in one character, which is enough for a separate object.
  changed[8] = '2';
  auto c = JsonHelper::FromJson<Record>(changed);
  EXPECT_NE(c.get(), a.get());
  EXPECT_EQ(c->Coin, 2);

  // Deserialize goes past the cache: it gives the 1 from the text, not the 50 written into the
  // shared object.
  auto privateCopy = JsonHelper::Deserialize<Record>(text);
  EXPECT_NE(privateCopy.get(), a.get());
  EXPECT_EQ(privateCopy->Coin, 1);
}

TEST(JsonHelperCache, TypesAreKeptApartAndValuesAreCopies) {
  std::string text = Unique(R"({"level":4})");
  auto inner = JsonHelper::FromJson<Inner>(text);
  auto derived = JsonHelper::FromJson<Derived>(text);
  // Derived is also an Inner, so a cache keyed by text alone could mix up the two; the plain
  // addresses show they are separate objects.
  EXPECT_NE(static_cast<void*>(inner.get()), static_cast<void*>(derived.get()));
  EXPECT_EQ(derived->level, 4);

  // An int is handed out by value, yet its parse still takes one cache entry.
  size_t before = JsonHelper::CacheSize();
  EXPECT_EQ(JsonHelper::FromJson<int>(Unique("5")), 5);
  EXPECT_EQ(JsonHelper::CacheSize(), before + 1);
}

TEST(JsonHelperCache, NullIsKeptAndErrorsAreNot) {
  std::string null = Unique("null");
  EXPECT_EQ(JsonHelper::FromJson<Record>(null), nullptr);
  // Measured after the first parse of "null". A null result counts as a cached one, so the second
  // request must not add an entry.
  size_t before = JsonHelper::CacheSize();
  EXPECT_EQ(JsonHelper::FromJson<Record>(null), nullptr);
  EXPECT_EQ(JsonHelper::CacheSize(), before);

  std::string bad = Unique(R"({"Coin":)");
  EXPECT_THROW(JsonHelper::FromJson<Record>(bad), JsonError);
  EXPECT_EQ(JsonHelper::CacheSize(), before);
}

TEST(JsonHelperAsync, CallsBackOnAWorkerAndSkipsTheCallbackOnError) {
  ScopedTestClient testClient;
  engine::LogCapture capture;
  // Guards result, callbackThread and called, which the worker writes. The callback captures these
  // locals by reference, so the test has to wait for it before they go out of scope.
  std::mutex mutex;
  std::condition_variable done;
  std::shared_ptr<Record> result;
  std::thread::id callbackThread;
  bool called = false;
  JsonHelper::FromJsonAsync<Record>(R"({"Coin":9})", [&](std::shared_ptr<Record> r) {
    std::lock_guard lock(mutex);
    result = std::move(r);
    callbackThread = std::this_thread::get_id();
    called = true;
    done.notify_all();
  });
  // Atomic because the callback, if it wrongly ran, would write from another thread without the
  // mutex.
  std::atomic<bool> badCalled{false};
  JsonHelper::FromJsonAsync<Record>("{oops", [&](std::shared_ptr<Record>) { badCalled = true; });
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return called; }));
  }
  EXPECT_EQ(result->Coin, 9);
  EXPECT_NE(callbackThread, std::this_thread::get_id());
  // A failed parse gives no callback to wait for, so the log is polled instead, sleeping 1000
  // times 5 ms, about 5 seconds, at most.
  for (int i = 0; i < 1000 && !capture.Contains("FromJsonAsync"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(capture.Contains("FromJsonAsync", engine::LogLevel::Error));
  EXPECT_FALSE(badCalled);
}

}  // namespace
