/*
 * Maps layer names to indexes by position in a list: the current runtime's, or the fixed built-in
 * one when there is no runtime. Look-ups work either way, but adding a new name needs a runtime.
 */
#include "engine/core/layers.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/core/runtime_state.h"

namespace engine {
namespace {

const std::vector<std::string>& BuiltInLayers() {
  // The order must match the constants in Layers: "UI" at position 1 is Layers::UI.
  static const std::vector<std::string> names = {"Default", "UI", "ForwardUI", "OutUI"};
  return names;
}

const std::vector<std::string>& Names() {
  if (RuntimeState* rt = CurrentState()) return rt->layers;
  return BuiltInLayers();
}

}  // namespace

int Layers::Get(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string Layers::Name(int layer) {
  const auto& names = Names();
  if (layer < 0 || layer >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(layer)];
}

int Layers::Register(std::string name) {
  if (int existing = Get(name); existing >= 0) return existing;
  RuntimeState* rt = RequireRuntime("Layers::Register");
  if (!rt) return -1;
  // With 32 names the last index is 31, the highest bit that Mask can set.
  if (rt->layers.size() >= static_cast<std::size_t>(kMaxLayers)) {
    Log::Errorf("layers: cannot register '{}': all {} layers are taken", name, kMaxLayers);
    return -1;
  }
  rt->layers.push_back(std::move(name));
  return static_cast<int>(rt->layers.size() - 1);
}

}  // namespace engine
