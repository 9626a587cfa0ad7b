/*
 * Handles the clicks in the prompts: a rating click logs an event, informs the play-time logic and
 * pops its view. The follow prompt keeps its state in its context and destroys itself on exit.
 */
#include "frontend/services/prompt_views.h"

#include "services/analytics/analytics_manager.h"
#include "services/playtime/facebook_follow_logic.h"
#include "services/playtime/game_play_time_logic.h"

void PromptView::OnEnter(BaseContext* context) {
  // Prompts are built hidden, so the object is switched on before the base class enters.
  SetActive(true);
  AnimateView::OnEnter(context);
}

void PromptView::OnExitAnimEnd(BaseContext* /*context*/) { SetActive(false); }

// ---- rating ----

void HavingFunView::OnBtnNotReallyClicked() {
  // Goes on through the close handler, so one click logs two events, "not really" and then
  // "close".
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_havingfun, "click", "not really");
  OnBtnCloseClicked();
}

void HavingFunView::OnBtnCloseClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_havingfun, "click", "close");
  GamePlayTimeLogic::Instance()->ResetSingleGamePlayTime();
  UIPopSelf(UIType::HavingFunView);
}

void HavingFunView::OnBtnRateusClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_rateus, "click", "rate");
  GamePlayTimeLogic::Instance()->DoRateUs();
  UIPopSelf(UIType::HavingFunView);
}

void RateusView::OnBtnRateusClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_rateus, "click", "rate");
  GamePlayTimeLogic::Instance()->DoRateUs();
  UIPopSelf(UIType::RateusView);
}

void RateusView::OnBtnCloseClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_rateus, "click", "close");
  GamePlayTimeLogic::Instance()->ResetSingleGamePlayTime();
  UIPopSelf(UIType::RateusView);
}

// ---- follow ----

void FaceboolFollowView::OnEnter(BaseContext* context) {
  // A context of another type gives null, and then onLikeClicked does nothing.
  faceboolFollowContext = std::dynamic_pointer_cast<FaceboolFollowViewContext>(BaseContext::Share(context));
  AnimateView::OnEnter(context);
}

void FaceboolFollowView::OnExit(BaseContext* context) {
  AnimateView::OnExit(context);
  DestroySelf();
}

void FaceboolFollowView::onCloseClicked() { UIPopSelf(UIType::FaceboolFollowView); }

void FaceboolFollowView::onLikeClicked() {
  // The flag lives in the context, so the page opens once per context. The prompt stays open
  // afterwards.
  if (!faceboolFollowContext || faceboolFollowContext->likeClicked) return;
  FacebookFollowLogic::LikeFacebookPage(FacebookFollowLogic::pageId);
  faceboolFollowContext->likeClicked = true;
}

// ---- suggestion ----

void UserSuggestionView::onCloseClicked() { UIPopSelf(UIType::UserSuggestionView); }
