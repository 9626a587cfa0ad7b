/*
 * Moves levels between JSON text and memory, checks their limits and measures pieces. Reading has
 * two stages: `ReadLevelShape` tests the JSON types and throws `ShapeError`, then `CheckLevel`
 * tests the values and returns a reason. `ParseLevel` and `ParseChapter` go through both by way of
 * `ReadLevel`, while `ReadChapterFile` stops after the first. The public readers turn exceptions
 * into an empty result with a message.
 */
#include "games/shapes/tangram/model/tangram_level.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram {

bool LevelData::SameStored(const LevelData& other) const {
  auto same = [](const std::vector<TangramPieceData>& a, const std::vector<TangramPieceData>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!a[i].SameStored(b[i])) return false;
    }
    return true;
  };
  // `cellCount` is compared as stored, not through `GridSize()`, so 0 and a written-out count
  // differ. The order of the pieces counts too.
  return cellCount == other.cellCount && same(pieces, other.pieces) && same(obstaclePieces, other.obstaclePieces);
}

Bounds Bounds::Of(const std::vector<Vector3>& points) {
  Bounds b;
  if (points.empty()) return b;
  // Starting from the first point rather than from zero keeps the box right when the points all
  // lie on one side of the origin.
  b.minX = b.maxX = points.front().x;
  b.minY = b.maxY = points.front().y;
  for (const Vector3& v : points) {
    b.minX = std::min(b.minX, v.x);
    b.minY = std::min(b.minY, v.y);
    b.maxX = std::max(b.maxX, v.x);
    b.maxY = std::max(b.maxY, v.y);
  }
  return b;
}

// Stored vertices are relative to a cell centre, so cell borders lie on halves; adding 0.5 moves
// them to whole numbers for the rounding. The rectangle rounds outwards and the cell counts round
// inwards. From −2.5 to 0.5 both give 3 cells, but from −2.2 to 0.5 the rectangle still starts at
// −2.5 while `horCells` is 1 − (−1) = 2.
void setPieceOutRectangle(TangramPieceData& piece) {
  const Bounds b = Bounds::Of(piece.vertexs);
  const float left = std::floor(b.minX + 0.5f) - 0.5f;
  const float bottom = std::floor(b.minY + 0.5f) - 0.5f;
  const float right = std::ceil(b.maxX + 0.5f) - 0.5f;
  const float top = std::ceil(b.maxY + 0.5f) - 0.5f;
  piece.outRectangleVertexs = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
  piece.outRectangletriangles = Triangulate(piece.outRectangleVertexs).value_or(std::vector<int>{});
  piece.horCells = static_cast<int>(std::floor(b.maxX + 0.5f) - std::ceil(b.minX + 0.5f));
  piece.verCells = static_cast<int>(std::floor(b.maxY + 0.5f) - std::ceil(b.minY + 0.5f));
}

// This is the middle of the bounding box, not the centre of mass, so for an L-shaped piece it can
// lie outside the piece.
Vector3 PieceCenter(const TangramPieceData& piece) {
  const Bounds b = Bounds::Of(piece.vertexs);
  return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0};
}

// Returns 0 when the polygon cannot be triangulated. The sides carry no direction, so a clockwise
// polygon gives a positive area as well; `SignedArea2` is what tells the direction.
float PolygonArea(const std::vector<Vector3>& vertexs) {
  auto triangles = Triangulate(vertexs);
  if (!triangles) return 0;
  float area = 0;
  for (std::size_t t = 0; t + 2 < triangles->size(); t += 3) {
    const Vector3 p0 = vertexs[static_cast<std::size_t>((*triangles)[t])];
    const Vector3 p1 = vertexs[static_cast<std::size_t>((*triangles)[t + 1])];
    const Vector3 p2 = vertexs[static_cast<std::size_t>((*triangles)[t + 2])];
    const float a = Distance2D(p0, p1), b = Distance2D(p1, p2), c = Distance2D(p2, p0);
    const float s = (a + b + c) * 0.5f;
    // Heron's formula: sides 3, 4 and 5 give s = 6 and the root of 1 × (2 × (6 × 3)) = 36, so 6.
    area += std::sqrt((s - c) * ((s - b) * (s * (s - a))));
  }
  return area;
}

namespace {

// Tests limits and indices, not geometry: whether the outline is simple or the triangles cover it
// is left to `CheckTiling`.
std::string CheckPiece(const TangramPieceData& piece, int cells, const std::string& what) {
  const int n = static_cast<int>(piece.vertexs.size());
  if (n < 3) return what + " has " + std::to_string(n) + " vertices, fewer than three";
  if (n > kMaxVertices) return what + " has " + std::to_string(n) + " vertices, more than " + std::to_string(kMaxVertices);
  if (piece.triangles.empty() || piece.triangles.size() % 3 != 0) {
    return what + " has " + std::to_string(piece.triangles.size()) + " triangle indices, not a list of triples";
  }
  for (int index : piece.triangles) {
    if (index < 0 || index >= n) return what + " has triangle index " + std::to_string(index) + " outside its " + std::to_string(n) + " vertices";
  }
  // Must come before the division into column and row below, which describes a cell of the grid
  // just for indices in this range.
  if (piece.centerIndex < 0 || piece.centerIndex >= cells * cells) {
    return what + " has centerIndex " + std::to_string(piece.centerIndex) + " outside the grid of " + std::to_string(cells * cells) + " cells";
  }
  const float cx = static_cast<float>(piece.centerIndex % cells) + 0.5f;
  const float cy = static_cast<float>(piece.centerIndex / cells) + 0.5f;
  const float size = static_cast<float>(cells);
  for (const Vector3& v : piece.vertexs) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return what + " has a vertex that is not a number";
    const float x = v.x + cx, y = v.y + cy;
    // The tolerance accepts a vertex on the border that rounding has pushed slightly outside after
    // the cell centre was added back.
    auto inside = [&](float c) { return (c >= 0 || Approximately(c, 0)) && (c <= size || Approximately(c, size)); };
    if (!inside(x) || !inside(y)) return what + " has a vertex off the grid at its solution place";
  }
  return {};
}

}  // namespace

std::string CheckLevel(const LevelData& level) {
  // Zero passes because `ReadLevelShape` stores it for a record without `cellCount`; `GridSize()`
  // then supplies the size for the checks below.
  if (level.cellCount != 0 && (level.cellCount < kMinCellCount || level.cellCount > kMaxCellCount)) {
    return "cellCount " + std::to_string(level.cellCount) + " is outside " + std::to_string(kMinCellCount) + ".." +
           std::to_string(kMaxCellCount);
  }
  // A level needs at least one piece, while the obstacle list may be empty.
  if (level.pieces.empty()) return "the level has no pieces";
  if (level.pieces.size() > static_cast<std::size_t>(kMaxPieces)) return "the level has more than " + std::to_string(kMaxPieces) + " pieces";
  if (level.obstaclePieces.size() > static_cast<std::size_t>(kMaxPieces)) {
    return "the level has more than " + std::to_string(kMaxPieces) + " obstacles";
  }
  const int cells = level.GridSize();
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    if (auto error = CheckPiece(level.pieces[i], cells, "piece " + std::to_string(i)); !error.empty()) return error;
  }
  for (std::size_t i = 0; i < level.obstaclePieces.size(); ++i) {
    if (auto error = CheckPiece(level.obstaclePieces[i], cells, "obstacle " + std::to_string(i)); !error.empty()) return error;
  }
  return {};
}

namespace {

using nlohmann::json;

// Thrown by the readers below and caught as `std::exception` in the public functions, so one
// handler also covers the JSON library's own exceptions.
struct ShapeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing key and an explicit null both give the fallback. A number written as 3.0 is refused,
// since the library holds it as floating point.
int ReadInt(const json& object, const char* key, int fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw ShapeError(std::string("\"") + key + "\" is not a whole number");
  const auto value = it->get<long long>();
  if (value < INT32_MIN || value > INT32_MAX) throw ShapeError(std::string("\"") + key + "\" is out of range");
  return static_cast<int>(value);
}

// A missing coordinate counts as 0, so a vertex may leave out `z`.
float ReadFloat(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return 0;
  if (!it->is_number()) throw ShapeError(std::string("a vertex's \"") + key + "\" is not a number");
  return it->get<float>();
}

const json* ReadArray(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) throw ShapeError(std::string("\"") + key + "\" is not an array");
  // The pointer refers into `object`, which must outlive its use. Null stands for a missing key or
  // a null value, which the piece readers treat as an empty list and `ChapterLevels` as an error.
  return &*it;
}

TangramPieceData ReadPiece(const json& record) {
  if (!record.is_object()) throw ShapeError("a piece is not an object");
  TangramPieceData piece;
  if (const json* vertexs = ReadArray(record, "vertexs")) {
    // The size is tested before the loop, so an oversized list is refused without being copied.
    if (vertexs->size() > static_cast<std::size_t>(kMaxVertices)) throw ShapeError("a piece has too many vertices");
    for (const json& v : *vertexs) {
      if (!v.is_object()) throw ShapeError("a vertex is not an object");
      piece.vertexs.push_back({ReadFloat(v, "x"), ReadFloat(v, "y"), ReadFloat(v, "z")});
    }
  }
  if (const json* triangles = ReadArray(record, "triangles")) {
    if (triangles->size() > static_cast<std::size_t>(3 * kMaxVertices)) throw ShapeError("a piece has too many triangles");
    for (const json& t : *triangles) {
      if (!t.is_number_integer()) throw ShapeError("a triangle index is not a whole number");
      const auto value = t.get<long long>();
      if (value < INT32_MIN || value > INT32_MAX) throw ShapeError("a triangle index is out of range");
      piece.triangles.push_back(static_cast<int>(value));
    }
  }
  // Only the three stored fields are filled here; a record without vertices yields an empty piece,
  // which `CheckPiece` refuses later.
  piece.centerIndex = ReadInt(record, "centerIndex", 0);
  return piece;
}

std::vector<TangramPieceData> ReadPieces(const json& record, const char* key) {
  std::vector<TangramPieceData> pieces;
  if (const json* list = ReadArray(record, key)) {
    if (list->size() > static_cast<std::size_t>(kMaxPieces)) throw ShapeError(std::string("\"") + key + "\" has too many pieces");
    for (const json& p : *list) pieces.push_back(ReadPiece(p));
  }
  return pieces;
}

LevelData ReadLevelShape(const json& record) {
  if (!record.is_object()) throw ShapeError("the level is not an object");
  LevelData level;
  level.pieces = ReadPieces(record, "pieces");
  level.obstaclePieces = ReadPieces(record, "obstaclePieces");
  level.cellCount = ReadInt(record, "cellCount", 0);
  return level;
}

using ojson = nlohmann::ordered_json;

ojson VectorToJson(const Vector3& v) {
  ojson o = ojson::object();
  // `ordered_json` writes keys in the order they were added, so the order of these assignments is
  // the order in the text.
  o["x"] = v.x;
  o["y"] = v.y;
  o["z"] = v.z;
  return o;
}

// Leaves out the area, the concavity and the outer rectangle, so those have to be computed again
// after reading.
ojson PieceToJson(const TangramPieceData& piece) {
  ojson vertexs = ojson::array();
  for (const Vector3& v : piece.vertexs) vertexs.push_back(VectorToJson(v));
  ojson o = ojson::object();
  o["vertexs"] = std::move(vertexs);
  o["triangles"] = piece.triangles;
  o["centerIndex"] = piece.centerIndex;
  return o;
}

ojson PiecesToJson(const std::vector<TangramPieceData>& pieces) {
  ojson list = ojson::array();
  for (const TangramPieceData& p : pieces) list.push_back(PieceToJson(p));
  return list;
}

}  // namespace

// `error` is written on failure alone, so text from an earlier call stays in it after a success.
std::optional<LevelData> ReadLevel(const nlohmann::json& record, std::string* error) {
  try {
    LevelData level = ReadLevelShape(record);
    if (std::string why = CheckLevel(level); !why.empty()) {
      if (error) *error = why;
      return std::nullopt;
    }
    return level;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::optional<LevelData> ParseLevel(std::string_view text, std::string* error) {
  // With `false` for exceptions, malformed text comes back as a discarded value, which has to be
  // tested before the record is used.
  json record = json::parse(text, nullptr, false);
  if (record.is_discarded()) {
    if (error) *error = "the level is not JSON";
    return std::nullopt;
  }
  return ReadLevel(record, error);
}

namespace {

// The chapter's object and its level array, or the reason it is no chapter.
const json* ChapterLevels(const json& doc, int& chapterIndex, std::string& error) {
  if (doc.is_discarded()) {
    error = "the chapter is not JSON";
    return nullptr;
  }
  if (!doc.is_object()) {
    error = "the chapter is not a JSON object";
    return nullptr;
  }
  try {
    chapterIndex = ReadInt(doc, "chapterIndex", 0);
    const json* levels = ReadArray(doc, "levels");
    // A missing or null array is an error, but an empty one is accepted as a chapter without
    // levels.
    if (levels == nullptr) error = "the chapter has no \"levels\" array";
    return levels;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace

std::optional<ParsedChapter> ParseChapter(std::string_view text, std::vector<std::string>* errors) {
  // `levels` points into `doc`, so the document has to stay alive until the loop is done.
  const json doc = json::parse(text, nullptr, false);
  ParsedChapter chapter;
  std::string error;
  const json* levels = ChapterLevels(doc, chapter.chapterIndex, error);
  if (levels == nullptr) {
    if (errors) errors->push_back(error);
    return std::nullopt;
  }
  for (const json& record : *levels) {
    std::string why;
    // A refused level still takes its place as an empty entry, so positions match the file. If the
    // second of three records is bad, the result has three entries, the middle one empty, and the
    // message begins with "level 1".
    chapter.levels.push_back(ReadLevel(record, &why));
    if (!chapter.levels.back() && errors) errors->push_back("level " + std::to_string(chapter.levels.size() - 1) + ": " + why);
  }
  return chapter;
}

// Stricter than `ParseChapter` in giving up at the first malformed record, but looser in not
// calling `CheckLevel`; a caller that needs the limits kept must check the levels itself.
std::optional<TangramChapterData> ReadChapterFile(std::string_view text, std::string* error) {
  const json doc = json::parse(text, nullptr, false);
  TangramChapterData chapter;
  std::string why;
  const json* levels = ChapterLevels(doc, chapter.chapterIndex, why);
  if (levels == nullptr) {
    if (error) *error = why;
    return std::nullopt;
  }
  try {
    for (const json& record : *levels) chapter.levels.push_back(ReadLevelShape(record));
  } catch (const std::exception& e) {
    // The failing record has not been appended, so the current size is its index. In
    // `ParseChapter` the entry is already in the list, hence the − 1 there.
    if (error) *error = "level " + std::to_string(chapter.levels.size()) + ": " + e.what();
    return std::nullopt;
  }
  return chapter;
}

nlohmann::ordered_json LevelToJson(const LevelData& level) {
  ojson o = ojson::object();
  o["pieces"] = PiecesToJson(level.pieces);
  o["obstaclePieces"] = PiecesToJson(level.obstaclePieces);
  o["cellCount"] = level.cellCount;
  return o;
}

// Puts one level on a line, with a comma after all but the last. An empty chapter gives an empty
// array, which is still valid JSON.
std::string WriteChapter(const TangramChapterData& chapter) {
  std::string text = "{\"chapterIndex\":" + std::to_string(chapter.chapterIndex) + ",\"levels\":[\n";
  for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
    text += LevelToJson(chapter.levels[i]).dump();
    text += i + 1 < chapter.levels.size() ? ",\n" : "\n";
  }
  text += "]}\n";
  return text;
}

}  // namespace Tangram
