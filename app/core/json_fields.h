// How a record lists its members for JsonHelper (see json_helper.h): the header of a record
// includes this alone; the files that read or write the record include json_helper.h.
#pragma once

#include <string_view>

template <class Owner, class T>
struct JsonFieldSpec {
  std::string_view name;
  T Owner::*member;
  bool stored = true;

  // Listed for the reader of the record, but neither written nor read: rebuilt after loading.
  constexpr JsonFieldSpec NotStored() const { return {name, member, false}; }
};

// One member of a record: the name it has in JSON and the member it is stored from.
template <class Owner, class T>
constexpr JsonFieldSpec<Owner, T> JsonField(std::string_view name, T Owner::*member) {
  return {name, member, true};
}

template <class T>
concept JsonRecord = requires { T::JsonFields(); };
