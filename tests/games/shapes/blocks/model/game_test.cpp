// The rules: drops onto the working grid, the win reported once, hints with their evictions,
// the reset, the palette's life and the guide's steps.
#include <gtest/gtest.h>

#include "games/shapes/blocks/model/blocks_game.h"
#include "tests/games/shapes/blocks/model/blocks_test_support.h"

namespace Blocks {
namespace {

using testing::LevelFromRows;
using Outcome = BlocksGame::DropOutcome;

// Piece 1 is an L of three cells at (0, 0); piece 2 the five cells right of it; (2, 0) is a hole.
// On an even level the selection order is 2, 1.
BlocksLevelData Example() { return LevelFromRows({{1, 1, 2}, {1, 2, 2}, {-1, 2, 2}}); }
// Two bars of the same shape: piece 1 in row 0, piece 2 in row 1.
BlocksLevelData TwoBars() { return LevelFromRows({{1, 1}, {2, 2}}); }

class BlocksGameTest : public ::testing::Test {
 protected:
  kit::Random random{5};
  BlocksGame game{random};
};

TEST_F(BlocksGameTest, ALevelStartsWithAnEmptyBoardAndThePiecesInSelectionOrder) {
  game.init(Example(), 0, false);
  EXPECT_EQ(game.WorkingGrid(), (CellGrid{{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}}));
  ASSERT_EQ(game.Pieces().size(), 2u);
  EXPECT_EQ(game.Pieces()[0].pieceIndex, 2);
  EXPECT_EQ(game.Pieces()[1].pieceIndex, 1);
  EXPECT_FALSE(game.PlaceOf(1));
  EXPECT_EQ(game.SlotOf(1), 1);
  game.init(Example(), 1, false);
  EXPECT_EQ(game.Pieces()[0].pieceIndex, 2);
}

TEST_F(BlocksGameTest, DropsAreRefusedOffTheBoardOverHolesAndOverOtherPieces) {
  struct Case {
    const char* name;
    int piece;
    CellIndex at;
    Outcome outcome;
  };
  const Case cases[] = {
      {"left of the board", 1, {0, -1}, Outcome::BackToStart},
      {"below the board", 1, {-1, 0}, Outcome::BackToStart},
      {"past the last column", 1, {0, 2}, Outcome::BackToStart},
      {"past the last row", 2, {1, 1}, Outcome::BackToStart},
      {"over the hole", 2, {0, 0}, Outcome::BackToStart},
      {"its own place", 1, {0, 0}, Outcome::Placed},
      {"free cells elsewhere", 1, {1, 1}, Outcome::Placed},
  };
  for (const Case& c : cases) {
    game.init(Example(), 0, false);
    const CellGrid before = game.WorkingGrid();
    const auto result = game.dropPiece(c.piece, c.at, false);
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    if (c.outcome == Outcome::BackToStart) {
      EXPECT_EQ(game.WorkingGrid(), before) << c.name;
      EXPECT_FALSE(game.PlaceOf(c.piece)) << c.name;
    } else {
      EXPECT_EQ(game.PlaceOf(c.piece), c.at) << c.name;
    }
  }
  game.init(Example(), 0, false);
  ASSERT_EQ(game.dropPiece(1, {1, 1}, false).outcome, Outcome::Placed);
  // Piece 2 at its own place would now cover piece 1's cells.
  EXPECT_EQ(game.dropPiece(2, {0, 1}, false).outcome, Outcome::BackToStart);
  // Moving piece 1 on the board frees its old cells.
  ASSERT_EQ(game.dropPiece(1, {0, 0}, false).outcome, Outcome::Placed);
  EXPECT_EQ(game.WorkingGrid(), (CellGrid{{1, 1, 0}, {1, 0, 0}, {-1, 0, 0}}));
  // Dropped below the top of the selection area it goes back to its slot, freeing its cells.
  EXPECT_EQ(game.dropPiece(1, {0, 0}, true).outcome, Outcome::ToSlot);
  EXPECT_EQ(game.WorkingGrid(), (CellGrid{{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}}));
  EXPECT_FALSE(game.PlaceOf(1));
}

TEST_F(BlocksGameTest, TheWinIsReportedOncePerLevel) {
  game.init(Example(), 0, false);
  EXPECT_FALSE(game.dropPiece(1, {0, 0}, false).won);
  EXPECT_TRUE(game.dropPiece(2, {0, 1}, false).won);
  EXPECT_TRUE(game.IsFull());
  // The pieces dropped again where they lie (a regained focus) report nothing more.
  for (int piece : {1, 2}) {
    const auto again = game.dropPiece(piece, *game.PlaceOf(piece), false);
    EXPECT_EQ(again.outcome, Outcome::Placed);
    EXPECT_FALSE(again.won);
  }
  EXPECT_FALSE(game.hint().won);
  // A new level reports its own win.
  game.init(TwoBars(), 1, false);
  game.dropPiece(1, {0, 0}, false);
  EXPECT_TRUE(game.dropPiece(2, {1, 0}, false).won);
}

TEST_F(BlocksGameTest, AnyCoveringWinsAndAHintCountsSwappedTwinsAsMisplaced) {
  game.init(TwoBars(), 0, false);
  ASSERT_EQ(game.dropPiece(1, {1, 0}, false).outcome, Outcome::Placed);
  EXPECT_FALSE(game.checkPositionCorrect(1));
  // The hint places the first piece of the selection order (2) and sends piece 1 home.
  const auto hint = game.hint();
  EXPECT_EQ(hint.placed, 2);
  EXPECT_EQ(hint.sentBack, std::vector<int>{1});
  EXPECT_FALSE(game.PlaceOf(1));
  EXPECT_FALSE(hint.won);

  game.init(TwoBars(), 0, false);
  game.dropPiece(1, {1, 0}, false);
  EXPECT_TRUE(game.dropPiece(2, {0, 0}, false).won);
}

TEST_F(BlocksGameTest, HintsPlaceOnePieceForGoodAndEvictWhatLiesThere) {
  game.init(Example(), 0, false);
  ASSERT_EQ(game.dropPiece(1, {1, 1}, false).outcome, Outcome::Placed);
  const auto first = game.hint();
  EXPECT_EQ(first.placed, 2);
  EXPECT_EQ(first.sentBack, std::vector<int>{1});
  EXPECT_EQ(game.WorkingGrid(), (CellGrid{{0, 0, 2}, {0, 2, 2}, {-1, 2, 2}}));
  EXPECT_TRUE(game.IsHinted(2));
  EXPECT_FALSE(game.CanPickUp(2));
  EXPECT_TRUE(game.CanPickUp(1));
  const auto second = game.hint();
  EXPECT_EQ(second.placed, 1);
  EXPECT_TRUE(second.won);
  // Nothing left to place: nothing moves.
  const auto third = game.hint();
  EXPECT_EQ(third.placed, 0);
  EXPECT_TRUE(third.sentBack.empty());
  EXPECT_EQ(game.hintedIndex(), (std::vector<int>{2, 1}));
}

TEST_F(BlocksGameTest, AResetKeepsHintedPiecesAndReturnsTheOthers) {
  game.init(LevelFromRows({{1, 1, 2}, {3, 3, 2}, {3, 4, 4}}), 0, false);
  const int hinted = game.hint().placed;
  int other = 0;
  for (const BlocksPiece& p : game.Pieces())
    if (p.pieceIndex != hinted && game.dropPiece(p.pieceIndex, p.Correct(), false).outcome == Outcome::Placed) {
      other = p.pieceIndex;
      break;
    }
  ASSERT_NE(other, 0);
  game.refresh();
  EXPECT_TRUE(game.checkPositionCorrect(hinted));
  EXPECT_TRUE(game.IsHinted(hinted));
  EXPECT_FALSE(game.PlaceOf(other));
  int covered = 0;
  for (const auto& row : game.WorkingGrid())
    for (int v : row) {
      EXPECT_TRUE(v == 0 || v == hinted);
      covered += v == hinted;
    }
  EXPECT_EQ(covered, game.Piece(hinted)->CellTotal());
  // A new level forgets the hints.
  game.init(Example(), 0, false);
  EXPECT_TRUE(game.hintedIndex().empty());
}

TEST_F(BlocksGameTest, ThePaletteLastsUntilAWin) {
  game.init(Example(), 0, false);
  EXPECT_TRUE(game.PaletteFellBack());  // two pieces: no palette of their own
  const auto palette = game.pieceColors();
  ASSERT_EQ(palette.size(), 10u);
  game.refresh();
  EXPECT_EQ(game.pieceColors(), palette);
  game.init(LevelFromRows({{1, 1, 2}, {3, 3, 2}, {3, 4, 4}}), 1, false);
  EXPECT_EQ(game.pieceColors(), palette);  // started without a win: kept, though 4 pieces
  game.hint();
  game.hint();
  game.hint();
  EXPECT_TRUE(game.hint().won);
  EXPECT_TRUE(game.pieceColors().empty());
  EXPECT_EQ(game.LevelColours(), palette);  // the won board keeps its colours
  game.init(LevelFromRows({{1, 1, 2}, {3, 3, 2}, {3, 4, 4}}), 2, false);
  EXPECT_EQ(game.pieceColors().size(), 4u);
  EXPECT_FALSE(game.PaletteFellBack());
}

TEST_F(BlocksGameTest, TheShadowShowsTheCellsThatWouldLandOnFreeOrOwnCells) {
  game.init(Example(), 0, false);
  game.dropPiece(1, {0, 0}, false);
  // Piece 2 over (0, 0): its box cell (0, 1) lies on piece 1, (2, 0) on the hole.
  EXPECT_EQ(game.resetShadow(2, {0, 0}), (std::vector<std::vector<bool>>{{false, false}, {false, true}, {false, true}}));
  // Piece 1 over its own cells, one column right: (0, 2) is free, (1, 1) free, (0, 1) own.
  EXPECT_EQ(game.resetShadow(1, {0, 1}), (std::vector<std::vector<bool>>{{true, true}, {true, false}}));
  // Off the board nothing shows.
  EXPECT_EQ(game.resetShadow(1, {-5, 0}), (std::vector<std::vector<bool>>{{false, false}, {false, false}}));
}

TEST_F(BlocksGameTest, OnAGuideLevelOnlyTheGuidesPieceMovesAndOnlyOntoItsPlace) {
  game.init(Example(), 0, true);
  ASSERT_TRUE(game.isInGuideLevel());
  ASSERT_EQ(game.GuidePiece()->pieceIndex, 2);
  EXPECT_FALSE(game.CanPickUp(1));
  EXPECT_TRUE(game.CanPickUp(2));
  EXPECT_EQ(game.dropPiece(1, {0, 0}, false).outcome, Outcome::Ignored);
  EXPECT_EQ(game.dropPiece(2, {0, 0}, false).outcome, Outcome::ToSlot);
  EXPECT_EQ(game.Guide().currentIndex, 0);
  EXPECT_EQ(game.dropPiece(2, {0, 1}, false).outcome, Outcome::Placed);
  EXPECT_EQ(game.Guide().currentIndex, 1);
  EXPECT_TRUE(game.CanPickUp(1));
  EXPECT_FALSE(game.CanPickUp(2));
  EXPECT_TRUE(game.dropPiece(1, {0, 0}, false).won);
  // The win ends the guide: every piece moves freely now.
  EXPECT_FALSE(game.isInGuideLevel());
  EXPECT_EQ(game.GuidePiece(), nullptr);
  EXPECT_TRUE(game.CanPickUp(2));
}

TEST_F(BlocksGameTest, TheGuidesStepFollowsAResetAndAHint) {
  game.init(Example(), 0, true);
  ASSERT_EQ(game.dropPiece(2, {0, 1}, false).outcome, Outcome::Placed);
  ASSERT_EQ(game.Guide().currentIndex, 1);
  // The reset takes piece 2 off the board: the guide points at it again instead of at piece 1,
  // which it would lock out.
  game.refresh();
  EXPECT_EQ(game.Guide().currentIndex, 0);
  EXPECT_TRUE(game.CanPickUp(2));
  // A hint places the guide's piece for good: the guide moves on to the next one.
  EXPECT_EQ(game.hint().placed, 2);
  EXPECT_EQ(game.Guide().currentIndex, 1);
  EXPECT_TRUE(game.CanPickUp(1));
  game.refresh();
  EXPECT_EQ(game.Guide().currentIndex, 1);
}

TEST_F(BlocksGameTest, SkippingTheGuideFreesEveryPiece) {
  game.init(Example(), 0, true);
  game.skipNewbie();
  EXPECT_FALSE(game.isInGuideLevel());
  EXPECT_TRUE(game.CanPickUp(1));
  EXPECT_EQ(game.dropPiece(1, {1, 1}, false).outcome, Outcome::Placed);
  game.skipNewbie();
  EXPECT_TRUE(game.Guide().isSkipNewbie);
  // It stays ended when the level is built again in the same scene.
  game.init(Example(), 0, true);
  EXPECT_FALSE(game.isInGuideLevel());
}

}  // namespace
}  // namespace Blocks
