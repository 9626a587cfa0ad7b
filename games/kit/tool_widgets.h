// The in-build tools' widgets: boxes, labels, buttons, drop-down lists and the message line of
// the editors', generators' and previews' panels, all on the tools' one look.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class Button;
class Dropdown;
class UIText;
}  // namespace engine

namespace kit {

// A box of the in-build tools' panels: a picture (a sliced rounded rectangle unless told
// otherwise) of `size`, placed at `position` from `anchor` of its parent.
engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vector2 position, engine::Vector2 size,
                    engine::Color colour, const char* sprite = "RoundedRect", engine::Vector2 anchor = {0.5f, 0.5f});

// A centred, one-style text that fills its parent and lets pointer events through.
engine::UIText* Label(engine::Object* parent, const std::string& text, float size, engine::Color colour);

// A dark labelled button of the in-build tools' panels that calls `onClick`.
engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, std::function<void()> onClick);
// The same, calling `action` (a member function, or a callable taking the target) on `target`
// for as long as the target lives.
template <class C, class F>
engine::Button* ToolButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, C* target, F action) {
  return ToolButton(parent, name, text, position, [h = target->template HandleAs<C>(), action] {
    if (C* c = h.Get()) std::invoke(action, *c);
  });
}

// A white drop-down list box of the tools' panels, its caption in the panels' ink.
engine::Dropdown* ToolDropdown(engine::Object* parent, const std::string& name, engine::Vector2 position);

// The tools' message line: a red centred text at `position` from the canvas's middle, hidden
// until a message is shown in it.
engine::UIText* ToolToast(engine::Object* canvas, engine::Vector2 position);

}  // namespace kit
