// The "OneStrokeLevelLoader" scene: the camera, the board with its panels, the guide hand and
// the controller with its board pointer.
#pragma once

namespace OneStrokeScene {
void Build();
}  // namespace OneStrokeScene
