/*
 * Runs the line helpers on a real frame loop, since their work shows up after a step.
 * LineFollowController::Init builds a follower from a template under a given parent; from then on
 * each step carries the followed connector's list of transforms into the follower's connector,
 * whose renderer gets a point per transform. LineRendererLayer is checked separately on a world
 * line.
 */
#include "frontend/shell/line_helpers.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/world/renderers.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

class LineHelpersTest : public ShellFixture {
 protected:
  engine::Handle<engine::RectTransform> Cell(const char* name) {
    engine::Object* cell = engine::Object::CreateUI(name, canvas);
    return cell->rectTransform();
  }
  // Initialized after the base fixture's constructor, so the scene is already loaded when the
  // canvas is created.
  engine::Object* canvas = engine::Object::CreateUI("Canvas");
};

// The follower line's template: a line renderer, its connector and the LineFollow over it.
engine::Template FollowerTemplate() {
  return engine::Template("Test/Follower", [](engine::TemplateBuilder& b) {
    // The connector is added before LineFollow so that the lookup in the callback can find it on
    // the same object.
    b.Size({10, 10}).With<engine::UILineRenderer>().With<engine::UILineConnector>().With<LineFollow>(
        [&b](LineFollow& f) { f.lineConnector = b.object().GetComponent<engine::UILineConnector>(); });
  });
}

TEST_F(LineHelpersTest, TheFollowerCopiesTheFollowedListEveryFrame) {
  engine::Object* followed = engine::Object::CreateUI("Followed", canvas);
  followed->AddComponent<engine::UILineRenderer>();
  auto* followedConnector = followed->AddComponent<engine::UILineConnector>();

  auto* controller = canvas->AddComponent<LineFollowController>();
  controller->lineFollowPrefab = FollowerTemplate();
  controller->lineFollowedConnector = followedConnector;
  engine::Object* parent = engine::Object::CreateUI("Parent", canvas);
  engine::UILineConnector* connector = controller->Init(parent->transform(), 12);
  ASSERT_NE(connector, nullptr);
  ASSERT_TRUE(controller->lineFollowObject);
  engine::Object* follower = controller->lineFollowObject.Get();
  EXPECT_EQ(follower->parent(), parent);
  auto* renderer = follower->GetComponent<engine::UILineRenderer>();
  EXPECT_EQ(renderer->lineThickness, 12);
  EXPECT_EQ(controller->lineFollow, follower->GetComponent<LineFollow>());

  // An empty followed list is valid input and leaves the follower empty.
  runtime.Step();
  EXPECT_TRUE(connector->transforms.empty());

  followedConnector->transforms = {Cell("a"), Cell("b")};
  runtime.Step();
  EXPECT_EQ(connector->transforms, followedConnector->transforms);
  EXPECT_EQ(renderer->points.size(), 2u);

  // A copy, not the same list: changing the follower leaves the followed line alone.
  connector->transforms.pop_back();
  EXPECT_EQ(followedConnector->transforms.size(), 2u);

  // The follower is down to one entry after the pop, the followed line now has three. Getting
  // three back shows that the whole list is copied again, not just the new entry appended.
  followedConnector->transforms.push_back(Cell("c"));
  runtime.Step();
  EXPECT_EQ(connector->transforms.size(), 3u);

  // Taken before the destruction, because the handle can be tested afterwards while the raw
  // pointer could not. Only the controller component is destroyed here, yet its follower must go
  // too, although it hangs under another object.
  engine::Handle<engine::Object> followerHandle = follower->handle();
  engine::Object::DestroyNow(controller);
  runtime.Step();
  EXPECT_FALSE(followerHandle);
}

// Init is never called, so both the frame update and the teardown must cope with having no
// follower, and log nothing.
TEST_F(LineHelpersTest, AControllerWithoutFollowerDoesNothing) {
  auto* controller = canvas->AddComponent<LineFollowController>();
  runtime.StepFrames(3);
  engine::Object::DestroyNow(&controller->object());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LineHelpersTest, LineRendererLayerSortsTheLineOnItsFirstFrame) {
  engine::Object* object = engine::Object::Create("Line");
  auto* line = object->AddComponent<engine::WorldLine>();
  auto* layer = object->AddComponent<LineRendererLayer>();
  layer->layer = "Board";
  layer->order = 7;
  // Adding the component changes nothing yet, which lets the caller set layer and order before the
  // first frame applies them.
  EXPECT_EQ(line->sortingLayerName, "Default");
  runtime.Step();
  EXPECT_EQ(line->sortingLayerName, "Board");
  EXPECT_EQ(line->sortingOrder, 7);
}

}  // namespace
