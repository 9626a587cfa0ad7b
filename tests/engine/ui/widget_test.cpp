// Widget behaviour: toggles and groups, sliders, scroll rects, drop-downs, input fields.
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using ::testing::ElementsAre;

// The canvas scales by width against 1080 x 1920, which is also the screen size here, so one
// canvas unit is one pixel. The canvas centre is at screen point (540, 960), and the tap and drag
// positions below are worked out from that.
class WidgetTest : public UiTest {
 protected:
  WidgetTest() : canvas(MakeCanvas("Canvas")) {}
  Canvas* canvas;
};

class ToggleTest : public WidgetTest {
 protected:
  // The callback takes the name by value because it runs long after the argument is gone. The
  // order of the entries matters to the tests, since one journal is shared by all toggles of a
  // test.
  Toggle* MakeToggle(const std::string& name, Vector2 at) {
    Object* o = MakeBox(name, &canvas->object(), at, {100, 100});
    Toggle* t = o->AddComponent<Toggle>();
    t->onValueChanged.Add([this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    return t;
  }
  std::vector<std::string> journal;
};

TEST_F(ToggleTest, SettingFromCodeNotifiesOnlyOnChangeAndWithoutNotifyIsSilent) {
  Toggle* t = MakeToggle("t", {0, 0});
  t->SetIsOn(true);
  t->SetIsOn(true);  // no change, no call
  t->SetOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  // This has to store the state as well as stay silent. If it did not, the next call would be no
  // change and "t:off" would be missing from the journal.
  t->SetOnWithoutNotify(true);
  t->SetIsOn(false);
  EXPECT_THAT(journal, ElementsAre("t:on", "t:off"));
}

TEST_F(ToggleTest, GroupKeepsOneOnAndNotifiesTheOneTurnedOff) {
  ToggleGroup* group = canvas->object().AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("a", {-200, 0});
  Toggle* b = MakeToggle("b", {200, 0});
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  // The toggle that loses its place reports before the one that takes it, so a listener to "b:on"
  // already finds a off.
  EXPECT_THAT(journal, ElementsAre("a:on", "a:off", "b:on"));

  // A click on the toggle that is on does not turn the last one off...
  Settle();
  driver.TapAt({540 + 200, 960});
  EXPECT_TRUE(b->isOn());
  // ...a click on the other switches over.
  driver.TapAt({540 - 200, 960});
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), a);

  // With this flag the group gives up its rule that one stays on, so a tap on the toggle that is
  // on now turns it off.
  group->allowAllOff = true;
  driver.TapAt({540 - 200, 960});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, CheckMarkShowsTheState) {
  Toggle* t = MakeToggle("t", {0, 0});
  Object* mark = MakeBox("mark", &t->object(), {0, 0}, {50, 50});
  t->graphic = mark->GetComponent<UIImage>()->HandleAs<Graphic>();
  t->SetIsOn(false);
  t->SetIsOn(true);
  EXPECT_TRUE(mark->GetComponent<UIImage>()->enabled());
  // Silent refers to the callback only; the check mark must still follow the state.
  t->SetOnWithoutNotify(false);
  EXPECT_FALSE(mark->GetComponent<UIImage>()->enabled());
}

// The fill shows the value through its right anchor: 2 out of 0 to 10 puts it at 0.2. Changing the
// maximum and switching to whole numbers add no entry here, as the value itself stays the same,
// and 6.6 is reported as 7, after rounding.
TEST_F(WidgetTest, SliderClampsRoundsNotifiesAndFollowsThePointer) {
  Object* o = MakeBox("slider", &canvas->object(), {0, 0}, {1000, 50});
  Object* fill = Object::CreateUI("fill", o);
  Slider* s = o->AddComponent<Slider>();
  s->fillRect = fill->rectTransform();
  std::vector<float> values;
  s->onValueChanged.Add([&](float v) { values.push_back(v); });
  s->SetMaxValue(10);
  s->SetValue(4);
  s->SetValue(40);  // clamped
  s->SetValueWithoutNotify(2);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.2f);
  EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.2f);
  s->SetWholeNumbers(true);
  s->SetValue(6.6f);
  EXPECT_THAT(values, ElementsAre(4, 10, 7));

  Settle();
  // The slider is 1000 wide around x 540, so it spans 40 to 1040 on the screen. The drag ends at
  // 790, which is 750 / 1000 of the way.
  driver.DragAt({540 - 250, 960}, {540 + 250, 960}, 3);  // from 25% to 75%
  EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounded
}

// The content is 1000 taller than the view, and that is the whole scroll range. Its width equals
// the view's, so nothing can scroll sideways.
class ScrollRectTest : public WidgetTest {
 protected:
  // A 500 x 500 viewport with a 500 x 1500 content anchored at its top.
  ScrollRectTest() {
    view = MakeBox("view", &canvas->object(), {0, 0}, {500, 500});
    content = Object::CreateUI("content", view);
    RectTransform& c = *content->rectTransform();
    // Anchors and pivot both sit at the top edge, so the anchored y reads directly as how far the
    // content's top is above the view's top.
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 1500});
    c.SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    // Subscribed before the settling frame, so a report from that first frame would end up in the
    // list too.
    scroll->onValueChanged.Add([this](Vector2 p) { changes.push_back(p.y); });
    Settle();
  }
  Object* view;
  Object* content;
  ScrollRect* scroll;
  std::vector<float> changes;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsToContentPlacement) {
  // Top of the content at the top of the view: 1.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  struct Case {
    float normalized;
    float anchoredY;  // the content's top above the view's top
  };
  // The position runs from 1 at the top to 0 at the bottom, so y is (1 - normalized) * 1000; 0.25
  // gives 750.
  for (const Case& c : {Case{0, 1000}, Case{0.5f, 500}, Case{0.25f, 750}, Case{1, 0}}) {
    SCOPED_TRACE(c.normalized);
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, c.anchoredY, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
  }
  // The horizontal axis has no room to scroll.
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ValueChangedFollowsMovesAndNotStillFrames) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  runtime.StepFrames(3);
  // One entry covers the settling frame, the move and the three frames after it: the move is
  // reported once and resting frames add nothing.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0], 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingScrollsAndAnElasticEdgeSpringsBack) {
  std::vector<std::string> journal;
  scroll->onBeginDrag.Add([&] { journal.push_back("begin"); });
  scroll->onEndDrag.Add([&] { journal.push_back("end"); });
  // Without inertia the content rests exactly where the drag left it, so the distance can be
  // checked: 300 of 1000 gives 1 - 0.3 = 0.7.
  scroll->inertia = false;
  // Dragging up by 300 pixels shows content further down.
  driver.DragAt({540, 900}, {540, 1200}, 3);
  EXPECT_THAT(journal, ElementsAre("begin", "end"));
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 300, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-4f);

  // Pulled down past the top, it follows less than the finger and returns after release.
  scroll->SetVerticalNormalizedPosition(1);
  driver.Down({540, 1000});
  driver.MoveTo({540, 900});
  driver.MoveTo({540, 800});
  EXPECT_LT(content->rectTransform()->anchoredPosition().y, 0);
  // The finger moved 200 down, so any value strictly between 0 and -200 means the pull was damped
  // and not blocked.
  EXPECT_GT(content->rectTransform()->anchoredPosition().y, -200);
  driver.Up();
  runtime.StepSeconds(1);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0, 1e-3f);
}

// The drag leaves the content about 200 into a range of 1000, far from both ends, so the further
// movement comes from inertia and not from the elastic edge.
TEST_F(ScrollRectTest, InertiaCarriesOnAfterRelease) {
  driver.DragAt({540, 900}, {540, 1100}, 2);
  const float released = content->rectTransform()->anchoredPosition().y;
  runtime.StepFrames(5);
  EXPECT_GT(content->rectTransform()->anchoredPosition().y, released);
  EXPECT_GT(scroll->velocity().y, 0);
}

TEST_F(WidgetTest, DropdownOpensPicksAndCloses) {
  Object* o = MakeBox("dd", &canvas->object(), {0, 0}, {400, 80});
  Object* caption = Object::CreateUI("Label", o);
  UIText* label = caption->AddComponent<UIText>();
  Dropdown* dd = o->AddComponent<Dropdown>();
  dd->captionText = label->HandleAs<UIText>();
  dd->AddOptions(std::vector<std::string>{"easy", "normal", "hard"});
  std::vector<int> picked;
  dd->onValueChanged.Add([&](int v) { picked.push_back(v); });
  // The caption already shows the first option, with no frame run and no pick made.
  EXPECT_EQ(label->text, "easy");
  Settle();

  driver.TapAt({540, 960});
  ASSERT_TRUE(dd->IsExpanded());
  // Items are numbered from 0, so Item 2 is the third option, "hard".
  EXPECT_TRUE(driver.Tap("Canvas/dd/Dropdown List/Item 2"));
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(label->text, "hard");

  // A press beside the open list closes it without a pick.
  driver.TapAt({540, 960});
  ASSERT_TRUE(dd->IsExpanded());
  driver.TapAt({100, 1800});
  EXPECT_FALSE(dd->IsExpanded());
  dd->SetValueWithoutNotify(0);
  // Adding options, closing without a pick and the silent setter all leave the list alone; only
  // the tap on an item is reported.
  EXPECT_THAT(picked, ElementsAre(2));
}

TEST_F(WidgetTest, InputFieldTakesTypedTextFilteredAndEndsOnReturn) {
  Object* o = MakeBox("field", &canvas->object(), {0, 0}, {400, 80});
  UIText* label = Object::CreateUI("Text", o)->AddComponent<UIText>();
  InputField* field = o->AddComponent<InputField>();
  field->textComponent = label->HandleAs<UIText>();
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEditEnded.Add([&](const std::string& t) { ended.push_back(t); });
  Settle();

  driver.TapAt({540, 960});
  ASSERT_TRUE(field->isFocused());
  // The letter is filtered out before the limit is applied. Were it counted, the first four
  // characters "12a3" would leave only "123".
  Input::Instance().TypeText("12a345");
  // Typed text waits in the input until a frame runs and the field picks it up.
  runtime.Step();
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(label->text, "1234");
  driver.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "123");
  driver.PressKey(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ended, ElementsAre("123"));

  // A press elsewhere also ends the edit.
  driver.TapAt({540, 960});
  driver.TapAt({100, 100});
  EXPECT_FALSE(field->isFocused());
  // The text is the same as at the first end, yet it is reported again: the event marks the end of
  // an edit, not a change.
  EXPECT_THAT(ended, ElementsAre("123", "123"));
}

// No text component is set here, so the field must keep and edit its text without a label.
TEST_F(WidgetTest, InputFieldCountsAndErasesWholeCharacters) {
  Object* o = MakeBox("field", &canvas->object(), {0, 0}, {400, 80});
  InputField* field = o->AddComponent<InputField>();
  field->characterLimit = 3;
  Settle();

  driver.TapAt({540, 960});
  ASSERT_TRUE(field->isFocused());
  // Two, three and four bytes: the limit counts characters, not bytes.
  Input::Instance().TypeText("\xC3\xA9\xE6\x95\xB0\xF0\x9F\x98\x80x");
  runtime.Step();
  EXPECT_EQ(field->text(), "\xC3\xA9\xE6\x95\xB0\xF0\x9F\x98\x80");
  driver.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "\xC3\xA9\xE6\x95\xB0");
  driver.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "\xC3\xA9");
  driver.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine::ui_test
