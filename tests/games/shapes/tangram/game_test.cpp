// The rules of a level: the selection layout and order, pick-up, drag and every drop outcome,
// hints, the reset, the win reported once, colours and the guide.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_game.h"
#include "games/shapes/tangram/model/tangram_generator.h"
#include "tests/games/shapes/tangram/tangram_test_support.h"

namespace Tangram {
namespace {

using testing::Rect;

TangramPieceData Stored(const std::vector<Vector3>& absolute, int cells = 10) {
  TangramPieceData piece;
  piece.vertexs = absolute;
  EXPECT_TRUE(TangramLevelGenerator::computeVertexs(piece, cells));
  return piece;
}

// Vertical strips two cells wide: `count` of them from the left, the rest of the grid one
// piece more.
LevelData Strips(int count) {
  LevelData level;
  level.cellCount = 10;
  const float w = 10.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) level.pieces.push_back(Stored(Rect(w * static_cast<float>(i), 0, w * static_cast<float>(i + 1), 10)));
  return level;
}

// The left half A, the right bottom square B and the right top square C, stored as C, B, A so
// that the selection order of level 0 is A, B, C.
LevelData HalfAndSquares() {
  LevelData level;
  level.cellCount = 10;
  level.pieces = {Stored(Rect(5, 5, 10, 10)), Stored(Rect(5, 0, 10, 5)), Stored(Rect(0, 0, 5, 10))};
  return level;
}

class TangramGameTest : public ::testing::Test {
 protected:
  TangramGameTest() {
    game.area = TangramAreaUtils({{0, 5, 0}, 10, 10}, {{0, -3, 0}, 10, 4}, {6, 9, 0});
    game.onWin = [this] { ++wins; };
    game.onSound = [this](TangramSound s) { sounds.push_back(s); };
  }

  // Picks the piece up at its slot centre and drags it so that its origin stands at `target`,
  // then lets go.
  DropOutcome MoveTo(int piece, Vector3 target, int finger = 0) {
    const TangramPiece& p = game.controllers[static_cast<std::size_t>(piece)];
    const Vector3 grab = p.isInSelectedArea() ? SlotCentre(p) : p.position + PieceCenter(p.pieceData) * p.scale;
    if (!game.onPieceTouchStart(piece, finger, grab)) return DropOutcome::Ignored;
    const Vector3 lifted = game.controllers[static_cast<std::size_t>(piece)].position;
    game.onPieceDrag(piece, finger, grab + (target - lifted));
    return game.onPieceTouchEnd(piece, finger);
  }
  DropOutcome MoveToSolution(int piece) { return MoveTo(piece, game.controllers[static_cast<std::size_t>(piece)].correctAreaPos); }

  static Vector3 SlotCentre(const TangramPiece& p) { return p.position + PieceCenter(p.pieceData) * p.scale; }

  RandomSource random{3};
  TangramGame game{random};
  int wins = 0;
  std::vector<TangramSound> sounds;
};

TEST_F(TangramGameTest, SelectionOrders) {
  EXPECT_EQ(orderPiecesForSelection(0, std::vector<char>{'A', 'B', 'C', 'D', 'E'}), (std::vector<char>{'E', 'B', 'C', 'D', 'A'}));
  EXPECT_EQ(orderPiecesForSelection(1, std::vector<char>{'A', 'B', 'C', 'D', 'E'}), (std::vector<char>{'E', 'C', 'B', 'D', 'A'}));
  EXPECT_EQ(orderPiecesForSelection(4, std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F', 'G'}),
            (std::vector<char>{'G', 'B', 'E', 'D', 'C', 'F', 'A'}));
  EXPECT_EQ(orderPiecesForSelection(7, std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F', 'G'}),
            (std::vector<char>{'G', 'E', 'C', 'D', 'B', 'F', 'A'}));
  EXPECT_EQ(orderPiecesForSelection(3, std::vector<char>{'A'}), std::vector<char>{'A'});
}

TEST_F(TangramGameTest, SevenPiecesLieInTwoRowsTheShorterOneCentred) {
  LevelData level;
  level.cellCount = 10;
  for (int i = 0; i < 7; ++i) level.pieces.push_back(Stored(Rect(0, static_cast<float>(i), 1, static_cast<float>(i + 1))));
  game.init(level, 0, false);
  ASSERT_EQ(game.controllers.size(), 7u);
  std::vector<Vector3> centres;
  for (const TangramPiece& p : game.controllers) centres.push_back(SlotCentre(p));
  const float slotW = (10 - 3 * (10.0f / 48)) / 4;  // four slots and three gaps in a row
  for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(centres[static_cast<std::size_t>(i)].y, centres[0].y);
  for (int i = 5; i < 7; ++i) EXPECT_FLOAT_EQ(centres[static_cast<std::size_t>(i)].y, centres[4].y);
  EXPECT_LT(centres[4].y, centres[0].y);
  EXPECT_NEAR(centres[1].x - centres[0].x, slotW + 10.0f / 48, 1e-4);
  // The second row starts half a slot and gap to the right.
  EXPECT_NEAR(centres[4].x - centres[0].x, (slotW + 10.0f / 48) / 2, 1e-4);
  EXPECT_NEAR(centres[0].x, slotW / 2 - 5, 1e-4);
  for (const TangramPiece& p : game.controllers) {
    EXPECT_TRUE(p.isInSelectedArea());
    EXPECT_TRUE(p.selectColliderOn);
    EXPECT_TRUE(p.HitTest(SlotCentre(p)));
  }
  game.init(Strips(6), 0, false);
  for (const TangramPiece& p : game.controllers) EXPECT_FLOAT_EQ(SlotCentre(p).y, SlotCentre(game.controllers[0]).y);
}

TEST_F(TangramGameTest, EveryDropOutcome) {
  game.init(HalfAndSquares(), 0, false);
  ASSERT_EQ(game.controllers.size(), 3u);
  // Placed on its solution.
  EXPECT_EQ(MoveToSolution(1), DropOutcome::Placed);
  EXPECT_EQ(sounds, (std::vector<TangramSound>{TangramSound::Choice, TangramSound::Complete}));
  const TangramPiece& b = game.controllers[1];
  EXPECT_FALSE(b.isInSelectedArea());
  EXPECT_FALSE(b.selectColliderOn);
  EXPECT_FLOAT_EQ(b.scale, 1);
  EXPECT_TRUE(game.IsOnSolutionCell(b));
  // Onto B: back to where its drag began, the slot at slot scale.
  const Vector3 slotA = game.controllers[0].selectAreaPos;
  EXPECT_EQ(MoveTo(0, b.position + Vector3(-2, 2, 0)), DropOutcome::BackToOrigin);
  EXPECT_EQ(game.LastCollision(), 1);
  EXPECT_EQ(game.controllers[0].position.x, slotA.x);
  EXPECT_EQ(game.controllers[0].position.y, slotA.y);
  EXPECT_TRUE(game.controllers[0].isInSelectedArea());
  // B taken from the grid and dropped off it: back to its grid place at full scale.
  const Vector3 placedB = b.position;
  EXPECT_EQ(MoveTo(1, placedB + Vector3(3, 0, 0)), DropOutcome::BackToOrigin);
  EXPECT_EQ(game.LastCollision(), TangramOverlap::COLLISION_EDGE);
  EXPECT_EQ(game.controllers[1].position.x, placedB.x);
  EXPECT_EQ(game.controllers[1].position.y, placedB.y);
  EXPECT_FLOAT_EQ(game.controllers[1].scale, 1);
  // B dropped with its bottom over the selection area: back to its slot, even from the grid.
  EXPECT_EQ(MoveTo(1, {2.5f, -0.5f, 0}), DropOutcome::BackToSlot);
  EXPECT_TRUE(game.controllers[1].isInSelectedArea());
  EXPECT_TRUE(game.controllers[1].selectColliderOn);
  EXPECT_FLOAT_EQ(game.controllers[1].scale, game.controllers[1].selectAreaScale);
  // Placed somewhere free that is not its solution: it stays.
  EXPECT_EQ(MoveTo(2, game.controllers[1].correctAreaPos), DropOutcome::Placed);
  EXPECT_FALSE(game.IsOnSolutionCell(game.controllers[2]));
  EXPECT_EQ(wins, 0);
}

TEST_F(TangramGameTest, OneFingerAtATime) {
  game.init(HalfAndSquares(), 0, false);
  const Vector3 grab0 = SlotCentre(game.controllers[0]);
  ASSERT_TRUE(game.onPieceTouchStart(0, 1, grab0));
  EXPECT_FALSE(game.onPieceTouchStart(1, 2, SlotCentre(game.controllers[1])));
  const Vector3 held = game.controllers[0].position;
  game.onPieceDrag(0, 2, grab0 + Vector3(1, 1, 0));  // another finger's drag
  EXPECT_EQ(game.controllers[0].position, held);
  EXPECT_EQ(game.onPieceTouchEnd(0, 2), DropOutcome::Ignored);
  EXPECT_EQ(game.HeldPiece(), 0);
  game.onPieceDrag(0, 1, grab0 + Vector3(1, 1, 0));
  EXPECT_FLOAT_EQ(game.controllers[0].position.x, held.x + 1);
  // Over the grid the shadow shows the cell the piece would snap to.
  game.onPieceDrag(0, 1, grab0 + (game.controllers[0].correctAreaPos - held) + Vector3(0.3f, 0.2f, 0));
  EXPECT_TRUE(game.controllers[0].shadowVisible);
  EXPECT_EQ(game.controllers[0].shadowPosition, game.area.adjustPosition(game.controllers[0].position));
  EXPECT_EQ(game.onPieceTouchEnd(0, 1), DropOutcome::Placed);
  EXPECT_EQ(game.HeldPiece(), -1);
  EXPECT_FALSE(game.controllers[0].shadowVisible);
  EXPECT_TRUE(game.IsOnSolutionCell(game.controllers[0]));
}

TEST_F(TangramGameTest, APickedPieceIsLiftedAboveTheFingerAndKeptOnScreen) {
  game.init(HalfAndSquares(), 0, false);
  TangramPiece& a = game.controllers[1];
  const Vector3 grab = SlotCentre(a);
  ASSERT_TRUE(game.onPieceTouchStart(1, 0, grab));
  EXPECT_FLOAT_EQ(a.scale, 1);
  EXPECT_EQ(a.position.z, -1);
  // A third of the selection area's height above the finger, and by the bounding box's centre
  // (in cell units) to the left.
  EXPECT_FLOAT_EQ(a.position.y, grab.y + a.centerToBottom + 4.0f / 3);
  EXPECT_FLOAT_EQ(a.position.x, grab.x - a.selectAreaDetaX);
  game.onPieceTouchEnd(1, 0);
  // Grabbed far right the piece is pulled in: its right side stays half the gap between the
  // screen's edge (x 6) and the game area's (x 5) inside the screen.
  TangramPiece& c = game.controllers[2];
  c.position.x += 20;
  c.selectAreaPos = c.position;
  ASSERT_TRUE(game.onPieceTouchStart(2, 0, SlotCentre(c)));
  EXPECT_FLOAT_EQ(c.position.x + c.centerToRight, 5.5f);
}

TEST_F(TangramGameTest, TheWinIsReportedOncePerLevel) {
  game.init(Strips(5), 0, false);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(wins, 0);
    ASSERT_EQ(MoveToSolution(i), DropOutcome::Placed) << i;
  }
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.IsWon());
  // A re-drop after the win runs the win test again: still one report.
  game.dropPiece(0, true);
  game.hint();
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(game.onPieceTouchStart(1, 0, game.controllers[1].position));
  // The next level is a new level.
  game.init(Strips(5), 1, false);
  EXPECT_FALSE(game.IsWon());
  for (int i = 0; i < 5; ++i) MoveToSolution(i);
  EXPECT_EQ(wins, 2);
}

TEST_F(TangramGameTest, HintsPlacePiecesForGoodAndSendOverlappedOnesHome) {
  game.init(HalfAndSquares(), 0, false);
  // B and C stand where A belongs.
  ASSERT_EQ(MoveTo(1, game.controllers[1].correctAreaPos + Vector3(-5, 0, 0)), DropOutcome::Placed);
  ASSERT_EQ(MoveTo(2, game.controllers[2].correctAreaPos + Vector3(-5, 0, 0)), DropOutcome::Placed);
  game.hint();
  EXPECT_EQ(game.hintedIndex, std::vector<int>{0});
  EXPECT_TRUE(game.IsOnSolutionCell(game.controllers[0]));
  EXPECT_TRUE(game.controllers[1].isInSelectedArea());
  EXPECT_TRUE(game.controllers[2].isInSelectedArea());
  // A hinted piece no longer moves.
  EXPECT_FALSE(game.onPieceTouchStart(0, 0, game.controllers[0].position));
  game.hint();
  EXPECT_EQ(game.hintedIndex, (std::vector<int>{0, 1}));
  EXPECT_EQ(wins, 0);
  // A reset keeps the hints and the colours.
  const std::vector<int> colours = game.colorsIndex;
  game.refresh();
  EXPECT_EQ(game.colorsIndex, colours);
  EXPECT_TRUE(game.IsOnSolutionCell(game.controllers[0]));
  EXPECT_TRUE(game.IsOnSolutionCell(game.controllers[1]));
  EXPECT_TRUE(game.controllers[2].isInSelectedArea());
  // The last piece placed by a hint wins the level, and the next level draws new colours.
  game.hint();
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(game.colorsIndex.empty());
  game.init(HalfAndSquares(), 1, false);
  EXPECT_EQ(game.colorsIndex.size(), 3u);
}

TEST_F(TangramGameTest, AHintWithEveryPieceInPlaceOnlyRunsTheWinTest) {
  game.init(HalfAndSquares(), 0, false);
  game.hint();
  EXPECT_EQ(game.hintedIndex, std::vector<int>{0});  // the first piece of the selection order
  game.hint();
  game.hint();
  EXPECT_EQ(wins, 1);
  game.hint();
  EXPECT_EQ(game.hintedIndex.size(), 3u);
  EXPECT_EQ(wins, 1);
}

TEST_F(TangramGameTest, ColoursFollowTheModeTables) {
  game.init(Strips(5), 0, false);
  const std::vector<int> mode1 = {0, 12, 10, 5, 14}, mode2 = {10, 12, 4, 1, 6};
  EXPECT_TRUE(game.colorsIndex == mode1 || game.colorsIndex == mode2);
  EXPECT_EQ(pickColorIndex(1, 17, 3), 3);  // no table entry for 17 pieces: i mod 20
  EXPECT_EQ(pickColorIndex(2, 16, 15), 11);
  EXPECT_EQ(PieceColors()[0], (PieceColour{0xec, 0x47, 0x47, 0xff}));
  EXPECT_EQ(ShadowColors()[19], (PieceColour{0x69, 0x69, 0x77, 0x7f}));
  // A level with more pieces replaces the assignment; one with fewer keeps it.
  game.init(Strips(2), 0, false);
  EXPECT_EQ(game.colorsIndex.size(), 5u);
}

TEST_F(TangramGameTest, TheGuideLetsOnlyTheCurrentPieceMove) {
  game.init(HalfAndSquares(), 0, true);
  EXPECT_TRUE(game.guide.handRunning);
  EXPECT_FALSE(game.onPieceTouchStart(1, 0, SlotCentre(game.controllers[1])));
  // Holding the current piece stops the hand; letting it go starts it again.
  ASSERT_TRUE(game.onPieceTouchStart(0, 0, SlotCentre(game.controllers[0])));
  EXPECT_FALSE(game.guide.handRunning);
  game.onPieceTouchEnd(0, 0);
  EXPECT_TRUE(game.guide.handRunning);
  // The current piece off its cell goes back to its slot.
  EXPECT_EQ(MoveTo(0, game.controllers[0].correctAreaPos + Vector3(1, 0, 0)), DropOutcome::BackToSlot);
  EXPECT_EQ(game.guide.currentIndex, 0);
  EXPECT_EQ(MoveToSolution(0), DropOutcome::Placed);
  EXPECT_EQ(game.guide.currentIndex, 1);
  // A reset rebuilds the level: the guide starts again at the first piece off its place, or
  // no piece could ever move again.
  game.refresh();
  EXPECT_EQ(game.guide.currentIndex, 0);
  EXPECT_EQ(MoveToSolution(0), DropOutcome::Placed);
  EXPECT_EQ(MoveToSolution(1), DropOutcome::Placed);
  // Skipped: every piece moves, anywhere.
  game.skipNewbie();
  EXPECT_FALSE(game.guide.isInGuideLevel());
  EXPECT_FALSE(game.guide.handRunning);
  EXPECT_EQ(MoveToSolution(2), DropOutcome::Placed);
  EXPECT_EQ(wins, 1);
}

TEST_F(TangramGameTest, AHintOnTheGuidesPieceMovesTheGuideOn) {
  game.init(HalfAndSquares(), 0, true);
  game.hint();
  EXPECT_EQ(game.guide.currentIndex, 1);
  EXPECT_EQ(MoveToSolution(1), DropOutcome::Placed);
}

TEST_F(TangramGameTest, ObstaclesStandAtTheirPlacesAndNeverMove) {
  LevelData level = HalfAndSquares();
  level.obstaclePieces.push_back(level.pieces[0]);  // C becomes an obstacle
  level.pieces.erase(level.pieces.begin());
  game.init(level, 0, false);
  ASSERT_EQ(game.controllers.size(), 3u);
  const TangramPiece& obstacle = game.controllers[2];
  EXPECT_TRUE(obstacle.isObstacle);
  EXPECT_EQ(obstacle.index, 0);
  EXPECT_TRUE(game.IsOnSolutionCell(obstacle));
  EXPECT_FALSE(game.onPieceTouchStart(2, 0, obstacle.position + Vector3(2.5f, 2.5f, 0)));
  EXPECT_EQ(game.PieceAt(obstacle.correctAreaPos), 2);
  // B, the square of the obstacle's shape, cannot be dropped onto it.
  EXPECT_EQ(MoveTo(1, obstacle.position), DropOutcome::BackToOrigin);
  EXPECT_EQ(game.LastCollision(), 2);
}

}  // namespace
}  // namespace Tangram
