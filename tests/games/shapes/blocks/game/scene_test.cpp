// The block-fitting scene inside the shell: drops through the input path, the shell's hint with
// its evictions, the reset, a regained focus on a full board, the guide level, and levels the
// store refuses.
#include "data/content/level_manager.h"
#include "engine/core/runtime.h"
#include "engine/world/renderers.h"
#include "games/shapes/blocks/blocks_background_manager.h"
#include "games/shapes/blocks/blocks_guide_manager.h"
#include "games/shapes/blocks/blocks_level_store.h"
#include "tests/games/shapes/blocks/game/blocks_adapter.h"

namespace blocks_test {
namespace {

constexpr const char* kButtons = "CanvasRoot/GameView/Content/buttons/";

class BlocksScene : public game_kit_test::GameRoad {
 protected:
  // Starts a level of the shipped sections and waits for its board.
  BlocksLevelLoader* Start(int section, int level) {
    LevelManager::StartLevel(GameType::BLOCKS, section, level);
    StepSeconds(1.0);
    BlocksAdapter adapter;
    EXPECT_TRUE(WaitReady(adapter));
    return BlocksLevelLoader::instance;
  }
  BlocksPieceController* Piece(BlocksLevelLoader* loader, int slot) {
    return loader->getPieceController(loader->game.Pieces()[static_cast<std::size_t>(slot)].pieceIndex);
  }
  // Drags the piece so that its box's corner lands on `cell`.
  void DragTo(BlocksLevelLoader* loader, BlocksPieceController* piece, Blocks::CellIndex cell) {
    const engine::Vector2 press = loader->CanvasToScreen(piece->FirstCellCentre());
    driver.DragAt(press, loader->ReleasePointFor(*piece, press, cell), 6);
    runtime.Step();
  }
};

TEST_P(BlocksScene, AHintEvictsWhatLiesOnItsPlaceAndTheWinIsReportedOnce) {
  BlocksLevelLoader* loader = Start(2, 0);
  ASSERT_NE(loader, nullptr);
  ASSERT_FALSE(loader->game.isInGuideLevel());
  // A place for the second piece that covers a cell of the first piece's solution.
  const Blocks::BlocksPiece first = loader->game.Pieces()[0];
  const Blocks::BlocksPiece second = loader->game.Pieces()[1];
  std::optional<Blocks::CellIndex> spot;
  for (int r = 0; r < loader->game.CellCount() && !spot; ++r)
    for (int c = 0; c < loader->game.CellCount() && !spot; ++c) {
      Blocks::BlocksGame probe = loader->game;
      if (probe.dropPiece(second.pieceIndex, {r, c}, false).outcome != Blocks::BlocksGame::DropOutcome::Placed) continue;
      Blocks::BlocksGame withFirst = probe;
      if (!withFirst.placeInGameArea(first.pieceIndex, first.Correct())) spot = Blocks::CellIndex{r, c};
    }
  ASSERT_TRUE(spot);
  DragTo(loader, Piece(loader, 1), *spot);
  ASSERT_EQ(loader->game.PlaceOf(second.pieceIndex), spot);
  EXPECT_FALSE(Piece(loader, 1)->InSlot());
  Shot("BLOCKS_placed_" + Size());

  // The shell's hint: the first piece goes to its place for good, the second back to its slot.
  ASSERT_TRUE(Tap(std::string(kButtons) + "btnHint"));
  StepSeconds(0.3);
  EXPECT_TRUE(loader->game.checkPositionCorrect(first.pieceIndex));
  EXPECT_TRUE(loader->game.IsHinted(first.pieceIndex));
  EXPECT_FALSE(loader->game.PlaceOf(second.pieceIndex));
  EXPECT_TRUE(Piece(loader, 1)->InSlot());
  // A hinted piece cannot be picked up.
  DragTo(loader, Piece(loader, 0), {0, 0});
  EXPECT_TRUE(loader->game.checkPositionCorrect(first.pieceIndex));

  // The reset keeps the hinted piece and sends the others home.
  DragTo(loader, Piece(loader, 1), second.Correct());
  ASSERT_TRUE(loader->game.checkPositionCorrect(second.pieceIndex));
  ASSERT_TRUE(Tap(std::string(kButtons) + "btnReset"));
  StepSeconds(0.3);
  loader = BlocksLevelLoader::instance;
  EXPECT_TRUE(loader->game.checkPositionCorrect(first.pieceIndex));
  EXPECT_FALSE(loader->game.PlaceOf(second.pieceIndex));

  const int before = completions;
  BlocksAdapter adapter;
  adapter.PlayToWin(driver);
  ASSERT_TRUE(loader->game.IsFull());
  Shot("BLOCKS_full_" + Size());
  // Focus lost and regained on the full board before the shell moves on: nothing more is reported.
  runtime.SetFocus(false);
  runtime.Step();
  runtime.SetFocus(true);
  runtime.Step();
  StepSeconds(BlocksLevelLoader::kWinDelay + 0.5);
  EXPECT_EQ(completions, before + 1);
  runtime.SetFocus(false);
  runtime.Step();
  runtime.SetFocus(true);
  StepSeconds(1.0);
  EXPECT_EQ(completions, before + 1);
}

TEST_P(BlocksScene, ARegainedFocusEndsADragWhereThePieceIs) {
  BlocksLevelLoader* loader = Start(3, 1);
  BlocksPieceController* piece = Piece(loader, 0);
  const engine::Vector2 press = loader->CanvasToScreen(piece->FirstCellCentre());
  const engine::Vector2 release = loader->ReleasePointFor(*piece, press);
  driver.Down(press);
  driver.MoveTo((press + release) * 0.5f);
  driver.MoveTo(release);
  ASSERT_EQ(loader->HeldPiece(), piece);
  EXPECT_TRUE(piece->ShadowShown());
  runtime.SetFocus(false);
  runtime.Step();
  runtime.SetFocus(true);
  runtime.Step();
  EXPECT_EQ(loader->HeldPiece(), nullptr);
  EXPECT_TRUE(loader->game.checkPositionCorrect(piece->getPieceData().pieceIndex));
  driver.Up();
  runtime.Step();
  EXPECT_TRUE(loader->game.checkPositionCorrect(piece->getPieceData().pieceIndex));
}

TEST_P(BlocksScene, TheGuideLevelMovesOnlyTheGuidesPieceUntilItIsSkipped) {
  BlocksLevelLoader* loader = Start(1, 0);
  ASSERT_TRUE(loader->game.isInGuideLevel());
  BlocksGuideManager* guide = loader->guideManager;
  ASSERT_NE(guide, nullptr);
  const Blocks::BlocksPiece current = *loader->game.GuidePiece();
  EXPECT_EQ(static_cast<int>(guide->TargetCells().size()), current.CellTotal());
  StepSeconds(1.5);
  Shot("BLOCKS_guide_" + Size());
  // Another piece does not move.
  const Blocks::BlocksPiece other = loader->game.Pieces()[1];
  DragTo(loader, Piece(loader, 1), other.Correct());
  EXPECT_FALSE(loader->game.PlaceOf(other.pieceIndex));
  // The guide's piece dropped beside its place goes back to its slot.
  DragTo(loader, Piece(loader, 0), {current.correctRow == 0 ? 1 : 0, current.correctColumn});
  EXPECT_FALSE(loader->game.PlaceOf(current.pieceIndex));
  DragTo(loader, Piece(loader, 0), current.Correct());
  EXPECT_TRUE(loader->game.checkPositionCorrect(current.pieceIndex));
  EXPECT_EQ(loader->game.Guide().currentIndex, 1);
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/btnSkip"));
  StepSeconds(0.2);
  EXPECT_FALSE(loader->game.isInGuideLevel());
  EXPECT_TRUE(guide->TargetCells().empty());
  const Blocks::BlocksPiece last = loader->game.Pieces()[2];
  DragTo(loader, Piece(loader, 2), last.Correct());
  EXPECT_TRUE(loader->game.checkPositionCorrect(last.pieceIndex));
}

TEST_P(BlocksScene, TheBoardIsDrawnWithItsTilesAndOutlines) {
  // The third level of the first section is on shape 2: a ring of board cells around one hole.
  BlocksLevelLoader* loader = Start(1, 2);
  int boardCells = 0;
  for (const auto& row : loader->game.LevelGrid())
    for (int v : row) boardCells += v != Blocks::STATUS_NO_CELL;
  EXPECT_EQ(boardCells, 48);
  EXPECT_EQ(static_cast<int>(loader->backgroundManager->cells.size()), boardCells);
  ASSERT_EQ(loader->edgeGameObjects.size(), 2u);
  // The outer edge, then the hole's: each closed loop of corners, started mid-edge.
  EXPECT_TRUE(loader->edgeGameObjects[0]->closed);
  EXPECT_EQ(loader->edgeGameObjects[1]->pointCount(), 5);
  Shot("BLOCKS_outline_" + Size());
}

TEST_P(BlocksScene, RefusedAndMissingLevelsGoBackToTheSectionList) {
  int backs = 0;
  auto saved = LevelManager::Hooks().backToSectionList;
  LevelManager::Hooks().backToSectionList = [&] { ++backs; };
  LevelManager::gameType = GameType::BLOCKS;
  LevelManager::currentSection = 1;
  LevelManager::currentLevel = 999;
  LevelManager::GetLoader().LoadLevel(1, 999);
  EXPECT_EQ(backs, 1);
  LevelManager::GetLoader().LoadLevel(77, 0);
  EXPECT_EQ(backs, 2);
  LevelManager::Hooks().backToSectionList = saved;

  // Every refusal keeps its place and says why.
  const auto read = BlocksLevelStore::ReadText(R"({"chapterIndex":1,"levels":[
    {"cellsStatusArray":[1,1,2,2]}, {"cellsStatusArray":[1,1,2]}, {"cellsStatusArray":[1,0,2,2]},
    {"cellsStatusArray":[1,2,2,1]}, {"cellsStatusArray":[-1,-1,-1,-1]}, {"cellsStatusArray":[1,-5,1,1]}, {"cells":[1]}, 7]})");
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.Count(), 8);
  EXPECT_NE(read.Get(0), nullptr);
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(read.Get(i), nullptr) << i;
    EXPECT_FALSE(read.Refusal(i).empty()) << i;
  }
  EXPECT_FALSE(BlocksLevelStore::ReadText("{\"chapterIndex\":1,\"levels\":[").error.empty());
  EXPECT_EQ(BlocksLevelStore::ReadText(R"({"chapterIndex":1,"levels":[]})").Refusal(0), "the section has no levels");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlocksScene, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
}  // namespace blocks_test
