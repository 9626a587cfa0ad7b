// The number-link game scene "NumberLinkGame" and the templates of its pieces: the number item,
// the line, the guide hand. NumberLinkScene::Register() is the one place they are registered;
// the level loader calls it when the level manager makes it.
#pragma once

#include <string>

namespace engine {
class Object;
}
class NumberLinkBoardView;

namespace NumberLinkScene {

// Builds the game scene in the active scene, its templates first (the game's module registers
// it by name).
void Build();
// Registers every template (again: replaces them).
void RegisterTemplates();

// The parts every number-link scene shares, built in the active scene: camera, canvas,
// background and the square board with its panels. Returns the board object (it carries a
// NumberLinkBoardView whose panels are set); `canvasOut` receives the canvas.
engine::Object* BuildBoard(const std::string& boardName, engine::Object** canvasOut = nullptr);

}  // namespace NumberLinkScene
