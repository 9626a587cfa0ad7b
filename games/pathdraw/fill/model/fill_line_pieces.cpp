/*
 * Turns the points of one drawn line into sprite pieces. LineFollow compares the new point count
 * with the last one and redoes only the pieces from the old or new end onwards, with rotations
 * from GetPieceAngles and GetCornerAngle. It therefore needs the points shared by two calls to
 * stay the same, and a change that keeps the count goes unnoticed.
 */
#include "games/pathdraw/fill/model/fill_line_pieces.h"

namespace fill {

const char* PieceName(PieceKind kind) {
  switch (kind) {
    case PieceKind::One: return "One";
    case PieceKind::Start: return "Start";
    case PieceKind::Middle: return "Middle";
    case PieceKind::Angle: return "Angle";
    case PieceKind::End: return "End";
  }
  return "Angle";
}

std::pair<float, float> GetPieceAngles(PiecePoint now, PiecePoint last) {
  if (now.y == last.y && now.x > last.x) return {0.0F, -180.0F};
  if (now.y == last.y && now.x < last.x) return {-180.0F, 0.0F};
  if (now.x == last.x && now.y > last.y) return {90.0F, -90.0F};
  if (now.x == last.x && now.y < last.y) return {-90.0F, 90.0F};
  return {0.0F, 0.0F};
}

// A corner has the same angle in both walking directions: up then right, as (0, 0), (0, 1), (1,
// 1), gives -180, and so does left then down. Right then up and down then left match no test and
// keep 0.
float GetCornerAngle(PiecePoint now, PiecePoint ll, PiecePoint last) {
  if (now.x > ll.x && now.y > ll.y && now.x > last.x) return -180.0F;
  if (now.x < ll.x && now.y < ll.y && now.y < last.y) return -180.0F;
  if (now.x < ll.x && now.y > ll.y && now.x < last.x) return -270.0F;
  if (now.x > ll.x && now.y < ll.y && now.y < last.y) return -270.0F;
  if (now.x > ll.x && now.y < ll.y && now.x > last.x) return -90.0F;
  if (now.x < ll.x && now.y > ll.y && now.y > last.y) return -90.0F;
  return 0.0F;
}

bool LineFollow::UpdateLine(const std::vector<PiecePoint>& current) {
  const std::size_t n = current.size();
  const std::size_t seen = points.size();
  if (n == seen) return false;
  lastPoints = points;
  points = current;
  const auto& P = points;
  const auto& S = lastPoints;
  auto lay = [&](std::size_t slot, PieceKind kind, PiecePoint at, float rotation) {
    const LinePiece piece{kind, at, rotation};
    if (slot < line.size()) {
      line[slot] = piece;
    } else {
      line.push_back(piece);
    }
  };
  if (n == 1 && (!inited || seen == 0)) {
    line.clear();
    lay(0, PieceKind::One, P[0], 0);
    inited = true;
    return true;
  }
  if (n > seen) {
    const auto [a, b] = GetPieceAngles(P[n - 1], P[n - 2]);
    if (seen == 0) {
      lay(0, PieceKind::Start, P[0], b);
    } else if (seen == 1) {
      lay(0, PieceKind::Start, S[0], b);
    } else {
      // diretionX is true when the last step kept x. After (0, 0), (0, 1) the point (0, 2) puts a
      // middle piece at (0, 1), while (1, 1) puts a corner there.
      const bool straight = diretionX ? P[n - 1].x == S[seen - 1].x : P[n - 1].y == S[seen - 1].y;
      if (straight) {
        lay(seen - 1, PieceKind::Middle, S[seen - 1], b);
      } else {
        lay(seen - 1, PieceKind::Angle, S[seen - 1], GetCornerAngle(P[n - 1], S[seen - 2], S[seen - 1]));
      }
    }
    // More than one point added at once (a line that begins with two points) fills the gap
    // with middle pieces at the points between.
    for (std::size_t k = std::max<std::size_t>(seen, 1); k + 1 < n; ++k) lay(k, PieceKind::Middle, P[k], b);
    line.resize(n - 1);
    lay(n - 1, PieceKind::End, P[n - 1], a);
    diretionX = P[n - 1].x == P[n - 2].x;
    return true;
  }
  // Points were removed.
  if (n == 0) return true;
  if (n == 1) {
    line.clear();
    lay(0, PieceKind::One, P[0], 0);
    diretionX = false;
    return true;
  }
  // Pieces before the new end depend only on points that are still there, so they stay; the middle
  // or corner piece at slot n - 1 gives way to an end piece.
  line.resize(n - 1);
  const float a = GetPieceAngles(P[n - 1], P[n - 2]).first;
  lay(n - 1, PieceKind::End, P[n - 1], a);
  // Without this the next added point would be judged against the removed step.
  diretionX = P[n - 1].x == P[n - 2].x;
  return true;
}

}  // namespace fill
