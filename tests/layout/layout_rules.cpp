#include "tests/layout/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "tests/support/contrast.h"

namespace layout_check {
namespace {

using engine::RectF;

// A text as the UI drew it: its command, the clip it was drawn in and its ink box (where
// its lines are, by its alignment), in screen pixels with y down.
struct DrawnText {
  engine::UIText* text = nullptr;
  engine::TextCommand command;
  std::optional<RectF> clip;
  float alpha = 1;
  engine::TextLayout layout;
  RectF ink;
  size_t order = 0;  // place in the drawing order
};

// A picture (an image of a sprite that is not a plain fill) as the UI drew it.
struct DrawnPicture {
  engine::UIImage* image = nullptr;
  RectF box;
  size_t order = 0;
  float alpha = 1;  // as drawn, the image's colour and its groups
};

// The frame's texts and pictures inside the screen's root, as drawn now.
struct Drawn {
  std::vector<DrawnText> texts;
  std::vector<DrawnPicture> pictures;
  // The plain fills too: panels, rows, badges and button shapes.
  std::vector<DrawnPicture> fills;
};

bool Intersect(const RectF& a, const RectF& b, RectF& out) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w);
  const float y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool Inside(const engine::Object& object, const engine::Object* root) {
  if (root == nullptr) return true;
  for (const engine::Object* o = &object; o != nullptr; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// Whether a point of the screen lies outside a mask above the object (a list item scrolled
// out of its viewport).
bool MaskedAt(const engine::Object& object, engine::Vector2 screenPoint) {
  for (engine::Object* o = object.parent(); o != nullptr; o = o->parent()) {
    const auto* mask = o->GetComponent<engine::Mask>();
    if (mask == nullptr || !mask->enabled() || o->rectTransform() == nullptr) continue;
    if (!engine::ContainsScreenPoint(*o->rectTransform(), screenPoint)) return true;
  }
  return false;
}

bool InScrollList(const engine::Object& object) {
  for (engine::Object* o = object.parent(); o != nullptr; o = o->parent()) {
    if (o->GetComponent<engine::ScrollRect>() != nullptr) return true;
  }
  return false;
}

float GroupAlpha(const engine::Object& object) {
  float alpha = 1;
  for (const engine::Object* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* group = o->GetComponent<engine::CanvasGroup>(); group != nullptr && group->enabled()) {
      alpha *= group->alpha;
    }
  }
  return alpha;
}

engine::DrawList DrawFrame(const Screen& screen) {
  engine::DrawList list;
  screen.ui->SettleLayout();
  if (screen.world != nullptr) screen.world->Draw(list);
  screen.ui->Draw(list);
  return list;
}

bool IsPlainFill(std::string_view sprite);
RectF ScreenRectOf(engine::RectTransform& rect, int screenHeight);

// Draws the frame and returns the texts and pictures it drew, inside the screen's root.
Drawn DrawnNow(const Screen& screen) {
  const std::vector<engine::UIText*> texts = engine::Object::FindAllComponents<engine::UIText>();
  for (engine::UIText* t : texts) t->ForgetLastDrawn();
  const engine::DrawList list = DrawFrame(screen);
  std::vector<const engine::DrawCommand*> sorted = list.Sorted();
  auto orderOf = [&](const engine::DrawCommand& c) {
    return static_cast<size_t>(std::find(sorted.begin(), sorted.end(), &c) - sorted.begin());
  };
  Drawn result;
  std::vector<DrawnText>& drawn = result.texts;
  for (engine::UIText* t : texts) {
    if (!t->lastDrawn() || !Inside(t->object(), screen.root)) continue;
    DrawnText d;
    d.text = t;
    d.command = *t->lastDrawn();
    for (const engine::DrawCommand& c : list.Commands()) {
      const auto* command = std::get_if<engine::TextCommand>(&c.payload);
      if (command == nullptr || !(*command == d.command)) continue;
      if (c.clip >= 0) d.clip = list.Clips()[static_cast<size_t>(c.clip)];
      d.alpha = c.alpha;
      d.order = orderOf(c);
      break;
    }
    if (d.alpha * d.command.color.a < 0.05f) continue;
    engine::TextStyle style;
    style.font = d.command.font;
    style.size = d.command.size;
    style.richText = d.command.richText;
    style.lineSpacing = d.command.lineSpacing;
    d.layout = engine::LayoutText(d.command.text, style, d.command.wrap ? d.command.rect.w : 0);
    const RectF& r = d.command.rect;
    float x = r.x;
    if (d.command.hAlign == engine::HAlign::Center) x += (r.w - d.layout.width) * 0.5f;
    if (d.command.hAlign == engine::HAlign::Right) x += r.w - d.layout.width;
    float y = r.y;
    if (d.command.vAlign == engine::VAlign::Middle) y += (r.h - d.layout.height) * 0.5f;
    if (d.command.vAlign == engine::VAlign::Bottom) y += r.h - d.layout.height;
    // The ink: the lines without the font's leading above the capitals and below the
    // descenders, which neighbouring texts may share.
    const float leading = d.command.size * 0.15f;
    d.ink = {x, y + leading, d.layout.width, std::max(1.0f, d.layout.height - 2 * leading)};
    // A text wholly outside its mask (a list item scrolled away) is not on the screen.
    RectF seen;
    if (d.clip && !Intersect(d.ink, *d.clip, seen)) continue;
    // So is one wholly beside the screen (an item of a list that scrolls without a mask).
    const RectF whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (!Intersect(d.ink, whole, seen)) continue;
    drawn.push_back(std::move(d));
  }
  for (engine::UIImage* image : engine::Object::FindAllComponents<engine::UIImage>()) {
    if (!image->enabled() || image->activeSprite().empty() || !Inside(image->object(), screen.root)) continue;
    if (image->EffectiveColor().a * GroupAlpha(image->object()) < 0.3f) continue;
    engine::RectTransform* rect = image->object().rectTransform();
    if (rect == nullptr) continue;
    const RectF box = ScreenRectOf(*rect, screen.height);
    if (box.w < 4 || box.h < 4) continue;
    const engine::Vector2 centre{box.x + box.w * 0.5f, static_cast<float>(screen.height) - (box.y + box.h * 0.5f)};
    if (MaskedAt(image->object(), centre)) continue;
    // Its command: the same sprite about the same centre.
    const engine::DrawCommand* found = nullptr;
    for (const engine::DrawCommand& c : list.Commands()) {
      const auto* sprite = std::get_if<engine::SpriteCommand>(&c.payload);
      if (sprite == nullptr || sprite->sprite != image->activeSprite()) continue;
      if (std::abs(sprite->rect.x + sprite->rect.w * 0.5f - (box.x + box.w * 0.5f)) > 2 ||
          std::abs(sprite->rect.y + sprite->rect.h * 0.5f - (box.y + box.h * 0.5f)) > 2) {
        continue;
      }
      found = &c;
      break;
    }
    if (found == nullptr || found->alpha < 0.3f) continue;
    const float alpha = found->alpha * image->EffectiveColor().a * GroupAlpha(image->object());
    (IsPlainFill(image->activeSprite()) ? result.fills : result.pictures).push_back({image, box, orderOf(*found), alpha});
  }
  return result;
}

// Whether the text stands on a picture or fill of its own, drawn after `order` and before
// the text, that holds its ink (a badge on a circle's edge, a label on the wheel).
bool OnBackground(const Drawn& drawn, const DrawnText& d, size_t order) {
  for (const auto* list : {&drawn.pictures, &drawn.fills}) {
    for (const DrawnPicture& q : *list) {
      RectF both;
      if (q.order <= order || q.order >= d.order || !Intersect(d.ink, q.box, both)) continue;
      if (both.w * both.h >= 0.9f * d.ink.w * d.ink.h) return true;
    }
  }
  return false;
}

// Whether a panel drawn opaque after `order` holds the box, all but `uncovered` of its area:
// what lies there is hidden, not drawn in the colour behind it.
bool HiddenUnder(const Drawn& drawn, const RectF& box, size_t order, float uncovered) {
  for (const DrawnPicture& f : drawn.fills) {
    RectF both;
    if (f.order <= order || f.alpha < 0.95f || !Intersect(box, f.box, both)) continue;
    if (both.w * both.h >= (1 - uncovered) * box.w * box.h - 1) return true;
  }
  return false;
}

std::string Quote(std::string_view text) {
  std::string shown(text.substr(0, 40));
  for (char& c : shown) {
    if (c == '\n') c = ' ';
  }
  return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
}

// Sprites that fill a panel, a row or a button's shape rather than show a picture.
bool IsPlainFill(std::string_view sprite) {
  return sprite.empty() || sprite == "White" || sprite == "RoundedRect" || sprite == "RoundedFrame";
}

RectF ScreenRectOf(engine::RectTransform& rect, int screenHeight) {
  // The screen bounds with y up, turned to the draw list's y down.
  const engine::UiRect up = engine::Bounds(engine::GetRect(rect), engine::LocalToScreen(rect));
  return {up.x, static_cast<float>(screenHeight) - (up.y + up.height), up.width, up.height};
}

engine::Color PixelColour(const uint8_t* p) { return engine::Color::FromBytes(p[0], p[1], p[2]); }

// A measure of two pixels, for the strongest twentieth of the pixels of a region of `with`
// against the same region of `without`; `none` for an empty region.
template <class Measure>
float StrongestTwentieth(const engine::Image& with, const engine::Image& without, const RectF& region, float none,
                         Measure measure) {
  const int x0 = std::max(0, static_cast<int>(std::floor(region.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(region.y)));
  const int x1 = std::min(with.width, static_cast<int>(std::ceil(region.x + region.w)));
  const int y1 = std::min(with.height, static_cast<int>(std::ceil(region.y + region.h)));
  std::vector<float> values;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t at = (static_cast<size_t>(y) * with.width + x) * 4;
      values.push_back(measure(&with.pixels[at], &without.pixels[at]));
    }
  }
  if (values.empty()) return none;
  const size_t k = values.size() - 1 - values.size() / 20;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(k), values.end());
  return values[k];
}

// How much a region of `with` stands out from the same region of `without`: the contrast
// ratio (1 to 21) that the strongest twentieth of its pixels reach.
float Contrast(const engine::Image& with, const engine::Image& without, const RectF& region) {
  return StrongestTwentieth(with, without, region, 21, [](const uint8_t* a, const uint8_t* b) {
    return test_support::ContrastRatio(PixelColour(a), PixelColour(b));
  });
}

// How far the colours of a region of `with` lie from the same region of `without` (0 to 441,
// the distance in 8-bit RGB) for the strongest twentieth of its pixels: a gold star on a grey
// tile of the same lightness is seen by its hue.
float ColourDistance(const engine::Image& with, const engine::Image& without, const RectF& region) {
  return StrongestTwentieth(with, without, region, 441, [](const uint8_t* a, const uint8_t* b) {
    float sum = 0;
    for (int c = 0; c < 3; ++c) {
      const float d = static_cast<float>(a[c]) - static_cast<float>(b[c]);
      sum += d * d;
    }
    return std::sqrt(sum);
  });
}

}  // namespace

std::string PathOf(const engine::Object& object) {
  std::string path = object.name();
  for (const engine::Object* o = object.parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

std::vector<Finding> CheckTexts(const Screen& screen) {
  std::vector<Finding> findings;
  const Drawn drawn = DrawnNow(screen);
  const std::vector<DrawnText>& texts = drawn.texts;
  const RectF whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  for (const DrawnText& d : texts) {
    const RectF& r = d.command.rect;
    const std::string path = PathOf(d.text->object());
    // Half a line of slack in height: a line's box holds the font's leading too.
    const float slackY = d.command.size * 0.3f;
    if (d.layout.brokeWord) {
      findings.push_back({kTextOutside, path, fmt::format("{} breaks inside a word at {:.0f} px", Quote(d.command.text), d.command.size)});
    } else if (d.layout.width > r.w + 2 || d.layout.height > r.h + slackY) {
      findings.push_back({kTextOutside, path,
                          fmt::format("{} needs {:.0f}x{:.0f} px at {:.0f} px in a box of {:.0f}x{:.0f}", Quote(d.command.text),
                                      d.layout.width, d.layout.height, d.command.size, r.w, r.h)});
    } else {
      RectF seen;
      const bool onScreen = Intersect(d.ink, whole, seen) && seen.w >= d.ink.w - 2 && seen.h >= d.ink.h - 2;
      // An item of a list that scrolls may stand half beside the screen.
      if (!onScreen && !InScrollList(d.text->object())) findings.push_back({kTextOutside, path, fmt::format("{} runs off the screen", Quote(d.command.text))});
    }
  }
  // Cut by a picture drawn over it (a fifth of its ink or more under the picture), or half
  // on a picture drawn under it: a text stands inside the picture it is written on, or
  // beside it, not across its edge.
  for (const DrawnText& d : texts) {
    const float inkArea = d.ink.w * d.ink.h;
    for (const DrawnPicture& p : drawn.pictures) {
      RectF both;
      if (!Intersect(d.ink, p.box, both)) continue;
      const float shared = both.w * both.h;
      if (p.order > d.order && shared >= 0.2f * inkArea) {
        findings.push_back({kTextOutside, PathOf(d.text->object()),
                            fmt::format("{} is cut by the picture \"{}\" of {} drawn over it", Quote(d.command.text),
                                        p.image->activeSprite(), PathOf(p.image->object()))});
      } else if (p.order < d.order && shared >= 0.08f * inkArea && shared < 0.85f * inkArea &&
                 shared < 0.85f * p.box.w * p.box.h && !OnBackground(drawn, d, p.order)) {
        findings.push_back({kTextOutside, PathOf(d.text->object()),
                            fmt::format("{} lies across the edge of the picture \"{}\" of {}", Quote(d.command.text),
                                        p.image->activeSprite(), PathOf(p.image->object()))});
      }
    }
  }
  // Partly under a panel, row or badge drawn opaque over it: the text runs out from under
  // what covers the rest of it (a game's line below a dialog's panel, a badge over its end).
  for (const DrawnText& d : texts) {
    for (const DrawnPicture& f : drawn.fills) {
      RectF both;
      if (f.order <= d.order || f.alpha < 0.95f || !Intersect(d.ink, f.box, both) || both.w < 4 || both.h < 4) continue;
      if (both.w >= d.ink.w - 1 && both.h >= d.ink.h - 1) continue;
      findings.push_back({kTextOutside, PathOf(d.text->object()),
                          fmt::format("{} lies half under {} drawn over it", Quote(d.command.text), PathOf(f.image->object()))});
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      RectF both;
      if (!Intersect(texts[i].ink, texts[j].ink, both)) continue;
      // Where both are clipped, only what shows of them can meet.
      if (texts[i].clip && !Intersect(both, *texts[i].clip, both)) continue;
      if (texts[j].clip && !Intersect(both, *texts[j].clip, both)) continue;
      if (both.w < 3 || both.h < 3) continue;
      findings.push_back({kTextOverText, PathOf(texts[i].text->object()),
                          fmt::format("{} meets {} of {}", Quote(texts[i].command.text), Quote(texts[j].command.text),
                                      PathOf(texts[j].text->object()))});
    }
  }
  return findings;
}

std::vector<Finding> CheckHits(const Screen& screen) {
  std::vector<Finding> findings;
  screen.ui->SettleLayout();
  for (engine::Selectable* control : engine::Object::FindAllComponents<engine::Selectable>()) {
    engine::Object& object = control->object();
    if (!control->enabled() || !control->IsInteractable() || !Inside(object, screen.root)) continue;
    if (GroupAlpha(object) < 0.05f) continue;
    engine::RectTransform* rect = object.rectTransform();
    if (rect == nullptr) continue;
    const RectF box = ScreenRectOf(*rect, screen.height);
    if (box.w < 1 || box.h < 1) continue;
    // A backdrop that closes a dialog when tapped beside it is meant to lie under the dialog.
    if (box.w * box.h >= 0.8f * static_cast<float>(screen.width) * static_cast<float>(screen.height)) continue;
    const engine::Vector2 centre = engine::ScreenCenter(*rect);
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(screen.width) || centre.y >= static_cast<float>(screen.height)) {
      continue;
    }
    // A list item scrolled out of its viewport cannot be tapped there.
    if (MaskedAt(object, centre)) continue;
    const std::vector<engine::PointerHit> hits = engine::EventSystem::HitsAt(centre);
    engine::Object* top = hits.empty() ? nullptr : hits.front().object.Get();
    engine::Object* handler = top ? engine::FindPointerHandlerTarget(top, engine::PointerEventKind::Click) : nullptr;
    if (handler == &object) continue;
    // A control that takes presses rather than clicks (a drag handle) is reached when the
    // top hit is the control or lies inside it.
    if (handler == nullptr && top != nullptr && Inside(*top, &object)) continue;
    findings.push_back({kHitMissed, PathOf(object),
                        fmt::format("a tap at its centre ({:.0f}, {:.0f}) reaches {}", centre.x, centre.y,
                                    top == nullptr ? std::string("nothing") : PathOf(*top))});
  }
  return findings;
}

std::vector<Finding> CheckColours(const Screen& screen) {
  std::vector<Finding> findings;
  const Drawn drawn = DrawnNow(screen);
  const std::vector<DrawnText>& texts = drawn.texts;
  const std::vector<DrawnPicture>& pictures = drawn.pictures;
  auto render = [&] { return engine::RenderToImage(DrawFrame(screen), screen.width, screen.height); };
  const engine::Image full = render();
  for (const DrawnText& d : texts) d.text->SetEnabled(false);
  const engine::Image noTexts = render();
  std::vector<engine::UIImage*> hidden;
  for (const DrawnPicture& p : pictures) {
    if (!p.image->enabled()) continue;
    p.image->SetEnabled(false);
    hidden.push_back(p.image);
  }
  const engine::Image bare = render();
  for (engine::UIImage* image : hidden) image->SetEnabled(true);
  for (const DrawnText& d : texts) d.text->SetEnabled(true);
  if (full.Empty() || bare.Empty()) return findings;

  // Below these ratios a text is hard to read (white on a yellow star is 1.4, on the green
  // buttons 1.9 as drawn) and a picture hard to see (a gold coin on white is 1.4, white on
  // white 1).
  constexpr float kLeastForText = 1.75f;
  constexpr float kLeastForPicture = 1.25f;
  // A picture of about the lightness of what is behind it still shows by a colour this far off.
  constexpr float kLeastHueForPicture = 120.0f;
  for (const DrawnText& d : texts) {
    RectF region = d.ink;
    if (d.clip && !Intersect(region, *d.clip, region)) continue;
    if (HiddenUnder(drawn, region, d.order, 0)) continue;
    const float contrast = Contrast(full, noTexts, region);
    if (contrast < kLeastForText) {
      findings.push_back({kNoContrast, PathOf(d.text->object()),
                          fmt::format("{} stands out by a contrast of {:.2f}", Quote(d.command.text), contrast)});
    }
  }
  for (const DrawnPicture& p : pictures) {
    // A round piece a tenth out from under a panel shows by its slivers.
    if (HiddenUnder(drawn, p.box, p.order, 0.1f)) continue;
    const float contrast = Contrast(full, bare, p.box);
    if (contrast < kLeastForPicture && ColourDistance(full, bare, p.box) < kLeastHueForPicture) {
      findings.push_back({kNoContrast, PathOf(p.image->object()),
                          fmt::format("picture \"{}\" stands out by a contrast of {:.2f}", p.image->activeSprite(), contrast)});
    }
  }
  return findings;
}

std::vector<Finding> CheckScreen(const Screen& screen, bool colours) {
  std::vector<Finding> findings = CheckTexts(screen);
  for (Finding& f : CheckHits(screen)) findings.push_back(std::move(f));
  if (colours) {
    for (Finding& f : CheckColours(screen)) findings.push_back(std::move(f));
  }
  return findings;
}

}  // namespace layout_check
