/*
 * Shows the rules dialog for the kind of level being played, and registers the pictures and the
 * template behind it. RegisterPictures stores one painter per kind in the sprite registry, and
 * RegisterTemplate describes the dialog, whose children hand their widgets to the view as they are
 * built. On entry the view asks the live controller for the kind, then uses that one index for
 * both picture and texts.
 */
#include "games/colour/huelane/huelane_guide_view.h"

#include <cmath>

#include "app/locale/localize_util.h"
#include "engine/core/templates.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/colour/huelane/huelane_controller.h"
#include "games/kit/dialog_parts.h"

namespace Huelane {

// Content is filled in before SetActive(true), so the dialog does not appear with the previous
// kind's rules. With no live controller the default kind is shown.
void HuelaneGuide::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  int kind = HuelaneLevelType::GAME_TYPE_DEFAULT;
  if (HuelaneController* controller = HuelaneController::Instance()) kind = controller->getGameType();
  // Only the picture list's length is checked, yet the same index goes into textDescs1 and
  // textDescs2, so a new kind needs an entry in all three lists.
  if (kind < 0 || kind >= static_cast<int>(spiteList.size())) kind = HuelaneLevelType::GAME_TYPE_DEFAULT;
  const auto k = static_cast<std::size_t>(kind);
  if (descImage) descImage->sprite = spiteList[k];
  if (descText1) descText1->SetText(LocalizeUtil::GetString(textDescs1[k]) + "\r\n" + LocalizeUtil::GetString(textDescs2[k]));
  SetActive(true);
}

void HuelaneGuide::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  SetActive(false);
}

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::TemplateBuilder;

// The colour at t (0..1) of the pictures' gradient, from coral to violet.
Color Gradient(float t) {
  // Channels are blended in a straight line: t of 0.5 gives about (182, 105, 160). Nothing clamps
  // t, so callers keep it within 0 to 1.
  const Color a = Color::FromBytes(255, 120, 90);
  const Color b = Color::FromBytes(110, 90, 230);
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Tile i of a row of five at height `row` (0 top .. 1 bottom) of the picture.
engine::RectF Slot(const PictureCanvas& c, float i, float row) {
  const float w = static_cast<float>(c.Width());
  const float h = static_cast<float>(c.Height());
  // Sizes follow the canvas width. At 400 by 200 a tile is 68 wide, starts at 16 and repeats every
  // 76, so the fifth ends at 388. `row` spreads over the height less one tile, so row 0.95 starts
  // at 125.4 and ends at 193.4, inside the picture.
  const float side = w * 0.17f;
  return {w * 0.04f + i * w * 0.19f, row * (h - side), side, side};
}

void Tile(PictureCanvas& c, const engine::RectF& r, Color colour) { c.FillRoundedRect(r, r.w * 0.2f, colour); }
void Hole(PictureCanvas& c, const engine::RectF& r) {
  c.StrokeRoundedRect(r, r.w * 0.2f, r.w * 0.06f, Color::FromBytes(200, 204, 214));
}

// Positions and strokes derive from the canvas through Slot, so a picture scales with its width.
// Kind 4 is drawn by the default branch.
void Paint(int kind, PictureCanvas& c) {
  const float top = 0.1f;
  const float bottom = 0.95f;
  switch (kind) {
    case 0:  // a gradient, its ends locked
      for (int i = 0; i < 5; ++i) Tile(c, Slot(c, static_cast<float>(i), 0.5f), Gradient(static_cast<float>(i) / 4));
      break;
    case 1:  // the two ends of two lines are one pair
      for (int i = 0; i < 5; ++i) Tile(c, Slot(c, static_cast<float>(i), top), Gradient(static_cast<float>(i) / 4));
      // The lower row runs backwards, so its last tile has t = 1 - 4/4 = 0, the same coral as the
      // upper row's first. Those two equal tiles are the ones ringed below.
      for (int i = 0; i < 5; ++i) Tile(c, Slot(c, static_cast<float>(i), bottom), Gradient(1 - static_cast<float>(i) / 4));
      for (auto [i, row] : {std::pair{0.0f, top}, std::pair{4.0f, bottom}}) {
        engine::RectF r = Slot(c, i, row);
        c.Ring({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, r.w * 0.28f, r.w * 0.08f, Color::White());
      }
      break;
    case 2:  // empty cells, every colour below
      for (int i = 0; i < 5; ++i) Hole(c, Slot(c, static_cast<float>(i), top));
      // The slot depends on the colour alone, (i * 3) % 5, so the list's order affects only which
      // tile is painted first. From left to right the colours are 0, 2, 4, 1, 3, each once because
      // 3 and 5 share no factor.
      for (int i : {3, 0, 4, 1, 2}) Tile(c, Slot(c, static_cast<float>((i * 3) % 5), bottom), Gradient(static_cast<float>(i) / 4));
      break;
    case 3:  // the colours in a muddle on the board
      for (int i = 0; i < 5; ++i) {
        // Gives colours 1, 3, 0, 2, 4 from left to right: each appears once, and only the last is
        // in its own place.
        const int shown = (i * 2 + 1) % 5;
        Tile(c, Slot(c, static_cast<float>(i), 0.5f), Gradient(static_cast<float>(shown) / 4));
      }
      break;
    default: {  // two colours that fit nowhere
      for (int i = 0; i < 5; ++i) Tile(c, Slot(c, static_cast<float>(i), top), Gradient(static_cast<float>(i) / 4));
      for (float i : {1.0f, 3.0f}) {
        engine::RectF r = Slot(c, i, bottom);
        // Slot 1 gets green and slot 3 yellow, neither of them on the coral to violet gradient
        // above; the two strokes then cross each tile out.
        Tile(c, r, i < 2 ? Color::FromBytes(90, 200, 120) : Color::FromBytes(240, 210, 60));
        c.Stroke({r.x + r.w * 0.2f, r.y + r.h * 0.2f}, {r.x + r.w * 0.8f, r.y + r.h * 0.8f}, r.w * 0.1f, Color::White());
        c.Stroke({r.x + r.w * 0.8f, r.y + r.h * 0.2f}, {r.x + r.w * 0.2f, r.y + r.h * 0.8f}, r.w * 0.1f, Color::White());
      }
      break;
    }
  }
}

}  // namespace

void HuelaneGuide::RegisterPictures() {
  for (int kind = 0; kind < 5; ++kind) {
    engine::SpriteInfo info;
    info.width = 400;
    info.height = 200;
    // `kind` is captured by value because the registry keeps the painter after the loop variable
    // is gone.
    info.paint = [kind](PictureCanvas& c) { Paint(kind, c); };
    engine::SpriteRegistry::Instance().Register("huelane_rule" + std::to_string(kind), std::move(info));
  }
}

// The root starts inactive and OnEnter turns it on.
void HuelaneGuide::RegisterTemplate() {
  engine::Templates::Register(UIType::HuelaneGuideView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<HuelaneGuide>().Active(false);
    b.Child("Backdrop", [](TemplateBuilder& c) {
      c.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "White";
        i.color = Color::FromBytes(0, 0, 0, 150);
      });
    });
    b.Child("Panel", [](TemplateBuilder& panel) {
      panel.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({900, 980}).With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "RoundedRect";
        i.type = engine::ImageType::Sliced;
        i.color = Color::FromBytes(46, 49, 60);
      });
      panel.Child("descImage", [](TemplateBuilder& c) {
        // 640 by 320 keeps the 2 to 1 shape of the registered 400 by 200 pictures, so the tiles
        // stay square.
        c.Anchors({0.5f, 1}, {0.5f, 1}).AnchoredPosition({0, -220}).Size({640, 320});
        c.With<engine::UIImage>([](engine::UIImage& i) {
          i.sprite = "huelane_rule0";
          i.raycastTarget = false;
        });
        // The view is found by walking up the parents, so this child must stay below the object
        // that carries HuelaneGuide. If it is not found the pointer is left as it was, and OnEnter
        // tests it before use.
        c.Do([](engine::Object& o) {
          if (auto* view = o.GetComponentInParent<HuelaneGuide>()) view->descImage = o.GetComponent<engine::UIImage>();
        });
      });
      panel.Child("descText1", [](TemplateBuilder& c) {
        c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, -80}).Size({780, 360});
        c.With<engine::UIText>([](engine::UIText& text) {
          text.fontSize = 44;
          text.color = Color::FromBytes(236, 238, 244);
          text.alignment = engine::Alignment::MiddleCenter;
          text.raycastTarget = false;
        });
        c.Do([](engine::Object& o) {
          if (auto* view = o.GetComponentInParent<HuelaneGuide>()) view->descText1 = o.GetComponent<engine::UIText>();
        });
      });
      panel.Child("descText2", [](TemplateBuilder& c) {
        c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({10, 10}).With<engine::UIText>();
        c.Do([](engine::Object& o) {
          if (auto* view = o.GetComponentInParent<HuelaneGuide>()) view->descText2 = o.GetComponent<engine::UIText>();
        });
      });
      kit::DialogButton(panel, "btnClose", {0, 110}, {400, 130}, Color::FromBytes(90, 200, 120),
                        {"str_OK", 52, Color::White()}, &HuelaneGuide::OnClose);
    });
  });
}

}  // namespace Huelane
