/*
 * Stores builder callbacks under template names, which Instantiate later uses to make the real
 * objects. Register must run before CreateUIRoot, because CreateUIRoot makes the canvas root and
 * the camera from names stored there. AddViewAnimation puts a canvas group and a state animator on
 * a view; the two clips it installs pose the view through a handle each time they are sampled.
 */
#include "app/views/view_templates.h"

#include <algorithm>

#include "app/views/scene_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/ui_type.h"
#include "engine/core/game_time.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/motion/state_animator.h"
#include "engine/render/color.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TemplateBuilder;

// Turns its UI object about z, for the waiting views.
class LoadingSpinner : public engine::Component {
 public:
  // At this rate a full turn takes 360 / 240 = 1.5 seconds; the sign sets the direction.
  float degreesPerSecond = -240;
  void OnUpdate() override {
    // Unscaled time keeps the spinner turning while game time is slowed or paused.
    angle_ += degreesPerSecond * engine::Time::unscaledFrameDelta();
    transform().SetLocalEulerAngles({0, 0, angle_});
  }

 private:
  float angle_ = 0;
};

// The callback borrows both arguments by reference, so it relies on With running it before this
// function returns.
void FullScreenImage(TemplateBuilder& b, const char* sprite, Color color) {
  b.Stretch().With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = sprite;
    image.color = color;
  });
}

void Spinner(TemplateBuilder& b, Color color) {
  // Both anchors sit at the parent's centre, so the size stays 240 by 240 whatever the parent's
  // size.
  b.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({240, 240})
      .With<engine::UIImage>([&](engine::UIImage& image) {
        image.sprite = "Refresh";
        image.color = color;
        image.raycastTarget = false;
      })
      .With<LoadingSpinner>();
}

// The pose of a view at a point of its enter or exit clip.
void Pose(const engine::Handle<Object>& view, float alpha, float scale) {
  // The clips hold a handle, not a pointer, so a sample taken after the view is destroyed ends
  // here.
  Object* o = view.Get();
  if (o == nullptr) return;
  // Each part is optional: a view without a "Content" child still fades, it just does not scale.
  if (auto* group = o->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
  if (Object* content = o->FindChild("Content")) content->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void ViewTemplates::AddViewAnimation(TemplateBuilder& view) {
  view.Do([](Object& o) {
    o.GetOrAddComponent<engine::CanvasGroup>();
    engine::Handle<Object> self = o.handle();
    engine::StateGraph graph;
    engine::MotionClip enter{std::string(AnimateView::kEnterState), kEnterLength, false, {}, {}};
    enter.sample = [self](float time) {
      const float t = std::clamp(time / kEnterLength, 0.0f, 1.0f);
      // Fast start, soft landing: halfway through, t = 0.5 gives e = 0.75, so alpha is 0.75 and
      // the scale 0.975.
      const float e = 1 - (1 - t) * (1 - t);
      Pose(self, e, 0.9f + 0.1f * e);
    };
    engine::MotionClip exit{std::string(AnimateView::kExitState), kExitLength, false, {}, {}};
    exit.sample = [self](float time) {
      const float t = std::clamp(time / kExitLength, 0.0f, 1.0f);
      // Slow start, fast end: t = 0.5 gives e = 0.25, so alpha is 0.75 and the scale 0.98; the
      // clip ends at alpha 0 and scale 0.92.
      const float e = t * t;
      Pose(self, 1 - e, 1 - 0.08f * e);
    };
    // The clips are copied into the list, so their names can still be read for the states below.
    graph.clips = {enter, exit};
    graph.layers = {{std::string(engine::StateAnimator::kBaseLayer),
                     {{enter.name, enter.name, 1}, {exit.name, exit.name, 1}},
                     ""}};
    o.GetOrAddComponent<engine::StateAnimator>()->SetGraph(std::move(graph));
  });
}

void ViewTemplates::Register() {
  engine::Templates::Register(std::string(UIManager::kCanvasRootName), [](TemplateBuilder& b) {
    // CreateUIRoot searches for the root by this name; without it, a second call would not find
    // the first root and would make another.
    b.Name(std::string(UIManager::kCanvasRootName));
  });

  engine::Templates::Register("UICamera", [](TemplateBuilder& b) {
    b.Name("UICamera").Tag(std::string(UIManager::kUICameraTag)).Position({0, 0, -100})
        .With<engine::WorldCamera>([](engine::WorldCamera& camera) {
          // Above the world's cameras, drawing only the UI layers: "OutUI" holds the views
          // hidden under a full-screen view.
          camera.depth = 10;
          // Clearing would wipe what the cameras below have already drawn.
          camera.clearsBackground = false;
          camera.cullingMask = engine::Layers::Mask(engine::Layers::UI) |
                               engine::Layers::Mask(engine::Layers::ForwardUI);
        });
  });

  engine::Templates::Register(UIType::LoadingView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<LoadingView>();
    b.Child("Background", [](TemplateBuilder& c) {
      FullScreenImage(c, "White", Color::FromBytes(246, 246, 246));
    });
    b.Child("Spinner", [](TemplateBuilder& c) { Spinner(c, Color::FromBytes(71, 75, 79)); });
  });

  engine::Templates::Register(UIType::SceneLoadingView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<SceneLoadingView>();
    // The veil also takes every touch, so nothing under it reacts while a scene loads.
    b.Child("Veil", [](TemplateBuilder& c) {
      FullScreenImage(c, "White", Color::FromBytes(20, 22, 30, 235));
    });
    b.Child("Spinner", [](TemplateBuilder& c) { Spinner(c, Color::White()); });
  });
}

void ViewTemplates::CreateUIRoot() {
  // The root and the camera are checked separately, so a call restores whichever is missing and
  // leaves the other alone. A failed Instantiate marks nothing, and a later call tries again.
  if (Object::Find(UIManager::kCanvasRootName) == nullptr) {
    if (Object* root = engine::Instantiate(std::string(UIManager::kCanvasRootName))) {
      root->MarkPersistent();
    }
  }
  if (Object::FindByTag(UIManager::kUICameraTag) == nullptr) {
    if (Object* camera = engine::Instantiate("UICamera")) camera->MarkPersistent();
  }
}
