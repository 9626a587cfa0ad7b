// The sprite pieces laid along one drawn path line: a single piece for a one-point line,
// otherwise a start piece, middle or corner pieces and an end piece, each turned to the line's
// direction. The view lays a sprite per piece; the completion turns each into an animation
// piece by its name. Points are in the plane of the pieces (x to the right, y upwards).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fill {

struct PiecePoint {
  float x = 0;
  float y = 0;
  friend bool operator==(PiecePoint, PiecePoint) = default;
};

enum class PieceKind { One, Start, Middle, Angle, End };
// "One", "Start", "Middle", "Angle", "End": the templates' names, which the animation reads.
const char* PieceName(PieceKind kind);

struct LinePiece {
  PieceKind kind = PieceKind::One;
  PiecePoint at;
  float rotation = 0;  // degrees about z
  friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

// (a, b): the rotation of an end piece at `nowPoint` and of a start or middle piece at
// `lastPoint`, for the step from `lastPoint` to `nowPoint`.
std::pair<float, float> GetPieceAngles(PiecePoint nowPoint, PiecePoint lastPoint);
// The rotation of the corner piece at `lastPoint`, turning from `lastLastPoint` to `nowPoint`.
float GetCornerAngle(PiecePoint nowPoint, PiecePoint lastLastPoint, PiecePoint lastPoint);

// Follows one line's points and keeps its pieces, one per point, in point order.
class LineFollow {
 public:
  // Takes the line's current points; answers whether the pieces changed.
  bool UpdateLine(const std::vector<PiecePoint>& current);
  const std::vector<LinePiece>& Pieces() const { return line; }

 private:
  std::vector<PiecePoint> points;
  std::vector<PiecePoint> lastPoints;
  std::vector<LinePiece> line;
  bool inited = false;
  bool diretionX = false;
};

}  // namespace fill
