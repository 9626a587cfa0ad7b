// The overlap judgement of a dropped piece, stage by stage.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_overlap.h"
#include "tests/games/shapes/tangram/tangram_test_support.h"

namespace Tangram {
namespace {

using testing::PlacedPiece;
using testing::Rect;

class TangramOverlapTest : public ::testing::Test {
 protected:
  TangramAreaUtils area = testing::UnitArea();
  RandomSource random{7};
  TangramOverlap overlap{area, random};
};

TEST_F(TangramOverlapTest, PiecesSharingAnEdgeOrACornerDoNotOverlap) {
  const std::vector<std::vector<TangramPiece>> layouts = {
      {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece(Rect(2, 0, 4, 2), 1)},                           // a whole edge
      {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece(Rect(2, 2, 4, 4), 1)},                           // a corner
      {PlacedPiece(Rect(0, 0, 4, 2), 0), PlacedPiece(Rect(1, 2, 3, 3), 1)},                           // part of an edge
      {PlacedPiece({{0, 0}, {2, 0}, {2, 2}}, 0), PlacedPiece({{0, 0}, {2, 2}, {0, 2}}, 1)},           // a diagonal
      {PlacedPiece(Rect(8, 8, 10, 10), 0), PlacedPiece(Rect(0, 0, 1, 10), 1)},                        // on the border
  };
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    EXPECT_EQ(overlap.checkCollision(layouts[i], 1), TangramOverlap::COLLISION_NO) << i;
    EXPECT_EQ(overlap.checkCollision(layouts[i], 0), TangramOverlap::COLLISION_NO) << i;
  }
}

TEST_F(TangramOverlapTest, AnEdgeThroughTwoCornersAndTheInsideIsCaughtByItsContacts) {
  // The dropped triangle's first edge runs from (−1, −1) to (3, 3), through the corners of the
  // placed square: four touches and no crossing, its 30 % point inside the square.
  std::vector<TangramPiece> pieces = {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece({{-1, -1}, {3, 3}, {-1, 3}}, 1)};
  EXPECT_EQ(overlap.checkEdgeContacts(pieces, 1), 0);
  EXPECT_EQ(overlap.checkCollision(pieces, 1), 0);
}

TEST_F(TangramOverlapTest, AnExactCoverIsRefusedThoughNoEdgeCrossesAndNoVertexIsInside) {
  std::vector<TangramPiece> pieces = {PlacedPiece(Rect(3, 3, 5, 5), 0), PlacedPiece(Rect(3, 3, 5, 5), 1)};
  EXPECT_EQ(overlap.checkEdgeContacts(pieces, 1), TangramOverlap::COLLISION_NO);
  EXPECT_EQ(overlap.checkTranglesCollision(pieces, 1), TangramOverlap::COLLISION_NO);
  EXPECT_EQ(overlap.checkInside(pieces, 1), TangramOverlap::COLLISION_NO);
  // The inner points of its triangles lie inside the other, and it lies over it exactly.
  EXPECT_EQ(overlap.checkPointInside(pieces, 1), 0);
  EXPECT_EQ(overlap.checkOverAll(pieces, 1), 0);
  EXPECT_EQ(overlap.checkCollision(pieces, 1), 0);
}

TEST_F(TangramOverlapTest, AnObstacleWithTheDroppedPiecesNumberStillCounts) {
  // Obstacles are numbered among themselves: obstacle 0 sits at list position 1. The over
  // stage must see a piece numbered 0 lying exactly on it; told apart by number it would skip it.
  std::vector<TangramPiece> pieces = {PlacedPiece(Rect(3, 3, 5, 5), 0), PlacedPiece(Rect(3, 3, 5, 5), 0, true)};
  EXPECT_TRUE(overlap.checkOver(pieces, 0, 1));
  EXPECT_TRUE(overlap.checkOver(pieces, 1, 0));
  EXPECT_FALSE(overlap.checkOver(pieces, 0, 0));
  EXPECT_EQ(overlap.checkOverAll(pieces, 0), 1);
  EXPECT_EQ(overlap.checkCollision(pieces, 0), 1);
}

TEST_F(TangramOverlapTest, EachStageFindsItsOwnKindOfOverlap) {
  const struct {
    const char* name;
    std::vector<Vector3> placed, dropped;
    int stage;  // the first stage that finds it
  } cases[] = {
      {"edges crossing", Rect(0, 0, 2, 2), Rect(1, 1, 3, 3), 1},
      {"a small triangle inside a large square", Rect(0, 0, 4, 4), {{0.5f, 2.5f}, {1, 2.5f}, {0.5f, 3}}, 3},
      {"a square inside another, touching it from inside", Rect(0, 0, 4, 4), Rect(0, 0, 2, 2), 3},
  };
  for (const auto& c : cases) {
    std::vector<TangramPiece> pieces = {PlacedPiece(c.placed, 0), PlacedPiece(c.dropped, 1)};
    const int found[] = {overlap.checkEdgeContacts(pieces, 1), overlap.checkTranglesCollision(pieces, 1),
                         overlap.checkPointInside(pieces, 1), overlap.checkInside(pieces, 1), overlap.checkOverAll(pieces, 1),
                         overlap.checkSideInside(pieces, 1)};
    int first = 0;
    while (first < 6 && found[first] == TangramOverlap::COLLISION_NO) ++first;
    EXPECT_EQ(first + 1, c.stage) << c.name;
    EXPECT_EQ(overlap.checkCollision(pieces, 1), 0) << c.name;
  }
  // The vertices of a small triangle lie inside the larger piece.
  std::vector<TangramPiece> inside = {PlacedPiece(Rect(0, 0, 4, 4), 0), PlacedPiece({{0.5f, 2.5f}, {1, 2.5f}, {0.5f, 3}}, 1)};
  EXPECT_EQ(overlap.checkInside(inside, 1), 0);
}

TEST_F(TangramOverlapTest, OverlapWinsOverLeavingTheGrid) {
  std::vector<TangramPiece> pieces = {PlacedPiece(Rect(8, 8, 10, 10), 0), PlacedPiece(Rect(9, 9, 11, 11), 1)};
  EXPECT_EQ(overlap.checkCollision(pieces, 1), 0);
  std::vector<TangramPiece> alone = {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece(Rect(9, 9, 11, 11), 1)};
  EXPECT_EQ(overlap.checkCollision(alone, 1), TangramOverlap::COLLISION_EDGE);
  std::vector<TangramPiece> below = {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece(Rect(4, -0.5f, 5, 1), 1)};
  EXPECT_EQ(overlap.checkCollision(below, 1), TangramOverlap::COLLISION_EDGE);
}

TEST_F(TangramOverlapTest, PiecesInTheSelectionAreaAreSkippedByTheContactStage) {
  std::vector<TangramPiece> crossing = {PlacedPiece(Rect(0, 0, 2, 2), 0), PlacedPiece(Rect(1, 1, 3, 3), 1)};
  crossing[0].selectAreaPos = crossing[0].position;  // "in the selection area"
  EXPECT_EQ(overlap.checkEdgeContacts(crossing, 1), TangramOverlap::COLLISION_NO);
  EXPECT_EQ(overlap.checkTranglesCollision(crossing, 1), 0);  // the triangle stage still tests it
}

TEST_F(TangramOverlapTest, TheOverStageNeverPicksTheLastOfSeveralTriangles) {
  // B is an L; A's four vertices all lie on B's outline. A's first triangle lies inside B, its
  // second reaches into the missing corner. Whatever the seed, only the first is picked.
  const std::vector<Vector3> l = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  for (int order = 0; order < 2; ++order) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      RandomSource r(seed);
      TangramOverlap judge(area, r);
      std::vector<TangramPiece> pieces = {PlacedPiece({{0, 0}, {4, 0}, {4, 2}, {2, 4}}, 0), PlacedPiece(l, 1)};
      pieces[0].pieceData.triangles = order == 0 ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 3, 0, 1, 2};
      EXPECT_EQ(judge.checkOver(pieces, 0, 1), order == 0) << "seed " << seed;
    }
  }
}

TEST_F(TangramOverlapTest, TheShadowHidesBeyondHalfACellOffTheGrid) {
  TangramPiece piece = PlacedPiece(Rect(0, 0, 1, 1), 0);
  piece.pieceData.vertexs = Rect(-0.5f, -0.5f, 0.5f, 0.5f);
  setPieceOutRectangle(piece.pieceData);
  piece.shadowPosition = {10.0f, 5.5f, 0};  // its right side half a cell past the border
  EXPECT_FALSE(overlap.checkOutRectangleOutSideEdge(piece));
  piece.shadowPosition = {10.2f, 5.5f, 0};
  EXPECT_TRUE(overlap.checkOutRectangleOutSideEdge(piece));
  piece.shadowPosition = {0.5f, -0.1f, 0};
  EXPECT_TRUE(overlap.checkOutRectangleOutSideEdge(piece));
}

}  // namespace
}  // namespace Tangram
