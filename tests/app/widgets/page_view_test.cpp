/*
 * Simulates drags and jumps on a pager and checks which page it settles on, how it gets there and
 * which changes it reports. Build lays out the pages and wires the change callback, and Swipe
 * plays begin, elapsed time, movement and release in that order. Positions are normalized: with
 * five pages they lie 0.25 apart, so page 2 is at 0.5.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "app/widgets/page_view.h"
#include "engine/ui/scroll_rect.h"
#include "widgets_fixture.h"

namespace widgets_test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class PageViewTest : public WidgetsTest {
 protected:
  // A pager 500 units wide over `pages` pages of the same width.
  PageView* Build(int pages) {
    engine::Object* view = Box("pager", {500, 300});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    engine::Object* content = engine::Object::CreateUI("content", view);
    engine::RectTransform& c = *content->rectTransform();
    c.SetAnchors({0, 0}, {0, 1});
    c.SetPivot({0, 0.5f});
    c.SetSizeDelta({500.0f * static_cast<float>(pages), 0});
    for (int i = 0; i < pages; ++i) engine::Object::CreateUI("page", content);
    scroll->content = engine::Handle<engine::RectTransform>(&c, c.lifeToken());
    // Added last, because the pager reads the page positions from the layout as it wakes; content,
    // size and pages must be there by then.
    pager = view->AddComponent<PageView>();
    pager->OnPageChanged = [this](int page) { changes.push_back(page); };
    return pager;
  }
  float Position() const { return scroll->horizontalNormalizedPosition(); }
  // A drag from the current position to `to` that took `seconds` of real time.
  void Swipe(float to, double seconds) {
    // The start is noted before time passes and the position is set before the release, since
    // speed and landing page depend on both.
    pager->OnBeginDrag();
    if (seconds > 0) runtime.StepSeconds(seconds);
    scroll->SetHorizontalNormalizedPosition(to);
    pager->OnEndDrag();
  }

  engine::ScrollRect* scroll = nullptr;
  PageView* pager = nullptr;
  std::vector<int> changes;
};

TEST_F(PageViewTest, PagePositionsComeFromTheLayoutWhenTheObjectWakes) {
  EXPECT_THAT(Build(5)->PagePositions(), Pointwise(FloatNear(1e-6f), {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(pager->CurrentPageIndex(), 0);
  // A single page still yields two positions, 0 and 1.
  EXPECT_THAT(Build(1)->PagePositions(), ElementsAre(0.0f, 1.0f));
}

TEST_F(PageViewTest, TheNearestPageWinsAndATieGoesToTheLowerPage) {
  Build(5);
  struct Case {
    float position;
    int page;
  };
  // 0.125 and 0.375 lie exactly between two pages and go to the lower one. 0.88 is 0.13 from page
  // 3 but 0.12 from page 4.
  for (const Case& c : {Case{0, 0}, Case{0.1f, 0}, Case{0.125f, 0}, Case{0.126f, 1}, Case{0.375f, 1},
                        Case{0.6f, 2}, Case{0.88f, 4}, Case{1, 4}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(pager->NearestPage(c.position), c.page);
  }
}

TEST_F(PageViewTest, ASlowDragSnapsToTheNearestPageAndAQuickShortSwipeReachesFurther) {
  Build(5);
  pager->pageTo(1);
  changes.clear();
  Swipe(0.125f, 20);  // back to halfway, slowly: the lower page
  EXPECT_EQ(pager->CurrentPageIndex(), 0);

  pager->pageTo(0);
  changes.clear();
  // The speed is 1 per second, and 0.4 is nearer to 0.5 than to 0.25. The release point alone
  // would have given page 0.
  Swipe(0.1f, 0.1);  // 0.1 in 0.1 s projects to 0.4
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  EXPECT_THAT(changes, ElementsAre(2));
  EXPECT_FLOAT_EQ(pager->TargetPosition(), 0.5f);
}

TEST_F(PageViewTest, AReleaseGlidesToThePageInAQuarterSecond) {
  Build(5);
  Swipe(0.3f, 5);
  EXPECT_TRUE(pager->IsGliding());
  runtime.StepFrames(2);
  // After two frames the content is still between 0.3 and the page at 0.25, which shows that it
  // glides and does not jump.
  EXPECT_GT(Position(), 0.25f);  // closing in
  runtime.StepSeconds(0.25);
  EXPECT_FALSE(pager->IsGliding());
  EXPECT_NEAR(Position(), 0.25f, 1e-5f);
}

TEST_F(PageViewTest, EndingOnTheStartingPageRaisesNothing) {
  Build(5);
  Swipe(0.02f, 2);
  EXPECT_EQ(pager->CurrentPageIndex(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageViewTest, ADragOfNoMeasurableTimeSnapsByItsReleasePoint) {
  Build(5);
  // No step runs, so a speed taken as distance over time would divide by zero. 0.7 alone is
  // nearest to 0.75, page 3.
  Swipe(0.7f, 0);
  EXPECT_EQ(pager->CurrentPageIndex(), 3);
  EXPECT_FALSE(std::isnan(pager->TargetPosition()));
  runtime.StepSeconds(0.5);
  EXPECT_NEAR(Position(), 0.75f, 1e-5f);
}

TEST_F(PageViewTest, JumpsCheckTheRangeAndWarn) {
  Build(3);
  pager->pageToNext();
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  pager->pageToNext();
  EXPECT_THAT(changes, ElementsAre(1, 2));
  engine::LogCapture log;
  // Page 3 of 0 to 2: the pager warns and stays put, and no change is raised.
  pager->pageToNext();
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  pager->smoothPageTo(-1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("页码不存在", engine::LogLevel::Warning));
  EXPECT_FALSE(pager->IsGliding());

  pager->smoothPageTo(0);
  // The change is reported when the glide starts, before any frame has run.
  EXPECT_THAT(changes, ElementsAre(1, 2, 0));
  runtime.StepSeconds(0.3);
  EXPECT_NEAR(Position(), 0, 1e-5f);
}

}  // namespace
}  // namespace widgets_test
