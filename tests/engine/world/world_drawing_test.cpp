// What the world's renderers put into the frame's draw list, and how it sorts with the UI.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_driver.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particles.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"

namespace engine {
namespace {

class WorldDrawingTest : public ::testing::Test {
 protected:
  WorldDrawingTest() : world(runtime, {1080, 1920}) {
    Object* o = Object::Create("Main Camera");
    o->transform().SetPosition({0, 0, -10});
    camera = o->AddComponent<WorldCamera>();
    camera->halfViewHeight = 5;  // 192 pixels per unit on the 1920-high screen
    camera->backgroundColor = Color::Black();
  }

  template <class T>
  T* Make(const char* name, Vector3 position = {}) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(position);
    return o->AddComponent<T>();
  }

  // The commands of the given kind, in drawing order.
  template <class C>
  std::vector<std::pair<SortKey, C>> Drawn() {
    DrawList list;
    world.Draw(list);
    std::vector<std::pair<SortKey, C>> out;
    for (const DrawCommand* c : list.Sorted()) {
      if (const C* p = std::get_if<C>(&c->payload)) out.emplace_back(c->key, *p);
    }
    return out;
  }

  Runtime runtime;
  WorldSystem world;
  WorldCamera* camera = nullptr;
};

TEST_F(WorldDrawingTest, SpritesLandWhereTheCameraShowsThemTurnedAndMirrored) {
  auto* sprite = Make<WorldSprite>("coin", {1, 0.5f, 0});
  sprite->sprite = "Circle";  // 64 x 64 design pixels: 0.64 units, 122.88 pixels here
  sprite->color = Color{1, 0, 0, 1};
  auto drawn = Drawn<SpriteCommand>();
  ASSERT_EQ(drawn.size(), 1u);
  const SpriteCommand& c = drawn[0].second;
  EXPECT_NEAR(c.rect.x + c.rect.w / 2, 540 + 192, 1e-2f);
  EXPECT_NEAR(c.rect.y + c.rect.h / 2, 960 - 96, 1e-2f);  // y up in the world, down on screen
  EXPECT_NEAR(c.rect.w, 122.88f, 1e-2f);
  EXPECT_EQ(c.color, (Color{1, 0, 0, 1}));
  EXPECT_NEAR(c.rotation, 0, 1e-3f);
  EXPECT_FALSE(c.flipX || c.flipY);

  sprite->transform().SetEulerAngles({0, 0, 30});  // counter-clockwise in the world
  EXPECT_NEAR(Drawn<SpriteCommand>()[0].second.rotation, -30, 1e-2f);
  sprite->transform().SetEulerAngles({0, 180, 0});  // mirrored left to right
  const SpriteCommand m = Drawn<SpriteCommand>()[0].second;
  EXPECT_NEAR(std::fmod(std::fabs(m.rotation), 360.0f), 180, 1e-2f);
  EXPECT_TRUE(m.flipY);  // turned half round and flipped: a left-right mirror
  EXPECT_NEAR(m.rect.w, 122.88f, 1e-2f);
}

TEST_F(WorldDrawingTest, SlicedSpritesTakeTheirSizeAndBoundsFollowTheTransform) {
  auto* bg = Make<WorldSprite>("squareBg", {0, 0, 0});
  bg->sprite = "RoundedRect";
  bg->drawMode = SpriteDrawMode::Sliced;
  bg->SetSize({4, 2});
  bg->transform().SetLocalScale({0.5f, 1, 1});
  const WorldBounds b = bg->bounds();
  EXPECT_TRUE(ApproximatelyEqual(b.size, {2, 2, 0}));
  const SpriteCommand c = Drawn<SpriteCommand>()[0].second;
  EXPECT_EQ(c.type, ImageType::Sliced);
  EXPECT_NEAR(c.rect.w, 2 * 192, 1e-2f);
  EXPECT_NEAR(c.rect.h, 2 * 192, 1e-2f);
  // An arrow drawn from its tail: the pivot on the left edge puts the picture right of the
  // object, and a turn swings it about the tail.
  auto* arrow = Make<WorldSprite>("arrow", {0, 0, 0});
  arrow->sprite = "Arrow";
  arrow->drawMode = SpriteDrawMode::Sliced;
  arrow->SetSize({2, 0.5f});
  arrow->pivot = {0, 0.5f};
  EXPECT_TRUE(ApproximatelyEqual(arrow->bounds().center, {1, 0, 0}));
  arrow->transform().SetEulerAngles({0, 0, 90});
  EXPECT_TRUE(ApproximatelyEqual(arrow->bounds().center, {0, 1, 0}));
  auto* plain = Make<WorldSprite>("item");
  plain->sprite = "Circle";
  EXPECT_TRUE(ApproximatelyEqual(Vector3(plain->spriteSize()), {0.64f, 0.64f, 0}));
}

// A sprite keeps what it read of its picture until the name or the registration changes.
TEST_F(WorldDrawingTest, ASpritesSizeAndBorderFollowItsNameAndItsRegistration) {
  SpriteInfo tile;
  tile.width = 128;
  tile.height = 64;
  tile.border = {16, 16, 16, 16};
  tile.paint = [](PictureCanvas& c) { c.Fill(Color::White()); };
  SpriteRegistry::Instance().Register("WorldTestTile", tile);
  auto* sprite = Make<WorldSprite>("tile");
  sprite->sprite = "WorldTestTile";
  EXPECT_TRUE(ApproximatelyEqual(Vector3(sprite->size()), {1.28f, 0.64f, 0}));

  tile.width = 256;
  tile.border = {32, 32, 32, 32};
  SpriteRegistry::Instance().Register("WorldTestTile", tile);
  EXPECT_TRUE(ApproximatelyEqual(Vector3(sprite->size()), {2.56f, 0.64f, 0}));
  sprite->drawMode = SpriteDrawMode::Sliced;
  // 32 design pixels at 100 per unit, drawn at 192 pixels per unit.
  EXPECT_NEAR(Drawn<SpriteCommand>().at(0).second.border.left, 32 * 1.92f, 1e-3f);

  sprite->sprite = "Circle";
  sprite->drawMode = SpriteDrawMode::Simple;
  EXPECT_TRUE(ApproximatelyEqual(Vector3(sprite->size()), {0.64f, 0.64f, 0}));
}

TEST_F(WorldDrawingTest, SortingLayerOrderAndCameraDepthMakeTheKeys) {
  auto* top = Make<WorldSprite>("top");
  top->sprite = "White";
  top->sortingOrder = 5;
  auto* bottom = Make<WorldSprite>("bottom");
  bottom->sprite = "White";
  bottom->sortingOrder = -3;
  auto* later = Make<WorldSprite>("later");
  later->sprite = "White";
  later->sortingOrder = 5;
  auto drawn = Drawn<SpriteCommand>();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].first, (SortKey{UiSystem::kCameraLayerBase - 100, -3}));  // depth -1
  EXPECT_EQ(drawn[1].first.order, 5);
  EXPECT_EQ(drawn[2].first.order, 5);
  // The lowest whole-screen camera's opaque background is the clear colour, not a fill over
  // it; a translucent one, or one over a camera below, is filled under all of the sprites.
  EXPECT_TRUE(Drawn<RectCommand>().empty());
  camera->backgroundColor = Color{0, 0, 0, 0.5f};
  auto rects = Drawn<RectCommand>();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_LT(rects[0].first, Drawn<SpriteCommand>()[0].first);
  EXPECT_EQ(rects[0].second.color, (Color{0, 0, 0, 0.5f}));
  camera->backgroundColor = Color::Black();

  // A renderer on a later sorting layer draws above every order of the earlier one, and the
  // whole world stays under the overlay canvases.
  later->sortingLayerName = "ForwardUI";
  drawn = Drawn<SpriteCommand>();
  EXPECT_EQ(drawn.back().first.layer, UiSystem::kCameraLayerBase - 100 + SortingLayers::Rank("ForwardUI"));
  EXPECT_LT(drawn.back().first.layer, UiSystem::kOverlayLayerBase);
}

TEST_F(WorldDrawingTest, CullingMaskAndDisabledRenderersHideThings) {
  auto* s = Make<WorldSprite>("s");
  s->sprite = "White";
  s->object().SetLayer(Layers::UI);
  camera->cullingMask = ~Layers::Mask(Layers::UI);
  EXPECT_TRUE(Drawn<SpriteCommand>().empty());
  camera->cullingMask = 0xFFFFFFFFu;
  EXPECT_EQ(Drawn<SpriteCommand>().size(), 1u);
  s->SetEnabled(false);
  EXPECT_TRUE(Drawn<SpriteCommand>().empty());
}

TEST_F(WorldDrawingTest, LinesCarryPixelWidthsAndColoursPerPoint) {
  auto* line = Make<WorldLine>("line");
  line->SetPointCount(3);
  line->SetPoint(0, {0, 0, 0});
  line->SetPoint(1, {1, 0, 0});
  line->SetPoint(2, {1, 1, 0});
  line->widthAtStart = 0.1f;
  line->widthAtEnd = 0.3f;
  line->colorAtStart = Color::White();
  line->colorAtEnd = Color::Black();
  line->material.color = Color{1, 0, 0, 1};
  auto drawn = Drawn<LineCommand>();
  ASSERT_EQ(drawn.size(), 1u);
  const LineCommand& c = drawn[0].second;
  ASSERT_EQ(c.points.size(), 3u);
  EXPECT_NEAR(c.points[2].x, 540 + 192, 1e-2f);
  EXPECT_NEAR(c.points[2].y, 960 - 192, 1e-2f);
  ASSERT_EQ(c.widths.size(), 3u);
  EXPECT_NEAR(c.widths[1], 0.2f * 192, 1e-2f);
  EXPECT_NEAR(c.colors[1].r, 0.5f, 1e-3f);  // halfway grey, tinted red
  EXPECT_NEAR(c.colors[1].g, 0.0f, 1e-3f);

  // Local points move with the object; a textured line becomes a strip of quads.
  line->worldSpace = false;
  line->transform().SetPosition({-1, 0, 0});
  line->material.texture = "White";
  auto meshes = Drawn<MeshCommand>();
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].second.vertices.size(), 6u);
  EXPECT_EQ(meshes[0].second.indices.size(), 12u);
  EXPECT_EQ(meshes[0].second.colors.size(), 6u);
  EXPECT_NEAR(meshes[0].second.vertices[0].x, 540 - 192, 1e-2f);

  line->SetPointCount(0);
  EXPECT_TRUE(Drawn<MeshCommand>().empty());
}

TEST_F(WorldDrawingTest, MeshesDrawOncePerMaterialWithTheTextureScale) {
  auto* mesh = Make<WorldMesh>("piece");
  mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {7, 7, 0}}, {0, 1, 2, 0, 2, 9});
  mesh->materials = {Material{Color{0, 0, 1, 1}, "", {1, 1}, {}}, Material{Color::White(), "Star", {2, 1}, {}}};
  auto drawn = Drawn<MeshCommand>();
  ASSERT_EQ(drawn.size(), 2u);
  const MeshCommand& fill = drawn[0].second;
  const MeshCommand& overlay = drawn[1].second;
  EXPECT_EQ(fill.indices, (std::vector<int>{0, 1, 2}));  // the triangle naming vertex 9 is dropped
  EXPECT_EQ(fill.colors, (std::vector<Color>{Color{0, 0, 1, 1}}));
  EXPECT_TRUE(fill.sprite.empty());
  EXPECT_EQ(overlay.sprite, "Star");
  ASSERT_EQ(overlay.uv.size(), 4u);
  EXPECT_FLOAT_EQ(overlay.uv[1].x, 2.0f);  // u = x * 2
  EXPECT_FLOAT_EQ(overlay.uv[2].y, 0.0f);  // v = 1 - y: upwards in the mesh, down in the picture
  EXPECT_NEAR(fill.vertices[1].x - fill.vertices[0].x, 192, 1e-2f);
  EXPECT_TRUE(ApproximatelyEqual(mesh->bounds().size, {7, 7, 0}));
}

TEST_F(WorldDrawingTest, TheDrawHookFillsTheTargetAndTheOffscreenPictureShowsTheSprite) {
  auto* sprite = Make<WorldSprite>("block");
  sprite->sprite = "White";
  sprite->color = Color{1, 1, 0, 1};
  sprite->drawMode = SpriteDrawMode::Sliced;
  sprite->SetSize({1, 1});
  world.SetScreenSize({540, 960});
  DrawList list;
  world.SetDrawTarget(&list);
  runtime.StepFrames(1);
  world.SetDrawTarget(nullptr);
  EXPECT_EQ(list.ClearColor(), Color::Black());
  ASSERT_EQ(list.Size(), 1u);  // the sprite; the background is the clear colour
  const Image image = RenderToImage(list, 540, 960);
  if (image.Empty()) GTEST_SKIP() << "no offscreen target on this machine";
  // At half size the unit block covers 96 x 96 pixels around the centre.
  EXPECT_EQ(image.At(270, 480), (Color{1, 1, 0, 1}));
  EXPECT_EQ(image.At(270 + 40, 480 - 40), (Color{1, 1, 0, 1}));
  EXPECT_EQ(image.At(270 + 60, 480), Color::Black());
}

TEST_F(WorldDrawingTest, OneCameraAloneCanBeDrawnIntoAPicture) {
  // A board seen by the main camera, and a badge seen only by a second camera over a red
  // background; a share picture of the main camera holds the board and nothing of the other.
  auto* board = Make<WorldSprite>("board");
  board->sprite = "White";
  board->color = Color{1, 1, 0, 1};
  board->drawMode = SpriteDrawMode::Sliced;
  board->SetSize({1, 1});
  auto* badge = Make<WorldSprite>("badge", {2, 0, 0});
  badge->sprite = "White";
  badge->color = Color{0, 0, 1, 1};
  badge->drawMode = SpriteDrawMode::Sliced;
  badge->SetSize({1, 1});
  badge->object().SetLayer(Layers::UI);
  camera->cullingMask = Layers::Mask(Layers::Default);
  Object* o = Object::Create("Badge Camera");
  o->transform().SetPosition({0, 0, -10});
  auto* other = o->AddComponent<WorldCamera>();
  other->halfViewHeight = 5;
  other->depth = 1;
  other->backgroundColor = Color{1, 0, 0, 1};
  other->cullingMask = Layers::Mask(Layers::UI);
  world.SetScreenSize({540, 960});

  DrawList mainOnly;
  WorldSystem::DrawCamera(mainOnly, *camera);
  DrawList otherOnly;
  WorldSystem::DrawCamera(otherOnly, *other);
  ASSERT_EQ(mainOnly.Size(), 1u);  // the board, over its background as the clear colour
  EXPECT_EQ(mainOnly.ClearColor(), Color::Black());
  ASSERT_EQ(otherOnly.Size(), 2u);  // its background (a camera above another) and the badge
  const Image picture = RenderToImage(mainOnly, 540, 960);
  if (picture.Empty()) GTEST_SKIP() << "no offscreen target on this machine";
  EXPECT_EQ(picture.At(270, 480), (Color{1, 1, 0, 1}));
  EXPECT_EQ(picture.At(270 + 192, 480), Color::Black());  // where the badge would be
  const Image badgePicture = RenderToImage(otherOnly, 540, 960);
  EXPECT_EQ(badgePicture.At(270, 480), (Color{1, 0, 0, 1}));
  EXPECT_EQ(badgePicture.At(270 + 192, 480), (Color{0, 0, 1, 1}));
}

TEST_F(WorldDrawingTest, TheInputDriverFindsWorldObjectsOnScreen) {
  Object* piece = Object::Create("piece");
  piece->transform().SetPosition({1, 1, 0});
  Object* shape = Object::Create("shape", piece);
  auto* collider = shape->AddComponent<BoxCollider>();
  collider->SetOffset({1, 0});
  const auto point = InputDriver::ScreenPointOf(*piece);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->x, 540 + 2 * 192, 1e-2f);
  EXPECT_NEAR(point->y, 960 + 192, 1e-2f);
  // Turned back into the world the point picks the piece's collider.
  const Vector3 picked = camera->ScreenToWorld(*point, 10);
  EXPECT_EQ(WorldQuery::At(picked.xy()), collider);
  EXPECT_EQ(InputDriver::FindByPath("piece/shape"), shape);
}

// ---- Particles ----

TEST_F(WorldDrawingTest, ABurstPlaysForItsTimeAndStops) {
  auto* burst = Make<ParticleBurst>("burst", {2, 0, 0});
  burst->count = 12;
  burst->duration = 0.5f;
  burst->lifetime = 1.0f;
  EXPECT_FALSE(burst->isPlaying());
  burst->Play();
  EXPECT_EQ(burst->aliveCount(), 12);
  runtime.StepFrames(3);  // the fixed step is 1/30 s
  EXPECT_TRUE(burst->isPlaying());
  for (const auto& p : burst->particles()) EXPECT_GT(Vector3::Distance(p.position, {2, 0, 0}), 0.05f);
  EXPECT_EQ(Drawn<SpriteCommand>().size(), 12u);
  runtime.StepFrames(13);  // past 0.5 s in all
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(Drawn<SpriteCommand>().empty());

  burst->Play();
  runtime.StepFrames(1);
  burst->Stop();
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_EQ(burst->aliveCount(), 0);
}

TEST_F(WorldDrawingTest, BurstsWithOneSeedRepeatExactly) {
  auto* a = Make<ParticleBurst>("a");
  auto* b = Make<ParticleBurst>("b");
  a->SetSeed(7);
  b->SetSeed(7);
  a->Play();
  b->Play();
  a->Simulate(0.2f);
  b->Simulate(0.2f);
  ASSERT_EQ(a->particles().size(), b->particles().size());
  for (size_t i = 0; i < a->particles().size(); ++i) {
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
  }
}

}  // namespace
}  // namespace engine
