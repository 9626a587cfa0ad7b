// How each C++ type becomes JSON and back, for JsonHelper (see json_helper.h for the
// conventions). JsonCodec<T> has two static functions:
//
//   static void Write(const T& value, JsonOut& out);
//   static void Read(const JsonIn& in, T& value);   // throws JsonError when `in` does not fit
//
// This file covers flags, numbers, texts, enumerations, dates, lists, maps, optionals, shared
// pointers and records that list their members with JsonFields(). A module that stores a type
// of its own specialises JsonCodec for it next to the type.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/enum_names.h"
#include "app/core/json_fields.h"
#include "app/core/json_fwd.h"
#include "engine/base/strings.h"
#include "engine/time/date_time.h"

// A text that is not JSON, or JSON that does not fit the type asked for. `path` names the
// member where it went wrong ("progress.FLOW[2].level"), empty for the whole text.
class JsonError : public std::runtime_error {
 public:
  // The base class is initialised before the members, so the message is built from `path` before
  // path_ moves it away. Reason "300 is out of range" with path "stars" reads "JSON at 'stars':
  // 300 is out of range".
  explicit JsonError(const std::string& reason, std::string path = {})
      : std::runtime_error(path.empty() ? "JSON: " + reason : "JSON at '" + path + "': " + reason),
        reason_(reason),
        path_(std::move(path)) {}

  const std::string& reason() const { return reason_; }
  const std::string& path() const { return path_; }

  // The same error one level further out: `segment` is a member name or "[index]".
  JsonError Within(std::string_view segment) const {
    // The path grows from the inside out as the error travels up: "level" within "[2]" becomes
    // "[2].level", and that within "FLOW" becomes "FLOW[2].level". No dot goes before a bracket.
    std::string path(segment);
    if (!path_.empty()) {
      if (path_.front() != '[') path += '.';
      path += path_;
    }
    // Built from reason_ and not from what(), which already carries the "JSON at" prefix and would
    // repeat it at every level.
    return JsonError(reason_, std::move(path));
  }

 private:
  std::string reason_;
  std::string path_;
};

// ---- Records ----------------------------------------------------------------------------

namespace json_detail {

[[noreturn]] inline void Mismatch(const char* expected, const JsonIn& in) {
  throw JsonError(std::string("expected ") + expected + ", found " + in.type_name());
}

// The member named `name`: an exact match first, then one that ignores case.
inline const JsonIn* FindMember(const JsonIn& object, std::string_view name) {
  auto exact = object.find(name);
  // The result points into `object`, so it is valid only while that JSON value lives unchanged.
  if (exact != object.end()) return &*exact;
  // JsonIn keeps its members sorted by name, so when several fit only by ignoring case, the first
  // in byte order wins: "LEVEL" before "Level".
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (enum_names_detail::EqualsIgnoreCase(it.key(), name)) return &*it;
  }
  return nullptr;
}

// Lets a codec throw without knowing where its value sits: records, lists and maps read their
// parts through here, and each level adds its own segment while the error unwinds.
template <class T>
void ReadWithin(std::string_view segment, const JsonIn& in, T& value) {
  try {
    JsonCodec<T>::Read(in, value);
  } catch (const JsonError& error) {
    throw error.Within(segment);
  }
}

inline std::string IndexSegment(size_t index) { return "[" + std::to_string(index) + "]"; }

}  // namespace json_detail

template <JsonRecord T>
struct JsonCodec<T> {
  static void Write(const T& value, JsonOut& out) {
    out = JsonOut::object();
    // The comma fold runs from left to right, so members are written in the order JsonFields()
    // lists them.
    std::apply([&](const auto&... field) { (WriteField(value, field, out), ...); },
               T::JsonFields());
  }

  static void Read(const JsonIn& in, T& value) {
    // A null resets the whole record, members marked NotStored included, and returns before
    // OnDeserialized is reached.
    if (in.is_null()) {
      value = T{};
      return;
    }
    if (!in.is_object()) json_detail::Mismatch("an object", in);
    std::apply([&](const auto&... field) { (ReadField(in, field, value), ...); }, T::JsonFields());
    // Called once the listed members are read, so it can rebuild the NotStored ones from them.
    // Records nested in this one have finished their own reading by then.
    if constexpr (requires { value.OnDeserialized(); }) value.OnDeserialized();
  }

 private:
  // Owner is deduced apart from T because a derived record's list may hold fields of its base; a
  // pointer to a base member works on the derived object as well.
  template <class Owner, class M>
  static void WriteField(const T& value, const JsonFieldSpec<Owner, M>& field, JsonOut& out) {
    if (!field.stored) return;
    JsonCodec<M>::Write(value.*(field.member), out[std::string(field.name)]);
  }
  template <class Owner, class M>
  static void ReadField(const JsonIn& in, const JsonFieldSpec<Owner, M>& field, T& value) {
    if (!field.stored) return;
    // An absent member leaves the value as it was. An explicit null is passed on to the member's
    // codec, which empties a text, list or map but rejects it for a number, flag or date.
    if (const JsonIn* member = json_detail::FindMember(in, field.name)) {
      json_detail::ReadWithin(field.name, *member, value.*(field.member));
    }
  }
};

// ---- Scalars ----------------------------------------------------------------------------

template <>
struct JsonCodec<bool> {
  static void Write(bool value, JsonOut& out) { out = value; }
  static void Read(const JsonIn& in, bool& value) {
    if (in.is_boolean()) {
      value = in.get<bool>();
    } else if (in.is_number()) {
      // Any number other than zero counts as true, but the text "1" is refused below: texts must
      // spell true or false, in any case.
      value = in.get<double>() != 0;
    } else if (in.is_string()) {
      std::string_view text = engine::TrimAsciiSpace(in.get_ref<const std::string&>());
      if (enum_names_detail::EqualsIgnoreCase(text, "true")) {
        value = true;
      } else if (enum_names_detail::EqualsIgnoreCase(text, "false")) {
        value = false;
      } else {
        throw JsonError("'" + std::string(text) + "' is not a flag");
      }
    } else {
      json_detail::Mismatch("a flag", in);
    }
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
  static void Write(T value, JsonOut& out) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<std::int64_t>(value);
    } else {
      out = static_cast<std::uint64_t>(value);
    }
  }
  static void Read(const JsonIn& in, T& value) {
    // Must come before is_number_integer, which also holds for unsigned numbers: a value above the
    // int64 maximum would turn negative if fetched as int64.
    if (in.is_number_unsigned()) {
      Store(in.get<std::uint64_t>(), value);
    } else if (in.is_number_integer()) {
      Store(in.get<std::int64_t>(), value);
    } else if (in.is_number_float()) {
      double number = in.get<double>();
      // Accepts 3.0 as 3 and refuses 3.5. The bound lies just under 2^63 (about 9.22e18), so the
      // cast below cannot overflow; a NaN fails the first comparison, an infinity the second.
      if (std::trunc(number) != number || std::fabs(number) > 9.2e18) {
        throw JsonError(in.dump() + " is not a whole number");
      }
      Store(static_cast<std::int64_t>(number), value);
    } else if (in.is_string()) {
      std::string_view text = engine::TrimAsciiSpace(in.get_ref<const std::string&>());
      // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
      if (!text.empty() && text.front() == '+') text.remove_prefix(1);
      std::int64_t number = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // The end check refuses trailing characters: "12px" parses as 12 but stops before the "p".
      if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw JsonError("'" + in.get<std::string>() + "' is not a whole number");
      }
      Store(number, value);
    } else {
      json_detail::Mismatch("a number", in);
    }
  }

 private:
  template <class N>
  static void Store(N number, T& value) {
    // std::in_range compares by mathematical value whatever the signedness, so -1 is refused for
    // an unsigned T and 300 for an 8-bit one. On failure `value` keeps what it had.
    if (!std::in_range<T>(number)) throw JsonError(std::to_string(number) + " is out of range");
    value = static_cast<T>(number);
  }
};

template <std::floating_point T>
struct JsonCodec<T> {
  static void Write(T value, JsonOut& out) {
    // JSON has no number for NaN or the infinities, and the library would dump them as null. They
    // are written as texts instead, which Read matches by the same exact spelling.
    if (std::isnan(value)) {
      out = "NaN";
    } else if (std::isinf(value)) {
      out = value > 0 ? "Infinity" : "-Infinity";
    } else if constexpr (std::is_same_v<T, float>) {
      // The JSON number is a double; going through the float's own shortest text makes the
      // written text the float's shortest form (0.1, not 0.10000000149011612).
      char text[32];
      auto [end, error] = std::to_chars(text, text + sizeof(text), value);
      // The plain conversion stays as the result if the text form cannot be made.
      double widened = value;
      if (error == std::errc()) std::from_chars(text, end, widened);
      out = widened;
    } else {
      out = static_cast<double>(value);
    }
  }
  static void Read(const JsonIn& in, T& value) {
    if (in.is_number()) {
      value = static_cast<T>(in.get<double>());
    } else if (in.is_string()) {
      std::string_view text = engine::TrimAsciiSpace(in.get_ref<const std::string&>());
      if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
      } else if (text == "Infinity") {
        value = std::numeric_limits<T>::infinity();
      } else if (text == "-Infinity") {
        value = -std::numeric_limits<T>::infinity();
      } else {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        double number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
          throw JsonError("'" + in.get<std::string>() + "' is not a number");
        }
        value = static_cast<T>(number);
      }
    } else {
      json_detail::Mismatch("a number", in);
    }
  }
};

template <>
struct JsonCodec<std::string> {
  static void Write(const std::string& value, JsonOut& out) { out = value; }
  static void Read(const JsonIn& in, std::string& value) {
    if (in.is_string()) {
      value = in.get_ref<const std::string&>();
    } else if (in.is_null()) {
      value.clear();
    } else if (in.is_number() || in.is_boolean()) {
      // A number or flag is taken as its JSON text, so 5 reads as "5" and true as "true".
      value = in.dump();
    } else {
      json_detail::Mismatch("a text", in);
    }
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonCodec<E> {
  using U = std::underlying_type_t<E>;
  // As a value an enumeration is written as its number; only map keys use names (see JsonKey).
  static void Write(E value, JsonOut& out) { JsonCodec<U>::Write(static_cast<U>(value), out); }
  static void Read(const JsonIn& in, E& value) {
    if (in.is_string()) {
      const std::string& text = in.get_ref<const std::string&>();
      // For GameType, "FLOW", "flow" and "0" all give FLOW, and "13" is kept as 13 though it has
      // no name. A text that is neither name nor number throws; the enumeration's fallback is not
      // used here.
      auto parsed = EnumParse<E>(engine::TrimAsciiSpace(text), /*ignoreCase=*/true,
                                 /*definedOnly=*/false);
      if (!parsed) throw JsonError("'" + text + "' is not a value name of " + TypeName());
      value = *parsed;
    } else {
      // Read as the underlying type first, so a number that does not fit it is refused before the
      // cast.
      U number{};
      JsonCodec<U>::Read(in, number);
      value = static_cast<E>(number);
    }
  }

 private:
  static std::string TypeName() {
    if constexpr (NamedEnum<E>) {
      return std::string(EnumInfoOf<E>().typeName);
    } else {
      return "the enumeration";
    }
  }
};

template <>
struct JsonCodec<engine::DateTime> {
  static void Write(const engine::DateTime& value, JsonOut& out) { out = value.ToIsoString(); }
  static void Read(const JsonIn& in, engine::DateTime& value) {
    // Null is refused too; a date that may be missing needs std::optional around it.
    if (!in.is_string()) json_detail::Mismatch("a date text", in);
    engine::DateTimeParse parsed = engine::DateTime::ParseIso(in.get_ref<const std::string&>());
    if (!parsed) throw JsonError("'" + in.get<std::string>() + "' is not a date: " + parsed.error);
    value = *parsed.value;
  }
};

// ---- Map keys ---------------------------------------------------------------------------

template <class K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
  static std::string ToText(const std::string& key) { return key; }
  static std::string FromText(const std::string& text) { return text; }
};

template <class K>
  requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct JsonKey<K> {
  static std::string ToText(K key) { return std::to_string(key); }
  static K FromText(const std::string& text) {
    K key{};
    // Wrapping the key in a JSON text sends it through the codec's text branch, so keys follow the
    // same rules as numbers stored as texts.
    JsonCodec<K>::Read(JsonIn(text), key);
    return key;
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonKey<E> {
  // FLOW becomes "FLOW", while a value without a name, such as 99, becomes "99"; FromText turns
  // both back into the same value.
  static std::string ToText(E key) { return EnumText(key); }
  static E FromText(const std::string& text) {
    E key{};
    JsonCodec<E>::Read(JsonIn(text), key);
    return key;
  }
};

// ---- Containers -------------------------------------------------------------------------

template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
  static void Write(const std::vector<T, A>& value, JsonOut& out) {
    out = JsonOut::array();
    auto& items = out.get_ref<JsonOut::array_t&>();
    // Creates null elements that the loop then fills in place.
    items.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) JsonCodec<T>::Write(value[i], items[i]);
  }
  static void Read(const JsonIn& in, std::vector<T, A>& value) {
    value.clear();
    if (in.is_null()) return;
    if (!in.is_array()) json_detail::Mismatch("a list", in);
    value.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
      // Read into a local and added only when complete. If an item fails, the list keeps the items
      // before it.
      T item{};
      json_detail::ReadWithin(json_detail::IndexSegment(i), in[i], item);
      value.push_back(std::move(item));
    }
  }
};

template <class Map>
struct JsonMapCodec {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static void Write(const Map& value, JsonOut& out) {
    out = JsonOut::object();
    // Members follow the map's own iteration order: sorted by key for std::map, unspecified for
    // std::unordered_map.
    for (const auto& [key, item] : value) JsonCodec<V>::Write(item, out[JsonKey<K>::ToText(key)]);
  }
  static void Read(const JsonIn& in, Map& value) {
    value.clear();
    if (in.is_null()) return;
    if (!in.is_object()) json_detail::Mismatch("an object", in);
    for (auto it = in.begin(); it != in.end(); ++it) {
      K key{};
      try {
        key = JsonKey<K>::FromText(it.key());
      } catch (const JsonError& error) {
        // Marks the key and not its value as the culprit: "x" in a map with int keys gives "JSON
        // at 'x': key: 'x' is not a whole number".
        throw JsonError("key: " + error.reason(), it.key());
      }
      V item{};
      json_detail::ReadWithin(it.key(), *it, item);
      // Different texts can name one key, and the later in byte order wins: {"0": 5, "FLOW": 7}
      // leaves 7 for FLOW.
      value.insert_or_assign(std::move(key), std::move(item));
    }
  }
};

template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : JsonMapCodec<std::map<K, V, C, A>> {};

template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : JsonMapCodec<std::unordered_map<K, V, H, E, A>> {};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Write(const std::optional<T>& value, JsonOut& out) {
    if (value) {
      JsonCodec<T>::Write(*value, out);
    } else {
      out = nullptr;
    }
  }
  static void Read(const JsonIn& in, std::optional<T>& value) {
    // Checked before T's codec sees it, so a null gives an empty optional even where T accepts
    // null itself, as std::string does.
    if (in.is_null()) {
      value.reset();
      return;
    }
    T item{};
    JsonCodec<T>::Read(in, item);
    value = std::move(item);
  }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static void Write(const std::shared_ptr<T>& value, JsonOut& out) {
    if (value) {
      JsonCodec<std::remove_const_t<T>>::Write(*value, out);
    } else {
      out = nullptr;
    }
  }
  static void Read(const JsonIn& in, std::shared_ptr<T>& value) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    // Reading always makes a new object, so other holders of the old pointer see no change, and a
    // failed read leaves `value` untouched. Dropping const lets a pointer to const be filled.
    auto item = std::make_shared<std::remove_const_t<T>>();
    JsonCodec<std::remove_const_t<T>>::Read(in, *item);
    value = std::move(item);
  }
};
