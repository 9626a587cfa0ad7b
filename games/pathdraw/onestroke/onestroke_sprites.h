// The one-stroke pictures, drawn in code: the five node pictures (plain, plain start, wormhole,
// trigger, trigger start), the pulse, the arrow of one-way lines and the finger's dot.
#pragma once

#include "engine/render/color.h"

namespace OneStrokeSprites {

inline constexpr const char* kNormal = "onestroke_node_normal";
inline constexpr const char* kNormalStart = "onestroke_node_start";
inline constexpr const char* kWormHole = "onestroke_node_wormhole";
inline constexpr const char* kTrigger = "onestroke_node_trigger";
inline constexpr const char* kTriggerStart = "onestroke_node_trigger_start";
inline constexpr const char* kPulse = "onestroke_node_pulse";
inline constexpr const char* kArrow = "onestroke_arrow";
inline constexpr const char* kFinger = "onestroke_finger";
// The guide's fingertip, see-through so the node under it stays visible, and its press.
inline constexpr const char* kHand = "onestroke_hand";
inline constexpr const char* kHandPressed = "onestroke_hand_pressed";
// The designer's picture of a node place that is not in the figure.
inline constexpr const char* kUnselected = "onestroke_node_unselected";

// The board's colours: its background, lines white, used lines green, trigger lines purple.
engine::Color Background();
engine::Color White();
engine::Color Green();
engine::Color Purple();

// Registers the pictures (again: the registry replaces a picture of the same name).
void Register();

}  // namespace OneStrokeSprites
