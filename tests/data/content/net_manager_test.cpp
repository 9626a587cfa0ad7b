// The request layer against a server on 127.0.0.1: the status mapping, the three request
// forms, stopping, and the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/content/net_manager.h"
#include "engine/time/wall_clock.h"
#include "tests/data/content/content_fixture.h"
#include "tests/data/content/loopback_server.h"

namespace {

// Gives each test its own server, so Requests() starts empty and holds just what that test sent.
class Requests : public ContentFixture {
 protected:
  // Steps frames until `done` holds, with a little real time between them for the transfers.
  template <class Done>
  bool PumpUntil(Done done) {
    // At most 2000 rounds of at least 2 ms, so a request that does not finish fails the test after
    // a few seconds instead of hanging it. Stepping is needed because callbacks are delivered from
    // the frames.
    for (int i = 0; i < 2000 && !done(); ++i) {
      runtime_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  // A target such as "/status/404" is answered with the number after its 8-character prefix; other
  // targets get 200 and a body naming them, which shows that the answer belongs to the request.
  LoopbackServer server_{[](const LoopbackServer::Request& r) {
    if (r.target.rfind("/status/", 0) == 0) return LoopbackServer::Response{std::stoi(r.target.substr(8)), "x"};
    return LoopbackServer::Response{200, "body of " + r.target};
  }};
};

// Counts the calls instead of setting a flag, so a callback that runs twice is noticed. Both
// callbacks capture this object's address, so it must stay in place until the request has finished
// or been stopped.
struct Outcome {
  int successes = 0;
  int errors = 0;
  std::string url;
  std::string body;
  std::string error;
  NetManager::SuccessCallback Success() {
    return [this](const std::string& u, const Bytes& b) {
      ++successes;
      url = u;
      body.assign(b.begin(), b.end());
    };
  }
  NetManager::ErrorCallback Error() {
    return [this](const std::string& u, const std::string& e) {
      ++errors;
      url = u;
      error = e;
    };
  }
  bool Finished() const { return successes + errors > 0; }
};

TEST_F(Requests, MapsTheStatusOfAGet) {
  struct Case {
    const char* target;
    bool success;
    const char* text;
  };
  // Of these statuses just 200 counts as success; 204 is an error although it is in the 2xx range.
  // The prefix is [1] for 404 and 500 and [2] for 204, 301 and 503.
  const Case cases[] = {
      {"/levels?a=1", true, "body of /levels?a=1"},
      {"/status/204", false, "[2]response code:204"},
      {"/status/404", false, "[1]response code:404"},
      {"/status/500", false, "[1]response code:500"},
      {"/status/503", false, "[2]response code:503"},
      {"/status/301", false, "[2]response code:301"},
  };
  for (const Case& c : cases) {
    Outcome outcome;
    std::string url = server_.Url(c.target);
    NetManager::Get(url, outcome.Success(), outcome.Error());
    ASSERT_TRUE(PumpUntil([&] { return outcome.Finished(); })) << c.target;
    EXPECT_EQ(outcome.url, url);
    if (c.success) {
      EXPECT_EQ(outcome.successes, 1) << c.target;
      EXPECT_EQ(outcome.body, c.text);
    } else {
      EXPECT_EQ(outcome.errors, 1) << c.target;
      EXPECT_EQ(outcome.error, c.text);
    }
  }
  // The JSON content type is sent on a GET as well, although it has no body.
  EXPECT_EQ(server_.Requests().front().headers.at("Content-Type"), "application/json");
}

TEST_F(Requests, ReportsATransportFailureWithItsOwnText) {
  Outcome outcome;
  int closedPort;
  {
    LoopbackServer gone([](const LoopbackServer::Request&) { return LoopbackServer::Response{}; });
    closedPort = std::stoi(gone.Url("").substr(17));
  }
  NetManager::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x", outcome.Success(), outcome.Error());
  ASSERT_TRUE(PumpUntil([&] { return outcome.Finished(); }));
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_FALSE(outcome.error.empty());
  // Without an HTTP answer there is no status, so the text must not look like one of the status
  // errors.
  EXPECT_EQ(outcome.error.find("response code"), std::string::npos);
}

TEST_F(Requests, PostsFormsAndJsonTexts) {
  Outcome form;
  // The values need escaping: a space becomes %20, not "+", and "&" becomes %26, since a bare one
  // would start a new field.
  NetManager::PostForm(server_.Url("/form"), {{"name", "a b"}, {"v", "1&2"}}, form.Success(), form.Error());
  ASSERT_TRUE(PumpUntil([&] { return form.Finished(); }));
  EXPECT_EQ(form.successes, 1);

  Outcome json;
  NetManager::Post(server_.Url("/json"), "{\"t\":\"数据\"}", json.Success(), json.Error());
  ASSERT_TRUE(PumpUntil([&] { return json.Finished(); }));
  EXPECT_EQ(json.body, "body of /json");

  Outcome failed;
  NetManager::Post(server_.Url("/status/500"), "{}", failed.Success(), failed.Error());
  ASSERT_TRUE(PumpUntil([&] { return failed.Finished(); }));
  EXPECT_EQ(failed.errors, 1);

  // Each request was finished before the next one began, so the records are in the order of the
  // calls.
  auto requests = server_.Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].body, "name=a%20b&v=1%262");
  EXPECT_EQ(requests[1].headers.at("Content-Type"), "application/json");
  // The two characters arrive as three UTF-8 bytes each and leave as two GB2312 bytes each.
  EXPECT_EQ(requests[1].body, "{\"t\":\"\xca\xfd\xbe\xdd\"}") << "the JSON text goes out in GB2312";
}

TEST_F(Requests, StopAllSilencesEveryRequest) {
  Outcome outcome;
  NetManager::Get(server_.Url("/a"), outcome.Success(), outcome.Error());
  NetManager::PostForm(server_.Url("/b"), {}, outcome.Success(), outcome.Error());
  // Called before the first frame, while both requests are still open.
  NetManager::Instance()->StopAll();
  // About 100 ms of frames gives late answers time to arrive, so a callback that still fires would
  // be seen.
  for (int i = 0; i < 50; ++i) {
    runtime_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(outcome.Finished());
  EXPECT_EQ(NetManager::Instance()->PendingCount(), 0);
}

TEST_F(Requests, StopAllFromACallbackSilencesRequestsThatFinishedInTheSameFrame) {
  Outcome first;
  Outcome second;
  NetManager::Get(server_.Url("/a"), [&](const std::string&, const Bytes&) {
    ++first.successes;
    NetManager::Instance()->StopAll();
  }, first.Error());
  NetManager::Get(server_.Url("/b"), second.Success(), second.Error());
  // Both transfers end before the manager's next update looks at them.
  for (int i = 0; i < 2000 && HttpClient::Default().ActiveCount() > 0; ++i) {
    HttpClient::Default().Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(HttpClient::Default().ActiveCount(), 0);
  // In this one frame the manager finds both finished. The callback of "/a" runs first and stops
  // everything, and the result of "/b", though already there, must be dropped.
  runtime_.Step();
  EXPECT_EQ(first.successes, 1);
  EXPECT_FALSE(second.Finished());
  EXPECT_EQ(NetManager::Instance()->PendingCount(), 0);
}

TEST_F(Requests, KeepsTheDeviceIdentifierOutOfTheLog) {
  Outcome outcome;
  std::string url = server_.Url("/api?platform=1&did=ABC-123-secret&version=2");
  NetManager::Get(url, outcome.Success(), outcome.Error());
  ASSERT_TRUE(PumpUntil([&] { return outcome.Finished(); }));
  // Goes through the whole log, since one line with the raw URL is enough to give the identifier
  // away.
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find("ABC-123-secret"), std::string::npos) << line.text;
  EXPECT_TRUE(log_.Contains("did=<hidden>&version=2"));
  // Hiding runs up to the next "&" or the end of the text. In the next case "did=" is part of
  // another parameter's value, so it stays.
  EXPECT_EQ(NetManager::RedactDeviceId("/x?did=1"), "/x?did=<hidden>");
  EXPECT_EQ(NetManager::RedactDeviceId("/x?a=did=1"), "/x?a=did=1");
  EXPECT_EQ(NetManager::RedactDeviceId("/x"), "/x");
}

TEST(RequestClock, RoundsUnixSecondsHalfToEven) {
  struct Case {
    std::int64_t ticksAfterEpoch;  // 100-ns units
    std::uint64_t seconds;
  };
  // One second is 10,000,000 ticks. 1.5 s and 2.5 s both round to the even 2, while a single tick
  // above 2.5 s gives 3 and one below 1.5 s gives 1.
  const Case cases[] = {{15000000, 2}, {25000000, 2}, {25000001, 3}, {14999999, 1}, {0, 0}};
  // The tick count at Unix second 0, as the row {0, 0} confirms.
  constexpr std::int64_t kEpoch = 621355968000000000LL;
  for (const Case& c : cases) {
    // GetTimeSeconds is given no clock, so constructing this one is what puts it into effect; it
    // goes out of scope before the next row sets another.
    engine::TestWallClock clock(engine::DateTime(kEpoch + c.ticksAfterEpoch, engine::DateTimeKind::Utc));
    EXPECT_EQ(NetManager::GetTimeSeconds(), c.seconds) << c.ticksAfterEpoch;
  }
  engine::TestWallClock clock(engine::DateTime(2026, 3, 4, 5, 6, 7, engine::DateTimeKind::Local));
  EXPECT_EQ(NetManager::GetCurrentTime(), "20260304 05:06:07");
  EXPECT_TRUE(NetManager::NetWorkReachable());
  NetManager::SetReachability([] { return false; });
  EXPECT_FALSE(NetManager::NetWorkReachable());
  // The function set above is held statically and would otherwise stay in force for later tests in
  // the same process.
  NetManager::SetReachability(nullptr);
}

}  // namespace
