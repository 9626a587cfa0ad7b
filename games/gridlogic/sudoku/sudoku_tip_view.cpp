/*
 * Runs a two-page dialog by switching objects on and off: entering shows the first page,
 * continuing swaps to the second, and closing pops the view before it posts its two events. The
 * template's final step finds the page objects by path and stores them in the view, so the paths
 * must match the names given to the children.
 */
#include "games/gridlogic/sudoku/sudoku_tip_view.h"

#include "app/base/ui_event_center.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "games/kit/dialog_parts.h"

// Sets both pages and the close button each time, so a view left on its second page opens on the
// first again.
void SudokuTipView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
  if (tip1) tip1->SetActive(true);
  if (tip2) tip2->SetActive(false);
  if (okBtn) okBtn->SetActive(false);
}

void SudokuTipView::onContinue() {
  if (tip1) tip1->SetActive(false);
  if (tip2) tip2->SetActive(true);
  if (okBtn) okBtn->SetActive(true);
}

void SudokuTipView::OnClose() {
  UIPopSelf(UIType::SudokuTipView);
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Skip);
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
}

namespace {

using engine::Color;
using engine::TemplateBuilder;

const Color kInk = Color::FromBytes(71, 75, 79);

void Page(TemplateBuilder& b, const char* name, const char* key) {
  b.Child(name, [&](TemplateBuilder& page) {
    // The page stretches with the panel and the negative size insets it, so the text stays clear
    // of the buttons below.
    page.Anchors({0, 0}, {1, 1}).Size({-80, -300}).AnchoredPosition({0, 60});
    kit::DialogText(page, key, 50, kInk);
  });
}

}  // namespace

void SudokuTipView::RegisterTemplate() {
  engine::Templates::Register(UIType::SudokuTipView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<SudokuTipView>().Active(false);
    kit::DialogBackdrop(b);
    b.Child("Panel", [](TemplateBuilder& panel) {
      kit::DialogPanel(panel, {900, 760});
      Page(panel, "tip1", "str_sudoku_tip1");
      Page(panel, "tip2", "str_sudoku_tip2");
      // Both buttons share one position, which works because only one of them is visible at a
      // time.
      kit::DialogButton(panel, "btnContinue", {0, 120}, {380, 130}, Color::FromBytes(90, 170, 255),
                        {"str_Continue", 50, Color::White()}, &SudokuTipView::onContinue);
      kit::DialogButton(panel, "okBtn", {0, 120}, {380, 130}, Color::FromBytes(90, 200, 120),
                        {"str_OK", 50, Color::White()}, &SudokuTipView::OnClose);
    });
    b.Do([](engine::Object& o) {
      auto* view = o.GetComponent<SudokuTipView>();
      view->tip1 = o.FindChild("Panel/tip1");
      view->tip2 = o.FindChild("Panel/tip2");
      view->okBtn = o.FindChild("Panel/okBtn");
      // The continue button belongs to the first page.
      if (engine::Object* next = o.FindChild("Panel/btnContinue"); next && view->tip1) {
        // As a child of the first page, the button disappears when onContinue hides that page,
        // with no pointer of its own.
        next->SetParent(view->tip1, true);
      }
    });
  });
}
