// The economy's pictures, drawn in code: coin piles, reward icons, the video button, the
// rank icons and flags of the honours, the arrows and the cups.
#include <cmath>
#include <cstdint>
#include <string>

#include "frontend/economy/economy_templates.h"
#include "engine/render/sprites.h"

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::Point2;
using engine::SpriteInfo;

const Color kRim = Color::FromBytes(214, 150, 20);
const Color kFace = Color::FromBytes(255, 200, 50);
const Color kShine = Color::FromBytes(255, 236, 150);

// Painted from back to front. The face covers 0.84 of the radius and leaves the rim showing around
// it; with r = 50 the face has radius 42. Since y grows downwards, the shine lands at the upper
// left.
void Coin(PictureCanvas& c, Point2 at, float r) {
  c.FillCircle(at, r, kRim);
  c.FillCircle(at, r * 0.84f, kFace);
  c.Ring(at, r * 0.62f, r * 0.08f, kRim);
  c.FillCircle({at.x - r * 0.25f, at.y - r * 0.25f}, r * 0.14f, kShine);
}

// `count` coins stacked in a small pile.
SpriteInfo Pile(int count, int size = 128) {
  // The drawing function runs later, after Pile has returned, so it captures `count` by value.
  // `count` must lie between 1 and 6, the number of spots below.
  return {size, size, {}, [count](PictureCanvas& c) {
            const float u = c.Unit();
            const float r = u * (count == 1 ? 0.42f : 0.28f);
            // The first three spots form the front row, lower in the picture, and the last three
            // the row behind it. A pile of 3 is therefore one row, and a pile of 6 fills both.
            const Point2 spots[] = {{0.5f, 0.62f}, {0.32f, 0.66f}, {0.68f, 0.66f}, {0.5f, 0.36f},
                                    {0.3f, 0.4f},  {0.7f, 0.4f}};
            // Drawn from the last spot to the first, so that front coins overlap those behind. A
            // single coin ignores the spots and sits larger in the centre.
            for (int k = count - 1; k >= 0; --k) {
              const Point2 p = count == 1 ? Point2{0.5f, 0.5f} : spots[k];
              Coin(c, {p.x * u, p.y * u}, r);
            }
          }};
}

// A rounded tag with a symbol or a short text drawn from the fonts.
SpriteInfo Tag(Color back, std::string text, Color ink = Color::White(), int size = 128) {
  // The text is captured as a copy because drawing happens later.
  return {size, size, {}, [back, text, ink](PictureCanvas& c) {
            const float u = c.Unit();
            c.FillRoundedRect({u * 0.06f, u * 0.14f, u * 0.88f, u * 0.72f}, u * 0.16f, back);
            // The symbol's box lies inside the tag with a margin of 0.08 at the sides and 0.1
            // above and below, so the ink stays clear of the rounded corners.
            c.Glyph(text, {u * 0.14f, u * 0.24f, u * 0.72f, u * 0.52f}, ink);
          }};
}

// A wide button face that stretches with its 9-slice border.
SpriteInfo Pill(Color face) {
  SpriteInfo info{96, 96, {}, [face](PictureCanvas& c) {
                    const float u = c.Unit();
                    c.FillRoundedRect({0, 0, static_cast<float>(c.Width()), static_cast<float>(c.Height())}, u * 0.4f, face);
                  }};
  // The border has to cover the corner radius, or stretching would distort the corners. The radius
  // is 0.4 * 96 = 38.4, inside the 40 kept fixed, which leaves 96 - 80 = 16 pixels in the middle
  // to stretch.
  info.border = {40, 40, 40, 40};
  return info;
}

// Returns two vertices per point, alternating between the outer and inner radius. The first angle
// is minus a quarter turn, which puts a tip straight up because y grows downwards. With 5 points
// there are 10 vertices, 36 degrees apart.
std::vector<Point2> Star(Point2 center, float outer, float inner, int points) {
  std::vector<Point2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -1.5707963f + static_cast<float>(i) * 3.1415926f / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
  }
  return out;
}

// Rank `rank` of 12: a shield whose colour rises with the rank group, with rank + 1 pips.
SpriteInfo Rank(int rank, bool got) {
  return {160, 160, {}, [rank, got](PictureCanvas& c) {
            const Color groups[] = {Color::FromBytes(196, 130, 80), Color::FromBytes(170, 180, 195),
                                    Color::FromBytes(245, 190, 40), Color::FromBytes(110, 200, 240)};
            // Three ranks share a colour, so `rank` must stay within 0 to 11. Rank 7 takes colour
            // 7 / 3 = 2 and shows 7 % 3 + 1 = 2 pips.
            Color body = groups[rank / 3];
            // A rank not yet reached turns grey but keeps its star and pips.
            if (!got) body = Color::FromBytes(185, 188, 194);
            const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
            c.FillPolygon({{w * 0.5f, h * 0.04f}, {w * 0.92f, h * 0.2f}, {w * 0.86f, h * 0.62f}, {w * 0.5f, h * 0.96f},
                           {w * 0.14f, h * 0.62f}, {w * 0.08f, h * 0.2f}},
                          body);
            c.FillPolygon(Star({w * 0.5f, h * 0.44f}, w * 0.22f, w * 0.1f, 5), Color::White());
            const int pips = rank % 3 + 1;
            for (int k = 0; k < pips; ++k) {
              // Centres the row whatever its length: one pip sits at 0.5 of the width, two at 0.43
              // and 0.57, three at 0.36, 0.5 and 0.64.
              const float x = w * (0.5f + (static_cast<float>(k) - (pips - 1) * 0.5f) * 0.14f);
              c.FillCircle({x, h * 0.76f}, w * 0.045f, Color::White());
            }
          }};
}

// `group` indexes the four colours, so it must be 0 to 3.
SpriteInfo Flag(int group, bool got) {
  return {120, 160, {}, [group, got](PictureCanvas& c) {
            const Color colors[] = {Color::FromBytes(230, 110, 80), Color::FromBytes(110, 170, 240),
                                    Color::FromBytes(150, 110, 230), Color::FromBytes(240, 180, 40)};
            const Color cloth = got ? colors[group] : Color::FromBytes(200, 202, 206);
            const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
            // The middle vertex of the lower edge stops at 0.8 of the height, which cuts the notch
            // between the two tails.
            c.FillPolygon({{w * 0.1f, 0}, {w * 0.9f, 0}, {w * 0.9f, h}, {w * 0.5f, h * 0.8f}, {w * 0.1f, h}}, cloth);
          }};
}

SpriteInfo Arrow(bool up) {
  return {64, 64, {}, [up](PictureCanvas& c) {
            const float u = c.Unit();
            const Color ink = up ? Color::FromBytes(100, 205, 120) : Color::FromBytes(235, 90, 90);
            if (up) {
              c.FillPolygon({{u * 0.5f, u * 0.1f}, {u * 0.9f, u * 0.55f}, {u * 0.1f, u * 0.55f}}, ink);
              // The shaft begins at 0.5, above the base of the head at 0.55, so the two shapes
              // overlap and leave no seam. The downward arrow mirrors this.
              c.FillRect({u * 0.36f, u * 0.5f, u * 0.28f, u * 0.4f}, ink);
            } else {
              c.FillPolygon({{u * 0.5f, u * 0.9f}, {u * 0.9f, u * 0.45f}, {u * 0.1f, u * 0.45f}}, ink);
              c.FillRect({u * 0.36f, u * 0.1f, u * 0.28f, u * 0.4f}, ink);
            }
          }};
}

// The gift box: coloured when ready, grey while it cools down.
SpriteInfo Gift(bool ready) {
  return {128, 128, {}, [ready](PictureCanvas& c) {
            const float u = c.Unit();
            const Color box = ready ? Color::FromBytes(240, 90, 110) : Color::FromBytes(170, 174, 180);
            const Color ribbon = ready ? Color::FromBytes(255, 214, 90) : Color::FromBytes(220, 222, 226);
            c.FillRoundedRect({u * 0.14f, u * 0.42f, u * 0.72f, u * 0.48f}, u * 0.06f, box);
            c.FillRoundedRect({u * 0.08f, u * 0.28f, u * 0.84f, u * 0.18f}, u * 0.05f, box);
            // Painted after the box and its lid because the ribbon runs across both, from 0.28
            // down to 0.9.
            c.FillRect({u * 0.44f, u * 0.28f, u * 0.12f, u * 0.62f}, ribbon);
            c.Ring({u * 0.38f, u * 0.2f}, u * 0.09f, u * 0.04f, ribbon);
            c.Ring({u * 0.62f, u * 0.2f}, u * 0.09f, u * 0.04f, ribbon);
          }};
}

SpriteInfo Cup(bool won) {
  return {96, 96, {}, [won](PictureCanvas& c) {
            const float u = c.Unit();
            const Color ink = won ? Color::FromBytes(250, 190, 30) : Color::FromBytes(200, 202, 206);
            c.FillRoundedRect({u * 0.22f, u * 0.12f, u * 0.56f, u * 0.46f}, u * 0.18f, ink);
            // The rings are centred on the bowl's side edges, so their outer halves read as
            // handles. All parts share one colour, which makes the paint order unimportant.
            c.Ring({u * 0.22f, u * 0.3f}, u * 0.12f, u * 0.05f, ink);
            c.Ring({u * 0.78f, u * 0.3f}, u * 0.12f, u * 0.05f, ink);
            c.FillRect({u * 0.44f, u * 0.56f, u * 0.12f, u * 0.18f}, ink);
            c.FillRoundedRect({u * 0.28f, u * 0.74f, u * 0.44f, u * 0.14f}, u * 0.04f, ink);
          }};
}

// Light rays: twelve wedges out of the centre, fading to the rim, for a glow behind rewards.
SpriteInfo LightRays() {
  return {256, 256, {}, [](PictureCanvas& c) {
            const float u = c.Unit();
            const Point2 o{u * 0.5f, u * 0.5f};
            constexpr int kRays = 12;
            for (int i = 0; i < kRays; ++i) {
              const float a = static_cast<float>(i) * 6.2831853f / kRays;
              // The fade is made of four steps, with alpha 200, 155, 110 and 65 from the centre
              // outwards. Each band starts at the radius where the previous one ended, so a ray
              // has no gaps.
              for (int band = 0; band < 4; ++band) {
                const float r0 = u * 0.5f * static_cast<float>(band) / 4, r1 = u * 0.5f * static_cast<float>(band + 1) / 4;
                // Half the angular width of a ray, in radians. A ray spans about 15 of the 30
                // degrees between ray centres, leaving gaps of similar size.
                const float w = 0.13f;
                const auto at = [&](float r, float da) { return Point2{o.x + r * std::cos(a + da), o.y + r * std::sin(a + da)}; };
                const uint8_t alpha = static_cast<uint8_t>(200 - band * 45);
                // In the innermost band r0 is 0, so the two inner corners coincide at the centre
                // and the shape becomes a triangle.
                c.FillPolygon({at(r0, -w), at(r1, -w), at(r1, w), at(r0, w)}, Color::FromBytes(255, 255, 255, alpha));
              }
            }
          }};
}

}  // namespace

// Binds each drawing to the name under which it is requested, so a renamed entry must be renamed
// wherever it is used. Several names share one drawing, and the "big" variants repeat it at 256
// pixels instead of 128.
void EconomyTemplates::RegisterSprites() {
  engine::SpriteRegistry& sprites = engine::SpriteRegistry::Instance();
  // The first three show as many coins as their number; "coin-04" jumps to a full pile of 6.
  for (int k = 1; k <= 4; ++k) sprites.Register("coin-0" + std::to_string(k), Pile(k == 4 ? 6 : k));
  sprites.Register("gift-coins-1", Pile(1));
  sprites.Register("gift-coins-2", Pile(2));
  sprites.Register("gift-coins-3", Pile(3));
  sprites.Register("commodity3", Pile(6));
  sprites.Register("gift-big-coins-1", Pile(1, 256));
  sprites.Register("gift-big-coins-2", Pile(2, 256));
  sprites.Register("gift-big-coins-3", Pile(3, 256));
  const Color hint = Color::FromBytes(240, 110, 150);
  sprites.Register("5zhe", Tag(hint, "50%"));
  sprites.Register("gift-free50", Tag(hint, "50%"));
  sprites.Register("gift-big-free50", Tag(hint, "50%", Color::White(), 256));
  const Color again = Color::FromBytes(90, 200, 255);
  sprites.Register("gift-palyagain-coins", Tag(again, "\xE2\x9F\xB3"));
  sprites.Register("gift-big-palyagain-coins", Tag(again, "\xE2\x9F\xB3", Color::White(), 256));
  const Color xp = Color::FromBytes(120, 220, 130);
  sprites.Register("gift-xp", Tag(xp, "XP"));
  sprites.Register("gift-big-xp", Tag(xp, "XP", Color::White(), 256));
  sprites.Register("VideoOn", Pill(Color::FromBytes(100, 205, 120)));
  sprites.Register("VideoOff", Pill(Color::FromBytes(190, 194, 200)));
  // Twelve ranks are four colours of three ranks each. Raising this bound needs more colours in
  // Rank, and the flag loop below is tied to Flag's four colours in the same way.
  for (int rank = 0; rank < 12; ++rank) {
    sprites.Register("honor_" + std::to_string(rank), Rank(rank, true));
    sprites.Register("honor_gray_" + std::to_string(rank), Rank(rank, false));
  }
  for (int group = 0; group < 4; ++group) {
    sprites.Register("honor_flag_" + std::to_string(group), Flag(group, true));
    sprites.Register("honor_flag_gray_" + std::to_string(group), Flag(group, false));
  }
  sprites.Register("riseUp", Arrow(true));
  sprites.Register("riseDown", Arrow(false));
  sprites.Register("timerReward", Gift(true));
  sprites.Register("icon-giftbox-unclick", Gift(false));
  sprites.Register("cup_won", Cup(true));
  sprites.Register("cup_grey", Cup(false));
  sprites.Register("LightRays", LightRays());
}
