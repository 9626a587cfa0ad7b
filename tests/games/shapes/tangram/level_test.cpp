// The chapter records: reading with defaults and refusals, writing, the bounding rectangle.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_level.h"

namespace Tangram {
namespace {

// One unit square piece in cell (col, row) of the grid, its origin at the cell's centre.
std::string SquarePiece(int centerIndex) {
  // Any index is written as it comes, so -1 and 100 can be passed in to provoke a refusal. The
  // text is a single piece object; callers wrap it in {"pieces":[ ... ]} themselves. Vertices run
  // counter-clockwise and the two triangles share the diagonal from vertex 0 to vertex 2.
  return R"({"vertexs":[{"x":-0.5,"y":-0.5,"z":0},{"x":0.5,"y":-0.5,"z":0},{"x":0.5,"y":0.5,"z":0},{"x":-0.5,"y":0.5,"z":0}],)"
         R"("triangles":[0,1,2,0,2,3],"centerIndex":)" +
         std::to_string(centerIndex) + "}";
}

TEST(TangramLevelTest, MissingMembersKeepTheirDefaults) {
  std::string error;
  // The unknown member "extra" is passed over and does not refuse the level.
  auto level = ParseLevel(R"({"pieces":[)" + SquarePiece(0) + R"(], "extra": 5})", &error);
  ASSERT_TRUE(level) << error;
  // The stored field stays 0 and only GridSize() puts the default size in its place, so code that
  // needs the real grid width must ask GridSize().
  EXPECT_EQ(level->cellCount, 0);
  EXPECT_EQ(level->GridSize(), OLD_CELL_COUNT);  // plays on 10 × 10
  EXPECT_TRUE(level->obstaclePieces.empty());
  ASSERT_EQ(level->pieces.size(), 1u);
  EXPECT_EQ(level->pieces[0].vertexs.size(), 4u);
  EXPECT_FALSE(level->pieces[0].isObstacle);
  EXPECT_EQ(level->pieces[0].area, 0);
  // z may be missing too.
  auto noZ = ParseLevel(R"({"pieces":[{"vertexs":[{"x":-0.5,"y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}],"triangles":[0,1,2]}]})", &error);
  ASSERT_TRUE(noZ) << error;
  EXPECT_EQ(noZ->pieces[0].centerIndex, 0);
}

TEST(TangramLevelTest, EveryBadValueIsRefusedWithItsReason) {
  const std::string square = SquarePiece(0);
  // Each text spoils one thing and gives a fragment that its error must contain. Cells of the
  // default 10 × 10 grid run from 0 to 99, so 100 is the first index refused. In the "off the
  // grid" case centerIndex is left at 0, whose cell centre is x = 0.5, so the vertex at -1.5 lands
  // on x = -1, left of the border.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"{", "not JSON"},
      {"[]", "not an object"},
      {R"({"pieces":[]})", "no pieces"},
      {R"({"pieces":5})", "\"pieces\" is not an array"},
      {R"({"pieces":[)" + square + R"(],"cellCount":1})", "cellCount 1"},
      {R"({"pieces":[)" + square + R"(],"cellCount":-3})", "cellCount -3"},
      {R"({"pieces":[)" + square + R"(],"cellCount":"ten"})", "not a whole number"},
      {R"({"pieces":[)" + SquarePiece(100) + "]}", "centerIndex 100"},
      {R"({"pieces":[)" + SquarePiece(-1) + "]}", "centerIndex -1"},
      {R"({"pieces":[{"vertexs":[{"x":0,"y":0},{"x":0.5,"y":0}],"triangles":[0,1,1]}]})", "fewer than three"},
      {R"({"pieces":[{"vertexs":[{"x":-0.5,"y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}],"triangles":[0,1,3]}]})", "triangle index 3"},
      {R"({"pieces":[{"vertexs":[{"x":-0.5,"y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}],"triangles":[0,1]}]})", "not a list of triples"},
      {R"({"pieces":[{"vertexs":[{"x":-0.5,"y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}]}]})", "not a list of triples"},
      {R"({"pieces":[{"vertexs":[{"x":-1.5,"y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}],"triangles":[0,1,2]}]})", "off the grid"},
      {R"({"pieces":[{"vertexs":[{"x":"a","y":-0.5},{"x":0.5,"y":-0.5},{"x":0.5,"y":0.5}],"triangles":[0,1,2]}]})", "not a number"},
      {R"({"pieces":[)" + square + R"(],"obstaclePieces":[{"vertexs":[],"triangles":[]}]})", "obstacle 0"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a reason left by an earlier text cannot satisfy this one.
    std::string error;
    EXPECT_FALSE(ParseLevel(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(TangramLevelTest, AChapterKeepsTheNumbersOfLevelsAfterARefusedOne) {
  // The first level has no pieces and is refused, the second is good. The refused one must leave
  // an empty slot: if it were dropped, the good level would move from index 1 to 0.
  const std::string text = R"({"chapterIndex":3,"levels":[{"pieces":[]},{"pieces":[)" + SquarePiece(5) + "]}]}";
  std::vector<std::string> errors;
  auto chapter = ParseChapter(text, &errors);
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->chapterIndex, 3);
  ASSERT_EQ(chapter->levels.size(), 2u);
  EXPECT_FALSE(chapter->levels[0]);
  ASSERT_TRUE(chapter->levels[1]);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "level 0: the level has no pieces");
  errors.clear();
  // Both refusals report into the same vector, one line each, which is why it was cleared first
  // and holds two at the end.
  EXPECT_FALSE(ParseChapter("", &errors));
  EXPECT_FALSE(ParseChapter(R"({"chapterIndex":1})", &errors));
  EXPECT_EQ(errors.size(), 2u);
}

TEST(TangramLevelTest, WritingKeepsOnlyTheStoredFieldsInTheirOrder) {
  TangramChapterData chapter;
  chapter.chapterIndex = 2;
  LevelData level;
  level.cellCount = 6;
  TangramPieceData piece;
  piece.vertexs = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  piece.triangles = {0, 1, 2};
  piece.centerIndex = 7;
  // These three fields are not stored. They get values other than their defaults here, so that the
  // zeros and the false read back below prove they were left out of the text.
  piece.area = 0.5f;
  piece.horCells = 1;
  piece.isObstacle = true;
  level.pieces.push_back(piece);
  level.obstaclePieces.push_back(piece);
  chapter.levels.push_back(level);
  const std::string text = WriteChapter(chapter);
  EXPECT_EQ(text.find("area"), std::string::npos);
  EXPECT_EQ(text.find("isObstacle"), std::string::npos);
  // find gives the first occurrence, so the key order is checked on the first piece. A missing key
  // on the left gives npos, the largest value, and fails the comparison.
  EXPECT_LT(text.find("\"vertexs\""), text.find("\"triangles\""));
  EXPECT_LT(text.find("\"triangles\""), text.find("\"centerIndex\""));
  EXPECT_LT(text.find("\"pieces\""), text.find("\"obstaclePieces\""));
  EXPECT_LT(text.find("\"obstaclePieces\""), text.find("\"cellCount\""));
  auto back = ReadChapterFile(text, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->chapterIndex, 2);
  ASSERT_EQ(back->levels.size(), 1u);
  // Holds although the original has area 0.5 and the copy has 0, so SameStored must leave the
  // unstored fields out of its comparison.
  EXPECT_TRUE(back->levels[0].SameStored(level));
  EXPECT_EQ(back->levels[0].pieces[0].area, 0);
  EXPECT_EQ(back->levels[0].pieces[0].horCells, 0);
  EXPECT_FALSE(back->levels[0].pieces[0].isObstacle);
}

TEST(TangramLevelTest, TheBoundingRectangleFoldsFromTheFirstVertex) {
  // hor and ver are the expected cell counts. In the last case the vertex at x = 1.2 pushes the
  // rectangle out to the cell edge at 1.5, yet hor is 1: the vertices span 1.7, which holds one
  // whole cell.
  struct Case {
    const char* name;
    std::vector<Vector3> vertexs;
    Vector3 lowerLeft, upperRight;
    int hor, ver;
  };
  const Case cases[] = {
      {"one cell around the origin", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, {-0.5f, -0.5f}, {0.5f, 0.5f}, 1, 1},
      // Wholly left of and below its origin: folding from 0 would reach out to x = 0.5.
      {"left of and below the origin", {{-2.5f, -1.5f}, {-1.5f, -1.5f}, {-1.5f, -0.5f}, {-2.5f, -0.5f}}, {-2.5f, -1.5f}, {-1.5f, -0.5f}, 1, 1},
      {"a triangle with a cut corner", {{-0.5f, -0.5f}, {1.2f, -0.5f}, {-0.5f, 1.5f}}, {-0.5f, -0.5f}, {1.5f, 1.5f}, 1, 2},
  };
  for (const Case& c : cases) {
    TangramPieceData piece;
    piece.vertexs = c.vertexs;
    setPieceOutRectangle(piece);
    // Corners 0 and 2 are opposite ones, lower left and upper right, so together they fix the
    // rectangle. The count is asserted first because both are indexed below.
    ASSERT_EQ(piece.outRectangleVertexs.size(), 4u) << c.name;
    EXPECT_EQ(piece.outRectangleVertexs[0], c.lowerLeft) << c.name;
    EXPECT_EQ(piece.outRectangleVertexs[2], c.upperRight) << c.name;
    EXPECT_EQ(piece.outRectangletriangles.size(), 6u) << c.name;
    EXPECT_EQ(piece.horCells, c.hor) << c.name;
    EXPECT_EQ(piece.verCells, c.ver) << c.name;
  }
  // Only the vertices are set, so the centre must not depend on setPieceOutRectangle having run.
  // Halfway between -2.5 and -1.5 is -2, and between -1.5 and -0.5 it is -1.
  TangramPieceData left;
  left.vertexs = cases[1].vertexs;
  EXPECT_EQ(PieceCenter(left), Vector3(-2, -1, 0));
}

TEST(TangramLevelTest, PolygonAreaByHeronsRule) {
  EXPECT_FLOAT_EQ(PolygonArea({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 100);
  // An L with an inward corner at (1, 1): the 2 × 2 square less a 1 × 1 corner leaves 3. The two
  // points after it enclose nothing and must give 0.
  EXPECT_FLOAT_EQ(PolygonArea({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 3);
  EXPECT_FLOAT_EQ(PolygonArea({{0, 0}, {1, 0}}), 0);
}

}  // namespace
}  // namespace Tangram
