// The list of draw commands that the UI canvas and the 2D world fill each frame, and that a
// back end (a window, an offscreen target, a render texture) executes.
//
// Coordinates are screen pixels with the origin at the top-left corner and y growing
// downwards, as on the target surface. Modules whose own spaces have y up (canvases, world
// cameras) convert when they emit. Commands are drawn in the order of their sort key; equal
// keys keep the order in which they were added, so a canvas that emits its hierarchy in order
// under one key draws in hierarchy order.
//
// Clip rects and group alpha are stacks on the list: every command remembers the clip and the
// alpha in force when it was added, so sorting never moves a command out of its mask.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/color.h"

namespace engine {

struct Point2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point2&, const Point2&) = default;
};

// An axis-aligned rect in pixels: top-left corner and size.
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Contains(Point2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  // The overlap of two rects; empty (w or h == 0) when they do not meet.
  RectF Intersect(const RectF& o) const;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// Commands are ordered by layer, then order, then insertion. The UI and the world choose the
// layers; larger values draw later (on top).
struct SortKey {
  int32_t layer = 0;
  int32_t order = 0;
  friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// How an image fills its rect.
enum class ImageType { Simple, Sliced, Filled };

// Fill methods of a filled image and the meaning of `fillOrigin` for each:
//   Horizontal: 0 left, 1 right.            Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner swept from).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the edge whose centre is the pivot).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Widths of the four fixed borders of a 9-slice, in destination pixels.
struct Borders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  friend bool operator==(const Borders&, const Borders&) = default;
};

// A flat rect, with rounded corners when `radius` > 0.
struct RectCommand {
  RectF rect;
  Color color = Color::White();
  float radius = 0;
  friend bool operator==(const RectCommand&, const RectCommand&) = default;
};

// A named picture (see sprites.h) stretched into `rect` and tinted by `color`.
struct SpriteCommand {
  std::string sprite;
  RectF rect;
  Color color = Color::White();
  ImageType type = ImageType::Simple;
  // Sliced: the border widths on screen. When zero, the picture's own border is used.
  Borders border;
  // Filled: how much of the picture shows (0..1), how, and from where.
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keep the picture's aspect inside `rect` (centred) instead of stretching.
  bool preserveAspect = false;
  // Rotation in degrees, clockwise on screen, about `pivot` (0..1 across the rect, 0,0 is the
  // top-left corner). Mirroring flips the picture inside its rect.
  float rotation = 0;
  Point2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  friend bool operator==(const SpriteCommand&, const SpriteCommand&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A run of text laid out inside `rect`. `size` is the font size in pixels. With `wrap` the
// lines break at spaces (or between CJK characters) to fit the rect's width; otherwise they
// overflow it. With `richText`, `<color=#RRGGBB[AA]>`, `<color=name>`, `<size=N>`, `<b>` and
// `<i>` tags change the look of the enclosed text.
struct TextCommand {
  std::string text;
  std::string font;  // a font name of the font table (text.h); empty is the default font
  float size = 32;
  Color color = Color::Black();
  RectF rect;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;
  bool richText = false;
  float lineSpacing = 1;
  // An outline of `outlineWidth` pixels drawn under the glyphs; none when the width is 0.
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

// A polyline through `points`. `widths` and `colors` hold one value for the whole line or one
// per point (interpolated along each segment).
struct LineCommand {
  std::vector<Point2> points;
  std::vector<float> widths{1.0f};
  std::vector<Color> colors{Color::White()};
  bool loop = false;
  // Round joints between segments so thick strokes have no gaps at their corners.
  bool roundJoins = true;
  friend bool operator==(const LineCommand&, const LineCommand&) = default;
};

// Triangles. `uv` (0..1, v down) maps into the picture named `sprite` when it is set; `colors`
// holds one colour for the mesh or one per vertex.
struct MeshCommand {
  std::vector<Point2> vertices;
  std::vector<Point2> uv;
  std::vector<Color> colors{Color::White()};
  std::vector<int> indices;
  std::string sprite;
  friend bool operator==(const MeshCommand&, const MeshCommand&) = default;
};

struct DrawCommand {
  using Payload = std::variant<RectCommand, SpriteCommand, TextCommand, LineCommand, MeshCommand>;
  SortKey key;
  uint32_t sequence = 0;  // insertion order, breaks ties between equal keys
  int clip = -1;          // index into DrawList::Clips(), -1 when unclipped
  float alpha = 1;        // the group alpha in force when the command was added
  Payload payload;
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList {
 public:
  // Background colour the target is cleared to before the commands are drawn.
  void SetClearColor(Color color) { clearColor_ = color; }
  Color ClearColor() const { return clearColor_; }

  // The key given to the commands added from now on.
  void SetSortKey(SortKey key) { key_ = key; }
  SortKey CurrentSortKey() const { return key_; }

  // Masks: commands added until the matching pop are clipped to `rect`, intersected with the
  // clips already pushed.
  void PushClip(const RectF& rect);
  void PopClip();
  // Group alpha: multiplies the alpha of the commands added until the matching pop.
  void PushAlpha(float alpha);
  void PopAlpha();

  void Add(RectCommand command) { Append(std::move(command)); }
  void Add(SpriteCommand command) { Append(std::move(command)); }
  void Add(TextCommand command) { Append(std::move(command)); }
  void Add(LineCommand command) { Append(std::move(command)); }
  void Add(MeshCommand command) { Append(std::move(command)); }

  // Shorthands for the most common commands.
  void FillRect(const RectF& rect, Color color, float radius = 0) {
    Add(RectCommand{rect, color, radius});
  }
  void DrawSprite(std::string sprite, const RectF& rect, Color color = Color::White());
  void DrawText(std::string text, const RectF& rect, float size, Color color,
                HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
  void DrawLine(Point2 from, Point2 to, float width, Color color);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<RectF>& Clips() const { return clips_; }
  size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }

  // The commands in drawing order (by key, then insertion).
  std::vector<const DrawCommand*> Sorted() const;

  // Forgets the commands, clips and stacks; the clear colour stays.
  void Clear();

  // Whether drawing the two lists gives the same picture because they hold the same clear
  // colour, clips and commands (a NaN anywhere makes a list differ from every list).
  bool SameDrawing(const DrawList& other) const {
    return clearColor_ == other.clearColor_ && clips_ == other.clips_ && commands_ == other.commands_;
  }

 private:
  void Append(DrawCommand::Payload payload);

  std::vector<DrawCommand> commands_;
  std::vector<RectF> clips_;
  std::vector<int> clipStack_;
  std::vector<float> alphaStack_;
  SortKey key_;
  Color clearColor_ = Color::Black();
};

}  // namespace engine
