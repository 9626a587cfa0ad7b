// The random level generator and its conversions.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_generator.h"
#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram {
namespace {

using Gen = TangramLevelGenerator;

// Undoes the storage of a piece, whose vertices are kept relative to the middle of its centre
// cell. The index splits into column (index % cells) and row (index / cells), and 0.5 leads to the
// cell's middle: index 55 gives (5.5, 5.5), so a stored (-5.5, -5.5) comes back as (0, 0). `cells`
// must be the grid width the piece was stored with.
std::vector<Vector3> Absolute(const TangramPieceData& p, int cells = 10) {
  std::vector<Vector3> out;
  const Vector3 c(static_cast<float>(p.centerIndex % cells) + 0.5f, static_cast<float>(p.centerIndex / cells) + 0.5f, 0);
  for (const Vector3& v : p.vertexs) out.push_back(v + c);
  return out;
}

TEST(TangramGeneratorTest, OnePieceIsTheWholeGridCentredRightOfAndAboveTheMiddle) {
  RandomSource random(5);
  Gen gen(random);
  // Counts below one are not refused: 0 and -3 give the same single piece as 1.
  for (int pieces : {1, 0, -3}) {
    TangramChapterData chapter = gen.generate(pieces, 3);
    ASSERT_EQ(chapter.levels.size(), 3u);
    for (const LevelData& level : chapter.levels) {
      ASSERT_EQ(level.pieces.size(), 1u);
      EXPECT_EQ(level.pieces[0].centerIndex, 55);  // column 5, row 5
      EXPECT_EQ(level.cellCount, 10);
      EXPECT_EQ(Absolute(level.pieces[0]), (std::vector<Vector3>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    }
  }
}

TEST(TangramGeneratorTest, LevelsTileTheGrid) {
  for (int pieces : {2, 5, 9, 16}) {
    // Each piece count has its own seed, so a failing count can be run alone and still draws the
    // same levels.
    RandomSource random(static_cast<std::uint64_t>(100 + pieces));
    Gen gen(random);
    Gen::Report report;
    TangramChapterData chapter = gen.generate(pieces, 10, 2000, &report);
    ASSERT_EQ(chapter.levels.size(), 10u) << pieces;
    EXPECT_FALSE(report.gaveUp);
    EXPECT_EQ(report.successes, 10);
    // An attempt ends as a success or as a failure, with no third kind left uncounted.
    EXPECT_EQ(report.attempts, report.successes + report.failures);
    for (const LevelData& level : chapter.levels) {
      ASSERT_EQ(level.pieces.size(), static_cast<std::size_t>(pieces));
      EXPECT_EQ(Gen::CheckTiling(level), "") << pieces;
      EXPECT_EQ(CheckLevel(level), "") << pieces;
    }
  }
}

TEST(TangramGeneratorTest, TheSameSeedGivesTheSameChapter) {
  // Two separate sources with one seed, because a source that has already been drawn from would
  // not start the second chapter at the same point. The chapters are compared as written text, so
  // whatever WriteChapter puts out has to match.
  RandomSource a(77), b(77), c(78);
  const std::string first = WriteChapter(Gen(a).generate(7, 5));
  EXPECT_EQ(first, WriteChapter(Gen(b).generate(7, 5)));
  EXPECT_NE(first, WriteChapter(Gen(c).generate(7, 5)));
}

TEST(TangramGeneratorTest, AChapterThatCannotFillIsGivenUpAndReported) {
  RandomSource random(1);
  Gen gen(random);
  Gen::Report report;
  // A hundred and fifty pieces cannot survive the snap to a 10 × 10 grid.
  TangramChapterData chapter = gen.generate(150, 2, 5, &report);
  // Giving up is reported through the flag and the counts, while the chapter itself just comes
  // back empty. With no level succeeding, the limit of 5 ends the run after exactly five attempts.
  EXPECT_TRUE(chapter.levels.empty());
  EXPECT_TRUE(report.gaveUp);
  EXPECT_EQ(report.attempts, 5);
  EXPECT_EQ(report.failures, 5);
}

// The polygon is cleaned in place. In the spike, (2, 0) → (3, 0) → (2, 0) turns by a zero cross
// product just like a straight vertex, so the tip has to go and then the doubled (2, 0) as well.
// Points that would leave no area are a failure, and the list then stays as it came in.
TEST(TangramGeneratorTest, DeleteUnneededPositions) {
  struct Case {
    const char* name;
    std::vector<Vector3> in;
    std::vector<Vector3> out;
    bool ok;
  };
  const Case cases[] = {
      {"a straight vertex", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
      {"a repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
      {"a spike doubling back", {{0, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
      {"a clean square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
      {"three points on a line", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, false},
  };
  for (const Case& c : cases) {
    std::vector<Vector3> v = c.in;
    std::vector<std::string> logged;
    EXPECT_EQ(Gen::deleteUnNeededPos(v, [&](const std::string& line) { logged.push_back(line); }), c.ok) << c.name;
    EXPECT_EQ(v, c.out) << c.name;
    if (!c.ok) {
      // Comparing the whole list also pins that the failure logs this one line and nothing more.
      EXPECT_EQ(logged, std::vector<std::string>{"================error3"}) << c.name;
    }
  }
}

// The centre cell comes from the middle of the bounding box, halves going up, and not from the
// mean of the vertices. The triangle spans x 2 to 6 and y 0 to 3, middle (4, 1.5), hence column 4,
// row 2 and index 24. The top-right cell's middle of 9.5 would go up to 10, outside the grid, and
// is held at 9.
TEST(TangramGeneratorTest, ComputeVertexsKeepsTheCentreCellInsideTheGrid) {
  const struct {
    std::vector<Vector3> absolute;
    int centerIndex;
  } cases[] = {
      {{{9, 9}, {10, 9}, {10, 10}, {9, 10}}, 99},  // the top-right cell: moved back by one
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 11},      // right of and above the middle
      {{{2, 0}, {6, 0}, {6, 3}}, 24},
  };
  for (const auto& c : cases) {
    TangramPieceData piece;
    piece.vertexs = c.absolute;
    ASSERT_TRUE(Gen::computeVertexs(piece));
    EXPECT_EQ(piece.centerIndex, c.centerIndex);
    EXPECT_EQ(Absolute(piece), c.absolute);
    // A polygon of n vertices gives n - 2 triangles of three indices each, so the four-cornered
    // cells store 6 and the triangle 3.
    EXPECT_EQ(piece.triangles.size(), 3 * (c.absolute.size() - 2));
  }
  // Two points are refused before the triangles are touched: the marker 7 must still be there
  // afterwards.
  TangramPieceData broken;
  broken.vertexs = {{1, 1}, {2, 2}};
  broken.triangles = {7};
  EXPECT_FALSE(Gen::computeVertexs(broken));
  EXPECT_EQ(broken.triangles, std::vector<int>{7});
}

// Builds a level from polygons in grid coordinates, storing each one relative to its centre cell.
// The polygons are not checked against each other, so tests can hand in gaps and overlaps on
// purpose.
LevelData StoredLevel(const std::vector<std::vector<Vector3>>& absolutes) {
  LevelData level;
  level.cellCount = 10;
  for (const auto& a : absolutes) {
    TangramPieceData p;
    p.vertexs = a;
    EXPECT_TRUE(Gen::computeVertexs(p));
    level.pieces.push_back(p);
  }
  return level;
}

TEST(TangramGeneratorTest, ConversionSnapsAndSharesVertices) {
  // The right piece's corner at (5.4, 3.7) lies on the left piece's edge, which lacks it.
  LevelData level = StoredLevel({{{0, 0}, {5.4f, 0}, {5.4f, 10}, {0, 10}},
                                 {{5.4f, 0}, {10, 0}, {10, 10}, {5.4f, 10}, {5.4f, 3.7f}}});
  ASSERT_TRUE(Gen::convertLevelData(level));
  std::vector<Vector3> left = Absolute(level.pieces[0]);
  EXPECT_EQ(left.size(), 4u) << "the shared vertex snapped onto a straight line and went";
  for (const Vector3& v : left) {
    // Equal to its own floor means a whole number, which is what the snap promises for both
    // coordinates.
    EXPECT_EQ(v.x, std::floor(v.x));
    EXPECT_EQ(v.y, std::floor(v.y));
  }
  EXPECT_EQ(left[1], Vector3(5, 0, 0));
  EXPECT_EQ(Gen::CheckTiling(level), "");
  // On a slanted edge the shared vertex stays a corner of both after the snap, so they still
  // meet along it.
  LevelData slanted = StoredLevel({{{0, 0}, {5.6f, 0}, {4.4f, 10}, {0, 10}},
                                   {{5.6f, 0}, {10, 0}, {10, 10}, {4.4f, 10}, {5.156f, 3.7f}}});
  ASSERT_TRUE(Gen::convertLevelData(slanted));
  left = Absolute(slanted.pieces[0]);
  // (5.156, 3.7) lies on the slanted edge and ends at (5, 3), so the snap goes down here and not
  // to the nearest corner. The edge itself now runs from (5, 0) to (4, 10) and passes y 3 at x
  // 4.7. Had the left piece not taken the vertex over, a gap of area 1.5 would open between the
  // two.
  EXPECT_NE(std::find(left.begin(), left.end(), Vector3(5, 3, 0)), left.end());
  const std::vector<Vector3> right = Absolute(slanted.pieces[1]);
  EXPECT_NE(std::find(right.begin(), right.end(), Vector3(5, 3, 0)), right.end());
  EXPECT_EQ(Gen::CheckTiling(slanted), "");
}

TEST(TangramGeneratorTest, AFailedConversionLeavesTheLevelBitForBit) {
  // A sliver that snaps to three points on one line.
  LevelData level = StoredLevel({{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.5f}, {5.5f, 0.5f}, {0, 0.2f}},
                                 {{0, 0.2f}, {5.5f, 0.5f}, {0, 0.5f}}});
  const LevelData before = level;
  std::vector<std::string> logged;
  EXPECT_FALSE(Gen::convertLevelData(level, 10, [&](const std::string& line) { logged.push_back(line); }));
  // The whole level is compared, so work done on one piece before another fails must not show. The
  // sliver's y values 0.2, 0.5 and 0.5 all drop to 0, which leaves it without area.
  EXPECT_TRUE(level.SameStored(before));
  EXPECT_NE(std::find(logged.begin(), logged.end(), "================error3"), logged.end());
}

TEST(TangramGeneratorTest, TheTilingCheckFindsGapsFlipsAndOverlaps) {
  EXPECT_EQ(Gen::CheckTiling(StoredLevel({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}})), "");
  const LevelData gap = StoredLevel({{{0, 0}, {10, 0}, {10, 9}, {0, 9}}});
  EXPECT_NE(Gen::CheckTiling(gap).find("cover"), std::string::npos);
  LevelData flipped = StoredLevel({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
  // Only the vertex order is turned round; the outline still covers the full grid, so the winding
  // alone has to be reported.
  std::reverse(flipped.pieces[0].vertexs.begin(), flipped.pieces[0].vertexs.end());
  EXPECT_NE(Gen::CheckTiling(flipped).find("counter-clockwise"), std::string::npos);
  // Two pieces of the right total area that overlap and leave a hole.
  const LevelData overlapping = StoredLevel({{{0, 0}, {6, 0}, {6, 10}, {0, 10}}, {{4, 0}, {8, 0}, {8, 10}, {4, 10}}});
  // The areas are 60 and 40, which add up to the grid's 100, though x 4 to 6 is covered twice and
  // x 8 to 10 not at all. Comparing the sum of areas would therefore not be enough.
  EXPECT_NE(Gen::CheckTiling(overlapping), "");
  // Two shapes joined at a point: (9, 4) lies on the edge from (9, 2) to (9, 7).
  const LevelData pinched = StoredLevel({{{0, 0}, {9, 4}, {8, 1}, {9, 2}, {9, 7}}});
  // This outline also leaves much of the grid bare, yet the message has to name the self-touch.
  EXPECT_NE(Gen::CheckTiling(pinched).find("touches itself"), std::string::npos);
  const LevelData offCorner = StoredLevel({{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5.5f}}});
  // The square covers the grid exactly; what is wrong is the vertex at y 5.5, between two cell
  // corners.
  EXPECT_NE(Gen::CheckTiling(offCorner).find("corners"), std::string::npos);
}

// Returns the index of the first vertex that is not a strict left turn, or -1 if there is none,
// for polygons given counter-clockwise. The neighbours wrap round: in the third case vertex 0 is
// judged with the last point (0, 0) before it, and (1, 1) × (1, -1) = -2 is a right turn.
TEST(TangramGeneratorTest, ConcaveVerticesAreFoundInTheirOrder) {
  EXPECT_EQ(Gen::findConcaveIndex({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), -1);
  EXPECT_EQ(Gen::findConcaveIndex({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 3);
  EXPECT_EQ(Gen::findConcaveIndex({{1, 1}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}), 0);  // the reflex vertex is the first
  EXPECT_EQ(Gen::findConcaveIndex({{0, 0}, {1, 0}, {2, 0}, {2, 2}}), 1);             // a straight vertex counts
}

}  // namespace
}  // namespace Tangram
