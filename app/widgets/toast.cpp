/*
 * At most one toast is tracked, through a handle shared by the static functions. showToast reuses
 * the live toast or instantiates the template, registering it first if needed, and then hands the
 * text to setMessage. Each message raises a counter and schedules one hide, and each hide lowers
 * it, so only the hide that brings it to zero destroys the object.
 */
#include "app/widgets/toast.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_layout.h"

namespace {

engine::Handle<Toast>& OnScreen() {
  static engine::Handle<Toast> toast;
  return toast;
}

// The text wraps at this width; the background keeps this padding around it.
constexpr float kMaxTextWidth = 860;
constexpr engine::Vector2 kPadding{48, 30};

}  // namespace

void Toast::RegisterTemplate() {
  engine::Templates::Register(kTemplatePath, [](engine::TemplateBuilder& b) {
    b.Layer("UI")
        .Stretch()
        .With<engine::Canvas>([](engine::Canvas& c) {
          c.renderMode = engine::RenderMode::ScreenSpaceOverlay;
          c.sortingOrder = 30000;  // above every view
        })
        .With<engine::CanvasScaler>()
        .Child("bg", [](engine::TemplateBuilder& bg) {
          // Equal anchors pin the box to one point instead of stretching it. The size is only a
          // start value, which setMessage replaces.
          bg.Anchors({0.5f, 0.09f}, {0.5f, 0.09f})
              .Size({600, 120})
              .With<engine::UIImage>([](engine::UIImage& i) {
                i.sprite = "RoundedRect";
                i.type = engine::ImageType::Sliced;
                i.color = engine::Color{0.1f, 0.1f, 0.12f, 0.9f};
                // The background and the text ignore raycasts, so the toast does not take touches
                // meant for the view below.
                i.raycastTarget = false;
              })
              .Child("txtMessage", [](engine::TemplateBuilder& t) {
                // On a stretched rect a negative size is an inset: the 600 x 120 background leaves
                // 504 x 60 for the text.
                t.Stretch().Size({-2 * kPadding.x, -2 * kPadding.y}).With<engine::UIText>([](engine::UIText& text) {
                  text.color = engine::Color::White();
                  text.fontSize = 40;
                  text.alignment = engine::Alignment::MiddleCenter;
                  text.raycastTarget = false;
                });
              });
        })
        .Do([](engine::Object& root) {
          Toast* toast = root.AddComponent<Toast>();
          // These paths must match the child names given above, since the results are used without
          // a null check.
          engine::Object* bg = root.FindChild("bg");
          engine::Object* text = root.FindChild("bg/txtMessage");
          toast->rectTransform = engine::Handle<engine::RectTransform>(bg->rectTransform(), bg->rectTransform()->lifeToken());
          engine::UIText* label = text->GetComponent<engine::UIText>();
          toast->messageText = engine::Handle<engine::UIText>(label, label->lifeToken());
        });
  });
}

Toast* Toast::current() { return OnScreen().Get(); }

void Toast::showToast(const std::string& message) {
  if (Toast* toast = OnScreen().Get()) {
    toast->setMessage(message);
    return;
  }
  if (!engine::Templates::Exists(kTemplatePath)) RegisterTemplate();
  engine::Object* object = engine::Instantiate(engine::Templates::Load(kTemplatePath));
  Toast* toast = object ? object->GetComponent<Toast>() : nullptr;
  if (!toast) {
    DebugLog::LogError("Toast.showToast: the toast template has no Toast");
    return;
  }
  OnScreen() = engine::Handle<Toast>(toast, toast->lifeToken());
  toast->setMessage(message);
}

void Toast::setMessage(const std::string& message) {
  // With messages at 0 s and 2 s the count reaches 2; the hide at 3 s lowers it to 1 and the one
  // at 5 s removes the toast.
  ++showTimes;
  engine::UIText* label = messageText.Get();
  engine::RectTransform* bg = rectTransform.Get();
  if (label) label->SetText(message);
  if (label && bg) {
    // Fit the background to the text: one line up to the wrap width, then more lines.
    float width = std::min(label->preferredWidth(), kMaxTextWidth);
    engine::SetWidth(*bg, width + 2 * kPadding.x);
    float height = label->preferredHeight();
    engine::SetHeight(*bg, height + 2 * kPadding.y);
  }
  engine::RebuildLayoutNow(object());
  CallLater("hideMessage", kShowSeconds, [this] { hideMessage(); });
}

void Toast::hideMessage() {
  if (--showTimes > 0) return;
  showTimes = 0;
  // Cleared before Destroy, so a showToast that follows makes a new toast instead of writing to
  // this dying one.
  if (OnScreen().Get() == this) OnScreen() = {};
  engine::Object::Destroy(&object());
}

void Toast::OnDestroy() {
  // The handle is cleared only if it still names this toast; a newer one may have taken its place.
  if (OnScreen().Get() == this) OnScreen() = {};
}
