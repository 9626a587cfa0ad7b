// Layout groups on objects (settled before drawing, or at once on demand) and the draw
// commands canvases emit: order, culling, group alpha, masks, fills and lines.
#include <gmock/gmock.h>

#include "engine/core/layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using ::testing::ElementsAre;

// Fixture with a 600 by 600 panel on a canvas, to which each test adds the layout group it checks.
// The screen size is left as UiTest sets it, where the canvas scale is 1.
class LayoutGroupTest : public UiTest {
 protected:
  LayoutGroupTest() : canvas(MakeCanvas("Canvas")) {
    panel = MakeBox("panel", &canvas->object(), {0, 0}, {600, 600});
  }
  // The top-left corner of a child relative to the panel's top-left, y downwards.
  Vector2 Slot(Object* child) {
    // Corner 1 is the top left one. Screen corners have y upwards, so the panel's y minus the
    // child's gives a distance downwards. The result is in screen pixels and matches design units
    // only while the canvas scale is 1.
    const std::array<Vector2, 4> p = GetScreenCorners(*panel->rectTransform());
    const std::array<Vector2, 4> c = GetScreenCorners(*child->rectTransform());
    return {c[1].x - p[1].x, p[1].y - c[1].y};
  }
  Vector2 SizeOf(Object* child) { return GetRect(*child->rectTransform()).size(); }
  Canvas* canvas;
  Object* panel;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenAndSkipsIgnoredOnes) {
  VerticalLayoutGroup* g = panel->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the first child starts 10 from the left and 20 from the
  // top.
  g->padding = {10, 10, 20, 0};
  g->spacing = 5;
  // Without forced expansion the children stay packed at the top; otherwise the free height of the
  // panel would be shared out and move b.
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  Object* a = MakeBox("a", panel, {77, 77}, {100, 50});
  Object* hidden = MakeBox("hidden", panel, {0, 0}, {100, 50});
  hidden->SetActive(false);
  Object* free = MakeBox("free", panel, {200, 200}, {10, 10});
  free->AddComponent<LayoutElement>()->ignoreLayout = true;
  Object* b = MakeBox("b", panel, {0, 0}, {300, 80});
  Settle();
  ExpectNear(Slot(a), {10, 20});
  // Top padding 20, plus 50 for a, plus one spacing of 5. The inactive child takes neither height
  // nor spacing, and the ignored one keeps the position it was given.
  ExpectNear(Slot(b), {10, 75});
  ExpectNear(SizeOf(b), {300, 80});
  EXPECT_EQ(free->rectTransform()->anchoredPosition(), Vector2(200, 200));
}

TEST_F(LayoutGroupTest, HorizontalGroupControllingSizesSharesTheWidth) {
  HorizontalLayoutGroup* g = panel->AddComponent<HorizontalLayoutGroup>();
  g->childControlWidth = true;
  g->childControlHeight = true;
  Object* a = MakeBox("a", panel, {0, 0}, {10, 10});
  Object* b = MakeBox("b", panel, {0, 0}, {10, 10});
  LayoutElement* e = b->AddComponent<LayoutElement>();
  e->preferredWidth = 100;
  e->flexibleWidth = 2;
  Settle();
  // 600 wide: a asks 10 with flexibility 1, b 100 with 2; 490 left over split 1:2.
  ExpectNear(SizeOf(a), {10 + 490.0f / 3, 600});
  // One share is 163.33, so a gets 173.33 and b 426.67, which together fill the 600. Both take the
  // full height because the group controls it.
  ExpectNear(SizeOf(b), {100 + 2 * 490.0f / 3, 600});
  ExpectNear(Slot(b), {10 + 490.0f / 3, 0});
}

TEST_F(LayoutGroupTest, GridPlacesCellsByColumnCountAndRebuildsAtOnce) {
  GridLayoutGroup* g = panel->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {10, 20};
  g->constraint = GridConstraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<Object*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeBox("c" + std::to_string(i), panel, {0, 0}, {1, 1}));
  // Without waiting for the layout phase.
  RebuildLayoutNow(*panel);
  // Cells step by 110 across and 120 down. Index 4 is column 1 of row 1, hence (110, 120), and the
  // 1 by 1 size of the boxes gives way to cellSize.
  ExpectNear(Slot(cells[0]), {0, 0});
  ExpectNear(Slot(cells[2]), {220, 0});
  ExpectNear(Slot(cells[4]), {110, 120});
  ExpectNear(SizeOf(cells[4]), {100, 100});
  EXPECT_EQ(g->Shape().rows, 2);

  // A child turned off closes the gap at the next layout phase.
  cells[1]->SetActive(false);
  // With cell 1 inactive, cell 2 becomes the second one laid out and moves from x 220 to 110.
  Settle();
  ExpectNear(Slot(cells[2]), {110, 0});
}

// Fixture for checks on the emitted commands. Its tests build small canvases, settle them and draw
// into list.
class DrawTest : public UiTest {
 protected:
  // Returns the sprite names in drawing order. Commands of other kinds are skipped, such as the
  // plain rectangle of a box without a sprite.
  std::vector<std::string> Sprites(const DrawList& drawn) {
    std::vector<std::string> out;
    for (const DrawCommand* c : drawn.Sorted()) {
      if (const auto* s = std::get_if<SpriteCommand>(&c->payload)) out.push_back(s->sprite);
    }
    return out;
  }
  Object* Sprite(const std::string& sprite, Object* parent) {
    Object* o = MakeBox(sprite, parent, {0, 0}, {100, 100});
    o->GetComponent<UIImage>()->sprite = sprite;
    return o;
  }
  DrawList list;
};

TEST_F(DrawTest, CanvasesDrawBySortingAndHierarchyAndOutUiIsCulled) {
  // Top is created first, so creation order would put Coin before the others; its sorting order of
  // 300 must put it last.
  Canvas* top = MakeCanvas("Top", 300);
  Canvas* bottom = MakeCanvas("Bottom", 100);
  Object* parent = Sprite("Circle", &bottom->object());
  Sprite("Star", parent);  // a child draws over its parent
  Sprite("Check", &bottom->object());
  Sprite("Coin", &top->object());
  Canvas* hidden = MakeCanvas("Hidden", 200);
  Sprite("Lock", &hidden->object());
  // At sorting order 200, Lock would come between Check and Coin if the layer did not cull it.
  hidden->object().SetLayer(Layers::OutUI);
  Settle();
  ui.Draw(list);
  EXPECT_THAT(Sprites(list), ElementsAre("Circle", "Star", "Check", "Coin"));
}

TEST_F(DrawTest, CommandsAreInScreenPixelsWithYDown) {
  Canvas* canvas = MakeCanvas("Canvas");
  ui.SetScreenSize({540, 960});
  Object* box = MakeBox("box", &canvas->object(), {0, 0}, {200, 100});
  RectTransform& rt = *box->rectTransform();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({40, -60});
  Settle();
  ui.Draw(list);
  ASSERT_EQ(list.Size(), 1u);
  const auto& fill = std::get<RectCommand>(list.Commands()[0].payload);
  // The box hangs by its top left corner, 40 right of and 60 below that of the canvas. At scale
  // 0.5 this gives (20, 30), and 200 by 100 becomes 100 by 50.
  EXPECT_EQ(fill.rect, (RectF{20, 30, 100, 50}));
}

TEST_F(DrawTest, GroupAlphaMaskAndDisabledGraphics) {
  Canvas* canvas = MakeCanvas("Canvas");
  Object* group = Object::CreateUI("group", &canvas->object());
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Object* faded = Sprite("Circle", group);
  faded->GetComponent<UIImage>()->color = Color::White().WithAlpha(0.5f);
  Object* off = Sprite("Star", group);
  off->GetComponent<UIImage>()->SetEnabled(false);

  Object* mask = MakeBox("mask", &canvas->object(), {0, 0}, {300, 300});
  // The mask still clips its children but emits no command of its own. With the disabled Star gone
  // too, two commands remain.
  mask->AddComponent<Mask>()->showMaskGraphic = false;
  Sprite("Check", mask);
  Settle();
  ui.Draw(list);
  ASSERT_EQ(list.Size(), 2u);
  const DrawCommand& circle = list.Commands()[0];
  // The image's own alpha and the group's alpha travel apart in the command, and their product is
  // what shows: 0.5 times 0.5.
  EXPECT_FLOAT_EQ(std::get<SpriteCommand>(circle.payload).color.a * circle.alpha, 0.25f);
  const DrawCommand& check = list.Commands()[1];
  // The clip is an index into Clips(), so it must be checked before it is cast to size_t, where a
  // negative value would become a huge one.
  ASSERT_GE(check.clip, 0);
  EXPECT_EQ(list.Clips()[static_cast<size_t>(check.clip)], (RectF{540 - 150, 960 - 150, 300, 300}));
}

TEST_F(DrawTest, FilledImageTextAndLineCarryTheirSettings) {
  Canvas* canvas = MakeCanvas("Canvas");
  ui.SetScreenSize({540, 960});
  Object* bar = Sprite("RoundedRect", &canvas->object());
  UIImage* image = bar->GetComponent<UIImage>();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 1.5f;  // clamped
  image->fillOrigin = 1;

  Object* label = MakeBox("label", &canvas->object(), {0, 0}, {400, 100});
  // The box's own image is switched off, so the label adds one text command and no rectangle, and
  // the indexes below hold.
  label->GetComponent<UIImage>()->SetEnabled(false);
  UIText* text = label->AddComponent<UIText>();
  text->text = "<color=#FF0000>12</color>";
  text->fontSize = 40;
  text->alignment = Alignment::MiddleCenter;
  text->outlineWidth = 2;

  Object* line = MakeBox("line", &canvas->object(), {0, 0}, {100, 100});
  line->GetComponent<UIImage>()->SetEnabled(false);
  UILineRenderer* lr = line->AddComponent<UILineRenderer>();
  lr->points = {{0, 0}, {100, 0}};
  lr->lineThickness = 10;
  Settle();
  ui.Draw(list);
  ASSERT_EQ(list.Size(), 3u);
  const auto& fill = std::get<SpriteCommand>(list.Commands()[0].payload);
  EXPECT_EQ(fill.type, ImageType::Filled);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1);
  EXPECT_EQ(fill.fillOrigin, 1);
  const auto& run = std::get<TextCommand>(list.Commands()[1].payload);
  EXPECT_TRUE(run.richText);
  EXPECT_FLOAT_EQ(run.size, 20);  // canvas scale 0.5
  EXPECT_FLOAT_EQ(run.outlineWidth, 1);
  EXPECT_EQ(run.hAlign, HAlign::Center);
  EXPECT_EQ(run.vAlign, VAlign::Middle);
  const auto& stroke = std::get<LineCommand>(list.Commands()[2].payload);
  // Points are relative to the centre of the line's rect, which sits at the screen centre (270,
  // 480). 100 design pixels to the right are 50 on the screen, hence 320.
  EXPECT_THAT(stroke.points, ElementsAre(Point2{270, 480}, Point2{320, 480}));
  EXPECT_FLOAT_EQ(stroke.widths[0], 5);
}

TEST_F(DrawTest, LineConnectorRunsThroughRectCentres) {
  Canvas* canvas = MakeCanvas("Canvas");
  Object* a = MakeBox("a", &canvas->object(), {-100, 0}, {50, 50});
  Object* b = MakeBox("b", &canvas->object(), {100, 200}, {50, 50});
  Object* line = Object::CreateUI("line", &canvas->object());
  line->rectTransform()->SetAnchoredPosition({0, 100});
  UILineRenderer* lr = line->AddComponent<UILineRenderer>();
  UILineConnector* connector = line->AddComponent<UILineConnector>();
  connector->transforms = {a->rectTransform(), b->rectTransform()};
  Settle();
  // The boxes' places must be settled first, as the connector works from where they are now.
  connector->UpdateLine();
  ASSERT_EQ(lr->points.size(), 2u);
  // The points are in the line's own space, whose origin is at (0, 100): a at (-100, 0) becomes
  // (-100, -100), and b at (100, 200) becomes (100, 100).
  ExpectNear(lr->points[0], {-100, -100});
  ExpectNear(lr->points[1], {100, 100});
}

TEST_F(DrawTest, DrawHookAppendsToTheTargetEachFrame) {
  Canvas* canvas = MakeCanvas("Canvas");
  Sprite("Coin", &canvas->object());
  ui.SetDrawTarget(&list);
  runtime.Step();
  EXPECT_THAT(Sprites(list), ElementsAre("Coin"));
  // The list belongs to this fixture and is destroyed before the UiTest part, so the pointer to it
  // is taken back first.
  ui.SetDrawTarget(nullptr);
}

}  // namespace
}  // namespace engine::ui_test
