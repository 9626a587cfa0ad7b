/*
 * Builds the settings screen and the in-app log overlay as templates and registers both by path.
 * The row helpers take a row number that alone fixes the row's height on the screen, and a member
 * pointer that says which SettingView method answers it. The Do steps then look children up by
 * name and hand them to the components as handles. Child names and the paths in those lookups
 * therefore have to change together.
 */
#include <string>

#include "app/views/view_templates.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/dialogs/switch_knob.h"
#include "frontend/settings/setting_view.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using front_ui::Localized;
using front_ui::Picture;
using front_ui::Place;
using front_ui::Text;

const Color kMuted = Color::FromBytes(150, 155, 165);
constexpr float kRow = 135;

// Rows hang from the top edge, so y falls as the row number grows: row 0 is at -260, row 4 at -260
// - 4 * 135 = -800, row 9 at -1475. A row is 135 - 20 = 115 high, which leaves a gap of 20 to the
// next one.
float RowY(int row) { return -260.0f - kRow * static_cast<float>(row); }

// A switch: a grey track, the green track shown while on, and one knob above both.
void Switch(TemplateBuilder& b, void (SettingView::*onChange)(bool)) {
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", Color::FromBytes(200, 204, 212), true);
  });
  b.Child("Checkmark", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", front_ui::kGreen);
  });
  b.Child("Knob", [](TemplateBuilder& k) {
    Place(k, {1, 0.5f}, {-8, 0}, {74, 74});
    Picture(k, "Circle", Color::White());
  });
  b.With<engine::Toggle>();
  b.With<SwitchKnob>();
  // The wiring needs the Toggle, the SwitchKnob and the named children, so it comes after all of
  // them have been added.
  b.Do([onChange](engine::Object& o) {
    auto* toggle = o.GetComponent<engine::Toggle>();
    if (engine::Object* mark = o.FindChild("Checkmark")) toggle->graphic = mark->GetComponent<engine::UIImage>();
    auto* knob = o.GetComponent<SwitchKnob>();
    knob->toggle = toggle->HandleAs<engine::Toggle>();
    if (engine::Object* k = o.FindChild("Knob")) knob->knob = k->handle();
    // The view is searched for among the parents and used without a check, so a switch may only be
    // built below an object that carries SettingView. BuildSettings puts it on the root.
    SettingView* view = o.GetComponentInParent<SettingView>();
    // The listener keeps a handle, not the pointer: a change that arrives when the view is gone
    // finds null and does nothing. The member pointer is copied because the listener outlives this
    // call.
    toggle->onValueChanged.Add([h = view->HandleAs<SettingView>(), onChange](bool on) {
      if (SettingView* v = h.Get()) (v->*onChange)(on);
    });
  });
}

// The name is part of a lookup path: "Sound" becomes "Content/Sound/Toggle", which BuildSettings
// uses to fill the view's toggle handles. Renaming a row here alone leaves its handle empty.
void SwitchRow(TemplateBuilder& list, const char* name, const char* key, int row, void (SettingView::*onChange)(bool)) {
  list.Child(name, [&](TemplateBuilder& r) {
    r.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, RowY(row)}).Size({960, kRow - 20});
    Picture(r, "RoundedRect", Color::White(), true);
    front_ui::SkinImage(r, "SELECTAREA_BG");
    r.Child("Label", [&](TemplateBuilder& l) {
      // The anchors span the row, so the width is relative: 960 - 300 = 660, starting at 50. The
      // label ends at 710 and leaves 250 for the control on the right.
      l.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({50, 0}).Size({-300, 0});
      Localized(l, key, 50, front_ui::kInk, engine::Alignment::MiddleLeft);
      front_ui::SkinText(l, "normal_text");
    });
    r.Child("Toggle", [&](TemplateBuilder& t) {
      Place(t, {1, 0.5f}, {-40, 0}, {170, 90});
      Switch(t, onChange);
    });
  });
}

// Unlike a switch row, the click handler sits on the row itself, so the whole row is the button
// and the arrow carries no handler of its own.
void ButtonRow(TemplateBuilder& list, const char* name, const char* key, int row, void (SettingView::*onClick)()) {
  list.Child(name, [&](TemplateBuilder& r) {
    r.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).AnchoredPosition({0, RowY(row)}).Size({960, kRow - 20});
    Picture(r, "RoundedRect", Color::White(), true);
    front_ui::SkinImage(r, "SELECTAREA_BG");
    front_ui::OnClick<SettingView>(r, [onClick](SettingView& v) { (v.*onClick)(); });
    r.Child("Label", [&](TemplateBuilder& l) {
      l.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({50, 0}).Size({-300, 0});
      Localized(l, key, 50, front_ui::kInk, engine::Alignment::MiddleLeft);
      front_ui::SkinText(l, "normal_text");
    });
    r.Child("Arrow", [](TemplateBuilder& a) {
      Place(a, {1, 0.5f}, {-40, 0}, {60, 60});
      Picture(a, "Arrow", kMuted);
    });
  });
}

// The root starts inactive; SettingView::OnEnter shows it and OnExit hides it again.
void BuildSettings(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<SettingView>().Active(false);
  b.Child("Background", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "White", Color::FromBytes(246, 246, 246), true);
    front_ui::SkinImage(c, "BIG_BG");
  });
  b.Child("Content", [](TemplateBuilder& list) {
    list.Stretch();
    list.Child("btnBack", [](TemplateBuilder& c) {
      Place(c, {0, 1}, {95, -130}, {110, 110});
      // The arrow picture is turned half a circle to point back. The pivot goes to the centre so
      // that the turn leaves it in place, which makes (95, -130) its centre: it spans y from -75
      // to -185, just below the top test spots, which are 70 high.
      c.Pivot({0.5f, 0.5f}).Rotation({0, 0, 180});
      Picture(c, "Arrow", kMuted, true);
      front_ui::OnClick<SettingView>(c, [](SettingView& v) { v.OnBtnBackClicked(); });
    });
    front_ui::InkLocalized(list, "Title", {0.5f, 1}, {0, -80}, {700, 110}, "str_Settings", 68);
    SwitchRow(list, "Sound", "str_Sound", 0, &SettingView::OnSoundToggleChanged);
    SwitchRow(list, "Music", "str_Music", 1, &SettingView::OnMusicToggleChanged);
    SwitchRow(list, "Notification", "str_Notification", 2, &SettingView::OnNotificationToggleChanged);
    SwitchRow(list, "NightMode", "str_NightMode", 3, &SettingView::OnNightModeToggleChanged);
    ButtonRow(list, "Language", "str_Language", 4, &SettingView::OnBtnLanguageClicked);
    list.Child("txtLanguageType", [](TemplateBuilder& c) {
      // This label belongs to the Language row, so it reuses that row's y: -800 - 30 = -830. Its
      // right edge is 360 from the centre, 120 short of the row's edge at 480, which keeps it off
      // the arrow. If Language moves to another row, this number must move too.
      // RefreshLanguageName fills the text.
      c.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({1, 1}).AnchoredPosition({360, RowY(4) - 30}).Size({360, 70});
      Text(c, "", 44, kMuted, engine::Alignment::MiddleRight);
    });
    ButtonRow(list, "RateUs", "str_RateUs", 5, &SettingView::OnBtnRateusClicked);
    ButtonRow(list, "Share", "str_Share", 6, &SettingView::OnBtnInviteFriendClicked);
    ButtonRow(list, "Feedback", "str_Feedback", 7, &SettingView::OnBtnSendFeedbackClicked);
    ButtonRow(list, "Privacy", "str_Privacy", 8, &SettingView::OnBtnPrivacyClicked);
    ButtonRow(list, "FanPage", "str_FollowUs", 9, &SettingView::OnLikeFacebookFanPageClicked);
    list.Child("version", [](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 200}, {900, 60});
      Text(c, "", 38, kMuted);
    });
    list.Child("DeviceRow", [](TemplateBuilder& r) {
      Place(r, {0.5f, 0}, {0, 70}, {960, 100});
      r.Child("deviceID", [](TemplateBuilder& c) {
        c.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({20, 0}).Size({-240, 0});
        Text(c, "", 32, kMuted, engine::Alignment::MiddleLeft);
        front_ui::SkinText(c, "deviceid_text");
      });
      r.Child("btnCopy", [](TemplateBuilder& c) {
        Place(c, {1, 0.5f}, {-10, 0}, {200, 84});
        front_ui::CaptionButton<SettingView>(c, "str_Copy", front_ui::kBlue, [](SettingView& v) { v.OnBtnCopyClicked(); });
      });
    });
    // The hidden test entry: four spots by the screen's corners, clear of every control. The
    // top two lie in the strip above the back arrow, the bottom two between the last row and
    // the device row (they may lie over the version text, which takes no taps).
    struct Spot {
      engine::Vector2 corner, position, size;
    };
    // The index is the spot number that onOpenTest compares with testOrder: 0 top left, 1 top
    // right, 2 bottom left, 3 bottom right. Reordering the entries changes the tap sequence.
    const Spot spots[] = {{{0, 1}, {0, 0}, {140, 70}},
                          {{1, 1}, {0, 0}, {140, 70}},
                          {{0, 0}, {0, 180}, {140, 140}},
                          {{1, 0}, {0, 180}, {140, 140}}};
    for (int i = 0; i < 4; ++i) {
      list.Child("testSpot" + std::to_string(i), [&](TemplateBuilder& c) {
        Place(c, spots[i].corner, spots[i].position, spots[i].size);
        // A fully clear picture gives the spot an area to tap without showing anything.
        Picture(c, "White", Color::Clear(), true);
        // The handler copies i, since it runs long after the loop has ended.
        front_ui::OnClick<SettingView>(c, [i](SettingView& v) { v.onOpenTest(i); });
      });
    }
  });
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<SettingView>();
    auto toggle = [&](const char* row) {
      // A missing row gives an empty handle, which the view's refresh methods skip.
      engine::Object* t = o.FindChild(std::string("Content/") + row + "/Toggle");
      return engine::Handle<engine::Toggle>(t ? t->GetComponent<engine::Toggle>() : nullptr);
    };
    view->toggleSound = toggle("Sound");
    view->toggleMusic = toggle("Music");
    view->toggleNotification = toggle("Notification");
    view->toggleNightMode = toggle("NightMode");
    if (engine::Object* c = o.FindChild("Content/txtLanguageType")) view->txtLanguageType = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("Content/version")) view->version = c->GetComponent<engine::UIText>();
    if (engine::Object* c = o.FindChild("Content/DeviceRow/deviceID")) view->deviceID = c->GetComponent<engine::UIText>();
  });
}

// The log overlay has a canvas of its own, with sorting order 2000 to lie over canvases of a lower
// order. The panel covers the lower 45 percent of the screen, and its text is inset by 20 on each
// side. The text is aligned to the bottom because the newest line comes last.
void BuildReporter(TemplateBuilder& b) {
  b.Layer("UI").Stretch();
  b.With<engine::Canvas>([](engine::Canvas& canvas) {
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = 2000;
  });
  b.With<engine::CanvasScaler>([](engine::CanvasScaler& s) { s.screenMatchMode = engine::ScreenMatchMode::Expand; });
  b.Child("Panel", [](TemplateBuilder& p) {
    p.Anchors({0, 0}, {1, 0.45f}).Pivot({0.5f, 0}).AnchoredPosition({0, 0}).Size({0, 0});
    Picture(p, "White", Color::FromBytes(0, 0, 0, 200));
    p.Child("Text", [](TemplateBuilder& t) {
      t.Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f}).AnchoredPosition({0, 0}).Size({-40, -40});
      Text(t, "", 28, Color::White(), engine::Alignment::LowerLeft);
    });
  });
  b.With<LogReporter>();
  b.Do([](engine::Object& o) {
    if (engine::Object* t = o.FindChild("Panel/Text")) o.GetComponent<LogReporter>()->text = t->GetComponent<engine::UIText>();
  });
}

}  // namespace

void RegisterSettingTemplates() {
  engine::Templates::Register(UIType::SettingView.Path(), BuildSettings);
  // SettingView::CreateReporter instantiates the overlay by this same path, so the two strings
  // must stay equal.
  engine::Templates::Register("View/Reporter", BuildReporter);
}
