// TangramLevelGenerator: random tangram levels, made by cutting the grid square into pieces,
// always the largest piece next, then snapping every vertex to the grid corners. The generator
// works in absolute cell units (the grid's lower-left corner at (0, 0), y up, corners on whole
// numbers); every polygon it makes runs counter-clockwise.
//
// A cut is one of three kinds, drawn from 1 to 9: through an inner point (1 to 4), L-shaped
// (5 to 7) or straight (8, 9); a concave piece is always cut along a diagonal from its reflex
// vertex. A level is kept only when its pieces convert to the stored form, snap without a piece
// crossing itself or collapsing, and then tile the grid exactly as the game judges pieces
// (`CheckTiling`). Every loop is bounded: a piece that will not cut, a level that will not
// convert and a chapter that will not fill are given up after a fixed number of tries and
// reported.
//
// The static conversions are shared with the editor, the selector and the game:
// `computeVertexs` (absolute → stored form), `convertLevelData` (snap a stored level and store
// it again) and `deleteUnNeededPos` (drop straight vertices and spikes).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/shapes/tangram/model/tangram_level.h"
#include "games/shapes/tangram/model/tangram_random.h"

namespace Tangram {

using LogLine = std::function<void(const std::string&)>;

class TangramLevelGenerator {
 public:
  // Levels in one generated chapter.
  static constexpr int kChapterLevels = 200;
  // Cuts tried for one split before it is given up, per piece asked for.
  static constexpr int kCutsPerPiece = 64;

  struct Report {
    int attempts = 0;
    int successes = 0;
    int failures = 0;
    // Levels that converted but did not tile their outline (a piece flipped by the snap, a
    // gap or an overlap): dropped.
    int untiled = 0;
    // Splits abandoned because their pieces would not cut.
    int abandonedSplits = 0;
    // The chapter did not fill before the attempts ran out.
    bool gaveUp = false;
  };

  explicit TangramLevelGenerator(RandomSource& random, int cellCount = OLD_CELL_COUNT) : random_(random), cellCount_(cellCount) {}

  // A chapter of `levels` levels of `pieceCount` pieces each (chapterIndex 0), or fewer when
  // `maxAttempts` levels were tried first (then `report->gaveUp`).
  TangramChapterData generate(int pieceCount, int levels = kChapterLevels, int maxAttempts = 100 * kChapterLevels,
                              Report* report = nullptr);
  // One level of `pieceCount` pieces within `maxAttempts` tries, or none.
  std::optional<LevelData> generateLevel(int pieceCount, int maxAttempts, Report* report = nullptr);
  // The square cut into `pieceCount` pieces in absolute coordinates, each with its area; none
  // when the cuts ran out.
  std::optional<std::vector<TangramPieceData>> split(int pieceCount);

  // Absolute vertices to the stored form: relative to the centre of the cell right of and above
  // the middle of the piece's bounding box (moved back into the grid at its top and right),
  // with centerIndex and triangles; false when the triangulation fails (the vertices stay
  // shifted, triangles keep their old value).
  static bool computeVertexs(TangramPieceData& piece, int cellCount = OLD_CELL_COUNT, const LogLine& log = {});
  // Snaps a level in the stored form: shared-edge vertices inserted into neighbours, every
  // vertex floored to a grid corner, each piece tested for crossing edges and cleaned of
  // superfluous vertices, then stored again. False leaves the level exactly as it came in.
  static bool convertLevelData(LevelData& levelData, int cellCount = OLD_CELL_COUNT, const LogLine& log = {});
  // Removes straight vertices, spikes that double back and repeated points in place; false for
  // a three-point polygon that is itself degenerate.
  static bool deleteUnNeededPos(std::vector<Vector3>& vertexs, const LogLine& log = {});
  // Why the level's pieces and obstacles at their solution places do not tile the grid as the
  // game judges them, empty when they do: every vertex on a grid corner, every polygon
  // counter-clockwise with its triangles covering it, the areas adding up to the grid, and
  // every piece accepted by the overlap judgement with all others in place.
  static std::string CheckTiling(const LevelData& level);

  // The index of the first vertex that is not a strict left turn, in the order 1 … n − 1, 0;
  // −1 for a convex polygon.
  static int findConcaveIndex(const std::vector<Vector3>& vertices);

  LogLine log;

 private:
  TangramPieceData createSquarePiece() const;
  std::vector<TangramPieceData> splitPiece(const TangramPieceData& ori);
  std::pair<int, int> pickTwoEdges(int start, int end);
  Vector3 randomPointBetween(Vector3 duanDian1, Vector3 duanDian2);
  std::optional<int> pickDiagonalVertex(int start, int end, int except);
  static bool isPointInside(const std::vector<Vector3>& vertices, Vector3 point3);
  static void updateConcavity(TangramPieceData& pieceData);
  void Log(const std::string& line) const {
    if (log) log(line);
  }

  RandomSource& random_;
  int cellCount_;
};

}  // namespace Tangram
