/*
 * Exercises the dictionary that is stored as two parallel lists, the unordered pair, and the
 * object pools with their registry by type. The dictionary is taken through a full round trip and
 * then through damaged lists. The pool tests rely on observable traces, such as buffer capacity
 * and a factory counter, to tell reuse from creation. The registry is shared state, so its test
 * clears it before and after use.
 */
#include "app/base/collections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

TEST(SerializableDictionary, StoreAndLoadKeepEveryPair) {
  auto dict = StringIntDictionary::Create<StringIntDictionary>();
  dict.dictionary = {{"a", 1}, {"b", 2}, {"c", 3}};
  dict.BeforeStore();
  ASSERT_TRUE(dict.keys && dict.values);
  // Position i of both lists forms one pair. The map is sorted, so the keys come out in order.
  EXPECT_EQ(*dict.keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*dict.values, (std::vector<int>{1, 2, 3}));

  StringIntDictionary loaded;
  loaded.keys = dict.keys;
  loaded.values = dict.values;
  loaded.AfterLoad();
  EXPECT_EQ(loaded.dictionary, dict.dictionary);
  EXPECT_FALSE(loaded.keys);  // a loaded object holds no lists until it is stored again
  EXPECT_FALSE(loaded.values);
}

TEST(SerializableDictionary, ALaterDuplicateKeyWinsAndShortValueListsAreSafe) {
  StringIntDictionary dict;
  dict.keys = std::vector<std::string>{"x", "y", "x", "z"};
  dict.values = std::vector<int>{1, 2, 3};
  dict.AfterLoad();
  // Pairs are read left to right: x=1, y=2, then x=3 overwrites the first. z has no value at
  // position 3 and gets 0.
  EXPECT_EQ(dict.dictionary, (std::map<std::string, int>{{"x", 3}, {"y", 2}, {"z", 0}}));
}

TEST(Tuple, EqualityAndHashIgnoreOrder) {
  using Pair = Tuple<int, int>;
  EXPECT_EQ(Pair(2, 2), Pair(2, 2));
  EXPECT_NE(Pair(2, 2), Pair(2, 3));
  EXPECT_EQ(Pair(1, 2), Pair(2, 1));
  // Equal keys must hash alike, or the set lookup below would miss the swapped pair.
  EXPECT_EQ(std::hash<Pair>()(Pair(3, 7)), std::hash<Pair>()(Pair(7, 3)));
  std::unordered_set<Pair> connected{Pair(3, 7)};
  EXPECT_TRUE(connected.count(Pair(7, 3)));
  std::vector<Pair> list{Pair(1, 5)};
  EXPECT_NE(std::find(list.begin(), list.end(), Pair(5, 1)), list.end());
  // Equality ignores order but the text does not: it prints the parts as they were given.
  EXPECT_EQ(Pair(3, 7).ToString(), "3-7");
  EXPECT_EQ((Tuple<std::string, int>("a", 1).ToString()), "a-1");
}

TEST(ObjectPool, GivesBackTheLastReleasedFirstAndResetsIt) {
  int made = 0;
  ObjectPool<std::vector<int>> pool([&] { ++made; return std::vector<int>{}; },
                                    [](std::vector<int>& v) { v.clear(); });
  // Releases vectors of 1, 2 and 3 elements. Clearing keeps the capacity, so a capacity of at
  // least 3 identifies the last one.
  for (int i = 1; i <= 3; ++i) pool.Release(std::vector<int>(static_cast<size_t>(i), i));
  std::vector<int> item = pool.Get();
  EXPECT_TRUE(item.empty());
  EXPECT_GE(item.capacity(), 3u);  // the third one released, kept with its buffer
  EXPECT_EQ(pool.FreeCount(), 2u);
  pool.Get();
  pool.Get();
  // The two gets above used up the free items without calling the factory. Only the next one, on
  // an empty pool, makes something.
  EXPECT_EQ(made, 0);
  pool.Get();
  EXPECT_EQ(made, 1);
}

TEST(ObjectPoolRegistry, PoolsByTypeAndProgrammingErrors) {
  ObjectPoolRegistry::Clear();
  // Strings work without a Register call after Clear, while int below throws until it has been
  // registered.
  std::string s = ObjectPoolRegistry::Get<std::string>();
  EXPECT_TRUE(s.empty());
  ObjectPoolRegistry::Release<std::string>("kept");
  EXPECT_EQ(ObjectPoolRegistry::Get<std::string>(), "kept");
  EXPECT_EQ(&ObjectPoolRegistry::GetPool<std::string>(), &ObjectPoolRegistry::GetPool<std::string>());

  EXPECT_THROW(ObjectPoolRegistry::Release<int>(1), std::out_of_range);
  ObjectPoolRegistry::Register(std::make_shared<ObjectPool<int>>([] { return 7; }));
  EXPECT_EQ(ObjectPoolRegistry::Get<int>(), 7);
  // A second pool for the same type is refused, not swapped in, so the one returning 7 stays.
  EXPECT_THROW(ObjectPoolRegistry::Register(std::make_shared<ObjectPool<int>>([] { return 8; })),
               std::invalid_argument);
  ObjectPoolRegistry::Clear();
}

}  // namespace
