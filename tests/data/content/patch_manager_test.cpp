// The content-patch step: the offline finish that start-up takes in this system, and the
// online path's operations driven directly, once against a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/content/download_manager.h"
#include "data/content/net_manager.h"
#include "data/content/patch_manager.h"
#include "engine/time/wall_clock.h"
#include "tests/data/content/analytics_recorder.h"
#include "tests/data/content/content_fixture.h"
#include "tests/data/content/loopback_server.h"

namespace {

// The tests drive PatchManager through its public operations and watch what comes out of it: the
// launcher callback, the analytics events and the progress hook. The Patches fixture collects
// these three outputs in its own members, and Start makes the call that start-up makes, which
// finishes at once as failed when there is no internet. OnlinePatches begins after such a finish,
// puts a server catalogue in place by hand and calls the download handlers directly. PatchManager
// keeps static state, so it is reset before and after each test. The last test sends real requests
// to a loopback server and steps the runtime until a finish is reported.
class StaticRequest : public WebRequest {
 public:
  explicit StaticRequest(std::string b) : body(std::move(b)) {}
  // Done from the start, with status 200 and no transport error, so what a handler makes of the
  // reply depends on the body alone.
  bool isDone() const override { return true; }
  std::string transportError() const override { return {}; }
  long responseCode() const override { return 200; }
  const std::string& text() const override { return body; }
  std::string body;
};

// The hooks and the analytics callback capture this fixture and append to its vectors, so a test
// reads the outcome from events and progress, and clears them when an earlier finish must not
// count.
class Patches : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The manager's statics outlive a fixture object. Without this reset the state and reason of
    // an earlier test's finish could still be set when the next test starts.
    PatchManager::ResetStatics();
    PatchManager::ServerBaseUrl.clear();
    analytics_.Start(runtime_, [this](const std::string& name, SentParams params, bool) {
      events.emplace_back(name, std::move(params));
    });
    PatchManager::Hooks().setProgress = [this](const std::string& stage, int percent, float) {
      progress.emplace_back(stage, percent);
    };
    // Mixed case on purpose: the game address is expected to carry this id in lower case, the
    // settings address unchanged.
    PatchManager::Hooks().deviceId = [] { return std::string("Device-ID-42"); };
    patch = PatchManager::Instance();
    ASSERT_NE(patch, nullptr);
  }
  void TearDown() override {
    PatchManager::ResetStatics();
    ContentFixture::TearDown();
  }

  // Writes the same one-game catalogue either as the cached file in the data folder or as the
  // built-in asset. The two have different names and extensions, and the version number tells a
  // test which of them was loaded.
  void WriteCatalogue(bool cached, int version) {
    auto catalogue = Catalogue({Game("FLOW", {1})}, version);
    Bytes bytes = ProtoUtil::Serialize(catalogue.get());
    std::string text(bytes.begin(), bytes.end());
    cached ? WriteData("Data/pb_game.data", text) : WriteAsset("pb_game.bytes", text);
  }

  // Initialize, as start-up calls it; records what reaches the launcher.
  void Start() {
    patch->Initialize(
        [this](std::shared_ptr<ResponseGames> a, std::shared_ptr<ResponseGames> b) {
          ++launcherCalls;
          received = a;
          // Compares the pointers, not the contents. Two null pointers also count as the same
          // record, which is what the case without any catalogue relies on.
          sameRecord = a == b;
        },
        true, true, true);
  }

  // Gives text the encoded form that the download handler accepts; plain text is refused there, as
  // the proxy error test shows.
  static std::string Pack(const std::string& text) { return Encode(text); }

  PatchManager* patch = nullptr;
  AnalyticsRecorder analytics_;
  std::vector<std::pair<std::string, SentParams>> events;
  std::vector<std::pair<std::string, int>> progress;
  int launcherCalls = 0;
  std::shared_ptr<ResponseGames> received;
  bool sameRecord = false;
};

// The space at the end of the reason is part of the expected value. The comparison is exact, here
// and for PatchReason.
const SentParams kNoInternet{{"State", "Failed"}, {"Reason", "NoInternet "}};

TEST_F(Patches, FinishesAtOnceWithoutInternetHandingOverTheCatalogueTwice) {
  struct Case {
    const char* name;
    bool builtIn;
    bool cached;
    int expectedVersion;  // 0: none
  };
  const Case cases[] = {
      {"built-in only", true, false, 1},
      {"cached first", true, true, 9},
      {"neither", false, false, 0},
  };
  for (const Case& c : cases) {
    // Both files go first, so that a case sees just the catalogues it writes itself and not those
    // of the case before.
    std::filesystem::remove(assetDir_.path() / "pb_game.bytes");
    std::filesystem::remove(dataDir_.path() / "Data" / "pb_game.data");
    if (c.builtIn) WriteCatalogue(false, 1);
    if (c.cached) WriteCatalogue(true, 9);
    // Clears the finish of the previous case; otherwise the launcher would not be called again.
    // The patch pointer taken in SetUp is used after this, so ResetStatics has to leave that
    // instance alive.
    PatchManager::ResetStatics();
    events.clear();
    launcherCalls = 0;
    received.reset();
    patch->games.reset();
    Start();
    EXPECT_EQ(launcherCalls, 1) << c.name;
    EXPECT_TRUE(sameRecord) << c.name;
    // A missing record is read as version 0, so the third case passes when the launcher is called
    // with null.
    EXPECT_EQ(received ? received->Version : 0, c.expectedVersion) << c.name;
    EXPECT_EQ(PatchManager::EnPatchState(), PatchState::Failed);
    EXPECT_EQ(PatchManager::PatchReason(), "NoInternet ");
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(events[0].first, "LoadingSucceed");
    EXPECT_EQ(events[0].second, kNoInternet);
  }
}

TEST_F(Patches, WithoutACallbackLogsAndStillReportsTheFinish) {
  // A null callback must not stop the finish: the message is logged and the analytics event still
  // goes out.
  patch->Initialize(nullptr, true, true, true);
  EXPECT_TRUE(log_.Contains("未设置完成的回调！！！"));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, kNoInternet);
}

TEST_F(Patches, OnlyTheFirstFinishReachesTheLauncher) {
  WriteCatalogue(false, 1);
  Start();
  // The second finish leaves the state at Failed and does not call the launcher, yet it is
  // reported to analytics. A Success without a reason sends no Reason entry at all.
  patch->CallPatchFinished(PatchState::Success, std::nullopt);
  EXPECT_EQ(launcherCalls, 1);
  EXPECT_EQ(PatchManager::EnPatchState(), PatchState::Failed);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].second, (SentParams{{"State", "Success"}}));
}

TEST_F(Patches, BuildsTheRequestAddressesFromTheSetting) {
  PatchManager::ServerBaseUrl = "http://config.test";
  std::string game = patch->GetGameConfigUrl(130);
  // Searching backwards from position 0 makes this a test for the start of the string; the time
  // value after the prefix is left open. The argument 130 comes back as dv.
  EXPECT_EQ(game.rfind("http://config.test/api/tarnwell/gameconfig_v2?pv=0&dv=130&did=device-id-42&time=", 0), 0u)
      << game;
  std::string settings = patch->GetServerConfigUrl(5);
  EXPECT_EQ(settings.rfind("http://config.test/api/tarnwell/settings_v3?platform=1&did=Device-ID-42&version=2&time=", 0),
            0u)
      << settings;
  // Every request of a run carries the same time.
  auto timeOf = [](const std::string& url) { return url.substr(url.find("&time=")); };
  EXPECT_EQ(timeOf(game), timeOf(patch->GetGameConfigUrl(1)));
  // The text "&time=" is itself 6 characters long, so a greater size proves that a value follows
  // it.
  EXPECT_GT(timeOf(game).size(), 6u);
}

TEST_F(Patches, BuildsBothRequestTemplatesAtOneMomentOfTheRun) {
  engine::TestWallClock clock(engine::DateTime::FromUnixSeconds(1'800'000'000));
  // The reset comes after the test clock is in place, so the templates are made again from this
  // clock's time.
  PatchManager::ResetStatics();
  std::string game = patch->GetGameConfigUrl(1);
  // A second request kind asked for later still carries the time the templates were made.
  clock.Set(engine::DateTime::FromUnixSeconds(1'800'000'090));
  std::string settings = patch->GetServerConfigUrl(1);
  // The time is already written into the template, while the numbered placeholders wait for the
  // values of a single request.
  EXPECT_EQ(PatchManager::OnlineLevelDataUrl(), "/api/tarnwell/gameconfig_v2?pv={0}&dv={1}&did={2}&time=1800000000");
  EXPECT_EQ(PatchManager::OnlineServerconfigUrl(), "/api/tarnwell/settings_v3?platform={0}&did={1}&version=2&time=1800000000");
  EXPECT_EQ(settings.substr(settings.find("&time=")), "&time=1800000000");
  EXPECT_EQ(game.substr(game.find("&time=")), "&time=1800000000");
}

class OnlinePatches : public Patches {
 protected:
  void SetUp() override {
    Patches::SetUp();
    WriteAsset("sections.bytes", "FLOW_1|");
    WriteAsset("configversion.bytes", "1|1");
    WriteCatalogue(false, 1);
    // Runs the offline finish first, which uses up the one call to the launcher. The events are
    // cleared after it, so those a test sees come from the online operations.
    Start();
    events.clear();
    DownLoadManager::Instance()->SetRequestFactory([this](const std::string& url) {
      requested.push_back(url);
      return std::make_shared<StaticRequest>("");
    });
    // The server's catalogue: FLOW_1 is built in, FLOW_2 is cached already, FLOW_3 and
    // FLOW_4 share one file, five files are left to fetch.
    auto catalogue = Catalogue({Game("FLOW", {1, 2, 3, 4, 5, 6, 7, 8})}, 5);
    // Index 3 is FLOW_4 and index 2 is FLOW_3. Of eight sections, one built in, one cached and one
    // sharing a file leave five downloads.
    catalogue->games[0].Sections[3].Url = catalogue->games[0].Sections[2].Url;
    patch->mTempGameConfig = catalogue;
    WriteData("Data/leveldata/FLOW_2.data", Pack("cached"));
  }

  std::vector<std::string> requested;
};

// The expected names keep the catalogue's order, and FLOW_4 is missing because the address it
// shares is queued under FLOW_3.
TEST_F(OnlinePatches, QueuesEverySectionFileThatIsNeitherBuiltInNorCachedOnce) {
  patch->StartDownloadSections();
  std::vector<std::string> files;
  for (const auto& info : patch->downLoadList) files.push_back(GamePaths::GetFileNameFromUrl(info.section.Url));
  EXPECT_EQ(files, (std::vector<std::string>{"FLOW_3", "FLOW_5", "FLOW_6", "FLOW_7", "FLOW_8"}));
  EXPECT_EQ(patch->downLoadCount, 5);
  EXPECT_EQ(DownLoadManager::Instance()->TaskPool.size(), 5u);
}

TEST_F(OnlinePatches, MovesTheBarPerFileAndStoresTheRecordsWhenAllArrived) {
  patch->mTempServerConfig = std::make_shared<ServerData>();
  patch->mTempServerConfig->version = 4;
  patch->StartDownloadSections();
  std::vector<std::string> urls;
  // The addresses are copied before the first handler call, so the loops do not depend on what the
  // handler does to the list.
  for (const auto& info : patch->downLoadList) urls.push_back(info.section.Url);
  // The handler is called directly and the runtime is not stepped, so the queued requests do not
  // add arrivals of their own.
  for (int i = 0; i < 3; ++i) patch->OnDownLoadSectionFileSuccess(urls[i], StaticRequest(Pack("file " + std::to_string(i))));
  ASSERT_EQ(progress.size(), 3u);
  // After three of five files the bar stands at 42, and after all five at 50, which is 4 points a
  // file.
  EXPECT_EQ(progress.back(), (std::pair<std::string, int>{"4/5", 42}));
  EXPECT_FALSE(DataExists("Data/pb_game.data")) << "nothing is stored before every file arrived";
  EXPECT_TRUE(DataExists("Data/leveldata/FLOW_3.data"));
  EXPECT_TRUE(events.empty());

  for (int i = 3; i < 5; ++i) patch->OnDownLoadSectionFileSuccess(urls[i], StaticRequest(Pack("file")));
  EXPECT_EQ(progress.back(), (std::pair<std::string, int>{"6/5", 50}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (SentParams{{"State", "Success"}}));
  auto stored = LoadPackedRecord<ResponseGames>("pb_game");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Version, 5);
  EXPECT_TRUE(DataExists("Data/pb_data.data"));
  // The 5 is the version of the catalogue from SetUp, the 4 that of the settings set above; both
  // are stored in one step with the records.
  EXPECT_EQ(ConfigVersion::Load(), (ConfigVersion{5, 4}));
}

TEST_F(OnlinePatches, RefusesADownloadThatIsNoPackAndFails) {
  patch->StartDownloadSections();
  std::string url = patch->downLoadList[0].section.Url;
  // The transfer itself succeeded with status 200, so the body has to be checked before anything
  // is written to the section's file.
  patch->OnDownLoadSectionFileSuccess(url, StaticRequest("<html>proxy error</html>"));
  EXPECT_FALSE(DataExists("Data/leveldata/FLOW_3.data"));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (SentParams{{"State", "Failed"}, {"Reason", "Server Error"}}));
}

TEST_F(OnlinePatches, AFailedFileCancelsTheRestAndKeepsTheOldRecords) {
  patch->StartDownloadSections();
  std::string url = patch->downLoadList[0].section.Url;
  // One failure ends the whole run: the other queued tasks are dropped and the new catalogue is
  // not stored, so it cannot name files that never came.
  patch->OnDownLoadSectionFileFailure(url, "refused");
  EXPECT_TRUE(DownLoadManager::Instance()->TaskPool.empty());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (SentParams{{"State", "Failed"}, {"Reason", "Server Error"}}));
  EXPECT_FALSE(DataExists("Data/pb_game.data"));
}

TEST_F(OnlinePatches, GivesUpAfterFourSecondsOfRealTime) {
  DownLoadManager::Instance()->SetRequestFactory([](const std::string&) {
    // Overrides just isDone, so the request stays open and no success or failure handler can end
    // the run before the time limit does.
    struct Never : StaticRequest {
      Never() : StaticRequest("") {}
      bool isDone() const override { return false; }
    };
    return std::make_shared<Never>();
  });
  patch->StartDownloadSections();
  runtime_.StepSeconds(3.5);
  EXPECT_TRUE(events.empty());
  // 3.5 and 1.0 seconds add up to 4.5, which crosses the limit of 4.
  runtime_.StepSeconds(1.0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (SentParams{{"State", "Failed"}, {"Reason", "Timeout2"}}));
}

TEST_F(OnlinePatches, AFailedReplyFinishesWithServerError) {
  // Removes the catalogue that SetUp put in place, so that it cannot stand in for the reply
  // handled next.
  patch->mTempGameConfig.reset();
  patch->OnGameConfigResponse("u", ToBytes(R"({"code": 200, "data": {"games": []}})"));
  patch->OnServerConfigError("u", "timeout");
  runtime_.Step();  // the reply counts reach the manager through the main-thread dispatcher
  // Both counts find the failure: each finishes, and only the first could reach the launcher.
  ASSERT_EQ(events.size(), 2u);
  for (const auto& event : events) {
    EXPECT_EQ(event.second, (SentParams{{"State", "Failed"}, {"Reason", "Server Error"}}));
  }
}

TEST_F(Patches, RunsTheOnlinePathAgainstALoopbackServer) {
  WriteCatalogue(false, 1);
  WriteAsset("configversion.bytes", "1|1");
  Start();
  events.clear();
  std::string base;  // the server's own address, known once it listens
  // Takes base by reference because the handler exists before the address is known. It must be
  // filled in before the first request, since the catalogue reply builds the file address from it.
  LoopbackServer server([&base](const LoopbackServer::Request& r) -> LoopbackServer::Response {
    if (r.target.rfind("/api/tarnwell/gameconfig_v2", 0) == 0) {
      return {200, R"({"code": 200, "msg": "", "data": {"version": 3, "games": [{"type": "FLOW",
                 "name": "Flow", "sections": [{"id": 1, "name": {"en": "One"}, "count": 2,
                 "url": ")" + base + R"(/files/flow_new"}]}]}})"};
    }
    if (r.target.rfind("/api/tarnwell/settings_v3", 0) == 0) {
      // The settings reply carries code 0 and the catalogue reply code 200; the run has to succeed
      // with both.
      return {200, R"({"code": 0, "data": {"version": 8, "global": {"initialCoin": 999}}})"};
    }
    if (r.target == "/files/flow_new") return {200, Pack("line 1\nline 2\n")};
    return {404, ""};
  });
  base = server.Url("");
  // Must be set before the two addresses below are built, as they start with it.
  PatchManager::ServerBaseUrl = base;
  NetManager::Get(patch->GetGameConfigUrl(1), [this](const std::string& u, const Bytes& b) { patch->OnGameConfigResponse(u, b); },
                  [this](const std::string& u, const std::string& e) { patch->OnGameConfigError(u, e); });
  NetManager::Get(patch->GetServerConfigUrl(1), [this](const std::string& u, const Bytes& b) { patch->OnServerConfigResponse(u, b); },
                  [this](const std::string& u, const std::string& e) { patch->OnServerConfigError(u, e); });
  ASSERT_TRUE(patch->mTempGameConfig == nullptr);
  // Each step lets waiting replies reach the manager, and the sleep gives the network time to
  // work. The count limits the wait to 3000 rounds, so a run that never finishes fails the check
  // below instead of hanging.
  for (int i = 0; i < 3000 && events.empty(); ++i) {
    runtime_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, (SentParams{{"State", "Success"}}));
  // The file is stored under the last part of its address, flow_new, and not under the game's type
  // and section number.
  EXPECT_TRUE(DataExists("Data/leveldata/flow_new.data"));
  EXPECT_EQ(ConfigVersion::Load(), (ConfigVersion{3, 8}));
  auto settings = LoadPackedRecord<ServerData>("pb_data");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->global->initialCoin, 999);
}

}  // namespace
