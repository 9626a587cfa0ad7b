// Three small generic types used across the subsystems.
//
// SerializableDictionary<K, V>: a map that can be stored where only parallel lists can be
// (settings assets): `BeforeStore` mirrors it into `keys` and `values`, `AfterLoad` rebuilds
// the map from them and drops the lists until the next store.
//
// Tuple<T1, T2>: an immutable pair whose equality ignores the order of its two items, so
// (3, 7) equals (7, 3); its hash is symmetric to match.
//
// ObjectPool<T> and ObjectPoolRegistry: a stack of reusable items with a factory and a reset
// action, and the pools by item type. Items are values: use T = std::vector<...> to reuse
// buffers, or a handle or pointer type for objects that live elsewhere.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class SerializableDictionary {
 public:
  // The stored form: present only between a store and the next load.
  std::optional<std::vector<TKey>> keys;
  std::optional<std::vector<TValue>> values;
  // The live form.
  std::map<TKey, TValue> dictionary;

  // Mirrors the map into the two lists, pair by pair in the map's order.
  void BeforeStore() {
    keys.emplace();
    values.emplace();
    keys->reserve(dictionary.size());
    values->reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) {
      keys->push_back(key);
      values->push_back(value);
    }
  }

  // Rebuilds the map from the lists (a later duplicate key replaces the earlier value) and
  // drops the lists. A value list shorter than the key list gives the missing values their
  // defaults rather than reading past its end.
  void AfterLoad() {
    dictionary.clear();
    if (keys) {
      for (size_t i = 0; i < keys->size(); ++i) {
        dictionary.insert_or_assign((*keys)[i], values && i < values->size() ? (*values)[i] : TValue{});
      }
    }
    keys.reset();
    values.reset();
  }

  template <class T>
    requires std::derived_from<T, SerializableDictionary>
  static T Create() {
    return T{};
  }

 protected:
  SerializableDictionary() = default;
};

class StringIntDictionary : public SerializableDictionary<std::string, int> {};

template <class T1, class T2>
class Tuple {
 public:
  Tuple(T1 _t1, T2 _t2) : t1_(std::move(_t1)), t2_(std::move(_t2)) {}

  const T1& t1() const { return t1_; }
  const T2& t2() const { return t2_; }

  friend bool operator==(const Tuple& a, const Tuple& b) {
    if (a.t1_ == b.t1_ && a.t2_ == b.t2_) return true;
    if constexpr (std::equality_comparable_with<T1, T2>) {
      return a.t1_ == b.t2_ && a.t2_ == b.t1_;
    } else {
      return false;
    }
  }

  // "{t1}-{t2}".
  std::string ToString() const { return fmt::format("{}-{}", t1_, t2_); }

 private:
  T1 t1_;
  T2 t2_;
};

template <class T1, class T2>
struct std::hash<Tuple<T1, T2>> {
  size_t operator()(const Tuple<T1, T2>& t) const noexcept {
    size_t a = std::hash<T1>()(t.t1());
    size_t b = std::hash<T2>()(t.t2());
    // Order-free: the same value for (a, b) and (b, a), unlike a plain combine.
    size_t low = a < b ? a : b;
    size_t high = a < b ? b : a;
    return low ^ (high + 0x9e3779b97f4a7c15ULL + (low << 6) + (low >> 2));
  }
};

template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> factoryMethod, std::function<void(T&)> resetMethod = {})
      : _factoryMethod(std::move(factoryMethod)), _resetMethod(std::move(resetMethod)) {}

  // The item given back last, or a new one from the factory.
  T Get() {
    if (_pool.empty()) return _factoryMethod();
    T item = std::move(_pool.back());
    _pool.pop_back();
    return item;
  }

  // Resets the item (when the pool has a reset action) and keeps it for the next Get.
  void Release(T obj) {
    if (_resetMethod) _resetMethod(obj);
    _pool.push_back(std::move(obj));
  }

  size_t FreeCount() const { return _pool.size(); }

 private:
  std::function<T()> _factoryMethod;
  std::function<void(T&)> _resetMethod;
  std::vector<T> _pool;
};

// The pools by item type. Registering a second pool for a type, or giving an item back to a
// type that has no pool, is a programming error and throws.
class ObjectPoolRegistry {
 public:
  template <class T>
  static ObjectPool<T>& GetPool() {
    auto& pools = Pools();
    auto found = pools.find(typeid(T));
    if (found == pools.end()) {
      auto pool = std::make_shared<ObjectPool<T>>([] { return T(); });
      found = pools.emplace(typeid(T), std::move(pool)).first;
    }
    return *std::static_pointer_cast<ObjectPool<T>>(found->second);
  }

  template <class T>
  static void Register(std::shared_ptr<ObjectPool<T>> objectPool) {
    if (!Pools().emplace(typeid(T), std::move(objectPool)).second) {
      throw std::invalid_argument(std::string("ObjectPoolRegistry: a pool for ") +
                                  typeid(T).name() + " is already registered");
    }
  }

  template <class T>
  static T Get() {
    return GetPool<T>().Get();
  }

  template <class T>
  static void Release(T obj) {
    auto found = Pools().find(typeid(T));
    if (found == Pools().end()) {
      throw std::out_of_range(std::string("ObjectPoolRegistry: no pool for ") + typeid(T).name());
    }
    std::static_pointer_cast<ObjectPool<T>>(found->second)->Release(std::move(obj));
  }

  // Drops every pool (tests).
  static void Clear() { Pools().clear(); }

 private:
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& Pools() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> pools;
    return pools;
  }
};
