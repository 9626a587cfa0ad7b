#include "games/linelink/flow/flow_unfill_tip_view.h"

#include <memory>

#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "data/player/prefs_store.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void FlowUnfillTipView::Show() {
  if (PrefsStore::GetOrDefault<int>(kShowTipKey, 1) == 1) {
    ContextManager::Instance().Push(std::make_shared<FlowUnfillTipViewContext>());
  }
}

void FlowUnfillTipView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
}

void FlowUnfillTipView::OnClose() { UIPopSelf(UIType::FlowUnfillTipView); }

void FlowUnfillTipView::OnNoPrompt() {
  UIPopSelf(UIType::FlowUnfillTipView);
  PrefsStore::Set<int>(kShowTipKey, 0);
}

namespace {

using engine::Color;
using engine::TemplateBuilder;

void Label(TemplateBuilder& b, const char* key, float size, Color colour) {
  b.With<engine::UIText>([&](engine::UIText& text) {
    text.fontSize = size;
    text.color = colour;
    text.alignment = engine::Alignment::MiddleCenter;
    text.raycastTarget = false;
  });
  b.With<MultiText>([&](MultiText& multi) { multi.MultiKey = key; });
}

void ButtonTo(TemplateBuilder& b, void (FlowUnfillTipView::*handler)()) {
  b.With<engine::Button>().Do([handler](engine::Object& o) {
    auto* button = o.GetComponent<engine::Button>();
    auto* view = o.GetComponentInParent<FlowUnfillTipView>();
    if (button == nullptr || view == nullptr) return;
    button->onClick.Add([h = view->HandleAs<FlowUnfillTipView>(), handler] {
      if (FlowUnfillTipView* v = h.Get()) (v->*handler)();
    });
  });
}

}  // namespace

void FlowUnfillTipView::RegisterTemplate() {
  engine::Templates::Register(UIType::FlowUnfillTipView.Path(), [](TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<FlowUnfillTipView>().Active(false);
    b.Child("Backdrop", [](TemplateBuilder& c) {
      c.Stretch().With<engine::UIImage>([](engine::UIImage& i) {
        i.sprite = "White";
        i.color = Color::FromBytes(0, 0, 0, 140);
      });
    });
    b.Child("Content", [](TemplateBuilder& content) {
      content.Stretch();
      content.Child("Panel", [](TemplateBuilder& panel) {
        panel.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({880, 700}).With<engine::UIImage>([](engine::UIImage& i) {
          i.sprite = "RoundedRect";
          i.type = engine::ImageType::Sliced;
          i.color = Color::White();
        });
        panel.Child("Icon", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 1}, {0.5f, 1}).AnchoredPosition({0, -130}).Size({150, 150});
          c.With<engine::UIImage>([](engine::UIImage& i) {
            i.sprite = "Question";
            i.color = Color::FromBytes(90, 170, 255);
            i.raycastTarget = false;
          });
        });
        panel.Child("txtTip", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, 40}).Size({760, 240});
          Label(c, "str_flow_unfill_tip", 50, Color::FromBytes(71, 75, 79));
        });
        panel.Child("btnClose", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition({190, 110}).Size({340, 130});
          c.With<engine::UIImage>([](engine::UIImage& i) {
            i.sprite = "RoundedRect";
            i.type = engine::ImageType::Sliced;
            i.color = Color::FromBytes(90, 200, 120);
          });
          ButtonTo(c, &FlowUnfillTipView::OnClose);
          c.Child("Text", [](TemplateBuilder& t) { t.Stretch(); Label(t, "str_OK", 52, Color::White()); });
        });
        panel.Child("btnNoPrompt", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 0}, {0.5f, 0}).AnchoredPosition({-190, 110}).Size({340, 130});
          c.With<engine::UIImage>([](engine::UIImage& i) {
            i.sprite = "RoundedRect";
            i.type = engine::ImageType::Sliced;
            i.color = Color::FromBytes(200, 200, 205);
          });
          ButtonTo(c, &FlowUnfillTipView::OnNoPrompt);
          c.Child("Text", [](TemplateBuilder& t) { t.Stretch(); Label(t, "str_flow_no_prompt", 40, Color::FromBytes(71, 75, 79)); });
        });
      });
    });
  });
}
