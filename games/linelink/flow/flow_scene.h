// The flow game scene "FlowGamePlay" and the templates of its pieces: the cell view, the line,
// the hint marker, the guide hand and the unfill tip dialog. FlowGame::Register() is the one
// place they are registered; the level store calls it when the level manager makes it, so
// the scene exists before the first level is loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "games/kit/model/game_registry.h"
#include "engine/render/color.h"

class FlowGameController;

namespace FlowGame {

inline constexpr std::string_view kSceneName = games::SceneNameOf(GameType::FLOW);

// Registers the scene and every template (again: replaces them).
// Registers the game's templates (again: replaces them).
void RegisterTemplates();
// Builds the game scene in the active scene, its templates first (the game's module registers
// it by name).
void Build();

// The pair colours, handed out in order; more than any shipped level has pairs.
const std::vector<engine::Color>& PairColors();

// Builds the board's canvas, camera and controller in the active scene and returns the
// controller (of type T, a FlowGameController). The generator tool's scene uses it too.
template <class T>
T* BuildBoard(const std::string& objectName);

// The non-template part of BuildBoard: everything but the controller, which `attach` adds to
// the object it is given; returns the controller object.
engine::Object* BuildBoardObjects(const std::string& objectName,
                                  FlowGameController* (*attach)(engine::Object&));

template <class T>
T* BuildBoard(const std::string& objectName) {
  engine::Object* o = BuildBoardObjects(objectName, [](engine::Object& obj) -> FlowGameController* {
    return obj.AddComponent<T>();
  });
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace FlowGame
