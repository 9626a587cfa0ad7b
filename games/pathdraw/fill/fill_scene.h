// The scene "FillGame": the camera, the shell's canvas and the fill controller, and the
// templates the game loads (the guide hand, the tutorial dialog).
#pragma once

namespace FillScene {

// Builds the scene's objects (registered under the registry row's scene name by the module).
void Build();
// Registers the game's templates; the module calls it once.
void RegisterTemplates();

}  // namespace FillScene
