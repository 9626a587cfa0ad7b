/*
 * Fills the template builders it is given with the pieces of a dialog: layout first, then the
 * image, text and button components with their settings. DialogButtonLook uses DialogText for its
 * caption, and DialogButton in the header calls it before hooking the click to the Button added
 * here.
 */
#include "games/kit/dialog_parts.h"

#include "app/locale/multi_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kit {

using engine::Color;
using engine::TemplateBuilder;

void DialogBackdrop(TemplateBuilder& b) {
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "White";
      // Alpha 140 of 255 is about 55 percent, so the board stays visible behind the dialog.
      i.color = Color::FromBytes(0, 0, 0, 140);
    });
  });
}

void DialogPanel(TemplateBuilder& panel, engine::Vector2 size) {
  panel.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size(size).With<engine::UIImage>([](engine::UIImage& i) {
    i.sprite = "RoundedRect";
    i.type = engine::ImageType::Sliced;
    i.color = Color::White();
  });
}

void DialogText(TemplateBuilder& b, const std::string& key, float size, Color colour) {
  b.With<engine::UIText>([&](engine::UIText& text) {
    text.fontSize = size;
    text.color = colour;
    text.alignment = engine::Alignment::MiddleCenter;
    // Without this the caption, which covers the whole button, could catch the tap meant for it.
    text.raycastTarget = false;
  });
  b.With<MultiText>([&](MultiText& multi) { multi.MultiKey = key; });
}

void DialogButtonLook(TemplateBuilder& b, engine::Vector2 position, engine::Vector2 size, Color colour,
                      const Caption& caption) {
  b.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition(position).Size(size);
  b.With<engine::UIImage>([&](engine::UIImage& i) {
    i.sprite = "RoundedRect";
    i.type = engine::ImageType::Sliced;
    i.color = colour;
  });
  b.With<engine::Button>();
  b.Child("Text", [&](TemplateBuilder& t) {
    t.Stretch();
    DialogText(t, caption.key, caption.size, caption.colour);
  });
}

}  // namespace kit
