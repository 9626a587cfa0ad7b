// Tweens of drawn things: UI graphics and groups, world sprites and materials, audio volume.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/motion/widget_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/renderers.h"

namespace engine {
namespace {

// Drives the tweens through a whole Runtime, as StepFrames advances them, so no runner is stepped
// or installed here.
class WidgetTweenTest : public ::testing::Test {
 protected:
  // Options is static, so it can be called while the fixture is still being built.
  WidgetTweenTest() : runtime(Options()) {}
  static RuntimeOptions Options() {
    RuntimeOptions options;
    // Makes a stepped frame 0.1 s long: a 0.4 s tween is half way after two frames and done after
    // four.
    options.fixedStep = 0.1;
    return options;
  }
  Runtime runtime;
};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(WidgetTweenTest, UiGraphicsColourFadeAndFill) {
  Object* panel = Object::CreateUI("panel");
  auto* image = panel->AddComponent<UIImage>();
  auto* text = Object::CreateUI("label", panel)->AddComponent<UIText>();
  auto* group = panel->AddComponent<CanvasGroup>();
  // Set before the tween begins, so that half way from 0 to 1 reads 0.5.
  image->fillAmount = 0;
  text->color = Color{1, 0, 0, 1};
  ColorTo(*image, Color{0, 0, 1, 0.5f}, 0.4f).WithEase(Ease::Linear);
  FadeTo(*text, 0.0f, 0.4f).WithEase(Ease::Linear);
  FillAmountTo(*image, 1.0f, 0.4f).WithEase(Ease::Linear);
  FadeTo(*group, 0.2f, 0.4f).WithEase(Ease::Linear);
  runtime.StepFrames(2);
  // The image starts out opaque white: red and green fall half way to 0, blue stays at 1, and
  // alpha is half way from 1 to 0.5.
  ExpectColor(image->color, {0.5f, 0.5f, 1, 0.75f});
  ExpectColor(text->color, {1, 0, 0, 0.5f});  // only the alpha moves
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
  // Half way from 1 to 0.2.
  EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
  runtime.StepFrames(2);
  ExpectColor(image->color, {0, 0, 1, 0.5f});
  EXPECT_EQ(text->color.a, 0.0f);
  EXPECT_EQ(image->fillAmount, 1.0f);
}

TEST_F(WidgetTweenTest, MaterialColourWorksOnAGraphicsOwnCopy) {
  auto shared = std::make_shared<UIMaterial>();
  auto* a = Object::CreateUI("a")->AddComponent<UIImage>();
  auto* b = Object::CreateUI("b")->AddComponent<UIImage>();
  a->material = shared;
  b->material = shared;
  // The tween must not write to the material both images share: a gets a copy of its own, and b
  // keeps its colour.
  MaterialColorTo(*a, Color::Black(), 0.2f);
  runtime.StepFrames(2);
  ExpectColor(a->material->color, Color::Black());
  ExpectColor(b->material->color, Color::White());
  // Compares pointers: b still holds the very same material, not an equal copy.
  EXPECT_EQ(b->material, shared);
}

TEST_F(WidgetTweenTest, WorldSpritesAndMeshMaterials) {
  auto* sprite = Object::Create("sprite")->AddComponent<WorldSprite>();
  auto* mesh = Object::Create("mesh")->AddComponent<WorldMesh>();
  mesh->materials = {Material{}, Material{}};
  ColorTo(*sprite, Color{0, 1, 0, 1}, 0.2f).WithEase(Ease::Linear);
  // The last argument picks the material by index, so this and the next tween work on different
  // materials of one mesh.
  MaterialColorTo(*mesh, Color{1, 0, 0, 1}, 0.2f, 1).WithEase(Ease::Linear);
  MaterialFadeTo(*mesh, 0.0f, 0.2f, 0).WithEase(Ease::Linear);
  MaterialFadeTo(*mesh, 0.0f, 0.2f, 7);  // no such material: harmless
  runtime.StepFrames(1);
  ExpectColor(sprite->color, {0.5f, 1, 0.5f, 1});
  runtime.StepFrames(1);
  ExpectColor(mesh->materials[1].color, {1, 0, 0, 1});
  EXPECT_EQ(mesh->materials[0].color.a, 0.0f);
  // Fading leaves the colour channels alone.
  EXPECT_EQ(mesh->materials[0].color.r, 1.0f);
  FadeTo(*sprite, 0.0f, 0.2f);
  // Destroys the sprite before the new fade has had its first frame, so that frame meets a target
  // that no longer exists.
  Object::DestroyNow(&sprite->object());
  runtime.StepFrames(3);  // the sprite is gone: nothing is written, nothing crashes
}

TEST_F(WidgetTweenTest, VolumeFollowsTheSourceAndDiesWithIt) {
  Audio audio;
  auto source = std::make_shared<AudioSource>(audio);
  source->SetVolume(1.0f);
  Tween t = VolumeTo(source, 0.0f, 0.4f).WithEase(Ease::Linear);
  runtime.StepFrames(2);
  EXPECT_NEAR(source->Volume(), 0.5f, 1e-4f);
  // Drops the test's reference. That the tween then ends shows it does not keep the source alive
  // itself.
  source.reset();
  runtime.StepFrames(1);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine
