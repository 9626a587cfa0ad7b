// Fly-coins: the burst size by amount, the order and times of the coin callbacks, the sounds,
// the overlay's own counter, the single sprite, and the coin widget's pulses.
#include <string>
#include <vector>

#include "app/audio/audio_manager.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/ui/rect_layout.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "tests/frontend/economy/economy_views_fixture.h"

namespace {

using CoinType = FlyPanelController::CoinType;
using Level = FlyPanelController::PanelLevel;

// Drives the flying-coin overlay and the coin widget through simulated frames and checks what a
// player would see and when. The plain tables at the top need no runtime. Most overlay tests hand
// a recorder to the burst, which appends one Arrival per callback with the clock's time; they step
// until the first arrival or until the overlay has gone, then compare what was recorded with the
// sum of the animation's stages. The widget tests step frames and read the label, the icon's scale
// and the pulse directly.
struct Arrival {
  CoinType type;
  // The spread of the whole burst as the callback reports it, not this coin's own delay: in a
  // ten-coin burst all ten arrivals carry 0.9.
  float animTime;
  // The clock when the callback ran. Callbacks run inside a step, so this can differ from a
  // computed time by a frame or so.
  float at;
};

// One frame of the fixed clock, and a little slack for sums of float steps.
constexpr float kFrame = 1.0f / 30.0f + 1e-4f;

// Both limits belong to the smaller burst: 100 is still Level_1 and 1000 still Level_2, while one
// more moves up a level. Zero gets Level_1 too.
TEST(FlyLevelByNumber, ChoosesTheBurstByAmount) {
  const struct {
    int number;
    Level level;
  } cases[] = {{0, Level::Level_1},    {1, Level::Level_1},    {100, Level::Level_1}, {101, Level::Level_2},
               {1000, Level::Level_2}, {1001, Level::Level_3}, {50000, Level::Level_3}};
  for (const auto& c : cases) {
    EXPECT_EQ(FlyPanelController::getFlyLevelByNumber(c.number), c.level) << c.number;
  }
}

TEST(GoldInfoPulses, CountsOnePulsePerStartedTenthInSinglePrecision) {
  const struct {
    float animTime;
    int pulses;
  } cases[] = {{0.0f, 0}, {0.05f, 1}, {0.1f, 1}, {0.2f, 2}, {0.25f, 3}, {0.3f, 4}, {0.9f, 10}};
  for (const auto& c : cases) EXPECT_EQ(GoldInfoUI::PulseCount(c.animTime), c.pulses) << c.animTime;
}

class FlyCoinsTest : public EconomyViewsTest {
 protected:
  using EconomyViewsTest::EconomyViewsTest;

  // The callback captures the fixture and appends to `arrivals`, so it must not run once the test
  // object has gone. The order in the vector is the order of the calls.
  FlyPanelController::CoinCallback Recorder() {
    return [this](CoinType type, float animTime) { arrivals.push_back({type, animTime, Now()}); };
  }
  // Steps until no overlay is left, at most `seconds`.
  void RunOut(double seconds = 6) {
    // The limit keeps a stuck overlay from hanging the test: 6 seconds are about 180 steps.
    // Reaching it is not reported here, so a test that needs the overlay gone has to check that
    // itself.
    for (double t = 0; t < seconds && engine::Object::FindFirstComponent<FlyPanelController>() != nullptr;
         t += 1.0 / 30) {
      runtime.Step();
    }
  }

  std::vector<Arrival> arrivals;
};

TEST_F(FlyCoinsTest, TenCoinsArriveFirstNormalLastAtTheirTimes) {
  const float start = Now();
  FlyPanelController* fly = FlyPanelController::showFlyAnim({-1, -2, 0}, {-1, 0, 0}, {2, 4, 0}, 500, Recorder());
  ASSERT_NE(fly, nullptr);
  // An amount of 500 falls in Level_2, a burst of ten coins here; the counts and times below all
  // rest on that ten.
  ASSERT_EQ(fly->CoinsOf(Level::Level_2).size(), 10u);
  RunOut();

  ASSERT_EQ(arrivals.size(), 10u);
  EXPECT_EQ(arrivals.front().type, CoinType::First);
  for (size_t i = 1; i < 9; ++i) EXPECT_EQ(arrivals[i].type, CoinType::Normal) << i;
  EXPECT_EQ(arrivals.back().type, CoinType::Last);
  for (const Arrival& a : arrivals) EXPECT_FLOAT_EQ(a.animTime, 0.9f);

  // Jumps: 9 x 0.02 + 0.5 + 0.1; then the first flight of 0.6 s, the others 0.1 s apart.
  const float flyStart = start + 9 * 0.02f + 0.5f + 0.1f;
  // In full 0.18 + 0.5 + 0.1 + 0.6 = 1.38 s after the start. The slack of two frames is there
  // because arrivals are seen on whole frames.
  EXPECT_NEAR(arrivals.front().at, flyStart + 0.6f, 2 * kFrame);
  // Ten coins leave nine gaps of 0.1 s, the same 0.9 that animTime reports.
  EXPECT_NEAR(arrivals.back().at - arrivals.front().at, 0.9f, kFrame);
  for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_GE(arrivals[i].at, arrivals[i - 1].at);
  // The overlay is gone once the sound has faded (0.2 s after the last coin).
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
  // RunOut stops on the step that finds no overlay, so Now() is the moment it went, to within a
  // frame.
  EXPECT_LE(Now() - arrivals.back().at, 0.2f + 3 * kFrame);
}

TEST_F(FlyCoinsTest, CoinsLandOnTheEndPointAndHide) {
  FlyPanelController* fly = FlyPanelController::showFlyAnim({0, -3, 0}, {0, -2, 0}, {1.5f, 4, 0}, 50, Recorder());
  ASSERT_NE(fly, nullptr);
  std::vector<engine::Object*> coins = fly->CoinsOf(Level::Level_1);
  ASSERT_FALSE(coins.empty());
  engine::Object* first = coins.front();
  // Mid-jump every coin is shown; once the first has arrived it is hidden at the end point.
  runtime.StepSeconds(0.3);
  EXPECT_TRUE(first->IsActiveSelf());
  // Stopping on the frame of the first arrival leaves the overlay alive, so `first` still points
  // to a coin that can be asked for its state.
  for (int i = 0; i < 200 && arrivals.empty(); ++i) runtime.Step();
  ASSERT_FALSE(arrivals.empty());
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_NEAR(first->transform().position().x, 1.5f, 1e-3);
  EXPECT_NEAR(first->transform().position().y, 4.0f, 1e-3);
}

TEST_F(FlyCoinsTest, ACollectSoundPlaysFromTheFirstCoinAndStopsWithTheOverlay) {
  FlyPanelController::showFlyAnim({0, 0, 0}, {0, 1, 0}, {0, 4, 0}, 500, Recorder());
  for (int i = 0; i < 200 && arrivals.empty(); ++i) runtime.Step();
  ASSERT_FALSE(arrivals.empty());
  FlyPanelController* fly = engine::Object::FindFirstComponent<FlyPanelController>();
  ASSERT_NE(fly, nullptr);
  // A handle and not a raw pointer, because the source is expected to die before the last check.
  engine::Handle<SoundSource> loop = fly->audioSource;
  ASSERT_TRUE(loop.IsAlive());
  EXPECT_TRUE(loop.Get()->source().Loop());
  // Destroying the overlay mid-flight stops the loop with it.
  engine::Object::Destroy(&fly->object());
  runtime.StepFrames(2);
  EXPECT_FALSE(loop.IsAlive());
}

TEST_F(FlyCoinsTest, AFailingCallbackIsLoggedAndTheBurstGoesOn) {
  engine::LogCapture log;
  int calls = 0;
  FlyPanelController::showFlyAnim({0, 0, 0}, {0, 1, 0}, {0, 4, 0}, 500, [&](CoinType type, float) {
    ++calls;
    // The count goes up before the throw, so the failing call is one of the ten and the other nine
    // show that the burst went on.
    if (type == CoinType::First) throw std::runtime_error("counter gone");
  });
  RunOut();
  EXPECT_EQ(calls, 10);
  EXPECT_TRUE(log.Contains("FlyPanelAnim: counter gone", engine::LogLevel::Error));
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
}

TEST_F(FlyCoinsTest, TheShopButtonHidesOnlyWhenAsked) {
  for (bool hide : {false, true}) {
    FlyPanelController* fly = FlyPanelController::showFlyAnim({0, 0, 0}, {0, 1, 0}, {0, 4, 0}, 10, {}, hide);
    ASSERT_NE(fly, nullptr);
    engine::Object* button = fly->object().FindChild(FlyPanelController::kShopButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsActiveSelf(), !hide);
    // It sits on the counter's coin icon, where the coins land.
    const engine::Vector2 at = engine::ScreenCenter(*button->rectTransform());
    const engine::Vector2 icon = engine::ScreenCenter(*fly->goldEndPos.Get()->rectTransform());
    EXPECT_NEAR(at.x, icon.x, 0.5f);
    EXPECT_NEAR(at.y, icon.y, 0.5f);
    // Lets this pass's overlay go before the next one starts, so that the two button states are
    // never on screen together.
    RunOut();
  }
}

TEST_F(FlyCoinsTest, TheOverlayCounterCountsUpAndPulsesTheLatestWidget) {
  engine::Object* bar = engine::Instantiate(EconomyTemplates::GoldInfo(), UIManager::Instance().GetCanvasRoot());
  ASSERT_NE(bar, nullptr);
  GoldInfoUI* widget = bar->GetComponent<GoldInfoUI>();
  // The burst is given no widget; the pulse is expected on whichever one is the current instance,
  // so that is settled first.
  ASSERT_EQ(GoldInfoUI::instance.Get(), widget);

  FlyPanelController* fly = FlyPanelController::showFlyAnimWithGold({0, -2, 0}, 120, 500, Recorder());
  ASSERT_NE(fly, nullptr);
  ASSERT_TRUE(fly->goldTabPanel.Get()->IsActiveSelf());
  engine::UIText* counter = fly->goldText.Get();
  EXPECT_EQ(counter->text, "120");
  for (int i = 0; i < 200 && arrivals.empty(); ++i) runtime.Step();
  ASSERT_FALSE(arrivals.empty());
  // The widget pulses 10 times over the 0.9 s of arrivals.
  EXPECT_TRUE(widget->pulse().IsActive());
  // PulseCount(0.9) is 10, and ten pulses of 0.1 s make 1.0 s, slightly longer than the arrivals
  // themselves.
  EXPECT_NEAR(widget->pulse().FullDuration(), 1.0f, 1e-4);
  std::string lastShown;
  for (int i = 0; i < 100 && engine::Object::FindFirstComponent<FlyPanelController>(); ++i) {
    // Read before the step, since the step may destroy the overlay and the counter with it. What
    // remains is the text of the last frame that had an overlay: 120 + 500 = 620.
    lastShown = counter->text;
    runtime.Step();
  }
  EXPECT_EQ(lastShown, "620");
  ASSERT_EQ(arrivals.size(), 10u);
}

TEST_F(FlyCoinsTest, ABurstInAPanelLivesUnderThatPanel) {
  engine::Object* panel = engine::Object::CreateUI("Panel", UIManager::Instance().GetCanvasRoot());
  FlyPanelController* fly =
      FlyPanelController::showFlyAnimInTargetPanel(panel, {0, 0, 0}, {0, 1, 0}, {0, 3, 0}, 2000, Recorder());
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->object().parent(), panel);
  RunOut();
  // 2000 is above 1000 and so takes the third burst size.
  EXPECT_EQ(arrivals.size(), static_cast<size_t>(EconomyTemplates::kBurstCoins[2]));
  // Without a panel there is no parent for the overlay, and the result is null instead of a burst.
  EXPECT_EQ(FlyPanelController::showFlyAnimInTargetPanel(nullptr, {}, {}, {}, 5), nullptr);
}

TEST_F(FlyCoinsTest, OneSpriteHopsStaysAndFadesUpToTheEndHeight) {
  std::vector<std::string> calls;
  float finishedAt = 0;
  const float start = Now();
  FlyPanelController* fly = FlyPanelController::showOneSpriteJumpAndFadeOutAnim(
      "Star", {0.5f, -1, 0}, {3, 2.5f, 0}, [&] { calls.push_back("start"); },
      [&] {
        calls.push_back("finish");
        finishedAt = Now();
      });
  ASSERT_NE(fly, nullptr);
  engine::Handle<engine::UIImage> image = fly->oneSprite;
  runtime.StepFrames(2);
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_EQ(image.Get()->sprite, "Star");
  // With the two frames before, this ends just short of 2.5 s, where the hop (0.5) and the stay
  // (2.0) are over and the fade begins. The sprite is therefore still opaque and back at its
  // starting height of -1.
  runtime.StepSeconds(2.4);  // hopped and staying
  EXPECT_NEAR(image.Get()->color.a, 1.0f, 1e-4);
  EXPECT_NEAR(image.Get()->object().transform().position().y, -1.0f, 1e-3);
  RunOut();
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish"}));
  EXPECT_NEAR(finishedAt - start, 0.5f + 2.0f + 0.5f, 2 * kFrame);
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
}

class SingleCoinTest : public FlyCoinsTest {
 protected:
  // Makes the smallest burst a single coin. The sizes go to the templates when the fixture is
  // built, so they cannot be changed later in a test.
  SingleCoinTest() : FlyCoinsTest({1, 10, 16}) {}
};

TEST_F(SingleCoinTest, OneCoinIsFirstWithNoSpread) {
  const float start = Now();
  FlyPanelController::showFlyAnim({0, 0, 0}, {0, 1, 0}, {0, 4, 0}, 5, Recorder());
  RunOut();
  ASSERT_EQ(arrivals.size(), 1u);
  // With one coin, First wins over Last: code that waits for Last to finish its work gets no such
  // call here.
  EXPECT_EQ(arrivals[0].type, CoinType::First);
  EXPECT_FLOAT_EQ(arrivals[0].animTime, 0.0f);
  // No stagger is added, as there are no further coins: 0.5 + 0.1 + 0.6 = 1.2 s.
  EXPECT_NEAR(arrivals[0].at - start, 0.5f + 0.1f + 0.6f, 2 * kFrame);
}

class GoldInfoTest : public EconomyViewsTest {};

TEST_F(GoldInfoTest, ShowsTheBalanceEveryFrameAndPulsesBackToSize) {
  engine::Object* bar = engine::Instantiate(EconomyTemplates::GoldInfo(), UIManager::Instance().GetCanvasRoot());
  GoldInfoUI* widget = bar->GetComponent<GoldInfoUI>();
  ASSERT_NE(widget, nullptr);
  GameData::GetPlayerData().AddCoin(250, CoinChangeType::video, false);
  runtime.Step();
  // Compared with the record's balance and not with 250, so the coins a fresh save starts with do
  // not matter.
  EXPECT_EQ(widget->txtGold.Get()->text, std::to_string(GameData::GetPlayerData().Coin()));

  engine::Transform& icon = widget->goldImage.Get()->object().transform();
  widget->ShowCoinAnim(0.25f);
  // 0.25 rounds up to three pulses of 0.1 s.
  EXPECT_NEAR(widget->pulse().FullDuration(), 0.3f, 1e-4);
  float peak = 1;
  // Twelve steps of 1/30 s are 0.4 s, enough to outlast the 0.3 s of pulses and see the icon come
  // to rest.
  for (int i = 0; i < 12; ++i) {
    runtime.Step();
    peak = std::max(peak, icon.localScale().x);
  }
  EXPECT_GT(peak, 1.2f);
  // The frames sample the pulse and may miss its exact top, so the peak is held between two bounds
  // instead of being compared with kPulseScale.
  EXPECT_LE(peak, GoldInfoUI::kPulseScale + 1e-4f);
  EXPECT_FALSE(widget->pulse().IsActive());
  EXPECT_NEAR(icon.localScale().x, 1.0f, 1e-4);
}

TEST_F(GoldInfoTest, AWidgetWithoutTextShowsNothingAndTheLatestWakesAsInstance) {
  engine::Object* bare = engine::Object::CreateUI("Bare", UIManager::Instance().GetCanvasRoot());
  GoldInfoUI* quiet = bare->AddComponent<GoldInfoUI>();
  quiet->UpdateCoin();  // no text: nothing to do, nothing to fail
  quiet->ShowCoinAnim(0.5f);
  EXPECT_FALSE(quiet->pulse().IsActive());
  EXPECT_EQ(GoldInfoUI::instance.Get(), quiet);
  engine::Object* bar = engine::Instantiate(EconomyTemplates::GoldInfo(), UIManager::Instance().GetCanvasRoot());
  EXPECT_EQ(GoldInfoUI::instance.Get(), bar->GetComponent<GoldInfoUI>());
  engine::Object::DestroyNow(bar);
  // The bare widget is still alive, yet the instance does not fall back to it once the latest one
  // is destroyed.
  EXPECT_EQ(GoldInfoUI::instance.Get(), nullptr);
}

}  // namespace
