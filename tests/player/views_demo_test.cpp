// The demonstration scene: a full-screen view, a dialog pushed over it, the dialog popped.
#include "player/views_demo.h"
#include "engine/core/scenes.h"
#include "engine/render/draw_list.h"
#include "tests/app/views/views_fixture.h"

namespace views_test {
namespace {

TEST_F(ViewsTest, TheDemoOpensAScreenThenADialogThenClosesTheDialog) {
  ViewsDemo::Register();
  ASSERT_TRUE(engine::Scenes::Load(ViewsDemo::kScene));
  runtime.StepFrames(10);
  ASSERT_EQ(stack().Count(), 1);
  engine::DrawList list;
  ui.SettleLayout();
  ui.Draw(list);
  EXPECT_GT(list.Size(), 5u);

  runtime.StepSeconds(ViewsDemo::kDialogOpensAt);
  EXPECT_EQ(stack().Count(), 2);
  EXPECT_TRUE(engine::Object::Find("DemoDialogView") != nullptr);
  runtime.StepSeconds(ViewsDemo::kDialogClosesAt - ViewsDemo::kDialogOpensAt + 0.5);
  EXPECT_EQ(stack().Count(), 1);
  // The dialog hid itself once its exit animation had run.
  EXPECT_EQ(engine::Object::Find("DemoDialogView"), nullptr);
  EXPECT_NE(engine::Object::Find("DemoScreenView"), nullptr);
}

}  // namespace
}  // namespace views_test
