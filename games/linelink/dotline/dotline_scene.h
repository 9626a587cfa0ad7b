// The "DotLineGame" scene: a camera, the board with its view, and the controller.
#pragma once

namespace DotLineScene {
void Register();
}
