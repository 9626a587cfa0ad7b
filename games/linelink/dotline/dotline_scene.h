// The "DotLineGame" scene: a camera, the board with its view, and the controller.
#pragma once

class DotLineGameView;
namespace engine {
class Object;
class WorldCamera;
}  // namespace engine
namespace DotLine {
class DotLineHintArrow;
}

namespace DotLineScene {
// Builds the game scene in the active scene (the game's module registers it by name).
void Build();
// The camera, the board with its view and the screen's UI canvas, shared with the authoring
// scenes; the canvas (and the camera, when asked for) are handed back.
DotLineGameView* BuildBoard(engine::Object** canvas, engine::WorldCamera** camera = nullptr);
// The hint arrow on a canvas of its own over the board, its double-tap text on the game's
// canvas (the game and the preview scene).
DotLine::DotLineHintArrow* BuildHintArrow(engine::WorldCamera* camera, engine::Object* gameCanvas);
}
