// The authoring board of dot-line levels: clicks, the stored start, the checks before a save,
// and the seeded generator.
#include <gtest/gtest.h>

#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_generator.h"

namespace DotLine {
namespace {

// Drives DotLineLevelGenerator the way an author would, then the seeded GenerateLevel. Clicks
// given to AddLinePoint pair up into lines, SaveDotLine stores these as the start, TryHook records
// moves as hints, and SaveLevel appends the result to a list of levels. The order matters: a save
// without a stored start or without a move is refused with its own message. Generated levels are
// checked for their ranges and by replaying their hints in DotLineGame.
TEST(DotLineGeneratorTest, ClicksAddLinesAndMirrorLines) {
  DotLineLevelGenerator gen;
  gen.SetModeFromDropdown(1);
  gen.AddLinePoint(Point(0, 0));
  gen.AddLinePoint(Point(0, 0));  // the same dot twice: still pending
  EXPECT_TRUE(gen.Lines().empty());
  gen.AddLinePoint(Point(2, 0));
  ASSERT_EQ(gen.Lines().size(), 2u);
  EXPECT_TRUE(gen.Lines()[0]->isLineActive);
  // Row y goes to 4 - y, so (0,0)-(2,0) is reflected to (0,4)-(2,4), and the reflection is added
  // inactive.
  EXPECT_EQ(gen.Lines()[1]->Pair(), PointPair(Point(0, 4), Point(2, 4)));
  EXPECT_FALSE(gen.Lines()[1]->isLineActive);
  // With this option two clicks no longer make a line, so the count stays at two.
  gen.optionMode = EditOption::DeleteDot;
  gen.AddLinePoint(Point(1, 1));
  gen.AddLinePoint(Point(3, 3));
  EXPECT_EQ(gen.Lines().size(), 2u);
}

TEST(DotLineGeneratorTest, SaveChecksInOrder) {
  std::vector<DotLineLevel> file;
  DotLineLevelGenerator gen;
  gen.AddLinePoint(Point(0, 0));
  gen.AddLinePoint(Point(2, 0));
  EXPECT_EQ(gen.SaveLevel(file), DotLineLevelGenerator::kNoLines);  // the start was never stored
  // An empty string means success; a refusal returns its message.
  EXPECT_EQ(gen.SaveDotLine(), "");
  EXPECT_EQ(gen.SaveLevel(file), DotLineLevelGenerator::kNoHints);  // no move yet
  ASSERT_TRUE(gen.TryHook(PointPair(Point(0, 0), Point(2, 0)), Point(1, 1)));
  EXPECT_EQ(gen.SaveLevel(file), DotLineLevelGenerator::kSaved);
  ASSERT_EQ(file.size(), 1u);
  // The point (1,1) packs to 1 * 256 + 1 = 257; the hooked line joins dots 0 and 10, which gives
  // the key 10.
  EXPECT_EQ(file[0].hints, (std::vector<DotLineHint>{{257, 10}}));
  EXPECT_TRUE(file[0].extras.empty());
  // Crossing lines are refused before anything else.
  gen.AddLinePoint(Point(3, 0));
  gen.AddLinePoint(Point(3, 2));
  gen.AddLinePoint(Point(2, 1));
  gen.AddLinePoint(Point(4, 1));
  // (3,0)-(3,2) and (2,1)-(4,1) meet at (3,1), inside both.
  EXPECT_EQ(gen.SaveLevel(file), DotLineLevelGenerator::kCrossing);
  EXPECT_EQ(gen.SaveDotLine(), DotLineLevelGenerator::kCrossing);
  EXPECT_EQ(file.size(), 1u);
  gen.ClearLevel();
  EXPECT_EQ(gen.RestoreDotLine(), DotLineLevelGenerator::kNoLines);
}

TEST(DotLineGeneratorTest, APuzzleStartKeepsItsSecondSetInExtras) {
  DotLineLevelGenerator gen;
  gen.SetModeFromDropdown(2);
  gen.AddLinePoint(Point(0, 0));
  gen.AddLinePoint(Point(1, 0));
  gen.HandleDoubleTap();
  gen.AddLinePoint(Point(3, 3));
  gen.AddLinePoint(Point(4, 3));
  ASSERT_EQ(gen.SaveDotLine(), "");
  // The set that is active when the start is stored becomes the main one, so the line drawn after
  // the tap lands here and the earlier one in the extras.
  EXPECT_EQ(*gen.linePoints, (std::vector<int>{PackLineKey(PointPair(Point(3, 3), Point(4, 3)), 5)}));
  EXPECT_EQ(*gen.extraLinePoints, (std::vector<int>{PackLineKey(PointPair(Point(0, 0), Point(1, 0)), 5)}));
  EXPECT_FALSE(gen.HasUserSteps());
}

TEST(DotLineGeneratorTest, GeneratedLevelsAreFixedBySeedAndWinnable) {
  for (DotLineMode mode : {DotLineMode::Classic, DotLineMode::Mirror, DotLineMode::Puzzle}) {
    GenerateOptions options;
    options.mode = mode;
    // One engine for each call: a shared one would have moved on after the first level.
    std::mt19937 a(7), b(7);
    auto first = GenerateLevel(options, a);
    auto second = GenerateLevel(options, b);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(first->m, static_cast<int>(mode));
    EXPECT_TRUE(CheckLevel(*first, 5).empty());
    DotLineGame game;
    bool won = false;
    game.gameSuccessEvent = [&] { won = true; };
    game.SetLevelData(*first);
    game.ShowGameHint();
    while (game.IsUsingHint() && game.ShownHint()) {
      DotLineStep step = *game.ShownHint();
      if (step.IsEmpty()) {
        game.HandleDoubleTap();
      } else {
        ASSERT_TRUE(game.TryHook(*step.pointPair, *step.point));
      }
    }
    EXPECT_TRUE(won);
  }
}

}  // namespace
}  // namespace DotLine
