// The level generator, step by step as the designer takes them, and the seeded levels it makes.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/gridlogic/unrollball/model/unrollball_generator.h"

namespace UnrollBall {
namespace {

// Takes a LevelGenerator through its steps on small boards: a start point, a track, the fill, the
// shuffle and the finished level. Each test seeds its own Random, so a run can be repeated, and
// the checks are mostly about properties of the board rather than one exact layout. gen.Board() is
// read again after each step and shows the state that step left, with 0 for an empty cell and 1
// for a blank tile. Further tests cover steps in the wrong order, hand locks and hand moves,
// levels that cannot be won or proven, and whole sections made from a plan.
int CountValues(const UnrollBallBoard& board, int value) {
  return static_cast<int>(std::count(board.Values().begin(), board.Values().end(), value));
}

// Everything but 0 counts, so blank filler tiles are included as well as track pieces.
int CountTiles(const UnrollBallBoard& board) { return board.CellCount() - CountValues(board, 0); }

TEST(UnrollBallGeneratorTest, AFourCellTrackIsTwoRaysAndTwoMiddleTiles) {
  Random random(1);
  LevelGenerator gen(random, 4);
  gen.pathPointCount = 4;
  gen.GeneratePoint();
  const auto result = gen.FindPath();
  ASSERT_TRUE(result.found);
  const UnrollBallBoard& b = gen.Board();
  EXPECT_EQ(CountTiles(b), 4);
  EXPECT_TRUE(IsRay(b.Value(b.startPoint)));
  EXPECT_TRUE(IsRay(b.Value(b.endPoint)));
  // The comparison includes the order: the start is locked first, then the end.
  EXPECT_EQ(b.lockPoints.Points(), (std::vector<Point>{b.startPoint, b.endPoint}));
  EXPECT_EQ(gen.PathHints(), b.Values()) << "the hints are the solved track";
  EXPECT_TRUE(b.CheckLevelConnection()) << "a fresh track is a won board";
  int middles = 0;
  // A middle tile is a track tile that is not a ray. Each one adds 1 to the sum.
  for (int v : b.Values()) middles += IsTrackTile(v) && !IsRay(v);
  EXPECT_EQ(middles, 2);
}

TEST(UnrollBallGeneratorTest, TheFillLeavesTheChosenHolesWithTrackPiecesFirst) {
  Random random(2);
  LevelGenerator gen(random, 4);
  gen.pathPointCount = 9;
  // With 9 of the 16 cells on the track and 2 left empty, 5 are filled. The first 3 of those get
  // track pieces as distractions and the other 2 get blanks.
  gen.emptyCellCount = 2;
  gen.distractionCount = 3;
  gen.GeneratePoint();
  ASSERT_TRUE(gen.FindPath().found);
  EXPECT_EQ(gen.FillEmptyCell(), "");
  ASSERT_EQ(gen.TempFillPoints().size(), 5u) << "16 cells, 9 on the track, 2 left empty";
  for (std::size_t i = 0; i < 5; ++i) {
    const int v = gen.Board().Value(gen.TempFillPoints()[i]);
    if (i < 3) {
      EXPECT_TRUE(IsTrackTile(v) && !IsRay(v)) << i << ": " << v;
    } else {
      EXPECT_EQ(v, 1) << i;
    }
  }
  EXPECT_EQ(CountValues(gen.Board(), 0), 2);
  // Filling again replaces the filler: still two holes.
  gen.emptyCellCount = 4;
  // The earlier filler has to be cleared first, since only 2 holes are left and 4 are wanted. The
  // new fill then has 16 - 9 - 4 = 3 cells.
  EXPECT_EQ(gen.FillEmptyCell(), "");
  EXPECT_EQ(CountValues(gen.Board(), 0), 4);
  EXPECT_EQ(gen.TempFillPoints().size(), 3u);
}

TEST(UnrollBallGeneratorTest, StepsOutOfOrderAreRefusedWithTheirMessage) {
  Random random(3);
  LevelGenerator gen(random, 4);
  std::vector<Slide> slides;
  // Nothing is placed yet, so all three steps are refused for want of a point.
  EXPECT_EQ(gen.FindPath().toast, kToastNoPoint);
  EXPECT_EQ(gen.FillEmptyCell(), kToastNoPoint);
  EXPECT_EQ(gen.ShufflePointsOnPath(&slides), kToastNoPoint);
  gen.GeneratePoint();
  EXPECT_EQ(gen.FillEmptyCell(), kToastNoPoint) << "no end yet";
  gen.pathPointCount = 6;
  ASSERT_TRUE(gen.FindPath().found);
  gen.emptyCellCount = 2;
  // A track of 6 leaves 16 - 6 = 10 cells empty, more than emptyCellCount allows, so the fill has
  // to come before the shuffle.
  EXPECT_EQ(gen.ShufflePointsOnPath(&slides), kToastFillFirst) << "ten holes, two allowed";
  EXPECT_EQ(gen.FillEmptyCell(), "");
  EXPECT_EQ(gen.ShufflePointsOnPath(&slides), "");
  EXPECT_FALSE(slides.empty());
  // The generator stays in the shuffling state after the call returns, until FinishShuffle is
  // called. A second shuffle in between is refused, and once the shuffle is finished a fill is
  // refused too.
  EXPECT_TRUE(gen.IsShuffling());
  EXPECT_EQ(gen.ShufflePointsOnPath(&slides), kToastShuffling);
  gen.FinishShuffle();
  EXPECT_EQ(gen.FillEmptyCell(), kToastFillAfterShuffle);
  // A new start clears the hints: the end is still known, the track is not.
  gen.GeneratePoint();
  // The message differs from the one after the first GeneratePoint: there the end was missing,
  // here only the track is.
  EXPECT_EQ(gen.FillEmptyCell(), kToastNoPath);
  EXPECT_EQ(gen.ShufflePointsOnPath(&slides), kToastNoPath);
}

TEST(UnrollBallGeneratorTest, TheShuffleSlidesEveryUnlockedHoleAndLeavesLockedOnesAlone) {
  Random random(4);
  LevelGenerator gen(random, 5);
  gen.pathPointCount = 8;
  gen.emptyCellCount = 3;
  gen.GeneratePoint();
  ASSERT_TRUE(gen.FindPath().found);
  // Lock one empty cell by hand; it is among the holes once the fill leaves it.
  Point lockedHole;
  // Takes the first empty cell in index order. A track of 8 on 25 cells leaves plenty to choose
  // from.
  for (int i = 0; i < gen.Board().CellCount(); ++i) {
    if (gen.Board().Values()[static_cast<std::size_t>(i)] == 0) {
      lockedHole = gen.Board().IndexToPoint(i);
      break;
    }
  }
  ASSERT_TRUE(gen.ToggleLock(lockedHole));
  // This is the generator's own board, so the tiles set by hand below are what the shuffle works
  // on.
  UnrollBallBoard& board = gen.MutableBoard();
  // Fill by hand so that the locked cell stays a hole.
  int holes = 0;
  for (int i = 0; i < board.CellCount(); ++i) {
    const Point p = board.IndexToPoint(i);
    if (board.Value(p) != 0 || p == lockedHole) continue;
    // The first two free cells stay empty and the rest become blanks. Together with the locked
    // cell that makes three holes, exactly emptyCellCount, so the shuffle is not refused: of 25
    // cells, 8 are track, 3 are holes and 14 are filled.
    if (holes++ < 2) continue;
    board.SetValue(p, 1);
  }
  // A copy from before the shuffle, used both to replay the slides and to compare with at the end.
  const UnrollBallBoard before = board;
  std::vector<Slide> slides;
  ASSERT_EQ(gen.ShufflePointsOnPath(&slides), "");
  EXPECT_EQ(gen.Board().Value(lockedHole), 0) << "a tile in a locked cell could never leave it";
  // Two holes are unlocked, and each must take part in at least one slide.
  EXPECT_GE(slides.size(), 2u);
  // Every slide was a legal move, and undoing them in reverse gives the board back.
  UnrollBallBoard replay = before;
  for (const Slide& s : slides) {
    // The slides must be checked and applied in their order, since each one is legal only on the
    // board the previous ones left.
    ASSERT_TRUE(replay.CanSlide(s));
    replay.Apply(s);
  }
  EXPECT_EQ(replay.Values(), gen.Board().Values());
  // Undoing runs from the last slide to the first with both ends swapped, so each tile returns to
  // a cell that is empty at that moment.
  for (auto it = slides.rbegin(); it != slides.rend(); ++it) replay.Apply({it->to, it->from});
  EXPECT_EQ(replay.Values(), before.Values());
  // The start and end cells are locked, so the shuffle must leave their tiles in place.
  EXPECT_EQ(gen.Board().Value(gen.Board().startPoint), before.Value(before.startPoint));
  EXPECT_EQ(gen.Board().Value(gen.Board().endPoint), before.Value(before.endPoint));
}

TEST(UnrollBallGeneratorTest, HandLocksGoOnEmptyCellsOnly) {
  Random random(5);
  LevelGenerator gen(random, 4);
  gen.pathPointCount = 5;
  gen.GeneratePoint();
  ASSERT_TRUE(gen.FindPath().found);
  const UnrollBallBoard& b = gen.Board();
  EXPECT_FALSE(gen.ToggleLock(b.startPoint));
  EXPECT_FALSE(gen.ToggleLock(b.endPoint));
  Point tile, empty;
  // Each pass overwrites the earlier choice, so the loop ends with the last middle tile and the
  // last empty cell. A track of 5 has 3 middle tiles and leaves 11 cells empty, so both are found.
  for (int i = 0; i < b.CellCount(); ++i) {
    const Point p = b.IndexToPoint(i);
    if (p == b.startPoint || p == b.endPoint) continue;
    (b.Value(p) != 0 ? tile : empty) = p;
  }
  EXPECT_FALSE(gen.ToggleLock(tile));
  // Still only the start and the end: the refused calls have neither added nor removed a lock.
  EXPECT_EQ(b.lockPoints.Size(), 2u);
  EXPECT_TRUE(gen.ToggleLock(empty));
  EXPECT_TRUE(b.lockPoints.Contains(empty));
  EXPECT_TRUE(gen.ToggleLock(empty));
  EXPECT_FALSE(b.lockPoints.Contains(empty));
  // A point off the board is refused as well.
  EXPECT_FALSE(gen.ToggleLock({9, 9}));
}

TEST(UnrollBallGeneratorTest, ATrackTooLongForTheBoardIsGivenUp) {
  Random random(6);
  LevelGenerator gen(random, 4);
  gen.GeneratePoint();
  gen.pathPointCount = 17;
  auto result = gen.FindPath();
  EXPECT_FALSE(result.found);
  EXPECT_EQ(result.toast, kToastPathGaveUp);
  EXPECT_EQ(result.failedAttempts, 0) << "more cells than the board: no walk is tried";
  // Every cell of the board: a walk that is possible but rare, given up after the bound.
  gen.pathPointCount = 16;
  gen.maxPathAttempts = 20;
  result = gen.FindPath();
  // Either outcome is accepted, as a walk over all 16 cells may succeed within 20 attempts. The
  // checks inside apply only when it was given up.
  if (!result.found) {
    EXPECT_EQ(result.failedAttempts, 20);
    EXPECT_EQ(CountTiles(gen.Board()), 1) << "back to the bare start";
    UnrollBallLevel level;
    // A track that was given up leaves no hints, so no level can be made from the bare start.
    EXPECT_EQ(gen.GenerateLevelData(level), LevelGenerator::LevelCheck::NoHints);
  }
}

TEST(UnrollBallGeneratorTest, ALevelIsMadeOnlyFromATrackAndWhenItCanBeWon) {
  Random random(7);
  LevelGenerator gen(random, 4);
  UnrollBallLevel level;
  // The refusals come in the order of the steps: no start at all is Empty, a start without a track
  // is NoHints.
  EXPECT_EQ(gen.GenerateLevelData(level), LevelGenerator::LevelCheck::Empty);
  gen.GeneratePoint();
  EXPECT_EQ(gen.GenerateLevelData(level), LevelGenerator::LevelCheck::NoHints);
  gen.pathPointCount = 6;
  ASSERT_TRUE(gen.FindPath().found);
  // Right after the track, with no fill and no shuffle.
  ASSERT_EQ(gen.GenerateLevelData(level), LevelGenerator::LevelCheck::Made);
  EXPECT_EQ(level.items, gen.Board().Values());
  EXPECT_EQ(level.hints, gen.PathHints());
  EXPECT_EQ(level.start, gen.Board().PointToIndex(gen.Board().startPoint));
  EXPECT_EQ(level.end, gen.Board().PointToIndex(gen.Board().endPoint));
  EXPECT_EQ(level.locked, (std::vector<int>{level.start, level.end}));
  // A hand move that breaks the track for good: a straight slid into a dead end.
  UnrollBallBoard& board = gen.MutableBoard();
  // With the middle tiles blank, only the two locked rays are left of the track, and no slide can
  // bring back the missing pieces. The result is Unsolvable, not Unproven, because the search can
  // rule out a win.
  for (int i = 0; i < board.CellCount(); ++i) {
    const Point p = board.IndexToPoint(i);
    if (!board.lockPoints.Contains(p) && board.Value(p) != 0) board.SetValue(p, 1);  // every middle tile blank
  }
  EXPECT_EQ(gen.GenerateLevelData(level), LevelGenerator::LevelCheck::Unsolvable);
}

TEST(UnrollBallGeneratorTest, ALevelTooDeepForTheSearchIsProvenByItsSlidesBackwards) {
  Random random(8);
  LevelGenerator gen(random, 6);
  gen.pathPointCount = 12;
  gen.emptyCellCount = 2;
  gen.GeneratePoint();
  ASSERT_TRUE(gen.FindPath().found);
  ASSERT_EQ(gen.FillEmptyCell(), "");
  // The caller need not take the slides: the generator keeps its own record, which
  // SlidesSinceTrack returns below.
  ASSERT_EQ(gen.ShufflePointsOnPath(nullptr), "");
  gen.FinishShuffle();
  // A designer's hand move after the shuffle joins the slides to undo.
  const std::vector<Slide> possible = gen.Board().PossibleSlides();
  ASSERT_FALSE(possible.empty());
  ASSERT_TRUE(gen.ApplyHandSlide(possible.front()));
  // A slide from a cell to itself is refused, so it does not join the record.
  EXPECT_FALSE(gen.ApplyHandSlide({{0, 0}, {0, 0}}));
  UnrollBallLevel level;
  // The second argument bounds the search. With a bound of 1 it stops before it finds a win or
  // rules one out.
  EXPECT_EQ(gen.GenerateLevelData(level, 1), LevelGenerator::LevelCheck::Unproven) << "a search of one board";
  SolveResult witness;
  // The same small bound now succeeds, because the recorded slides undone in reverse serve as the
  // proof. The witness therefore has as many slides as the record.
  ASSERT_EQ(gen.GenerateLevelData(level, 1, &witness, true), LevelGenerator::LevelCheck::Made);
  EXPECT_EQ(witness.slides.size(), gen.SlidesSinceTrack().size());
  // The witness is tested on a board loaded from the level itself, independent of the generator's
  // state.
  UnrollBallBoard board;
  board.LoadLevel(level);
  for (const Slide& s : witness.slides) {
    ASSERT_TRUE(board.CanSlide(s));
    board.Apply(s);
  }
  EXPECT_TRUE(board.CheckLevelConnection());
}

TEST(UnrollBallGeneratorTest, TheSameSeedMakesTheSameSectionAndEveryLevelIsWinnable) {
  SectionPlan plan;
  plan.first = {4, 2, 5, 1, 0, 2};
  plan.last = {5, 3, 9, 3, 2, 5};
  plan.count = 6;
  const GeneratedSection a = GenerateSection(plan, 99);
  const GeneratedSection b = GenerateSection(plan, 99);
  ASSERT_EQ(a.error, "");
  ASSERT_EQ(a.levels.list.size(), 6u);
  EXPECT_EQ(WriteLevelList(a.levels), WriteLevelList(b.levels));
  // Another seed has to change the text, otherwise the equality above would prove little.
  EXPECT_NE(WriteLevelList(a.levels), WriteLevelList(GenerateSection(plan, 100).levels));
  for (std::size_t i = 0; i < a.levels.list.size(); ++i) {
    const UnrollBallLevel& level = a.levels.list[i];
    EXPECT_EQ(CheckLevel(level), "");
    // The six levels go from side 4 to side 5: the first three have 16 cells, the last three 25.
    EXPECT_EQ(BoardSideFor(level.items.size()), i < 3 ? 4 : 5) << i;
    const SolveResult solved = SolveLevel(level);
    ASSERT_TRUE(solved.Solved());
    EXPECT_EQ(static_cast<int>(solved.slides.size()), a.slides[i]);
    EXPECT_GE(a.slides[i], plan.first.minSlides);
    // The slide count must not fall between neighbours of the same board size. Where the side
    // changes from 4 to 5, the larger board may start with fewer slides.
    if (i > 0 && BoardSideFor(level.items.size()) == BoardSideFor(a.levels.list[i - 1].items.size())) {
      EXPECT_GE(a.slides[i], a.slides[i - 1]) << "easier first";
    }
  }
  // A plan that cannot be met says so instead of running on.
  plan.first.pathLength = plan.last.pathLength = 30;
  // A track of 30 cells fits neither 16 nor 25, so every try fails and the small limit ends the
  // run quickly.
  plan.first.tries = plan.last.tries = 3;
  const GeneratedSection impossible = GenerateSection(plan, 1);
  EXPECT_NE(impossible.error.find("gave up after 3 tries"), std::string::npos) << impossible.error;
}

}  // namespace
}  // namespace UnrollBall
