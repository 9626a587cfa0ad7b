#include "games/shapes/tangram/model/tangram_piece.h"

namespace Tangram {

namespace {

// Even-odd rule; a point exactly on the outline may fall either way, which is what a collider
// does too.
bool InsidePolygon(const std::vector<Vector3>& polygon, float scale, Vector3 offset, Vector3 p) {
  bool inside = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector3 a = polygon[i] * scale + offset;
    const Vector3 b = polygon[j] * scale + offset;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

bool TangramPiece::HitTest(Vector3 world) const {
  if (selectColliderOn) {
    const Vector3 lo = slotRect[0] * scale + position;
    const Vector3 hi = slotRect[2] * scale + position;
    return world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y;
  }
  if (pieceData.vertexs.size() < 3) return false;
  return InsidePolygon(pieceData.vertexs, scale, position, world);
}

}  // namespace Tangram
