// The board: one slide into an empty, unlocked neighbour, and the win walk along the track.
#include <gtest/gtest.h>

#include "tests/games/gridlogic/unrollball/board_picture.h"

namespace UnrollBall {
namespace {

using testing::BoardFromRows;
using testing::LevelFromRows;

// Start (0,0) ray right, along the top, down the third column, out to the end ray at (3,2).
const std::vector<std::string> kTrack = {
    "R-b.",
    "..|.",
    "..cL",
    "#...",
};

// Follows the track from the start ray to the end ray and expects one waypoint per cell in travel
// order, with the end cell repeated as the last one. Code that reads the path must allow for two
// equal points at its end.
TEST(UnrollBallBoardTest, ACompleteTrackIsWonWithTheEndTwice) {
  const UnrollBallBoard board = BoardFromRows(kTrack, {0, 0}, {3, 2});
  const auto path = board.CheckLevelConnection();
  ASSERT_TRUE(path);
  const std::vector<Point> expected{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 2}};
  EXPECT_EQ(*path, expected) << "six cells, seven waypoints";
}

TEST(UnrollBallBoardTest, BrokenTracksAreNoWin) {
  struct Case {
    const char* what;
    Point cell;
    char tile;
  };
  const Case cases[] = {
      {"the end ray faces up", {3, 2}, 'T'},
      {"the start ray faces the edge", {0, 0}, 'L'},
      {"a PlaceHolder on the track", {2, 1}, '#'},
      {"a hole on the track", {2, 1}, '.'},
      {"an arc turned the wrong way", {2, 2}, 'a'},
      {"a straight entered through its side", {1, 0}, '|'},
      {"a ray in the middle", {2, 1}, 'B'},
  };
  for (const Case& k : cases) {
    // A fresh copy for each case, so exactly one tile differs from the winning track and the named
    // fault alone decides the result.
    std::vector<std::string> rows = kTrack;
    rows[static_cast<std::size_t>(k.cell.y)][static_cast<std::size_t>(k.cell.x)] = k.tile;
    EXPECT_FALSE(BoardFromRows(rows, {0, 0}, {3, 2}).CheckLevelConnection()) << k.what;
  }
  // A track that leaves the board.
  EXPECT_FALSE(BoardFromRows({"R--", "...", "..L"}, {0, 0}, {2, 2}).CheckLevelConnection());
}

TEST(UnrollBallBoardTest, ATileSlidesOnlyIntoAnEmptyUnlockedNeighbour) {
  // Two locks of different kinds: (0, 0) holds a tile that may not leave, and (2, 1) is a hole
  // that may not be entered.
  UnrollBallBoard board = BoardFromRows({"#..", "-#.", "..#"}, {0, 0}, {2, 2}, {{0, 0}, {2, 1}});
  struct Case {
    Slide slide;
    bool ok;
    const char* what;
  };
  const Case cases[] = {
      {{{0, 1}, {0, 2}}, true, "down into a hole"},
      {{{1, 1}, {1, 0}}, true, "up into a hole"},
      {{{0, 1}, {1, 1}}, false, "into a tile"},
      {{{1, 1}, {2, 1}}, false, "into a locked hole"},
      {{{0, 0}, {1, 0}}, false, "a locked tile"},
      {{{1, 1}, {2, 0}}, false, "not side by side"},
      {{{1, 1}, {1, 1}}, false, "onto itself"},
      {{{0, 2}, {1, 2}}, false, "a hole is no tile"},
      {{{2, 2}, {3, 2}}, false, "off the board"},
  };
  // CanSlide only asks, so all the cases are judged against the same starting board. Apply below
  // is the first call that changes it.
  for (const Case& k : cases) EXPECT_EQ(board.CanSlide(k.slide), k.ok) << k.what;
  board.Apply({{0, 1}, {0, 2}});
  // 11 is the horizontal line drawn as '-': the tile arrives with its value unchanged and leaves a
  // 0 behind.
  EXPECT_EQ(board.Value({0, 2}), 11);
  EXPECT_EQ(board.Value({0, 1}), 0);
  EXPECT_TRUE(board.CanSlide({{0, 2}, {0, 1}})) << "a moved tile moves on";
  // The cell is an empty neighbour and was a legal target a moment ago, so only the added lock can
  // cause the refusal.
  board.invisibleLockPoints.Add({0, 1});
  EXPECT_FALSE(board.CanSlide({{0, 2}, {0, 1}})) << "a tutorial lock counts as a lock";
  board.LockAllPoints();
  EXPECT_TRUE(board.PossibleSlides().empty());
}

TEST(UnrollBallBoardTest, PossibleSlidesGoHoleByHole) {
  const UnrollBallBoard board = BoardFromRows({"#.#", "###", "#.#"}, {0, 0}, {2, 2});
  const std::vector<Slide> expected{
      {{0, 0}, {1, 0}}, {{2, 0}, {1, 0}}, {{1, 1}, {1, 0}},  // the hole at (1, 0): left, right, down
      {{0, 2}, {1, 2}}, {{2, 2}, {1, 2}}, {{1, 1}, {1, 2}},  // the hole at (1, 2): left, right, up
  };
  // Compared as a sequence, so the order is part of the contract: holes by row from the top, then
  // the neighbours of each hole. The tile at (1, 1) appears twice because it can move into either
  // hole.
  EXPECT_EQ(board.PossibleSlides(), expected);
}

TEST(UnrollBallBoardTest, ALevelThatIsNotSquareLeavesTheBoardAsItWas) {
  UnrollBallBoard board = BoardFromRows(kTrack, {0, 0}, {3, 2}, {{0, 0}});
  UnrollBallLevel bad = LevelFromRows({"R.", "..", }, {0, 0}, {1, 1});
  // Five items cannot fill a square, while the hints still count four.
  bad.items.push_back(1);
  EXPECT_EQ(board.LoadLevel(bad), "Wrong items");
  EXPECT_EQ(board.Size(), 4);
  // The refusal has to come before anything is stored. Size, tiles and locks are each checked
  // because a load that stopped halfway could have replaced just some of them.
  EXPECT_TRUE(board.CheckLevelConnection());
  EXPECT_TRUE(board.IsLocked({0, 0}));
  // A good level of another size replaces everything, locks included.
  EXPECT_EQ(board.LoadLevel(LevelFromRows({"R.L", "...", "..."}, {0, 0}, {2, 0}, {{2, 0}})), "");
  EXPECT_EQ(board.Size(), 3);
  // The old lock at (0, 0) would also fit on the smaller board, so its absence shows that the
  // locks are replaced and not merged.
  EXPECT_FALSE(board.IsLocked({0, 0}));
  EXPECT_TRUE(board.IsLocked({2, 0}));
}

}  // namespace
}  // namespace UnrollBall
