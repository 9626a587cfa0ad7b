/*
 * Builds two view templates in code, registers them together with a scene, and plays them through
 * a timed push and pop on the ContextManager. Each UIType is the shared key of its view: the
 * context is constructed with it, the template is registered under its path, and the dialog is
 * found and popped by it. The views start inactive, switch themselves on when entered and off once
 * their exit animation has ended. The scene creates the UI root before the driver component whose
 * start sets the sequence going.
 */
#include "player/views_demo.h"

#include <memory>
#include <string>

#include "app/views/base_view.h"
#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;

// The static local is constructed on the first call and the same object is returned from then on,
// so contexts, template registration and lookups all work with one instance.
const UIType& ScreenType() {
  static const UIType type("View/Demo/DemoScreenView",
                           CanvasConfig(CanvasCameraType::Normal, engine::ScreenMatchMode::Expand, 0));
  return type;
}

// Differs from the screen's type in its path and in using the Dialog camera instead of the Normal
// one.
const UIType& DialogType() {
  static const UIType type("View/Demo/DemoDialogView",
                           CanvasConfig(CanvasCameraType::Dialog, engine::ScreenMatchMode::Expand, 0));
  return type;
}

class DemoScreenViewContext : public BaseContext {
 public:
  DemoScreenViewContext() : BaseContext(ScreenType()) {}
};

class DemoDialogViewContext : public BaseContext {
 public:
  DemoDialogViewContext() : BaseContext(DialogType()) {}
};

// Shows itself on enter and hides once its exit animation has run.
class DemoView : public AnimateView {
 public:
  // The templates are built inactive, so the object is switched on before the base class's enter
  // runs on it.
  void OnEnter(BaseContext* context) override {
    SetActive(true);
    AnimateView::OnEnter(context);
  }
  // Hiding waits for this call because switching the object off when the exit begins would cut the
  // animation short.
  void OnExitAnimEnd(BaseContext* context) override {
    (void)context;
    SetActive(false);
  }
};

class DemoScreenView : public DemoView {};

class DemoDialogView : public DemoView {
 public:
  // Closes by type, the same key the driver's timed pop uses.
  void OnBtnCloseClicked() { UIPopSelf(DialogType()); }
};

// Opens the screen, then the dialog, then closes the dialog.
class ViewsDemoDriver : public engine::Component {
 public:
  void OnStart() override {
    ContextManager::Instance().Push(std::make_shared<DemoScreenViewContext>());
    // Both timers are set at the start, so the second delay is not added to the first: the dialog
    // stays up for 2.2 - 1.0 = 1.2 seconds unless its button closes it sooner.
    CallLater("open dialog", ViewsDemo::kDialogOpensAt,
              [] { ContextManager::Instance().Push(std::make_shared<DemoDialogViewContext>()); });
    CallLater("close dialog", ViewsDemo::kDialogClosesAt, [] {
      // The Close button may have popped the dialog already, so the pop runs only while its
      // context is still found. The pointer serves just for that test.
      if (auto* view = ContextManager::Instance().FindContext(DialogType())) {
        (void)view;
        ContextManager::Instance().Pop(DialogType(), true);
      }
    });
  }
};

// One point given as both anchors leaves nothing to stretch, so `size` is the full size and
// `position` an offset from that point. The top bar's -110 is half its height of 220, which sets a
// centre-pivoted bar flush with the top edge.
void Place(TemplateBuilder& b, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  b.Anchors(anchor, anchor).AnchoredPosition(position).Size(size);
}

// `sliced` is passed for the RoundedRect sprite, whose corners would otherwise be distorted when
// it is drawn at sizes such as 440 by 340.
void Image(TemplateBuilder& b, const char* sprite, Color color, bool sliced = false) {
  b.With<engine::UIImage>([&](engine::UIImage& image) {
    image.sprite = sprite;
    image.color = color;
    if (sliced) image.type = engine::ImageType::Sliced;
  });
}

void Label(TemplateBuilder& b, const char* text, float size, Color color) {
  b.Child("Text", [&](TemplateBuilder& t) {
    t.Stretch().With<engine::UIText>([&](engine::UIText& label) {
      label.text = text;
      label.fontSize = size;
      label.color = color;
      label.alignment = engine::Alignment::MiddleCenter;
      // The caption takes no raycasts, so a press on the word "Close" lands on the button's own
      // image.
      label.raycastTarget = false;
    });
  });
}

void BuildScreen(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<DemoScreenView>().Active(false);
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Background", [](TemplateBuilder& c) {
      c.Stretch();
      Image(c, "White", Color::FromBytes(246, 246, 246));
    });
    content.Child("TopBar", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -110}, {1080, 220});
      Image(c, "White", Color::FromBytes(71, 75, 79));
      Label(c, "Full-screen view", 72, Color::White());
    });
    const Color tiles[] = {Color::FromBytes(90, 200, 255), Color::FromBytes(255, 160, 80),
                           Color::FromBytes(120, 220, 130), Color::FromBytes(240, 110, 150),
                           Color::FromBytes(170, 130, 250), Color::FromBytes(255, 210, 90)};
    const char* icons[] = {"PipeTee", "Star", "Check", "Heart", "Question", "Coin"};
    // The bound has to equal the length of both arrays above; a seventh card needs a tile colour
    // and an icon as well.
    for (int i = 0; i < 6; ++i) {
      // The callback captures `i` and the arrays by reference, so it relies on being run before
      // Child returns.
      content.Child("Card" + std::to_string(i), [&](TemplateBuilder& c) {
        // Even cards go left and odd ones right, and the integer division i / 2 gives the row.
        // Card 3 is in row 1, at x = 250 and y = 420 - 400 = 20; card 5 is in row 2, at y = -380.
        const float x = (i % 2 == 0) ? -250.0f : 250.0f;
        const float y = 420.0f - 400.0f * static_cast<float>(i / 2);
        Place(c, {0.5f, 0.5f}, {x, y}, {440, 340});
        Image(c, "RoundedRect", tiles[i], true);
        c.Child("Icon", [&](TemplateBuilder& icon) {
          Place(icon, {0.5f, 0.5f}, {0, 0}, {180, 180});
          Image(icon, icons[i], Color::White());
        });
      });
    }
  });
  ViewTemplates::AddViewAnimation(b);
}

void BuildDialog(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<DemoDialogView>().Active(false);
  b.Child("Backdrop", [](TemplateBuilder& c) {
    c.Stretch();
    // An alpha of 150 out of 255 covers about 59 percent, so the screen beneath stays visible.
    Image(c, "White", Color::FromBytes(0, 0, 0, 150));
  });
  b.Child("Content", [](TemplateBuilder& content) {
    content.Stretch();
    content.Child("Panel", [](TemplateBuilder& panel) {
      Place(panel, {0.5f, 0.5f}, {0, 0}, {860, 760});
      Image(panel, "RoundedRect", Color::White(), true);
      panel.Child("Title", [](TemplateBuilder& c) {
        Place(c, {0.5f, 1}, {0, -100}, {800, 120});
        Label(c, "Dialog", 68, Color::FromBytes(71, 75, 79));
      });
      panel.Child("Icon", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0.5f}, {0, 30}, {220, 220});
        Image(c, "Star", Color::FromBytes(255, 200, 60));
      });
      panel.Child("BtnClose", [](TemplateBuilder& c) {
        Place(c, {0.5f, 0}, {0, 120}, {460, 140});
        Image(c, "RoundedRect", Color::FromBytes(90, 200, 255), true);
        c.With<engine::Button>();
        // Runs after the Button has been added, since it looks that component up on the same
        // object; the view it searches for was put on the root at the top of this function.
        c.Do([](engine::Object& o) {
          auto* button = o.GetComponent<engine::Button>();
          auto* view = o.GetComponentInParent<DemoDialogView>();
          if (button != nullptr && view != nullptr) {
            // The listener holds a handle, not the raw pointer, so a click that comes after the
            // view is destroyed finds null and does nothing.
            button->onClick.Add([h = view->HandleAs<DemoDialogView>()] {
              if (DemoDialogView* v = h.Get()) v->OnBtnCloseClicked();
            });
          }
        });
        Label(c, "Close", 56, Color::White());
      });
    });
  });
  ViewTemplates::AddViewAnimation(b);
}

}  // namespace

void ViewsDemo::Register() {
  ViewTemplates::Register();
  engine::Templates::Register(ScreenType().Path(), BuildScreen);
  engine::Templates::Register(DialogType().Path(), BuildDialog);
  engine::Scenes::Register(std::string(kScene), [] {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ViewTemplates::CreateUIRoot();
    engine::Object::Create("ViewsDemo")->AddComponent<ViewsDemoDriver>();
  });
}
