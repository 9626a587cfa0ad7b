/*
 * Turns the two panels and the pieces into positions, scales and colours. Board geometry is worked
 * out from the panel rectangle on each call: the side gives the cell width, the cell width gives
 * the scale, and the start corner anchors the conversions between cells and positions.
 * LayoutSelection builds on the same values, so the panels and cellCount have to be set before it
 * runs. Palette numbers count from 1 and are looked up in one colour table.
 */
#include "games/shapes/blocks/model/blocks_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Blocks {

float BlocksAreaUtils::getGameAreaWidth() const { return std::min(gameAreaPanel.w, gameAreaPanel.h); }

float BlocksAreaUtils::getOneCellWidth() const {
  return cellCount > 0 ? getGameAreaWidth() / static_cast<float>(cellCount) : 0;
}

float BlocksAreaUtils::getGameAreaCellScale() const { return getOneCellWidth() / CELL_ORI_WIDTH_PIXEL; }

kit::Vec2 BlocksAreaUtils::getGameAreaStartPos() const {
  const float side = getGameAreaWidth();
  return {gameAreaPanel.x + (gameAreaPanel.w - side) / 2, gameAreaPanel.y + (gameAreaPanel.h - side) / 2};
}

kit::Vec2 BlocksAreaUtils::getCellPosition(CellIndex cellIndex) const {
  const kit::Vec2 start = getGameAreaStartPos();
  const float w = getOneCellWidth();
  return {start.x + static_cast<float>(cellIndex.column) * w, start.y + static_cast<float>(cellIndex.row) * w};
}

// The cast truncates toward zero, so each sign compares the size of the remainder with half a
// cell. With w = 100, d = 150 gives 2 and d = -50 gives -1, which is off the board; the cast alone
// would give cell 0.
int RoundToCell(float d, float w) {
  if (w <= 0) return 0;
  const int t = static_cast<int>(d / w);
  if (d > 0) return d - static_cast<float>(t) * w >= w / 2 ? t + 1 : t;
  if (d < 0) return std::fabs(d) - static_cast<float>(std::abs(t)) * w >= w / 2 ? t - 1 : t;
  return 0;
}

CellIndex BlocksAreaUtils::getPositionCellIndex(kit::Vec2 pos) const {
  const kit::Vec2 start = getGameAreaStartPos();
  const float w = getOneCellWidth();
  return {RoundToCell(pos.y - start.y, w), RoundToCell(pos.x - start.x, w)};
}

CellIndex BlocksAreaUtils::getPositionCellIndex(kit::Vec2 pos, float pieceWidth) const {
  return getPositionCellIndex(kit::Vec2{pos.x - pieceWidth / 2, pos.y});
}

float CellPictureScale(const BlocksAreaUtils& area, float pieceScale) {
  const int w = static_cast<int>(area.getOneCellWidth() * pieceScale);
  // A width of 50 gives 48 / 50 = 0.96. At 2 or less the factor is 1, since taking the gap off
  // would leave no picture or a negative size.
  const float factor = w > 2 ? static_cast<float>(w - 2) / static_cast<float>(w) : 1.0f;
  return area.getGameAreaCellScale() * factor;
}

SlotGrid SlotRows(int pieceCount) {
  if (pieceCount > BlocksAreaUtils::ONEROW_MAX_COUNT) return {(pieceCount + 1) / 2, 2};
  return {pieceCount, 1};
}

std::vector<PieceSlot> LayoutSelection(const BlocksAreaUtils& area, const std::vector<BlocksPiece>& ordered) {
  const int n = static_cast<int>(ordered.size());
  std::vector<PieceSlot> slots;
  if (n == 0) return slots;
  int maxDim = 1;
  for (const BlocksPiece& piece : ordered) maxDim = std::max({maxDim, piece.rowCount, piece.columnCount});
  const kit::Vec2 bounds = area.getGameSelectBounds();
  const float m = area.getGameSelectAreaItemMargin();
  const float lineMargin = area.getGameSelectAreaLineMargin();
  const kit::Vec2 start = area.getSelectAreaStartPos();
  const float cw = BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL * area.getGameAreaCellScale();
  const SlotGrid grid = SlotRows(n);
  const float sw = (bounds.x - m * static_cast<float>(grid.perRow - 1)) / static_cast<float>(grid.perRow);
  const float sh = (grid.rows == 2 ? bounds.y - lineMargin : bounds.y) / static_cast<float>(grid.rows);
  // One scale serves all the pieces, so their cells look equally large. With cells 100 wide, slots
  // of 150 by 200 and a largest dimension of 3 it is 150 / 3 / 100 = 0.5.
  const float h = cw > 0 ? std::min(sh, sw) / static_cast<float>(maxDim) / cw : 1.0f;
  float x0 = start.x + sw / 2;
  // The bottom of the upper row. With two rows the lower one then rests on start.y, because 2 * sh
  // + lineMargin equals bounds.y.
  const float y0 = start.y + bounds.y - sh;
  for (int i = 0; i < n; ++i) {
    const int row = i / grid.perRow;
    const int column = i - row * grid.perRow;
    // The shorter second row is centred.
    if (row != 0 && n % 2 == 1 && column == 0) x0 += (sw + m) / 2;
    const float x = x0 + static_cast<float>(column) * (sw + m);
    const float yb = y0 - sh * static_cast<float>(row) - (row != 0 ? lineMargin : 0.0f);
    const float ph = cw * static_cast<float>(ordered[i].rowCount) * h;
    PieceSlot slot;
    slot.position = {x, yb + (sh - ph) / 2};
    slot.scale = h;
    // Divided by h because these are unscaled units: once the piece is shrunk by h, the area
    // matches the slot again.
    slot.dragSize = kit::Vec2{sw, sh} / h;
    slot.dragOffset = kit::Vec2{-sw / 2, -(sh - ph) / 2} / h;
    slots.push_back(slot);
  }
  return slots;
}

// For n = 6 an even level turns 0 1 2 3 4 5 into 5 1 3 2 4 0; for n = 5 an odd level turns 0 1 2 3
// 4 into 4 2 1 3 0. Nothing is random, so a level keeps its order.
std::vector<BlocksPiece> orderPieces(int levelIndex, std::vector<BlocksPiece> pieces) {
  const int n = static_cast<int>(pieces.size());
  for (int i = 0; i < n / 2; ++i) {
    if (levelIndex % 2 == 0) {
      if (i % 2 == 0) std::swap(pieces[i], pieces[n - 1 - i]);
    } else {
      std::swap(pieces[i], pieces[std::abs(n - 1 - 2 * i) % n]);
    }
  }
  return pieces;
}

// With edge 960 and mainWidth 1080 the margin is 210, so a piece of half-width 100 stays between
// -650 and 650. The right side is tested last and wins when the piece is wider than the range.
float ClampPickUpX(float x, float halfWidth, float edge, float mainWidth) {
  const float margin = (2 * edge - mainWidth) / 4;
  if (x - halfWidth < -edge + margin) x = -edge + margin + halfWidth;
  if (x + halfWidth > edge - margin) x = edge - margin - halfWidth;
  return x;
}

std::optional<Rgba> parseColorStr(std::string_view hexColor) {
  if (hexColor.size() != 9 || hexColor[0] != '#') return std::nullopt;
  std::uint8_t bytes[4];
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = hexColor[1 + i * 2 + k];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return std::nullopt;
      value = value * 16 + digit;
    }
    bytes[i] = static_cast<std::uint8_t>(value);
  }
  return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

const std::array<std::string_view, 18> kPieceColours = {
    "#fc4c4cff", "#f2c700ff", "#0ec9ffff", "#8cda0dff", "#ff9600ff", "#577fffff",
    "#d649ffff", "#e92d8fff", "#00d9c7ff", "#8bacffff", "#684ef1ff", "#ff8bcaff",
    "#2be67aff", "#d9a786ff", "#c16c33ff", "#b04283ff", "#745fa4ff", "#5fa491ff",
};

std::vector<std::vector<int>> PalettesFor(int pieceCount) {
  switch (pieceCount) {
    case 3: return {{1, 2, 9}, {2, 5, 3}, {8, 4, 2}, {2, 6, 9}};
    case 4: return {{1, 2, 3, 4}, {5, 2, 6, 4}, {9, 8, 2, 3}};
    case 5: return {{1, 2, 3, 4, 5}, {5, 4, 3, 6, 8}, {6, 7, 2, 8, 9}};
    case 6: return {{1, 2, 3, 4, 5, 6}, {7, 2, 3, 4, 5, 9}, {1, 2, 3, 9, 5, 6}};
    case 7: return {{1, 2, 3, 4, 5, 6, 7}, {7, 2, 3, 4, 5, 9, 10}};
    case 8: return {{1, 2, 3, 4, 5, 6, 7, 8}, {7, 2, 3, 4, 5, 9, 10, 8}};
    default: break;
  }
  // 18 is the size of kPieceColours; a longer palette would index past its end.
  if (pieceCount >= 9 && pieceCount <= 18) {
    std::vector<int> palette;
    for (int k = 1; k <= pieceCount; ++k) palette.push_back(k);
    return {palette};
  }
  return {};
}

PaletteChoice ChoosePalette(int pieceCount, kit::Random& random) {
  PaletteChoice choice;
  std::vector<std::vector<int>> palettes = PalettesFor(pieceCount);
  if (palettes.empty()) {
    palettes = PalettesFor(10);
    choice.fellBack = true;
  }
  const auto& palette = palettes[random.Index(palettes.size())];
  for (int number : palette) choice.colours.push_back(kPieceColours[static_cast<std::size_t>(number - 1)]);
  return choice;
}

std::string_view PaletteColour(const std::vector<std::string_view>& palette, int colorIndex) {
  if (palette.empty()) return kPieceColours[0];
  const int count = static_cast<int>(palette.size());
  // A C++ remainder takes the sign of the dividend, so index -1 with 4 colours gives -1, then 3,
  // the last entry.
  return palette[static_cast<std::size_t>(((colorIndex % count) + count) % count)];
}

}  // namespace Blocks
