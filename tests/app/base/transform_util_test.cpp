/*
 * Exercises the two TransformUtil helpers against a live runtime: one clears a parent's children,
 * the other copies a template under a parent. The fixture loads a scene and registers a template
 * with one child, so each test can create objects straight away. Clearing is deferred, so its
 * effect shows only after the runtime has been stepped.
 */
#include "app/base/transform_util.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

class TransformUtilTest : public ::testing::Test {
 protected:
  TransformUtilTest() {
    engine::Scenes::Register("Home", {});
    engine::Scenes::Load("Home");
    engine::Templates::Register("Prefabs/Cell", [](engine::TemplateBuilder& b) {
      b.Child("label", [](engine::TemplateBuilder&) {});
    });
  }
  // Built before the constructor's body runs, so the scene and the template are registered while a
  // runtime exists.
  engine::Runtime runtime;
};

TEST_F(TransformUtilTest, DestroyChildrenEmptiesTheParentAtTheEndOfTheFrame) {
  engine::Object* parent = engine::Object::Create("Grid");
  TransformUtil::DestroyChildren(parent->transform());  // none: nothing happens
  engine::Object::Create("a", parent);
  engine::Object* b = engine::Object::Create("b", parent);
  b->SetActive(false);  // inactive children go too
  TransformUtil::DestroyChildren(parent->transform());
  // Both children, the inactive one included, stay attached until Step() ends the frame.
  EXPECT_EQ(parent->childCount(), 2);
  runtime.Step();
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_FALSE(parent->IsDestroyed());
}

TEST_F(TransformUtilTest, InstantiateUnderParentsAndNamesTheCopy) {
  engine::Object* parent = engine::Object::Create("Grid");
  engine::Template cell = engine::Templates::Load("Prefabs/Cell");
  engine::Object* named = TransformUtil::InstantiateUnder(parent->transform(), cell, "cell_3");
  engine::Object* unnamed = TransformUtil::InstantiateUnder(parent->transform(), cell);
  ASSERT_NE(named, nullptr);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(named->parent(), parent);
  EXPECT_EQ(named->name(), "cell_3");
  EXPECT_NE(unnamed->name(), "cell_3");
  EXPECT_NE(named->FindChild("label"), nullptr);
  // An empty template gives null, not an empty object.
  EXPECT_EQ(TransformUtil::InstantiateUnder(parent->transform(), engine::Template()), nullptr);
}

}  // namespace
