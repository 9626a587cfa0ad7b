// The rolling-ball scenes' building blocks: the stage (camera, canvas, the board with its
// background and board pointer), the game scene "UnrollBallGame" with its controller, and the
// templates and pictures the game uses.
#pragma once

namespace engine {
class Object;
class WorldCamera;
}  // namespace engine

namespace UnrollBall {
class UnrollBallGame;
class UnrollBallBaseGame;
}  // namespace UnrollBall

namespace UnrollBallScene {

// The board's world position: a little below the middle, clear of the shell's top bar.
inline constexpr float kBoardY = -0.3f;

// The camera, the canvas and an empty board object with its background, under the scene.
engine::Object* BuildStage(engine::Object** canvasOut, engine::WorldCamera** cameraOut = nullptr);
// Feeds `game` with the board pointer's frames (the pointer is added to the board's object).
void AttachPointer(UnrollBall::UnrollBallBaseGame* game);
// A playing board on a new stage.
UnrollBall::UnrollBallGame* BuildPlayingBoard(engine::Object** canvasOut);

// The scene "UnrollBallGame".
void Build();
// The pictures and the tutorial hand's template (registering again replaces them).
void RegisterAssets();

}  // namespace UnrollBallScene
