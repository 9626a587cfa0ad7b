/*
 * Drives one PlayerInfo through coin and experience changes and checks each call on several
 * outputs: the stored values, the value-changed handler, the level-up callback, the bus events and
 * the analytics. The test class hooks a counter, a list of level steps and a bus recorder to the
 * player before each test, so a test makes a call and then compares what was gathered. The order
 * of the gathered events matters as much as their contents. Settings are put in place directly
 * with PlayerSettings::Use, and the running game, section and level come from LevelManager's
 * static members, which the analytics parameters are built from.
 */
#include "data/player/player_info.h"

#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "tests/data/player/player_fixture.h"

namespace {

class PlayerInfoTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    InitCatalogue();
    PlayerSettings::Use(Settings());
    // The maximum is a bound that is not reached: with 3 set here, the experience test below stops
    // at level 2 however much is added.
    player_.SetMaxLevel(3);
    player_.AddValueChangedHandler([this](PlayerInfo&) { ++changed_; });
    player_.OnLevelUp = [this](int from, int to) { steps_.emplace_back(from, to); };
    LevelManager::gameType = GameType::FLOW;
    LevelManager::currentSection = 1;
    // Analytics count levels from one, so index 4 is expected as "5" in the cases, while section 1
    // keeps its number in "Section 1".
    LevelManager::currentLevel = 4;
  }

  PlayerInfo player_;
  int changed_ = 0;
  std::vector<std::pair<int, int>> steps_;
  BusRecorder bus_{{UIEventType::Data_PlayerCoin_Changed, UIEventType::Data_PlayerExp_ChangeLog,
                    UIEventType::Data_PlayerExp_Changed, UIEventType::Data_PlayerLevel_Changed}};
};

TEST_F(PlayerInfoTest, CoinChangesPostTheirEventAndAnalyticsByKind) {
  // The unlock_section case takes its section from this hook, 2, and not from LevelManager's
  // current section 1.
  PlayerHooks::Get().unlockSectionViewSectionId = [] { return 2; };
  struct Case {
    int coin;
    CoinChangeType type;
    CoinChangeMissionType mission;
    bool needEvent;
    const char* event;  // nullptr: no analytics
    SentParams params;
  };
  // The rows run on the same player, whose balance goes 0, -30, 20, 40, -60, -45, so ChangeCoin
  // does not stop at zero. A change of 0 still posts its bus event but sends no analytics. The
  // mission value 8 is expected as the text "8", where m_lvup is sent by name.
  const Case cases[] = {
      {0, CoinChangeType::video, CoinChangeMissionType::nothing, true, nullptr, {}},
      {-30, CoinChangeType::hint, CoinChangeMissionType::nothing, true, "gameplay_CostCoin",
       {{"type", "hint"}, {"from", "FLOW"}, {"section", "Section 1"}, {"level", "5"}}},
      {50, CoinChangeType::mission, CoinChangeMissionType::m_lvup, false, "gameplay_AddCoin",
       {{"number", "50"}, {"missiontype", "m_lvup"}, {"from", "mission"}}},
      {20, CoinChangeType::mission, static_cast<CoinChangeMissionType>(8), true, "gameplay_AddCoin",
       {{"number", "20"}, {"missiontype", "8"}, {"from", "mission"}}},
      {-100, CoinChangeType::unlock_section, CoinChangeMissionType::nothing, true, "gameplay_CostCoin",
       {{"type", "unlock_section"}, {"from", "FLOW"}, {"section", "Section 2"}}},
      {15, CoinChangeType::levelup, CoinChangeMissionType::nothing, true, "gameplay_AddCoin",
       {{"number", "15"}, {"from", "levelup"}}},
  };
  for (const Case& c : cases) {
    int before = player_.GetCoin();
    int changedBefore = changed_;
    size_t busBefore = bus_.seen.size();
    events_.clear();
    player_.ChangeCoin(c.coin, c.type, c.mission, c.needEvent);
    EXPECT_EQ(player_.GetCoin(), before + c.coin);
    EXPECT_EQ(changed_, changedBefore + 1);
    // Without needEvent the bus stays silent, yet the handler has run and the analytics below are
    // still expected.
    if (c.needEvent) {
      ASSERT_EQ(bus_.seen.size(), busBefore + 1) << c.coin;
      const UIEventParams& params = bus_.seen.back().second;
      EXPECT_EQ(params.int_param1, before);
      EXPECT_EQ(params.int_param2, before + c.coin);
      EXPECT_EQ(params.enCoinChangeType, c.type);
      EXPECT_TRUE(params.bool_param1);
    } else {
      EXPECT_EQ(bus_.seen.size(), busBefore) << c.coin;
    }
    if (!c.event) {
      EXPECT_TRUE(events_.empty()) << c.coin;
      continue;
    }
    ASSERT_EQ(events_.size(), 1u) << c.coin;
    EXPECT_EQ(events_[0].name, c.event);
    EXPECT_EQ(events_[0].params, c.params) << c.coin;
  }
}

TEST_F(PlayerInfoTest, ADelayedCoinChangeStoresTheBalanceAtOnceAndDelaysOnlyTheEvent) {
  engine::Runtime runtime;
  // The delay is counted in this runtime's frames, and the recorder has to be started in it again
  // to receive the events sent from here on.
  RecordAnalytics(runtime);
  runtime.SetFixedStep(0.25);
  engine::Scenes::Register("Home", {});
  engine::Scenes::Load("Home");
  runtime.Step();
  // SetValues does not reach the handler: changed_ is 1 after the AddCoin that follows.
  player_.SetValues(0, 0, 10);

  player_.AddCoin(40, CoinChangeType::video, true, 0.5f);
  EXPECT_EQ(player_.GetCoin(), 50);
  EXPECT_EQ(changed_, 1);
  EXPECT_TRUE(bus_.seen.empty());
  ASSERT_EQ(events_.size(), 1u);  // analytics at the call, not when the event fires

  // Four frames of 0.25 s make one second, past the 0.5 s delay. The event still carries the
  // balances of the call, 10 and 50, and the handler does not run a second time.
  runtime.StepFrames(4);
  ASSERT_EQ(bus_.seen.size(), 1u);
  EXPECT_EQ(bus_.seen[0].second.int_param1, 10);
  EXPECT_EQ(bus_.seen[0].second.int_param2, 50);
  EXPECT_EQ(bus_.seen[0].second.float_param1, 0.5f);
  EXPECT_EQ(changed_, 1);
}

TEST_F(PlayerInfoTest, ExperienceTakesEveryAffordableStepBelowTheCap) {
  // Level 1 costs 10 and level 2 costs 20, so 35 experience pays for both steps and leaves 5.
  player_.AddExp(35, XpChangeType::level_complete);
  EXPECT_EQ(player_.GetLevel(), 2);
  EXPECT_EQ(player_.GetExp(), 5);
  EXPECT_EQ(steps_, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));

  std::vector<UIEventType> ids;
  for (const auto& [id, params] : bus_.seen) ids.push_back(id);
  // The change log comes first with the sum before any step is paid (0 to 35), then one level
  // event for each step, and last a single experience event with what is left (0 to 5).
  EXPECT_EQ(ids, (std::vector<UIEventType>{UIEventType::Data_PlayerExp_ChangeLog, UIEventType::Data_PlayerLevel_Changed,
                                            UIEventType::Data_PlayerLevel_Changed, UIEventType::Data_PlayerExp_Changed}));
  EXPECT_EQ(bus_.seen[0].second.long_param1, 0);
  EXPECT_EQ(bus_.seen[0].second.long_param2, 35);
  EXPECT_EQ(bus_.seen[2].second.int_param1, 1);
  EXPECT_EQ(bus_.seen[2].second.int_param2, 2);
  EXPECT_EQ(bus_.seen[3].second.long_param1, 0);
  EXPECT_EQ(bus_.seen[3].second.long_param2, 5);

  EXPECT_EQ(EventNames(), (std::vector<std::string>{"gameplay_AddXp", "gameplay_lvup", "gameplay_lvup"}));
  EXPECT_EQ(events_[0].params,
            (SentParams{{"number", "35"}, {"from", "FLOW"}, {"section", "Section 1"}, {"level", "5"}}));
  EXPECT_EQ(events_[2].params, (SentParams{{"lv", "2"}}));

  // At the cap the experience is added and stored, and no change event follows.
  bus_.seen.clear();
  int changedBefore = changed_;
  player_.AddExp(100, XpChangeType::chest);
  EXPECT_EQ(player_.GetLevel(), 2);
  EXPECT_EQ(player_.GetExp(), 105);
  EXPECT_EQ(changed_, changedBefore + 1);
  ASSERT_EQ(bus_.seen.size(), 1u);
  EXPECT_EQ(bus_.seen[0].first, UIEventType::Data_PlayerExp_ChangeLog);
  // 105 would pay the 30 for the next level, but the cap holds the player at 2 and an error is
  // logged.
  EXPECT_TRUE(log_.Contains("maxlevel", engine::LogLevel::Error));
  EXPECT_EQ(events_.back().params, (SentParams{{"number", "100"}, {"from", "chest"}}));
}

TEST_F(PlayerInfoTest, TheStoreSeesTheLevelTogetherWithTheExperienceItLeftAtEachStep) {
  std::vector<std::pair<int, std::int64_t>> seen;
  player_.AddValueChangedHandler([&](PlayerInfo& player) { seen.emplace_back(player.GetLevel(), player.GetExp()); });
  player_.AddExp(12, XpChangeType::daily);
  // Of the 12 experience, 10 pay for level 1. The handler runs at the step and again at the end,
  // and both times it finds 2 left, so a save made from it cannot hold level 1 with the 12 still
  // unpaid.
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::int64_t>>{{1, 2}, {1, 2}}));
}

TEST_F(PlayerInfoTest, UnlistedLevelsArePassedWithAnyExperience) {
  // These settings hold no level list, so a level has no price: one point carries the player from
  // 0 to 199 and is still there afterwards.
  PlayerSettings::Use(std::make_shared<ServerData>());
  player_.SetMaxLevel(PlayerInfo::kDefaultMaxLevel);
  player_.AddExp(1, XpChangeType::daily);
  EXPECT_EQ(player_.GetLevel(), 199);
  EXPECT_EQ(player_.GetExp(), 1);
}

TEST_F(PlayerInfoTest, TheExperienceChangeRecordHasItsTextForm) {
  ExpChange change{4, 9.5f, 2, 120};
  EXPECT_EQ(change.ToString(), "exp:4->9.5,currentLevel:2,OldCoin:120");
  EXPECT_EQ(JsonHelper::ToJson(player_), R"({"Level":0,"Exp":0,"Coin":0})");
}

}  // namespace
