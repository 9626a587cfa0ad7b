// Pieces for the model tests: polygons given in absolute grid coordinates on a game area of one
// world unit per cell with its lower-left corner at the origin.
#pragma once

#include <vector>

#include "games/shapes/tangram/model/tangram_area.h"
#include "games/shapes/tangram/model/tangram_piece.h"
#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram::testing {

inline TangramAreaUtils UnitArea(int cells = 10) {
  const auto n = static_cast<float>(cells);
  TangramAreaUtils area({{n / 2, n / 2, 0}, n, n}, {{n / 2, -n / 2, 0}, n, n * 0.4f}, {n, n, 0});
  area.setCellCount(cells);
  return area;
}

// A piece standing with its origin at the first vertex, at full scale, off the selection area.
inline TangramPiece PlacedPiece(const std::vector<Vector3>& absolute, int index, bool obstacle = false) {
  TangramPiece piece;
  piece.index = index;
  piece.isObstacle = obstacle;
  piece.position = absolute.front();
  for (const Vector3& v : absolute) piece.pieceData.vertexs.push_back(v - absolute.front());
  piece.pieceData.triangles = Triangulate(piece.pieceData.vertexs).value();
  piece.scale = 1;
  piece.selectAreaPos = {-100, -100, 0};
  piece.selectColliderOn = false;
  return piece;
}

inline std::vector<Vector3> Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace Tangram::testing
