// The tile rules: where a track leads, which tile joins two cells, the rays, the filler table
// and the equality of two levels.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "games/gridlogic/unrollball/model/unrollball_level.h"
#include "games/gridlogic/unrollball/model/unrollball_tiles.h"

namespace UnrollBall {
namespace {

using T = UnrollBallTileType;
using U = UnrollBallLevelUtil;

// Level files store tiles as these numbers, so reordering the enum would change what the stored
// levels mean. Arcs take 2 to 5, rays 6 to 9 and straights 10 and 11.
TEST(UnrollBallTilesTest, TileValuesAreTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(T::PlaceHolder), 1);
  EXPECT_EQ(static_cast<int>(T::CircleLeftTop), 2);
  EXPECT_EQ(static_cast<int>(T::CircleRightBottom), 5);
  EXPECT_EQ(static_cast<int>(T::RayLeft), 6);
  EXPECT_EQ(static_cast<int>(T::RayBottom), 9);
  EXPECT_EQ(static_cast<int>(T::LineVertical), 10);
  EXPECT_EQ(static_cast<int>(T::LineHorizontal), 11);
  EXPECT_EQ(U::ToTileType(7), T::RayRight);
  // Both ends of the range 0 to 11 are valid, and the first number beyond each end is not.
  EXPECT_TRUE(IsTileValue(0) && IsTileValue(11));
  EXPECT_FALSE(IsTileValue(-1) || IsTileValue(12));
}

TEST(UnrollBallTilesTest, PointsCompareByValueAndPrintTheirCells) {
  EXPECT_EQ(Point(2, 3), Point(Point(2, 3)));
  EXPECT_NE(Point(2, 3), Point(3, 2));
  // The hash is x xor y, here 2 ^ 3 = 1. (3, 2) gives 1 too, so a hash container relies on the
  // equality above to tell such points apart.
  EXPECT_EQ(PointHash()(Point(2, 3)), static_cast<std::size_t>(2 ^ 3));
  EXPECT_EQ(Point(1, 2).ToString(), "[Point:x:1,y:2]");
}

TEST(UnrollBallTilesTest, NeighboursAndRaysStepOneCell) {
  const Point c(2, 2);
  // y grows downwards, so Up takes one from y.
  EXPECT_EQ(U::NeighbourPoint(c, UnrollBallDirection::Up), Point(2, 1));
  EXPECT_EQ(U::NeighbourPoint(c, UnrollBallDirection::Down), Point(2, 3));
  EXPECT_EQ(U::NeighbourPoint(c, UnrollBallDirection::Left), Point(1, 2));
  EXPECT_EQ(U::NeighbourPoint(c, UnrollBallDirection::Right), Point(3, 2));
  // The result may lie off the board, so whoever uses it as a cell must check the range first.
  EXPECT_EQ(U::NeighbourPoint(Point(0, 0), UnrollBallDirection::Left), Point(-1, 0)) << "no bounds check";
  EXPECT_EQ(U::RayNextPoint(c, T::RayLeft), Point(1, 2));
  EXPECT_EQ(U::RayNextPoint(c, T::RayRight), Point(3, 2));
  EXPECT_EQ(U::RayNextPoint(c, T::RayTop), Point(2, 1));
  EXPECT_EQ(U::RayNextPoint(c, T::RayBottom), Point(2, 3));
  // A tile that is not a ray points nowhere and gives an empty result instead of a point.
  for (T other : {T::Empty, T::PlaceHolder, T::CircleLeftTop, T::LineVertical}) {
    EXPECT_FALSE(U::RayNextPoint(c, other)) << static_cast<int>(other);
  }
}

// An empty previous means that the track starts in this cell, and an empty next means that it does
// not go on.
struct NextCase {
  T type;
  std::optional<Point> previous;
  std::optional<Point> next;
};

TEST(UnrollBallTilesTest, NextPathPointFollowsEachTile) {
  const Point c(2, 2);
  // An arc looks only at the axis of entry, not at the side. CircleLeftTop at (2, 2) entered from
  // (3, 2) shares its y, so that is a horizontal entry and the track leaves at the top, (2, 1),
  // although the tile is closed on the right. A next point therefore does not prove that the tile
  // fits; the caller has to compare the tile with TileTypeFor.
  const NextCase cases[] = {
      // Arcs: in horizontally, out vertically, and the other way round.
      {T::CircleLeftTop, Point(1, 2), Point(2, 1)},
      {T::CircleLeftTop, Point(2, 1), Point(1, 2)},
      {T::CircleLeftTop, Point(3, 2), Point(2, 1)},  // through a closed side: TileTypeFor rejects it
      {T::CircleRightTop, Point(3, 2), Point(2, 1)},
      {T::CircleRightTop, Point(2, 1), Point(3, 2)},
      {T::CircleLeftBottom, Point(1, 2), Point(2, 3)},
      {T::CircleLeftBottom, Point(2, 3), Point(1, 2)},
      {T::CircleRightBottom, Point(3, 2), Point(2, 3)},
      {T::CircleRightBottom, Point(2, 3), Point(3, 2)},
      // Straights run on away from where they came from.
      {T::LineVertical, Point(2, 1), Point(2, 3)},
      {T::LineVertical, Point(2, 3), Point(2, 1)},
      {T::LineHorizontal, Point(1, 2), Point(3, 2)},
      {T::LineHorizontal, Point(3, 2), Point(1, 2)},
      {T::LineHorizontal, Point(2, 1), Point(1, 2)},  // from above: to the left
      // The start of a track: the ray's side; every ray reached with a previous cell ends it.
      {T::RayRight, std::nullopt, Point(3, 2)},
      {T::RayTop, std::nullopt, Point(2, 1)},
      {T::RayRight, Point(3, 2), std::nullopt},
      {T::RayLeft, Point(1, 2), std::nullopt},
      {T::PlaceHolder, Point(1, 2), std::nullopt},
      {T::Empty, Point(1, 2), std::nullopt},
      {T::CircleLeftTop, std::nullopt, std::nullopt},  // no previous and not a ray
  };
  for (const NextCase& k : cases) {
    EXPECT_EQ(U::NextPathPoint(c, k.previous, k.type), k.next)
        << static_cast<int>(k.type) << " from " << (k.previous ? k.previous->ToString() : "none");
  }
}

TEST(UnrollBallTilesTest, TileTypeForJoinsThePreviousAndTheNextCell) {
  const Point c(2, 2);
  const Point left(1, 2), right(3, 2), up(2, 1), down(2, 3);
  struct Case {
    std::optional<Point> previous, next;
    T type;
  };
  // Swapping previous and next gives the same tile, since a piece can be rolled through both ways.
  // With one cell given the ray points to it, whichever of the two it is.
  const Case cases[] = {
      {left, right, T::LineHorizontal}, {right, left, T::LineHorizontal},
      {up, down, T::LineVertical},      {down, up, T::LineVertical},
      // All eight turns.
      {right, up, T::CircleRightTop},   {up, right, T::CircleRightTop},
      {left, up, T::CircleLeftTop},     {up, left, T::CircleLeftTop},
      {right, down, T::CircleRightBottom}, {down, right, T::CircleRightBottom},
      {left, down, T::CircleLeftBottom}, {down, left, T::CircleLeftBottom},
      // One side only: the ray towards it.
      {std::nullopt, right, T::RayRight}, {left, std::nullopt, T::RayLeft},
      {std::nullopt, up, T::RayTop},       {down, std::nullopt, T::RayBottom},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(U::TileTypeFor(c, k.previous, k.next), k.type)
        << (k.previous ? k.previous->ToString() : "none") << " -> " << (k.next ? k.next->ToString() : "none");
  }
  // With no cell on either side there is no tile to choose, so the call throws instead of
  // returning Empty.
  EXPECT_THROW(U::TileTypeFor(c, std::nullopt, std::nullopt), std::invalid_argument);
  // The steps a path check rejects.
  EXPECT_EQ(U::TileTypeFor(c, right, up), T::CircleRightTop) << "CircleLeftTop entered from the right";
  // A horizontal line entered from (2, 1) sends the track to (1, 2). Joining those two cells takes
  // CircleLeftTop, which is not the tile on the board, and that difference exposes the false step.
  EXPECT_EQ(U::TileTypeFor(c, up, left), T::CircleLeftTop) << "LineHorizontal entered from above";
}

TEST(UnrollBallTilesTest, RayTypeTowardsFacesTheOtherCell) {
  const Point c(2, 2);
  // The column decides first, however far away the row is: (0, 5) is 2 columns and 3 rows off, and
  // the ray still faces left.
  EXPECT_EQ(U::RayTypeTowards(c, Point(0, 5)), T::RayLeft);
  EXPECT_EQ(U::RayTypeTowards(c, Point(3, 0)), T::RayRight);
  // The row counts only when both cells share a column.
  EXPECT_EQ(U::RayTypeTowards(c, Point(2, 0)), T::RayTop);
  EXPECT_EQ(U::RayTypeTowards(c, Point(2, 4)), T::RayBottom);
  // The cell itself is neither beside nor above, so it falls through to the bottom ray.
  EXPECT_EQ(U::RayTypeTowards(c, c), T::RayBottom);
}

TEST(UnrollBallTilesTest, TheFillerIsDrawnFromTheSixTrackPieces) {
  // A fixed seed makes the draws the same in each run, so the test cannot fail by chance.
  Random random(3);
  std::set<T> drawn;
  // With 600 draws for six pieces each should turn up many times. Comparing whole sets also shows
  // that no hole, placeholder or ray is drawn.
  for (int i = 0; i < 600; ++i) drawn.insert(U::RandomFillType(random));
  EXPECT_EQ(drawn, (std::set<T>{T::CircleLeftTop, T::CircleLeftBottom, T::CircleRightTop, T::CircleRightBottom,
                                T::LineVertical, T::LineHorizontal}));
}

TEST(UnrollBallTilesTest, LevelEqualsIgnoresHintsOnly) {
  // A 2 x 2 board with its items, hints, start, end and locked cells, in that order. The rays 7
  // and 6 sit at indexes 0 and 3, which are also the start, the end and the locked cells.
  UnrollBallLevel a{{7, 0, 1, 6}, {7, 0, 0, 6}, 0, 3, {0, 3}};
  UnrollBallLevel b = a;
  b.hints = {0, 0, 0, 0};
  EXPECT_TRUE(U::LevelEquals(&a, &a));
  EXPECT_TRUE(U::LevelEquals(&a, &b));
  // A null on one side is a plain inequality and is not dereferenced.
  EXPECT_FALSE(U::LevelEquals(&a, nullptr));
  EXPECT_FALSE(U::LevelEquals(nullptr, &a));
  // Each change touches one field. The locked list {3, 0} names the same cells as {0, 3} but
  // counts as different, so the order of the list matters.
  for (auto change : std::initializer_list<void (*)(UnrollBallLevel&)>{
           [](UnrollBallLevel& l) { l.start = 1; }, [](UnrollBallLevel& l) { l.end = 2; },
           [](UnrollBallLevel& l) { l.items[2] = 0; }, [](UnrollBallLevel& l) { l.locked = {3, 0}; },
           [](UnrollBallLevel& l) { l.locked.push_back(1); }}) {
    // A fresh copy for each change keeps an earlier difference from hiding a field that is not
    // compared.
    UnrollBallLevel c = a;
    change(c);
    EXPECT_FALSE(U::LevelEquals(&a, &c));
  }
}

}  // namespace
}  // namespace UnrollBall
