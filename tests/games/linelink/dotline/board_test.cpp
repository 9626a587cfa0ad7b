// The dot-line board: hooks, splits of touched lines, undo, mirror lines and switches.
#include <gtest/gtest.h>

#include "games/linelink/dotline/model/dotline_board.h"

namespace DotLine {
namespace {

// Plays moves on a board of 5 by 5 dots and compares the lines, dots and steps they leave. TryHook
// pulls a line onto a dot and replaces it with two arms that meet there, cutting other lines where
// an end comes to lie inside a line; Undo takes the last step back with its cuts. Mirror and
// Puzzle modes add a second, inactive set of lines, which the first repeats the moves on and the
// second swaps in. SetGameMode comes before SetGameDotLines in these tests, since the mode decides
// how the given lines are set up.
PointPair PP(int ax, int ay, int bx, int by) { return PointPair(Point(ax, ay), Point(bx, by)); }
int Key(int ax, int ay, int bx, int by) { return PackLineKey(PP(ax, ay, bx, by), 5); }

// Hooks and undos may leave the same lines in another order, so the tests compare them sorted.
std::vector<PointPair> Sorted(std::vector<PointPair> pairs) {
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Holds what an undo or a double switch must bring back. The defaulted comparison covers all three
// members, so a line restored with the wrong dots or colour still counts as a difference.
struct Snapshot {
  std::vector<std::pair<PointPair, bool>> lines;
  std::vector<DotState> dots;
  int colorIndex;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const DotLineBoard& board) {
  Snapshot s;
  for (const LinePtr& l : board.Lines()) s.lines.emplace_back(l->Pair(), l->isLineActive);
  std::sort(s.lines.begin(), s.lines.end());
  // The dots are taken in a fixed order, so equal positions in two snapshots are the same dot.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) s.dots.push_back(board.GetDot(Point(x, y)));
  s.colorIndex = board.CurrentColorIndex();
  return s;
}

TEST(DotLineBoardTest, HookSplitsTheLineAndUndoRestoresIt) {
  DotLineBoard board;
  board.SetGameDotLines({Key(0, 0, 2, 0)}, {});
  std::vector<std::tuple<LinePtr, Point, bool>> restored;
  board.events.lineRestored = [&](const LinePtr& l, const DotLineDrawer&, const Point& p, bool a) {
    restored.emplace_back(l, p, a);
  };
  ASSERT_TRUE(board.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  ASSERT_EQ(board.Lines().size(), 2u);
  EXPECT_EQ(board.Lines()[0]->startPoint, Point(1, 1));  // reshaped
  EXPECT_EQ(board.Lines()[0]->endPoint, Point(2, 0));
  EXPECT_EQ(board.Lines()[1]->startPoint, Point(1, 1));  // new
  EXPECT_EQ(board.Lines()[1]->endPoint, Point(0, 0));
  ASSERT_EQ(board.GetUserSteps().size(), 1u);
  // No other line was cut by this hook, so the step has no list of sub-steps at all, rather than
  // an empty one.
  EXPECT_FALSE(board.GetUserSteps()[0].subStepList.has_value());
  board.Undo();
  EXPECT_EQ(Sorted(board.LinePairs()), (std::vector<PointPair>{PP(0, 0, 2, 0)}));
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(std::get<1>(restored[0]), Point(1, 1));
  EXPECT_TRUE(std::get<2>(restored[0]));
  EXPECT_FALSE(board.HasUserSteps());
  EXPECT_FALSE(board.GetDot(Point(1, 1)).hasLine);
}

TEST(DotLineBoardTest, AHookThroughAnotherLinesEndRecordsASubStepAndUndoesIt) {
  DotLineBoard board;
  // Hooking (0,0)-(0,2) onto (2,2) makes (0,2)-(2,2), which passes (1,2), the end of (1,2)-(1,3).
  board.SetGameDotLines({Key(0, 0, 0, 2), Key(1, 2, 1, 3)}, {});
  Snapshot before = Take(board);
  std::vector<bool> animations;
  board.events.lineRestored = [&](const LinePtr&, const DotLineDrawer&, const Point&, bool a) { animations.push_back(a); };
  // The arms are (0,0)-(2,2) and (0,2)-(2,2). The second is cut at (1,2), so with the untouched
  // (1,2)-(1,3) there are four lines afterwards.
  ASSERT_TRUE(board.TryHook(PP(0, 0, 0, 2), Point(2, 2)));
  ASSERT_EQ(board.GetUserSteps().size(), 1u);
  ASSERT_TRUE(board.GetUserSteps()[0].subStepList.has_value());
  ASSERT_EQ(board.GetUserSteps()[0].subStepList->size(), 1u);
  EXPECT_EQ(*(*board.GetUserSteps()[0].subStepList)[0].point, Point(1, 2));
  EXPECT_EQ(Sorted(board.LinePairs()),
            Sorted({PP(0, 0, 2, 2), PP(1, 2, 2, 2), PP(0, 2, 1, 2), PP(1, 2, 1, 3)}));
  board.Undo();
  // Undo runs backwards: the cut at (1,2) is restored first, with false, and then the hook itself,
  // with true.
  EXPECT_EQ(animations, (std::vector<bool>{false, true}));
  EXPECT_EQ(Take(board), before);
}

TEST(DotLineBoardTest, ANewLineEndingInsideAnotherSplitsItButNotTheOtherSet) {
  DotLineBoard board;
  board.SetGameMode(DotLineMode::Mirror);
  // (0,0)-(2,0) hooked on (1,2): the new ends are not inside anything. (2,2)-(4,2) is on the
  // middle row; hooking (3,0)-(3,1) onto... keep it simple: a line whose hook lands inside one.
  board.SetGameDotLines({Key(0, 1, 4, 1), Key(2, 0, 3, 0)}, {});
  // Hook (2,0)-(3,0) on (2,1), a dot inside (0,1)-(4,1): that line is cut at (2,1).
  ASSERT_TRUE(board.TryHook(PP(2, 0, 3, 0), Point(2, 1)));
  // The two sets are sorted out by their active flag, because each is cut by its own hook and has
  // to be compared by itself.
  std::vector<PointPair> active, inactive;
  for (const LinePtr& l : board.Lines()) (l->isLineActive ? active : inactive).push_back(l->Pair());
  EXPECT_EQ(Sorted(active), Sorted({PP(0, 1, 2, 1), PP(2, 1, 4, 1), PP(2, 0, 2, 1), PP(2, 1, 3, 0)}));
  // The mirror set was hooked on (2,3) and cut only its own line, (0,3)-(4,3).
  EXPECT_EQ(Sorted(inactive), Sorted({PP(0, 3, 2, 3), PP(2, 3, 4, 3), PP(2, 4, 2, 3), PP(2, 3, 3, 4)}));
  board.Undo();
  // The hook left four lines in each set. One undo takes both sets back to two lines each.
  EXPECT_EQ(board.Lines().size(), 4u);
  EXPECT_EQ(Sorted(board.LinePairs()), Sorted({PP(0, 1, 4, 1), PP(2, 0, 3, 0), PP(0, 3, 4, 3), PP(2, 4, 3, 4)}));
}

TEST(DotLineBoardTest, MirrorModeBuildsAndHooksTheMirrorLine) {
  DotLineBoard board;
  board.SetGameMode(DotLineMode::Mirror);
  board.SetGameDotLines({Key(0, 0, 0, 1)}, {});
  ASSERT_EQ(board.Lines().size(), 2u);
  // The mirror turns y into 4 - y and keeps x, so (0,0)-(0,1) becomes (0,4)-(0,3).
  EXPECT_EQ(board.Lines()[1]->Pair(), PP(0, 4, 0, 3));
  EXPECT_FALSE(board.Lines()[1]->isLineActive);
  board.SetGameDotLines({Key(0, 0, 2, 0)}, {});
  ASSERT_TRUE(board.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  std::vector<PointPair> inactive;
  for (const LinePtr& l : board.Lines())
    if (!l->isLineActive) inactive.push_back(l->Pair());
  // The hook on (1,1) is repeated on (1,3), the mirror image of that dot.
  EXPECT_EQ(Sorted(inactive), Sorted({PP(0, 4, 1, 3), PP(1, 3, 2, 4)}));
  ASSERT_NE(board.MirrorDrawer(), nullptr);
  EXPECT_EQ(board.MirrorDrawer()->userStepStack.size(), 1u);
  board.SetGameMode(DotLineMode::Classic);
  EXPECT_EQ(board.MirrorDrawer(), nullptr);
}

TEST(DotLineBoardTest, TwoSwitchesAreTheIdentity) {
  DotLineBoard board;
  // Fixed, distinct colours make it possible to tell which pair a line was given.
  board.pickColorPairs = [] { return std::array<int, 2>{3, 7}; };
  board.SetGameMode(DotLineMode::Puzzle);
  board.SetGameDotLines({Key(0, 0, 1, 0)}, {Key(3, 3, 4, 4)});
  // The extras are the inactive set, in the first pair; the lines active in the second.
  EXPECT_EQ(board.CurrentColorIndex(), 1);
  EXPECT_FALSE(board.FindLine(Point(3, 3), Point(4, 4), true));
  EXPECT_EQ(board.FindLine(Point(3, 3), Point(4, 4), false)->colorPair, 3);
  EXPECT_EQ(board.FindLine(Point(0, 0), Point(1, 0), true)->colorPair, 7);
  Snapshot before = Take(board);
  ASSERT_TRUE(board.SwitchLines());
  // Without this check a switch that reports success and does nothing would pass the comparison at
  // the end.
  EXPECT_NE(Take(board), before);
  EXPECT_TRUE(board.FindLine(Point(3, 3), Point(4, 4), true));
  ASSERT_TRUE(board.SwitchLines());
  EXPECT_EQ(Take(board), before);
}

TEST(DotLineBoardTest, ADoubleTapRecordsAStepOnlyWhenTheSetsSwitched) {
  // Lets the test forbid switching at will, while the board's own rule still applies when it is
  // allowed.
  struct Refusing : DotLineBoard {
    bool allow = true;
    bool CanSwitchLines() const override { return allow && DotLineBoard::CanSwitchLines(); }
  } board;
  board.SetGameMode(DotLineMode::Puzzle);
  board.SetGameDotLines({Key(0, 0, 1, 0)}, {Key(3, 3, 4, 4)});
  board.allow = false;
  // A step recorded for a refused tap would make the undo below switch sets that had never been
  // switched.
  board.HandleDoubleTap();
  EXPECT_FALSE(board.HasUserSteps());
  EXPECT_EQ(board.CurrentColorIndex(), 1);
  board.Undo();  // nothing to undo: the sets stay as they are
  EXPECT_EQ(board.CurrentColorIndex(), 1);
  board.allow = true;
  board.HandleDoubleTap();
  ASSERT_EQ(board.GetUserSteps().size(), 1u);
  // The step names no line; it stands for the switch alone, and undoing it brings the colour index
  // from 0 back to 1.
  EXPECT_TRUE(board.GetUserSteps()[0].IsEmpty());
  EXPECT_EQ(board.CurrentColorIndex(), 0);
  board.Undo();
  EXPECT_EQ(board.CurrentColorIndex(), 1);
  // Classic mode never switches or records.
  DotLineBoard classic;
  classic.SetGameDotLines({Key(0, 0, 1, 0)}, {});
  classic.HandleDoubleTap();
  EXPECT_FALSE(classic.HasUserSteps());
}

TEST(DotLineBoardTest, RefusedHooks) {
  // In the third case the arm (0,0)-(1,2) meets (0,1)-(2,1) at x 0.5, between two dots, so that
  // line cannot be cut there. In the fourth the arm (0,0)-(0,2) shares the stretch from (0,1) to
  // (0,2) with the other line.
  struct Case {
    const char* name;
    std::vector<int> lines;
    PointPair grab;
    Point at;
  } cases[] = {
      {"own end", {Key(0, 0, 2, 0)}, PP(0, 0, 2, 0), Point(2, 0)},
      {"beyond an end: the arms overlap", {Key(0, 0, 2, 0)}, PP(0, 0, 2, 0), Point(3, 0)},
      {"an arm crosses a line", {Key(0, 0, 2, 0), Key(0, 1, 2, 1)}, PP(0, 0, 2, 0), Point(1, 2)},
      {"an arm runs along a line", {Key(0, 0, 2, 0), Key(0, 1, 0, 3)}, PP(0, 0, 2, 0), Point(0, 2)},
      {"no such line", {Key(0, 0, 2, 0)}, PP(0, 0, 1, 0), Point(1, 1)},
  };
  for (const Case& c : cases) {
    DotLineBoard board;
    board.SetGameDotLines(c.lines, {});
    auto before = Sorted(board.LinePairs());
    EXPECT_FALSE(board.TryHook(c.grab, c.at)) << c.name;
    EXPECT_EQ(Sorted(board.LinePairs()), before) << c.name;
    // A refused hook must leave no step either, or the next undo would have a move to take back
    // that never happened.
    EXPECT_FALSE(board.HasUserSteps()) << c.name;
  }
  // A dot between the ends is accepted and cuts the line there.
  DotLineBoard board;
  board.SetGameDotLines({Key(0, 0, 2, 0)}, {});
  // The arms (0,0)-(1,0) and (1,0)-(2,0) meet at one dot and share no stretch, unlike those of a
  // hook on (3,0).
  EXPECT_TRUE(board.TryHook(PP(0, 0, 2, 0), Point(1, 0)));
  EXPECT_EQ(Sorted(board.LinePairs()), Sorted({PP(0, 0, 1, 0), PP(1, 0, 2, 0)}));
}

TEST(DotLineBoardTest, LocksKeepLinesAndDotsFromMoves) {
  DotLineBoard board;
  board.SetGameDotLines({Key(0, 0, 2, 0)}, {});
  board.LockAllPoints();
  EXPECT_FALSE(board.FindTouchedLine({1, 0}, 0.3f, 0.1f));
  board.RemoveLockedPoint(Point(0, 0));
  board.RemoveLockedPoint(Point(2, 0));
  // Freeing the two ends is enough to grab the line, even though the dot under the touch, (1,0),
  // is still locked.
  EXPECT_TRUE(board.FindTouchedLine({1, 0}, 0.3f, 0.1f));
  EXPECT_FALSE(board.TryHook(PP(0, 0, 2, 0), Point(1, 1)));  // the dot is locked
  board.RemoveLockedPoint(Point(1, 1));
  EXPECT_TRUE(board.TryHook(PP(0, 0, 2, 0), Point(1, 1)));
  // Near an end the line is not grabbed.
  DotLineBoard other;
  other.SetGameDotLines({Key(0, 0, 2, 0)}, {});
  // The touch lies exactly on the line and 0.1 from its end, so nearness to the end is what
  // refuses it.
  EXPECT_FALSE(other.FindTouchedLine({0.1f, 0}, 0.3f, 0.1f));
}

TEST(DotLineBoardTest, DotsFollowTheirLines) {
  DotLineBoard board;
  board.SetGameMode(DotLineMode::Puzzle);
  board.SetGameDotLines({Key(0, 0, 1, 0)}, {Key(3, 3, 4, 4)});
  board.RefreshDots();
  EXPECT_TRUE(board.GetDot(Point(0, 0)).isActive);
  EXPECT_TRUE(board.GetDot(Point(3, 3)).hasLine);
  EXPECT_FALSE(board.GetDot(Point(3, 3)).isActive);  // only inactive lines: inactive
  // The dot belongs to the extra line alone, so it takes the colour of the inactive set.
  EXPECT_TRUE(board.GetDot(Point(3, 3)).mirrorColor);
  EXPECT_FALSE(board.GetDot(Point(2, 2)).hasLine);
}

TEST(DotLineBoardTest, ExportsOfTheFigure) {
  DotLineBoard board;
  board.SetGameDotLines({Key(0, 0, 1, 0), Key(1, 0, 2, 0), Key(0, 0, 0, 1)}, {});
  // The first two lines run on straight through (1,0) and are exported as one, (0,0)-(2,0). The
  // third meets them at (0,0) at a right angle and stays apart.
  EXPECT_EQ(board.GetGameDotLines(), (std::vector<int>{Key(0, 0, 0, 1), Key(0, 0, 2, 0)}));
  EXPECT_TRUE(board.GetExtraGameDotLines().empty());
  // The plain line keys are not joined, so the three lines given come back as three.
  EXPECT_EQ(board.GetLineKeys(true).size(), 3u);
}

}  // namespace
}  // namespace DotLine
