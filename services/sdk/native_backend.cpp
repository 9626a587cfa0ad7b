/*
 * Holds the one bound back end in a shared slot and hands out class handles that call into it by
 * name.
 */
#include "services/sdk/native_backend.h"

#include <utility>

namespace Osk::Native {

namespace {
// A function-local static is built on first use, so binding works even during static
// initialisation.
std::shared_ptr<NativeBackend>& BackendSlot() {
  static std::shared_ptr<NativeBackend> backend;
  return backend;
}
}  // namespace

void BindNativeBackend(std::shared_ptr<NativeBackend> backend) { BackendSlot() = std::move(backend); }

std::shared_ptr<NativeBackend> BoundNativeBackend() { return BackendSlot(); }

NativeClass NativeClass::Bind(std::string_view className) {
  NativeClass handle;
  std::shared_ptr<NativeBackend> backend = BoundNativeBackend();
  if (backend && backend->HasClass(className)) {
    // The handle shares ownership, so its back end outlives a later rebind.
    handle.backend_ = std::move(backend);
    handle.className_ = std::string(className);
  }
  return handle;
}

void NativeClass::CallStatic(std::string_view method, std::span<const NativeArg> args) const {
  if (backend_) backend_->CallStatic(className_, method, args);
}

}  // namespace Osk::Native
