/*
 * Paints the game icons as vector shapes and enters them in the sprite registry. Painters returns
 * a table that pairs an icon word with a function drawing on the canvas it is handed, and
 * RegisterGameIcons walks that table, registering the same painter at three sizes. The helpers
 * take fractions of the canvas unit, so a painter knows nothing about pixels and serves 160, 200
 * and 240 alike. What is registered is a function and not a finished picture, and a badge wraps
 * the icon's painter in one that lays a disc beneath it.
 */
#include "frontend/home/game_icons.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprites.h"

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::Point2;

using Painter = std::function<void(PictureCanvas&)>;

const Color kWhite = Color::White();

// Points given in a 0..1 square, scaled to the picture.
Point2 At(const PictureCanvas& c, float x, float y) { return {x * c.Unit(), y * c.Unit()}; }

// Width is a fraction like the points: 0.1 on a unit of 160 gives a stroke of 16, so lines keep
// their weight relative to the icon at the three sizes.
void Polyline(PictureCanvas& c, std::initializer_list<std::pair<float, float>> points, float width, Color color) {
  std::vector<Point2> scaled;
  for (auto [x, y] : points) scaled.push_back(At(c, x, y));
  c.StrokePolyline(scaled, width * c.Unit(), color);
}

void Dot(PictureCanvas& c, float x, float y, float r, Color color) { c.FillCircle(At(c, x, y), r * c.Unit(), color); }

// Here x and y are a corner, and w and h may differ, whereas Dot takes a centre.
void Square(PictureCanvas& c, float x, float y, float w, float h, float radius, Color color) {
  const float u = c.Unit();
  c.FillRoundedRect({x * u, y * u, w * u, h * u}, radius * u, color);
}

std::vector<std::pair<std::string, Painter>> Painters() {
  return {
      {"connect",
       [](PictureCanvas& c) {
         Polyline(c, {{0.2f, 0.25f}, {0.2f, 0.75f}, {0.55f, 0.75f}}, 0.1f, kWhite);
         Polyline(c, {{0.5f, 0.25f}, {0.8f, 0.25f}, {0.8f, 0.55f}}, 0.1f, kWhite.WithAlpha(0.75f));
         Dot(c, 0.2f, 0.25f, 0.1f, kWhite);
         Dot(c, 0.55f, 0.75f, 0.1f, kWhite);
         Dot(c, 0.5f, 0.25f, 0.1f, kWhite.WithAlpha(0.75f));
         Dot(c, 0.8f, 0.55f, 0.1f, kWhite.WithAlpha(0.75f));
       }},
      {"tangram",
       [](PictureCanvas& c) {
         c.FillPolygon({At(c, 0.15f, 0.15f), At(c, 0.85f, 0.15f), At(c, 0.5f, 0.5f)}, kWhite);
         c.FillPolygon({At(c, 0.15f, 0.15f), At(c, 0.5f, 0.5f), At(c, 0.15f, 0.85f)}, kWhite.WithAlpha(0.7f));
         c.FillPolygon({At(c, 0.85f, 0.2f), At(c, 0.85f, 0.85f), At(c, 0.55f, 0.55f)}, kWhite.WithAlpha(0.85f));
         c.FillPolygon({At(c, 0.2f, 0.85f), At(c, 0.8f, 0.85f), At(c, 0.5f, 0.55f)}, kWhite.WithAlpha(0.55f));
       }},
      {"plumber",
       [](PictureCanvas& c) {
         Polyline(c, {{0.1f, 0.5f}, {0.9f, 0.5f}}, 0.2f, kWhite);
         Polyline(c, {{0.5f, 0.5f}, {0.5f, 0.9f}}, 0.2f, kWhite);
         // The flanges are 0.3 tall around y 0.5 and the pipe is 0.2 wide, so they stand out by
         // 0.05 on either side.
         Square(c, 0.05f, 0.35f, 0.12f, 0.3f, 0.03f, kWhite);
         Square(c, 0.83f, 0.35f, 0.12f, 0.3f, 0.03f, kWhite);
       }},
      {"escape",
       [](PictureCanvas& c) {
         Square(c, 0.1f, 0.1f, 0.35f, 0.8f, 0.06f, kWhite.WithAlpha(0.6f));
         Square(c, 0.5f, 0.4f, 0.4f, 0.2f, 0.06f, kWhite);
         c.FillPolygon({At(c, 0.72f, 0.25f), At(c, 0.95f, 0.5f), At(c, 0.72f, 0.75f)}, kWhite);
       }},
      {"rolling-ball",
       [](PictureCanvas& c) {
         Polyline(c, {{0.15f, 0.8f}, {0.15f, 0.45f}, {0.55f, 0.45f}, {0.55f, 0.2f}, {0.85f, 0.2f}}, 0.12f,
                  kWhite.WithAlpha(0.6f));
         Dot(c, 0.7f, 0.7f, 0.18f, kWhite);
       }},
      {"blocks",
       [](PictureCanvas& c) {
         Square(c, 0.12f, 0.12f, 0.36f, 0.36f, 0.05f, kWhite);
         Square(c, 0.52f, 0.12f, 0.36f, 0.36f, 0.05f, kWhite.WithAlpha(0.7f));
         Square(c, 0.12f, 0.52f, 0.36f, 0.36f, 0.05f, kWhite.WithAlpha(0.7f));
         Square(c, 0.52f, 0.52f, 0.36f, 0.36f, 0.05f, kWhite);
       }},
      {"onestroke",
       [](PictureCanvas& c) {
         // The sixth point repeats the first, which closes the star in one unbroken line.
         Polyline(c, {{0.5f, 0.08f}, {0.75f, 0.88f}, {0.1f, 0.38f}, {0.9f, 0.38f}, {0.25f, 0.88f}, {0.5f, 0.08f}},
                  0.07f, kWhite);
         Dot(c, 0.5f, 0.08f, 0.07f, kWhite);
       }},
      {"fill",
       [](PictureCanvas& c) {
         Polyline(c, {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.5f}, {0.2f, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.8f}}, 0.14f,
                  kWhite);
         Dot(c, 0.2f, 0.2f, 0.1f, kWhite);
       }},
      {"number-link",
       [](PictureCanvas& c) {
         Polyline(c, {{0.25f, 0.3f}, {0.75f, 0.3f}, {0.75f, 0.7f}}, 0.08f, kWhite.WithAlpha(0.7f));
         Dot(c, 0.25f, 0.3f, 0.17f, kWhite);
         Dot(c, 0.75f, 0.7f, 0.17f, kWhite);
         const float u = c.Unit();
         // The box is centred on the dot behind it: 0.13 + 0.24 / 2 = 0.25 in x and 0.18 + 0.24 /
         // 2 = 0.3 in y.
         c.Glyph("1", {0.13f * u, 0.18f * u, 0.24f * u, 0.24f * u}, Color::FromBytes(100, 111, 223));
         c.Glyph("1", {0.63f * u, 0.58f * u, 0.24f * u, 0.24f * u}, Color::FromBytes(100, 111, 223));
       }},
      {"huelane",
       [](PictureCanvas& c) {
         // Alpha climbs through 0.3, 0.53, 0.76 and 0.99; a fifth bar would ask for 1.22, so the
         // step has to shrink if bars are added.
         for (int i = 0; i < 4; ++i) {
           Square(c, 0.1f + 0.2f * static_cast<float>(i), 0.15f, 0.18f, 0.7f, 0.04f,
                  kWhite.WithAlpha(0.3f + 0.23f * static_cast<float>(i)));
         }
       }},
      {"waveline",
       [](PictureCanvas& c) {
         Polyline(c, {{0.1f, 0.6f}, {0.3f, 0.3f}, {0.5f, 0.7f}, {0.7f, 0.3f}, {0.9f, 0.6f}}, 0.08f, kWhite);
         // These points repeat the line's corners and have to move with them. The first pair names
         // its type and the braced ones follow it.
         for (auto [x, y] : {std::pair{0.1f, 0.6f}, {0.3f, 0.3f}, {0.5f, 0.7f}, {0.7f, 0.3f}, {0.9f, 0.6f}}) {
           Dot(c, x, y, 0.07f, kWhite);
         }
       }},
      {"sudoku",
       [](PictureCanvas& c) {
         const float u = c.Unit();
         c.StrokeRoundedRect({0.1f * u, 0.1f * u, 0.8f * u, 0.8f * u}, 0.05f * u, 0.05f * u, kWhite);
         Polyline(c, {{0.37f, 0.12f}, {0.37f, 0.88f}}, 0.03f, kWhite.WithAlpha(0.7f));
         Polyline(c, {{0.63f, 0.12f}, {0.63f, 0.88f}}, 0.03f, kWhite.WithAlpha(0.7f));
         Polyline(c, {{0.12f, 0.37f}, {0.88f, 0.37f}}, 0.03f, kWhite.WithAlpha(0.7f));
         Polyline(c, {{0.12f, 0.63f}, {0.88f, 0.63f}}, 0.03f, kWhite.WithAlpha(0.7f));
         c.Glyph("9", {0.4f * u, 0.4f * u, 0.2f * u, 0.2f * u}, kWhite);
       }},
      {"inkfold",
       [](PictureCanvas& c) {
         c.FillPolygon({At(c, 0.5f, 0.08f), At(c, 0.78f, 0.55f), At(c, 0.22f, 0.55f)}, kWhite);
         // At the triangle's base, y 0.55, the circle reaches about 0.28 to either side, the same
         // as the base, so the drop has no step in its outline.
         Dot(c, 0.5f, 0.62f, 0.29f, kWhite);
       }},
  };
}

void Register(const std::string& name, Painter paint, int size) {
  engine::SpriteInfo info;
  info.width = size;
  info.height = size;
  info.paint = std::move(paint);
  engine::SpriteRegistry::Instance().Register(name, std::move(info));
}

}  // namespace

void RegisterGameIcons() {
  // The table is a temporary that lives until the loop ends. The painter is copied for each use,
  // since three registrations need it.
  for (auto& [word, paint] : Painters()) {
    Register(word, paint, 160);
    Register("game-icon-" + word, paint, 240);
    // The badge: the icon on a soft disc.
    // A structured binding cannot be captured before clang 16: the painter is copied out.
    Register("katong-" + word,
             [draw = paint](PictureCanvas& c) {
               // The disc goes down first; painted after the icon it would lie over it.
               c.FillCircle(c.Center(), c.Unit() * 0.5f, Color::White().WithAlpha(0.22f));
               draw(c);
             },
             200);
  }
}
