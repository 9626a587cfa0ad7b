/*
 * Keeps the gate in an atomic, loaded once per check so the pointer tested is the one called.
 */
#include "app/core/core_log.h"

#include <atomic>

namespace {

std::atomic<CoreLog::Gate>& CurrentGate() {
  static std::atomic<CoreLog::Gate> gate{nullptr};
  return gate;
}

}  // namespace

void CoreLog::SetGate(Gate gate) { CurrentGate().store(gate); }

bool CoreLog::Enabled() {
  const Gate gate = CurrentGate().load();
  return gate == nullptr || gate();
}
