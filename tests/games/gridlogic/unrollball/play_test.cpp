// A level in play: its reset, one slide at a time, the win that ends input, and the hint's on/off.
#include <gtest/gtest.h>

#include "games/gridlogic/unrollball/model/unrollball_guide.h"
#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "tests/games/gridlogic/unrollball/board_picture.h"

namespace UnrollBall {
namespace {

using testing::LevelFromRows;

// One slide from a win: the straight at (1, 1) goes up into (1, 0).
UnrollBallLevel OneSlideLevel() {
  // Each string is a row and each character a column, so the top row holds the start ray at (0,
  // 0), the hole at (1, 0) and the end ray at (2, 0). Both rays are locked.
  UnrollBallLevel level = LevelFromRows({"R.L", "#-#", "###"}, {0, 0}, {2, 0}, {{0, 0}, {2, 0}});
  // The hints are the items of the same board after its winning slide, with the straight already
  // between the rays.
  level.hints = LevelFromRows({"R-L", "...", "..."}, {0, 0}, {2, 0}).items;
  return level;
}

TEST(UnrollBallPlayTest, ASlideThatCompletesTheTrackEndsTheLevel) {
  UnrollBallPlay play;
  play.SetLevelData(OneSlideLevel());
  EXPECT_EQ(play.State(), UnrollBallGameState::Started);
  EXPECT_FALSE(play.BeginMove({{0, 1}, {0, 0}})) << "into a locked tile";
  ASSERT_TRUE(play.BeginMove({{1, 1}, {1, 0}}));
  EXPECT_EQ(play.State(), UnrollBallGameState::Animing);
  EXPECT_FALSE(play.BeginMove({{0, 1}, {1, 1}})) << "no second move while one runs";
  const auto path = play.EndMove();
  ASSERT_TRUE(path);
  // The path is (0, 0), (1, 0), (2, 0) and then (2, 0) once more, which makes 4 points for 3
  // cells.
  EXPECT_EQ(path->size(), 4u) << "three cells and the end again";
  EXPECT_EQ(play.State(), UnrollBallGameState::Ended);
  // The winning slide left (1, 1) empty and (0, 1) is not locked, so it is the ended state that
  // refuses this move, not the tiles.
  EXPECT_FALSE(play.BeginMove({{0, 1}, {1, 1}})) << "no tile reacts after the win";
  EXPECT_FALSE(play.CheckLevelConnection()) << "the win is reported once";
}

TEST(UnrollBallPlayTest, AResetPutsTheTilesBackAndKeepsTheHint) {
  UnrollBallPlay play;
  play.SetLevelData(OneSlideLevel());
  // This is a copy taken before any slide, to compare with the board after the reset.
  const std::vector<int> start = play.Board().Values();
  EXPECT_TRUE(play.ShowLevelHint());
  EXPECT_FALSE(play.ShowLevelHint()) << "already on show";
  ASSERT_TRUE(play.BeginMove({{1, 1}, {1, 0}}));
  // This slide wins the level, so the reset below has to leave the ended state as well as move the
  // tile back.
  play.EndMove();
  EXPECT_EQ(play.ResetLevel(), "");
  EXPECT_EQ(play.Board().Values(), start);
  EXPECT_EQ(play.State(), UnrollBallGameState::Started);
  EXPECT_TRUE(play.HintsShown());
  EXPECT_EQ(play.HintValues(), OneSlideLevel().hints);
  play.SetLevelData(OneSlideLevel());
  EXPECT_FALSE(play.HintsShown()) << "a new level clears the hint";
}

TEST(UnrollBallPlayTest, AWrongLevelKeepsTheBoardAndNoLevelEmptiesIt) {
  UnrollBallPlay play;
  play.SetLevelData(OneSlideLevel());
  UnrollBallLevel wrong = OneSlideLevel();
  // Eight values cannot fill a square board, while the level set before has nine.
  wrong.items.pop_back();
  play.SetLevelData(wrong);
  EXPECT_EQ(play.ResetLevel(), "Wrong items");
  EXPECT_EQ(play.Board().Size(), 3);
  // 11 is the horizontal straight, still in the cell where the accepted level put it.
  EXPECT_EQ(play.Board().Value({1, 1}), 11);
  play.SetLevelData(std::nullopt);
  for (int v : play.Board().Values()) EXPECT_EQ(v, 0);
  EXPECT_TRUE(play.Board().lockPoints.Empty());
}

TEST(UnrollBallPlayTest, TheGuideLevelIsWonByItsTwoSteps) {
  UnrollBallPlay play;
  play.SetLevelData(ParseLevel(kGuideLevelText));
  const UnrollBallBoard& b = play.Board();
  ASSERT_EQ(b.Size(), 4);
  EXPECT_EQ(b.Values()[8], 0);
  EXPECT_EQ(b.Values()[14], 0);
  for (const GuideStep& step : kGuideSteps) {
    ASSERT_TRUE(play.BeginMove({b.IndexToPoint(step.from), b.IndexToPoint(step.to)}));
    // The addresses can be compared because the loop variable refers to the array's own elements;
    // a loop by value would never match the last step. EndMove gives a path for the last slide
    // only.
    if (&step == &kGuideSteps.back()) {
      EXPECT_TRUE(play.EndMove());
    } else {
      EXPECT_FALSE(play.EndMove());
    }
  }
}

}  // namespace
}  // namespace UnrollBall
