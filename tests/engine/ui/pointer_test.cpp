// Pointer semantics on real widgets: up to the pressed element wherever released, enter and
// exit while pressed, clicks, drags and drops, a drag of a list taking a press over.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using ::testing::ElementsAre;

// Two cells side by side in a row, as on a game board: "a" left of the centre, "b" right.
class PointerTest : public UiTest {
 protected:
  PointerTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    board = MakeBox("board", &canvas->object(), {0, 0}, {1000, 400});
    a = MakeBox("a", board, {-150, 0}, {200, 200});
    b = MakeBox("b", board, {150, 0}, {200, 200});
    Settle();
  }
  Object* board;
  Object* a;
  Object* b;
  const Vector2 atA{540 - 150, 960};
  const Vector2 atB{540 + 150, 960};
  const Vector2 outside{540, 300};
  std::vector<std::string> journal;
};

TEST_F(PointerTest, TapIsDownUpClickOnTheSameCell) {
  Listen(a, journal);
  driver.TapAt(atA);
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.up", "a.click", "a.exit"));
}

TEST_F(PointerTest, UpGoesToThePressedCellWhereverReleasedAndEnterComesWhilePressed) {
  Listen(a, journal);
  Listen(b, journal);
  driver.Down(atA);
  driver.MoveTo(atB);
  driver.MoveTo(outside);
  driver.Up();
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.exit", "b.enter", "b.exit", "a.up"));
}

TEST_F(PointerTest, ReleasingBackOnThePressedCellClicksIt) {
  Listen(a, journal);
  driver.Down(atA);
  driver.MoveTo(outside);
  driver.MoveTo(atA);
  driver.Up();
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.exit", "a.enter", "a.up", "a.click", "a.exit"));
}

TEST_F(PointerTest, EnterAndExitReachEveryAncestorCrossed) {
  Listen(board, journal);
  Listen(a, journal);
  Listen(b, journal);
  driver.Down(atA);
  driver.MoveTo(atB);
  driver.Up();
  // The board is entered once, with the first cell, and left when the finger lifts.
  EXPECT_THAT(journal, ElementsAre("a.enter", "board.enter", "a.down", "a.exit", "b.enter",
                                   "a.up", "b.exit", "board.exit"));
}

TEST_F(PointerTest, DragBeginsPastTheThresholdAndDropsOnTheCellUnderTheFinger) {
  Listen(a, journal, /*drag=*/true);
  Listen(b, journal, /*drag=*/true);
  driver.Down(atA);
  driver.MoveTo(atA + Vector2{5, 0});  // under the threshold: no drag yet
  driver.MoveTo(atB);
  driver.Up();
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.exit", "b.enter", "a.beginDrag",
                                   "a.drag", "a.up", "b.drop", "a.endDrag", "b.exit"));
}

TEST_F(PointerTest, HandlerOnAParentTakesEventsTheChildDoesNotHandle) {
  PointerListener* l = board->AddComponent<PointerListener>();
  l->onPointerDown = [this](PointerEvent& e) {
    journal.push_back("board.down:" + e.rawPointerPress->name());
  };
  // "a" listens only for enter: its press goes on to the board.
  a->AddComponent<PointerListener>()->onPointerEnter = [this](PointerEvent&) { journal.push_back("a.enter"); };
  driver.TapAt(atA);
  EXPECT_THAT(journal, ElementsAre("a.enter", "board.down:a"));
}

TEST_F(PointerTest, ScrollingAListFromOneOfItsButtonsDoesNotClickIt) {
  ScrollRect* scroll = board->AddComponent<ScrollRect>();
  scroll->content = a->rectTransform();
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  int clicks = 0;
  a->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  driver.DragAt(atA, atA + Vector2{0, 100}, 4);
  EXPECT_EQ(clicks, 0);
  // The list followed the finger; a plain tap on the button still clicks it.
  ExpectNear(ScreenCenter(*a->rectTransform()), atA + Vector2{0, 100});
  driver.TapAt(atA + Vector2{0, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ButtonListenersAreRemovedByTokenAndDisabledButtonsDoNotClick) {
  Button* button = a->AddComponent<Button>();
  int first = 0;
  int second = 0;
  const SignalToken t1 = button->onClick.Add([&] { ++first; });
  button->onClick.Add([&] { ++second; });
  driver.TapAt(atA);
  EXPECT_TRUE(button->onClick.Remove(t1));
  driver.TapAt(atA);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  button->SetInteractable(false);
  driver.TapAt(atA);
  EXPECT_EQ(second, 2);
  // The colour block shows the state on the button's image.
  runtime.Step();
  EXPECT_EQ(a->GetComponent<UIImage>()->tint(), button->colors.disabledColor);
}

TEST_F(PointerTest, ButtonTintsItsImageForEachStateOfItsColourBlock) {
  Button* button = a->AddComponent<Button>();
  button->colors.highlightedColor = Color::FromBytes(10, 200, 30);
  const UIImage* image = a->GetComponent<UIImage>();
  const ColorBlock& c = button->colors;
  struct Step {
    const char* what;
    std::function<void()> act;
    Color expected;
  };
  const std::vector<Step> steps = {
      {"pressed", [&] { driver.Down(atA); }, c.pressedColor},
      {"released", [&] { driver.Up(); }, c.normalColor},
      // A finger pressed elsewhere that comes onto the button highlights it without pressing.
      {"pressed elsewhere", [&] { driver.Down(atB); }, c.normalColor},
      {"finger comes over it", [&] { driver.MoveTo(atA); }, c.highlightedColor},
      {"finger leaves it", [&] { driver.MoveTo(outside); }, c.normalColor},
      {"lifted", [&] { driver.Up(); }, c.normalColor},
      {"switched off", [&] { button->SetInteractable(false); }, c.disabledColor},
      {"switched off and pressed", [&] { driver.Down(atA); }, c.disabledColor},
      // A press that began while switched off does not become one; the finger only rests on it.
      {"switched on while held", [&] { button->SetInteractable(true); }, c.highlightedColor},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(image->tint(), step.expected) << step.what;
  }
}

TEST_F(PointerTest, TestDriverTapsByPath) {
  Listen(b, journal);
  EXPECT_TRUE(driver.Tap("Canvas/board/b"));
  EXPECT_THAT(journal, ElementsAre("b.enter", "b.down", "b.up", "b.click", "b.exit"));
  EXPECT_FALSE(driver.Tap("Canvas/board/missing"));
}

}  // namespace
}  // namespace engine::ui_test
