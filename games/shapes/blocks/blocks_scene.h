// The scene "BlocksLevelLoader": the camera, the board's layers (tiles, outlines, the guide's
// target cells, the pieces), the guide with its hand, and the controller with its board pointer.
#pragma once

namespace BlocksScene {
void Build();
}
