// The scene "TangramLevelLoader": the camera, the game area with its grid and the selection area
// as panels, the piece panel, the guide and the controller.
#pragma once

namespace TangramScene {
void Build();
}
