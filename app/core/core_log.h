// CoreLog: the log of the engine-free code (game models, level tools, the JSON helper). It
// writes through the base layer's log behind one gate. The app's DebugLog installs its switch
// as that gate, so in the program every line of the game code follows the one switch; code that
// runs without the app (a command-line level tool, a model's test) has no gate and prints every
// line.
//
// A message may be anything with a text form: texts, numbers, enumerations (by name), values
// with a fmt formatter.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "app/core/enum_names.h"
#include "engine/base/log.h"

class CoreLog {
 public:
  using Gate = bool (*)();

  template <class T>
  static void Log(const T& msg) {
    if (Enabled()) engine::Log::Info(TextOf(msg));
  }
  template <class T>
  static void LogWarning(const T& msg) {
    if (Enabled()) engine::Log::Warning(TextOf(msg));
  }
  template <class T>
  static void LogError(const T& msg) {
    if (Enabled()) engine::Log::Error(TextOf(msg));
  }

  // The gate every line asks; nullptr lets every line through.
  static void SetGate(Gate gate);
  static bool Enabled();

  template <class T>
  static std::string TextOf(const T& msg) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(msg));
    } else if constexpr (std::is_enum_v<T>) {
      return EnumText(msg);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
      return msg.what();
    } else {
      return fmt::format("{}", msg);
    }
  }
};
