// Small builders shared by the front end's view templates: placed boxes, sprites, plain and
// localized labels, skin colours and buttons bound to a handler of the view above them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/locale/multi_text.h"
#include "app/widgets/skin.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace front_ui {

inline const engine::Color kInk = engine::Color::FromBytes(71, 75, 79);
inline const engine::Color kGreen = engine::Color::FromBytes(85, 192, 82);
inline const engine::Color kBlue = engine::Color::FromBytes(65, 148, 219);
inline const engine::Color kRed = engine::Color::FromBytes(232, 76, 61);
inline const engine::Color kGold = engine::Color::FromBytes(242, 181, 18);

// A box of `size` whose anchor (and pivot) is `anchor` in the parent, at `position` from it.
inline void Place(engine::TemplateBuilder& b, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  b.Anchors(anchor, anchor).Pivot(anchor).AnchoredPosition(position).Size(size);
}

// A picture; rounded shapes are sliced so that their corners keep their size.
inline void Picture(engine::TemplateBuilder& b, std::string_view sprite, engine::Color color, bool hits = false) {
  b.With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = std::string(sprite);
    image.color = color;
    image.raycastTarget = hits;
    if (sprite == "RoundedRect" || sprite == "RoundedFrame") image.type = engine::ImageType::Sliced;
  });
}

inline void Text(engine::TemplateBuilder& b, std::string_view text, float size, engine::Color color,
                 engine::Alignment alignment = engine::Alignment::MiddleCenter) {
  b.With<engine::UIText>([&](engine::UIText& label) {
    label.text = std::string(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    label.ShrinkToFit();
  });
}

// A label that shows the text of a localization key in the current language.
inline void Localized(engine::TemplateBuilder& b, std::string_view key, float size, engine::Color color,
                      engine::Alignment alignment = engine::Alignment::MiddleCenter) {
  Text(b, "", size, color, alignment);
  b.With<MultiText>([&](MultiText& text) { text.MultiKey = std::string(key); });
}

// The day or night colour of a text or an image, from the skin tables.
inline void SkinText(engine::TemplateBuilder& b, std::string_view key) {
  b.With<SkinTextColor>([&](SkinTextColor& skin) { skin.colorKey = std::string(key); });
}
inline void SkinImage(engine::TemplateBuilder& b, std::string_view key) {
  b.With<SkinImageColor>([&](SkinImageColor& skin) { skin.colorKey = std::string(key); });
}

// A child `name` holding one text in the dialogs' ink, which follows the skin's day or night
// colour ("normal_text"): `size` at `position` from `anchor` of the parent (as Place).
inline void InkText(engine::TemplateBuilder& parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, std::string_view text, float fontSize) {
  parent.Child(name, [&](engine::TemplateBuilder& c) {
    Place(c, anchor, position, size);
    Text(c, text, fontSize, kInk);
    SkinText(c, "normal_text");
  });
}
// The same showing the text of a localization key.
inline void InkLocalized(engine::TemplateBuilder& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size, std::string_view key, float fontSize,
                         engine::Alignment alignment = engine::Alignment::MiddleCenter) {
  parent.Child(name, [&](engine::TemplateBuilder& c) {
    Place(c, anchor, position, size);
    Localized(c, key, fontSize, kInk, alignment);
    SkinText(c, "normal_text");
  });
}

// The frame of a centred dialog: a dimming backdrop that takes the taps behind it, and the
// skinned rounded panel "Content/Panel" of `size`, whose children `fill` builds.
template <class Fill>
void DialogFrame(engine::TemplateBuilder& b, engine::Vector2 size, Fill&& fill) {
  b.Child("Backdrop", [](engine::TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "White", engine::Color::FromBytes(0, 0, 0, 150), true);
  });
  b.Child("Content", [&](engine::TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [&](engine::TemplateBuilder& p) {
      Place(p, {0.5f, 0.5f}, {0, 0}, size);
      Picture(p, "RoundedRect", engine::Color::White(), true);
      SkinImage(p, "SELECTAREA_BG");
      fill(p);
    });
  });
}

// A button on this object whose click calls `onClick` with the view of type V above it.
template <class V>
void OnClick(engine::TemplateBuilder& b, std::function<void(V&)> onClick) {
  b.With<engine::Button>();
  b.Do([onClick = std::move(onClick)](engine::Object& o) {
    auto* button = o.GetComponent<engine::Button>();
    V* view = o.GetComponentInParent<V>();
    if (button == nullptr || view == nullptr) return;
    button->onClick.Add([h = view->template HandleAs<V>(), onClick] {
      if (V* v = h.Get()) onClick(*v);
    });
  });
}

// A rounded button of `color` with a localized caption.
template <class V>
void CaptionButton(engine::TemplateBuilder& b, std::string_view key, engine::Color color,
                   std::function<void(V&)> onClick) {
  Picture(b, "RoundedRect", color, true);
  OnClick<V>(b, std::move(onClick));
  b.Child("Text", [&](engine::TemplateBuilder& t) {
    t.Stretch();
    Localized(t, key, 56, engine::Color::White());
    // A caption is one or two words that must fit whole, down to a small size.
    t.Do([](engine::Object& o) { o.GetComponent<engine::UIText>()->ShrinkToFit(0.4f); });
  });
}

}  // namespace front_ui
