// What images and texts draw and measure: override sprites, native size, sliced borders,
// materials, rotation and mirroring, and text preferred sizes.
#include "engine/render/sprites.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

// Fixture with one canvas and a 120 by 80 badge sprite, on a screen where one design pixel is half
// a screen pixel, so a size that was not scaled cannot pass for one that was.
class GraphicTest : public UiTest {
 protected:
  GraphicTest() : canvas(MakeCanvas("Canvas")) {
    SpriteInfo badge;
    badge.width = 120;
    badge.height = 80;
    badge.border = {10, 10, 10, 10};
    badge.paint = [](PictureCanvas& c) { c.Fill(Color::White()); };
    // The registry is a singleton that outlives the fixture, and a test below registers another
    // picture under this name. Registering in the constructor gives each test the 120 by 80 badge
    // again.
    SpriteRegistry::Instance().Register("UiTestBadge", badge);
    ui.SetScreenSize({540, 960});  // canvas scale 0.5
  }
  // Settles the layout, draws one frame and returns a reference into list. The next call clears
  // the list, so a caller that needs two results at once must copy the first. If nothing was
  // drawn, at() throws, because the EXPECT before it does not leave the function.
  const SpriteCommand& OnlySprite() {
    list.Clear();
    Settle();
    ui.Draw(list);
    EXPECT_EQ(list.Size(), 1u);
    return std::get<SpriteCommand>(list.Commands().at(0).payload);
  }
  Canvas* canvas;
  DrawList list;
};

TEST_F(GraphicTest, OverrideSpriteNativeSizeAndSlicedBorders) {
  Object* o = MakeBox("img", &canvas->object(), {0, 0}, {10, 10});
  UIImage* image = o->GetComponent<UIImage>();
  image->sprite = "UiTestBadge";
  image->SetNativeSize();
  EXPECT_EQ(GetRect(*o->rectTransform()).size(), Vector2(120, 80));
  image->overrideSprite = "Circle";
  EXPECT_EQ(OnlySprite().sprite, "Circle");
  image->overrideSprite.clear();
  image->type = ImageType::Sliced;
  const SpriteCommand& sliced = OnlySprite();
  EXPECT_EQ(sliced.sprite, "UiTestBadge");
  EXPECT_FLOAT_EQ(sliced.border.left, 5);  // 10 design pixels at canvas scale 0.5
  // 120 by 80 design pixels become 60 by 40 on the screen, so the corner lies 30 left of and 20
  // above the screen centre (270, 480).
  EXPECT_EQ(sliced.rect, (RectF{270 - 30, 480 - 20, 60, 40}));
}

// An image keeps what it read of its sprite: a new name, or the same name registered again
// with another picture, must be seen at the next read and the next frame.
TEST_F(GraphicTest, SizeAndBordersFollowTheSpritesNameAndItsRegistration) {
  Object* o = MakeBox("img", &canvas->object(), {0, 0}, {10, 10});
  UIImage* image = o->GetComponent<UIImage>();
  image->sprite = "UiTestBadge";
  image->type = ImageType::Sliced;
  EXPECT_EQ(image->PreferredSize(), Vector2(120, 80));
  // This draw makes the image read the first badge before it is replaced, so a stale size or
  // border would show in the checks below.
  EXPECT_FLOAT_EQ(OnlySprite().border.left, 5);

  SpriteInfo wider;
  wider.width = 200;
  wider.height = 50;
  wider.border = {30, 30, 30, 30};
  wider.paint = [](PictureCanvas& c) { c.Fill(Color::White()); };
  SpriteRegistry::Instance().Register("UiTestBadge", wider);
  EXPECT_EQ(image->PreferredSize(), Vector2(200, 50));
  EXPECT_FLOAT_EQ(OnlySprite().border.left, 15);

  image->sprite = "UiTestOtherBadge";
  // Only the width and the border change; the height of 50 is copied from wider, hence 40 by 50
  // below.
  SpriteInfo other = wider;
  other.width = 40;
  other.border = {2, 2, 2, 2};
  SpriteRegistry::Instance().Register("UiTestOtherBadge", other);
  EXPECT_EQ(image->PreferredSize(), Vector2(40, 50));
  EXPECT_FLOAT_EQ(OnlySprite().border.left, 1);
  // The override decides the measured size too, and it finds the second registration of the badge,
  // not the first.
  image->overrideSprite = "UiTestBadge";
  EXPECT_EQ(image->PreferredSize(), Vector2(200, 50));
}

TEST_F(GraphicTest, MaterialTintsAndGreysEveryImageSharingIt) {
  auto material = std::make_shared<UIMaterial>();
  Object* a = MakeBox("a", &canvas->object(), {0, 0}, {10, 10});
  Object* b = MakeBox("b", &canvas->object(), {0, 0}, {10, 10});
  a->GetComponent<UIImage>()->material = material;
  b->GetComponent<UIImage>()->material = material;
  a->GetComponent<UIImage>()->color = Color{1, 0, 0, 1};
  material->color = Color{1, 1, 1, 0.5f};
  // The two colours multiply channel by channel: alpha 1 times 0.5 gives 0.5, and red stays 1.
  EXPECT_EQ(a->GetComponent<UIImage>()->EffectiveColor(), (Color{1, 0, 0, 0.5f}));
  material->grayscale = true;
  const Color grey = a->GetComponent<UIImage>()->EffectiveColor();
  // The image is pure red, so its grey is just the weight of red in the luminance sum, 0.299 times
  // 1.
  EXPECT_NEAR(grey.r, 0.299f, 1e-5f);
  EXPECT_EQ(grey.r, grey.b);
  // A clone is the image's own.
  b->GetComponent<UIImage>()->material = material->Clone();
  b->GetComponent<UIImage>()->material->grayscale = false;
  EXPECT_TRUE(material->grayscale);
}

TEST_F(GraphicTest, RotationAndMirroringReachTheSpriteCommand) {
  Object* o = MakeBox("img", &canvas->object(), {0, 0}, {200, 100});
  o->GetComponent<UIImage>()->sprite = "Arrow";
  o->transform().SetLocalEulerAngles({0, 0, 90});
  const SpriteCommand turned = OnlySprite();
  // A quarter turn counter-clockwise is -90 degrees clockwise on the screen, about the centre.
  EXPECT_NEAR(turned.rotation, -90, 1e-3f);
  EXPECT_NEAR(turned.pivot.x, 0.5f, 1e-5f);
  // The rect keeps its unturned size, 200 by 100 at scale 0.5, and rotation alone carries the
  // turn. The bounding box of the turned image would be 50 by 100.
  EXPECT_NEAR(turned.rect.w, 100, 1e-3f);
  EXPECT_NEAR(turned.rect.h, 50, 1e-3f);
  EXPECT_FALSE(turned.flipX);

  // A half turn about the vertical axis swaps left and right, which reaches the command as a flip.
  o->transform().SetLocalEulerAngles({0, 180, 0});
  const SpriteCommand mirrored = OnlySprite();
  EXPECT_TRUE(mirrored.flipX);
  EXPECT_FALSE(mirrored.flipY);
  EXPECT_EQ(mirrored.rect, (RectF{270 - 50, 480 - 25, 100, 50}));
}

TEST_F(GraphicTest, TextPreferredSizeGrowsWithTheTextAndWraps) {
  Object* o = Object::CreateUI("label", &canvas->object());
  o->rectTransform()->SetSizeDelta({300, 50});
  UIText* text = o->AddComponent<UIText>();
  text->fontSize = 40;
  text->text = "Level";
  const float shortWidth = text->preferredWidth();
  const float oneLine = text->preferredHeight();
  text->text = "Level complete";
  EXPECT_GT(text->preferredWidth(), shortWidth);
  text->text = "Level complete, well done, on to the next one";
  EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);  // wrapped at 300
  text->wrap = false;
  EXPECT_NEAR(text->preferredHeight(), oneLine, 1);
}

TEST_F(GraphicTest, BestFitDrawsATooLongTextSmallerInItsBoxAndTheSameEveryFrame) {
  Object* o = Object::CreateUI("label", &canvas->object());
  o->rectTransform()->SetSizeDelta({200, 84});
  UIText* text = o->AddComponent<UIText>();
  text->fontSize = 56;
  text->text = "Kopieren";
  // Draws a fresh frame and returns the size of its first text in screen pixels, or -1 if no text
  // was drawn. The lower bound on fitted below also catches that -1.
  auto drawnSize = [&] {
    list.Clear();
    ui.SettleLayout();
    ui.Draw(list);
    for (const auto& command : list.Commands()) {
      if (const auto* t = std::get_if<TextCommand>(&command.payload)) return t->size;
    }
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(drawnSize(), 28) << "without best fit the design size, at canvas scale 0.5";
  text->bestFit = true;
  text->minFontSize = 20;
  const float fitted = drawnSize();
  EXPECT_LT(fitted, 28);
  EXPECT_GE(fitted, 10) << "never below the least size (20 at scale 0.5)";
  // A second frame with nothing changed must give the same size: fitting may not start from the
  // last result and shrink it further.
  EXPECT_EQ(drawnSize(), fitted);
  ASSERT_TRUE(text->lastDrawn().has_value());
  EXPECT_EQ(text->lastDrawn()->size, fitted);
  text->ForgetLastDrawn();
  EXPECT_FALSE(text->lastDrawn().has_value());
  // A short text keeps its design size; a wider box lets the long one grow back.
  text->text = "Copy";
  EXPECT_FLOAT_EQ(drawnSize(), 28);
  text->text = "Kopieren";
  o->rectTransform()->SetSizeDelta({600, 84});
  EXPECT_FLOAT_EQ(drawnSize(), 28);
}

}  // namespace
}  // namespace engine::ui_test
