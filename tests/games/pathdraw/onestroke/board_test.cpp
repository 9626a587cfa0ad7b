// The one-stroke board's rules as the controller plays them: the first touch, free-play moves
// and refusals, wormholes, triggers, undo, the hint, the guide level, the win, the rule flags
// and the notes.
#include <gtest/gtest.h>

#include "games/pathdraw/onestroke/model/onestroke_board.h"

namespace OneStroke {
namespace {

// Builds a level's node table in the order nodes are first named.
class LevelBuilder {
 public:
  // Each round adds one entry to both nodes' lists, so a count of 2 stands for two parallel lines
  // between the pair. When both nodes are new, a enters the table before b, and the build takes a
  // pair's lines from whichever node comes first.
  LevelBuilder& TwoWay(int a, int b, int count = 1) {
    for (int i = 0; i < count; ++i) {
      Node(a).AddTwoWayLink(b);
      Node(b).AddTwoWayLink(a);
    }
    return *this;
  }
  LevelBuilder& OneWay(int from, int to, int count = 1) {
    // The target gets no link of its own, so it must be named here to have an entry in the table.
    // When both nodes are new, this puts the target ahead of the source.
    Node(to);
    for (int i = 0; i < count; ++i) Node(from).AddOneWayLink(to);
    return *this;
  }
  // The partners point at each other, so the jump works from either side. No line is added: a
  // wormhole node without a TwoWay or OneWay of its own has no lines at all.
  LevelBuilder& WormHole(int a, int b) {
    Node(a).wormHoleIndex = b;
    Node(b).wormHoleIndex = a;
    return *this;
  }
  LevelBuilder& Trigger(int node) {
    Node(node).triggerToChangeDirection = true;
    return *this;
  }
  // The stored solution. The win compares the stroke's length with this list, and the hint and the
  // guide follow it node by node.
  LevelBuilder& Steps(std::vector<int> steps) {
    level_.steps = std::move(steps);
    return *this;
  }
  // Returns the level by value, so it outlives the temporary builder that the tests chain their
  // calls on.
  OneStrokeLevelData Build() const { return level_; }

 private:
  // Finds the node or puts a bare one in the table: no link lists, -1 for no wormhole partner, no
  // trigger. The callers use the reference within one statement and look the node up again for the
  // next link.
  OneStrokeNode& Node(int index) {
    if (OneStrokeNode* node = level_.nodes.Find(index)) return *node;
    return level_.nodes.Put({index, std::nullopt, std::nullopt, -1, false});
  }
  OneStrokeLevelData level_;
};

TEST(OneStrokeBoardTest, TwoNodesOneLine) {
  OneStrokeBoard board;
  board.Build(LevelBuilder().TwoWay(0, 1).Steps({0, 1}).Build());
  EXPECT_EQ(board.CurrentNode(), -1);
  EXPECT_EQ(board.PulsingNode(), -1);
  // The stroke starts at the far end of the stored solution {0, 1}. The win below is still reached
  // with {1, 0}, because the order need not match the stored one.
  ASSERT_TRUE(board.TryMove(1)) << "the first touch chooses the start";
  EXPECT_EQ(board.PulsingNode(), 1);
  EXPECT_FALSE(board.IsWon());
  ASSERT_TRUE(board.TryMove(0));
  EXPECT_EQ(board.steps(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(board.FindLines(0, 1)->noPath);
  EXPECT_EQ(board.FindLines(0, 1)->Colour(), LineColour::Green);
  EXPECT_TRUE(board.IsWon()) << "as many steps as the solution";
  EXPECT_EQ(board.PulsingNode(), -1);
  EXPECT_EQ(board.LinesLeft(), 0);
}

TEST(OneStrokeBoardTest, FreePlayRefusals) {
  OneStrokeBoard board;
  board.Build(LevelBuilder().TwoWay(0, 1).TwoWay(1, 2).OneWay(2, 3).Steps({0, 1, 2, 3}).Build());
  EXPECT_FALSE(board.canGoToIndex(50)) << "no node there";
  ASSERT_TRUE(board.TryMove(1));
  EXPECT_FALSE(board.TryMove(1)) << "the current node itself";
  EXPECT_FALSE(board.TryMove(3)) << "no line from 1 to 3";
  ASSERT_TRUE(board.TryMove(0));
  EXPECT_FALSE(board.TryMove(1)) << "the line 0-1 is used up";
  EXPECT_EQ(board.steps(), (std::vector<int>{1, 0}));

  // The same board object is built again, which must drop the earlier stroke and its used lines:
  // the next touch is a first touch once more.
  board.Build(LevelBuilder().OneWay(2, 3).TwoWay(3, 4, 2).Steps({2, 3, 4, 3}).Build());
  ASSERT_TRUE(board.TryMove(3));
  EXPECT_FALSE(board.TryMove(2)) << "against the arrow";
  ASSERT_TRUE(board.TryMove(4));
  ASSERT_TRUE(board.TryMove(3));
  // The stroke is back on 3 with both parallel lines to 4 used up, and the arrow 2 -> 3 still
  // closes the only other line.
  EXPECT_FALSE(board.TryMove(2));
}

TEST(OneStrokeBoardTest, BuildTakesPairsOnceFromTheFirstNodeOfTheTable) {
  // Node 5 comes first and lists 6 twice; a third entry at 6 is ignored by the build.
  OneStrokeLevelData level = LevelBuilder().TwoWay(5, 6, 2).OneWay(6, 7, 3).Steps({}).Build();
  // Node 6 now lists 5 three times while node 5 lists 6 twice. The pair is counted from node 5,
  // the earlier one in the table, so the line count stays 2.
  level.nodes.Find(6)->AddTwoWayLink(5);
  OneStrokeBoard board;
  board.Build(level);
  ASSERT_EQ(board.nodeLines().size(), 2u);
  EXPECT_EQ(board.nodeLines()[0].Key(), "5-6");
  EXPECT_EQ(board.nodeLines()[0].lineCount, 2);
  EXPECT_EQ(board.nodeLines()[0].nodeIndex1, 5);
  EXPECT_TRUE(board.nodeLines()[0].twoWay);
  EXPECT_EQ(board.nodeLines()[1].lineCount, 3);
  EXPECT_FALSE(board.nodeLines()[1].twoWay);
  EXPECT_EQ(board.nodeLines()[1].nodeIndex1, 6);
  EXPECT_FALSE(board.nodeLines()[1].isPurple);
  // The flags stand in the order parallel lines, wormhole, one-way line, trigger. Here the counts
  // of 2 and 3 set the first and 6 -> 7 sets the third.
  EXPECT_EQ(board.Flags(), (RuleFlags{true, false, true, false}));
}

TEST(OneStrokeBoardTest, WormHoleMovesTheStrokeOnToThePartner) {
  // 2 - 5, wormholes 5 <-> 7, 7 - 8.
  OneStrokeBoard board;
  // The solution names the exit 7 and not the touched node 5, because a jump is recorded as one
  // step on the partner. Touching 2, 5, 8 therefore gives the three steps 2, 7, 8.
  board.Build(LevelBuilder().TwoWay(2, 5).WormHole(5, 7).TwoWay(7, 8).Steps({2, 7, 8}).Build());
  EXPECT_TRUE(board.Flags().hasWormHole);
  ASSERT_TRUE(board.TryMove(2));
  ASSERT_TRUE(board.TryMove(5));
  EXPECT_EQ(board.steps(), (std::vector<int>{2, 7}));
  EXPECT_TRUE(board.FindLines(2, 5)->noPath);
  EXPECT_EQ(board.PulsingNode(), 7);
  // One undo takes back the touch and the jump together. The last step is 7, yet the line to
  // restore is 2-5, the one drawn to reach the entry.
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(board.steps(), (std::vector<int>{2}));
  EXPECT_FALSE(board.FindLines(2, 5)->noPath) << "undo gives line 2-5 back";
  ASSERT_TRUE(board.TryMove(5));
  ASSERT_TRUE(board.TryMove(8));
  EXPECT_TRUE(board.IsWon());
}

TEST(OneStrokeBoardTest, TriggerTurnsItsOneWayLinesAndUndoTurnsThemBack) {
  // Trigger 4 with 4 -> 3, 6 -> 4 and the two-way line 5 - 4.
  OneStrokeBoard board;
  // Four steps are stored, so the two moves below do not win the board.
  board.Build(LevelBuilder().Trigger(4).OneWay(4, 3).OneWay(6, 4).TwoWay(5, 4).Steps({5, 4, 6, 0}).Build());
  EXPECT_TRUE(board.FindLines(3, 4)->isPurple);
  EXPECT_TRUE(board.FindLines(4, 6)->isPurple);
  EXPECT_FALSE(board.FindLines(4, 5)->isPurple);
  ASSERT_TRUE(board.TryMove(5));
  ASSERT_TRUE(board.TryMove(4));
  // The reference is read again after the undo, so the board has to turn the links in this same
  // table and not in a new copy.
  const OneStrokeNodeTable& table = board.nodesCopied();
  // Entering 4 turns both one-way lines at it: 4 -> 3 becomes 3 -> 4 and 6 -> 4 becomes 4 -> 6.
  // Each entry moves to the other node's list, which leaves the list of 6 empty.
  EXPECT_EQ(Entries(table.Find(3)->nextIndexsOneWay), (std::vector<int>{4}));
  EXPECT_EQ(Entries(table.Find(4)->nextIndexsOneWay), (std::vector<int>{6}));
  EXPECT_TRUE(Entries(table.Find(6)->nextIndexsOneWay).empty());
  EXPECT_EQ(board.FindLines(3, 4)->nodeIndex1, 3) << "the arrow of 3-4 now points at 4";
  EXPECT_EQ(board.FindLines(4, 6)->nodeIndex1, 4) << "the arrow of 4-6 now points at 6";
  EXPECT_TRUE(board.canGoToIndex(6));
  EXPECT_FALSE(board.canGoToIndex(3));
  EXPECT_EQ(Entries(board.nodesOri().Find(4)->nextIndexsOneWay), (std::vector<int>{3})) << "the level's own table is kept";

  ASSERT_TRUE(board.undo());
  EXPECT_EQ(Entries(table.Find(4)->nextIndexsOneWay), (std::vector<int>{3}));
  EXPECT_EQ(Entries(table.Find(6)->nextIndexsOneWay), (std::vector<int>{4}));
  EXPECT_EQ(board.FindLines(3, 4)->nodeIndex1, 4);
  EXPECT_EQ(board.FindLines(4, 6)->nodeIndex1, 6);
  EXPECT_EQ(board.steps(), (std::vector<int>{5}));
}

TEST(OneStrokeBoardTest, UndoOfTheStartAndOfNothing) {
  OneStrokeBoard board;
  board.Build(LevelBuilder().TwoWay(0, 1).Steps({0, 1}).Build());
  EXPECT_FALSE(board.undo()) << "no stroke";
  ASSERT_TRUE(board.TryMove(0));
  // The first step was reached over no line, so its undo has none to give back and only empties
  // the stroke.
  EXPECT_TRUE(board.undo());
  EXPECT_TRUE(board.steps().empty());
  EXPECT_TRUE(board.TryMove(1)) << "any node may start again";
}

TEST(OneStrokeBoardTest, HintWalksThroughTheStoredSolutionOnly) {
  // A triangle 0 - 1 - 2 with a second line 0 - 1, then 0 - 10 into the wormhole 10 <-> 20, then 20 - 21.
  const OneStrokeLevelData valid = LevelBuilder().TwoWay(0, 1, 2).TwoWay(1, 2).TwoWay(2, 0).TwoWay(0, 10)
                                       .WormHole(10, 20).TwoWay(20, 21).Steps({1, 2, 0, 1, 0, 20, 21}).Build();
  ASSERT_TRUE(ReplayWins(valid));

  OneStrokeBoard board;
  board.Build(valid);
  ASSERT_TRUE(board.TryMove(2));
  board.hint();
  EXPECT_TRUE(board.hintMode());
  EXPECT_TRUE(board.steps().empty()) << "the hint restarts the level";
  EXPECT_EQ(board.PulsingNode(), 1);
  EXPECT_FALSE(board.canGoToIndex(2));
  ASSERT_TRUE(board.TryMove(1));
  EXPECT_FALSE(board.undo()) << "no undo during the hint";
  for (int node : {2, 0, 1, 0}) ASSERT_TRUE(board.TryMove(node)) << node;
  // The next stored step is 20, but the stroke stands on 0, whose line leads to 10. The step is
  // translated to the entry 10, and touching it records 20.
  EXPECT_EQ(board.PulsingNode(), 10) << "the wormhole step is touched on the partner";
  EXPECT_FALSE(board.canGoToIndex(20));
  ASSERT_TRUE(board.TryMove(10));
  EXPECT_EQ(board.steps().back(), 20);
  board.hint();  // ignored while it runs
  EXPECT_EQ(board.steps().size(), 6u);
  ASSERT_TRUE(board.TryMove(21));
  EXPECT_TRUE(board.IsWon());
  // The counter has reached the length of the seven-step solution, one past its last index, so the
  // lookups below must check the range before reading the list.
  EXPECT_EQ(board.hintStep(), 7);
  // Past the last solution step no node is accepted (and nothing is read past the list).
  for (int node : {0, 1, 2, 10, 20, 21}) EXPECT_FALSE(board.canGoToIndex(node)) << node;
  EXPECT_EQ(board.NodeToTouch(board.hintStep()), -1);

  board.Build(valid);  // a reset ends the hint
  EXPECT_FALSE(board.hintMode());
  EXPECT_EQ(board.hintStep(), -1);
  EXPECT_TRUE(board.canGoToIndex(21));
}

TEST(OneStrokeBoardTest, HintStartsOnAWormHoleStartItself) {
  OneStrokeBoard board;
  // The first solution step has no step before it that could have led through the wormhole, so 3
  // is touched as it stands and is not translated to its partner 30.
  board.Build(LevelBuilder().WormHole(3, 30).TwoWay(3, 4).TwoWay(30, 31).Steps({3, 4}).Build());
  board.hint();
  EXPECT_EQ(board.PulsingNode(), 3);
  EXPECT_FALSE(board.canGoToIndex(31)) << "the hint does not let the stroke start off its solution";
  EXPECT_TRUE(board.canGoToIndex(3));
}

TEST(OneStrokeBoardTest, GuideLevelAcceptsOnlyTheNextSolutionNodeUntilSkipped) {
  const OneStrokeLevelData level = LevelBuilder().TwoWay(0, 1).TwoWay(1, 2).TwoWay(2, 0).Steps({0, 1, 2, 0}).Build();
  OneStrokeBoard board;
  // The mark is set before Build, and the guide is in force from the first touch.
  board.guide().guideLevel = true;
  board.Build(level);
  EXPECT_TRUE(board.guide().isInGuideLevel());
  EXPECT_FALSE(board.canGoToIndex(1));
  EXPECT_EQ(board.PulsingNode(), 0);
  ASSERT_TRUE(board.TryMove(0));
  EXPECT_EQ(board.guide().currentStepIndex, 1);
  EXPECT_FALSE(board.canGoToIndex(2)) << "free play would allow 0 -> 2, the guide does not";
  EXPECT_EQ(board.PulsingNode(), 1) << "the node to touch pulses, not the stroke's node";
  ASSERT_TRUE(board.TryMove(1));

  // A rebuild of the level in the same scene starts the guide's counter again.
  board.Build(level);
  EXPECT_EQ(board.guide().currentStepIndex, 0);
  EXPECT_EQ(board.PulsingNode(), 0);
  ASSERT_TRUE(board.TryMove(0));
  ASSERT_TRUE(board.TryMove(1));
  // Skipping keeps the stroke {0, 1} and its used line. The moves to 2 and 0 then finish the level
  // under the free-play rules.
  board.skipGuide();
  EXPECT_FALSE(board.guide().isInGuideLevel());
  EXPECT_EQ(board.PulsingNode(), 1) << "after the skip the stroke's node pulses";
  EXPECT_FALSE(board.canGoToIndex(0)) << "free play from the stroke's state: 0 - 1 is used";
  ASSERT_TRUE(board.TryMove(2));
  ASSERT_TRUE(board.TryMove(0));
  EXPECT_TRUE(board.IsWon());
  board.Build(level);
  EXPECT_FALSE(board.guide().isInGuideLevel()) << "the guide stays ended in this scene";
}

TEST(OneStrokeBoardTest, GuideEndsWithTheWin) {
  OneStrokeBoard board;
  board.guide().guideLevel = true;
  board.Build(LevelBuilder().TwoWay(0, 1).Steps({0, 1}).Build());
  ASSERT_TRUE(board.TryMove(0));
  ASSERT_TRUE(board.TryMove(1));
  EXPECT_TRUE(board.IsWon());
  // Winning sets the same mark that stands for a skipped guide, without a call to skipGuide.
  EXPECT_TRUE(board.guide().isSkipNewbie);
}

TEST(OneStrokeBoardTest, RuleFlagsOfALevel) {
  struct Case {
    const char* name;
    OneStrokeLevelData level;
    RuleFlags flags;
  } cases[] = {
      {"plain", LevelBuilder().TwoWay(0, 1).Build(), {}},
      {"parallel", LevelBuilder().TwoWay(0, 1, 2).Build(), {true, false, false, false}},
      {"one-way", LevelBuilder().OneWay(0, 1).Build(), {false, false, true, false}},
      {"parallel one-way", LevelBuilder().OneWay(0, 1, 2).Build(), {true, false, true, false}},
      {"wormhole", LevelBuilder().TwoWay(0, 1).WormHole(1, 5).Build(), {false, true, false, false}},
      {"trigger", LevelBuilder().Trigger(1).OneWay(0, 1).Build(), {false, false, true, true}},
  };
  for (const Case& c : cases) {
    OneStrokeBoard board;
    board.Build(c.level);
    EXPECT_EQ(board.Flags(), c.flags) << c.name;
  }
}

TEST(OneStrokeBoardTest, SevenNotesInTurn) {
  OneStrokeNoteSequence notes;
  std::vector<int> played;
  for (int i = 0; i < 9; ++i) played.push_back(notes.Next());
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1})) << "the eighth move plays the first note again";
  // After nine calls the next note would be 2, so the 0 below can come only from the reset.
  notes.Reset();
  EXPECT_EQ(notes.Next(), 0);
}

}  // namespace
}  // namespace OneStroke
