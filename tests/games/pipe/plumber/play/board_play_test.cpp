// The pipe board in its scene: taps through the screen, the water, hints, reset, the guide,
// the win reported 0.5 s later, and levels that are refused.
#include "play_fixture.h"

#include "tests/games/pipe/plumber/model/level_fixture.h"

namespace plumber_play {
namespace {

using plumber_test::LevelBuilder;
using plumber_test::Snake;
namespace front = plumber_test::front;

// The win goes out as two events. The first disables the shell's buttons as soon as the last tap
// connects the pipes, and UI_Game_Completed follows after a wait that the frame counts below
// bracket.
TEST_F(PlumberPlayTest, ATapTurnsThePipeUnderTheFingerAndTheWinIsReportedHalfASecondLater) {
  LevelGenerator* board = Start(2, 0);
  ASSERT_NE(board, nullptr);
  ASSERT_FALSE(Model().Tiles().empty());
  EXPECT_EQ(completed, 0);
  PipeTile* tile = nullptr;
  for (const auto& t : Model().Tiles()) {
    if (t->GetBasePipe().IsNormal()) tile = t.get();
  }
  ASSERT_NE(tile, nullptr);
  const int before = tile->GetBasePipe().CurrentFront();
  TapCell(tile->Vertex);
  // Fronts run from 1 to 4 and wrap, so front 2 turns to 3 and front 4 turns back to 1.
  EXPECT_EQ(tile->GetBasePipe().CurrentFront(), before % 4 + 1);

  Start(2, 0);
  PlayToWin();
  EXPECT_TRUE(Model().IsCompleted());
  EXPECT_EQ(buttonsDisabled, 1);
  // Seconds counts 30 frames to a second. These 12 frames stop short of the half second, and the 6
  // after them bring the total to 18, or 0.6 s, just past it.
  Seconds(0.4);
  EXPECT_EQ(completed, 0) << "not before half a second";
  Seconds(0.2);
  EXPECT_EQ(completed, 1);
  Seconds(1);
  EXPECT_EQ(completed, 1) << "once per won level";
}

TEST_F(PlumberPlayTest, ALargerLevelReplacesTheCellsAndPipes) {
  LevelGenerator* board = Start(1, 1);
  ASSERT_EQ(board->Cells().size(), 25u);
  PlumberLevelData big = LevelBuilder(6, 6).Source(0, front::EndEast, PipeColorType::Blue)
                             .Pipe(3, 1, front::StraightEW, front::StraightSN)
                             .Destination(2, front::EndWest, PipeColorType::Blue).Build();
  board->LoadLevel(&big, 0);
  Frames(1);
  ASSERT_EQ(board->Cells().size(), 36u);
  // The last part of the name is the cell's index, counted along the rows: the last cell of a 6x6
  // board is 5 * 6 + 5 = 35.
  EXPECT_EQ(board->Cells().front()->object().name(), "0x0x0");
  EXPECT_EQ(board->Cells().back()->object().name(), "5x5x35");
  // The search covers all loaded objects, not just the board's own lists, so leftovers would show
  // in the count: 25 old cells beside 36 new ones would make 61.
  EXPECT_EQ(engine::Object::FindAllComponents<PipeComponent>().size(), 3u) << "no pipe of the old level is left";
  EXPECT_EQ(engine::Object::FindAllComponents<EmptyPipeComponent>().size(), 36u);
  // Cells and pipes follow the column count both ways.
  const engine::Vector2 cell = board->GetCellSize();
  const float side = board->object().rectTransform()->rect().width;
  // Six cells in a row have five gaps between them, and the cells share what is left of the width.
  EXPECT_NEAR(cell.x, (side - 5 * LevelGenerator::kSpacing) / 6.0f, 0.01f);
  EXPECT_NEAR(cell.y, cell.x, 0.01f);
  // A pipe is fitted to its cell by scale, so a cell 94 wide would give a scale of 0.5.
  EXPECT_NEAR(board->Pipes()[0]->transform().localScale().x, cell.x / 188, 1e-4);
}

TEST_F(PlumberPlayTest, CellsOfARectangularBoardShareTheRowsDown) {
  LevelGenerator* board = Start(1, 1);
  // Five rows of six columns: the width is split by six with five gaps, the height by five with
  // four. Mixing up the two counts would pass on a square board and fail here.
  PlumberLevelData wide = LevelBuilder(5, 6).Source(0, front::EndEast, PipeColorType::Blue)
                              .Pipe(3, 1, front::StraightEW, front::StraightSN)
                              .Destination(2, front::EndWest, PipeColorType::Blue).Build();
  board->LoadLevel(&wide, 0);
  const engine::UiRect rect = board->object().rectTransform()->rect();
  const engine::Vector2 cell = board->GetCellSize();
  EXPECT_NEAR(cell.x, (rect.width - 5 * LevelGenerator::kSpacing) / 6, 0.01f);
  EXPECT_NEAR(cell.y, (rect.height - 4 * LevelGenerator::kSpacing) / 5, 0.01f) << "the height is shared by the rows";
  EXPECT_EQ(board->Cells().size(), 30u);
}

TEST_F(PlumberPlayTest, APreSolvedLevelCompletesAtOnce) {
  LevelGenerator* board = Start(1, 1);
  PlumberLevelData solved = Snake(0);
  // The Id has to match the level's place, given as LoadLevel's second argument; a mismatch is one
  // of the refusals tested further down.
  solved.Id = 1;
  board->LoadLevel(&solved, 1);
  // No frame has run since LoadLevel, so the win is found while the level is being laid out,
  // without waiting for a tap.
  EXPECT_EQ(buttonsDisabled, 1);
  EXPECT_TRUE(board->IsWon());
  Seconds(0.6);
  EXPECT_EQ(completed, 1);
  // A level laid out again while the win waits drops that win; its own win counts once.
  board->LoadLevel(&solved, 1);
  // The pending report is 0.2 s old when the next load drops it. The new one falls due 0.5 s after
  // that load, so the full second below would let both through if the old one had survived.
  Seconds(0.2);
  board->LoadLevel(&solved, 1);
  // The buttons are disabled at each of the three solved loads, while only two of those wins are
  // reported.
  EXPECT_EQ(buttonsDisabled, 3);
  Seconds(1);
  EXPECT_EQ(completed, 2) << "the first of the two waits was cancelled";
}

TEST_F(PlumberPlayTest, TheTipLineSaysWhatIsMissing) {
  LevelGenerator* board = Start(1, 1);
  // The added elbow sits in the last cell, 24 of 0 to 24, away from the top row. It belongs to no
  // connection, which is what the tip has to point out.
  PlumberLevelData spare = plumber_test::TopRow().Pipe(4, 24, front::ElbowWN).Build();
  spare.Id = 1;
  board->LoadLevel(&spare, 1);
  TapCell(24);
  ASSERT_NE(MainUi::Instance(), nullptr);
  EXPECT_EQ(MainUi::Instance()->txtTip->text, "Connect all the pipes");
  EXPECT_FALSE(MainUi::Instance()->goMulColorTip->IsActiveSelf()) << "only pure colours";
  PlumberLevelData mixed = plumber_test::TopRow(PipeColorType::Orange).Build();
  mixed.Id = 1;
  board->LoadLevel(&mixed, 1);
  // The colour tip is switched during the load itself: no tap or frame comes between.
  EXPECT_TRUE(MainUi::Instance()->goMulColorTip->IsActiveSelf());
}

TEST_F(PlumberPlayTest, TheShellsHintAndResetReachTheBoard) {
  LevelGenerator* board = Start(1, 1);
  // Eight pipes start out of place. One hint settles five of them, which leaves three candidates
  // and five locked cells.
  PlumberLevelData level = Snake(8);
  level.Id = 1;
  board->LoadLevel(&level, 1);
  Frames(2);
  // The buttons reach the board only while the game's panel shows.
  MainUi::Instance()->object().SetActive(false);
  SendShell(UIEventType::UI_Game_Hint);
  EXPECT_EQ(Model().HintCandidates().size(), 8u);
  MainUi::Instance()->object().SetActive(true);
  SendShell(UIEventType::UI_Game_Hint);
  EXPECT_EQ(Model().HintCandidates().size(), 3u);
  int grey = 0;
  for (EmptyPipeComponent* cell : board->Cells()) {
    auto* image = cell->object().GetComponent<engine::UIImage>();
    // The locked paint has 0xff in its first channel. The count works because the paint of the
    // other cells has a different value there.
    if (image->color.Byte(0) == 0xff) ++grey;
  }
  EXPECT_EQ(grey, 5) << "the hinted pipes' cells are painted locked";
  // Turn the free pipes that fit out of place; the reset brings them back.
  int turned = 0;
  for (const auto& tile : Model().Tiles()) {
    // CanClick leaves out the pipes the hint has locked, and HasTargetOpenings picks those that
    // already fit. One tap puts each of these wrong, so each adds exactly one candidate to the
    // three.
    if (tile->GetBasePipe().IsNormal() && Model().CanClick(*tile) && HasTargetOpenings(tile->GetBasePipe())) {
      TapCell(tile->Vertex);
      ++turned;
    }
  }
  ASSERT_GT(turned, 0);
  EXPECT_EQ(Model().HintCandidates().size(), 3u + static_cast<size_t>(turned));
  SendShell(UIEventType::UI_Game_Reset);
  // The count returns to three and not to the eight of the start, so the five hinted pipes stay
  // settled through a reset.
  EXPECT_EQ(Model().HintCandidates().size(), 3u) << "reset turns back only what the player may turn";
  // The picture follows the model once the turn has played.
  Seconds(0.6);
  for (PipeComponent* pipe : board->Pipes()) {
    const BasePipe& model = pipe->Tile()->GetBasePipe();
    const float angle = pipe->PipeRoot()->transform().localEulerAngles().z;
    const float expected = model.GetFrontAngle(model.CurrentFront());
    // Angles that differ by whole turns count as equal: 270 against -90 differ by 360, which the
    // two fmod calls bring to 0.
    EXPECT_NEAR(std::fmod(std::fmod(angle - expected, 360.0f) + 360.0f, 360.0f), 0.0f, 0.5f) << pipe->Vertex();
  }
}

TEST_F(PlumberPlayTest, TheGuideLevelLeadsTapByTapAndCanBeSkipped) {
  Start(1, 0);
  Frames(3);
  ASSERT_TRUE(LevelManager::IsGuideLevel());
  ASSERT_GE(Model().GuideQueue().size(), 2u);
  engine::Object* hand = Board()->GuideHandObject();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->IsActiveInHierarchy());
  PipeTile* first = Model().GuideQueue()[0];
  PipeTile* second = Model().GuideQueue()[1];
  const int secondFront = second->GetBasePipe().CurrentFront();
  TapCell(second->Vertex);
  // The second pipe is tapped out of turn first. A guided level ignores that tap, and the queue
  // still starts with the first pipe.
  EXPECT_EQ(second->GetBasePipe().CurrentFront(), secondFront) << "only the pipe under the hand turns";
  TapCell(first->Vertex);
  EXPECT_EQ(Model().GuideQueue().front(), second);
  const engine::Vector3 at = CellObject(second->Vertex)->transform().position();
  EXPECT_NEAR(hand->transform().position().x, at.x, 0.5f);
  // Skipping empties the queue as well as hiding the hand, so the taps of PlayToWin are no longer
  // held to the guide's order.
  SendShell(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_FALSE(hand->IsActiveInHierarchy());
  EXPECT_TRUE(Model().GuideQueue().empty());
  PlayToWin();
  Seconds(0.6);
  EXPECT_EQ(completed, 1);
}

TEST_F(PlumberPlayTest, BadPacksAndLevelsGoBackToTheSectionList) {
  struct Case { const char* what; std::string pack; int level; };
  // Three pipes in cells 0, 1 and 2. The middle one starts at front 2 with target 1, so the level
  // is valid but not yet won when it loads.
  const std::string good = R"({"Id":0,"Pipes":[{"PipeNumber":1,"TargetFront":1,"CurrentFront":1,"eColor":0,"Value":0},
      {"PipeNumber":3,"TargetFront":1,"CurrentFront":2,"eColor":6,"Value":1},
      {"PipeNumber":2,"TargetFront":2,"CurrentFront":2,"eColor":0,"Value":2}],"Sources":[0],"Destinations":[2],
      "MaxRow":5,"MaxCell":5})";
  // Changes the first match of one piece of text. That piece must occur in the good level, since
  // replace throws when find comes back empty-handed, and it must be long enough to hit the right
  // pipe: two pipes have CurrentFront 2, and the eColor after it tells them apart.
  auto spoil = [&](const std::string& from, const std::string& to) {
    std::string level = good;
    level.replace(level.find(from), from.size(), to);
    return R"({"Id":3,"Levels":[)" + level + "]}";
  };
  const std::vector<Case> cases = {
      {"not JSON", "{ this is no section", 0},
      {"no levels", R"({"Id":3,"Levels":[]})", 0},
      {"an Id that is not its place", R"({"Id":3,"Levels":[)" + good + "," + good + "]}", 1},
      {"no sources", spoil(R"("Sources":[0])", R"("Sources":[])"), 0},
      {"a side under five", spoil(R"("MaxRow":5)", R"("MaxRow":4)"), 0},
      {"a cell off the board", spoil(R"("Value":2})", R"("Value":25})"), 0},
      {"pipe number 7", spoil(R"("PipeNumber":3)", R"("PipeNumber":7)"), 0},
      {"front 0", spoil(R"("CurrentFront":2,"eColor":6)", R"("CurrentFront":0,"eColor":6)"), 0},
  };
  for (const Case& c : cases) {
    // The pack is replaced before the content store is reopened, so that the fresh store reads the
    // new text.
    OverridePack(3, c.pack);
    OpenContent();
    backToSections = 0;
    log.Clear();
    Start(3, c.level);
    EXPECT_EQ(backToSections, 1) << c.what;
    // The refusal leaves the scene and its board in place, because the test's hook merely counts
    // the call. The model can therefore still be asked and must hold no tiles.
    EXPECT_TRUE(Model().Tiles().empty()) << c.what;
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.what;
    EXPECT_EQ(completed, 0) << c.what;
  }
  // The level store refuses such a level before any scene loads.
  OverridePack(3, spoil(R"("PipeNumber":3)", R"("PipeNumber":7)"));
  OpenContent();
  backToSections = 0;
  // OpenContent has reset the level manager, so the position is set again by hand. No scene is
  // loaded here; the store is called directly.
  LevelManager::gameType = GameType::PLUMBER;
  LevelManager::currentSection = 3;
  LevelManager::currentLevel = 0;
  MakePlumberLevelStore()->LoadLevel(3, 0);
  EXPECT_EQ(backToSections, 1);
  EXPECT_TRUE(log.Contains("pipe section 3 level 0 cannot be played: level 0 refused: pipe 1: PipeNumber 7 outside 1..5", engine::LogLevel::Error));
  EXPECT_EQ(PlumberLevelStore::CurrentLevel(), nullptr);

  // The unspoiled level in the same wrapping plays, which ties the refusals above to the single
  // change each spoiled level had.
  OverridePack(3, R"({"Id":3,"Levels":[)" + good + "]}");
  OpenContent();
  backToSections = 0;
  Start(3, 0);
  EXPECT_EQ(backToSections, 0) << "the good level plays";
  EXPECT_EQ(Model().Tiles().size(), 3u);
}

TEST_F(PlumberPlayTest, TheResultPanelsNextLoadsTheLevelManagersLevel) {
  Start(2, 3);
  ASSERT_NE(Levelresult::Instance(), nullptr);
  EXPECT_FALSE(Levelresult::Instance()->object().IsActiveSelf()) << "hidden until shown";
  Levelresult::Instance()->Show();
  // Next loads whatever level the manager stands at and does not count up itself: from level 3 it
  // goes straight to 7.
  LevelManager::currentLevel = 7;
  Levelresult::Instance()->OnBtnNextClicked();
  EXPECT_FALSE(Levelresult::Instance()->object().IsActiveSelf());
  Frames(2);
  EXPECT_EQ(Model().CurrentLevel().Id, 7);
  // A section has levels 0 to 29, so 30 is the first place past its end.
  LevelManager::currentLevel = 30;
  Levelresult::Instance()->OnBtnNextClicked();
  Frames(2);
  EXPECT_EQ(Model().CurrentLevel().Id, 0) << "past the section's end it starts again";
}

TEST_F(PlumberPlayTest, TheLevelStoreReloadsTheRunningBoardInPlace) {
  Start(1, 2);
  LevelGenerator* board = Board();
  LevelManager::currentLevel = 3;
  LevelManager::GetLoader().LoadLevel(1, 3);
  // With a board already running, the store hands it the new level at once: the same object shows
  // level 3 before another frame has run.
  EXPECT_EQ(Board(), board) << "no new scene";
  EXPECT_EQ(Model().CurrentLevel().Id, 3);
}

}  // namespace
}  // namespace plumber_play
