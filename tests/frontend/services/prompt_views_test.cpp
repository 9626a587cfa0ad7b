// The rating, follow and suggestion prompts, and the dialog-queue entries of the play-time and
// follow logics.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "frontend/dialogs/dialog_logic.h"
#include "services/playtime/facebook_follow_logic.h"
#include "services/playtime/game_play_time_logic.h"
#include "frontend/services/play_time_dialogs.h"
#include "frontend/services/prompt_views.h"
#include "tests/frontend/services/views_fixture.h"

namespace {

// Prompts are opened the way the game opens them, by pushing a context, and then found again by
// the object name of their UIType.
class PromptViewsTest : public ViewsFixture {
 protected:
  template <class V>
  V* Open(std::shared_ptr<BaseContext> context) {
    // The type is taken first, because the context pointer may be empty once it has been moved
    // into Push.
    const UIType& type = context->ViewType();
    ContextManager::Instance().Push(std::move(context));
    // The view is looked up after two frames; the result is null when no object bears the name or
    // it lacks the component V.
    Frames(2);
    engine::Object* o = engine::Object::Find(type.Name());
    return o ? o->GetComponent<V>() : nullptr;
  }
  bool IsOpen(const UIType& type) { return ContextManager::Instance().FindContext(type) != nullptr; }

  // Keeps events whose name begins with POPUP_ and joins name and first parameter, so
  // POPUP_havingfun with click and close becomes "POPUP_havingfun click=close". A POPUP_ event
  // without parameters makes at(0) throw, which fails the test instead of passing unnoticed.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> out;
    for (const auto& e : events_) {
      if (e.name.rfind("POPUP_", 0) == 0) out.push_back(e.name + " " + e.params.at(0).first + "=" + e.params.at(0).second);
    }
    return out;
  }
};

TEST_F(PromptViewsTest, NotReallySendsBothEventsAndRestartsThePromptTime) {
  // The fixture starts this time at 0, so a non-zero value is needed for the reset to show.
  GameData::SetSingleGamePlayTime(950);
  auto* view = Open<HavingFunView>(std::make_shared<HavingFunViewContext>());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->object().IsActiveSelf());
  view->OnBtnNotReallyClicked();
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"POPUP_havingfun click=not really", "POPUP_havingfun click=close"}));
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);
  EXPECT_FALSE(IsOpen(UIType::HavingFunView));
  EXPECT_FALSE(GameData::IsRateus());
}

TEST_F(PromptViewsTest, RateButtonsStoreTheChoiceAndCloseTheirPrompt) {
  struct Case {
    const UIType* type;
    std::function<void()> rate;
  };
  GameData::SetSingleGamePlayTime(950);
  auto* fun = Open<HavingFunView>(std::make_shared<HavingFunViewContext>());
  ASSERT_NE(fun, nullptr);
  fun->OnBtnRateusClicked();
  EXPECT_TRUE(GameData::IsRateus());
  EXPECT_EQ(GameData::SingleGamePlayTime(), 0);
  EXPECT_FALSE(IsOpen(UIType::HavingFunView));

  auto* rate = Open<RateusView>(std::make_shared<RateusViewContext>());
  ASSERT_NE(rate, nullptr);
  rate->OnBtnCloseClicked();
  EXPECT_FALSE(IsOpen(UIType::RateusView));
  rate = Open<RateusView>(std::make_shared<RateusViewContext>());
  rate->OnBtnRateusClicked();
  // The list has gathered since the start of the test, so the exact match also shows that the rate
  // button of the first prompt sent no POPUP_ event.
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"POPUP_rateus click=rate", "POPUP_rateus click=close",
                                                "POPUP_rateus click=rate"}));
  EXPECT_TRUE(urls->opened.empty());  // rating opens no store page
  Seconds(1);
  EXPECT_FALSE(rate->object().IsActiveSelf());  // hidden once its exit animation ran
}

TEST_F(PromptViewsTest, TheFollowPromptOpensThePageOnceAndIsShownOncePerInstallation) {
  // The page id is static and outlives the test, so it is set before the queue asks for it and
  // cleared at the end.
  FacebookFollowLogic::pageId = "4242";
  InitStore(Catalogue({Game("FLOW", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10)}));
  // Completes 91 levels: i from 0 to 89 fills the pairs 0/0 to 8/9, and i = 90 adds 9/0.
  for (int i = 0; i < 91; ++i) GameData::SetLevelCompleted(GameType::FLOW, i / 10, i % 10);
  SceneManager::activeSceneName = "FlowScene";
  DialogLogic::Instance()->Initialize({DialogLogic::Entry(PlayTimeDialogs::FacebookFollow())});
  ASSERT_TRUE(DialogLogic::Instance()->IsNeedShow());
  DialogLogic::Instance()->DisplayDialog();
  Frames(2);
  engine::Object* o = engine::Object::Find(UIType::FaceboolFollowView.Name());
  ASSERT_NE(o, nullptr);
  auto* view = o->GetComponent<FaceboolFollowView>();
  view->onLikeClicked();
  view->onLikeClicked();
  // Two clicks on the same open prompt give one address, built from the page id set above.
  EXPECT_EQ(urls->opened, std::vector<std::string>{"fb://page/4242"});
  EXPECT_TRUE(IsOpen(UIType::FaceboolFollowView));  // the prompt stays open
  // The entry has had its showing, so the queue no longer asks for it even while the prompt is
  // still on the stack.
  EXPECT_FALSE(DialogLogic::Instance()->IsNeedShow());
  view->onCloseClicked();
  Seconds(1);
  EXPECT_FALSE(IsOpen(UIType::FaceboolFollowView));
  EXPECT_EQ(engine::Object::Find(UIType::FaceboolFollowView.Name()), nullptr);  // a fresh copy next time
  FacebookFollowLogic::pageId.clear();
}

TEST_F(PromptViewsTest, ThePlayTimeEntryHoldsTheQueueOnlyInAGameSceneAndOpensNothing) {
  DialogLogic::Instance()->Initialize({DialogLogic::Entry(PlayTimeDialogs::GamePlayTime())});
  // Joining the queue starts the play-time counter.
  ASSERT_NE(engine::Object::FindFirstComponent<GamePlayTimeLogic>(), nullptr);
  // 1.1 s is 33 frames, just past one whole second, so the counter must stand at exactly 1.
  Seconds(1.1f);
  EXPECT_EQ(GamePlayTimeLogic::SingleTime(), 1);
  // The play time stays the same for both checks below; the scene name alone changes the answer.
  GameData::SetSingleGamePlayTime(900);
  SceneManager::activeSceneName = "Home";
  EXPECT_FALSE(DialogLogic::Instance()->IsNeedShow());
  SceneManager::activeSceneName = "PlumberScene";
  EXPECT_TRUE(DialogLogic::Instance()->IsNeedShow());
  DialogLogic::Instance()->DisplayDialog();
  Frames(2);
  // The entry was displayed, yet no context was pushed.
  EXPECT_EQ(ContextManager::Instance().PeekContext(), nullptr);
}

TEST_F(PromptViewsTest, TheSuggestionFormTicksItsBoxesAndSendsNothing) {
  auto* view = Open<UserSuggestionView>(std::make_shared<UserSuggestionViewContext>());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->sug1 && view->sug4 && view->suggestionText);
  view->sug3->SetIsOn(true);
  // Each box shows its own tick: setting the third leaves the first unticked.
  EXPECT_TRUE(view->sug3->object().FindChild("Box/Check")->IsActiveSelf());
  EXPECT_FALSE(view->sug1->object().FindChild("Box/Check")->IsActiveSelf());
  // Only the difference across the submit matters, so events sent while the form opened do not
  // disturb the check.
  const std::size_t sent = events_.size();
  view->onSubmitClicked();
  EXPECT_EQ(events_.size(), sent);
  EXPECT_TRUE(urls->opened.empty());
  EXPECT_TRUE(IsOpen(UIType::UserSuggestionView));
  view->onCloseClicked();
  EXPECT_FALSE(IsOpen(UIType::UserSuggestionView));
}

}  // namespace
