/*
 * Drives a scroller that shows a long list with a small set of recycled cells, and compares it
 * after every kind of move with a simple model of what should be visible. Build makes the scroll
 * view, content and grid, Init starts the scroller with a callback that logs each fill, and
 * ScrollTo moves the content. ExpectWindow then checks indices, positions and fills together. A
 * test may set fills back to 0 to count the work of one move alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "app/widgets/grid_scroller.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "widgets_fixture.h"

namespace widgets_test {
namespace {

class GridScrollerTest : public WidgetsTest {
 protected:
  // A scroll view of `view` canvas units whose grid has cells of 100 x 100.
  void Build(engine::Vector2 view, MoveType type = MoveType::Vertical) {
    // Tests may call this more than once; the members then point at the newest list, and the
    // earlier one has to be destroyed through the old pointer first.
    list = Box("list", view);
    scroll = list->AddComponent<engine::ScrollRect>();
    engine::Object* content = engine::Object::CreateUI("content", list);
    engine::RectTransform& c = *content->rectTransform();
    // Anchor and pivot sit at the top left, so scrolling down gives the content a positive y and
    // scrolling right a negative x. ScrollTo relies on these signs.
    c.SetAnchors({0, 1}, {0, 1});
    c.SetPivot({0, 1});
    c.SetSizeDelta(view);
    scroll->content = engine::Handle<engine::RectTransform>(&c, c.lifeToken());
    grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    scroller = list->AddComponent<GridScroller>();
    scroller->_grid = engine::Handle<engine::GridLayoutGroup>(grid, grid->lifeToken());
    scroller->_moveType = type;
    scroller->_itemPrefab = engine::Template("cell", [](engine::TemplateBuilder& b) {
      b.Size({10, 10}).With<engine::UIImage>();
    });
  }
  void Init(int count) {
    // Records the last index written to each cell, so that a cell moved to a new place but not
    // refilled shows up as a mismatch.
    scroller->Init([this](engine::RectTransform& cell, int index) {
      ++fills;
      shows[&cell] = index;
    }, count);
  }
  engine::RectTransform& Content() { return *scroll->content.Get(); }
  // Scrolls the content to `offset` along the axis and tells the scroller.
  void ScrollTo(float offset) {
    engine::Vector2 p = Content().anchoredPosition();
    if (scroller->_moveType == MoveType::Vertical) {
      p.y = offset;
    } else {
      p.x = -offset;
    }
    Content().SetAnchoredPosition(p);
    // Calls the handler directly, so the result can be checked without a runtime step.
    scroller->OnValueChanged(scroll->normalizedPosition());
  }

  // The brute-force model: the window of `first` holds exactly the indices in range, each
  // shown by exactly one cell placed at its position and filled with it.
  void ExpectWindow(int first, int itemCount) {
    // Near either end part of the window falls outside the list. With first = 84, 21 cells and 100
    // items, only 84 to 99 remain.
    std::set<int> window;
    for (int i = 0; i < scroller->transCount(); ++i) {
      if (first + i >= 0 && first + i < itemCount) window.insert(first + i);
    }
    EXPECT_EQ(scroller->visibleIndices(), window);
    std::set<engine::RectTransform*> distinct;
    for (const auto& [index, cell] : scroller->cells()) {
      ASSERT_NE(cell.Get(), nullptr);
      EXPECT_TRUE(distinct.insert(cell.Get()).second) << "a cell filed twice";
    }
    // Cells outside the list stay filed too, so the count equals the whole window even when few of
    // them are visible. A smaller number means that a cell was lost.
    EXPECT_EQ(static_cast<int>(distinct.size()), scroller->transCount());
    for (int index : window) {
      int placed = 0;
      for (engine::RectTransform* cell : distinct) {
        // Counts over all cells, not just the one filed under the index, to catch a spare cell
        // left lying on a visible place.
        if (cell->anchoredPosition() == scroller->ItemPosition(index)) ++placed;
      }
      EXPECT_EQ(placed, 1) << "index " << index;
      auto it = scroller->cells().find(index);
      ASSERT_NE(it, scroller->cells().end()) << "index " << index;
      EXPECT_EQ(shows[it->second.Get()], index);
    }
  }

  engine::Object* list = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  GridScroller* scroller = nullptr;
  int fills = 0;
  std::map<engine::RectTransform*, int> shows;
};

TEST_F(GridScrollerTest, MakesAWindowOfCellsAndSizesTheContentForAllItems) {
  Build({300, 550});  // 3 cells wide, 5.5 high
  Init(100);
  EXPECT_EQ(scroller->columns(), 3);
  EXPECT_EQ(scroller->rows(), 7);
  EXPECT_EQ(scroller->transCount(), 21);
  EXPECT_EQ(fills, 21);
  EXPECT_FLOAT_EQ(engine::GetRect(Content()).height, 3400);  // 34 rows
  EXPECT_FALSE(grid->enabled());
  EXPECT_FALSE(scroll->horizontal);
  // Cell 20 is in row 20 / 3 = 6 and column 20 % 3 = 2, hence 200 across and 600 down.
  EXPECT_EQ(list->FindChild("content/20")->rectTransform()->anchoredPosition(), (engine::Vector2{200, -600}));
  ExpectWindow(0, 100);
}

TEST_F(GridScrollerTest, AListThatFitsMakesOneCellPerItemAndIgnoresScrolling) {
  Build({300, 550});
  Init(7);
  EXPECT_EQ(scroller->transCount(), 7);
  // All 7 items already have a cell, so the fill count must stay at 7.
  ScrollTo(300);
  EXPECT_EQ(fills, 7);
  ExpectWindow(0, 7);
}

TEST_F(GridScrollerTest, ScrollingOneRowRecyclesExactlyOneRow) {
  Build({300, 550});
  Init(100);
  fills = 0;
  ScrollTo(100);
  // Indices 0 to 2 leave and 21 to 23 enter; the other 18 cells are not filled again.
  EXPECT_EQ(fills, 3);
  ExpectWindow(3, 100);
  ScrollTo(150);  // still the same first row
  EXPECT_EQ(fills, 3);
  ScrollTo(0);
  EXPECT_EQ(fills, 6);
  ExpectWindow(0, 100);
}

TEST_F(GridScrollerTest, RandomJumpsBothWaysKeepOneCellPerVisibleIndex) {
  for (MoveType type : {MoveType::Vertical, MoveType::Horizontal}) {
    SCOPED_TRACE(type == MoveType::Vertical ? "vertical" : "horizontal");
    Build(type == MoveType::Vertical ? engine::Vector2{300, 550} : engine::Vector2{550, 300}, type);
    Init(100);
    // 100 items in lines of 3 take 34 lines on both axes, the last holding a single item.
    int lines = type == MoveType::Vertical ? 34 : 34;
    int perLine = type == MoveType::Vertical ? scroller->columns() : scroller->rows();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-350, lines * 100.0f + 350);
    std::uniform_int_distribution<int> nearEnd(lines - 9, lines + 2);
    for (int step = 0; step < 300; ++step) {
      // Mix long jumps with small moves about the end of the list, where windows shrink.
      float offset = step % 3 == 0 ? anywhere(random) : static_cast<float>(nearEnd(random)) * 100 + 30;
      ScrollTo(offset);
      // Rounds towards zero, so an offset of -50 still gives first index 0, while -150 gives -3.
      int first = perLine * static_cast<int>(std::trunc(offset / 100));
      ExpectWindow(first, 100);
      // A failed ASSERT in ExpectWindow leaves only that helper, so the loop has to stop itself at
      // the first bad step.
      if (HasFatalFailure() || HasFailure()) {
        ADD_FAILURE() << "at step " << step << ", offset " << offset;
        return;
      }
    }
    engine::Object::DestroyNow(list);
  }
}

TEST_F(GridScrollerTest, OverscrollingBeforeTheStartLeavesNegativeIndicesOut) {
  Build({300, 550});
  Init(100);
  ScrollTo(-150);  // first index -3
  ExpectWindow(-3, 100);
  EXPECT_EQ(*scroller->visibleIndices().begin(), 0);
  // The window covers -3 to 17, which leaves 0 to 17: 18 indices.
  EXPECT_EQ(scroller->visibleIndices().size(), 18u);
}

TEST_F(GridScrollerTest, AViewSmallerThanOneCellStillShowsOneColumn) {
  Build({50, 50});
  Init(40);
  EXPECT_EQ(scroller->columns(), 1);
  // Three rows of one column, although the view is only half a cell wide and high.
  EXPECT_EQ(scroller->transCount(), 3);
  EXPECT_FLOAT_EQ(engine::GetRect(Content()).height, 4000);
  ScrollTo(1000);
  ExpectWindow(10, 40);
}

TEST_F(GridScrollerTest, TheScrollViewsOwnSignalDrivesItAndRefreshRefillsTheWindow) {
  Build({300, 550});
  Init(100);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // the start of the list
  runtime.Step();  // the scroll view takes its first position as its starting point
  scroll->SetVerticalNormalizedPosition(0);                       // the end
  runtime.Step();
  // 3400 units of content less the 550 of the view give 2850; row 28 times 3 columns is 84.
  ExpectWindow(84, 100);  // the content 2850 units up: row 28
  fills = 0;
  scroller->RefreshCurrent();
  EXPECT_EQ(fills, static_cast<int>(scroller->visibleIndices().size()));

  Init(30);  // rebuilt with a new count: no second listener
  EXPECT_EQ(scroll->onValueChanged.Count(), 1u);
  fills = 0;
  scroll->SetVerticalNormalizedPosition(0.5f);
  runtime.Step();
  // A second listener would handle the same move twice; one pass fills at most the 21 cells of the
  // window.
  EXPECT_LE(fills, 21);
}

}  // namespace
}  // namespace widgets_test
