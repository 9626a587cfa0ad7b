// The names of the JSON types and of the codec, without the JSON library's templates: enough
// for a header that declares a JsonCodec specialisation or passes JSON by reference. The codec
// itself is in json_codec.h, which only the files that turn types into JSON include.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/date_time.h"

// Written text keeps the members in the order the record lists them; read text is looked up
// by name.
using JsonOut = nlohmann::ordered_json;
using JsonIn = nlohmann::json;

template <class T>
struct JsonCodec;

// Types that JsonHelper hands back as plain values rather than shared objects.
template <class T>
inline constexpr bool JsonIsValueType = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                        std::is_same_v<T, std::string> ||
                                        std::is_same_v<T, engine::DateTime>;

// What JsonHelper's readers give for T.
template <class T>
using JsonResult = std::conditional_t<JsonIsValueType<T>, T, std::shared_ptr<T>>;
