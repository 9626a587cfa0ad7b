// The dot-line game's view pieces on the game clock: the dots' markers (halo, ring, zoom,
// fade-out, success burst), a line item's colours, orders and shadow, the colour pairs and the
// bounce curve's samples, and the hint arrow's double-tap pulse and guide ring.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "games/linelink/dotline/dotline_dot_item.h"
#include "games/linelink/dotline/dotline_hint_arrow.h"
#include "games/linelink/dotline/dotline_line_item.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace DotLine {
namespace {

// Frames of 0.05 s on the game clock.
class DotLineViewsTest : public ShellFixture {
 protected:
  DotLineViewsTest() : ShellFixture(0.05) {}

  void Seconds(double s) { runtime.StepFrames(static_cast<int>(s / 0.05 + 0.5)); }
  DotItem* MakeDot() {
    DotItem* dot = DotItem::Create(nullptr, {0, 0, 0}, 1.0f);
    dot->SetDotColor(engine::Color{0.2f, 0.4f, 1.0f, 1});
    dot->SetDotEnable(true);
    dot->SetDotActive(true);
    return dot;
  }
  static int Order(engine::Object* o) {
    auto* s = o->GetComponent<engine::WorldSprite>();
    if (s == nullptr) s = o->GetComponentInChildren<engine::WorldSprite>(true);
    return s->sortingOrder;
  }
};

TEST_F(DotLineViewsTest, HaloAndRingReachTheirScalesInTheirTimes) {
  DotItem* dot = MakeDot();
  // The halo grows to 1 in 0.2 s and drops to nothing at once when hidden.
  dot->ShowDotWapper();
  EXPECT_FLOAT_EQ(dot->WapperScale(), 0);
  Seconds(0.1);
  EXPECT_GT(dot->WapperScale(), 0.2f);
  EXPECT_LT(dot->WapperScale(), 1);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(dot->WapperScale(), 1);
  dot->HideDotWapper();
  EXPECT_FLOAT_EQ(dot->WapperScale(), 0);
  EXPECT_TRUE(dot->IsDotShown());  // the dot has a line

  // The ring starts at 1.4 and settles on 1 in 0.4 s; hiding shrinks it to 0 in 0.4 s.
  dot->ShowDotCircle();
  EXPECT_FLOAT_EQ(dot->CircleScale(), DotItem::SCALE_ZOOM_IN);
  EXPECT_FLOAT_EQ(dot->CircleAlpha(), 1);
  Seconds(0.2);
  EXPECT_GT(dot->CircleScale(), 1);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 1);
  dot->HideDotCircle();
  Seconds(0.2);
  EXPECT_GT(dot->CircleScale(), 0);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 0);
  // Hiding again starts no shrink: no ring was shown since.
  dot->dotCircle->transform().SetLocalScale({0.5f, 0.5f, 1});
  dot->HideDotCircle();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 0.5f);
  // A halo that was never shown is not touched by a hide.
  DotItem* other = MakeDot();
  other->dotWapper->transform().SetLocalScale({0.7f, 0.7f, 1});
  other->HideDotWapper();
  EXPECT_FLOAT_EQ(other->WapperScale(), 0.7f);
}

TEST_F(DotLineViewsTest, ARingShownAgainWhileZoomingIsLeftAlone) {
  DotItem* dot = MakeDot();
  dot->ShowDotCircle();
  Seconds(0.2);
  const float mid = dot->CircleScale();
  dot->ShowDotCircle();  // still zooming: nothing restarts
  EXPECT_FLOAT_EQ(dot->CircleScale(), mid);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 1);
}

TEST_F(DotLineViewsTest, FadeOutGrowsFadesAndThenVanishes) {
  DotItem* dot = MakeDot();
  dot->ShowDotCircle();
  Seconds(0.5);
  dot->ZoomInDotCircle();
  Seconds(0.2);
  EXPECT_GT(dot->CircleScale(), 1);
  EXPECT_GT(dot->CircleAlpha(), 0);
  EXPECT_LT(dot->CircleAlpha(), 1);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(dot->CircleAlpha(), 0);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 0);  // set to nothing when the fade completed
  // The halo the same way.
  dot->ShowDotWapper();
  Seconds(0.3);
  dot->ZoomInDotWapper();
  Seconds(0.45);
  EXPECT_FLOAT_EQ(dot->WapperAlpha(), 0);
  EXPECT_FLOAT_EQ(dot->WapperScale(), 0);
  // A ring shown after a fade is opaque again.
  dot->ShowDotCircle();
  EXPECT_FLOAT_EQ(dot->CircleAlpha(), 1);
}

TEST_F(DotLineViewsTest, ZoomAndSuccessBurst) {
  DotItem* dot = MakeDot();
  dot->ZoomDotAnim();
  Seconds(0.15);
  EXPECT_NEAR(dot->DotScale(), 1.2f, 1e-4);
  Seconds(0.15);
  EXPECT_NEAR(dot->DotScale(), 1.0f, 1e-4);

  // The burst: the halo from nothing to twice its size while it fades out, over the duration.
  dot->ShowDotWapper();
  Seconds(0.3);
  dot->ShowSuccessAnim(1.0f);
  EXPECT_FLOAT_EQ(dot->WapperScale(), 0);
  EXPECT_NEAR(dot->WapperAlpha(), dot->dotWapperColorAlpha, 1e-6);
  Seconds(0.5);
  EXPECT_GT(dot->WapperScale(), 1);
  EXPECT_LT(dot->WapperScale(), 2);
  EXPECT_GT(dot->WapperAlpha(), 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(dot->WapperScale(), 2);
  EXPECT_FLOAT_EQ(dot->WapperAlpha(), 0);
}

TEST_F(DotLineViewsTest, ColoursOrdersAndShadowsOfADot) {
  DotItem* dot = MakeDot();
  EXPECT_EQ(Order(dot->dot), dot->activeSortingOrder);
  EXPECT_EQ(Order(dot->dotWapper), dot->activeSortingOrder);
  EXPECT_EQ(Order(dot->shadow), dot->activeSortingOrder - 1);
  EXPECT_TRUE(dot->IsShadowShown());
  // A line of the inactive set does not recolour an active dot.
  const engine::Color before = dot->dotColor;
  dot->OverrideDotColor(false, engine::Color{1, 0, 0, 1});
  EXPECT_EQ(dot->dotColor, before);
  EXPECT_TRUE(dot->isActive);
  dot->SetDotActive(false);
  EXPECT_EQ(Order(dot->dot), dot->activeSortingOrder - 5);
  EXPECT_FALSE(dot->IsShadowShown());
  dot->OverrideDotColor(false, engine::Color{1, 0, 0, 1});
  EXPECT_EQ(dot->dotColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(dot->WapperAlpha(), dot->dotWapperColorAlpha, 1e-6);
  // Reset: markers gone, dot hidden and inactive, running tweens stopped.
  dot->ShowDotCircle();
  dot->ResetDot();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(dot->CircleScale(), 0);
  EXPECT_FALSE(dot->IsDotShown());
  EXPECT_FALSE(dot->HasLine());
  EXPECT_FALSE(dot->isActive);
}

TEST_F(DotLineViewsTest, LineItemSwitchesEnablesAndKeepsItsShadowToTheActiveSet) {
  const ColorPair pair{engine::Color{0, 0, 1, 1}, engine::Color{0.6f, 0.6f, 1, 1}};
  DotLineItem* line = DotLineItem::Create("line", nullptr);
  line->SetLineWith(0.2f);
  line->SetupSimpleLine({0, 0, 3}, {1, 1, 3}, pair, true);
  EXPECT_EQ(line->lineRenderer->PointAt(0), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(line->lineRenderer->sortingOrder, line->sortingOrder);
  EXPECT_TRUE(line->shadowRenderer->enabled());
  EXPECT_EQ(line->shadowRenderer->sortingOrder, line->sortingOrder - 1);
  EXPECT_EQ(line->shadowRenderer->PointAt(1),
            (engine::Vector3{1 + line->shadowOffset.x, 1 + line->shadowOffset.y, 0}));
  EXPECT_EQ(line->lineRenderer->colorAtStart, pair.mainColor);

  line->SwitchLine();
  EXPECT_EQ(line->lineRenderer->sortingOrder, line->sortingOrder - 5);
  EXPECT_EQ(line->lineRenderer->colorAtStart, pair.mirrorColor);
  EXPECT_FALSE(line->shadowRenderer->enabled());
  line->SwitchLine();
  EXPECT_EQ(line->lineRenderer->sortingOrder, line->sortingOrder);
  EXPECT_EQ(line->lineRenderer->colorAtStart, pair.mainColor);
  EXPECT_TRUE(line->shadowRenderer->enabled());

  line->SetLineEnable(false);
  EXPECT_FALSE(line->shadowRenderer->enabled());
  line->SetLineEnable(true);
  EXPECT_TRUE(line->shadowRenderer->enabled());
  line->SetLineActive(false);
  line->SetLineEnable(true);
  EXPECT_FALSE(line->shadowRenderer->enabled());  // never for an inactive line

  // A bent line: every point, z flattened, the shadow along them.
  line->SetLineActive(true);
  line->SetLinePositions(LineMath::GetCurvePoints({0, 0, 5}, {1, 2, 5}, {2, 0, 5}, 15));
  EXPECT_EQ(line->lineRenderer->pointCount(), 15);
  EXPECT_EQ(line->shadowRenderer->pointCount(), 15);
  EXPECT_FLOAT_EQ(line->lineRenderer->PointAt(7).z, 0);
}

TEST_F(DotLineViewsTest, CurveSamplesAndColourPairs) {
  const auto points = LineMath::GetCurvePoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 15);
  ASSERT_EQ(points.size(), 15u);
  EXPECT_EQ(points.front(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(points.back(), (engine::Vector3{2, 0, 0}));
  // The middle sample of a symmetric curve: a quarter of p0, half of p1, a quarter of p2.
  EXPECT_NEAR(points[7].x, 1, 1e-5);
  EXPECT_NEAR(points[7].y, 1, 1e-5);
  EXPECT_EQ(LineMath::GetCurvePoints({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 1).size(), 2u);

  DotLineConfigs configs;
  configs.colorPairs.resize(3);
  configs.OnEnable();
  EXPECT_EQ(configs.indexArray, (std::vector<int>{0, 1, 2}));
  // Whatever the draws, two different pairs; the draw is over the pairs still left.
  std::vector<int> asked;
  for (int first = 0; first < 3; ++first) {
    for (int second = 0; second < 2; ++second) {
      int call = 0;
      auto picked = configs.PickColorPairIndices(2, [&](int n) {
        asked.push_back(n);
        return call++ == 0 ? first : second;
      });
      ASSERT_EQ(picked.size(), 2u);
      EXPECT_NE(picked[0], picked[1]);
    }
  }
  EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{2, 3}));
  EXPECT_EQ(configs.PickColorPairs(2, [](int) { return 0; }).size(), 2u);
}

// The arrow on a canvas-less panel under a world camera, as the shell's own arrow test builds it.
class DotLineHintArrowTest : public DotLineViewsTest {
 protected:
  void SetUp() override {
    engine::WorldCamera::SetScreenSize({1080, 1920});
    engine::Object* cameraObject = engine::Object::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::WorldCamera>()->halfViewHeight = 9.6f;
    engine::Object* panel = engine::Object::CreateUI("HintArrow");
    engine::Object* headObject = engine::Object::CreateUI("head", panel);
    engine::Object* bodyObject = engine::Object::CreateUI("body", headObject);
    bodyObject->rectTransform()->SetSizeDelta({0, 20});
    arrow = panel->AddComponent<DotLineHintArrow>();
    arrow->panelTransform = panel->rectTransform();
    arrow->head = headObject->AddComponent<engine::UIImage>();
    arrow->body = bodyObject->AddComponent<engine::UIImage>();
    arrow->guideCircle = engine::Object::CreateUI("ring", panel)->AddComponent<engine::UIImage>();
    arrow->guideDot = engine::Object::CreateUI("dot", panel)->AddComponent<engine::UIImage>();
    arrow->text = engine::Object::CreateUI("text", panel)->AddComponent<engine::UIText>();
    arrow->Hide();
    runtime.Step();
  }
  float TextScale() const { return arrow->text->object().transform().localScale().x; }
  float RingScale() const { return arrow->guideCircle->object().transform().localScale().x; }

  DotLineHintArrow* arrow = nullptr;
};

TEST_F(DotLineHintArrowTest, TheDoubleTapTextPulsesUntilTheNextArrow) {
  EXPECT_FALSE(arrow->IsTextShown());
  EXPECT_FALSE(arrow->IsGuideCircleShown());
  arrow->ShowDoubleClickAnim();
  EXPECT_TRUE(arrow->IsTextShown());
  EXPECT_FALSE(arrow->IsArrowShown());
  EXPECT_FLOAT_EQ(TextScale(), 1.3f);
  Seconds(0.3);
  EXPECT_NEAR(TextScale(), 1.0f, 1e-4);  // linear
  Seconds(0.3);
  EXPECT_NEAR(TextScale(), 0.7f, 1e-4);
  Seconds(0.6);
  EXPECT_NEAR(TextScale(), 1.3f, 1e-4);
  Seconds(0.6);
  EXPECT_NEAR(TextScale(), 0.7f, 1e-4);  // and on, without end
  // A move step: the arrow shows, the text goes and its pulse stops.
  arrow->SetPositions({0, 0, 0}, {1, 1, 0});
  arrow->StartAnimAndShow();
  EXPECT_TRUE(arrow->IsArrowShown());
  EXPECT_FALSE(arrow->IsTextShown());
  const float stopped = TextScale();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(TextScale(), stopped);
  arrow->StopAnimAndHide();
  EXPECT_FALSE(arrow->IsArrowShown());
}

TEST_F(DotLineHintArrowTest, TheGuideRingGrowsFadesRestsAndLoops) {
  const engine::Color green{0.2f, 0.8f, 0.4f, 1};
  arrow->ShowGuideCircle({1.5f, -2}, green);
  EXPECT_TRUE(arrow->IsGuideCircleShown());
  EXPECT_TRUE(arrow->guideDot->enabled());
  EXPECT_NEAR(arrow->guideCircle->object().transform().position().x, 1.5f, 1e-4);
  EXPECT_NEAR(arrow->guideDot->object().transform().position().y, -2, 1e-4);
  EXPECT_EQ(arrow->GuideColor, green);
  EXPECT_FLOAT_EQ(RingScale(), 0.5f);
  Seconds(0.5);
  EXPECT_NEAR(RingScale(), 0.85f, 1e-3);
  EXPECT_NEAR(arrow->guideCircle->color.a, 0.5f, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(RingScale(), 1.2f, 1e-3);
  EXPECT_NEAR(arrow->guideCircle->color.a, 0, 1e-3);
  Seconds(0.25);  // the rest
  EXPECT_NEAR(RingScale(), 1.2f, 1e-3);
  Seconds(0.5);  // the next loop, 0.25 s in
  EXPECT_NEAR(RingScale(), 0.5f + 0.7f * 0.25f, 1e-3);
  EXPECT_EQ(arrow->guideDot->color, green);  // the centre dot stays

  // Restarting while it loops starts again from half size.
  arrow->ShowGuideCircleAnim();
  EXPECT_FLOAT_EQ(RingScale(), 0.5f);
  Seconds(0.5);
  EXPECT_NEAR(RingScale(), 0.85f, 1e-3);

  // Hidden: ring and dot off, the loop stopped.
  arrow->HideGuideCircle();
  EXPECT_FALSE(arrow->IsGuideCircleShown());
  EXPECT_FALSE(arrow->guideDot->enabled());
  const float left = RingScale();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(RingScale(), left);
  arrow->HideGuideCircle();  // again, with nothing running
  EXPECT_FALSE(arrow->IsGuideCircleShown());

  // The arrow's own hide takes the ring with it.
  arrow->ShowGuideCircle({0, 0}, green);
  arrow->SetPositions({0, 0, 0}, {1, 0, 0});
  arrow->StartAnimAndShow();
  EXPECT_FALSE(arrow->IsGuideCircleShown());
}

}  // namespace
}  // namespace DotLine
