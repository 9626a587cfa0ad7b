/*
 * Opens, builds and closes a dialog with a text and two buttons. Show reads a stored flag and
 * pushes a context for the view, OnEnter makes the view visible, and either button ends the dialog
 * through UIPopSelf with the view's own type. RegisterTemplate supplies the object tree that
 * carries the view and binds the buttons to its methods, so it belongs before the first Show.
 */
#include "games/linelink/flow/flow_unfill_tip_view.h"

#include <memory>

#include "app/views/context_manager.h"
#include "data/player/prefs_store.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "games/kit/dialog_parts.h"

void FlowUnfillTipView::Show() {
  // A key that was never stored reads as 1, so the tip shows until OnNoPrompt stores 0.
  if (PrefsStore::GetOrDefault<int>(kShowTipKey, 1) == 1) {
    ContextManager::Instance().Push(std::make_shared<FlowUnfillTipViewContext>());
  }
}

void FlowUnfillTipView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
}

void FlowUnfillTipView::OnClose() { UIPopSelf(UIType::FlowUnfillTipView); }

// Closes as OnClose does, and also stores the 0 that makes later Show calls do nothing.
void FlowUnfillTipView::OnNoPrompt() {
  UIPopSelf(UIType::FlowUnfillTipView);
  PrefsStore::Set<int>(kShowTipKey, 0);
}

namespace {

using engine::Color;
using engine::TemplateBuilder;

const Color kInk = Color::FromBytes(71, 75, 79);

}  // namespace

void FlowUnfillTipView::RegisterTemplate() {
  engine::Templates::Register(UIType::FlowUnfillTipView.Path(), [](TemplateBuilder& b) {
    // The tree starts inactive and stays so until OnEnter calls SetActive(true).
    b.Layer("UI").Stretch().With<FlowUnfillTipView>().Active(false);
    kit::DialogBackdrop(b);
    b.Child("Content", [](TemplateBuilder& content) {
      content.Stretch();
      content.Child("Panel", [](TemplateBuilder& panel) {
        kit::DialogPanel(panel, {880, 700});
        panel.Child("Icon", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 1}, {0.5f, 1}).AnchoredPosition({0, -130}).Size({150, 150});
          c.With<engine::UIImage>([](engine::UIImage& i) {
            i.sprite = "Question";
            i.color = Color::FromBytes(90, 170, 255);
            // The icon is decoration and takes no pointer hits.
            i.raycastTarget = false;
          });
        });
        panel.Child("txtTip", [](TemplateBuilder& c) {
          c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).AnchoredPosition({0, 40}).Size({760, 240});
          kit::DialogText(c, "str_flow_unfill_tip", 50, kInk);
        });
        kit::DialogButton(panel, "btnClose", {190, 110}, {340, 130}, Color::FromBytes(90, 200, 120),
                          {"str_OK", 52, Color::White()}, &FlowUnfillTipView::OnClose);
        kit::DialogButton(panel, "btnNoPrompt", {-190, 110}, {340, 130}, Color::FromBytes(200, 200, 205),
                          {"str_flow_no_prompt", 40, kInk}, &FlowUnfillTipView::OnNoPrompt);
      });
    });
  });
}
