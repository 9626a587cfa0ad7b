// Compensation: a fixture answer from a loopback server grants once, handled ids are stored
// and not granted again after a restart, unknown types are passed over, bad answers are
// ignored, and only https (or loopback) addresses are asked.
#include "economy/rewards/compensation.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/views/base_view.h"
#include "app/views/context_manager.h"
#include "app/views/view_templates.h"
#include "engine/core/templates.h"
#include "data/content/net_manager.h"
#include "tests/data/content/loopback_server.h"
#include "tests/economy/economy_fixture.h"

namespace {

Bytes Body(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The manager under test runs on a bare host object, and its two outward hooks are replaced by
// recorders. Each test can then see whether the flow ended and whether the loading indicator is up
// without a real host view.
class CompensationTest : public EconomyFixture {
 protected:
  void SetUp() override {
    StartUp();
    // Stand-in dialogs: the rules only need views that can be stacked.
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    // Both dialog kinds share one bare BaseView layer, so the tests read the contexts on the stack
    // and never a widget.
    for (const UIType* type : {&UIType::CompensationCoinView, &UIType::CompensationNoAdsView}) {
      engine::Templates::Register(type->Path(), [](engine::TemplateBuilder& b) { b.Layer("UI").Stretch().With<BaseView>(); });
    }
    manager_ = engine::Object::Create("Host")->AddComponent<CompensationManager>();
    // Counted rather than flagged, so that closing twice for one answer would fail the checks for
    // exactly 1.
    manager_->closeHost = [this] { ++closed_; };
    manager_->showLoading = [this](bool shown) { loading_ = shown; };
  }
  // The address is set through the class, not through manager_, so it would outlive this test. The
  // address test makes its first request call without setting one and depends on this reset.
  void TearDown() override { CompensationManager::SetConfiguredUrl(""); }

  // Confirms the dialog on top as its OK control does: pays and calls back.
  bool ConfirmTop() {
    // The kind of dialog is found by casting the top context, and the result is false when neither
    // cast succeeds, including on an empty stack. Coins are paid here, before the claim callback
    // runs, and a no-adverts grant adds no coins. A balance that rises by exactly 100 therefore
    // also shows that the callback does not pay a second time.
    BaseContext* top = ContextManager::Instance().PeekContext();
    if (auto* coins = dynamic_cast<CompensationViewContext*>(top)) {
      Player().AddCoin(coins->compensation.num, CoinChangeType::compensation, true, 0);
      // The grant and the callback are copied out before Pop, because afterwards the context
      // behind `top` may be gone. Calling back after the pop also means that whatever the callback
      // does to the stack happens with this dialog already off it.
      auto grant = coins->compensation;
      auto claim = coins->onClaim;
      ContextManager::Instance().Pop(UIType::CompensationCoinView, true);
      claim(grant);
      return true;
    }
    if (auto* noads = dynamic_cast<CompensationNoAdsViewContext*>(top)) {
      auto grant = noads->compensation;
      auto claim = noads->onClaim;
      ContextManager::Instance().Pop(UIType::CompensationNoAdsView, true);
      claim(grant);
      return true;
    }
    return false;
  }

  CompensationManager* manager_ = nullptr;
  int closed_ = 0;
  bool loading_ = false;
};

// The two grants differ in id and in kind, so the order of handling can be read from the stored
// ids: coins first gives 7, then no adverts gives 7|8.
constexpr const char* kAnswer =
    R"({"code":200,"data":[{"id":7,"num":100,"type":"coins"},{"id":8,"num":0,"type":"noads"}]})";

TEST_F(CompensationTest, ALoopbackAnswerGrantsOnceAndSurvivesARestart) {
  int asked = 0;
  LoopbackServer server([&](const LoopbackServer::Request&) {
    ++asked;
    return LoopbackServer::Response{200, kAnswer};
  });
  CompensationManager::SetConfiguredUrl(server.Url("/compensation"));
  manager_->onCompensation();
  // Checked before the first Step, so the indicator has to come up within the onCompensation call
  // itself and not when the answer arrives.
  EXPECT_TRUE(loading_);
  // The request completes only as the runtime is stepped, so the loop steps and sleeps until a
  // dialog appears. The bound of 2000 rounds at 2 ms, at least 4 seconds in all, turns a lost
  // answer into failed checks instead of a hang.
  for (int i = 0; i < 2000 && ContextManager::Instance().PeekContext() == nullptr; ++i) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(loading_);
  EXPECT_EQ(asked, 1);
  const int before = Player().GetCoin();
  ASSERT_TRUE(ConfirmTop());  // 100 coins
  // This succeeds only if a second dialog is on top once the first has been claimed. The host must
  // close once for the whole answer, not once per grant, hence the 1 expected below.
  ASSERT_TRUE(ConfirmTop());  // no adverts
  EXPECT_EQ(Player().GetCoin(), before + 100);
  EXPECT_EQ(prefs_->GetText("compensation"), "7|8");
  EXPECT_EQ(closed_, 1);
  const auto added = Sent("gameplay_AddCoin");
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added.back(), (SentParams{{"number", "100"}, {"from", "compensation"}}));

  // A restart and the same answer again: nothing to show.
  Restart();
  // The answer is handed straight to the manager, so this half depends on the stored ids alone and
  // not on the server.
  manager_->OnResponse("", Body(kAnswer));
  EXPECT_EQ(ContextManager::Instance().PeekContext(), nullptr);
  EXPECT_EQ(Player().GetCoin(), before + 100);
}

TEST_F(CompensationTest, OnlyGrantsNotTakenYetAreShown) {
  // Marks the coins grant as handled beforehand. The no-adverts dialog must then come up first,
  // and its id must be appended to the stored 7 instead of replacing it.
  prefs_->SetText("compensation", "7");
  manager_->OnResponse("", Body(kAnswer));
  auto* top = dynamic_cast<CompensationNoAdsViewContext*>(ContextManager::Instance().PeekContext());
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(ConfirmTop());
  EXPECT_EQ(prefs_->GetText("compensation"), "7|8");
  EXPECT_EQ(closed_, 1);
}

TEST_F(CompensationTest, AGrantOfAnUnknownTypeDoesNotHoldBackTheOthers) {
  // The unknown kind stands first in the list, so handling that stopped at it would never reach
  // grant 2.
  manager_->OnResponse("", Body(R"({"code":200,"data":[{"id":1,"num":5,"type":"gems"},{"id":2,"num":40,"type":"coins"}]})"));
  auto* top = dynamic_cast<CompensationViewContext*>(ContextManager::Instance().PeekContext());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->compensation.id, 2);
  ASSERT_TRUE(ConfirmTop());
  EXPECT_EQ(prefs_->GetText("compensation"), "2");  // the unknown one stays unhandled
  EXPECT_EQ(closed_, 1);
}

TEST_F(CompensationTest, AnswersThatAreNotGrantsChangeNothing) {
  // Each text fails in one way: not JSON, no code, a code other than 200, an empty list, and an id
  // that is not a number. One manager takes them all in turn, so state left by one answer would
  // show up in the next.
  for (const char* answer : {"not json", R"({"data":[{"id":1,"num":5,"type":"coins"}]})",
                             R"({"code":500,"data":[{"id":1,"num":5,"type":"coins"}]})", R"({"code":200,"data":[]})",
                             R"({"code":200,"data":[{"id":"x","num":5,"type":"coins"}]})"}) {
    manager_->OnResponse("", Body(answer));
    EXPECT_EQ(ContextManager::Instance().PeekContext(), nullptr) << answer;
  }
  EXPECT_EQ(prefs_->GetText("compensation"), "");
  EXPECT_EQ(closed_, 0);
}

TEST_F(CompensationTest, OnlyHttpsOrLoopbackServersAreAsked) {
  // The scheme is matched without regard to case, and plain http passes only for a loopback host.
  // The host must match as a whole: 127.0.0.1.example merely begins like the loopback address and
  // is refused. A scheme with no host after it is refused too.
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {{"https://grants.example/api", true}, {"HTTPS://grants.example/api", true},
               {"http://grants.example/api", false}, {"http://127.0.0.1:8080/c", true},
               {"http://localhost/c", true},          {"http://127.0.0.1.example/c", false},
               {"ftp://grants.example", false},       {"https://", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(CompensationManager::IsAllowedUrl(c.url), c.allowed) << c.url;
  // None configured: no request, no loading indicator.
  manager_->onCompensation();
  EXPECT_FALSE(loading_);
  CompensationManager::SetConfiguredUrl("http://grants.example/api");
  manager_->onCompensation();
  EXPECT_FALSE(loading_);
  EXPECT_EQ(NetManager::Instance()->PendingCount(), 0);
}

}  // namespace
