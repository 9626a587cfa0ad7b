// The remote settings: the packed form with its wrapped sections, each section's after-load
// hook, the JSON form of the settings reply, and loading at start-up.
#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "data/proto/content.pb.h"
#include "tests/data/content/content_fixture.h"

namespace {

using Settings = ContentFixture;

// The tests build settings with the generated protobuf classes or as JSON, load them into
// ServerData and check the tables that each section derives from its comma-separated strings.
// FullRecord supplies the shared input, with some bad entries among the good ones, and Read
// carries it through the packed form. Sections that look games up need the catalogue first, so
// InitStore comes before Read where those tables are checked. The last test goes through
// ServerConfig instead, with files on disk, and has to step the runtime before the result arrives.
pb::ServerData FullRecord() {
  pb::ServerData m;
  m.mutable_global()->set_initialcoin(200);
  m.mutable_global()->set_levelupreward(1.5f);
  m.mutable_gameexperience()->mutable_game_exp()->set_experience("10,20");
  m.mutable_gameexperience()->mutable_game_exp()->set_sectionname("easy，hard");
  auto* level = m.mutable_userlevel()->mutable_player_level();
  level->set_level("1,2,3");
  level->set_experience("10,20,30");
  level->set_coin("25,30,40");
  level->set_coinmultiple(1.5f);
  auto* unlock = m.mutable_gameunlock()->mutable_game_unlock();
  // Names, levels and prices belong together by position: TANGRAM gets level 5 and the price x,
  // which is no number. NOGAME has valid numbers but is not in the catalogue the table test sets
  // up.
  unlock->set_gamename("FLOW,SUDOKU,TANGRAM,NOGAME");
  unlock->set_unlocklevel("0,2,5,1");
  unlock->set_unlockcoin("0,300,x,1");
  m.mutable_newplayerreward()->mutable_new_player_reward()->set_value("coin50,halfOff,coin80");
  m.mutable_newplayerreward()->mutable_new_player_reward()->set_circleswitch("On");
  // The mutable call alone marks the section as present, although no field in it is set.
  m.mutable_timedreward()->mutable_timed_reward();
  m.mutable_adsettings()->mutable_ad()->set_videotimes(10);
  // Mixes both kinds of comma and ends in empty entries; the table is expected to hold just a, b
  // and c.
  m.mutable_adsettings()->mutable_ad()->set_insertdisplayscene("a,b，c,,");
  auto* mission = m.mutable_mission();
  // Level 5 appears twice with different rewards, 80 and 90, to settle which one counts.
  mission->mutable_playerlevel()->mutable_player_level_mission()->set_target("2,5,5");
  mission->mutable_playerlevel()->mutable_player_level_mission()->set_reward("50,80,90");
  mission->mutable_unlock()->mutable_unlock_mission()->set_gamename("SUDOKU,HUELANE");
  mission->mutable_unlock()->mutable_unlock_mission()->set_reward("70,80");
  mission->mutable_dailypuzzlecompleted()->set_target(5);
  mission->mutable_dailypuzzlecompleted()->set_reward(50);
  mission->mutable_puzzlecompleted()->mutable_level_complete_mission()->set_target("10,abc");
  mission->mutable_puzzlecompleted()->mutable_level_complete_mission()->set_reward("50,60");
  mission->mutable_dailyhint()->set_target(3);
  mission->mutable_dailyhint()->set_reward("coin30");
  mission->mutable_dailygametime()->set_target(15);
  mission->mutable_dailyvideo()->set_reward("coin50");
  return m;
}

// The generated class writes the bytes and ProtoUtil reads them, so a field number or type on
// which the two disagree shows up as a missing or wrong value.
std::shared_ptr<ServerData> Read(const pb::ServerData& m) {
  std::string bytes = m.SerializeAsString();
  return ProtoUtil::Deserialize<ServerData>(Bytes(bytes.begin(), bytes.end()));
}

TEST_F(Settings, WrapsEverySectionInItsIncludeTag) {
  // ServerData field 2 holds a message whose field 106 holds the GameExpConfig.
  pb::ServerData m;
  m.mutable_gameexperience()->mutable_game_exp()->set_experience("5");
  std::string bytes = m.SerializeAsString();
  // A tag is the field number times 8 plus 2 for a length-prefixed value: field 2 gives 18, or 12
  // in hex, and field 106 gives 850, which takes the two bytes d2 06. The lengths 6 and 3 count
  // the bytes that follow them. The literal is split before the 5 because a hex escape would
  // otherwise take that digit in as well.
  std::string expected = "\x12\x06\xd2\x06\x03\x0a\x01" "5";
  EXPECT_EQ(bytes, expected);
}

TEST_F(Settings, BuildsEachSectionsTablesWhenRead) {
  // Has to come before Read, because the unlock tables are built during reading and keep just the
  // games found in this catalogue. HUELANE and NOGAME are left out of it on purpose.
  InitStore(Catalogue({Game("FLOW", {1}), Game("SUDOKU", {1}), Game("TANGRAM", {1})}));
  auto data = Read(FullRecord());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->global->initialCoin, 200);

  EXPECT_EQ(data->gameExperience->GetExp("easy"), 10);
  EXPECT_EQ(data->gameExperience->GetExp("hard"), 20);  // full-width comma separates too
  EXPECT_EQ(data->gameExperience->GetExp("expert"), 0);

  EXPECT_EQ(data->userLevel->GetMaxLevel(), 3);
  // Levels are looked up by their number from the level list, not by a position from zero: level 2
  // has the second entry, 20.
  EXPECT_EQ(data->userLevel->GetLevelExp(2), 20);
  EXPECT_EQ(data->userLevel->GetLevelCoin(1), 37);  // 25 x 1.5, truncated
  EXPECT_EQ(data->userLevel->GetLevelCoin(9), 0);

  // Only games of the catalogue; an entry whose price is not a number is skipped, so it
  // neither opens the game at every level nor sells it for nothing.
  auto& unlock = *data->gameUnlock;
  EXPECT_EQ(unlock.GetUnlockLevel("SUDOKU"), 2);
  // A skipped game answers 0, the same as a game that is free, so the log entry is what tells the
  // two apart.
  EXPECT_EQ(unlock.GetUnlockCoin("TANGRAM"), 0);
  EXPECT_TRUE(log_.Contains("gameUnlock init: skipped TANGRAM", engine::LogLevel::Error));
  EXPECT_EQ(unlock.GetUnlockLevel("NOGAME"), 0);
  // Takes in games opened at lower levels too: FLOW opens at 0 and SUDOKU at 2. TANGRAM has no
  // entry.
  EXPECT_EQ(unlock.GetGamesUnlockedAt(2), (std::vector<std::string>{"FLOW", "SUDOKU"}));
  EXPECT_TRUE(log_.Contains("gameUnclock init:NOGAME's game config is not found."));

  auto& rewards = *data->newPlayerReward;
  EXPECT_EQ(rewards.GetPlayerRewards().size(), 3u);
  // Days count from 0, so day 1 is the second of three rewards and day 3 lies past the end and
  // gives no value.
  EXPECT_EQ(rewards.GetDayReward(1), "halfOff");
  EXPECT_FALSE(rewards.GetDayReward(3));
  EXPECT_TRUE(rewards.IsCircleOn());
  // Of coin50 and coin80 the larger is the top one; halfOff names no coin amount.
  EXPECT_TRUE(rewards.IsTopCoinReward(80));

  // The timed reward carries nothing on the wire and still has its own table.
  auto& timed = *data->timedReward;
  ASSERT_EQ(timed.rewards.size(), 8u);
  // Entry 1 spans 4125 - 1875 = 2250 on a scale whose last entry ends at 10000.
  EXPECT_EQ(timed.rewards[1].beginValue, 1875);
  EXPECT_EQ(timed.rewards[1].endValue, 4125);
  EXPECT_EQ(timed.rewards.back().endValue, 10000);
  EXPECT_EQ(timed.time, 240);
  EXPECT_EQ(timed.IndexOfCoin(45), 4);
  EXPECT_EQ(timed.IndexOfCoin(60), 6);
  // No entry pays 15 coins, and -1 says so; a caller must check for it before using the result as
  // an index.
  EXPECT_EQ(timed.IndexOfCoin(15), -1);

  EXPECT_EQ(data->adsettings->videoTimes, 10);
  EXPECT_EQ(data->adsettings->m_insertDisplayScenes, (std::vector<std::string>{"a", "b", "c"}));

  auto& mission = *data->mission;
  // The list keeps the repeated 5, while the reward map can hold that key just once.
  EXPECT_EQ(mission.playerLevel->targets, (std::vector<int>{2, 5, 5}));
  EXPECT_EQ(mission.playerLevel->levelRewards.at(5), 80);  // the first reward of a repeat wins
  EXPECT_EQ(mission.unlock->unlockGameCoin.Find("SUDOKU"), 70);
  // HUELANE has a reward in the record, but the lookup finds none because the game is not in the
  // catalogue.
  EXPECT_FALSE(mission.unlock->unlockGameCoin.Find("HUELANE"));
  // An unreadable number becomes -1 and keeps its place, so the entries after it would still line
  // up with their rewards. The unlock list above treats a bad number differently and skips the
  // entry.
  EXPECT_EQ(mission.puzzleCompleted->targets, (std::vector<int>{10, -1}));
  EXPECT_TRUE(log_.Contains("toInt32 error:abc"));
  EXPECT_EQ(mission.dailyPuzzleCompleted->Reward, 50);
  EXPECT_EQ(mission.dailyHint->Reward, "coin30");
  EXPECT_EQ(mission.dailyGameTime->Target, 15);
  EXPECT_EQ(mission.dailyVideo->Reward, "coin50");
}

// A hook that fails while reading must not cost the whole record. Two sections are broken here,
// and the others are checked to have loaded as usual.
TEST_F(Settings, ASectionWhoseHookFailsLeavesTheOthers) {
  pb::ServerData m = FullRecord();
  m.mutable_userlevel()->mutable_player_level()->set_experience("10,twenty,30");
  m.mutable_gameexperience()->mutable_game_exp()->set_experience("10,x");
  auto data = Read(m);
  ASSERT_NE(data, nullptr);
  // The failing sections keep what they built before the bad entry.
  EXPECT_EQ(data->userLevel->GetLevelExp(1), 10);
  EXPECT_EQ(data->userLevel->GetLevelExp(2), 0);
  // The level list still ends at 3, but the answer is 200: a build that breaks off does not take
  // the maximum from the list.
  EXPECT_EQ(data->userLevel->GetMaxLevel(), 200);
  EXPECT_EQ(data->gameExperience->GetExp("easy"), 10);
  EXPECT_TRUE(log_.Contains("a settings section failed to build its tables", engine::LogLevel::Error));
  EXPECT_EQ(data->newPlayerReward->GetPlayerRewards().size(), 3u);
  EXPECT_EQ(data->timedReward->rewards.size(), 8u);
  EXPECT_EQ(data->adsettings->videoTimes, 10);
}

// Three ways for a section to be missing, each ending in a null member: never set, set with
// another section's content, and set but empty. Code that reads a section therefore has to test
// the pointer first.
TEST_F(Settings, LeavesOutMembersThatAreAbsentOrHoldAnotherSection) {
  pb::ServerData m;
  m.mutable_gameexperience()->mutable_ad()->set_videotimes(3);  // the wrong include tag
  m.mutable_userlevel();                                       // no include tag at all
  auto data = Read(m);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->global, nullptr);
  EXPECT_EQ(data->gameExperience, nullptr);
  EXPECT_EQ(data->userLevel, nullptr);
  EXPECT_EQ(data->mission, nullptr);
  EXPECT_TRUE(log_.Contains("settings member gameExperience does not hold a GameExpConfig"));
}

TEST_F(Settings, RoundTripsThePackedForm) {
  InitStore(Catalogue({Game("FLOW", {1})}));
  auto data = Read(FullRecord());
  Bytes once = ProtoUtil::Serialize(data.get());
  auto again = ProtoUtil::Deserialize<ServerData>(once);
  ASSERT_NE(again, nullptr);
  // Compares two outputs of ProtoUtil with each other, not with the bytes of the generated class,
  // so what is proven is that a second pass loses and changes nothing.
  EXPECT_EQ(ProtoUtil::Serialize(again.get()), once);
  EXPECT_FLOAT_EQ(again->global->levelUpReward, 1.5f);
  EXPECT_EQ(again->userLevel->coin, "25,30,40");
  // The source strings are written back as they were read, not rebuilt from the tables. Names
  // outside this one-game catalogue and the trailing commas of the scene list therefore survive.
  EXPECT_EQ(again->gameUnlock->gameName, "FLOW,SUDOKU,TANGRAM,NOGAME");
  EXPECT_EQ(again->newPlayerReward->circleSwitch, "On");
  EXPECT_EQ(again->adsettings->insertDisplayScene, "a,b，c,,");
  EXPECT_EQ(again->mission->unlock->GameName, "SUDOKU,HUELANE");
  EXPECT_EQ(again->mission->dailyVideo->Reward, "coin50");
  EXPECT_NE(again->timedReward, nullptr);
}

// In JSON a section's fields stand directly under its name, without the include layer of the
// packed form. The tables must be built on this path too: medium gives 15, and an empty
// timedReward object still gets its 8 entries.
TEST_F(Settings, ReadsTheJsonFormOfTheSettingsReply) {
  auto reply = JsonHelper::Deserialize<ServerResponse>(R"({"code": 0, "msg": "", "data": {
      "version": 7, "global": {"initialCoin": 150},
      "gameExperience": {"experience": "10,15", "sectionName": "easy,medium"},
      "timedReward": {}, "mission": {"dailyHint": {"Target": 2, "Reward": "coin10"}}}})");
  ASSERT_NE(reply, nullptr);
  ASSERT_NE(reply->data, nullptr);
  EXPECT_EQ(reply->data->version, 7);
  EXPECT_EQ(reply->data->global->initialCoin, 150);
  EXPECT_EQ(reply->data->gameExperience->GetExp("medium"), 15);
  EXPECT_EQ(reply->data->timedReward->rewards.size(), 8u);
  EXPECT_EQ(reply->data->mission->dailyHint->Reward, "coin10");
  EXPECT_EQ(reply->data->userLevel, nullptr);
  EXPECT_EQ(JsonHelper::Deserialize<ServerResponse>(R"({"code": 0})")->data, nullptr);
}

TEST_F(Settings, InitializeAlwaysCompletesOnTheMainThreadQueue) {
  struct Case {
    const char* name;
    std::string builtIn;  // empty: no built-in record
    std::string cached;   // empty: no cached file
    bool settings;
    int initialCoin;
  };
  pb::ServerData builtInRecord;
  // The two records differ in this number, so 111 or 222 in the result shows which source was
  // used.
  builtInRecord.mutable_global()->set_initialcoin(111);
  pb::ServerData cachedRecord;
  cachedRecord.mutable_global()->set_initialcoin(222);
  const Case cases[] = {
      {"built-in only", builtInRecord.SerializeAsString(), "", true, 111},
      {"cached first", builtInRecord.SerializeAsString(), cachedRecord.SerializeAsString(), true, 222},
      {"damaged cache", builtInRecord.SerializeAsString(), "\x0a\x05\x10", true, 111},
      {"no settings at all", "", "", false, 0},
      {"damaged built-in", "\xff\xff\xff\xff", "", false, 0},
  };
  for (const Case& c : cases) {
    // Forgets the settings of the case before, which could otherwise pass for the result of this
    // one.
    ServerConfig::Instance().Reset();
    std::filesystem::remove(assetDir_.path() / "pb_data.bytes");
    std::filesystem::remove(dataDir_.path() / "Data" / "pb_data.data");
    // An empty string means that no file is written at all; a file that exists with 0 bytes is
    // tried separately after the loop.
    if (!c.builtIn.empty()) WriteAsset("pb_data.bytes", c.builtIn);
    if (!c.cached.empty()) WriteData("Data/pb_data.data", c.cached);
    int calls = 0;
    std::shared_ptr<ServerData> received;
    ServerConfig::Instance().Initialize(true, [&](std::shared_ptr<ServerData> data) {
      ++calls;
      received = std::move(data);
    }, true);
    EXPECT_EQ(calls, 0) << c.name << ": the completion runs on the next drain, not inside";
    // The callback holds references to calls and received, which live for one round of the loop,
    // so it has to run before the round ends.
    runtime_.Step();
    // The callback comes exactly once even when nothing could be loaded; it then receives null,
    // and a caller has to be ready for that.
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_EQ(received != nullptr, c.settings) << c.name;
    if (received) {
      EXPECT_EQ(received->global->initialCoin, c.initialCoin) << c.name;
    }
    EXPECT_EQ(ServerConfig::Instance().GetServerData(), received) << c.name;
  }
  EXPECT_TRUE(log_.Contains("no usable remote settings", engine::LogLevel::Error));

  // A cached file of 0 bytes is ignored in favour of the built-in record.
  WriteAsset("pb_data.bytes", builtInRecord.SerializeAsString());
  WriteData("Data/pb_data.data", "");
  std::shared_ptr<ServerData> received;
  ServerConfig::Instance().Initialize(true, [&](std::shared_ptr<ServerData> data) { received = data; }, false);
  runtime_.Step();
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->global->initialCoin, 111);
}

}  // namespace
