/*
 * Plays small boards by calling the game model directly, without touches, and checks counting, the
 * win test, hints and reset. The fixture ties the game's callbacks to lists and counters, loads a
 * level and then drops the messages, sounds and wins that loading caused. After that a test draws
 * and removes lines or asks for hints, and reads the result from the cell values, the stored lines
 * and the recorded events. The callbacks must be set before the first line is drawn, because a win
 * is reported through one of them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/linelink/numberlink/model/rules.h"
#include "tests/games/linelink/numberlink/board_fixture.h"

namespace NumberLink {
namespace {

using test::MakeLevel;

// 5 x 5: a 2 at (0,0) joined by one line each to (2,0) and (0,2); (2,0) and (2,2) by one,
// (0,2) and (2,2) by one. A square: four cells, each a 2.
NumberLinkLevel Square() {
  // The four numbers of a cell are its lines to the left, top, right and bottom, and a link is
  // named at both ends. (0,0) has 0, 0, 1, 1: one line right to (2,0), which lists it on its left,
  // and one down to (0,2), which lists it at its top.
  return MakeLevel(5, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 1, 0}}, {2, 2, {1, 1, 0, 0}}});
}

class RulesTest : public ::testing::Test {
 protected:
  void Start(const NumberLinkLevel& level) {
    test::LayOut(game);
    game.logSink = [this](const std::string& line) { log.push_back(line); };
    game.gameMesssageEvent = [this](LinkError e) { messages.push_back(e); };
    game.successEvent = [this] { ++wins; };
    game.playSound = [this](int id) { sounds.push_back(id); };
    game.SetLevelData(level);
    // Cleared only after loading, so the counts start with the test's first move. The log is kept:
    // after a second Start in one test, Logged still finds lines from the first level.
    messages.clear();
    sounds.clear();
    wins = 0;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // The lines a cell still lacks, not its printed number: a 1 with two lines drawn reads -1.
  int Value(int x, int y) const { return game.GetPointItemValue(Point(x, y)); }

  NumberLinkGame game{5};
  std::vector<std::string> log;
  std::vector<LinkError> messages;
  std::vector<int> sounds;
  int wins = 0;
};

TEST_F(RulesTest, ALevelShowsItsTotals) {
  Start(MakeLevel(5, {{0, 0, {0, 0, 2, 1}}, {2, 0, {2, 0, 0, 0}}, {0, 2, {0, 1, 0, 0}}}));
  EXPECT_EQ(Value(0, 0), 3);
  EXPECT_EQ(Value(2, 0), 2);
  EXPECT_EQ(Value(0, 2), 1);
  EXPECT_EQ(Value(1, 1), 0);
  EXPECT_EQ(game.NoZeroPoints().size(), 3u);
  EXPECT_EQ(game.gameState, GameState::Started);
}

TEST_F(RulesTest, OverfilledCellAndBack) {
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {2, 0, {1, 0, 0, 0}}}));
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  EXPECT_EQ(wins, 1);  // one line joins both: won
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 0, 0}}, {0, 2, {0, 1, 0, 0}}}));
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  // The second line fills (0,0), 2 - 2 = 0, and overfills (2,0), 1 - 2 = -1. (0,2) still lacks its
  // line, so taking one away again cannot win either.
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  EXPECT_EQ(Value(2, 0), -1);
  EXPECT_EQ(messages.back(), LinkError::LineLimitExceeded);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kSoundLineAdded), 4);  // two lines, two ends each
  game.RemoveLine(Point(0, 0), Point(2, 0));
  EXPECT_EQ(Value(2, 0), 0);
  EXPECT_EQ(messages.back(), LinkError::None);  // the win test's over-fill step
  EXPECT_EQ(wins, 0);
}

TEST_F(RulesTest, WinOnceAndOnlyOnce) {
  Start(Square());
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.AddLine(Point(0, 0), Point(0, 2), LineColour::Normal);
  game.AddLine(Point(2, 0), Point(2, 2), LineColour::Normal);
  EXPECT_EQ(wins, 0);
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(game.gameState, GameState::Ended);
  // Removing and redrawing the line that won must not fire the success event a second time.
  game.RemoveLine(Point(0, 2), Point(2, 2));
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(game.ShowHint());  // no hints after the win
  EXPECT_FALSE(game.CanShowHint());
}

TEST_F(RulesTest, TwoNetworksAreNoWin) {
  // Four 1s in two separate pairs.
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 1, 0}}, {2, 2, {1, 1, 0, 0}}}));
  // Doubling both rows gives each cell its 2, yet nothing leads from y = 0 to y = 2. With all
  // counts met, only the demand for one joined network can refuse the win.
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(Logged("Number not all linked"));
  EXPECT_EQ(messages.back(), LinkError::NumberNotAllLinked);
  EXPECT_TRUE(game.NoZeroPoints().empty());
}

TEST_F(RulesTest, CrossingLinksAreNoWin) {
  // The rules judge what is drawn, whatever the stored solution says.
  NumberLinkLevel plus = MakeLevel(5, {{0, 2, {0, 0, 1, 0}}, {4, 2, {1, 0, 0, 0}}, {2, 0, {0, 0, 0, 1}}, {2, 4, {0, 1, 0, 0}}});
  Start(plus);
  game.AddLine(Point(0, 2), Point(4, 2), LineColour::Normal);
  // Both lines run through (2,2), which holds no number, so neither ends at the other.
  game.AddLine(Point(2, 0), Point(2, 4), LineColour::Normal);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(Logged("Line crossed"));
  EXPECT_EQ(messages.back(), LinkError::LineCrossed);
}

TEST_F(RulesTest, AHintChangesAtMostTwoSidesAndCompletesTheLevel) {
  Start(Square());
  int hints = 0;
  while (wins == 0 && hints < 10) {
    // This has to be a copy: the comparison below needs the lines as they were before the hint.
    const auto before = game.Lines();
    ASSERT_TRUE(game.CanShowHint());
    ASSERT_TRUE(game.ShowHint());
    ++hints;
    int changedPairs = 0;
    for (const auto& [key, lines] : game.Lines()) {
      auto it = before.find(key);
      // A pair counts as changed when it is new or holds another number of lines than before.
      if (it == before.end() || it->second.size() != lines.size()) ++changedPairs;
    }
    EXPECT_LE(changedPairs, 2);
    EXPECT_GE(changedPairs, 1);
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(hints, 2);  // four links, two a hint
}

TEST_F(RulesTest, AHintMendsAWrongDoubleLineAndLocksIt) {
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {2, 0, {1, 0, 0, 1}}, {2, 2, {0, 1, 0, 0}}}));
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  // Now (0,0) stands at -1, (2,0) at 0 and (2,2) at 1, so mending the first pair means taking a
  // line away.
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.hintLimit = 1;
  // Only (0,0), (2,0), (2,2) need changes; repeat until the pair (0,0)-(2,0) was mended.
  for (int i = 0; i < 20 && game.LineCount(Point(0, 0), Point(2, 0)) != 1; ++i) game.ShowHint();
  // Stops the test here if the pair was not mended, since the lookup with at() and the read of
  // line[0] need exactly that line.
  ASSERT_EQ(game.LineCount(Point(0, 0), Point(2, 0)), 1);
  const auto& line = game.Lines().at(BaseGameLevel::KeyOf(Point(0, 0), Point(2, 0)));
  EXPECT_EQ(line[0].colour, LineColour::Hint);
  game.RemoveLine(Point(1, 0));  // the player taps it
  EXPECT_EQ(game.LineCount(Point(0, 0), Point(2, 0)), 1);
}

TEST_F(RulesTest, HintOnABoardWhoseCountsAreAllMetButLoses) {
  // The fault: with every count met there is no open cell, yet the board is lost. The hint
  // compares with the solution and mends one difference.
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 1, 0}}, {2, 2, {1, 1, 0, 0}}}));
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.AddLine(Point(0, 0), Point(2, 0), LineColour::Normal);
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  ASSERT_TRUE(game.NoZeroPoints().empty());
  // Four pairs differ from the solution: both rows hold two lines instead of one, both columns
  // none instead of one.
  ASSERT_TRUE(game.CanShowHint());
  const auto before = game.Lines();
  EXPECT_TRUE(game.ShowHint());
  EXPECT_NE(game.Lines(), before);
  // Keep hinting: it reaches the win.
  for (int i = 0; i < 10 && wins == 0; ++i) game.ShowHint();
  EXPECT_EQ(wins, 1);
}

TEST_F(RulesTest, NoHintWhenTheBoardIsTheSolution) {
  Start(MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {2, 0, {1, 0, 0, 0}}}));
  EXPECT_TRUE(game.CanShowHint());
  // Without a level there is no solution to compare with, so both calls must answer false.
  game.SetLevelData(std::nullopt);
  EXPECT_FALSE(game.CanShowHint());
  EXPECT_FALSE(game.ShowHint());
}

TEST_F(RulesTest, HintLinesSurviveAReset) {
  Start(Square());
  game.hintLimit = 1;
  game.ShowHint();
  game.AddLine(Point(0, 2), Point(2, 2), LineColour::Normal);
  // Saving has to come before the reset, which empties the lines. One entry is expected although a
  // normal line was drawn too.
  game.SaveHint();
  ASSERT_EQ(game.SavedHints().size(), 1u);
  const PairKey hinted = game.SavedHints().begin()->first;
  game.ResetLevel();
  EXPECT_TRUE(game.Lines().empty());
  game.RestoreHint();
  ASSERT_EQ(game.Lines().size(), 1u);
  EXPECT_EQ(game.Lines().begin()->first, hinted);
  EXPECT_EQ(game.Lines().begin()->second[0].colour, LineColour::Hint);
  // and they count towards the numbers
  EXPECT_EQ(Value(hinted[0], hinted[1]), 1);
}

TEST_F(RulesTest, ResetWithoutLevelClearsTheBoard) {
  Start(Square());
  // Only the level is dropped; the numbers stay until ResetLevel. Start emptied messages, so the
  // one read below comes from the reset.
  game.levelData.reset();
  game.ResetLevel();
  EXPECT_FALSE(game.HasNumber(0, 0));
  EXPECT_EQ(messages.back(), LinkError::None);
}

TEST_F(RulesTest, HintsFollowTheSeed) {
  auto run = [this](std::uint64_t seed) {
    Start(MakeLevel(7, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 1, 0}}, {4, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 0, 0}},
                        {4, 2, {0, 1, 0, 0}}}));
    // Seeded after loading, so that equal seeds reach ShowHint with the same generator state,
    // whatever loading drew.
    game.random.Seed(seed);
    game.hintLimit = 1;
    game.ShowHint();
    return game.Lines();
  };
  const auto first = run(7);
  EXPECT_EQ(run(7), first);
  bool differs = false;
  // The level has four links and a hint adds one, so two seeds may well agree. It is enough that
  // one of the seeds 1 to 19 differs from seed 7.
  for (std::uint64_t seed = 1; seed < 20 && !differs; ++seed) differs = run(seed) != first;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace NumberLink
