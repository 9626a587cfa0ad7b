// The native side of the SDK bridge, as the bridge sees it: a set of native classes whose
// static methods are called by name with text and integer arguments.
//
// On a phone this is the maker's SDK; here it is whatever back end the program or a test
// binds (the local stand-in, or a recording one). With no back end bound the bridge behaves as
// it does off the phone: its native calls are skipped without a message.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Osk::Native {

// One argument of a native call: texts travel as text, integers as 32-bit integers.
using NativeArg = std::variant<std::string, std::int32_t>;

class NativeBackend {
 public:
  virtual ~NativeBackend() = default;
  // Whether this back end implements the native class of that fully qualified name.
  virtual bool HasClass(std::string_view className) const = 0;
  // A static method call on that class. Called on the main thread.
  virtual void CallStatic(std::string_view className, std::string_view method,
                          std::span<const NativeArg> args) = 0;
};

// Binds the back end for the rest of the run (nullptr unbinds). Handles bound earlier keep the
// back end they were bound to. Main thread.
void BindNativeBackend(std::shared_ptr<NativeBackend> backend);
std::shared_ptr<NativeBackend> BoundNativeBackend();

// A handle to one native class; empty until bound, and calls through an empty handle do
// nothing.
class NativeClass {
 public:
  NativeClass() = default;
  // Binds to `className` of the bound back end; stays empty when there is no back end or it
  // lacks the class.
  static NativeClass Bind(std::string_view className);

  explicit operator bool() const { return backend_ != nullptr; }
  const std::string& className() const { return className_; }
  void CallStatic(std::string_view method, std::span<const NativeArg> args = {}) const;

 private:
  std::shared_ptr<NativeBackend> backend_;
  std::string className_;
};

}  // namespace Osk::Native
