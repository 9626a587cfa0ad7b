/*
 * Maps world points to cells and back on a square grid centred in its panel, cells numbered row by
 * row from the bottom left.
 */
#include "games/shapes/tangram/model/tangram_area.h"

#include <cmath>

namespace Tangram {

Vector3 TangramAreaUtils::getGameMainStartXY() const {
  const float w = getGameMainWidth();
  return {gameArea_.center.x - w / 2, gameArea_.center.y - w / 2, 0};
}

// With the corner at 0 and cells 2 wide, x = 5.5 leaves remainder 1.5 and gives 5.5 + 1 - 1.5 = 5,
// the middle of 4 to 6.
Vector3 TangramAreaUtils::adjustPosition(Vector3 oriPos) const {
  const Vector3 s = getGameMainStartXY();
  const float c = getGameMainScale();
  const float a = std::fmod(oriPos.x - s.x, c);
  const float b = std::fmod(oriPos.y - s.y, c);
  return {oriPos.x + c / 2 - a, oriPos.y + c / 2 - b, oriPos.z};
}

bool TangramAreaUtils::checkPositionCorrect(Vector3 pos, int cellIndex) const {
  const Vector3 s = getGameMainStartXY();
  const float w = getGameMainWidth();
  const float c = getGameMainScale();
  if (pos.x < s.x || pos.y < s.y || pos.x > s.x + w || pos.y > s.y + w) return false;
  // The cast rounds down only because points left of or below the corner were refused above.
  const int column = static_cast<int>((pos.x - s.x) / c);
  const int row = static_cast<int>((pos.y - s.y) / c);
  return cellIndex == column + row * cellCount_;
}

Vector3 TangramAreaUtils::CellCenter(int cellIndex) const {
  const Vector3 s = getGameMainStartXY();
  const float c = getGameMainScale();
  // With 8 cells a side, 19 is column 3, row 2.
  const int column = cellIndex % cellCount_;
  const int row = cellIndex / cellCount_;
  return {s.x + c * static_cast<float>(column) + c / 2, s.y + c * static_cast<float>(row) + c / 2, 0};
}

Vector3 TangramAreaUtils::getCorrectPosition(const TangramPieceData& piece) const { return CellCenter(piece.centerIndex); }

}  // namespace Tangram
