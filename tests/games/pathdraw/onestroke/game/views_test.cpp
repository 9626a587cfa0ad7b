// The one-stroke node and line-set views: the pictures by kind and start, the pulse, and the
// lines, widths and arrow a line set draws from its state.
#include "engine/core/scenes.h"
#include "engine/world/renderers.h"
#include "games/pathdraw/onestroke/onestroke_node_controller.h"
#include "games/pathdraw/onestroke/onestroke_node_lines_view.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace {

// Gives the view tests an empty scene and one square area around the origin, which node views and
// line sets share, so the expected positions can be taken from the same area the views were built
// with.
class OneStrokeViews : public gameview_test::GameViewFixture {
 protected:
  OneStrokeViews() : area(10.4f, 10.4f, {0, 0}) {
    // The scene has to be registered before Load can find it by name; its builder is empty and
    // adds no objects.
    engine::Scenes::Register("OneStrokeViewsTest", [] {});
    engine::Scenes::Load("OneStrokeViewsTest");
  }
  // Both link lists stay null because the pictures under test depend on the kind of node alone. A
  // wormHole of -1 means the node has no partner.
  OneStrokeNodeController* NodeView(int index, int wormHole, bool trigger) {
    return OneStrokeNodeController::Create(nullptr, {index, std::nullopt, std::nullopt, wormHole, trigger}, area);
  }
  OneStroke::OneStrokeAreaUtils area;
};

TEST_F(OneStrokeViews, NodePicturesByKindAndStart) {
  // Node 11 names 20 as its partner though no view for 20 is made: the index alone decides the
  // picture.
  OneStrokeNodeController* plain = NodeView(10, -1, false);
  OneStrokeNodeController* wormHole = NodeView(11, 20, false);
  OneStrokeNodeController* trigger = NodeView(12, -1, true);
  EXPECT_EQ(plain->object().name(), "node10");
  EXPECT_EQ(plain->Sprite(), OneStrokeSprites::kNormal);
  EXPECT_EQ(wormHole->Sprite(), OneStrokeSprites::kWormHole);
  EXPECT_EQ(trigger->Sprite(), OneStrokeSprites::kTrigger);
  plain->setAsStartNode(true);
  wormHole->setAsStartNode(true);
  trigger->setAsStartNode(true);
  EXPECT_EQ(plain->Sprite(), OneStrokeSprites::kNormalStart);
  EXPECT_EQ(wormHole->Sprite(), OneStrokeSprites::kWormHole) << "a wormhole keeps its picture";
  EXPECT_EQ(trigger->Sprite(), OneStrokeSprites::kTriggerStart);
  trigger->setAsStartNode(false);
  EXPECT_EQ(trigger->Sprite(), OneStrokeSprites::kTrigger);
  const engine::Vector3 p = plain->object().transform().localPosition();
  EXPECT_NEAR(p.x, area.getNodePosition(10).x, 1e-5);
  EXPECT_NEAR(p.y, area.getNodePosition(10).y, 1e-5);
}

// One full pulse length is stepped, after which the scale has gone from 1 to about 2; the
// tolerance leaves room for the frame steps. Stopping must hide the image and put the scale back
// to 1, or a later pulse would begin from the grown size.
TEST_F(OneStrokeViews, ThePulseGrowsToTwiceAndStops) {
  OneStrokeNodeController* view = NodeView(40, -1, false);
  view->stopNodeAnim();  // never pulsed: nothing changes
  EXPECT_FALSE(view->animImage->object().IsActiveSelf());
  view->playNodeAnim();
  EXPECT_TRUE(view->IsPulsing());
  StepSeconds(OneStrokeNodeController::kPulseSeconds);
  EXPECT_NEAR(view->animImage->object().transform().localScale().x, 2.0f, 0.05f);
  view->stopNodeAnim();
  EXPECT_FALSE(view->IsPulsing());
  EXPECT_FALSE(view->animImage->object().IsActiveSelf());
  EXPECT_FLOAT_EQ(view->animImage->object().transform().localScale().x, 1.0f);
}

TEST_F(OneStrokeViews, ALineSetDrawsItsStateThinnerPerLineAndWithItsArrow) {
  OneStroke::OneStrokeNodeLines set;
  set.setOneDirectionLines(31, 40, 3, true);
  OneStrokeNodeLinesView* view = OneStrokeNodeLinesView::Create(nullptr, set, area);
  EXPECT_EQ(view->object().name(), "31-40");
  ASSERT_EQ(view->lines.size(), 3u);
  // Three lines are drawn at a third of the full width each and two at two thirds, so the factor
  // is not simply one over the count.
  EXPECT_FLOAT_EQ(view->lines[0]->widthAtStart, OneStrokeNodeLinesView::kLineWidth / 3);
  EXPECT_EQ(view->lines[0]->colorAtStart, OneStrokeSprites::Purple());
  ASSERT_TRUE(view->arrow->object().IsActiveSelf());
  // On nine columns 31 is row 3, column 4 and 40 is row 4, column 4, hence a straight upward arrow
  // of 90 degrees.
  const float degrees = view->arrow->object().transform().localEulerAngles().z;
  EXPECT_NEAR(degrees, 90.0f, 0.5f) << "31 to 40 is one row up: the arrow points up";
  set.decreaseLine();
  // Show is called after each change of the set to redraw it, and also has to take away a line
  // that is no longer drawn: three become two here.
  view->Show(set, area);
  ASSERT_EQ(view->lines.size(), 2u);
  EXPECT_FLOAT_EQ(view->lines[0]->widthAtStart, OneStrokeNodeLinesView::kLineWidth * 2 / 3);
  // The first call leaves one drawn line. The second uses that one up, which keeps it on the
  // screen but turns it green. Changing the direction then swaps the ends, so the arrow points
  // down.
  set.decreaseLine();
  set.decreaseLine();
  set.changeDirection();
  view->Show(set, area);
  ASSERT_EQ(view->lines.size(), 1u);
  EXPECT_EQ(view->lines[0]->colorAtStart, OneStrokeSprites::Green());
  EXPECT_EQ(view->arrow->color, OneStrokeSprites::Green());
  // Adding 360 before the remainder lets a reading of -90 and one of 270 both come out as 270.
  EXPECT_NEAR(std::fmod(view->arrow->object().transform().localEulerAngles().z + 360.0f, 360.0f), 270.0f, 0.5f);
  OneStroke::OneStrokeNodeLines twoWay;
  twoWay.setLines(1, 2, 1);
  EXPECT_FALSE(OneStrokeNodeLinesView::Create(nullptr, twoWay, area)->arrow->object().IsActiveSelf());
}

}  // namespace
