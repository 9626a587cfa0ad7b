// The dot-line rules: the win test, hints and the guide of each mode; and the board's layout.
#include <gtest/gtest.h>

#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_layout.h"

namespace DotLine {
namespace {

// Plays small hand-built levels through DotLineGame and lays out a BoardLayout, checking what both
// report. The helpers turn board coordinates into the packed keys and hints that a DotLineLevel
// stores, for a board of 5 by 5 dots. A game test loads a level with SetLevelData, makes moves
// with TryHook and reads back the lines, the shown hint and the win count. The guide test answers
// ShownHint in a loop until the run ends, hooking for a move step and double tapping for an empty
// one. The layout tests need no game, only a screen size and a camera half width.
PointPair PP(int ax, int ay, int bx, int by) { return PointPair(Point(ax, ay), Point(bx, by)); }
int Key(int ax, int ay, int bx, int by) { return PackLineKey(PP(ax, ay, bx, by), 5); }
DotLineHint Hint(int px, int py, int ax, int ay, int bx, int by) {
  return {DotLineUtils::Combine(px, py), Key(ax, ay, bx, by)};
}

// Classic: (0,0)-(2,0) hooked on (1,1), then (1,1)-(2,0) hooked on (2,2). Hints last move first.
DotLineLevel ClassicLevel() {
  DotLineLevel level;
  level.m = 0;
  level.lines = {Key(0, 0, 2, 0)};
  // What both hooks leave: the first turns (0,0)-(2,0) into (0,0)-(1,1) and (1,1)-(2,0), the
  // second replaces (1,1)-(2,0) by (1,1)-(2,2) and (2,2)-(2,0). If a hint changes, this list must
  // follow, or the replays no longer end in a win.
  level.graphs = {Key(0, 0, 1, 1), Key(1, 1, 2, 2), Key(2, 2, 2, 0)};
  level.hints = {Hint(2, 2, 1, 1, 2, 0), Hint(1, 1, 0, 0, 2, 0)};
  return level;
}

// Puzzle: hook the first set's line, switch, hook the other set's line.
DotLineLevel PuzzleLevel() {
  DotLineLevel level;
  level.m = 2;
  level.lines = {Key(0, 0, 2, 0)};
  level.extras = {Key(0, 4, 2, 4)};
  level.graphs = {Key(0, 0, 1, 1), Key(1, 1, 2, 0), Key(0, 4, 1, 3), Key(1, 3, 2, 4)};
  // Read from the back: hook on (1,1), switch, hook on (1,3). The pair {0, 0} is the switch step;
  // its key 0 would name a line from dot 0 to itself, which is no line, so it cannot be taken for
  // a move.
  level.hints = {Hint(1, 3, 0, 4, 2, 4), {0, 0}, Hint(1, 1, 0, 0, 2, 0)};
  return level;
}

TEST(DotLineGameTest, TheWinComparesUnitSteps) {
  DotLineGame game;
  DotLineLevel level;
  level.lines = {Key(0, 0, 0, 2)};
  // One line two rows long against a target of two short ones: both come to (0,0)-(0,1) and
  // (0,1)-(0,2), so the figure matches before a move.
  level.graphs = {Key(0, 0, 0, 1), Key(0, 1, 0, 2)};
  game.SetLevelData(level);
  EXPECT_TRUE(game.CheckWin());
  // The whole target is still covered, but (3,3)-(4,3) is not part of it, and a surplus line
  // prevents the win.
  level.lines = {Key(0, 0, 0, 2), Key(3, 3, 4, 3)};
  game.SetLevelData(level);
  EXPECT_FALSE(game.CheckWin());
}

TEST(DotLineGameTest, MovesWinAndStopTouches) {
  DotLineGame game;
  int wins = 0;
  game.gameSuccessEvent = [&] { ++wins; };
  game.SetLevelData(ClassicLevel());
  ASSERT_TRUE(game.IsGameOn());
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  // The figure now has (0,0)-(1,1), which the target wants, but also (1,1)-(2,0), which it does
  // not, so the success event must not fire yet.
  EXPECT_EQ(wins, 0);
  ASSERT_TRUE(game.TryHook(PP(1, 1, 2, 0), Point(2, 2)));
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(game.IsGameOn());
  game.ResetGame();
  EXPECT_TRUE(game.IsGameOn());
  EXPECT_EQ(game.Lines().size(), 1u);
}

TEST(DotLineGameTest, AHintAfterMovesRestartsAndReplaysToAWin) {
  DotLineGame game;
  int wins = 0;
  game.gameSuccessEvent = [&] { ++wins; };
  game.SetLevelData(ClassicLevel());
  // A hook away from the solution. The recorded hints start from the level's first figure, so they
  // fit only once this move is gone.
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(3, 3)));
  ASSERT_TRUE(game.HasUserSteps());
  game.ShowGameHint();
  EXPECT_FALSE(game.HasUserSteps());
  EXPECT_EQ(game.Lines().size(), 1u);
  ASSERT_TRUE(game.ShownHint().has_value());
  EXPECT_EQ(*game.ShownHint()->point, Point(1, 1));
  EXPECT_TRUE(game.Hint().shown);
  // Only the shown move can be made, and undo is refused while the hint runs.
  EXPECT_FALSE(game.TryHook(PP(0, 0, 2, 0), Point(3, 3)));
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  game.Undo();
  // The hook made two lines of one; an undo that got through would leave one.
  EXPECT_EQ(game.Lines().size(), 2u);
  EXPECT_EQ(*game.ShownHint()->point, Point(2, 2));
  ASSERT_TRUE(game.TryHook(PP(1, 1, 2, 0), Point(2, 2)));
  EXPECT_EQ(wins, 1);  // on the hook of the last step, not a move later
  EXPECT_FALSE(game.IsUsingHint());
}

TEST(DotLineGameTest, PuzzleHintsSwitchOnlyOnASwitchStep) {
  DotLineGame game;
  int wins = 0;
  game.gameSuccessEvent = [&] { ++wins; };
  game.SetLevelData(PuzzleLevel());
  game.ShowGameHint();
  game.HandleDoubleTap();  // a move step is shown: refused, nothing recorded
  EXPECT_FALSE(game.HasUserSteps());
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  ASSERT_TRUE(game.ShownHint()->IsEmpty());
  EXPECT_TRUE(game.Hint().doubleTap);
  // The call that was refused above goes through now, since the step shown is the switch itself.
  game.HandleDoubleTap();
  EXPECT_FALSE(game.ShownHint()->IsEmpty());
  ASSERT_TRUE(game.TryHook(PP(0, 4, 2, 4), Point(1, 3)));
  // The target holds two lines from each set, so the win needs the figure to count the inactive
  // set as well.
  EXPECT_EQ(wins, 1);
  // Both sets join in one colour.
  for (const LinePtr& line : game.Lines()) EXPECT_TRUE(line->isLineActive);
}

TEST(DotLineGameTest, TheTargetIsTheUnionOfBothSetsAndOfTheMirror) {
  DotLineGame game;
  DotLineLevel mirror;
  mirror.m = 1;
  mirror.lines = {Key(0, 0, 1, 0)};
  mirror.graphs = {Key(0, 0, 1, 0)};
  game.SetLevelData(mirror);
  // Only (0,0)-(1,0) is listed, but in mode 1 its reflection (0,4)-(1,4) belongs to the figure
  // too, so a target without it does not match.
  EXPECT_FALSE(game.CheckWin());
  mirror.graphs = {Key(0, 0, 1, 0), Key(0, 4, 1, 4)};
  game.SetLevelData(mirror);
  EXPECT_TRUE(game.CheckWin());
}

TEST(DotLineGameTest, GuideTextsPerMode) {
  struct Case {
    DotLineLevel level;
    // The text expected before each step, in playing order.
    std::vector<std::optional<std::string>> shown;
  } cases[] = {
      {ClassicLevel(), {"str_Dragthelinea", "str_Transformthe"}},
      {PuzzleLevel(), {"str_Dragthelinea", "str_Switchthelin", "str_Dragthelinea"}},
  };
  for (Case& c : cases) {
    DotLineGame game;
    game.SetLevelData(c.level);
    const DotLineMode mode = DotLineUtils::GetMode(c.level.m);
    // The texts are handed over before the guide starts, so that the first step already has its
    // text.
    game.SetGuideTextList(GuideTextsForMode(mode));
    game.SetSwitchLineText(SwitchTextForMode(mode));
    game.ShowLevelGuide();
    std::vector<std::optional<std::string>> shown;
    while (game.IsUsingHint() && game.ShownHint()) {
      shown.push_back(game.GuideText());
      // A copy, because the hook or tap below moves the guide on and changes what ShownHint gives.
      const DotLineStep step = *game.ShownHint();
      if (step.IsEmpty()) {
        game.HandleDoubleTap();
      } else {
        ASSERT_TRUE(game.TryHook(*step.pointPair, *step.point));
      }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(game.GuideText().has_value());
  }
  // The third and fourth Classic steps: the third text, then none.
  DotLineGame game;
  DotLineLevel level = ClassicLevel();
  // Hints are stored last move first, so steps put at the front are played after the two of
  // ClassicLevel: the hook on (2,1) third, the one on (0,1) fourth.
  level.hints.insert(level.hints.begin(), {Hint(0, 1, 0, 0, 1, 1), Hint(2, 1, 2, 2, 2, 0)});
  // The third hook splits (2,2)-(2,0) at a dot it already passes through, which changes no unit
  // step. The fourth replaces (0,0)-(1,1), so the win comes there and not sooner.
  level.graphs = {Key(0, 0, 0, 1), Key(0, 1, 1, 1), Key(1, 1, 2, 2), Key(2, 2, 2, 1), Key(2, 1, 2, 0)};
  game.SetLevelData(level);
  game.SetGuideTextList(GuideTextsForMode(DotLineMode::Classic));
  game.ShowLevelGuide();
  std::vector<std::optional<std::string>> shown;
  while (game.IsUsingHint() && game.ShownHint()) {
    shown.push_back(game.GuideText());
    const DotLineStep step = *game.ShownHint();
    ASSERT_TRUE(game.TryHook(*step.pointPair, *step.point));
  }
  EXPECT_EQ(shown, (std::vector<std::optional<std::string>>{"str_Dragthelinea", "str_Transformthe", "str_Linescannoti",
                                                             std::nullopt}));
  EXPECT_FALSE(game.IsGameOn());  // won
}

TEST(DotLineGameTest, StoppingTheGuideKeepsTheFigureAndReloadsTheHints) {
  DotLineGame game;
  game.SetLevelData(ClassicLevel());
  game.SetGuideTextList(GuideTextsForMode(DotLineMode::Classic));
  game.ShowLevelGuide();
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  // One of the two hints is used up at this point; stopping must bring both back while the two
  // drawn lines stay.
  game.StopLevelGuide();
  EXPECT_FALSE(game.IsLevelGuide());
  EXPECT_FALSE(game.IsUsingHint());
  EXPECT_TRUE(game.LockedPoints().empty());
  EXPECT_EQ(game.Lines().size(), 2u);
  EXPECT_EQ(game.HintsLeft(), 2u);
  // Once the guide is stopped, the hook made under it can be undone like an ordinary move.
  game.Undo();
  EXPECT_EQ(game.Lines().size(), 1u);
}

TEST(DotLineGameTest, AHintWithNoStepsEndsAndLeavesUndoWorking) {
  DotLineGame game;
  DotLineLevel level = ClassicLevel();
  level.hints.clear();
  game.SetLevelData(level);
  // Undo is refused during a hint, so a run with nothing to show has to end at once, or the Undo
  // below would do nothing.
  game.ShowGameHint();
  EXPECT_FALSE(game.IsUsingHint());
  ASSERT_TRUE(game.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  game.Undo();
  EXPECT_EQ(game.Lines().size(), 1u);
}

TEST(DotLineLayoutTest, LayoutAtTwoScreens) {
  struct Case {
    float w, h;
    // The first screen has the ratio 0.5625 and gets the full 0.9 of the view width. The second
    // has 0.75: 2 - 0.75 / 0.5625 is about 0.667, 0.8 of that plus 0.2 is about 0.733, and times
    // 0.9 the share is 0.66.
    float expectedShare;
  } cases[] = {{1080, 1920, 0.9f}, {1536, 2048, 0.9f * (0.8f * (2 - 0.75f / 0.5625f) + 0.2f)}};
  for (const Case& c : cases) {
    BoardLayout layout;
    const float halfWidth = 5.0f * c.w / c.h;  // a camera 10 units tall
    layout.Layout(c.w, c.h, halfWidth, {0, -1});
    EXPECT_NEAR(layout.squareRect.width, c.expectedShare * halfWidth * 2, 1e-4);
    EXPECT_NEAR(layout.squareRect.x + layout.squareRect.width / 2, 0, 1e-5);
    // The rectangle's y is its top edge and y grows upwards, so the centre lies half a height
    // below it.
    EXPECT_NEAR(layout.squareRect.y - layout.squareRect.height / 2, -1, 1e-5);
    // Dots in the middle of their cells, columns to the right, rows downwards.
    Vec2 first = layout.GetDotPosition(Point(0, 0));
    EXPECT_NEAR(first.x, layout.squareRect.x + layout.squarePadding + layout.itemWidth / 2, 1e-4);
    EXPECT_LT(layout.GetDotPosition(Point(0, 1)).y, first.y);
    EXPECT_GT(layout.GetDotPosition(Point(1, 0)).x, first.x);
    // Position and lookup must be inverse for all 25 dots, otherwise a touch on one dot would pick
    // another.
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) EXPECT_EQ(layout.TryGetCell(layout.GetDotPosition(Point(x, y))), Point(x, y));
  }
}

TEST(DotLineLayoutTest, CellLookupAtTheEdges) {
  BoardLayout layout;
  layout.Layout(1080, 1920, 2.8125f, {0, 0});
  // The cells start inside the padding; a touch on the padding belongs to no cell.
  const float left = layout.squareRect.x + layout.squarePadding;
  const float top = layout.squareRect.y - layout.squarePadding;
  const float right = left + 5 * layout.itemWidth;
  const float bottom = top - 5 * layout.itemHeight;
  // Small against a cell, so each case sits just inside or just outside an edge.
  const float e = 1e-3f;
  struct Case {
    Vec2 at;
    std::optional<Point> cell;
  } cases[] = {
      {{left + e, top - e}, Point(0, 0)},
      {{left - e, top - e}, std::nullopt},
      {{left + e, top + e}, std::nullopt},
      {{right - e, bottom + e}, Point(4, 4)},
      {{right + e, bottom + e}, std::nullopt},
      {{right - e, bottom - e}, std::nullopt},
      {{left + layout.itemWidth + e, top - e}, Point(1, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(layout.TryGetCell(c.at), c.cell) << c.at.x << "," << c.at.y;
}

}  // namespace
}  // namespace DotLine
