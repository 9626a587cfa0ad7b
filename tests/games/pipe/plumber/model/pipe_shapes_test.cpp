// The five shapes: openings and picture angles per front, turning, and fronts found by openings.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/pipe/plumber/model/pipe.h"

namespace {

using namespace Plumber;
using D = Direction;

// Expected values for one shape. Fronts count from 1 and the vectors from 0, so front f is found
// at index f - 1.
struct ShapeCase {
  int number;
  PipeKind kind;
  std::vector<std::vector<D>> openings;  // fronts 1 to 4, in table order
  // Compared as they are, without reducing full turns: the straight's second front must give -90,
  // while the elbow's gives 270, although both show the same picture angle.
  std::vector<float> angles;
};

// The end pipes list their fronts as east, west, south, north, which is not a turning order, so
// one front further is not a quarter turn for shapes 1 and 2. The straight's fronts 3 and 4 repeat
// the openings of 1 and 2 with other angles.
const ShapeCase kShapes[] = {
    {1, PipeKind::First, {{D::East}, {D::West}, {D::South}, {D::North}}, {180, 0, 90, 270}},
    {2, PipeKind::Last, {{D::East}, {D::West}, {D::South}, {D::North}}, {180, 0, 90, 270}},
    {3, PipeKind::Normal, {{D::East, D::West}, {D::South, D::North}, {D::East, D::West}, {D::South, D::North}},
     {0, -90, -180, -270}},
    {4, PipeKind::Normal, {{D::East, D::South}, {D::West, D::South}, {D::West, D::North}, {D::East, D::North}},
     {0, 270, 180, 90}},
    {5, PipeKind::Normal,
     {{D::South, D::East, D::West}, {D::North, D::West, D::South}, {D::North, D::East, D::West},
      {D::North, D::East, D::South}},
     {0, 270, 180, 90}},
};

TEST(PipeShapes, OpeningsAndAnglesOfEveryFront) {
  for (const ShapeCase& c : kShapes) {
    BasePipe pipe;
    ASSERT_TRUE(MakePipe(c.number, pipe)) << c.number;
    EXPECT_EQ(pipe.EPipeType(), c.kind) << c.number;
    EXPECT_EQ(pipe.FrontCount(), 4);
    EXPECT_EQ(pipe.CurrentFront(), 1);
    // A new pipe has no solution yet; -1 marks the target as unset.
    EXPECT_EQ(pipe.TargetFront(), -1);
    for (int front = 1; front <= 4; ++front) {
      // The order of the openings is compared too, not just the set.
      EXPECT_EQ(pipe.GetDirections(front), c.openings[static_cast<size_t>(front - 1)])
          << "shape " << c.number << " front " << front;
      EXPECT_FLOAT_EQ(pipe.GetFrontAngle(front), c.angles[static_cast<size_t>(front - 1)]);
    }
  }
  BasePipe none;
  // Numbers on either side of 1 to 5 are refused through the return value, so callers have to look
  // at it.
  EXPECT_FALSE(MakePipe(0, none));
  EXPECT_FALSE(MakePipe(6, none));
}

// The three normal shapes turn a quarter clockwise per front; the angle convention of the
// pictures (positive is counter-clockwise) must agree with the openings.
TEST(PipeShapes, NormalFrontsAreQuarterTurnsClockwise) {
  auto clockwise = [](D d) {
    switch (d) {
      case D::North: return D::East;
      case D::East: return D::South;
      case D::South: return D::West;
      case D::West: return D::North;
    }
    // Reached only by a value outside the four directions.
    return d;
  };
  for (int number = 3; number <= 5; ++number) {
    BasePipe pipe;
    MakePipe(number, pipe);
    for (int front = 1; front <= 4; ++front) {
      std::vector<D> turned;
      for (D d : pipe.GetDirections(front)) turned.push_back(clockwise(d));
      // Wraps round: front 1 gives 2, and front 4 gives 4 % 4 + 1 = 1.
      const int next = front % 4 + 1;
      std::vector<D> expected = pipe.GetDirections(next);
      // Both lists are sorted because the table order differs from the turned order. Tee front 1
      // (south, east, west) turns into west, south, north, while front 2 is listed as north, west,
      // south.
      std::sort(turned.begin(), turned.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(turned, expected) << number << " front " << front;
    }
  }
}

TEST(PipeShapes, NextFrontCyclesThroughFour) {
  BasePipe straight = StraightPipe();
  straight.CurrentFront(3);
  std::vector<int> seen;
  // NextFront moves the pipe as well as returning the new front; otherwise the four calls would
  // give the same number.
  for (int i = 0; i < 4; ++i) seen.push_back(straight.NextFront());
  EXPECT_EQ(seen, (std::vector<int>{4, 1, 2, 3}));
  // Front 4 opens the same way, but the lowest matching front is returned.
  EXPECT_EQ(straight.GetFrontByDirections({D::North, D::South}), 2);
}

TEST(PipeShapes, FrontByDirectionsIgnoresOrder) {
  struct Case { int number; std::vector<D> directions; int front; };
  // A match needs exactly the same openings. East and west are part of a tee's front 1, and east
  // alone is part of a straight's, yet both give -1.
  const Case cases[] = {
      {3, {D::West, D::East}, 1}, {3, {D::North, D::South}, 2}, {4, {D::East, D::South}, 1},
      {4, {D::North, D::West}, 3}, {5, {D::East, D::West, D::North}, 3}, {1, {D::South}, 3},
      {2, {D::North}, 4}, {4, {D::East, D::West}, -1}, {3, {D::East}, -1}, {5, {D::East, D::West}, -1},
  };
  for (const Case& c : cases) {
    BasePipe pipe;
    MakePipe(c.number, pipe);
    EXPECT_EQ(pipe.GetFrontByDirections(c.directions), c.front) << c.number;
  }
}

TEST(PipeShapes, ConnectDirectionsAreTheOpposites) {
  BasePipe elbow = ElbowPipe();
  // Front 1 opens east and south, so the neighbours have to open west and north, in that same
  // order.
  EXPECT_EQ(elbow.GetConnectDirections(), (std::vector<D>{D::West, D::North}));
  BasePipe end = SourcePipe();
  EXPECT_FLOAT_EQ(end.GetFrontAngle(1), 180);
  EXPECT_FLOAT_EQ(end.GetFrontAngle(2), 0);
  // The setter accepts a front that the table lacks; the lookup then gives an empty list.
  end.CurrentFront(9);
  EXPECT_TRUE(end.GetConnectDirections().empty());
}

TEST(PipeShapes, KindsAndCopies) {
  BasePipe source = SourcePipe();
  EXPECT_TRUE(source.IsSource() && source.IsEndPipe() && !source.IsNormal());
  BasePipe copy = source.Clone();
  copy.CurrentFront(3);
  // Turning the clone must leave the original at front 1.
  EXPECT_EQ(source.CurrentFront(), 1);
  EXPECT_EQ(copy.GetDirections(3), (std::vector<D>{D::South}));
  EXPECT_TRUE(DestinationPipe().IsDestination());
}

TEST(GridOffsets, TextFormsAndMaps) {
  EXPECT_EQ(GridOffset::East.ToString(), "东");
  EXPECT_EQ(GridOffset::West.ToString(), "西");
  EXPECT_EQ(GridOffset::South.ToString(), "南");
  EXPECT_EQ(GridOffset::North.ToString(), "北");
  // An offset that is not one step in a direction has no name.
  EXPECT_EQ(GridOffset(2, 0).ToString(), "");
  EXPECT_EQ(GridOffset(1, 0), GridOffset::East);
  // Equal offsets must hash alike, or a hash map would miss a key built from coordinates.
  EXPECT_EQ(GridOffsetHash()(GridOffset(1, 0)), GridOffsetHash()(GridOffset::East));
  // Checks that the two maps are inverse to each other and that opposites cancel: east (1, 0)
  // leads to west, whose offset must be (-1, 0).
  for (const auto& [offset, direction] : GridOffset::RelationPoints()) {
    EXPECT_EQ(GridOffset::RelationDirections().at(direction), offset);
    const D opposite = GridOffset::OppositeDirection().at(direction);
    const GridOffset back = GridOffset::RelationDirections().at(opposite);
    EXPECT_EQ(back.X, -offset.X);
    EXPECT_EQ(back.Y, -offset.Y);
  }
}

}  // namespace
