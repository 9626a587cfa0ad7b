// The "InkfoldGame" scene: the main camera, the board, the colour column on the game's canvas,
// the hint arrow and the controller. The level preview builds the same stage without the
// controller.
#pragma once

namespace engine {
class Object;
class WorldCamera;
}  // namespace engine

namespace Inkfold {
class InkfoldGameView;
class InkfoldBoardView;

namespace InkfoldScene {

// The camera, the board view and the game's canvas; the canvas is handed back.
InkfoldBoardView* BuildBoard(engine::Object** canvas, engine::WorldCamera** camera = nullptr);
// The board with the colour column and the hint arrow: the game without its controller.
InkfoldGameView* BuildGame(engine::Object** canvas = nullptr);
// The game scene.
void Build();

}  // namespace InkfoldScene
}  // namespace Inkfold
