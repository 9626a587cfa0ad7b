#include "games/gridlogic/sudoku/sudoku_tip_view.h"

#include "app/base/ui_event_center.h"
#include "app/locale/multi_text.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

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

void Label(TemplateBuilder& b, const char* key, float size, Color colour) {
  b.With<engine::UIText>([&](engine::UIText& text) {
    text.fontSize = size;
    text.color = colour;
    text.alignment = engine::Alignment::MiddleCenter;
    text.raycastTarget = false;
  });
  b.With<MultiText>([&](MultiText& multi) { multi.MultiKey = key; });
}

void Button(TemplateBuilder& b, const char* name, const char* key, engine::Vector2 position, Color colour,
            void (SudokuTipView::*handler)()) {
  b.Child(name, [&](TemplateBuilder& c) {
    c.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition(position).Size({380, 130});
    c.With<engine::UIImage>([&](engine::UIImage& i) {
      i.sprite = "RoundedRect";
      i.type = engine::ImageType::Sliced;
      i.color = colour;
    });
    c.With<engine::Button>().Do([handler](engine::Object& o) {
      auto* button = o.GetComponent<engine::Button>();
      auto* view = o.GetComponentInParent<SudokuTipView>();
      if (button == nullptr || view == nullptr) return;
      button->onClick.Add([h = view->HandleAs<SudokuTipView>(), handler] {
        if (SudokuTipView* v = h.Get()) (v->*handler)();
      });
    });
    c.Child("Text", [&](TemplateBuilder& t) {
      t.Stretch();
      Label(t, key, 50, Color::White());
    });
  });
}

void Page(TemplateBuilder& b, const char* name, const char* key) {
  b.Child(name, [&](TemplateBuilder& page) {
    page.Anchors({0, 0}, {1, 1}).Size({-80, -300}).AnchoredPosition({0, 60});
    Label(page, key, 50, kInk);
  });
}

}  // namespace

void SudokuTipView::RegisterTemplate() {
  engine::Templates::Register(UIType::SudokuTipView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<SudokuTipView>().Active(false);
    b.Child("Backdrop", [](TemplateBuilder& c) {
      c.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "White";
        i.color = Color::FromBytes(0, 0, 0, 140);
      });
    });
    b.Child("Panel", [](TemplateBuilder& panel) {
      panel.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({900, 760}).With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "RoundedRect";
        i.type = engine::ImageType::Sliced;
        i.color = Color::White();
      });
      Page(panel, "tip1", "str_sudoku_tip1");
      Page(panel, "tip2", "str_sudoku_tip2");
      Button(panel, "btnContinue", "str_Continue", {0, 120}, Color::FromBytes(90, 170, 255), &SudokuTipView::onContinue);
      Button(panel, "okBtn", "str_OK", {0, 120}, Color::FromBytes(90, 200, 120), &SudokuTipView::OnClose);
    });
    b.Do([](engine::Object& o) {
      auto* view = o.GetComponent<SudokuTipView>();
      view->tip1 = o.FindChild("Panel/tip1");
      view->tip2 = o.FindChild("Panel/tip2");
      view->okBtn = o.FindChild("Panel/okBtn");
      // The continue button belongs to the first page.
      if (engine::Object* next = o.FindChild("Panel/btnContinue"); next && view->tip1) {
        next->SetParent(view->tip1, true);
      }
    });
  });
}
