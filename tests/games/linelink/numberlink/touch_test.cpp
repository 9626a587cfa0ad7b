#include <gtest/gtest.h>

#include <algorithm>

#include "games/linelink/numberlink/model/rules.h"
#include "tests/games/linelink/numberlink/board_fixture.h"

namespace NumberLink {
namespace {

using test::Centre;
using test::Down;
using test::Drag;
using test::Hold;
using test::MakeLevel;
using test::Tap;
using test::Up;

// 7 x 7 at one world unit per cell; cell (x, y) has its centre at (x + 0.5, 6.5 - y).
class TouchTest : public ::testing::Test {
 protected:
  void Start(const NumberLinkLevel& level) {
    game.SetCellSize(level.size);
    test::LayOut(game);
    game.logSink = [this](const std::string& line) { log.push_back(line); };
    game.gameMesssageEvent = [this](LinkError e) { messages.push_back(e); };
    game.successEvent = [this] { ++wins; };
    game.SetLevelData(level);
    messages.clear();
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  Vec3 At(int x, int y) const { return Centre(game, x, y); }
  int Lines(int ax, int ay, int bx, int by) const { return game.LineCount(Point(ax, ay), Point(bx, by)); }

  NumberLinkGame game{7};
  std::vector<std::string> log;
  std::vector<LinkError> messages;
  int wins = 0;
};

// Row 2: (0,2) (2,2) (6,2); column 4: (4,0) (4,4); and (2,6) under (2,2).
NumberLinkLevel Field() {
  return MakeLevel(7, {{0, 2, {0, 0, 1, 0}},
                       {2, 2, {1, 0, 0, 1}},
                       {6, 2, {0, 0, 0, 0}},
                       {4, 0, {0, 0, 0, 0}},
                       {4, 4, {0, 0, 0, 0}},
                       {2, 6, {0, 1, 0, 0}}});
}

TEST_F(TouchTest, DragTowardsNoPartnerKeepsTheRubberLineOnTheCell) {
  Start(Field());
  game.HandleTouch(Down(At(0, 2)));
  EXPECT_EQ(game.Mode(), TouchMode::AddLine);
  EXPECT_TRUE(game.RubberLine().visible);
  game.HandleTouch(Hold(Vec3{0.5f, 5.5f, 0}));  // up: (0,0) holds no number
  EXPECT_EQ(game.RubberLine().end, At(0, 2));
  game.HandleTouch(Up(Vec3{0.5f, 5.5f, 0}));
  EXPECT_FALSE(game.RubberLine().visible);
  EXPECT_TRUE(game.Lines().empty());
}

TEST_F(TouchTest, DragToThePartnerLinksBeforeTheRelease) {
  Start(Field());
  game.HandleTouch(Down(At(0, 2)));
  game.HandleTouch(Hold(Vec3{1.4f, 4.5f, 0}));
  EXPECT_TRUE(game.RubberLine().visible);
  EXPECT_FLOAT_EQ(game.RubberLine().end.x, 1.4f);  // follows the finger along the row
  EXPECT_FLOAT_EQ(game.RubberLine().end.y, 4.5f);
  game.HandleTouch(Hold(At(2, 2)));
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
  EXPECT_FALSE(game.RubberLine().visible);
  EXPECT_EQ(game.Mode(), TouchMode::None);
  game.HandleTouch(Up(At(2, 2)));
  Drag(game, At(2, 2), At(0, 2));  // from the other end
  EXPECT_EQ(Lines(0, 2, 2, 2), 2);
  Drag(game, At(0, 2), At(2, 2));
  EXPECT_EQ(Lines(0, 2, 2, 2), 0);
  EXPECT_TRUE(Logged("No more lines"));
}

TEST_F(TouchTest, VerticalDrag) {
  Start(Field());
  Drag(game, At(2, 2), At(2, 6));
  EXPECT_EQ(Lines(2, 2, 2, 6), 1);
  Drag(game, At(4, 4), At(4, 0));
  EXPECT_EQ(Lines(4, 0, 4, 4), 1);
}

TEST_F(TouchTest, NoCandidateThroughACrossingLink) {
  Start(Field());
  Drag(game, At(4, 0), At(4, 4));  // the column through (4,2)
  ASSERT_EQ(Lines(4, 0, 4, 4), 1);
  game.HandleTouch(Down(At(2, 2)));
  game.HandleTouch(Hold(Vec3{3.5f, 4.5f, 0}));
  EXPECT_EQ(game.RubberLine().end, At(2, 2));
  game.HandleTouch(Hold(At(6, 2)));
  game.HandleTouch(Up(At(6, 2)));
  EXPECT_EQ(Lines(2, 2, 6, 2), 0);
}

TEST_F(TouchTest, RunningPastThePartnerIntoACrossedCellHoldsTheLine) {
  Start(Field());
  Drag(game, At(4, 0), At(4, 4));
  game.HandleTouch(Down(At(0, 2)));
  game.HandleTouch(Hold(At(4, 2)));  // one frame past (2,2) into the crossed cell
  EXPECT_EQ(Lines(0, 2, 2, 2), 0);
  EXPECT_EQ(game.LockPosition(), (Vec3{4.0f, 4.5f, 0}));  // its near edge
  EXPECT_EQ(game.RubberLine().end, (Vec3{4.0f, 4.5f, 0}));
  game.HandleTouch(Hold(Vec3{5.5f, 4.5f, 0}));  // further on: held
  EXPECT_EQ(game.RubberLine().end, (Vec3{4.0f, 4.5f, 0}));
  game.HandleTouch(Hold(Vec3{3.2f, 4.5f, 0}));  // back towards the start: follows
  EXPECT_FLOAT_EQ(game.RubberLine().end.x, 3.2f);
  game.HandleTouch(Hold(At(2, 2)));  // even on the partner: no link while held
  EXPECT_EQ(Lines(0, 2, 2, 2), 0);
  game.HandleTouch(Up(At(2, 2)));
  EXPECT_EQ(game.LockPosition(), Vec3{});
  Drag(game, At(0, 2), At(2, 2));  // the lock is gone after the release
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
}

TEST_F(TouchTest, TapRemovesOneLineOfTheLinkBelow) {
  Start(Field());
  Drag(game, At(0, 2), At(2, 2));
  Drag(game, At(0, 2), At(2, 2));
  Tap(game, At(3, 5));  // no line passes there
  EXPECT_EQ(Lines(0, 2, 2, 2), 2);
  Tap(game, At(1, 2));
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
  EXPECT_FALSE(game.Lines().begin()->second[0].offset.has_value());
  // A press and release that moved more than 0.1 removes nothing.
  game.HandleTouch(Down(At(1, 2)));
  game.HandleTouch(Up(Vec3{At(1, 2).x + 0.15f, At(1, 2).y, 0}));
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
  // Released in another cell: nothing either.
  game.HandleTouch(Down(At(1, 2)));
  game.HandleTouch(Up(At(1, 3)));
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
}

TEST_F(TouchTest, APressNearAnEmptyCellsEdgeSnapsToTheNumberBeside) {
  Start(Field());
  // (1,2) is empty; 0.4 left of its centre is beyond the snap distance of 0.2.
  game.HandleTouch(Down(Vec3{1.1f, 4.5f, 0}));
  EXPECT_EQ(game.Mode(), TouchMode::AddLine);
  EXPECT_EQ(game.RubberLine().start, At(0, 2));
  game.HandleTouch(Hold(At(2, 2)));
  EXPECT_EQ(Lines(0, 2, 2, 2), 1);
  game.HandleTouch(Up(At(2, 2)));
  // Near the centre: no snap, a possible tap.
  game.HandleTouch(Down(Vec3{3.55f, 3.5f, 0}));
  EXPECT_EQ(game.Mode(), TouchMode::DeleteLine);
  game.HandleTouch(Up(Vec3{3.55f, 3.5f, 0}));
}

TEST_F(TouchTest, LockedCells) {
  Start(Field());
  game.AddLockPoint(Point(0, 2));
  game.HandleTouch(Down(At(0, 2)));
  EXPECT_EQ(game.Mode(), TouchMode::None);
  EXPECT_TRUE(Logged("Point is locked"));
  game.HandleTouch(Up(At(0, 2)));
  log.clear();
  game.AddLockPoint(Point(1, 2));
  game.HandleTouch(Down(At(2, 2)));
  game.HandleTouch(Hold(At(1, 2)));
  EXPECT_TRUE(Logged("Point is locked"));
  EXPECT_EQ(game.Mode(), TouchMode::None);
  EXPECT_FALSE(game.RubberLine().visible);
  game.HandleTouch(Hold(At(0, 2)));
  game.HandleTouch(Up(At(0, 2)));
  EXPECT_TRUE(game.Lines().empty());
}

TEST_F(TouchTest, OutsideTheBoardAndOverTheUI) {
  Start(Field());
  game.HandleTouch(Down(Vec3{-1, 4.5f, 0}));
  EXPECT_EQ(game.Mode(), TouchMode::None);
  game.HandleTouch(Down(At(0, 2)));
  game.HandleTouch(Hold(Vec3{-0.5f, 4.5f, 0}));  // leaves the board
  EXPECT_EQ(game.Mode(), TouchMode::None);
  PointerFrame overUI = Down(At(0, 2));
  overUI.overUI = true;
  game.HandleTouch(overUI);
  EXPECT_EQ(game.Mode(), TouchMode::None);
}

TEST_F(TouchTest, MessageSequence) {
  // (0,0) 1 - (2,0) 2 - (2,2) 1.
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {2, 0, {1, 0, 0, 1}}, {2, 2, {0, 1, 0, 0}}}));
  Drag(game, At(0, 0), At(2, 0));
  Drag(game, At(0, 0), At(2, 0));
  Tap(game, At(1, 0));
  Drag(game, At(2, 0), At(2, 2));
  const std::vector<LinkError> expected = {LinkError::None, LinkError::None,  // first line
                                           LinkError::LineLimitExceeded, LinkError::LineLimitExceeded,
                                           LinkError::None, LinkError::None,   // the tap
                                           LinkError::None, LinkError::None};  // the last line
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(Logged("Line limit exceeded"));
  // Won: the board takes no more input.
  game.Update(Down(At(0, 0)));
  EXPECT_EQ(game.Mode(), TouchMode::None);
}

TEST_F(TouchTest, JumpedAndCrossedLinksAreRefusedWhenDragging) {
  // Row 0: (0,0) (2,0) (4,0); the candidate of a drag is always the nearest number, so a
  // jump shows only when a number appears after the press.
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {4, 0, {1, 0, 0, 0}}}));
  game.HandleTouch(Down(At(0, 0)));
  game.CreateNumberItem(2, 0);
  game.HandleTouch(Hold(At(4, 0)));
  EXPECT_TRUE(Logged("Horizontal-pointJumped"));
  EXPECT_TRUE(game.Lines().empty());
}

}  // namespace
}  // namespace NumberLink
