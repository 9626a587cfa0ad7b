// The UI animation helpers: number and slider tweens, the layout setters, and the experience
// bar's walk across level-ups (what it shows, what it reports, and when).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/ui_anim_utils.h"
#include "engine/base/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/app/widgets/widgets_fixture.h"

namespace {

using widgets_test::WidgetsTest;

// Drives the tween helpers on real label and slider components and moves time by stepping the
// fixture's runtime, so results are read after a chosen number of seconds. The level table is a
// static hook shared by the experience bar tests: they fill it before calling AnimateExpBar, and
// the fixture's destructor empties it. Callbacks write into local variables by reference, so the
// frames that fire them are stepped while those locals still exist.
class UIAnimUtilsTest : public WidgetsTest {
 protected:
  // The hooks outlive a test, and one captures a loop variable by reference, so leaving them in
  // place would hand the next test a dangling capture.
  ~UIAnimUtilsTest() override { UIAnimUtils::levels = {}; }
  engine::UIText& Label() { return *Box("Label", {200, 80})->AddComponent<engine::UIText>(); }
  engine::Slider& Bar() { return *Box("Bar", {600, 40})->AddComponent<engine::Slider>(); }
};

TEST_F(UIAnimUtilsTest, NumbersCountThroughWholeNumbersToTheirEnd) {
  engine::UIText& same = Label();
  engine::Tween at5 = UIAnimUtils::TweenNumber(same, 5, 5);
  EXPECT_EQ(same.text, "5");  // shown at once
  EXPECT_FLOAT_EQ(at5.Duration(), 0);

  engine::UIText& up = Label();
  engine::Tween count = UIAnimUtils::TweenNumber(up, 0, 10);
  EXPECT_FLOAT_EQ(count.Duration(), 1);
  runtime.StepSeconds(0.5);
  const int midway = std::stoi(up.text);
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 10);
  runtime.StepSeconds(0.6);
  EXPECT_EQ(up.text, "10");

  // With a callback the label is left alone.
  engine::UIText& untouched = Label();
  untouched.SetText("keep");
  std::vector<std::string> seen;
  UIAnimUtils::TweenNumber(untouched, 3, 1, [&](const std::string& n) { seen.push_back(n); });
  runtime.StepSeconds(1.1);
  EXPECT_EQ(untouched.text, "keep");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "1");

  engine::UIText& timed = Label();
  EXPECT_FLOAT_EQ(UIAnimUtils::TweenNumber(timed, 1, 4, 0.3f).Duration(), 0.3f);
}

TEST_F(UIAnimUtilsTest, TheSliderMovesFromItsStartAndRunsItsActionAtTheEnd) {
  engine::Slider& bar = Bar();
  // Starting at 0.9 shows that the tween uses its given start: a move from the current value would
  // still be above 0.6 after the first frame.
  bar.SetValue(0.9f);
  int done = 0;
  UIAnimUtils::TweenSlider(bar, 0.2f, 0.6f, 0.2f, [&] { ++done; });
  runtime.Step();
  EXPECT_LT(bar.value(), 0.6f);
  EXPECT_GE(bar.value(), 0.2f);
  runtime.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bar.value(), 0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(UIAnimUtils::TweenSlider(bar, 0, 1).Duration(), 0.8f);
}

TEST_F(UIAnimUtilsTest, LayoutSetters) {
  engine::RectTransform& rect = *Box("Item", {100, 50})->rectTransform();
  UIAnimUtils::SetAnchoredPosition(rect, {10, 20, 5});
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{10, 20}));
  EXPECT_FLOAT_EQ(rect.localPosition().z, 5);
  UIAnimUtils::SetAnchoredY(rect, -7);
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{10, -7}));
  UIAnimUtils::SetHeight(rect, 300);
  EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{100, 300}));
  // Index 3 with a start of 40, a size of 100 and a gap of 10: 40 + 3 * (100 + 10) = 370.
  EXPECT_FLOAT_EQ(UIAnimUtils::GetItemPosition(3, 40, 100, 10), 370);
}

// The experience bar against a level table where level L needs `need[L]` and gives 10 * L coins.
struct ExpCase {
  const char* name;
  float oldExp, newExp;
  int currentLevel, maxLevel;
  std::vector<int> levelsReached;  // in order, from onLevelUp
  bool leveledUp;
  int endFrame;                    // the frame (of 0.1 s) in which onLevelUpEnd came
  float finalValue, finalMax;
};

TEST_F(UIAnimUtilsTest, TheExperienceBarWalksEveryLevelUpAndEndsOnce) {
  // Two level-ups: 250 - 100 reaches level 2, 150 - 120 reaches level 3, and 30 of the 130 for
  // level 4 remain, after three tweens (2.4 s, frame 24). From level 8, 180 of the 400 buys level
  // 9, one below the top; the bar then ends at 0 of 190 and the remaining 220 are not shown.
  const std::vector<ExpCase> cases = {
      {"no level-up", 10, 50, 1, 10, {}, false, 8, 50, 100},
      {"two level-ups then a rest", 0, 250, 1, 10, {2, 3}, true, 24, 30, 130},
      {"already below the top", 0, 500, 9, 10, {}, false, 0, 0, 0},
      {"up to the top with more left", 0, 400, 8, 10, {9}, true, 16, 0, 190},
      {"negative start turns level-ups off", -5, 500, 1, 10, {}, false, 8, 500, 100},
  };
  for (const ExpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 2 needs 100, level 3 needs 120, then 10 more per level.
    UIAnimUtils::levels.maxLevel = [&] { return c.maxLevel; };
    UIAnimUtils::levels.levelExp = [](int level) { return level == 2 ? 100 : 120 + (level - 3) * 10; };
    UIAnimUtils::levels.levelCoin = [](int level) { return 10 * level; };
    engine::Slider& bar = Bar();
    engine::UIText& level = Label();
    engine::Object* owner = Box("Owner", {1, 1});
    std::vector<int> reached, coins;
    std::vector<bool> ends;
    int endFrame = -1;
    // Declared before the call because the end callback reads it: an end reported inside
    // AnimateExpBar itself is recorded as frame 0, while -1 in endFrame would mean none came.
    int frame = 0;
    UIAnimUtils::AnimateExpBar(*owner->rectTransform(), bar, &level, c.oldExp, c.newExp, c.currentLevel,
                               [&](int l, int coin) { reached.push_back(l); coins.push_back(coin); },
                               [&](bool up) { ends.push_back(up); endFrame = frame; });
    for (frame = 1; frame <= 40; ++frame) runtime.StepSeconds(0.1);
    EXPECT_EQ(reached, c.levelsReached);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], c.leveledUp);
    // Every wait is one bar tween of 0.8 s.
    EXPECT_NEAR(endFrame, c.endFrame, 1);
    if (!c.levelsReached.empty()) {
      EXPECT_EQ(level.text, std::to_string(c.levelsReached.back()));
      EXPECT_EQ(coins.back(), 10 * c.levelsReached.back());
    }
    // A finalMax of 0 marks the case that ends at once, where the bar is not checked; the min
    // covers 500 shown against a maximum of 100.
    if (c.finalMax > 0) {
      EXPECT_FLOAT_EQ(bar.value(), std::min(c.finalValue, c.finalMax));
      EXPECT_FLOAT_EQ(bar.maxValue(), c.finalMax);
    }
  }
}

// Level 2 of 3 is one below the top, so the walk ends inside the call, with no frame stepped, and
// a null label and an empty level-up callback are accepted.
TEST_F(UIAnimUtilsTest, TheBarLogsTheTopLevel) {
  engine::LogCapture log;
  UIAnimUtils::levels.maxLevel = [] { return 3; };
  UIAnimUtils::levels.levelExp = [](int) { return 100; };
  engine::Object* owner = Box("Owner", {1, 1});
  bool ended = false;
  UIAnimUtils::AnimateExpBar(*owner->rectTransform(), Bar(), nullptr, 0, 50, 2, {}, [&](bool) { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(log.Contains("maxlevel", engine::LogLevel::Error));
}

}  // namespace
