// The "DotLineGame" scene: a camera, the board with its view, and the controller.
#pragma once

class DotLineGameView;
namespace engine {
class Object;
}

namespace DotLineScene {
void Register();
// The camera, the board with its view and the screen's UI canvas, shared with the authoring
// scenes; the canvas is handed back through `canvas`.
DotLineGameView* BuildBoard(engine::Object** canvas);
}
