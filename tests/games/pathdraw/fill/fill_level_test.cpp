// The level record: building a board, writing it back, and refusing what the game cannot play.
#include <gtest/gtest.h>

#include "games/pathdraw/fill/model/fill_level.h"

namespace fill {
namespace {

TEST(FillLevelTest, BuildGivesKindsStartEdgesPairsAndAnswer) {
  FillGraphBuilder b;
  b.length = 3;
  b.start = 4;
  b.unfill = {2};
  b.cross = {2, 6};  // 2 is blocked: "unfill" comes first
  b.hole = {6, 8, 0, 7};  // 6 is a cross: "cross" comes before "hole"
  b.answer = {4, 5};
  // Build is called directly here, because ParseFillLevel refuses a hole whose partner is a cross.
  auto g = FillGraphBuilder::Build(b);
  EXPECT_TRUE(g->At(2)->IsBlocked());
  EXPECT_TRUE(g->At(6)->IsCross());
  EXPECT_TRUE(g->At(8)->IsHole());
  EXPECT_EQ(g->At(8)->AsHole()->targetHole, nullptr);  // its partner is a cross
  EXPECT_EQ(g->At(0)->AsHole()->targetHole, g->At(7));
  EXPECT_EQ(g->start, g->At(1, 1));
  EXPECT_TRUE(g->start->isStart);
  // The corner (0,0): right (0,1), then down (1,0); a blocked cell has no edges; blocked
  // neighbours are edges of the others.
  ASSERT_EQ(g->At(0)->Edges.size(), 2u);
  // An index is row * 3 + column, so index 1 is to the right of the corner and index 3 below it.
  EXPECT_EQ(g->At(0)->Edges[0], g->At(0, 1));
  EXPECT_EQ(g->At(0)->Edges[1], g->At(1, 0));
  EXPECT_TRUE(g->At(2)->Edges.empty());
  // Cell 5 is (1,2), and the blocked cell 2 right above it comes first among its edges.
  EXPECT_EQ(g->At(5)->Edges.front(), g->At(2));
  ASSERT_EQ(g->answer.size(), 2u);
  EXPECT_EQ(g->answer[1], g->At(1, 2));
}

TEST(FillLevelTest, SerializeWritesHolesInDiscoveryOrderAndRoundTrips) {
  FillGraphBuilder b;
  b.length = 4;
  b.start = 0;
  b.hole = {5, 9, 12, 3};
  b.cross = {10};
  b.unfill = {15};
  b.answer = {0, 1};
  auto g = FillGraphBuilder::Build(b);
  const std::string line = FillGraphBuilder::Serialize(*g);
  // Holes are written as the cells are met in rising order, each followed by its partner: 3 brings
  // 12, then 5 brings 9, and 9 and 12 are not written again. The given order 5, 9, 12, 3 is
  // therefore lost, but the pairs are kept.
  EXPECT_EQ(line, R"({"length":4,"start":0,"unfill":[15],"cross":[10],"hole":[3,12,5,9],"answer":[0,1]})");
  auto again = FillGraphBuilder::FromJson(line);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(FillGraphBuilder::Serialize(*again), line);
}

TEST(FillLevelTest, TheOpenColumnsLeaveOutColumnsThatAreAllBlocked) {
  FillGraphBuilder b;
  b.length = 4;
  b.start = 5;
  b.unfill = {0, 4, 8, 12, 3, 7};  // column 0 all blocked, column 3 half
  // The column is index % 4. Cells 0, 4, 8 and 12 fill column 0, while 3 and 7 block just two rows
  // of column 3, so the range, with both ends included, is 1 to 3.
  EXPECT_EQ(FillGraphBuilder::Build(b)->OpenColumns(), (std::pair<int, int>{1, 3}));
  b.unfill = {};
  EXPECT_EQ(FillGraphBuilder::Build(b)->OpenColumns(), (std::pair<int, int>{0, 3}));
}

TEST(FillLevelTest, MissingKeysKeepTheirDefaults) {
  auto b = ParseFillLevel(R"({"length":2})");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->start, 0);
  EXPECT_TRUE(b->unfill.empty() && b->cross.empty() && b->hole.empty() && b->answer.empty());
}

TEST(FillLevelTest, RefusesWhatTheGameCannotPlay) {
  struct Case {
    const char* line;
    const char* reason;  // a part of the reason
  };
  // Start falls back to 0 where a line leaves it out, so such a line fails for the rule it is
  // meant to break. In the last one, 5 and 6 are side by side in row 1.
  const Case cases[] = {
      {"", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {R"({"length":4,"start":0)", "not a JSON object"},
      {R"({"length":"4"})", "not an integer"},
      {R"({"length":4,"hole":5})", "not a list"},
      {R"({"length":4,"cross":[1.5]})", "not an integer"},
      {R"({"length":0})", "outside 1.."},
      {R"({"length":13})", "outside 1.."},
      {R"({"length":99999999999})", "out of range"},
      {R"({"length":4,"start":16})", "start 16 is outside"},
      {R"({"length":4,"start":-1})", "start -1 is outside"},
      {R"({"length":4,"unfill":[16]})", "unfill index 16"},
      {R"({"length":4,"answer":[0,-3]})", "answer index -3"},
      {R"({"length":4,"start":5,"unfill":[5]})", "not a plain open cell"},
      {R"({"length":4,"start":5,"cross":[5]})", "not a plain open cell"},
      {R"({"length":4,"start":5,"hole":[5,6]})", "not a plain open cell"},
      {R"({"length":4,"hole":[1,2,3]})", "odd count"},
      {R"({"length":4,"hole":[1,1]})", "listed twice"},
      {R"({"length":4,"hole":[1,2],"cross":[2]})", "partner has no pair"},
      {R"({"length":4,"cross":[5],"unfill":[6]})", "next to a blocked cell"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left by an earlier line cannot satisfy the search
    // below.
    std::string error;
    EXPECT_FALSE(ParseFillLevel(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    // FromJson must refuse the same lines, but shows it only by a null pointer.
    EXPECT_EQ(FillGraphBuilder::FromJson(c.line), nullptr) << c.line;
  }
  std::string error;
  // The counterpart to the table: every kind of cell in one valid level. The cross at 5 touches 1,
  // 4, 6 and 9, none of them blocked.
  EXPECT_TRUE(ParseFillLevel(R"({"length":4,"start":0,"unfill":[15],"cross":[5],"hole":[3,12]})", &error)) << error;
}

}  // namespace
}  // namespace fill
