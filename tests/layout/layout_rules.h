// The layout check's rules over what is on the screen now: every text inside its box, whole
// and apart from the other texts; a tap at each button's centre reaching that button; every
// text and picture drawn in a colour that stands out from what is behind it.
//
// The rules read the live UI (the objects, their last layout) and the frame as the UI and
// the world draw it; nothing is stepped, so checking does not move the screen on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
class Object;
class UiSystem;
class WorldSystem;
}  // namespace engine

namespace layout_check {

// What the rules are called in findings and in the known list.
inline constexpr const char* kTextOutside = "text outside its box";
inline constexpr const char* kTextOverText = "text over text";
inline constexpr const char* kHitMissed = "tap misses the button";
inline constexpr const char* kNoContrast = "drawn in the colour behind it";

struct Finding {
  std::string rule;
  std::string object;  // the path of the object from its root
  std::string detail;
};

// The screen to check: the UI system that lays out and draws it, the world system when a
// world draws under it, and the screen size in pixels.
struct Screen {
  engine::UiSystem* ui = nullptr;
  engine::WorldSystem* world = nullptr;
  // Only what lies under this object is checked (the view on top); nullptr: everything.
  const engine::Object* root = nullptr;
  int width = 0;
  int height = 0;
};

// "Root/Child/Grandchild".
std::string PathOf(const engine::Object& object);

// The text rules: outside its box (wider or taller than it, a word broken inside, off the
// screen) and text over text.
std::vector<Finding> CheckTexts(const Screen& screen);
// A hit test at the centre of every button that can be tapped now.
std::vector<Finding> CheckHits(const Screen& screen);
// Texts and pictures whose pixels hardly differ from the frame drawn without them. Renders
// the frame three times (all, without texts, without texts and pictures).
std::vector<Finding> CheckColours(const Screen& screen);

// All rules; the colour rule only when `colours` (it renders).
std::vector<Finding> CheckScreen(const Screen& screen, bool colours);

}  // namespace layout_check
