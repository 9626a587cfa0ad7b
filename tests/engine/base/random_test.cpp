/*
 * Draws from seeded Random objects and checks the results by exact replay, by range and by
 * coverage. Fixed seeds make the statistical checks repeatable: a run that passes once passes
 * again for the same generator. Every draw advances the generator's state, so two objects stay in
 * step only while the same calls are made on both. The last test applies the same idea to the
 * process-wide default, first seeding it and then replacing it for a scope.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/base/scoped_default.h"

namespace engine {
namespace {

// Mixes three kinds of draw, so n rounds give 3n values and a difference in any kind shows up.
// Int(-5, 17) yields -5 to 16, and adding 5 makes it 0 to 21 before the unsigned cast.
std::vector<std::uint64_t> Draw(Random& random, int n) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(random.Bits());
    out.push_back(static_cast<std::uint64_t>(random.Int(-5, 17) + 5));
    out.push_back(static_cast<std::uint64_t>(random.Float01() * 1e6f));
  }
  return out;
}

TEST(Random, TheSameSeedReplaysTheSameSequence) {
  Random a(1234);
  Random b(1234);
  Random c(1235);
  EXPECT_EQ(Draw(a, 100), Draw(b, 100));
  // This second Draw continues a's sequence while b stands still, so the two are out of step until
  // both are seeded again below.
  EXPECT_NE(Draw(a, 100), Draw(c, 100));
  a.Seed(99);
  b.Seed(99);
  EXPECT_EQ(Draw(a, 10), Draw(b, 10));
}

TEST(Random, WholeNumbersStayInTheirRangeAndReachBothEnds) {
  struct Case {
    int min;
    int max;
    bool inclusive;
  };
  const std::vector<Case> cases = {
      {0, 4, false}, {-3, 3, false}, {0, 4, true}, {-2, 2, true}, {7, 8, false}, {5, 5, true},
  };
  Random random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.inclusive ? "]" : ")"));
    // The highest value that may appear: for -3..3 exclusive it is 2, giving 6 possible values;
    // for -2..2 inclusive it is 2, giving 5.
    const int top = c.inclusive ? c.max : c.max - 1;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = c.inclusive ? random.IntInclusive(c.min, c.max) : random.Int(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, top);
      seen.insert(v);
    }
    // With at most 6 possible values and 2000 draws, each value is expected to turn up, so the set
    // size proves that both ends are reached.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(top - c.min + 1));
  }
}

TEST(Random, EmptyAndExtremeRangesDoNotMisbehave) {
  Random random(3);
  // An empty or reversed range gives back its lower bound instead of failing.
  EXPECT_EQ(random.Int(5, 5), 5);
  EXPECT_EQ(random.Int(5, 2), 5);
  EXPECT_EQ(random.IntInclusive(9, 1), 9);
  EXPECT_EQ(random.Index(0), 0u);
  EXPECT_EQ(random.Float(2.0f, 2.0f), 2.0f);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The whole int range is 2^32 values wide: it must not overflow into a narrow range.
    const int full = random.IntInclusive(INT_MIN, INT_MAX);
    // Each outer zone covers about three eighths of the int range, so 1000 draws should hit both,
    // while a range narrowed by overflow would not.
    negative = negative || full < -(1 << 29);
    positive = positive || full > (1 << 29);
    const int wide = random.Int(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
    const float f = random.Float01();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    const float g = random.Float(-1.5f, 2.5f);
    // The upper bound itself is accepted here, unlike for Float01, which must stay below 1.
    ASSERT_GE(g, -1.5f);
    ASSERT_LE(g, 2.5f);
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(Random, ShuffleIsADeterministicPermutationAndPickChoosesAnElement) {
  std::vector<int> items(30);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> a = items;
  std::vector<int> b = items;
  Random r1(42);
  Random r2(42);
  r1.Shuffle(a);
  r2.Shuffle(b);
  EXPECT_EQ(a, b);
  // For 30 distinct items an unchanged order has a chance of 1 in 30 factorial, so equality would
  // mean that nothing was shuffled.
  EXPECT_NE(a, items);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, items);

  std::vector<int> none;
  // Pick returns a pointer to the element, which lets an empty container be answered with null.
  EXPECT_EQ(r1.Pick(none), nullptr);
  int array[] = {10, 20, 30};
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) {
    int* p = r1.Pick(array);
    ASSERT_NE(p, nullptr);
    picked.insert(*p);
  }
  EXPECT_EQ(picked, (std::set<int>{10, 20, 30}));
}

TEST(Random, TheDefaultSourceCanBeSeededOrReplaced) {
  Random::Default().Seed(5);
  const int first = Random::Default().Int(0, 1000000);
  Random::Default().Seed(5);
  EXPECT_EQ(Random::Default().Int(0, 1000000), first);

  Random mine(5);
  Random twin(5);
  ScopedDefault<Random> guard(mine);
  EXPECT_EQ(&Random::Default(), &mine);
  // Equal seeds make mine and twin produce the same first value, which shows that draws through
  // the default really come from mine.
  EXPECT_EQ(Random::Default().Bits(), twin.Bits());
}

}  // namespace
}  // namespace engine
