// The stage a game scene is built on: the main world camera at the design scale (one world
// unit is 100 reference pixels) and a screen-space canvas matched by width to the 1080x1920
// reference screen, with the hit tester the pointer events need.
#pragma once

#include <functional>
#include <string>

#include "engine/render/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Dropdown;
class TemplateBuilder;
class UIText;
class WorldCamera;
}

namespace GameStage {

// An event system, unless the scene or the persistent set already has one.
void EnsureEventSystem();

// The scene's main camera, behind everything, clearing to `background`.
engine::WorldCamera* MakeMainCamera(engine::Color background);

// A root canvas on the UI layer. With a camera it is drawn through that camera at the plane
// distance the games use; without one it is drawn over the screen.
engine::Object* MakeCanvas(const std::string& name, engine::WorldCamera* camera);

}  // namespace GameStage

namespace GameStage {

// The guide hand drawn as a fingertip of plain circles, twice the pictures' design size so it
// reads over a small cell; it taps as a ring. It shows in kFingertip, translucent white.
inline constexpr engine::Color kFingertip{1, 1, 1, 0.4f};
void BuildFingertipHand(engine::TemplateBuilder& b);

}  // namespace GameStage
