// The block-fitting scene's geometry in canvas units: the square board centred in the game-area
// panel, the conversion between cell indices and positions with its rounding, the selection
// panel's slots for the pieces, the order in which the pieces fill them, and the piece colours.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kit/model/geometry.h"
#include "games/kit/model/random.h"
#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks {

// Both panels are given by their bottom-left corner and size in one parent space, the one the
// pieces are placed in.
struct BlocksAreaUtils {
  static constexpr float CELL_ORI_WIDTH_PIXEL = 100;  // a cell picture's width at scale 1
  static constexpr int ONEROW_MAX_COUNT = 6;           // most pieces in one row of slots

  kit::Rect gameAreaPanel;
  kit::Rect selectAreaPanel;
  int cellCount = kDefaultCellCount;

  void setCellCount(int count) { cellCount = count; }

  // The board's side: the panel's smaller side.
  float getGameAreaWidth() const;
  float getOneCellWidth() const;
  float getGameAreaCellScale() const;
  // The board's bottom-left corner.
  kit::Vec2 getGameAreaStartPos() const;
  // The bottom-left corner of a cell.
  kit::Vec2 getCellPosition(CellIndex cellIndex) const;
  // The cell whose bottom-left corner is nearest to `pos`, halves away from zero; it may lie off
  // the board.
  CellIndex getPositionCellIndex(kit::Vec2 pos) const;
  // The same for a piece whose position is the middle of its box's bottom edge.
  CellIndex getPositionCellIndex(kit::Vec2 pos, float pieceWidth) const;
  kit::Vec2 getSelectAreaStartPos() const { return selectAreaPanel.Min(); }
  kit::Vec2 getGameSelectBounds() const { return {selectAreaPanel.w, selectAreaPanel.h}; }
  float getGameSelectAreaItemMargin() const { return selectAreaPanel.w / (ONEROW_MAX_COUNT * 8); }
  float getGameSelectAreaLineMargin() const { return selectAreaPanel.h * 0.0625f; }
  // The top of the selection panel: a piece dropped below it goes back to its slot.
  float SelectAreaTop() const { return selectAreaPanel.y + selectAreaPanel.h; }

  // Where a piece lies when its box's bottom-left corner is on the corner of `cellIndex`.
  kit::Vec2 PiecePositionAt(CellIndex cellIndex, float pieceWidth) const {
    return getCellPosition(cellIndex) + kit::Vec2{pieceWidth / 2, 0};
  }
  float PieceWidth(const BlocksPiece& piece) const { return getOneCellWidth() * static_cast<float>(piece.columnCount); }
};

// The rounding of one axis: distance `d` from the board's start, cell width `w`.
int RoundToCell(float d, float w);

// The scale of a piece's cell pictures that leaves a gap of about 2 canvas units between them at
// the piece's scale.
float CellPictureScale(const BlocksAreaUtils& area, float pieceScale);

// A piece's place in the selection panel.
struct PieceSlot {
  kit::Vec2 position;    // the middle of the box's bottom edge
  float scale = 1;       // the piece shrunk so that the largest box fits a slot
  kit::Vec2 dragSize;    // the whole slot, in the piece's unscaled units
  kit::Vec2 dragOffset;  // the slot's bottom-left corner relative to the piece, unscaled
};

struct SlotGrid {
  int perRow = 0;
  int rows = 0;
};
SlotGrid SlotRows(int pieceCount);

// The slots of the pieces in selection order: one row of up to six, else two rows with the
// shorter second row centred. Pieces must not be empty.
std::vector<PieceSlot> LayoutSelection(const BlocksAreaUtils& area, const std::vector<BlocksPiece>& ordered);

// The selection order of the level's pieces (sorted by index): an even level swaps piece i with
// piece n - 1 - i for every even i; an odd level swaps piece i with piece |n - 1 - 2i| mod n;
// both for i below n / 2.
std::vector<BlocksPiece> orderPieces(int levelIndex, std::vector<BlocksPiece> pieces);

// The horizontal place of a piece picked up at world x: kept inside the screen (which spans
// -edge to edge) by half the space between the screen's side and the game area (mainWidth wide).
float ClampPickUpX(float x, float halfWidth, float edge, float mainWidth);

// Piece colours.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(Rgba, Rgba) = default;
};
// "#RRGGBBAA"; nullopt for any other text.
std::optional<Rgba> parseColorStr(std::string_view hexColor);

// The 18 piece colours, "#RRGGBBAA".
extern const std::array<std::string_view, 18> kPieceColours;

struct PaletteChoice {
  std::vector<std::string_view> colours;
  // No palette for this many pieces: the 10-colour one was taken.
  bool fellBack = false;
};
// The palettes for `pieceCount` pieces, each a list of colour numbers from 1.
std::vector<std::vector<int>> PalettesFor(int pieceCount);
// One of the palettes for the count, each equally likely; the 10-colour one when there is none.
PaletteChoice ChoosePalette(int pieceCount, kit::Random& random);
// The colour of the piece at selection position `colorIndex`; colours repeat from the start.
std::string_view PaletteColour(const std::vector<std::string_view>& palette, int colorIndex);

// The background tiles' two colours, by the parity of row + column.
inline constexpr std::string_view kBackgroundEven = "#41495bff";
inline constexpr std::string_view kBackgroundOdd = "#535b6eff";

}  // namespace Blocks
