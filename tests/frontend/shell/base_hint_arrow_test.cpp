#include "frontend/shell/base_hint_arrow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

// Frames of 0.02 s. The arrow hangs on a panel: the head, and the body under the head so that
// it turns with it, as the games' templates build it.
class HintArrowTest : public ShellFixture {
 protected:
  HintArrowTest() : ShellFixture(0.02) {}
  ~HintArrowTest() override { engine::WorldCamera::SetScreenSize({1080, 1920}); }

  void Build(engine::Vector2 screen) {
    engine::WorldCamera::SetScreenSize(screen);
    engine::Object* cameraObject = engine::Object::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::WorldCamera>()->halfViewHeight = 5;

    engine::Object* panel = engine::Object::CreateUI("HintArrow");
    engine::Object* headObject = engine::Object::CreateUI("head", panel);
    engine::Object* bodyObject = engine::Object::CreateUI("body", headObject);
    bodyObject->rectTransform()->SetSizeDelta({0, 40});
    arrow = panel->AddComponent<BaseHintArrow>();
    arrow->panelTransform = panel->rectTransform();
    arrow->head = headObject->AddComponent<engine::UIImage>();
    arrow->body = bodyObject->AddComponent<engine::UIImage>();
    arrow->head->fillMethod = engine::FillMethod::Horizontal;
    arrow->Hide();
    runtime.Step();  // the first frame scales the panel
  }

  void StepTo(double seconds) {
    while (elapsed + 1e-9 < seconds) {
      runtime.Step();
      elapsed += 0.02;
    }
  }
  float Width() const { return arrow->body->object().rectTransform()->sizeDelta().x; }

  BaseHintArrow* arrow = nullptr;
  double elapsed = 0;
};

TEST_F(HintArrowTest, ScaleFollowsTheScreenAndTheBodyIsMeasuredInPanelUnits) {
  struct Case {
    engine::Vector2 screen;
    float scale;
  };
  for (const Case& c : {Case{{1080, 1920}, 1.0f}, Case{{720, 1280}, 2.0f / 3.0f}}) {
    SCOPED_TRACE(c.screen.x);
    Build(c.screen);
    EXPECT_NEAR(arrow->scale, c.scale, 1e-6);
    EXPECT_NEAR(arrow->panelTransform->localScale().x, c.scale, 1e-6);
    // One world unit is screen height / 10 pixels; the body is that distance / scale.
    arrow->SetPositions({0, 0, 0}, {1, 0, 0});
    const float pixels = c.screen.y / 10;
    EXPECT_NEAR(arrow->bodySize.x, pixels / c.scale, 1e-3);
    EXPECT_NEAR(Width(), pixels / c.scale, 1e-3);
    EXPECT_EQ(arrow->bodySize.y, 40);
    engine::Object::DestroyNow(&arrow->object());
    engine::Object::DestroyNow(engine::Object::Find("Main Camera"));
  }
  // On 720 x 1280 the 128-pixel distance is 192 panel units: the pixel distance times 1.5.
}

TEST_F(HintArrowTest, SetPositionsTurnsTheHeadAndPlacesItAtTheEnd) {
  Build({1080, 1920});
  arrow->SetPositions({1, 3, 0}, {1, 1, 0});
  EXPECT_NEAR(arrow->head->transform().localEulerAngles().z, 270, 1e-3);
  EXPECT_NEAR(arrow->head->transform().position().y, 1, 1e-4);
  EXPECT_NEAR(Width(), 2 * 192, 1e-2);
  EXPECT_EQ(arrow->body->object().rectTransform()->pivot().x, 1);
  EXPECT_EQ(arrow->bodyStartPosition.y, 3);
  EXPECT_EQ(arrow->bodyEndPosition.y, 1);

  arrow->SetPositions({2, 2, 0}, {2, 2, 0});
  EXPECT_EQ(Width(), 0);
}

TEST_F(HintArrowTest, WidthAndFillOverOneCycle) {
  Build({1080, 1920});
  arrow->SetPositions({0, 0, 0}, {2, 0, 0});
  const float full = arrow->bodySize.x;
  arrow->StartAnimAndShow();
  elapsed = 0;
  EXPECT_TRUE(arrow->body->enabled());
  EXPECT_TRUE(arrow->head->enabled());

  struct Sample {
    double at;
    float widthMin, widthMax;  // fractions of the full width
    float fillMin, fillMax;
    int origin;
  };
  const Sample samples[] = {
      {0.30, 0.03f, 0.12f, 0, 0, 0},       // growing, InQuart: slow at first; head still empty
      {0.50, 0.40f, 0.75f, 0, 0, 0},
      {0.64, 0.99f, 1.0f, 0.3f, 0.99f, 0}, // head wiping in
      {1.20, 1.0f, 1.0f, 1, 1, 0},         // the first pause
      {2.10, 0.70f, 0.90f, 1, 1, 1},       // retracting toward the end, head still full
      {2.38, 0.0f, 0.15f, 0.0f, 0.8f, 1},  // head wiping out
      {3.00, 0.0f, 0.0f, 0, 0, 1},         // the second pause
      {3.75, 0.03f, 0.12f, 0, 0, 0},       // the next cycle, 3.44 s after the first
  };
  for (const Sample& s : samples) {
    StepTo(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_GE(Width(), s.widthMin * full - 1e-3);
    EXPECT_LE(Width(), s.widthMax * full + 1e-3);
    EXPECT_GE(arrow->head->fillAmount, s.fillMin - 1e-4);
    EXPECT_LE(arrow->head->fillAmount, s.fillMax + 1e-4);
    EXPECT_EQ(arrow->head->fillOrigin, s.origin);
  }
}

TEST_F(HintArrowTest, AStopDuringThePauseCancelsThePendingPhase) {
  Build({1080, 1920});
  arrow->SetPositions({0, 0, 0}, {2, 0, 0});
  arrow->StartAnimAndShow();
  elapsed = 0;
  StepTo(1.2);
  arrow->StopAnimAndHide();
  EXPECT_FALSE(arrow->body->enabled());
  EXPECT_FALSE(arrow->head->enabled());
  const float width = Width();
  StepTo(6);
  EXPECT_EQ(Width(), width);
  EXPECT_EQ(arrow->head->fillOrigin, 0);

  // A new start begins again from the grow phase.
  arrow->StartAnimAndShow();
  EXPECT_EQ(Width(), 0);
  EXPECT_TRUE(arrow->body->enabled());
}

}  // namespace
