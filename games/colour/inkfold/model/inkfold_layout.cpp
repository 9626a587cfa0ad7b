/*
 * Derives the board's measurements once, in the constructor, and answers later questions from
 * them. The order there matters: the scale gives the width, the width and gravity give the board's
 * position, and cell sizes and centres follow. CellTriangle builds on the stored centres and
 * PickItem tests a point against those triangles, so both use the same shapes. PlaceToggleColumn
 * stands apart: it needs just the board's screen edges, not a layout object.
 */
#include "games/colour/inkfold/model/inkfold_layout.h"

#include <algorithm>
#include <cmath>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {

// The product is taken in double so that scaling adds no float error. For example 0.03125 becomes
// 312.5, rounds to the even 312 and gives 0.0312.
float RoundTo4(float value) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

float InkfoldLayout::ComputeSquareScale(float s, float aspect) {
  float scale = s;
  if (aspect > 0.5625f) {
    // Screens wider than 9:16 get a smaller share, softened by a fifth of the difference. With s =
    // 0.72 and aspect 0.75, t is 0.48 and the scale 0.48 + 0.24 * 0.2 = 0.528.
    const float t = s * (1.0f - (aspect - 0.5625f) / 0.5625f);
    scale = t + (s - t) * 0.2f;
  }
  if (scale >= s) scale = s;
  return scale;
}

InkfoldLayout::InkfoldLayout(const InkfoldBoardSettings& boardSettings, int screenWidth, int screenHeight,
                             float worldRight, Vec2 position)
    : settings(boardSettings) {
  // A height of zero falls back to 9:16, which leaves the configured share unchanged.
  const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.5625f;
  squareScale = ComputeSquareScale(settings.squarePercentOfScreen, aspect);
  const float W = worldRight * squareScale * 2.0f;
  const float p = settings.squarePadding;
  const float m = settings.itemMargin;
  const int nx = kHorizontalSize;
  const int ny = kVerticalSize;

  if (settings.gravity != InkfoldGravity::Center) {
    screenPadding = worldRight * settings.paddingPercentOfScreen;
    // The shift that leaves exactly screenPadding outside a board centred on x = 0. With
    // worldRight 5, W 7.2 and padding 0.2 it is 1.2, so a Left board starts at -4.8.
    const float d = worldRight - W / 2.0f - screenPadding;
    offsetX = settings.gravity == InkfoldGravity::Left ? -d : d;
  }
  boardPosition = {position.x + offsetX, position.y};

  itemWidth = RoundTo4((W - 2 * p - m * static_cast<float>(nx - 1)) / static_cast<float>(nx));
  itemHeight = RoundTo4(settings.spriteHeight / settings.spriteWidth * itemWidth);
  itemScale = itemWidth / settings.spriteWidth;
  // The cells' area is ny * (h + 2m) high, which equals 2 * ny of the h / 2 + m steps between
  // centres used below.
  const float H = itemHeight * static_cast<float>(ny) + m * 2.0f * static_cast<float>(ny) + 2.0f * p;
  squareWidth = W;
  squareHeight = H;
  squareRect = {boardPosition.x - (W - 2 * p) / 2.0f, boardPosition.y - (H - 2 * p) / 2.0f, W - 2 * p, H - 2 * p};

  const float w = itemWidth;
  const float h = itemHeight;
  positions.assign(static_cast<std::size_t>(nx), std::vector<Vec2>(static_cast<std::size_t>(kVerticalItemCount)));
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < kVerticalItemCount; ++j) {
      float x = squareRect.x + w * 0.5f + (m + w) * static_cast<float>(i);
      float y = squareRect.y + (h * 0.5f + m) * static_cast<float>(j);
      // The first and last cells of a column are half triangles, h / 2 high. Moving their centres
      // inwards by h / 4 puts them mid-height, which CellTriangle relies on when it adds and
      // subtracts a quarter.
      if (j == 0) y += h * 0.25f;
      if (j == kVerticalItemCount - 1) y -= h * 0.25f;
      positions[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {RoundTo4(x), RoundTo4(y)};
    }
  }
}

// The point must be on the board, because ItemPosition indexes without a check. End cells get
// their apex level with the border, so their flat side lies along it.
std::array<Vec2, 3> InkfoldLayout::CellTriangle(const Point& p) const {
  const Vec2 c = ItemPosition(p);
  const float hw = itemWidth * 0.5f;
  // The side with the vertical edge, and the apex on the other side.
  const float edge = BaseInkfoldGame::IsPointToLeft(p) ? c.x + hw : c.x - hw;
  const float apex = BaseInkfoldGame::IsPointToLeft(p) ? c.x - hw : c.x + hw;
  if (p.y == 0) {
    const float q = itemHeight * 0.25f;
    return {Vec2{edge, c.y - q}, Vec2{edge, c.y + q}, Vec2{apex, c.y - q}};
  }
  if (p.y == kVerticalItemCount - 1) {
    const float q = itemHeight * 0.25f;
    return {Vec2{edge, c.y - q}, Vec2{edge, c.y + q}, Vec2{apex, c.y + q}};
  }
  const float hh = itemHeight * 0.5f;
  return {Vec2{edge, c.y - hh}, Vec2{edge, c.y + hh}, Vec2{apex, c.y}};
}

namespace {

float Cross(const Vec2& a, const Vec2& b, const Vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A point is inside when no two edge signs disagree. This works for both windings, which differ
// between left- and right-pointing cells, and a point on an edge counts as inside.
bool InTriangle(const std::array<Vec2, 3>& t, const Vec2& p) {
  const float d1 = Cross(t[0], t[1], p);
  const float d2 = Cross(t[1], t[2], p);
  const float d3 = Cross(t[2], t[0], p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

std::optional<Point> InkfoldLayout::PickItem(const Vec2& world) const {
  if (!squareRect.Contains(world)) return std::nullopt;
  const float m = settings.itemMargin;
  const int column = static_cast<int>(std::floor((world.x - squareRect.x) / (itemWidth + m)));
  if (column < 0 || column >= kHorizontalSize) return std::nullopt;
  // Neighbouring triangles interleave, so a height alone does not fix the cell. Between two
  // centres either row or row + 1 can hold the point; the loop looks slightly wider and lets the
  // triangle test decide.
  const int row = static_cast<int>(std::floor((world.y - squareRect.y) / (itemHeight * 0.5f + m)));
  for (int j = row - 2; j <= row + 2; ++j) {
    const Point p(column, j);
    if (!BaseInkfoldGame::Contains(p)) continue;
    if (InTriangle(CellTriangle(p), world)) return p;
  }
  return std::nullopt;
}

std::vector<InkfoldLine> InkfoldLayout::GridLines() const {
  std::vector<InkfoldLine> lines;
  if (std::fabs(settings.lineWidth) < 1e-6f) return lines;
  const float X0 = squareRect.x;
  const float Y0 = squareRect.y;
  const float W = squareRect.w;
  const float H = squareRect.h;
  const float w = itemWidth;
  const float h = itemHeight;
  const float m = settings.itemMargin;
  const int nx = kHorizontalSize;
  const int ny = kVerticalSize;
  auto f = [](int v) { return static_cast<float>(v); };
  for (int i = 1; i <= nx - 1; ++i) {
    const float x = X0 + (w + m) * f(i) - m / 2;
    lines.push_back({{x, Y0 + H}, {x, Y0}});
  }
  // Sloped lines climb one h + 2m for two columns. B caps the climb at nx / 2 column pairs, as W
  // caps the run.
  const float B = (h + 2 * m) * f(nx / 2) - m / 2;
  for (int k = 0; k <= ny - 1; ++k) {
    const float c = Y0 + (h + 2 * m) * f(k);
    // A line from the left border ends at the top or the right, whichever comes first. For k = ny
    // - 1 it climbs one step and meets the top after two columns.
    const float dx = std::min(2 * (m + w) * f(ny - k) - m / 2, W);
    const float dy = std::min((h + 2 * m) * f(ny - k), B);
    lines.push_back({{X0, c}, {X0 + dx, c + dy}});
  }
  if (nx >= 3) {
    for (int i = 2; i < nx; i += 2) {
      const float fx = X0 + (w + m) * f(i) - m / 2;
      // Counts the column pairs left up to the right border; the cast drops the fraction that the
      // margins add. With four columns left n is 2, so the line climbs two steps.
      const int n = static_cast<int>((X0 + W - fx) / w) / 2;
      lines.push_back({{fx, Y0}, {X0 + W, Y0 + (h + 2 * m) * f(n)}});
    }
  }
  // The same lines mirrored, falling from the left border and then from the top one.
  for (int k = 1; k <= ny; ++k) {
    const float c = Y0 + (h + 2 * m) * f(k);
    const float dx = std::min(2 * (m + w) * f(k) - m / 2, W);
    const float dy = std::min((h + 2 * m) * f(k), B);
    lines.push_back({{X0, c}, {X0 + dx, c - dy}});
  }
  if (nx >= 3) {
    for (int i = 2; i < nx; i += 2) {
      const float fx = X0 + (w + m) * f(i) - m / 2;
      const int n = static_cast<int>((X0 + W - fx) / w) / 2;
      lines.push_back({{fx, Y0 + H}, {X0 + W, Y0 + H - (h + 2 * m) * f(n)}});
    }
  }
  return lines;
}

InkfoldMenuPlacement PlaceToggleColumn(float top, float right, float bottom, float screenWidth, float screenHeight,
                                       float sceneMinY, float sceneMaxY, float itemMaxWidth, float canvasHeight,
                                       float titleHeight, float spacing, int toggleCount) {
  InkfoldMenuPlacement placement;
  placement.anchorMinY = std::max(sceneMinY, bottom / screenHeight);
  placement.anchorMaxY = std::min(sceneMaxY, top / screenHeight);
  const float r = right / screenWidth;
  const float m = itemMaxWidth / 1080.0f;
  // Centres a column of width m in the strip beside the board, or fills the strip when it is
  // narrower. With r = 0.7 and m = 0.2 the side is 0.05, giving anchors 0.75 to 0.95.
  const float side = (1.0f - r > m) ? (1.0f - r - m) * 0.5f : 0.0f;
  placement.anchorMinX = r + side;
  placement.anchorMaxX = 1.0f - side;
  const float H = canvasHeight;
  const int n = std::max(1, toggleCount);
  // One spacing per toggle is taken off, the first being the gap under the title. A 960 high band
  // with title 60, spacing 20 and five toggles gives (960 - 60 - 100) / 5 = 160.
  placement.toggleHeight =
      (H * placement.anchorMaxY - H * placement.anchorMinY - titleHeight - spacing * static_cast<float>(n)) /
      static_cast<float>(n);
  placement.toggleCenterY = ((H * placement.anchorMaxY - titleHeight - spacing) + H * placement.anchorMinY) * 0.5f;
  return placement;
}

}  // namespace Inkfold
