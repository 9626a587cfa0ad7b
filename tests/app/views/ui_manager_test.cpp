// The view manager: one live object per view type, fresh copies from the stored template,
// drawing orders, canvas set-up, button sounds and templates that cannot be loaded.
#include <algorithm>

#include "app/audio/button_audio.h"
#include "app/base/ui_event_center.h"
#include "app/views/auto_layer.h"
#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/world/particles.h"
#include "tests/app/views/views_fixture.h"

namespace views_test {
namespace {

using engine::Object;

// Fetches views through the manager and checks the objects it builds: where they hang, their
// canvas settings, sorting orders, sounds and layers. A view is built from its template at the
// first fetch and reused while it lives. GetView's second argument says whether the view also
// comes to the front, which renumbers the orders under the canvas root and sends the cut-out. The
// helpers at the end are checked on objects made by hand or on special templates.
TEST_F(ViewsTest, FirstFetchMakesTheViewUnderTheCanvasRootAndLaterFetchesReuseIt) {
  Object* first = ViewObject(FullA());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "FullA");
  EXPECT_EQ(first->parent(), views().GetCanvasRoot());
  EXPECT_EQ(ViewObject(FullA()), first);
  EXPECT_EQ(views().GetCanvasRoot()->childCount(), 1);
}

TEST_F(ViewsTest, TheManagerEmptiesTheCanvasRootWhenItFirstLooksItUp) {
  // The manager has not been used in this test's runtime yet: its first use finds the root.
  Object* root = Object::Find(UIManager::kCanvasRootName);
  ASSERT_NE(root, nullptr);
  // A handle turns false once its object is destroyed, which a raw pointer could not show.
  engine::Handle<Object> stray = Object::Create("Stray", root);
  Object* view = ViewObject(FullA());
  ASSERT_NE(view, nullptr);
  // The stray object is gone only after a frame has run, so the child count is read after this
  // step.
  runtime.Step();
  EXPECT_FALSE(stray);
  EXPECT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->Children().front(), view);
}

TEST_F(ViewsTest, AViewThatDestroyedItselfComesBackFromTheStoredTemplate) {
  Object* first = ViewObject(FullA());
  ASSERT_NE(first, nullptr);
  engine::Handle<Object> firstHandle = first;
  // The resource now builds something else: a fresh copy must come from the stored template.
  engine::Templates::Register(FullA().Path(), [](engine::TemplateBuilder& b) { b.Name("Reloaded"); });
  // Destroys the object behind the manager's back, so the next fetch has to notice that its stored
  // view is dead and build a new one.
  first->GetComponent<BaseView>()->DestroySelf();
  runtime.Step();
  Object* second = ViewObject(FullA());
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(firstHandle);
  // The name "Reloaded" here would mean that the resource had been read again.
  EXPECT_EQ(second->name(), "FullA");
  EXPECT_NE(second->GetComponent<TraceView>(), nullptr);
}

TEST_F(ViewsTest, BringingAViewToTheFrontSortsByPlaceUnderTheRoot) {
  Object* a = views().GetView(FullA(), true);
  Object* b = views().GetView(FullB(), true);
  // The order is 100 times the place under the root, counted from 1: A is first with 100, B second
  // with 200.
  EXPECT_EQ(a->GetComponent<engine::Canvas>()->sortingOrder, 100);
  EXPECT_EQ(b->GetComponent<engine::Canvas>()->sortingOrder, 200);
  // A moves to the last place, so both are renumbered: B drops to 100 and A gets 200.
  views().GetView(FullA(), true);
  EXPECT_EQ(b->GetComponent<engine::Canvas>()->sortingOrder, 100);
  EXPECT_EQ(a->GetComponent<engine::Canvas>()->sortingOrder, 200);
  // Closing the front view keeps the one below at its order.
  stack().Push(std::make_shared<FullBContext>());
  stack().Push(std::make_shared<DialogDContext>());
  Object* d = ViewObject(DialogD());
  // Pushing B put it back in second place, so the dialog comes third, with 300.
  EXPECT_EQ(d->GetComponent<engine::Canvas>()->sortingOrder, 300);
  stack().Pop(DialogD(), true);
  EXPECT_EQ(b->GetComponent<engine::Canvas>()->sortingOrder, 200);
}

TEST_F(ViewsTest, CanvasConfigDecidesTheRenderModeAndTheScaler) {
  struct Case {
    const UIType* type;
    engine::RenderMode mode;
    engine::ScreenMatchMode match;
  };
  static const UIType overlay("View/Test/Overlay", CanvasConfig::OVERLAY_CANVANS_CONFIG);
  // Built from the path alone, to show the settings a view gets without a canvas config.
  static const UIType plain("View/Test/Plain");
  RegisterTraceTemplate(overlay);
  RegisterTraceTemplate(plain);
  const Case cases[] = {
      {&overlay, engine::RenderMode::ScreenSpaceOverlay, engine::ScreenMatchMode::Expand},
      {&DialogD(), engine::RenderMode::ScreenSpaceCamera, engine::ScreenMatchMode::Expand},
      {&plain, engine::RenderMode::ScreenSpaceCamera, engine::ScreenMatchMode::MatchWidthOrHeight},
  };
  for (const Case& c : cases) {
    Object* o = views().GetView(*c.type, true);
    ASSERT_NE(o, nullptr) << c.type->Path();
    auto* canvas = o->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode, c.mode) << c.type->Path();
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "ForwardUI");
    EXPECT_EQ(o->layer(), engine::Layers::ForwardUI);
    // When a view is set up the layer reaches its children too, unlike the later moves by the
    // context stack, which touch the root only.
    EXPECT_EQ(o->FindChild("Button")->layer(), engine::Layers::ForwardUI);
    auto* scaler = o->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->screenMatchMode, c.match) << c.type->Path();
    EXPECT_EQ(scaler->referenceResolution.x, 1080);
    EXPECT_NE(o->GetComponent<engine::CanvasHitTester>(), nullptr);
  }
}

TEST_F(ViewsTest, RefreshSendsTheCutoutOfTheViewBroughtToTheFront) {
  const CutoutConfig* seen = nullptr;
  int count = 0;
  UIEventCenter::Instance().AddListener(UIEventType::UI_UPDATE_CUTOUT, this, [&](UIEvent& e) {
    seen = e.m_eventParams.cutoutConfig_param1;
    ++count;
  });
  // Fetching without bringing to the front builds the view but sends no cut-out, so the count
  // stays 0.
  views().GetView(FullA(), false);
  EXPECT_EQ(count, 0);
  views().GetView(FullA(), true);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(seen, &FullA().CutoutConfig());
  // The handler refers to locals of this test, so it must be gone before they are.
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_UPDATE_CUTOUT, this);
}

TEST_F(ViewsTest, ANewViewsButtonsClickFromTheFirstFetch) {
  Object* o = ViewObject(FullA());
  Object* button = o->FindChild("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->GetComponent<ButtonAudio>(), nullptr);
  ViewObject(FullA());
  // The second fetch must not add a second sound component, or one click would be handled twice.
  EXPECT_EQ(button->GetComponents<ButtonAudio>().size(), 1u);
}

TEST_F(ViewsTest, ButtonAudioSkipsIgnoredAndInactiveButtonsAreIncluded) {
  Object* root = Object::CreateUI("Root");
  Object* ignored = Object::CreateUI("Ignored", root);
  ignored->AddComponent<engine::Button>();
  ignored->AddComponent<ButtonAudioIgnore>();
  Object* hidden = Object::CreateUI("Hidden", root);
  hidden->AddComponent<engine::Button>();
  hidden->SetActive(false);
  // The walk has to include inactive children: a button hidden now may be shown later, with no
  // further call to give it its sound.
  UIManager::AddButtonAudio(root);
  EXPECT_EQ(ignored->GetComponent<ButtonAudio>(), nullptr);
  EXPECT_NE(hidden->GetComponent<ButtonAudio>(), nullptr);
}

TEST_F(ViewsTest, AMissingTemplateIsLoggedAndMakesNothing) {
  engine::LogCapture log;
  EXPECT_EQ(views().GetView(Missing(), true), nullptr);
  // A failed load leaves no empty object behind under the root.
  EXPECT_EQ(views().GetCanvasRoot()->childCount(), 0);
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
    return l.text.find("Load ui asset object failure:View/Test/NoSuchTemplate") != std::string::npos;
  }));
}

TEST_F(ViewsTest, PreloadStoresTheTemplateOnceAndEndsAFrameLater) {
  // Routines are started on a component, so this empty one serves as the host.
  struct Preloader : engine::Component {};
  auto* host = Object::Create("Host")->AddComponent<Preloader>();
  engine::RoutineHandle first = host->StartRoutine(views().PreloadView(FullA()));
  // Starting the routine does not finish the load: the template is stored only after frames have
  // been stepped.
  EXPECT_FALSE(views().HasAsset(FullA()));
  runtime.StepFrames(3);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(views().HasAsset(FullA()));
  // Loaded already: only the one frame's wait.
  engine::RoutineHandle second = host->StartRoutine(views().PreloadView(FullA()));
  // Even with the template already stored the routine does not end at once, so callers see the
  // same one-frame wait at the least.
  EXPECT_TRUE(second.IsRunning());
  runtime.Step();
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(ViewsTest, AutoLayersTakeTheirViewsOrderPlusTheirPlace) {
  // The children sit at indices 0 to 4: First, Second, Effect, Nested, NoCanvas. The two plain
  // ones only take up places.
  static const UIType withLayers("View/Test/WithLayers", CanvasConfig::DIALOG_CANVANS_CONFIG);
  engine::Templates::Register(withLayers.Path(), [](engine::TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<TraceView>();
    b.Child("First");
    b.Child("Second");
    b.Child("Effect", [](engine::TemplateBuilder& c) {
      c.With<ParticleLayer>();
      c.Child("Burst", [](engine::TemplateBuilder& p) { p.With<engine::ParticleBurst>(); });
    });
    b.Child("Nested", [](engine::TemplateBuilder& c) { c.With<engine::Canvas>().With<CanvasLayer>(); });
    // A layer component without a canvas to set; the refresh has to get past it.
    b.Child("NoCanvas", [](engine::TemplateBuilder& c) { c.With<CanvasLayer>(); });
  });
  views().GetView(FullA(), true);
  views().GetView(FullB(), true);
  Object* o = views().GetView(withLayers, true);  // the third view: order 300
  ASSERT_NE(o, nullptr);
  auto* burst = o->FindChild("Effect/Burst")->GetComponent<engine::ParticleBurst>();
  // 300 for the view, plus 2 for Effect's index, plus 1. Nested follows with 300 + 3 + 1 = 304.
  EXPECT_EQ(burst->sortingOrder, 303);
  EXPECT_EQ(burst->sortingLayerName, "ForwardUI");
  auto* nested = o->FindChild("Nested")->GetComponent<engine::Canvas>();
  EXPECT_EQ(nested->sortingOrder, 304);
  EXPECT_EQ(nested->sortingLayerName, "ForwardUI");

  // A burst added after the refresh gets its order at the next one.
  Object* late = Object::Create("Late", o->FindChild("Effect"));
  auto* lateBurst = late->AddComponent<engine::ParticleBurst>();
  EXPECT_EQ(lateBurst->sortingOrder, 0);
  views().RefreshSortingOrders();
  // The same 303 as the first burst: bursts below Effect take Effect's place, not their own place
  // inside it.
  EXPECT_EQ(lateBurst->sortingOrder, 303);
}

TEST_F(ViewsTest, ImageRenderQueueSetterGivesEachImageItsOwnMaterial) {
  auto shared = std::make_shared<engine::UIMaterial>();
  Object* root = Object::CreateUI("Root");
  auto make = [&](const char* name, int queue) {
    Object* o = Object::CreateUI(name, root);
    // Both images start with the same material object, so writing the queue straight into it would
    // change both.
    o->AddComponent<engine::UIImage>()->material = shared;
    o->AddComponent<ImageRenderQueueSetter>()->rendererQueueValue = queue;
    return o->GetComponent<engine::UIImage>();
  };
  engine::UIImage* a = make("A", 3100);
  engine::UIImage* b = make("B", 3200);
  // The setters do their work in the frame, after rendererQueueValue has been filled in.
  runtime.Step();
  EXPECT_EQ(a->material->renderQueue, 3100);
  EXPECT_EQ(b->material->renderQueue, 3200);
  // The shared material keeps its own value, so other users of it are not affected.
  EXPECT_EQ(shared->renderQueue, 3000);
}

TEST_F(ViewsTest, AFullScreenViewOnTopIsDrawnAndTheOneBelowIsNot) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<FullBContext>());
  runtime.Step();
  engine::DrawList list;
  ui.SettleLayout();
  // Back to front: the last canvas is the one drawn on top.
  const std::vector<engine::Canvas*> order = ui.CanvasesInDrawOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(&order.back()->object(), ViewObject(FullB()));
  // The covered view stays in the list of canvases. It is left out because its root's layer, moved
  // by the context stack, is culled by its canvas.
  EXPECT_TRUE(order.front()->IsCulled(ViewObject(FullA())->layer()));
  EXPECT_FALSE(order.back()->IsCulled(ViewObject(FullB())->layer()));
  ui.Draw(list);
  EXPECT_GT(list.Commands().size(), 0u);
}

}  // namespace
}  // namespace views_test
