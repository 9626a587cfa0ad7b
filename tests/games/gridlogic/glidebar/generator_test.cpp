// The level tool's parts: the packed walk over positions, the fewest moves, the random placer and
// the hardest position of a set.
#include <gtest/gtest.h>

#include "games/gridlogic/glidebar/model/gd_generator.h"
#include "games/gridlogic/glidebar/model/gd_levels.h"

namespace Glidebar {
namespace {

GdBoardState Board(const char* line) {
  std::optional<GdBoardState> board = GdBoardState::ParseLevel(line);
  EXPECT_TRUE(board.has_value()) << line;
  return board ? *board : GdBoardState(6);
}

TEST(GdGeneratorTest, FewestMovesCountsWholeSlides) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"6,0|2|0|2", 0},
      {"6,0|2|0|2,1|0|3|3", 1},
      {"6,0|2|0|2,1|0|3|3,1|0|5|3", 2},
      {"6,0|2|0|2,1|0|3|3,0|3|0|3", 1},          // block 2 slides down over the free rows
      {"6,0|2|0|2,1|0|3|3,0|4|2|3", 2},          // block 3 first makes room
      {"6,0|2|0|2,0|2|3|2,1|0|0|2", std::nullopt},  // a horizontal block in the exit row
  };
  for (const auto& [line, want] : cases) EXPECT_EQ(GdFewestMoves(Board(line)), want) << line;
}

TEST(GdGeneratorTest, PackingKeepsTheBoard) {
  const GdBoardState board = Board("6,0|2|1|2,1|0|3|3,0|4|2|3,1|3|0|2");
  const std::optional<GdPackedLayout> layout = GdPackedLayout::Of(board);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->Unpack(layout->Pack(board)).ToLine(), board.ToLine());
  std::vector<std::uint64_t> next;
  layout->Neighbours(layout->Pack(board), next);
  // The target one left; block 2 one down; block 3 one left or right; block 4 one, two or
  // three up or one down.
  EXPECT_EQ(next.size(), 8u);
  for (const std::uint64_t s : next) {
    const GdBoardState moved = layout->Unpack(s);
    EXPECT_TRUE(moved.CheckLevel().empty()) << moved.ToLine();
    EXPECT_FALSE(moved.Equals(board));
  }
  EXPECT_FALSE(GdPackedLayout::Of(GdBoardState(6)).has_value()) << "no target";
}

TEST(GdGeneratorTest, TheWalkMeasuresEveryPositionOfTheSet) {
  const GdBoardState board = Board("6,0|2|0|2,1|0|3|3,0|4|2|3");
  const std::optional<GdPackedLayout> layout = GdPackedLayout::Of(board);
  const std::optional<GdComponent> c = GdExplore(*layout, layout->Pack(board));
  ASSERT_TRUE(c);
  ASSERT_EQ(c->states.size(), c->distance.size());
  EXPECT_EQ(c->distance[0], 2);
  for (std::size_t i = 0; i < c->states.size(); ++i) {
    EXPECT_EQ(GdFewestMoves(layout->Unpack(c->states[i])), c->distance[i]);
  }
  EXPECT_EQ(c->distance[c->hardest], c->maxDistance);
  EXPECT_FALSE(GdExplore(*layout, layout->Pack(board), 3).has_value()) << "more positions than allowed";
}

TEST(GdGeneratorTest, RandomBoardsArePlayableAndFollowTheSeed) {
  kit::Random a(7), b(7);
  for (int i = 0; i < 20; ++i) {
    const GdBoardState x = GdRandomBoard(a, 12);
    EXPECT_EQ(x.ToLine(), GdRandomBoard(b, 12).ToLine());
    EXPECT_TRUE(x.CheckLevel().empty()) << x.ToLine();
    EXPECT_EQ(x.Target().first.x, 2);
    for (std::size_t k = 1; k < x.blocks().size(); ++k) {
      EXPECT_FALSE(x.blocks()[k].IsHorizontal() && x.blocks()[k].first.x == 2) << x.ToLine();
    }
    if (const std::optional<GdLevelPick> pick = GdHardestOf(x)) {
      EXPECT_EQ(GdFewestMoves(pick->board), pick->fewestMoves) << pick->board.ToLine();
      EXPECT_TRUE(pick->board.CheckLevel().empty());
    }
  }
}

}  // namespace
}  // namespace Glidebar
