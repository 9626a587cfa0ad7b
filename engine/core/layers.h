// Layers by name. The built-in ones are "Default" (0), "UI" (1), "ForwardUI" (2) and
// "OutUI" (3); more can be registered, up to 32 in all so that masks fit in 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int Default = 0;
  static constexpr int UI = 1;
  static constexpr int ForwardUI = 2;
  static constexpr int OutUI = 3;
  static constexpr int kMaxLayers = 32;

  // -1 for an unknown name.
  static int Get(std::string_view name);
  // "" for an unknown index.
  static std::string Name(int layer);
  // The index of `name`, registering it when new; -1 (logged) when all 32 are taken.
  static int Register(std::string name);
  static std::uint32_t Mask(int layer) { return layer >= 0 && layer < kMaxLayers ? 1u << layer : 0u; }
};

}  // namespace engine
