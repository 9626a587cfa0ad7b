// The tangram chapter records as the section packs and the tools' chapter files store them, the
// bounding rectangle and area of a piece, the reading of a chapter with a reason for every
// refused level, and its writing.
//
// A chapter is {"chapterIndex": n, "levels": [...]}; a level {"pieces": [...],
// "obstaclePieces": [...], "cellCount": n}; a piece {"vertexs": [{"x", "y", "z"}...],
// "triangles": [...], "centerIndex": n}. A piece's polygon is in cell units around the centre
// of its centre cell (cell edges on half-integers), counter-clockwise with y up; cell index =
// row × cellCount + column from the bottom-left cell. Members missing from the text keep their
// defaults; members that are no fields are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "games/shapes/tangram/model/tangram_vector.h"

namespace Tangram {

// The grid size of a level that stores none.
inline constexpr int OLD_CELL_COUNT = 10;
// The grid sizes a level may have (the editor's grid size is a free number; these are what a
// screen can show).
inline constexpr int kMinCellCount = 2;
inline constexpr int kMaxCellCount = 40;
// At most this many pieces (and as many obstacles) in a level: two rows of the selection area.
inline constexpr int kMaxPieces = 64;
inline constexpr int kMaxVertices = 256;

struct TangramPieceData {
  bool isObstacle = false;              // in memory only: the editor's obstacle mark
  std::vector<Vector3> vertexs;         // stored
  std::vector<int> triangles;           // stored: index triples into vertexs
  bool isConcave = false;               // in memory only (generator)
  int concaveIndex = 0;                 // in memory only (generator)
  int centerIndex = 0;                  // stored: the cell the piece's origin belongs in
  std::vector<Vector3> outRectangleVertexs;  // in memory only: the bounding rectangle
  std::vector<int> outRectangletriangles;    // in memory only
  int horCells = 0;                     // in memory only
  int verCells = 0;                     // in memory only
  float area = 0;                       // in memory only (generator)

  // The stored fields are equal.
  bool SameStored(const TangramPieceData& other) const {
    return vertexs == other.vertexs && triangles == other.triangles && centerIndex == other.centerIndex;
  }
};

struct LevelData {
  std::vector<TangramPieceData> pieces;
  std::vector<TangramPieceData> obstaclePieces;
  int cellCount = 0;  // 0: OLD_CELL_COUNT
  int maxCells = 0;   // in memory only: the largest horCells or verCells of the pieces

  int GridSize() const { return cellCount == 0 ? OLD_CELL_COUNT : cellCount; }
  bool SameStored(const LevelData& other) const;
};

struct TangramChapterData {
  int chapterIndex = 0;
  std::vector<LevelData> levels;
};

// The smallest and largest x and y of a list of points, folded from its first point; all zero
// for an empty list.
struct Bounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  static Bounds Of(const std::vector<Vector3>& points);
};

// The bounding rectangle rule: the piece's bounds rounded out to whole cells as the four
// corners (bottom-left, bottom-right, top-right, top-left), its two triangles, and its width and
// height in cells. The bounds fold from the first vertex: folding from 0 would stretch a piece
// that lies wholly left of or below its own origin by a cell.
void setPieceOutRectangle(TangramPieceData& piece);

// The centre of the bounding box of the piece's vertices, in its own units.
Vector3 PieceCenter(const TangramPieceData& piece);

// The area of a polygon as the sum of its triangles' areas by Heron's rule, in single
// precision (the generator orders pieces by it); 0 when it does not triangulate.
float PolygonArea(const std::vector<Vector3>& vertexs);

// Why a level cannot be played, empty when it can: a grid size out of range, no pieces, a piece
// without three vertices, a triangle list that is no list of triples or names a vertex the piece
// lacks, a centre cell outside the grid, a vertex off the grid at the piece's solution place.
std::string CheckLevel(const LevelData& level);

// One level record from its JSON; the reason in `error` when the record has the wrong shape or
// fails CheckLevel.
std::optional<LevelData> ReadLevel(const nlohmann::json& record, std::string* error);
std::optional<LevelData> ParseLevel(std::string_view text, std::string* error);

// A whole chapter. A refused level stays in its place as none, so that the levels after it keep
// their numbers, and its reason goes to `errors`; text that is no chapter gives none.
struct ParsedChapter {
  int chapterIndex = 0;
  std::vector<std::optional<LevelData>> levels;
};
std::optional<ParsedChapter> ParseChapter(std::string_view text, std::vector<std::string>* errors);
// Like ParseChapter for the tools' files, which keep every level as it is: none when the text
// does not read as a chapter or a level does not read (a level that reads but fails CheckLevel
// is kept, so the selector can show and mend it).
std::optional<TangramChapterData> ReadChapterFile(std::string_view text, std::string* error);

nlohmann::ordered_json LevelToJson(const LevelData& level);
// The chapter text: compact, one level per line.
std::string WriteChapter(const TangramChapterData& chapter);

}  // namespace Tangram
