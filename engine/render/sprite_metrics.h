// What a component keeps of its sprite's description: the design size and the 9-slice border,
// looked up again only when the name or the sprite registry changed, so that drawing a frame
// does not search the registry (under its lock) and copy a description per picture. Main
// thread, one cache per component.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/render/sprites.h"

namespace engine {

struct SpriteMetrics {
  int width = 0;
  int height = 0;
  Borders border;
};

class SpriteMetricsCache {
 public:
  const SpriteMetrics& Get(std::string_view name) {
    SpriteRegistry& registry = SpriteRegistry::Instance();
    const std::uint64_t generation = registry.Generation();
    if (generation != generation_ || name != name_) {
      const SpriteInfo info = registry.Resolve(name);
      metrics_ = {info.width, info.height, info.border};
      name_.assign(name);
      generation_ = generation;
    }
    return metrics_;
  }

 private:
  std::string name_;
  std::uint64_t generation_ = std::numeric_limits<std::uint64_t>::max();
  SpriteMetrics metrics_;
};

}  // namespace engine
