/*
 * Builds two developer screens in code and runs them: a test information dialog opened as a view,
 * and a draggable debug panel living in a scene of its own. Each template creates the objects,
 * then its Do steps find them by path and store them in the view's handles, which the view's
 * methods check before use. Controls call back into the view through handles as well, so a control
 * that outlives its view does nothing. Initial control values are set without notification, so
 * showing a setting does not write it. RegisterDebugViews must run before either screen can be
 * opened.
 */
#include "startup/debug/debug_views.h"

#include <memory>

#include <fmt/format.h>

#include "app/base/coin_change_type.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "startup/launcher/app_info.h"
#include "app/views/view_templates.h"
#include "data/content/config_files.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_event.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/dialogs/view_contexts.h"

// ---- Test information view ---------------------------------------------------------------

void TestInfoView::OnEnter(BaseContext* context) {
  // The template is built inactive, so the object is switched on before the base class handles the
  // entry.
  SetActive(true);
  AnimateView::OnEnter(context);
  // When the versions cannot be loaded both numbers fall back to 0, and the labels read "L-0" and
  // "D-0".
  const std::optional<ConfigVersion> versions = ConfigVersion::Load();
  const int game = versions ? versions->GameConfigVersion : 0;
  const int server = versions ? versions->ServerConfigVersion : 0;
  if (engine::UIText* t = levelVersion.Get()) t->SetText(fmt::format("L-{}", game));
  if (engine::UIText* t = dataVersion.Get()) t->SetText(fmt::format("D-{}", server));
  // Set without notifying, since a notification would run onToggleChanged and write the same value
  // back to DebugLog.
  if (engine::Toggle* t = log.Get()) t->SetOnWithoutNotify(DebugLog::IsShowLog());
}

void TestInfoView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

// The object is hidden here and not in OnExit, so that it stays visible until the exit animation
// has ended.
void TestInfoView::OnExitAnimEnd(BaseContext* context) {
  (void)context;
  SetActive(false);
}

void TestInfoView::onToggleChanged(bool value) { DebugLog::SetShowLog(value); }

void TestInfoView::OnBtnCloseClicked() { UIPopSelf(UIType::TestInfoView); }

// ---- Debug panel -------------------------------------------------------------------------

void DebugView::OnStart() {
  // Relies on the template having filled `panel`. Without it dragPanelRT stays empty and both drag
  // methods return at once.
  if (engine::Object* p = panel.Get()) dragPanelRT = p->rectTransform();
  const engine::DeviceFacts facts = engine::Platform::Device().Facts();
  if (engine::UIText* t = textVersion.Get()) t->SetText(fmt::format("版本号:{}", facts.appVersion));
  if (engine::InputField* field = inputFieldDid.Get()) field->SetTextWithoutNotify(facts.deviceId);
  // The toggle has no handle in the view, so it is looked up by its path from the view's object;
  // renaming a child in the template breaks this lookup without any message.
  if (engine::Object* t = object().FindChild("Content/Panel/toggles/toggleOpenTestLevel")) {
    if (auto* toggle = t->GetComponent<engine::Toggle>()) toggle->SetOnWithoutNotify(OpenAllLevels);
  }
  if (engine::Dropdown* dropdown = mDropdown.Get()) {
    // The stored value is a position in the dropdown's option list; with nothing stored, 0 selects
    // "Banner: small".
    dropdown->SetValueWithoutNotify(PrefsStore::GetOrDefault<int>(KEY_BANNER_SIZE, 0));
  }
}

void DebugView::OnTestOpenLevelChanged(bool value) { OpenAllLevels = value; }

// Reads the value from the dropdown itself and saves the option's position: choosing "Banner:
// large" stores 2.
void DebugView::OnBannerSizeDropdownChanged() {
  if (engine::Dropdown* dropdown = mDropdown.Get()) PrefsStore::Set(KEY_BANNER_SIZE, dropdown->value());
}

// The amount is repeated in the button's caption "+1000 coins"; change both together.
void DebugView::AddCoin() { GameData::GetPlayerData().AddCoin(1000, CoinChangeType::video, true, 0); }

// The data is serialized once, so the report and the log hold the same JSON; the "UserGameData:"
// prefix goes into the report alone.
void DebugView::OnBtnUploadGameDataClicked() {
  const std::string json = JsonHelper::ToJson(GameData::Instance());
  AppInfo::ReportError("UserGameData:" + json);
  DebugLog::LogError(json);
}

// The words are spelled out because fmt would print a bool in lower case, as "true" or "false".
void DebugView::SetDevMode(bool devMode) {
  if (engine::UIText* t = textDebug.Get()) t->SetText(fmt::format("测试版:{}", devMode ? "True" : "False"));
}

void DebugView::SetTestServer(bool testServer) {
  if (engine::UIText* t = textServer.Get()) t->SetText(fmt::format("测试服:{}", testServer ? "True" : "False"));
}

// Destroys the whole panel instead of hiding it. The canvas around it stays, and a new panel comes
// from building the scene again.
void DebugView::OnClose() { engine::Object::Destroy(&object()); }

namespace {

// The point under the pointer in the panel's parent's space.
std::optional<engine::Vector2> PointInParent(engine::RectTransform& panelRect, engine::Vector2 screen) {
  // The parent's space is used because the panel's localPosition is measured in it, so the two can
  // be subtracted. Without a parent that has a rect transform there is no such space, and the drag
  // is ignored.
  engine::Object* parent = panelRect.object().parent();
  if (parent == nullptr || parent->rectTransform() == nullptr) return std::nullopt;
  return engine::ScreenToLocalPoint(*parent->rectTransform(), screen);
}

}  // namespace

// Remembers how far the panel's position lies from the pointer, so the panel does not jump to the
// pointer. With the panel at (100, 50) and the pointer at (130, 20) the offset is (-30, 30);
// moving the pointer to (150, 40) puts the panel at (120, 70).
void DebugView::OnBeginDrag(engine::Vector2 screen) {
  engine::RectTransform* rect = dragPanelRT.Get();
  if (rect == nullptr) return;
  if (std::optional<engine::Vector2> p = PointInParent(*rect, screen)) {
    const engine::Vector3 at = rect->localPosition();
    offset = {at.x - p->x, at.y - p->y, 0};
    // For the same pointer position this puts the panel back where it already is; movement starts
    // with the next drag event.
    OnDrag(screen);
  }
}

// Uses the offset stored by OnBeginDrag, so that has to run first in each drag. The panel's z is
// kept.
void DebugView::OnDrag(engine::Vector2 screen) {
  engine::RectTransform* rect = dragPanelRT.Get();
  if (rect == nullptr) return;
  if (std::optional<engine::Vector2> p = PointInParent(*rect, screen)) {
    rect->SetLocalPosition({p->x + offset.x, p->y + offset.y, rect->localPosition().z});
  }
}

namespace {

// Passes the drags that start on the panel's background to the debug view.
class DebugPanelDrag : public engine::Component, public engine::BeginDragHandler, public engine::DragHandler {
 public:
  // This component sits on "Panel" while the view sits on the template's root, so the view is
  // looked up among the parents at each event. If none is found the drag is dropped.
  void OnBeginDrag(engine::PointerEvent& e) override {
    if (DebugView* view = object().GetComponentInParent<DebugView>()) view->OnBeginDrag(e.position);
  }
  void OnDrag(engine::PointerEvent& e) override {
    if (DebugView* view = object().GetComponentInParent<DebugView>()) view->OnDrag(e.position);
  }
};

}  // namespace

// ---- Frame-rate counter and key binding --------------------------------------------------

void HUDFPS::OnStart() { timeleft = updateInterval; }

void HUDFPS::OnUpdate() {
  // The window runs on the real frame time, so that it closes also while the game is paused;
  // what it sums is the time scale over that time: 0 while paused.
  const float delta = engine::Time::unscaledFrameDelta();
  timeleft -= delta;
  // A frame with no elapsed time adds 0, which avoids dividing by zero, but it is still counted in
  // `frames`.
  accum += delta > 0 ? engine::Time::timeScale() / delta : 0.0f;
  ++frames;
  if (timeleft <= 0) {
    // The result is the mean of the per-frame rates. At time scale 1, frames of 0.02 s add 50
    // each, so 25 of them sum to 1250 and give 50. `frames` is at least 1 here, because it was
    // raised just above.
    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
  // Written every frame, but the number changes only when a window closes; until the first one
  // does, the label shows the initial `fps`.
  if (engine::UIText* t = label.Get()) t->SetText(Text());
}

std::string HUDFPS::Text() const { return fmt::format("FPS:{:.2f} ", fps); }

// Looks for the button on its own object only, so the binding must be added to the object that
// carries the button.
void ClickEventBinding::OnWake() { keyButton = object().GetComponent<engine::Button>(); }

// Makes a key release act like a click by emitting the button's own onClick, so both run the same
// listeners. A button that is missing or not interactable ignores the key.
void ClickEventBinding::OnUpdate() {
  if (!engine::Input::Instance().WasKeyReleased(keyCode)) return;
  engine::Button* button = keyButton.Get();
  if (button == nullptr || !button->IsInteractable()) return;
  button->onClick.Emit();
}

// ---- Templates ---------------------------------------------------------------------------

namespace {

using engine::Color;
using engine::TemplateBuilder;
using front_ui::Picture;
using front_ui::Place;
using front_ui::Text;

// Adds the box, the check mark and the Toggle to the object being built. Place, label and listener
// are left to the caller, since the two toggles here differ in those.
void ToggleBox(TemplateBuilder& b) {
  b.Child("Background", [](TemplateBuilder& c) {
    Place(c, {0, 0.5f}, {0, 0}, {80, 80});
    Picture(c, "RoundedRect", Color::FromBytes(222, 224, 228), true);
    c.Child("Checkmark", [](TemplateBuilder& m) {
      Place(m, {0.5f, 0.5f}, {0, 0}, {60, 60});
      Picture(m, "Check", front_ui::kGreen);
    });
  });
  b.With<engine::Toggle>();
  b.Do([](engine::Object& o) {
    auto* toggle = o.GetComponent<engine::Toggle>();
    // The toggle needs the check mark as its graphic to show its state, and the mark exists only
    // once the children are built, hence the Do step.
    if (engine::Object* mark = o.FindChild("Background/Checkmark")) toggle->graphic = mark->GetComponent<engine::UIImage>();
  });
}

// Starts inactive; TestInfoView::OnEnter switches it on. The children added inside DialogFrame end
// up under "Content/Panel", the prefix the paths in the last step use.
void BuildTestInfo(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<TestInfoView>().Active(false);
  front_ui::DialogFrame(b, {800, 700}, [](TemplateBuilder& p) {
    p.Child("Title", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -50}, {600, 100});
      Text(c, "Test", 60, front_ui::kInk);
      front_ui::SkinText(c, "normal_text");
    });
    p.Child("levelVersion", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -200}, {700, 80});
      Text(c, "L-0", 50, front_ui::kInk);
      front_ui::SkinText(c, "normal_text");
    });
    p.Child("dataVersion", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -300}, {700, 80});
      Text(c, "D-0", 50, front_ui::kInk);
      front_ui::SkinText(c, "normal_text");
    });
    p.Child("log", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -440}, {400, 90});
      ToggleBox(c);
      c.Child("Label", [](TemplateBuilder& l) {
        Place(l, {0, 0.5f}, {110, 0}, {290, 80});
        Text(l, "Log", 50, front_ui::kInk, engine::Alignment::MiddleLeft);
        front_ui::SkinText(l, "normal_text");
      });
      c.Do([](engine::Object& o) {
        auto* toggle = o.GetComponent<engine::Toggle>();
        TestInfoView* view = o.GetComponentInParent<TestInfoView>();
        if (toggle == nullptr || view == nullptr) return;
        // The listener holds a handle and not the raw pointer, so a toggle event after the view is
        // gone finds nothing and is ignored.
        toggle->onValueChanged.Add([h = view->HandleAs<TestInfoView>()](bool on) {
          if (TestInfoView* v = h.Get()) v->onToggleChanged(on);
        });
      });
    });
    p.Child("btnClose", [](TemplateBuilder& c) {
      Place(c, {1, 1}, {-30, -30}, {90, 90});
      Picture(c, "Cross", Color::FromBytes(150, 155, 165), true);
      front_ui::OnClick<TestInfoView>(c, [](TestInfoView& v) { v.OnBtnCloseClicked(); });
      // Lets a key close the dialog as well: the binding emits this button's onClick, which runs
      // OnBtnCloseClicked.
      c.With<ClickEventBinding>();
    });
  });
  ViewTemplates::AddViewAnimation(b);
  // Links the labels and the toggle to the view. The paths must match the child names above; one
  // that is not found leaves its handle empty, and OnEnter then skips that control.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<TestInfoView>();
    if (engine::Object* c = o.FindChild("Content/Panel/levelVersion")) view->levelVersion = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("Content/Panel/dataVersion")) view->dataVersion = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("Content/Panel/log")) view->log = c->GetComponent<engine::Toggle>();
  });
}

template <class F>
void DebugButton(TemplateBuilder& b, const char* name, const char* caption, float y, F onClick) {
  // The lambdas capture the parameters by reference, so they depend on Child running them before
  // DebugButton returns. The click handler is passed on separately.
  b.Child(name, [&](TemplateBuilder& c) {
    Place(c, {0.5f, 1}, {0, y}, {700, 110});
    Picture(c, "RoundedRect", front_ui::kBlue, true);
    front_ui::OnClick<DebugView>(c, onClick);
    c.Child("Text", [&](TemplateBuilder& t) {
      t.Stretch();
      Text(t, caption, 46, Color::White());
    });
  });
}

// Order matters here: the canvas is made first because the panel is instantiated under it, the
// template is registered before it is instantiated, and the mode labels are filled last, when the
// view exists.
void BuildDebugPanelScene() {
  engine::Object* canvasObject = engine::Object::CreateUI("DebugCanvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvasObject->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
  canvasObject->AddComponent<engine::CanvasHitTester>();
  // Added only when no event system is current, so that opening this scene beside another does not
  // create a second one.
  if (engine::EventSystem::current() == nullptr) {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // Registered while the scene is built, so this path is not registered by RegisterDebugViews
  // itself.
  engine::Templates::Register("Debug/DebugPanel", [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<DebugView>();
    b.Child("Content", [](TemplateBuilder& content) {
      content.Stretch();
      content.Child("Panel", [](TemplateBuilder& p) {
        Place(p, {0.5f, 0.5f}, {0, 0}, {860, 1300});
        Picture(p, "RoundedRect", Color::FromBytes(236, 238, 242), true);
        p.With<DebugPanelDrag>();
        p.Child("textVersion", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {0, -50}, {780, 70});
          Text(c, "", 40, front_ui::kInk);
        });
        p.Child("textDebug", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {-200, -130}, {380, 70});
          Text(c, "", 40, front_ui::kInk);
        });
        p.Child("textServer", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {200, -130}, {380, 70});
          Text(c, "", 40, front_ui::kInk);
        });
        p.Child("inputFieldDid", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {0, -230}, {780, 90});
          Picture(c, "RoundedRect", Color::White(), true);
          c.Child("Text", [](TemplateBuilder& t) {
            t.Stretch();
            Text(t, "", 34, front_ui::kInk);
          });
          c.With<engine::InputField>();
          // The input field shows its content through a separate text object, which must be linked
          // before OnStart puts the device id into the field.
          c.Do([](engine::Object& o) {
            if (engine::Object* t = o.FindChild("Text")) {
              o.GetComponent<engine::InputField>()->textComponent = t->GetComponent<engine::UIText>();
            }
          });
        });
        p.Child("toggles", [](TemplateBuilder& t) {
          Place(t, {0.5f, 1}, {0, -350}, {780, 100});
          t.Child("toggleOpenTestLevel", [](TemplateBuilder& c) {
            Place(c, {0, 0.5f}, {40, 0}, {700, 90});
            ToggleBox(c);
            c.Child("Label", [](TemplateBuilder& l) {
              Place(l, {0, 0.5f}, {110, 0}, {580, 80});
              Text(l, "Open every level", 42, front_ui::kInk, engine::Alignment::MiddleLeft);
            });
            c.Do([](engine::Object& o) {
              DebugView* view = o.GetComponentInParent<DebugView>();
              // The view is found upward from the toggle, which works because the template's root
              // carries DebugView. The handle keeps a late event from reaching a destroyed view.
              o.GetComponent<engine::Toggle>()->onValueChanged.Add([h = view->HandleAs<DebugView>()](bool on) {
                if (DebugView* v = h.Get()) v->OnTestOpenLevelChanged(on);
              });
            });
          });
        });
        p.Child("bannerSize", [](TemplateBuilder& c) {
          Place(c, {0.5f, 1}, {0, -470}, {700, 100});
          Picture(c, "RoundedRect", Color::White(), true);
          c.Child("Label", [](TemplateBuilder& t) {
            t.Stretch();
            Text(t, "", 40, front_ui::kInk);
          });
          c.With<engine::Dropdown>([](engine::Dropdown& d) {
            // The order is part of the saved data, because KEY_BANNER_SIZE stores the position: 0
            // small, 1 middle, 2 large. Add new sizes at the end, or stored choices change their
            // meaning.
            d.options = {{"Banner: small", ""}, {"Banner: middle", ""}, {"Banner: large", ""}};
          });
          c.Do([](engine::Object& o) {
            auto* dropdown = o.GetComponent<engine::Dropdown>();
            if (engine::Object* t = o.FindChild("Label")) dropdown->captionText = t->GetComponent<engine::UIText>();
            DebugView* view = o.GetComponentInParent<DebugView>();
            // The dropdown registers itself with the view here, unlike the labels, which the
            // template's last step links.
            view->mDropdown = dropdown;
            dropdown->onValueChanged.Add([h = view->HandleAs<DebugView>()](int) {
              if (DebugView* v = h.Get()) v->OnBannerSizeDropdownChanged();
            });
          });
        });
        // The buttons are 110 high and placed 140 apart, which leaves a gap of 30; a new one has
        // to keep clear of the counter placed at -1200.
        DebugButton(p, "btnAddCoin", "+1000 coins", -620, [](DebugView& v) { v.AddCoin(); });
        DebugButton(p, "btnUpload", "Report the save data", -760, [](DebugView& v) { v.OnBtnUploadGameDataClicked(); });
        DebugButton(p, "btnClose", "Close", -900, [](DebugView& v) { v.OnClose(); });
        p.Child("fps", [](TemplateBuilder& c) {
          Place(c, {0, 1}, {20, -1200}, {300, 70});
          Text(c, "FPS:0.00 ", 36, front_ui::kInk, engine::Alignment::MiddleLeft);
          c.With<HUDFPS>();
          // The counter writes to the text on its own object; without this link it would keep
          // measuring but show nothing new.
          c.Do([](engine::Object& o) { o.GetComponent<HUDFPS>()->label = o.GetComponent<engine::UIText>(); });
        });
      });
    });
    // Runs on the root, so the paths start at "Content". `panel` is what makes dragging possible,
    // since OnStart takes the rect transform from it.
    b.Do([](engine::Object& o) {
      auto* view = o.GetComponent<DebugView>();
      auto find = [&](const char* path) { return o.FindChild(path); };
      if (engine::Object* c = find("Content/Panel")) view->panel = c->handle();
      if (engine::Object* c = find("Content/Panel/textDebug")) view->textDebug = c->GetComponent<engine::UIText>();
      if (engine::Object* c = find("Content/Panel/textServer")) view->textServer = c->GetComponent<engine::UIText>();
      if (engine::Object* c = find("Content/Panel/textVersion")) view->textVersion = c->GetComponent<engine::UIText>();
      if (engine::Object* c = find("Content/Panel/inputFieldDid")) view->inputFieldDid = c->GetComponent<engine::InputField>();
    });
  });
  engine::Object* panel = engine::Instantiate("Debug/DebugPanel", canvasObject);
  // Read before the labels are set, because SetDevMode below shows what IsDebugVersion reports.
  DebugLog::ReadDebugMode();
  if (auto* view = panel ? panel->GetComponent<DebugView>() : nullptr) {
    view->SetDevMode(DebugLog::IsDebugVersion());
    view->SetTestServer(false);
  }
}

}  // namespace

// The information view is registered in every case, the debug scene only with `debugSwitch` on;
// without it nothing here makes kDebugPanelScene known.
void RegisterDebugViews(bool debugSwitch) {
  engine::Templates::Register(UIType::TestInfoView.Path(), BuildTestInfo);
  if (debugSwitch) engine::Scenes::Register(kDebugPanelScene, BuildDebugPanelScene);
}
