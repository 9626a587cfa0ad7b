/*
 * Builds the object trees of the two unlock dialogs and registers them under their UIType paths.
 * One function template lays out both, since they differ in the view component and in the method
 * behind the coin button. Clicks go straight to methods of that component. A last step finds the
 * children by path and stores them in the view's handles, through which the view later fills texts
 * and shows or hides buttons.
 */
#include <string>

#include "app/views/view_templates.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "frontend/dialogs/front_templates.h"
#include "frontend/unlock/unlock_views.h"

namespace {

using engine::Color;
using engine::TemplateBuilder;
using front_ui::Picture;
using front_ui::Place;
using front_ui::Text;

const Color kMuted = Color::FromBytes(150, 155, 165);

// The dialog of either view V: the icon, the name, the explanation, the coin and video buttons
// in one row, the trial entry below them, and the close button.
template <class V>
void BuildUnlockView(TemplateBuilder& b, void (V::*unlock)(), const char* enterKey) {
  // The dialog is built inactive; the view's OnEnter switches it on and OnExitAnimEnd switches it
  // off again.
  b.Layer("UI").Stretch().template With<V>().Active(false);
  front_ui::DialogFrame(b, {900, 1120}, [&](TemplateBuilder& p) {
    p.Child("IconBack", [](TemplateBuilder& c) {
      Place(c, {0.5f, 1}, {0, -80}, {280, 280});
      Picture(c, "RoundedRect", front_ui::kGreen);
      c.Child("icon", [](TemplateBuilder& i) {
        Place(i, {0.5f, 0.5f}, {0, 0}, {200, 200});
        Picture(i, "", Color::White());
      });
      c.Child("Lock", [](TemplateBuilder& i) {
        Place(i, {1, 0}, {30, -30}, {110, 110});
        Picture(i, "Lock", front_ui::kInk);
      });
    });
    front_ui::InkText(p, "txtGameName", {0.5f, 1}, {0, -400}, {820, 100}, "", 64);
    front_ui::InkText(p, "txtUnlockLevel", {0.5f, 1}, {0, -510}, {800, 180}, "", 44);
    p.Child("Row", [&](TemplateBuilder& row) {
      Place(row, {0.5f, 0}, {0, 250}, {800, 150});
      row.Child("unlockObject", [&](TemplateBuilder& c) {
        // Centred in the 800-wide row, the button covers x -392.5 to -129.5, and btnVideo mirrors
        // it on the right. PlaceUnlockButton writes the same -261 and 263 in code, so a change
        // here must be made there too.
        c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).AnchoredPosition({-261, 0}).Size({263, 140});
        Picture(c, "RoundedRect", front_ui::kGold, true);
        // The method pointer is captured by value because the click comes long after this build
        // function has returned.
        front_ui::OnClick<V>(c, [unlock](V& v) { (v.*unlock)(); });
        c.Child("Coin", [](TemplateBuilder& i) {
          Place(i, {0, 0.5f}, {16, 0}, {84, 84});
          Picture(i, "Coin", Color::White());
        });
        c.Child("txtUnlockCoin", [](TemplateBuilder& t) {
          // The text stretches with its button: 263 - 114 leaves it 149 units, and 249 when
          // PlaceUnlockButton widens the button to 363 at a trial's end.
          t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({104, 0}).Size({-114, 0});
          Text(t, "0", 54, Color::White(), engine::Alignment::MiddleLeft);
        });
      });
      row.Child("btnVideo", [&](TemplateBuilder& c) {
        c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).AnchoredPosition({261, 0}).Size({263, 140});
        Picture(c, "RoundedRect", front_ui::kGreen, true);
        front_ui::OnClick<V>(c, [](V& v) { v.OnBtnWatchVideoClicked(); });
        c.Child("Play", [](TemplateBuilder& i) {
          Place(i, {0, 0.5f}, {20, 0}, {64, 64});
          Picture(i, "Play", Color::White());
        });
        c.Child("txtBtnVideo", [](TemplateBuilder& t) {
          t.Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).AnchoredPosition({90, 0}).Size({-100, 0});
          Text(t, "", 48, Color::White(), engine::Alignment::MiddleLeft);
          // The caption is translated, so its length varies while its box stays 263 - 100 = 163
          // wide.
          t.Do([](engine::Object& o) { o.GetComponent<engine::UIText>()->ShrinkToFit(0.4f); });
        });
      });
    });
    p.Child("btnEnter", [&](TemplateBuilder& c) {
      Place(c, {0.5f, 0}, {0, 80}, {520, 120});
      front_ui::CaptionButton<V>(c, enterKey, front_ui::kBlue, [](V& v) { v.OnBtnEnterClicked(); });
    });
    p.Child("btnClose", [](TemplateBuilder& c) {
      Place(c, {1, 1}, {-30, -30}, {90, 90});
      Picture(c, "Cross", kMuted, true);
      front_ui::OnClick<V>(c, [](V& v) { v.OnBtnCloseClicked(); });
    });
  });
  ViewTemplates::AddViewAnimation(b);
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<V>();
    // The paths repeat the child names used above. A child renamed on one side alone leaves its
    // handle unset without an error, and the view then skips that widget.
    auto find = [&](const char* path) { return o.FindChild(std::string("Content/Panel/") + path); };
    if (engine::Object* c = find("txtGameName")) view->txtGameName = c->GetComponent<engine::UIText>();
    if (engine::Object* c = find("txtUnlockLevel")) view->txtUnlockLevel = c->GetComponent<engine::UIText>();
    if (engine::Object* c = find("Row/unlockObject")) view->unlockObject = c->handle();
    if (engine::Object* c = find("Row/unlockObject/txtUnlockCoin")) view->txtUnlockCoin = c->GetComponent<engine::UIText>();
    if (engine::Object* c = find("Row/btnVideo")) view->btnVideo = c->handle();
    if (engine::Object* c = find("Row/btnVideo/txtBtnVideo")) view->txtBtnVideo = c->GetComponent<engine::UIText>();
    if (engine::Object* c = find("btnEnter")) view->btnEnter = c->handle();
    if (engine::Object* c = find("IconBack")) view->iconBack = c->GetComponent<engine::UIImage>();
    if (engine::Object* c = find("IconBack/icon")) view->icon = c->GetComponent<engine::UIImage>();
  });
}

}  // namespace

// The two views name their unlock methods differently, so each registration passes its own as a
// pointer.
void RegisterUnlockTemplates() {
  engine::Templates::Register(UIType::UnLockGameView.Path(), [](TemplateBuilder& b) {
    BuildUnlockView<UnLockGameView>(b, &UnLockGameView::OnBtnUnlockGameClicked, "str_play");
  });
  engine::Templates::Register(UIType::UnLockSectionView.Path(), [](TemplateBuilder& b) {
    BuildUnlockView<UnLockSectionView>(b, &UnLockSectionView::OnBtnUnlockSectionClicked, "str_play");
  });
}
