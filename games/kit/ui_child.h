// A child object of a game's canvas on the UI layer: `size` at `position` from `anchor` of its
// parent, turning about `pivot`. The games' scenes build their panels, texts and markers from it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kit {

engine::Object* UiChild(const std::string& name, engine::Object* parent, engine::Vector2 size,
                        engine::Vector2 position = {}, engine::Vector2 anchor = {0.5f, 0.5f},
                        engine::Vector2 pivot = {0.5f, 0.5f});

}  // namespace kit
