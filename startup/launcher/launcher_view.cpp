/*
 * Builds the launcher's screen from a template and drives it through static calls. The template
 * creates the objects, then links the slider and the texts to LauncherView by child name. On
 * waking, the view registers itself as the single instance, which SetProgress, SetActive and
 * ShowFailure look up on each call. Without an instance, SetActive and ShowFailure do nothing,
 * while SetProgress still runs its action.
 */
#include "startup/launcher/launcher_view.h"

#include <utility>

#include "app/widgets/ui_anim_utils.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using engine::Color;
using engine::TemplateBuilder;

void LauncherView::OnWake() {
  _instance = engine::Handle<LauncherView>(this);
  // The view covers the switch into the home scene.
  object().MarkPersistent();
}

void LauncherView::OnDestroy() {
  // Stops the animation before the slider it moves goes away with the view.
  tween_.Kill();
  // Cleared only if it still points here, so a view destroyed late cannot unregister a newer one.
  if (_instance.Get() == this) _instance.Reset();
}

void LauncherView::SetProgress(const std::string& strProgress, int progress, float duration,
                               std::function<void()> action) {
  (void)strProgress;
  LauncherView* view = Instance();
  engine::Slider* slider = view ? view->sliderProgress.Get() : nullptr;
  // A missing view and a missing slider are handled alike, so the action that opens the home scene
  // still runs.
  if (slider == nullptr) {
    if (action) action();
    return;
  }
  // The previous move is stopped first, or two tweens would drive the same slider. The new one
  // starts from the value reached so far: a bar caught at 0.07 on its way to 0.10 goes on from
  // 0.07 to 0.20 when 20 is asked for.
  view->tween_.Kill();
  view->tween_ = UIAnimUtils::TweenSlider(*slider, slider->value(), static_cast<float>(progress) / 100.0f, duration,
                                          std::move(action));
}

void LauncherView::SetActive(bool active) {
  LauncherView* view = Instance();
  if (view == nullptr) return;
  view->object().SetActive(active);
  // Nothing here cancels this destruction, so showing the view again within the 0.1 s does not
  // keep it.
  if (!active) engine::Object::Destroy(&view->object(), 0.1);
}

void LauncherView::ShowFailure(const std::string& message) {
  LauncherView* view = Instance();
  if (view == nullptr) return;
  // Needed because a failure can come before the launcher's own SetActive(true), as with a missing
  // configuration.
  view->object().SetActive(true);
  if (engine::Slider* slider = view->sliderProgress.Get()) slider->object().SetActive(false);
  if (engine::UIText* text = view->txtMessage.Get()) {
    text->SetText(message);
    // The template creates this text inactive, so setting the words alone would show nothing.
    text->object().SetActive(true);
  }
}

namespace {

// Using one point as both anchors gives a box of fixed size that does not stretch with its parent.
// The bar uses {0.5, 0} with an offset of {0, 300}: centred horizontally and 300 units from the
// bottom edge.
void Place(TemplateBuilder& b, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

void Picture(TemplateBuilder& b, const char* sprite, Color color) {
  b.With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = sprite;
    image.color = color;
    // Leaves touches to the background, which is the picture meant to take them.
    image.raycastTarget = false;
    // The string_view compares the characters; comparing the two pointers would not be reliable.
    // Slicing keeps the rounded corners in shape when the picture is stretched.
    if (std::string_view(sprite) == "RoundedRect") image.type = engine::ImageType::Sliced;
  });
}

void Text(TemplateBuilder& b, const char* text, float size, Color color) {
  b.With<engine::UIText>([&](engine::UIText& label) {
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = engine::Alignment::MiddleCenter;
    label.raycastTarget = false;
  });
}

const Color kInk = Color::FromBytes(71, 75, 79);

}  // namespace

void RegisterLauncherViewTemplate() {
  engine::Templates::Register(LauncherView::kTemplate, [](TemplateBuilder& b) {
    b.Name("LauncherView").Layer("UI").Stretch();
    b.With<engine::Canvas>([](engine::Canvas& canvas) {
      canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
      canvas.sortingOrder = 1000;
    });
    b.With<engine::CanvasScaler>([](engine::CanvasScaler& scaler) {
      scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    });
    b.With<engine::CanvasHitTester>();
    b.Child("Background", [](TemplateBuilder& c) {
      c.Stretch();
      // Takes every touch, so nothing reacts under the launcher.
      c.With<engine::UIImage>([](engine::UIImage& image) {
        image.sprite = "White";
        image.color = Color::FromBytes(246, 246, 246);
      });
    });
    b.Child("Logo", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, 260}, {420, 420});
      Picture(c, "RoundedRect", Color::FromBytes(90, 200, 255));
      c.Child("Gear", [](TemplateBuilder& g) {
        Place(g, {0.5f, 0.5f}, {0, 0}, {260, 260});
        Picture(g, "Gear", Color::White());
      });
    });
    b.Child("Title", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0.5f}, {0, -60}, {900, 140});
      Text(c, "Cogmere", 110, kInk);
    });
    b.Child("sliderProgress", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 300}, {760, 44});
      c.Child("Background", [](TemplateBuilder& bg) {
        bg.Stretch();
        Picture(bg, "RoundedRect", Color::FromBytes(222, 224, 228));
      });
      c.Child("Fill Area", [](TemplateBuilder& area) {
        area.Stretch();
        area.Child("Fill", [](TemplateBuilder& fill) {
          fill.Stretch();
          Picture(fill, "RoundedRect", Color::FromBytes(90, 200, 255));
        });
      });
      c.With<engine::Slider>([](engine::Slider& slider) {
        // Display only: the player cannot drag the bar.
        slider.SetInteractable(false);
        slider.SetMinValue(0);
        // The range 0 to 1 must match SetProgress, which divides the percentage by 100.
        slider.SetMaxValue(1);
        slider.SetValueWithoutNotify(0);
      });
    });
    b.Child("txtProgress", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 220}, {760, 70});
      Text(c, "", 40, kInk);
    });
    b.Child("txtMessage", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 360}, {960, 300});
      Text(c, "", 46, Color::FromBytes(200, 50, 50));
      c.Active(false);
    });
    b.With<LauncherView>();
    // Links the finished children to the view. The names must match those given above, "Fill
    // Area/Fill" included; a slider not found leaves the handle empty, and SetProgress then runs
    // its actions at once.
    b.Do([](engine::Object& o) {
      auto* view = o.GetComponent<LauncherView>();
      if (view == nullptr) return;
      if (engine::Object* s = o.FindChild("sliderProgress")) {
        auto* slider = s->GetComponent<engine::Slider>();
        view->sliderProgress = engine::Handle<engine::Slider>(slider);
        if (engine::Object* fill = s->FindChild("Fill Area/Fill")) {
          slider->fillRect = engine::Handle<engine::RectTransform>(fill->rectTransform());
        }
        // Set again now that fillRect is assigned, which it was not when the slider was first
        // configured.
        slider->SetValueWithoutNotify(0);
      }
      if (engine::Object* t = o.FindChild("txtProgress")) view->txtProgress = t->GetComponent<engine::UIText>();
      if (engine::Object* t = o.FindChild("txtMessage")) view->txtMessage = t->GetComponent<engine::UIText>();
    });
  });
}
