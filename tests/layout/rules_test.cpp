// Each rule of the layout check over a small view built to break it, and over the same view
// mended: the rule names the breaking object, and nothing once it is mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/layout/layout_rules.h"

namespace layout_check {
namespace {

using engine::Color;
using engine::Object;

// The view under test is a white panel that the helpers hang their objects on as siblings.
// Siblings draw in the order they are created, so the order of the helper calls in a test decides
// what lies over what.
class RulesTest : public engine::ui_test::UiTest {
 protected:
  RulesTest() {
    // This size must match the width and height that Check() puts in its Screen: the rules flip y
    // by that height and take anything beyond the size as off the screen.
    ui.SetScreenSize({540, 960});
    canvas = MakeCanvas("Fixture");
    Object* panel = MakeBox("Panel", &canvas->object(), {0, 0}, {1000, 1800});
    panel->GetComponent<engine::UIImage>()->color = Color::White();
    root = panel;
  }

  // The text is centred in its box, so its ink spreads evenly around `at` and may be much narrower
  // than `size`. The overlap rules measure that ink, not the box.
  engine::UIText* Label(const std::string& name, const std::string& text, engine::Vector2 at, engine::Vector2 size,
                        float fontSize = 56, Color color = Color::Black()) {
    Object* o = Object::CreateUI(name, root);
    o->rectTransform()->SetAnchoredPosition(at);
    o->rectTransform()->SetSizeDelta(size);
    auto* t = o->AddComponent<engine::UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = engine::Alignment::MiddleCenter;
    // A label is a sibling of the buttons, not their child, so as a hit target it could take the
    // tap of a button it lies over.
    t->raycastTarget = false;
    return t;
  }
  Object* Button(const std::string& name, engine::Vector2 at) {
    Object* o = MakeBox(name, root, at, {300, 120});
    // The rules count this sprite as a plain fill: the button can hide texts, but it is not judged
    // as a picture for its edges or its contrast.
    o->GetComponent<engine::UIImage>()->sprite = "RoundedRect";
    o->GetComponent<engine::UIImage>()->color = Color::FromBytes(65, 148, 219);
    o->AddComponent<engine::Button>();
    return o;
  }
  Object* Picture(const std::string& name, engine::Vector2 at, Color color) {
    Object* o = MakeBox(name, root, at, {120, 120});
    // Not one of the plain fill sprites, so the rules treat it as a picture that can cut a text or
    // fade into what is behind it.
    o->GetComponent<engine::UIImage>()->sprite = "Circle";
    o->GetComponent<engine::UIImage>()->color = color;
    o->GetComponent<engine::UIImage>()->raycastTarget = false;
    return o;
  }

  // Steps the runtime once before the rule, because the rules step nothing themselves. A test can
  // therefore change the view and call this again. `world` stays null, so the frame holds the UI
  // alone.
  std::vector<Finding> Check(const std::function<std::vector<Finding>(const Screen&)>& rule) {
    runtime.Step();
    Screen screen;
    screen.ui = &ui;
    screen.root = root;
    screen.width = 540;
    screen.height = 960;
    return rule(screen);
  }
  // Returns the paths in the order found, with duplicates kept, so comparing them with a list of
  // names also checks how many findings there are. A finding of another rule fails the test here
  // but is still listed.
  static std::vector<std::string> Objects(const std::vector<Finding>& findings, const char* rule) {
    std::vector<std::string> objects;
    for (const Finding& f : findings) {
      EXPECT_EQ(f.rule, rule) << f.object << ": " << f.detail;
      objects.push_back(f.object);
    }
    return objects;
  }

  engine::Canvas* canvas = nullptr;
  // Both the parent of what the helpers build and the limit of the check. Paths still begin at the
  // canvas, as in "Fixture/Panel/Copy", since PathOf() climbs past it.
  Object* root = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RulesTest, ATextTooLargeForItsBoxIsFoundUntilItFitsByBestFit) {
  engine::UIText* copy = Label("Copy", "Kopieren", {0, 300}, {200, 84});
  engine::UIText* wide = Label("Count", "1000000 coins", {0, 0}, {200, 84});
  // Without wrapping no word can break, so this text reaches the rule's other branch: wider than
  // its box.
  wide->wrap = false;
  Label("Fits", "OK", {0, -300}, {200, 84});
  const std::vector<Finding> found = Check(CheckTexts);
  EXPECT_EQ(Objects(found, kTextOutside), (Names{"Fixture/Panel/Copy", "Fixture/Panel/Count"}));
  // An ASSERT, as the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0].detail.find("inside a word"), std::string::npos) << found[0].detail;

  copy->ShrinkToFit();
  wide->ShrinkToFit(0.3f);
  EXPECT_TRUE(Check(CheckTexts).empty());
  // Below its least size a text that still does not fit is found again.
  copy->minFontSize = 50;
  EXPECT_EQ(Objects(Check(CheckTexts), kTextOutside), (Names{"Fixture/Panel/Copy"}));
}

TEST_F(RulesTest, ATextRunningOffTheScreenIsFound) {
  // The box has room for the word, so it passes the size tests and fails on the screen edge alone.
  Label("Edge", "Settings", {560, 0}, {300, 84});
  EXPECT_EQ(Objects(Check(CheckTexts), kTextOutside), (Names{"Fixture/Panel/Edge"}));
}

TEST_F(RulesTest, TextsThatMeetAreFoundAndTextsApartAreNot) {
  Label("Title", "Level complete!", {0, 100}, {800, 100});
  engine::UIText* pointer = Label("Pointer", "10", {0, 120}, {120, 100});
  const std::vector<Finding> found = Check(CheckTexts);
  // A pair is reported once, under the text that comes first in the list; the other is named in
  // the detail.
  EXPECT_EQ(Objects(found, kTextOverText), (Names{"Fixture/Panel/Title"}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].detail.find("Fixture/Panel/Pointer"), std::string::npos) << found[0].detail;
  pointer->object().rectTransform()->SetAnchoredPosition({0, 300});
  EXPECT_TRUE(Check(CheckTexts).empty());
}

TEST_F(RulesTest, ATextCutByAPictureDrawnOverItIsFoundButNotOneOverAPicture) {
  // A badge under its caption is drawn first: the caption is over it, not cut.
  Picture("Badge", {0, -300}, Color::FromBytes(232, 76, 61));
  // The ink lies wholly within the badge, above the 85% share from which a text counts as standing
  // on a picture rather than across its edge.
  Label("BadgeText", "12", {0, -300}, {120, 100});
  Label("Title", "Level complete!", {0, 300}, {800, 100});
  // The wheel's pointer, drawn after the title and over its middle.
  Object* pointer = Picture("Pointer", {0, 300}, Color::FromBytes(232, 76, 61));
  const std::vector<Finding> found = Check(CheckTexts);
  // A cut by a picture is reported under the same rule as a text too big for its box, so the
  // detail has to tell them apart.
  EXPECT_EQ(Objects(found, kTextOutside), (Names{"Fixture/Panel/Title"}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].detail.find("Fixture/Panel/Pointer"), std::string::npos) << found[0].detail;
  pointer->rectTransform()->SetAnchoredPosition({0, 500});
  EXPECT_TRUE(Check(CheckTexts).empty());
}

TEST_F(RulesTest, ATextAcrossTheEdgeOfAPictureUnderItIsFound) {
  // A coin icon whose right half lies under the first digits of its caption.
  Object* coin = Picture("Coin", {-40, 0}, Color::FromBytes(242, 181, 18));
  // The coin spans x from -100 to 20 and this ink is centred on 60, so part of it, between 8% and
  // 85%, lies on the coin. Moved to -250, the coin ends at -190, left of the caption's box, which
  // starts at -90.
  Label("Caption", "50 coins", {60, 0}, {300, 100}, 50);
  const std::vector<Finding> found = Check(CheckTexts);
  EXPECT_EQ(Objects(found, kTextOutside), (Names{"Fixture/Panel/Caption"}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].detail.find("edge of the picture"), std::string::npos) << found[0].detail;
  coin->rectTransform()->SetAnchoredPosition({-250, 0});
  EXPECT_TRUE(Check(CheckTexts).empty());
}

TEST_F(RulesTest, AButtonWhoseCentreAnotherObjectTakesIsFound) {
  Button("btnBack", {0, 300});
  Button("btnCopy", {0, -300});
  // A hidden spot over the back button's centre, transparent but hit.
  Object* spot = MakeBox("testSpot", root, {60, 300}, {140, 140});
  // CheckHits() skips controls faded by a canvas group but does not look at the image's colour, so
  // a clear spot still counts.
  spot->GetComponent<engine::UIImage>()->color = Color::Clear();
  spot->AddComponent<engine::Button>();
  const std::vector<Finding> found = Check(CheckHits);
  EXPECT_EQ(Objects(found, kHitMissed), (Names{"Fixture/Panel/btnBack"}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].detail.find("testSpot"), std::string::npos) << found[0].detail;
  spot->rectTransform()->SetAnchoredPosition({400, 800});
  EXPECT_TRUE(Check(CheckHits).empty());
}

TEST_F(RulesTest, AButtonsOwnCaptionAndIconDoNotTakeItsTap) {
  Object* button = Button("btnPlay", {0, 0});
  // Built by hand because Label() and Picture() hang their objects on the panel and turn
  // raycastTarget off. As children of the button, a hit on either leads up to the button's own
  // click handler.
  Object* caption = Object::CreateUI("Text", button);
  caption->rectTransform()->SetSizeDelta({200, 80});
  caption->AddComponent<engine::UIText>()->text = "Play";
  Object* icon = MakeBox("Icon", button, {0, 0}, {60, 60});
  icon->GetComponent<engine::UIImage>()->sprite = "Circle";
  EXPECT_TRUE(Check(CheckHits).empty());
}

TEST_F(RulesTest, TextsAndPicturesInTheColourBehindThemAreFound) {
  Label("WhiteOnWhite", "Pipes", {0, 500}, {400, 100}, 56, Color::White());
  Label("InkOnWhite", "Pipes", {0, 300}, {400, 100}, 56, Color::FromBytes(71, 75, 79));
  Picture("IconWhite", {-200, 0}, Color::White());
  Picture("IconBlue", {200, 0}, Color::FromBytes(65, 148, 219));
  // White on the yellow of a star is too faint; white on a blue button is not.
  Picture("Star", {-200, -400}, Color::FromBytes(255, 214, 0));
  // Compared with the frame without texts, so against the star and not the panel. White on this
  // yellow reaches about 1.4: under the 1.75 a text needs, while the star on white passes the 1.25
  // for a picture.
  Label("StarNumber", "12", {-200, -400}, {120, 120}, 50, Color::White());
  Button("btnBlue", {200, -400});
  Label("Caption", "Go", {200, -400}, {200, 100}, 50, Color::White());
  // A pure yellow on white is hardly darker but shows by its hue; a pale grey shows by neither.
  Picture("IconYellow", {-200, -200}, Color::FromBytes(255, 255, 0));
  // Each channel is 19 from white, a distance of about 33 where 120 is needed, and the contrast is
  // about 1.18, under 1.25. The yellow lies 255 away in blue alone.
  Picture("IconPale", {200, -200}, Color::FromBytes(236, 236, 236));
  std::vector<std::string> objects = Objects(Check(CheckColours), kNoContrast);
  // The rule lists texts before pictures; sorting frees the expected names from that order.
  std::sort(objects.begin(), objects.end());
  EXPECT_EQ(objects, (Names{"Fixture/Panel/IconPale", "Fixture/Panel/IconWhite", "Fixture/Panel/StarNumber",
                            "Fixture/Panel/WhiteOnWhite"}));
}

TEST_F(RulesTest, AllRulesTogetherNameEachFindingOnce) {
  Label("Copy", "Kopieren", {0, 300}, {200, 84});
  Picture("IconWhite", {0, -300}, Color::White());
  // CheckScreen() takes a second argument, so a lambda fits it to Check(). Its findings come in
  // the order texts, taps, colours, which the indexes below rely on.
  const std::vector<Finding> found = Check([](const Screen& s) { return CheckScreen(s, true); });
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].rule, kTextOutside);
  EXPECT_EQ(found[1].rule, kNoContrast);
  EXPECT_EQ(found[1].object, "Fixture/Panel/IconWhite");
  // Without the colour rule nothing is rendered and the picture goes unseen.
  EXPECT_EQ(Check([](const Screen& s) { return CheckScreen(s, false); }).size(), 1u);
}

}  // namespace
}  // namespace layout_check
