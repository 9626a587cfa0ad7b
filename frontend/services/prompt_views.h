// The prompts: "having fun?" and "rate us" (rating), the social follow invitation and the
// suggestion form. Each is a dialog of its own view type; the rating and suggestion prompts
// are opened only by a caller that pushes their contexts, the follow prompt by its logic.
#pragma once

#include <memory>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

class HavingFunViewContext : public BaseContext {
 public:
  HavingFunViewContext() : BaseContext(UIType::HavingFunView) {}
};

class RateusViewContext : public BaseContext {
 public:
  RateusViewContext() : BaseContext(UIType::RateusView) {}
};

class FaceboolFollowViewContext : public BaseContext {
 public:
  FaceboolFollowViewContext() : BaseContext(UIType::FaceboolFollowView) {}
  bool likeClicked = false;
};

class UserSuggestionViewContext : public BaseContext {
 public:
  UserSuggestionViewContext() : BaseContext(UIType::UserSuggestionView) {}
};

// Shows itself on enter and hides once its exit animation has run.
class PromptView : public AnimateView {
 public:
  void OnEnter(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
};

class HavingFunView : public PromptView {
 public:
  void OnBtnNotReallyClicked();
  void OnBtnCloseClicked();
  void OnBtnRateusClicked();
};

class RateusView : public PromptView {
 public:
  void OnBtnRateusClicked();
  void OnBtnCloseClicked();
};

class FaceboolFollowView : public AnimateView {
 public:
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void onCloseClicked();
  void onLikeClicked();

  std::shared_ptr<FaceboolFollowViewContext> faceboolFollowContext;
};

class UserSuggestionView : public PromptView {
 public:
  engine::Handle<engine::Toggle> sug1;
  engine::Handle<engine::Toggle> sug2;
  engine::Handle<engine::Toggle> sug3;
  engine::Handle<engine::Toggle> sug4;
  engine::Handle<engine::InputField> suggestionText;

  // The form sends nothing.
  void onSubmitClicked() {}
  void onCloseClicked();
};
