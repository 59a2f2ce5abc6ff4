// The scripted transport: answers arrive on a later Poll in a known order, requests wait for answers that
// are not queued yet, aborted requests stay silent, and the real address policy applies.

#include "platform/ScriptedHttpTransport.h"

#include "engine/Log.h"
#include "engine/PerWorld.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

HttpRequest Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

class ScriptedHttpTransportTest : public ::testing::Test {
 protected:
  HttpRequestId Send(const std::string& name, const std::string& url = "https://server.test/api/") {
    return http_.Send(Get(url), [this, name](const HttpResponse& r) {
      log_.push_back(name + ":" + std::to_string(r.status) + ":" + r.body);
    });
  }
  ScriptedHttpTransport http_;
  std::vector<std::string> log_;
};

TEST_F(ScriptedHttpTransportTest, AnswersComeOnLaterPollsInOrderNeverInsideSend) {
  http_.Enqueue(HttpResponse::Reply(200, "one"));
  http_.Enqueue(HttpResponse::Reply(201, "two"), 3);
  http_.Enqueue(HttpResponse::Reply(202, "three"));
  Send("a");
  Send("b");
  Send("c");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(http_.PendingCount(), 3u);

  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"a:200:one", "c:202:three"}));
  http_.Poll();
  EXPECT_EQ(log_.size(), 2u);
  http_.Poll();
  EXPECT_EQ(log_.back(), "b:201:two");
  EXPECT_EQ(http_.PendingCount(), 0u);
  ASSERT_EQ(http_.Sent().size(), 3u);
}

TEST_F(ScriptedHttpTransportTest, ARequestWithoutAnAnswerWaitsForTheNextOneQueued) {
  Send("a");
  for (int i = 0; i < 5; ++i) http_.Poll();
  EXPECT_TRUE(log_.empty());
  http_.Enqueue(HttpResponse::Reply(200, "late"));
  EXPECT_TRUE(log_.empty());
  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"a:200:late"}));
  EXPECT_EQ(http_.UnusedAnswers(), 0u);
}

TEST_F(ScriptedHttpTransportTest, AResponderAnswersFromTheRequest) {
  http_.SetResponder([](const HttpRequest& r) { return HttpResponse::Reply(200, r.url); });
  Send("a", "https://server.test/x");
  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"a:200:https://server.test/x"}));
}

TEST_F(ScriptedHttpTransportTest, AnAbortedRequestNeverAnswersEvenFromInsideAnotherCallback) {
  http_.Enqueue(HttpResponse::Reply(200, "x"));
  http_.Enqueue(HttpResponse::Reply(200, "y"));
  HttpRequestId second = 0;
  http_.Send(Get("https://server.test/"), [&](const HttpResponse&) {
    log_.push_back("first");
    http_.Abort(second);
  });
  second = Send("second");
  HttpRequestId third = Send("third");
  http_.Abort(third);
  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
  EXPECT_EQ(http_.PendingCount(), 0u);
}

TEST_F(ScriptedHttpTransportTest, RefusedAddressesAnswerRefusedAtTheNextPollAndAreNotSent) {
  std::optional<HttpResponse> got;
  http_.Send(Get("http://example.com/api/"), [&](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got);
  http_.Poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->outcome, HttpOutcome::Refused);
  EXPECT_TRUE(http_.Sent().empty());
}

TEST_F(ScriptedHttpTransportTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  http_.Enqueue(HttpResponse::Reply(200, "x"));
  http_.Enqueue(HttpResponse::Reply(200, "y"));
  http_.Send(Get("https://server.test/"), [](const HttpResponse&) { throw std::runtime_error("boom"); });
  Send("after");
  engine::LogCapture log;
  http_.Poll();
  EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
  EXPECT_EQ(log_, (std::vector<std::string>{"after:200:y"}));
}

TEST_F(ScriptedHttpTransportTest, ARequestSentFromACallbackIsAnsweredAtALaterPoll) {
  http_.SetResponder([](const HttpRequest&) { return HttpResponse::Reply(200, "r"); });
  http_.Send(Get("https://server.test/"), [&](const HttpResponse&) {
    log_.push_back("first");
    Send("retry");
    http_.Poll();  // re-entrant: does nothing
  });
  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
  http_.Poll();
  EXPECT_EQ(log_, (std::vector<std::string>{"first", "retry:200:r"}));
}

TEST(HttpTransportInstanceTest, AnInjectedTransportServesUntilTheNextWorld) {
  engine::StartNewWorldGeneration();
  auto scripted = std::make_unique<ScriptedHttpTransport>();
  ScriptedHttpTransport* fake = scripted.get();
  HttpTransport::SetInstance(std::move(scripted));
  EXPECT_EQ(&HttpTransport::Instance(), fake);
  engine::StartNewWorldGeneration();
  EXPECT_EQ(dynamic_cast<ScriptedHttpTransport*>(&HttpTransport::Instance()), nullptr);
}

TEST(HttpResponseTest, HeadersAreFoundWithoutCaseAndTheLastRepeatWins) {
  HttpResponse r = HttpResponse::Reply(200, "", {{"Date", "a"}, {"X-Two", "1"}, {"date", "b"}});
  EXPECT_EQ(r.Header("DATE"), "b");
  EXPECT_EQ(r.Header("x-two"), "1");
  EXPECT_FALSE(r.Header("missing"));
  auto upper = r.UpperCaseHeaders();
  EXPECT_EQ(upper.size(), 2u);
  EXPECT_EQ(upper["DATE"], "b");
  EXPECT_EQ(upper["X-TWO"], "1");
}

}  // namespace
}  // namespace platform
