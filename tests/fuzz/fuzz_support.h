// What every fuzz target shares: the input as text, and a quiet log (parsers log what they
// refuse, and a fuzzer feeds them little else).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Once per process: log lines are dropped instead of written to standard error.
inline void QuietLog() {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzz
