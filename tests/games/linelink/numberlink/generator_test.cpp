/*
 * Drives LevelGenerator without a scene: cells are placed on a two-step lattice, linked, thinned
 * by hand and read back as a level or refused with a toast. A fixture holds the generator and the
 * toasts it sends, so a test calls Make before anything else. The plain tests after it cover level
 * comparison, solution counting and seeded generation, where ValidateLevel and CountSolutions
 * judge what GenerateUniqueLevel returns.
 */
#include <gtest/gtest.h>

#include "games/linelink/numberlink/model/generator.h"
#include "tests/games/linelink/numberlink/board_fixture.h"

namespace NumberLink {
namespace {

using test::MakeLevel;

class GeneratorTest : public ::testing::Test {
 protected:
  // Replaces the generator, so a test may call it again for a clean board. The toasts are kept
  // across calls, which is why later checks look at toasts.back().
  void Make(int size) {
    generator = std::make_unique<LevelGenerator>(size);
    test::LayOut(*generator);
    generator->logSink = [](const std::string&) {};
    generator->toastAction = [this](const std::string& text) { toasts.push_back(text); };
  }
  // Scans x first, then y, so the result is ordered by column; the expected lists must be written
  // in that order because whole vectors are compared.
  std::vector<Point> Numbers() const {
    std::vector<Point> cells;
    for (int x = 0; x < generator->cellSize; ++x) {
      for (int y = 0; y < generator->cellSize; ++y) {
        if (generator->HasNumber(x, y)) cells.emplace_back(x, y);
      }
    }
    return cells;
  }

  // Null until Make runs.
  std::unique_ptr<LevelGenerator> generator;
  std::vector<std::string> toasts;
};

TEST_F(GeneratorTest, NoLimitFillsTheLatticeAndLinksEveryNeighbourTwice) {
  Make(5);
  ASSERT_TRUE(generator->GeneratePoint());
  const std::vector<Point> expected = {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}, {2, 4}, {4, 0}, {4, 2}, {4, 4}};
  EXPECT_EQ(Numbers(), expected);
  // The 3 x 3 lattice has 2 links in each of 3 rows and 2 in each of 3 columns: 6 + 6 = 12
  // entries, one per linked pair and not per line.
  EXPECT_EQ(generator->Lines().size(), 12u);
  for (const auto& [key, lines] : generator->Lines()) EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(generator->GetItemValue(Point(0, 0)), 4);  // two partners
  // An edge cell has three partners and the centre four, at two lines each: 6 and 8.
  EXPECT_EQ(generator->GetItemValue(Point(2, 0)), 6);
  EXPECT_EQ(generator->GetItemValue(Point(2, 2)), 8);
  // Indices run down a column first: x * size + y = 2 * 5 + 2 = 12.
  EXPECT_EQ(generator->Counts().at(Point(2, 2)).index, 12);
}

TEST_F(GeneratorTest, TooManyPointsChangesNothing) {
  Make(5);
  generator->GeneratePoint();
  // One more than the 9 cells a 5 x 5 lattice holds; the refusal must leave the earlier 9 in
  // place.
  generator->pointCount = 10;
  EXPECT_FALSE(generator->GeneratePoint());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "点数超出最大值:9");
  EXPECT_EQ(Numbers().size(), 9u);
}

TEST_F(GeneratorTest, TheStartCellsTakeTurns) {
  Make(4);
  generator->pointIndex = 3;  // (1, 1)
  // SetPointCount places the cells itself, so no GeneratePoint call follows.
  generator->SetPointCount(4);
  const std::vector<Point> expected = {{1, 1}, {1, 3}, {3, 1}, {3, 3}};
  EXPECT_EQ(Numbers(), expected);

  Make(5);
  generator->pointIndex = 3;  // (1, 1) holds only 4 on a 5 x 5 board: moves on to (0, 0)
  generator->SetPointCount(6);
  const auto cells = Numbers();
  ASSERT_EQ(cells.size(), 6u);
  for (const Point& p : cells) EXPECT_TRUE(p.x % 2 == 0 && p.y % 2 == 0) << p.ToString();
  // The index counts on past 3 without wrapping: 3 is tried and given up, 4 stands for (0, 0) and
  // is used, which leaves 5 for the next placement.
  EXPECT_EQ(generator->pointIndex, 5);
}

TEST_F(GeneratorTest, ValidationMessages) {
  Make(5);
  generator->GeneratePoint();
  // Every line on: they join all cells, none cross.
  auto full = generator->GetLevelData();
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->size, 5);
  EXPECT_EQ(full->hints.size(), 9u);
  EXPECT_EQ(ValidateLevel(*full), "");
  // An isolated corner.
  generator->RemoveLine(Point(0, 0), Point(2, 0));
  // RemoveLine takes one line per call, so clearing a double link needs two calls.
  generator->RemoveLine(Point(0, 0), Point(2, 0));
  generator->RemoveLine(Point(0, 0), Point(0, 2));
  generator->RemoveLine(Point(0, 0), Point(0, 2));
  EXPECT_FALSE(generator->GetLevelData());
  EXPECT_EQ(toasts.back(), "不能有单独的点");

  // Two halves.
  Make(5);
  generator->GeneratePoint();
  // Cuts the column x = 0 from the rest. Its three cells keep their vertical links, so no cell is
  // isolated and the joining rule is the one that refuses.
  for (int y : {0, 2, 4}) {
    generator->RemoveLine(Point(0, y), Point(2, y));
    generator->RemoveLine(Point(0, y), Point(2, y));
  }
  EXPECT_FALSE(generator->GetLevelData());
  EXPECT_EQ(toasts.back(), "所有的点必须相连");

  // A cell taken away leaves the link across its place crossing another.
  Make(5);
  generator->GeneratePoint();
  generator->TogglePoint(Point(2, 2));
  EXPECT_FALSE(generator->HasNumber(2, 2));
  // With the centre gone, (0, 2) and (4, 2) become neighbours, as do (2, 0) and (2, 4). The outer
  // ring still joins all eight cells, so the crossing at (2, 2) is what refuses the level.
  generator->LinkNumbers();
  EXPECT_EQ(generator->LineCount(Point(0, 2), Point(4, 2)), 2);  // across the gap
  EXPECT_EQ(generator->LineCount(Point(2, 0), Point(2, 4)), 2);
  EXPECT_FALSE(generator->GetLevelData());
  EXPECT_EQ(toasts.back(), "不能有交叉的线");
  generator->TogglePoint(Point(2, 2));  // back
  EXPECT_TRUE(generator->HasNumber(2, 2));
  generator->TogglePoint(Point(1, 1));  // a cell that never had a value: nothing
  EXPECT_FALSE(generator->HasNumber(1, 1));
}

TEST(NumberLinkUtilsTest, SameLevels) {
  const NumberLinkLevel a = MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {2, 1, {1, 0, 0, 0}}});
  NumberLinkLevel b = a;
  EXPECT_TRUE(NumberLinkUtils::IsSameLevel(&a, &b));
  EXPECT_TRUE(NumberLinkUtils::IsSameLevel(&a, &a));
  EXPECT_FALSE(NumberLinkUtils::IsSameLevel(&a, nullptr));
  std::swap(b.hints[0], b.hints[1]);
  // Hints are compared position by position, so the same cells in another order count as a
  // different level.
  EXPECT_FALSE(NumberLinkUtils::IsSameLevel(&a, &b));  // order matters
  b = a;
  b.size = 5;
  EXPECT_FALSE(NumberLinkUtils::IsSameLevel(&a, &b));
  b = a;
  b.hints[1].values[0] = 2;
  EXPECT_FALSE(NumberLinkUtils::IsSameValue(&a.hints[1], &b.hints[1]));
  EXPECT_TRUE(NumberLinkUtils::IsSameValue(&a.hints[0], &b.hints[0]));
}

TEST(CountSolutionsTest, Table) {
  struct Case {
    const char* name;
    NumberLinkLevel level;
    int expected;
  };
  // Solutions are counted from each cell's total, not its stored sides. In the ring of 2s, single
  // lines all round is the one answer, since two separate double links would not join. In the ring
  // of 3s the doubles can lie on the horizontal or the vertical links, which gives 2.
  const Case cases[] = {
      {"one pair", MakeLevel(3, {{0, 1, {0, 0, 1, 0}}, {2, 1, {1, 0, 0, 0}}}), 1},
      {"a ring of 2s", MakeLevel(5, {{0, 0, {0, 0, 1, 1}}, {2, 0, {1, 0, 0, 1}}, {0, 2, {0, 1, 1, 0}}, {2, 2, {1, 1, 0, 0}}}), 1},
      {"a ring of 3s", MakeLevel(5, {{0, 0, {0, 0, 2, 1}}, {2, 0, {2, 0, 0, 1}}, {0, 2, {0, 1, 2, 0}}, {2, 2, {2, 1, 0, 0}}}), 2},
      {"apart", MakeLevel(5, {{0, 0, {0, 0, 1, 0}}, {4, 4, {1, 0, 0, 0}}}), 0},
      {"only by crossing", MakeLevel(5, {{0, 2, {0, 0, 1, 0}}, {4, 2, {1, 0, 0, 0}}, {2, 0, {0, 0, 0, 1}}, {2, 4, {0, 1, 0, 0}}}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountSolutions(c.level, 5), c.expected) << c.name;
}

TEST(GenerateUniqueLevelTest, SeededRunsGiveValidUniqueLevels) {
  for (auto [size, points] : {std::pair{5, 0}, std::pair{7, 9}, std::pair{9, 14}}) {
    kit::Random random(42);
    // A second source with the same seed, advanced in step with the first. Equal levels in all
    // three rounds show that the result depends on nothing but the random state and the arguments,
    // and that both runs draw equally from it.
    kit::Random again(42);
    for (int i = 0; i < 3; ++i) {
      GeneratedLevel made = GenerateUniqueLevel(size, points, {}, random);
      ASSERT_TRUE(made.level.has_value()) << made.failure;
      EXPECT_EQ(made.level->size, size);
      EXPECT_EQ(ValidateLevel(*made.level), "");
      EXPECT_EQ(CountSolutions(*made.level, 2), 1);
      GeneratedLevel same = GenerateUniqueLevel(size, points, {}, again);
      ASSERT_TRUE(same.level.has_value());
      EXPECT_EQ(*same.level, *made.level);
    }
  }
  kit::Random random(1);
  GeneratedLevel few = GenerateUniqueLevel(6, 5, {}, random);
  ASSERT_TRUE(few.level.has_value()) << few.failure;
  // The requested count is met exactly, not treated as an upper bound.
  EXPECT_EQ(few.level->hints.size(), 5u);
  // Ten cells exceed the 9 of a 5 x 5 lattice, so no level comes back and failure says why.
  GeneratedLevel none = GenerateUniqueLevel(5, 10, {}, random);
  EXPECT_FALSE(none.level.has_value());
  EXPECT_FALSE(none.failure.empty());
}

}  // namespace
}  // namespace NumberLink
