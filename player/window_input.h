// The desktop window's events fed into the game's input: the mouse as the first finger, the
// keys the game knows, the typed text for text entries, and the window's focus.
#pragma once

#include "engine/core/runtime.h"
#include "engine/render/window.h"

namespace player {

// The window's events since the last call into engine::Input, and its closing and focus into
// the runtime. The window's y runs down, the game's up.
void FeedWindowInput(engine::Runtime& runtime, engine::Window& window);

}  // namespace player
