/*
 * Tests the toast message and a handful of small widgets: an image with atlas sprites and a grey
 * state, a board that centres itself around its filled columns, two rotators, a button that swaps
 * sprites and a toggle that colours its text. The toast and rotator tests step the runtime,
 * because their results depend on elapsed time. The others check the effect straight after the
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/widgets/small_widgets.h"
#include "app/widgets/toast.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "widgets_fixture.h"

namespace widgets_test {
namespace {

class ToastTest : public WidgetsTest {};

TEST_F(ToastTest, ASecondMessageReplacesTheTextAndExtendsTheDisplay) {
  Toast::showToast("first");
  Toast* toast = Toast::current();
  ASSERT_NE(toast, nullptr);
  // Unlike a raw pointer, the handle follows the life of this one toast, which the last checks of
  // the test need.
  const engine::Handle<Toast> first = toast->HandleAs<Toast>();
  EXPECT_EQ(toast->messageText.Get()->text, "first");
  runtime.StepSeconds(1);
  Toast::showToast("second, a longer message");
  EXPECT_EQ(Toast::current(), toast);  // one toast at a time
  EXPECT_EQ(toast->messageText.Get()->text, "second, a longer message");

  runtime.StepSeconds(2.5);  // 3.5 s after the first: still showing
  EXPECT_EQ(Toast::current(), toast);
  // The hide belonging to the first message would have come at 3 s; only the one for the second,
  // due at 4 s, is still waiting.
  EXPECT_EQ(toast->pendingHides(), 1);
  runtime.StepSeconds(0.6);  // 3.1 s after the second: gone
  EXPECT_EQ(Toast::current(), nullptr);
  EXPECT_EQ(engine::Object::Find("Toast"), nullptr);

  Toast::showToast("again");
  ASSERT_NE(Toast::current(), nullptr);
  // A fresh toast: the first one stays gone (its memory may well hold the new one, so the
  // addresses prove nothing).
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(Toast::current()->messageText.Get()->text, "again");
}

TEST_F(ToastTest, TheBackgroundFitsTheText) {
  Toast::showToast("OK");
  // The reference stays valid across the second message, because that message reuses the same
  // toast.
  engine::RectTransform& bg = *Toast::current()->rectTransform.Get();
  float shortWidth = engine::GetRect(bg).width;
  Toast::showToast("A message long enough to need more than one line on the toast, surely");
  float longWidth = engine::GetRect(bg).width;
  EXPECT_GT(longWidth, shortWidth);
  // The width may not pass 956, with half a unit of slack for rounding, so the long text has to
  // wrap.
  EXPECT_LE(longWidth, 860 + 96 + 0.5f);
  // More than two line heights at size 40 shows that the background also grew downwards with the
  // wrapped text.
  EXPECT_GT(engine::GetRect(bg).height, 2 * engine::LineHeight("", 40));
}

class SmallWidgetsTest : public WidgetsTest {};

TEST_F(SmallWidgetsTest, StatuImageShowsAtlasSpritesByNameAndTurnsGrey) {
  engine::Object* o = Box("icon", {50, 50});
  engine::UIImage* image = o->AddComponent<engine::UIImage>();
  image->sprite = "Circle";
  StatuImage* statu = o->AddComponent<StatuImage>();
  // The transparent comparator lets the set be searched with a string view without building a
  // string.
  statu->spriteAtlas = std::make_shared<SpriteAtlas>("icons", std::set<std::string, std::less<>>{"Star", "Heart"});

  statu->SetSprite("Star");
  EXPECT_EQ(image->activeSprite(), "Star");
  image->overrideSprite = "Star";  // the same name again is left alone
  statu->SetSprite("Star");
  EXPECT_EQ(image->overrideSprite, "Star");
  statu->SetSprite("Missing");  // not in the atlas: the image's own sprite shows
  // An unknown name clears the override and does not keep the last sprite, so Star does not
  // linger.
  EXPECT_EQ(image->overrideSprite, "");
  EXPECT_EQ(image->activeSprite(), "Circle");

  statu->SetGray(true);
  ASSERT_NE(image->material, nullptr);
  EXPECT_TRUE(image->material->grayscale);
  statu->SetGray(false);
  // Leaving grey removes the material altogether, which puts the image back to how it started.
  EXPECT_EQ(image->material, nullptr);
  statu->spriteAtlas = nullptr;
  // Without an atlas the lookup returns an empty result.
  EXPECT_FALSE(statu->GetSprite("Star").has_value());
}

class ResetGroupPositionTest : public WidgetsTest {
 protected:
  // A board of `columns` x 2 cells named "row,column"; `empty` columns have their img hidden.
  ResetGroupPosition* Board(int columns, std::set<int> empty) {
    engine::Object* group = Box("board", {1000, 400});
    grid = group->AddComponent<engine::GridLayoutGroup>();
    for (int row = 0; row < 2; ++row) {
      for (int c = 0; c < columns; ++c) {
        // The name carries the row and column, and the visibility of the img child marks the cell
        // as filled or empty.
        engine::Object* cell = Box(std::to_string(row) + "," + std::to_string(c), {120, 120}, group);
        engine::Object* img = engine::Object::CreateUI("img", cell);
        img->SetActive(!empty.contains(c));
      }
    }
    ResetGroupPosition* reset = group->AddComponent<ResetGroupPosition>();
    reset->gridLayoutGroup = engine::Handle<engine::GridLayoutGroup>(grid, grid->lifeToken());
    // Two allowances, in cells, added to the column count when the cell size is worked out. In the
    // cases below 1 goes with six or fewer filled columns and 0.5 with eight.
    reset->bigEmpty = 1;
    reset->smallEmpty = 0.5f;
    return reset;
  }
  engine::GridLayoutGroup* grid = nullptr;
};

TEST_F(ResetGroupPositionTest, EmptyColumnsShiftTheBoardAndCellsFitTheRest) {
  struct Case {
    const char* name;
    int columns;
    std::set<int> empty;
    // Half a cell for each empty column, to the right for those in the right part and to the left
    // for those in the left. In the first case columns 4 and 5 are both right of the middle: 2 / 2
    // = 1.
    float x;     // in cell widths (120)
    // Here n is the number of filled columns. Six columns with two empty leave 4, raised to 5, so
    // the side is 1080 / (1 + 5) = 180.
    float side;  // 1080 / (allowance + max(n, 5))
  };
  const Case cases[] = {
      {"6 columns, 4 and 5 empty: right by one cell, 4 columns sized as 5", 6, {4, 5}, 1, 1080 / 6.0f},
      {"3 columns: sized for 5 with the big allowance", 3, {}, 0, 1080 / 6.0f},
      {"4 columns, 2 and 3 empty: one left, one right", 4, {2, 3}, 0, 1080 / 6.0f},
      {"odd width: the middle column counts left", 5, {2}, -0.5f, 1080 / 6.0f},
      {"8 columns: the small allowance", 8, {}, 0, 1080 / 8.5f},
      {"8 columns, 0 and 1 empty: left by one cell, 6 columns sized with the big allowance", 8,
       {0, 1}, -1, 1080 / 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGroupPosition* reset = Board(c.columns, c.empty);
    reset->ResetPostion(c.columns);
    // The shift is measured in the 120 units the cells were built with, not in the new side: the
    // first case moves by 120 although its cells become 180.
    EXPECT_FLOAT_EQ(reset->transform().localPosition().x, 120 * c.x);
    EXPECT_FLOAT_EQ(grid->cellSize.x, c.side);
    EXPECT_FLOAT_EQ(grid->cellSize.y, c.side);
    // Each case builds its own board, so the old one is removed before the next.
    engine::Object::DestroyNow(&reset->object());
  }
}

TEST_F(SmallWidgetsTest, RotatorsTurnWithGameTime) {
  engine::Object* spinner = engine::Object::Create("spinner");
  // Starts at 10 degrees to show that the rotator adds to the angle it finds: 10 + 100 after one
  // second.
  spinner->transform().SetEulerAngles({0, 10, 0});
  spinner->AddComponent<Rotate>();
  engine::Object* wheel = engine::Object::Create("wheel");
  wheel->AddComponent<CRotate>()->speed = 90;
  runtime.StepSeconds(1);
  // 30 frames of 1/30 s; the first frame starts the rotator from the angles it finds.
  EXPECT_NEAR(spinner->transform().eulerAngles().y, 110, 0.05f);
  EXPECT_NEAR(wheel->transform().eulerAngles().z, 90, 0.05f);
}

TEST_F(SmallWidgetsTest, ButtonSwitchSpriteAndToggleTextColor) {
  engine::Object* b = Box("button", {100, 50});
  engine::UIImage* image = b->AddComponent<engine::UIImage>();
  engine::Button* button = b->AddComponent<engine::Button>();
  ButtonSwitchSprite* swap = b->AddComponent<ButtonSwitchSprite>();
  swap->spriteOn = "Play";
  swap->spriteOff = "Lock";
  swap->SetButtonEnable(false);
  // One call changes both the button's interactable state and the image's sprite, so the two are
  // checked together in each direction.
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(image->sprite, "Lock");
  swap->SetButtonEnable(true);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(image->sprite, "Play");

  engine::Object* t = Box("toggle", {100, 50});
  // Kept inactive until the toggle handle and both colours are set, so the component finds them
  // when it wakes.
  t->SetActive(false);
  engine::UIText* label = t->AddComponent<engine::UIText>();
  // Differs from both the normal and the selected colour, so the check after waking would notice
  // an early write.
  label->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
  engine::Toggle* toggle = t->AddComponent<engine::Toggle>();
  ToggleTextColor* colour = t->AddComponent<ToggleTextColor>();
  colour->toggle = engine::Handle<engine::Toggle>(toggle, toggle->lifeToken());
  colour->normalColor = engine::Color::Black();
  colour->selectedColor = engine::Color::White();
  t->SetActive(true);
  EXPECT_EQ(label->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));  // not set before a change
  // The toggle starts off, so this is a real change and raises the signal that colours the label.
  toggle->SetIsOn(true);
  EXPECT_EQ(label->color, engine::Color::White());
  toggle->SetIsOn(false);
  EXPECT_EQ(label->color, engine::Color::Black());
}

}  // namespace
}  // namespace widgets_test
