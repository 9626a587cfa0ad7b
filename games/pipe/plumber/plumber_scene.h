// The pipe game's scene "plumber_play", its object templates (cells, the five pipes, the
// guide's hand, the editor's sign) and the pictures they draw. The game's module registers the
// scene; building it registers the rest.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "games/kit/model/game_registry.h"

namespace Plumber {

inline constexpr std::string_view kPlayScene = games::SceneNameOf(GameType::PLUMBER);

// Registers the templates and the pictures; safe to call again.
void RegisterPlumberContent();
// Builds the game scene in the active scene, its content first (the game's module registers it
// by name).
void BuildPlumberScene();

// A new object of the pipe template with this number (1 ... 5) under `parent`.
engine::Object* MakePipeObject(int pipeNumber, engine::Object* parent);
// "Prefabs/PointPipes/Pipes (3)" for 3.
std::string PipeTemplatePath(int pipeNumber);

// The builders of the scene's parts, shared with the editor's scene: the root canvas, and the
// object pool "Pipes" holding the cell, hand and sign templates.
engine::Object* BuildPlumberCanvas(const std::string& name = "Canvas");
void BuildPipesPool();

}  // namespace Plumber
