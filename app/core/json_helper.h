// JsonHelper: records to JSON text and back, with the conventions the stored data depends on.
//
// Writing is compact. A record's members appear in the order the record lists them, under the
// names it gives; lists are arrays; maps are objects whose member names are the keys' text
// forms (an enumeration key by its value name, a number in decimal); enumeration values
// elsewhere are numbers; dates are ISO 8601 text that reads back to the tick with its kind;
// floating-point numbers take the shortest form that reads back exactly, whole ones with
// ".0"; an empty pointer or optional is null.
//
// Reading fills a default-constructed record by member name, an exact match first and then
// one ignoring case; members missing from the text keep their defaults and members the record
// does not list are ignored. Enumeration values are taken as numbers or as value names.
//
// A record lists its members once, in a static function:
//
//   struct LevelEntry {
//     int level = 0;
//     std::string name;
//     std::map<GameType, int> stars;
//     int cachedScore = 0;   // rebuilt after loading
//     static constexpr auto JsonFields() {
//       return std::tuple{JsonField("level", &LevelEntry::level),
//                         JsonField("Name", &LevelEntry::name),          // a storage name
//                         JsonField("stars", &LevelEntry::stars),
//                         JsonField("cachedScore", &LevelEntry::cachedScore).NotStored()};
//     }
//   };
//
// A derived record joins its base's list: std::tuple_cat(Base::JsonFields(), std::tuple{...}).
// A record with a member function `OnDeserialized()` has it called after it was read.
// Other types become JSON through a specialisation of JsonCodec<T> (see json_codec.h).
//
// `FromJson` keeps every result for the rest of the run, keyed by the whole text and the
// type, and hands out the same object for the same text again: its result is shared data.
// `Deserialize` parses without the cache and gives a private result. Records, containers and
// other class types come back as std::shared_ptr<T> (empty for the text "null"); numbers,
// flags, enumerations, texts and dates come back as plain values.
//
// Malformed text, or text that does not fit the type, throws JsonError with a message that
// names the member; the cache is then unchanged. ToJson, FromJson and Deserialize are for the
// main thread; FromJsonAsync parses on a worker thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "app/core/json_codec.h"

class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const T& obj) {
    JsonOut out;
    JsonCodec<T>::Write(obj, out);
    return Dump(out);
  }

  // Parses through the cache (see above).
  template <class T>
  static JsonResult<T> FromJson(std::string_view json) {
    const std::type_index type(typeid(T));
    if (const std::shared_ptr<void>* kept = CacheFind(type, json)) {
      if constexpr (JsonIsValueType<T>) {
        return *std::static_pointer_cast<T>(*kept);
      } else {
        return std::static_pointer_cast<T>(*kept);
      }
    }
    JsonResult<T> result = Deserialize<T>(json);
    if constexpr (JsonIsValueType<T>) {
      CacheStore(type, json, std::make_shared<T>(result));
    } else {
      CacheStore(type, json, result);
    }
    return result;
  }

  // Parses without the cache.
  template <class T>
  static JsonResult<T> Deserialize(std::string_view json) {
    JsonIn in = Parse(json);
    if constexpr (JsonIsValueType<T>) {
      T value{};
      JsonCodec<T>::Read(in, value);
      return value;
    } else {
      if (in.is_null()) return nullptr;
      auto object = std::make_shared<T>();
      JsonCodec<T>::Read(in, *object);
      return object;
    }
  }

  // Runs Deserialize on a worker thread and calls `callback` with the result on that worker
  // thread; hand the result to the main thread before it touches game state. After a parse
  // error the error is logged and the callback is not called.
  template <class T>
  static void FromJsonAsync(std::string json, std::function<void(JsonResult<T>)> callback) {
    RunOnWorker([json = std::move(json), callback = std::move(callback)] {
      try {
        JsonResult<T> result = Deserialize<T>(json);
        if (callback) callback(std::move(result));
      } catch (const JsonError& error) {
        LogAsyncError(error);
      }
    });
  }

  // Results the cache holds (tests).
  static size_t CacheSize();

 private:
  static JsonIn Parse(std::string_view json);
  static std::string Dump(const JsonOut& out);
  static const std::shared_ptr<void>* CacheFind(std::type_index type, std::string_view json);
  static void CacheStore(std::type_index type, std::string_view json, std::shared_ptr<void> value);
  static void RunOnWorker(std::function<void()> job);
  static void LogAsyncError(const JsonError& error);
};
