// The pipe game's scene "plumber_play", its object templates (cells, the five pipes, the
// guide's hand, the editor's sign) and the pictures they draw. Registered once, by the level
// store when the level manager first makes it.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Plumber {

inline constexpr const char* kPlayScene = "plumber_play";

// Registers the scene, the templates and the pictures; safe to call again.
void RegisterPlumberContent();

// A new object of the pipe template with this number (1 ... 5) under `parent`.
engine::Object* MakePipeObject(int pipeNumber, engine::Object* parent);
// "Prefabs/PointPipes/Pipes (3)" for 3.
std::string PipeTemplatePath(int pipeNumber);

// The builders of the scene's parts, shared with the editor's scene: the root canvas, and the
// object pool "Pipes" holding the cell, hand and sign templates.
engine::Object* BuildPlumberCanvas(const std::string& name = "Canvas");
void BuildPipesPool();

}  // namespace Plumber
