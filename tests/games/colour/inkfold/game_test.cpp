#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_game.h"

namespace Inkfold {
namespace {

const std::vector<Rgba>& Colors() {
  static const std::vector<Rgba> colors = InkfoldConfigs::Default().GetColorList(0);
  return colors;
}

// Three vertical bands of colours 1, 2, 3 (columns 0-2, 3-5, 6-9) with a holder cell, and a
// stored solution of two moves: tap band 2 with colour 1, then the joined band with colour 3.
InkfoldLevelState Bands() {
  InkfoldLevelState level;
  level.colorArrayIndex = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const int x = i / kVerticalItemCount;
    level.itemColors.push_back(Colors()[static_cast<std::size_t>(x < 3 ? 1 : x < 6 ? 2 : 3)]);
  }
  level.itemColors[5] = Colors()[0];
  // Last move first.
  level.userSteps = {InkfoldStep{Colors()[3], Point(1, 10)}, InkfoldStep{Colors()[1], Point(4, 10)}};
  return level;
}

struct Played {
  InkfoldGame game;
  int successes = 0;
  int waves = 0;
  Played() {
    game.gameSuccessEvent = [this] { ++successes; };
    game.playSuccessWave = [this] { ++waves; };
  }
  bool Move(const Rgba& color, Point p) {
    game.CurrentColor = color;
    if (!game.Tap(p)) return false;
    game.CompleteFlood();
    return true;
  }
};

TEST(InkfoldGame, StartOfALevelShowsItsColoursAndMoveLimit) {
  Played play;
  play.game.SetLevelData(Bands());
  EXPECT_TRUE(play.game.IsGameOn);
  EXPECT_EQ(play.game.MaxCount(), 2);
  EXPECT_EQ(play.game.ColorMenu().SolveCount(), 2);
  EXPECT_EQ(play.game.ColorMenu().Colors(), (std::vector<Rgba>{Colors()[1], Colors()[2], Colors()[3]}));
  EXPECT_EQ(play.game.ColorMenu().Checked(), 0);
  EXPECT_EQ(play.game.CurrentColor, Colors()[1]);
  EXPECT_TRUE(play.game.IsItemLocked(Point(0, 5)));
}

TEST(InkfoldGame, MoveLimitRefusesTapsOnceUsedUp) {
  Played play;
  play.game.SetLevelData(Bands());
  EXPECT_TRUE(play.Move(Colors()[2], Point(0, 10)));
  EXPECT_EQ(play.game.ColorMenu().SolveCount(), 1);
  EXPECT_TRUE(play.Move(Colors()[1], Point(0, 10)));
  EXPECT_EQ(play.game.ColorMenu().SolveCount(), 0);
  EXPECT_EQ(play.successes, 0);
  EXPECT_FALSE(play.Move(Colors()[3], Point(0, 10)));  // no moves left
  EXPECT_EQ(play.game.UserSteps().size(), 2u);
  // A reset restores the start: colours, the full count and the first colour picked.
  play.game.ColorMenu().Check(2);
  play.game.ResetGame();
  EXPECT_EQ(play.game.ColorMenu().SolveCount(), 2);
  EXPECT_EQ(play.game.CurrentColor, Colors()[1]);
  EXPECT_EQ(play.game.OriginalColor(Point(0, 10)), Colors()[1]);
  EXPECT_FALSE(play.game.HasUserSteps());
}

TEST(InkfoldGame, OneColourBesideTheHolderCellsWinsOnce) {
  Played play;
  play.game.SetLevelData(Bands());
  ASSERT_TRUE(play.Move(Colors()[1], Point(4, 10)));
  EXPECT_EQ(play.successes, 0);
  ASSERT_TRUE(play.Move(Colors()[3], Point(1, 10)));
  EXPECT_EQ(play.successes, 1);
  EXPECT_EQ(play.waves, 1);
  EXPECT_FALSE(play.game.IsGameOn);
  EXPECT_TRUE(play.game.IsItemLocked(Point(0, 5)));  // the holder cell never counts
  EXPECT_FALSE(play.Move(Colors()[1], Point(1, 10)));
  play.game.ShowGameHint();  // after the win: ignored
  EXPECT_FALSE(play.game.IsUsingHint());
}

TEST(InkfoldGame, HintsReplayTheStoredSolutionFromTheStart) {
  Played play;
  play.game.SetLevelData(Bands());
  ASSERT_TRUE(play.Move(Colors()[3], Point(0, 3)));  // a move of the player's own
  play.game.ShowGameHint();
  EXPECT_FALSE(play.game.HasUserSteps());  // the hint reset the level first
  EXPECT_EQ(play.game.OriginalColor(Point(0, 3)), Colors()[1]);
  ASSERT_TRUE(play.game.ShownHint());
  EXPECT_EQ(*play.game.ShownHint(), (InkfoldStep{Colors()[1], Point(4, 10)}));
  EXPECT_TRUE(play.game.IsColorLocked);
  EXPECT_EQ(play.game.AliveColor(), Colors()[1]);
  // Another colour, or a cell outside the hinted area, does nothing.
  EXPECT_FALSE(play.Move(Colors()[2], Point(4, 10)));
  EXPECT_FALSE(play.Move(Colors()[1], Point(8, 10)));
  const unsigned before = play.game.HintVersion();
  ASSERT_TRUE(play.Move(Colors()[1], Point(3, 0)));  // any cell of the area
  EXPECT_GT(play.game.HintVersion(), before);
  ASSERT_TRUE(play.game.ShownHint());
  EXPECT_EQ(play.game.ShownHint()->point, Point(1, 10));
  ASSERT_TRUE(play.Move(Colors()[3], Point(1, 10)));
  EXPECT_FALSE(play.game.ShownHint());  // the arrow is hidden before the win test
  EXPECT_EQ(play.successes, 1);
  // A second hint request during a hint run is ignored.
  Played again;
  again.game.SetLevelData(Bands());
  again.game.ShowGameHint();
  const unsigned version = again.game.HintVersion();
  again.game.ShowGameHint();
  EXPECT_EQ(again.game.HintVersion(), version);
  // A reset ends hint mode and lifts the limits.
  again.game.ResetGame();
  EXPECT_FALSE(again.game.IsUsingHint());
  EXPECT_FALSE(again.game.IsColorLocked);
  EXPECT_TRUE(again.game.IsAllPointAlive);
}

TEST(InkfoldGame, NoLevelShowsAnEmptyBoardThatRefusesEverything) {
  Played play;
  play.game.SetLevelData(Bands());
  play.game.SetLevelData(std::nullopt);
  // The level before leaves no hint behind.
  play.game.ShowGameHint();
  EXPECT_FALSE(play.game.ShownHint());
  EXPECT_EQ(play.game.HintsLeft(), 0u);
  EXPECT_EQ(play.game.MaxCount(), 0);
  EXPECT_EQ(play.game.ColorMenu().SolveCount(), 0);
  EXPECT_EQ(play.game.OriginalColor(Point(3, 3)), InkfoldConfigs::Default().holderColor);
  EXPECT_FALSE(play.Move(Colors()[1], Point(3, 3)));
  // A level of holder cells only gives the menu no colour: nothing is read past the list.
  InkfoldLevelState empty;
  empty.itemColors.assign(static_cast<std::size_t>(kCellCount), Colors()[0]);
  play.game.SetLevelData(empty);
  EXPECT_TRUE(play.game.ColorMenu().Colors().empty());
  EXPECT_EQ(play.game.ColorMenu().Checked(), -1);
  play.game.ColorMenu().Check(0);
  EXPECT_EQ(play.game.ColorMenu().Checked(), -1);
}

TEST(InkfoldColorMenu, EverySetColorsPicksTheFirstColour) {
  InkfoldColorMenu menu;
  std::vector<Rgba> picked;
  menu.colorChanged = [&](const Rgba& c) { picked.push_back(c); };
  menu.SetColors({Colors()[2], Colors()[3], Colors()[1]});
  menu.SetColors({Colors()[2], Colors()[3], Colors()[1]});  // again, with the first already on
  menu.SetColors({Colors()[1], Colors()[2], Colors()[3], Colors()[4], Colors()[5]});
  EXPECT_EQ(picked, (std::vector<Rgba>{Colors()[2], Colors()[2], Colors()[1]}));
  EXPECT_EQ(menu.Colors().size(), 5u);
  EXPECT_EQ(menu.IndexOf(Colors()[4]), 3);
  EXPECT_EQ(menu.IndexOf(Colors()[0]), std::nullopt);
  menu.Check(7);  // not a shown toggle
  EXPECT_EQ(menu.Checked(), 0);
  menu.ShowLevelGuide();
  EXPECT_TRUE(menu.IsLevelGuide());
  EXPECT_FALSE(menu.GuideAtBoard());
  menu.HideLevelGuide();
  menu.AdvanceLevelGuide();  // a late timer after the hide shows nothing
  EXPECT_FALSE(menu.GuideAtBoard());
}

TEST(InkfoldSuccessWave, TwentyDiagonalWavesCoverEveryCellOnce) {
  auto waves = InkfoldGame::SuccessWaves(kHorizontalSize, kVerticalItemCount);
  ASSERT_EQ(waves.size(), 20u);
  std::set<Point> seen;
  for (std::size_t k = 0; k < waves.size(); ++k) {
    for (const Point& p : waves[k]) {
      const int sum = p.x + p.y;
      EXPECT_TRUE(sum == static_cast<int>(2 * k) - 1 || sum == static_cast<int>(2 * k)) << k << " " << p.ToString();
      EXPECT_TRUE(seen.insert(p).second) << p.ToString();
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kCellCount));
  EXPECT_EQ(waves[0], (std::vector<Point>{{0, 0}}));
  EXPECT_FLOAT_EQ(InkfoldGame::SuccessWaveDuration(kHorizontalSize, kVerticalItemCount), 1.35f);
}

}  // namespace
}  // namespace Inkfold
