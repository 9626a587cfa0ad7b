// The pieces laid along a path line and their angle tables.
#include <gtest/gtest.h>

#include "games/pathdraw/fill/model/fill_line_pieces.h"

namespace fill {
namespace {

// GetPieceAngles returns two rotations for the step from last to now: the first turns the piece at
// now, the second the piece at last. Reversing a step swaps the pair, and a diagonal step gives 0,
// 0.
TEST(FillLinePiecesTest, PieceAngles) {
  struct Case {
    PiecePoint now, last;
    float a, b;
  };
  const Case cases[] = {
      {{2, 0}, {1, 0}, 0, -180}, {{0, 0}, {1, 0}, -180, 0}, {{0, 2}, {0, 1}, 90, -90},
      {{0, 0}, {0, 1}, -90, 90}, {{1, 1}, {0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    const auto [a, b] = GetPieceAngles(c.now, c.last);
    EXPECT_EQ(a, c.a) << c.now.x << "," << c.now.y;
    EXPECT_EQ(b, c.b) << c.now.x << "," << c.now.y;
  }
}

// The turn is at last, between ll before it and now after it. Each pair of rows swaps now and ll
// and expects the same rotation, so drawing direction does not matter; three equal points are no
// turn and give 0.
TEST(FillLinePiecesTest, CornerAngles) {
  struct Case {
    PiecePoint now, ll, last;
    float rotation;
  };
  const Case cases[] = {
      // One turn for each row of the table, in its order.
      {{1, 1}, {0, 0}, {0, 1}, -180},
      {{0, 0}, {1, 1}, {0, 1}, -180},
      {{0, 1}, {1, 0}, {1, 1}, -270},
      {{1, 0}, {0, 1}, {1, 1}, -270},
      {{1, 0}, {0, 1}, {0, 0}, -90},
      {{0, 1}, {1, 0}, {0, 0}, -90},
      {{0, 0}, {0, 0}, {0, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCornerAngle(c.now, c.ll, c.last), c.rotation) << c.now.x << "," << c.now.y;
}

std::vector<PieceKind> Kinds(const LineFollow& f) {
  std::vector<PieceKind> out;
  for (const auto& p : f.Pieces()) out.push_back(p.kind);
  return out;
}

// One LineFollow is kept throughout, so each update starts from the pieces the previous one left
// and the steps depend on their order.
TEST(FillLinePiecesTest, PiecesFollowTheLine) {
  using K = PieceKind;
  LineFollow f;
  std::vector<PiecePoint> points{{0, 0}};
  EXPECT_TRUE(f.UpdateLine(points));
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::One}));
  EXPECT_FALSE(f.UpdateLine(points));
  points.push_back({1, 0});
  f.UpdateLine(points);
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::Start, K::End}));
  // The step (0,0) to (1,0) gives the pair 0, -180: End takes the first, Start the second.
  EXPECT_EQ(f.Pieces()[0].rotation, -180);
  EXPECT_EQ(f.Pieces()[1].rotation, 0);
  points.push_back({2, 0});  // straight on
  f.UpdateLine(points);
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::Start, K::Middle, K::End}));
  points.push_back({2, 1});  // a turn upwards at (2,0)
  f.UpdateLine(points);
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::Start, K::Middle, K::Angle, K::End}));
  EXPECT_EQ(f.Pieces()[2].at, (PiecePoint{2, 0}));
  EXPECT_EQ(f.Pieces()[3].rotation, 90);
  points.resize(2);  // cut back: a new end at the new last point
  f.UpdateLine(points);
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::Start, K::End}));
  // This cell held a Middle before the cut.
  EXPECT_EQ(f.Pieces()[1].at, (PiecePoint{1, 0}));
  points.resize(1);
  f.UpdateLine(points);
  EXPECT_EQ(Kinds(f), (std::vector<K>{K::One}));
}

TEST(FillLinePiecesTest, ALineThatBeginsWithTwoPointsLaysAStartAndAnEnd) {
  LineFollow f;
  // Both points arrive at once, with no One laid before. The step lowers y, so the pair is -90,
  // 90.
  f.UpdateLine({{3, 3}, {3, 2}});
  EXPECT_EQ(f.Pieces().size(), 2u);
  EXPECT_EQ(f.Pieces()[0].kind, PieceKind::Start);
  EXPECT_EQ(f.Pieces()[0].rotation, 90);
  EXPECT_EQ(f.Pieces()[1].kind, PieceKind::End);
  EXPECT_EQ(f.Pieces()[1].rotation, -90);
  EXPECT_STREQ(PieceName(PieceKind::Middle), "Middle");
}

}  // namespace
}  // namespace fill
