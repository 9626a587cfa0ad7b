// The parts of the games' own dialogs (the tips and guides they open over the board), on one
// look: the dimming backdrop, the white rounded panel, localized texts that let taps through
// and captioned buttons that call the dialog's view.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"

namespace kit {

// The child "Backdrop": a black veil over the whole screen behind the panel.
void DialogBackdrop(engine::TemplateBuilder& b);

// Makes this object the dialog's white rounded panel of `size`, in the middle of its parent.
void DialogPanel(engine::TemplateBuilder& panel, engine::Vector2 size);

// A centred text on this object showing `key` in the current language; it takes no taps.
void DialogText(engine::TemplateBuilder& b, const std::string& key, float size, engine::Color colour);

// A button's caption: the text of `key` at `size` in `colour`.
struct Caption {
  std::string key;
  float size = 50;
  engine::Color colour = engine::Color::White();
};

// The rounded button `name` of `colour` and `size`, at `position` from its parent's bottom
// middle, captioned on its child "Text"; a click calls `handler` of the view V above it.
void DialogButtonLook(engine::TemplateBuilder& b, engine::Vector2 position, engine::Vector2 size,
                      engine::Color colour, const Caption& caption);
template <class V>
void DialogButton(engine::TemplateBuilder& parent, const std::string& name, engine::Vector2 position,
                  engine::Vector2 size, engine::Color colour, const Caption& caption, void (V::*handler)()) {
  parent.Child(name, [&](engine::TemplateBuilder& c) {
    DialogButtonLook(c, position, size, colour, caption);
    c.Do([handler](engine::Object& o) {
      auto* button = o.GetComponent<engine::Button>();
      auto* view = o.GetComponentInParent<V>();
      if (button == nullptr || view == nullptr) return;
      button->onClick.Add([h = view->template HandleAs<V>(), handler] {
        if (V* v = h.Get()) (v->*handler)();
      });
    });
  });
}

}  // namespace kit
