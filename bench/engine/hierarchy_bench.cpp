// The cost of building the draw list (no rasterising) for scenes of many nested objects: a
// world tree of sprites under one camera and a UI tree of nested images on a scaled canvas.
// Each frame turns one object, as a spinning gear does: either a leaf (only its own placement
// changes) or a branch right under the root (a whole part of the tree moves with it).
// Arguments: levels below the root, children per object, and which object turns (0: the last
// leaf, 1: the root's first child).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"

namespace {

using namespace engine;

struct Tree {
  Object* branch = nullptr;  // the root's first child
  Object* leaf = nullptr;    // the last object made
  int objects = 0;
};

// Grows `levels` levels of `fanout` children under `parent`; `make(name, parent)` makes one.
template <class Make>
void Grow(Tree& tree, Object* parent, int levels, int fanout, bool top, Make& make) {
  if (levels == 0) return;
  for (int i = 0; i < fanout; ++i) {
    Object* o = make("n" + std::to_string(tree.objects), parent);
    ++tree.objects;
    if (top && i == 0) tree.branch = o;
    tree.leaf = o;
    Grow(tree, o, levels - 1, fanout, false, make);
  }
}

Object* Mover(const Tree& tree, benchmark::State& state) { return state.range(2) == 0 ? tree.leaf : tree.branch; }

// Each iteration turns the chosen object by a degree and makes the frame's draw list with
// `draw`, which is what is timed.
template <class Draw>
void TurnAndDraw(benchmark::State& state, const Tree& tree, Draw draw) {
  Object* mover = Mover(tree, state);
  float angle = 0;
  DrawList list;
  for (auto _ : state) {
    angle += 1;
    mover->transform().SetLocalEulerAngles({0, 0, angle});
    list.Clear();
    draw(list);
    benchmark::DoNotOptimize(list.Size());
  }
  state.counters["objects"] = tree.objects;
  state.counters["commands"] = static_cast<double>(list.Size());
}

void BM_WorldDrawListNested(benchmark::State& state) {
  Runtime runtime;
  WorldSystem world(runtime, {1080, 1920});
  auto* camera = Object::Create("Main Camera")->AddComponent<WorldCamera>();
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->halfViewHeight = 10;
  Object* root = Object::Create("Root");
  Tree tree;
  auto make = [](const std::string& name, Object* parent) {
    Object* o = Object::Create(name, parent);
    // Small steps outwards and a slight turn, so that every level's matrix is a real product.
    o->transform().SetLocalPosition({0.3f, 0.2f, 0});
    o->transform().SetLocalEulerAngles({0, 0, 7});
    o->transform().SetLocalScale({0.95f, 0.95f, 1});
    auto* sprite = o->AddComponent<WorldSprite>();
    sprite->sprite = "Circle";
    return o;
  };
  Grow(tree, root, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, make);
  runtime.Step();
  TurnAndDraw(state, tree, [&](DrawList& list) { world.Draw(list); });
}
BENCHMARK(BM_WorldDrawListNested)
    ->Args({3, 10, 0})
    ->Args({10, 2, 0})
    ->Args({10, 2, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_UiDrawListNested(benchmark::State& state) {
  Runtime runtime;
  UiSystem ui(runtime, {1080, 1920});
  Object* root = Object::CreateUI("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  Tree tree;
  auto make = [](const std::string& name, Object* parent) {
    Object* o = Object::CreateUI(name, parent);
    RectTransform* rt = o->rectTransform();
    rt->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    rt->SetSizeDelta({0, 0});
    o->transform().SetLocalEulerAngles({0, 0, 3});
    o->AddComponent<UIImage>()->sprite = "RoundedRect";
    return o;
  };
  Grow(tree, root, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true, make);
  runtime.Step();
  TurnAndDraw(state, tree, [&](DrawList& list) {
    ui.SettleLayout();
    ui.Draw(list);
  });
}
BENCHMARK(BM_UiDrawListNested)
    ->Args({3, 10, 0})
    ->Args({10, 2, 0})
    ->Args({10, 2, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
