/*
 * Checks draw lists, rects and colours by value, without a screen. The list tests record commands,
 * then read them back in recording order from Commands() or in drawing order from Sorted(). Sort
 * key, clip and alpha are state of the list that a command takes on when it is added, so the order
 * of calls matters in these tests.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DrawList, SortsByLayerThenOrderAndKeepsInsertionOrderForEqualKeys) {
  DrawList list;
  list.SetSortKey({1, 0});
  list.FillRect({0, 0, 1, 1}, Color::White());  // 0
  list.SetSortKey({0, 5});
  list.FillRect({0, 0, 2, 2}, Color::White());  // 1
  list.SetSortKey({1, 0});
  list.FillRect({0, 0, 3, 3}, Color::White());  // 2
  list.SetSortKey({0, -1});
  list.FillRect({0, 0, 4, 4}, Color::White());  // 3
  std::vector<uint32_t> order;
  for (const DrawCommand* c : list.Sorted()) order.push_back(c->sequence);
  // The first number of the key decides, then the second: {0, -1}, {0, 5}, then both {1, 0}, which
  // stay in the order 0, 2.
  EXPECT_EQ(order, (std::vector<uint32_t>{3, 1, 0, 2}));
}

TEST(DrawList, ClipsNestByIntersectionAndStayWithTheirCommandsWhenSorted) {
  DrawList list;
  list.SetSortKey({5, 0});
  list.PushClip({0, 0, 100, 100});
  list.PushClip({50, 50, 100, 100});
  list.FillRect({0, 0, 10, 10}, Color::White());
  list.PopClip();
  list.SetSortKey({0, 0});
  list.FillRect({0, 0, 10, 10}, Color::White());
  list.PopClip();
  list.FillRect({0, 0, 10, 10}, Color::White());
  // A pop without a push is ignored, so a faulty widget cannot unclip its neighbours.
  list.PopClip();

  const auto& cmds = list.Commands();
  ASSERT_EQ(cmds.size(), 3u);
  // A clip is an index into Clips(), and -1 means none, which the cast below would turn into a
  // huge index.
  ASSERT_GE(cmds[0].clip, 0);
  // The inner clip spans 50 to 150 and the outer 0 to 100, so 50 to 100 is left on both axes.
  EXPECT_EQ(list.Clips()[static_cast<size_t>(cmds[0].clip)], (RectF{50, 50, 50, 50}));
  EXPECT_EQ(list.Clips()[static_cast<size_t>(cmds[1].clip)], (RectF{0, 0, 100, 100}));
  EXPECT_EQ(cmds[2].clip, -1);
  // Sorting moves the first command last, with its clip.
  EXPECT_EQ(list.Sorted().back()->clip, cmds[0].clip);
}

TEST(DrawList, GroupAlphaMultipliesThroughTheStack) {
  DrawList list;
  list.PushAlpha(0.5f);
  list.PushAlpha(0.5f);
  list.FillRect({}, Color::White());
  list.PopAlpha();
  list.FillRect({}, Color::White());
  list.PopAlpha();
  // One pop more than there were pushes: the alpha must stay 1.
  list.PopAlpha();
  list.FillRect({}, Color::White());
  EXPECT_FLOAT_EQ(list.Commands()[0].alpha, 0.25f);
  EXPECT_FLOAT_EQ(list.Commands()[1].alpha, 0.5f);
  EXPECT_FLOAT_EQ(list.Commands()[2].alpha, 1.0f);
}

TEST(RectF, IntersectionOfDisjointRectsIsEmpty) {
  EXPECT_EQ((RectF{0, 0, 10, 10}.Intersect({5, 5, 10, 10})), (RectF{5, 5, 5, 5}));
  const RectF none = RectF{0, 0, 10, 10}.Intersect({20, 0, 5, 5});
  // Only the area is fixed, not which side is zero.
  EXPECT_EQ(none.w * none.h, 0);
}

TEST(Color, ParsesHexAndNamesAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // The hash is optional, case does not matter in names, and six digits give alpha 1. Five digits
  // are refused.
  const Case cases[] = {
      {"#FF0000", Color{1, 0, 0, 1}},
      {"00ff00", Color{0, 1, 0, 1}},
      {"#fff", Color{1, 1, 1, 1}},
      {"#00000080", Color::FromBytes(0, 0, 0, 128)},
      {"Red", Color{1, 0, 0, 1}},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"notacolour", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Color::Parse(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace engine
