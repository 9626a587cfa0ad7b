// The demonstration scene the program shows until the app's own start-up replaces it: an
// overlay canvas of widgets (a title bar with a coin count, a level bar, three buttons and a
// toggle, texts in Latin, Chinese and Cyrillic) over a world board whose gear turns.
#pragma once

namespace player {

// The scene's name, registered by RegisterDemoScene.
inline constexpr const char* kDemoScene = "Demo";

void RegisterDemoScene();

}  // namespace player
