// The download queue on the test clock: its limits, its retries behind the waiting tasks, its
// duplicates and cancellations, with transfers the test finishes by hand; and one real
// transfer from a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/content/download_manager.h"
#include "tests/data/content/content_fixture.h"
#include "tests/data/content/loopback_server.h"

namespace {

// Stays unfinished until the test calls Succeed or Fail, which gives the test control over the
// step in which the queue sees the result.
class FakeRequest : public WebRequest {
 public:
  bool isDone() const override { return done; }
  std::string transportError() const override { return failure; }
  long responseCode() const override { return done && failure.empty() ? 200 : 0; }
  const std::string& text() const override { return body; }
  void Succeed(std::string b) {
    body = std::move(b);
    done = true;
  }
  void Fail(std::string f) {
    failure = std::move(f);
    done = true;
  }
  bool done = false;
  std::string failure;
  std::string body;
};

class Downloads : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    queue = DownLoadManager::Instance();
    ASSERT_NE(queue, nullptr);
    queue->Initialize(3, 3, true);
    queue->SetRequestFactory([this](const std::string& url) {
      auto request = std::make_shared<FakeRequest>();
      // Kept in start order, retries included, so the size of this list is the number of attempts
      // made.
      started.emplace_back(url, request);
      return request;
    });
  }

  // The queue's fixed step is its update: one engine frame.
  void Steps(int n) { runtime_.StepFrames(n); }

  // Searches from the back because a retried address has several requests and only the newest can
  // still be open. Answers null if the address was never started.
  std::shared_ptr<FakeRequest> Latest(const std::string& url) {
    for (auto it = started.rbegin(); it != started.rend(); ++it) {
      if (it->first == url) return it->second;
    }
    return nullptr;
  }

  void Add(const std::string& url) {
    queue->AddDownLoad(
        url, [this](const std::string& u, const WebRequest& w) { events.push_back("ok " + u + " " + w.text()); },
        [this](const std::string& u, const std::string& e) { events.push_back("error " + u + " " + e); });
  }

  DownLoadManager* queue = nullptr;
  std::vector<std::pair<std::string, std::shared_ptr<FakeRequest>>> started;
  std::vector<std::string> events;
};

TEST_F(Downloads, StartsOneTransferPerStepUpToTheLimit) {
  for (const char* url : {"a", "b", "c", "d", "e"}) Add(url);
  Steps(1);
  EXPECT_EQ(started.size(), 1u);
  Steps(2);
  EXPECT_EQ(started.size(), 3u);
  Steps(3);
  EXPECT_EQ(started.size(), 3u) << "the fourth waits for a free transfer";
  EXPECT_EQ(queue->GetDownloadingCount(), 3);

  Latest("b")->Succeed("B");
  Steps(1);  // b is handled in this step, after the start check
  EXPECT_EQ(events, (std::vector<std::string>{"ok b B"}));
  EXPECT_EQ(started.size(), 3u);
  Steps(1);
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[3].first, "d");
}

TEST_F(Downloads, RetriesBehindTheWaitingTasksThenReportsTheLastError) {
  Add("x");
  Add("y");
  Add("z");
  // One transfer at a time makes the order of starts visible; the three tasks added before stay
  // queued.
  queue->Initialize(1, 3, true);
  std::vector<std::string> order;
  for (int attempt = 0; attempt < 12 && events.size() < 3; ++attempt) {
    Steps(1);
    auto& [url, request] = started.back();
    // The step started nothing new, so the last request is one already answered.
    if (request->done) continue;
    order.push_back(url);
    if (url == "x") {
      // The number is the position among all attempts, not among those of x: x is tried as 1, 4
      // and 5, hence the last error reads attempt 5.
      request->Fail("attempt " + std::to_string(order.size()));
    } else {
      request->Succeed(url);
    }
  }
  // x fails three times in all (two retries), each retry queued behind y and z.
  EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z", "x", "x"}));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back(), "error x attempt 5");
  EXPECT_EQ(queue->ErrorPool.at("x"), 3);

  // Added again after its final failure, it starts from the stored count: reported at once.
  Add("x");
  Steps(1);
  Latest("x")->Fail("again");
  Steps(1);
  EXPECT_EQ(events.back(), "error x again");
}

TEST_F(Downloads, TriesAsOftenAsTheErrorLimitAllows) {
  struct Case {
    int limit;
    int tries;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{3, 3}, Case{5, 4}}) {
    // An address that failed for good starts from its stored count when it is added again, so f
    // needs a cleared queue before each row.
    queue->CancelAllDownload();
    started.clear();
    events.clear();
    queue->Initialize(3, c.limit, false);
    Add("f");
    for (int step = 0; step < 20 && events.empty(); ++step) {
      Steps(1);
      if (!started.empty() && !started.back().second->done) started.back().second->Fail("no");
    }
    EXPECT_EQ(static_cast<int>(started.size()), c.tries) << "limit " << c.limit;
    EXPECT_EQ(events.size(), 1u) << "limit " << c.limit;
  }
}

TEST_F(Downloads, KeepsTheFirstTaskOfAnAddressAndForgetsCancelledOnes) {
  Add("a");
  // Refused by address alone, whether the first task waits or transfers. The callbacks of the
  // first task stay in force, as its result below shows.
  EXPECT_FALSE(queue->AddDownLoad("a", nullptr, nullptr)) << "waiting";
  Steps(1);
  EXPECT_FALSE(queue->AddDownLoad("a", nullptr, nullptr)) << "transferring";
  Latest("a")->Succeed("first callbacks");
  Steps(1);
  EXPECT_EQ(events, (std::vector<std::string>{"ok a first callbacks"}));

  Add("b");
  Add("c");
  Steps(1);
  queue->CancelDownload({"b", "c"});  // b is transferring, c waiting
  Latest("b")->Succeed("late");
  Steps(3);
  EXPECT_EQ(events.size(), 1u) << "a cancelled transfer reports nothing";
  EXPECT_EQ(started.size(), 2u);
  // A task that was never started has no request to ask, so the question itself is a logic error;
  // its error text falls back to a fixed message.
  EXPECT_THROW(DownloadTask().IsDone(), std::logic_error);
  EXPECT_EQ(DownloadTask().GetError(), "未知错误");
}

// Transfers that finish in the same step are handed out one at a time: what one callback does
// (cancel an address, or fail) decides what becomes of the others.
TEST_F(Downloads, AFinishedTransferCancelledByAnEarlierCallbackOfItsStepStaysSilent) {
  queue->Initialize(3, 0, true);  // the first failure is final
  queue->AddDownLoad("a", nullptr, [this](const std::string& u, const std::string& e) {
    events.push_back("error " + u + " " + e);
    queue->CancelDownload({"b"});
  });
  Add("b");
  Steps(2);
  Latest("a")->Fail("gone");
  Latest("b")->Succeed("B");
  Steps(1);
  // Both are finished, but a comes first and its callback cancels b; the queue has to look again
  // before handing out b.
  EXPECT_EQ(events, (std::vector<std::string>{"error a gone"}));
  EXPECT_EQ(queue->GetDownloadingCount(), 0);
}

TEST_F(Downloads, AThrowingCallbackLeavesTheOtherFinishedTransfersForTheNextStep) {
  queue->AddDownLoad("a", [](const std::string&, const WebRequest&) { throw std::runtime_error("caller broke"); },
                     nullptr);
  Add("b");
  // The queue is stepped directly, without the engine, so that the exception arrives at the check
  // below.
  queue->FixedStep();
  queue->FixedStep();
  Latest("a")->Succeed("A");
  Latest("b")->Succeed("B");
  EXPECT_THROW(queue->FixedStep(), std::runtime_error);
  EXPECT_TRUE(events.empty());
  // Handled in the next step: b is still there, while a is gone although its callback threw, or
  // this step would throw again.
  queue->FixedStep();
  EXPECT_EQ(events, (std::vector<std::string>{"ok b B"}));
  EXPECT_EQ(queue->GetDownloadingCount(), 0);
}

TEST_F(Downloads, FetchesARealFileFromTheLoopbackServer) {
  LoopbackServer server([](const LoopbackServer::Request& r) {
    return r.target == "/missing" ? LoopbackServer::Response{404, ""} : LoopbackServer::Response{200, "pack"};
  });
  // Null puts back real transfers in place of the fake ones.
  queue->SetRequestFactory(nullptr);
  queue->Initialize(3, 1, false);
  Add(server.Url("/sections/flow_1"));
  Add(server.Url("/missing"));
  // Real transfers need real time: up to 2000 steps with a pause of a millisecond each, ending as
  // soon as both results are in.
  for (int i = 0; i < 2000 && events.size() < 2; ++i) {
    Steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "ok " + server.Url("/sections/flow_1") + " pack");
  // A 404 is a completed transfer, yet the queue treats it as a failure and retries it: one
  // request for the pack and two for the missing file make 3.
  EXPECT_EQ(events[1], "error " + server.Url("/missing") + " 404 HTTP error");
  EXPECT_EQ(server.Requests().size(), 3u) << "the missing file was tried twice";
}

}  // namespace
