// The game-server client end to end: the real libcurl transport, driven by the frame loop, against the
// loopback game server on 127.0.0.1. Game time is stepped frame by frame; the only real waiting is a moment
// between frames for the socket, while a reply is on its way.

#include "core/net/ApiManager.h"

#include "core/net/Define.h"
#include "core/net/TimeManager.h"
#include "platform/Clock.h"
#include "platform/FixedClock.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/LoopbackGameServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace tessel::app::network {
namespace {

using namespace std::chrono_literals;
using Reply = test::LoopbackGameServer::Reply;
using Status = NetworkStatus::Status;
using platform::DateTime;

// In seconds, 32400. As the fixed clock's local offset it makes a device time of 03:00 UTC read
// 12:00.
constexpr std::int64_t kTokyo = 9 * 3600;

// Holds the server, the save data and the components that one test talks through. Tests reach the
// client either through `manager_`, which also stores what replies carry, or through `api_`, which
// shows the bare classification.
class ApiLoopbackTest : public test::SaveFixture {
 protected:
  ApiLoopbackTest() {
    // Launched before any object is created, because a launch ends the current World and would
    // take the objects with it.
    save_ = &Launch();
    platform::Clock::SetInstance(
        std::make_unique<platform::FixedClock>(*DateTime::FromParts(2026, 5, 1, 3, 0, 0), kTokyo));
    engine::Config::Set(Define::kServerUrlKey, server_.BaseUrl());
    engine::GameObject* go = engine::GameObject::Create("ApiManager");
    // Both components are attached while the object is inactive, so neither starts up before its
    // sibling is there.
    go->SetActive(false);
    api_ = go->AddComponent<Api>();
    manager_ = go->AddComponent<ApiManager>();
    go->SetActive(true);
    clock_ = TimeManager::CreateInstance();
  }

  // Steps frames until the request has answered (at most five seconds of game time, half the time-out).
  std::optional<ApiResult> Await(const std::function<void(Api::Callback)>& send) {
    // Steps the world until the callback has run, then returns the result, or nothing after 300
    // frames at 60 a second. `send` must issue exactly one request, since the wait below counts on
    // one more answer from the server.
    std::optional<ApiResult> got;
    int answers = 0;
    send([&](const ApiResult& r) {
      got = r;
      ++answers;
    });
    // Relative to the current count because the server's total runs on through the whole test:
    // after three earlier answers this waits for the fourth.
    const int expected = server_.Answered() + 1;
    for (int frame = 0; frame < 300 && !got; ++frame) {
      world_->Step();
      // The socket needs real time: until the reply is in, each frame gives the network a moment.
      if (!got && !server_.WaitAnswered(expected, 20ms)) continue;
      // The server has written its reply but the client has not read it yet, so a very short pause
      // per frame is enough from here on.
      if (!got) std::this_thread::sleep_for(200us);
    }
    // A few frames more, so that a second callback for the same request would show up in
    // `answers`.
    world_->StepFrames(5);
    EXPECT_LE(answers, 1);
    if (!got) ADD_FAILURE() << "no answer; the server saw " << server_.Requests().size() << " requests, answered "
                            << server_.Answered() << ", transfers pending " << platform::HttpTransport::Instance().PendingCount();
    return got;
  }

  // The manager's streams send on subscription, so subscribing inside `send` puts the request
  // within the span that `Await` watches.
  std::optional<ApiResult> Subscribe(const rx::Observable<ApiResult>& stream) {
    return Await([&](Api::Callback cb) { stream.Subscribe([cb](const ApiResult& r) { cb(r); }); });
  }

  test::LoopbackGameServer server_;
  SaveManager* save_ = nullptr;
  Api* api_ = nullptr;
  ApiManager* manager_ = nullptr;
  TimeManager* clock_ = nullptr;
};

// The cases share one save and run in order: the login comes first because its reply supplies the
// user id 123 that the later requests carry.
TEST_F(ApiLoopbackTest, EveryModeRoundTripsThroughTheManagerWithTheCannedReplies) {
  struct Case {
    const char* mode;
    std::function<rx::Observable<ApiResult>(ApiManager&)> op;
  };
  const Case cases[] = {
      {"post_login", [](ApiManager& m) { return m.Login(); }},
      {"post_tickets", [](ApiManager& m) { return m.Ticket(-3, 2); }},
      {"get_presents", [](ApiManager& m) { return m.Collection(); }},
      {"post_fetch_capsules", [](ApiManager& m) { return m.Gacha(10); }},
      {"post_cancel_present", [](ApiManager& m) { return m.CancelGoods(11); }},
      {"get_number_of_medals", [](ApiManager& m) { return m.Medal(); }},
      {"post_loginbonus_count", [](ApiManager& m) { return m.LoginBonus(); }},
      {"get_loginbonus_lists", [](ApiManager& m) { return m.LoginBonusList(); }},
      {"get_version_checks", [](ApiManager& m) { return m.VersionChecks(); }},
      {"get_campaign", [](ApiManager& m) { return m.Campaign(); }},
  };
  // Read before the login, so the comparison is with the id the client held when it sent the
  // request.
  const std::string guid = save_->Gacha().Guid;
  for (const Case& c : cases) {
    std::optional<ApiResult> r = Subscribe(c.op(*manager_));
    ASSERT_TRUE(r) << c.mode;
    EXPECT_EQ(r->Status, Status::OK) << c.mode;
    EXPECT_EQ(server_.Requests().back().Mode(), c.mode);
  }
  std::vector<test::LoopbackGameServer::Request> seen = server_.Requests();
  // Ten operations, ten requests: nothing was repeated and nothing extra was sent.
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[0].Field("uuid"), guid);
  // The form arrives encoded as a browser would send it, and decodes to the fields in order.
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_EQ(seen[1].contentType, "application/x-www-form-urlencoded");
  // The square brackets of the field names travel as %5B and %5D; the minus sign needs no
  // encoding.
  EXPECT_EQ(seen[1].body, "mode=post_tickets&user_id=123&updates%5Bnormal%5D=-3&updates%5Bgold%5D=2");
  EXPECT_EQ(seen[1].fields, (platform::HttpFields{{"mode", "post_tickets"}, {"user_id", "123"},
                                                   {"updates[normal]", "-3"}, {"updates[gold]", "2"}}));
  EXPECT_EQ(seen[2].method, "GET");
  EXPECT_EQ(seen[2].target, "/api/?mode=get_presents&user_id=123&gacha_id=1");
  EXPECT_EQ(seen[8].target, "/api/?mode=get_version_checks&app_version=1");
  // What the canned replies carried reached the save data.
  EXPECT_EQ(save_->Gacha().UserId, "123");
  EXPECT_EQ(save_->Gacha().TicketNormalRaw(), 2);  // the capsules' reply came after the tickets'
  EXPECT_EQ(save_->Gacha().TicketPlatinum(), 1);
  EXPECT_EQ(save_->Gacha().CorvinMedal(), 4);
  EXPECT_EQ(save_->LoginBonus().Count, 3);
  // The first reply's date anchored the clock: 01:02:03 UTC is 10:02:03 in Tokyo.
  ASSERT_TRUE(clock_->IsBootup());
  EXPECT_EQ(clock_->BootupDate(), *DateTime::FromParts(2024, 3, 5, 10, 2, 3));
}

// Each reply is queued before its request and awaited before the next case, so replies and cases
// cannot get mixed up.
TEST_F(ApiLoopbackTest, ScriptedRepliesAreClassifiedAsTheyArrive) {
  struct Case {
    Reply reply;
    Status status;
    std::optional<std::string> code;
    bool hasJson;
  };
  // `hasJson` separates a body that arrived from one that did not count. The truncated JSON and
  // the empty body are still handed over, while the 503 and the dropped connection yield none. An
  // empty message falls back to the code, here "E7".
  const Case cases[] = {
      {{200, R"({"status":"maintenance","user":{"id":1},"maintenance_info":{"message":"until 3"}})"},
       Status::Maintenance, "until 3", true},
      {{200, R"({"status":"error","user":{"id":1},"error_info":{"message":"","code":"E7"}})"}, Status::ErrorUnknown,
       "E7", true},
      {{200, R"({"status":"ok","user":{"id":1,"status":"suspended"}})"}, Status::Bad, std::nullopt, true},
      {{200, R"({"status":"ok","user":{"id":1,"status":"banned"}})"}, Status::UserBanned, std::nullopt, true},
      {{200, R"({"status":"ok"})"}, Status::UserNone, std::nullopt, true},
      {{200, R"({"status":"ok","user":{"id":1})"}, Status::ErrorUnknown, std::nullopt, true},  // cut short
      {{200, ""}, Status::ErrorUnknown, "-2", true},
      {{503, R"({"status":"ok","user":{"id":1}})"}, Status::ErrorUnknown, std::nullopt, false},
      {{200, R"({"status":"ok","user":{"id":1}})", std::string(test::LoopbackGameServer::kDate), false, true},
       Status::ErrorUnknown, std::nullopt, false},  // the connection drops before the body
  };
  for (const Case& c : cases) {
    server_.Enqueue(c.reply);
    std::optional<ApiResult> r = Await([&](Api::Callback cb) { api_->Campaign(cb); });
    ASSERT_TRUE(r) << c.reply.body;
    EXPECT_EQ(r->Status, c.status) << c.reply.body;
    EXPECT_EQ(r->ErrorCode, c.code) << c.reply.body;
    EXPECT_EQ(r->Json.has_value(), c.hasJson) << c.reply.body;
  }
}

// One clock lives through four replies: an HTTP error, a reply with no date, one with an
// unreadable date and a normal one. The order matters, because once the clock is anchored later
// dates no longer show.
TEST_F(ApiLoopbackTest, FailuresLeaveTheClockAndAnUnreadableDateAnchorsItToTheDevice) {
  Reply failed{503, "{}"};
  server_.Enqueue(failed);
  ASSERT_TRUE(Await([&](Api::Callback cb) { api_->Campaign(cb); }));
  EXPECT_FALSE(clock_->IsBootup()) << "an HTTP error is not a reply";
  Reply noDate{200, server_.CannedBody("get_campaign"), std::nullopt};
  server_.Enqueue(noDate);
  ASSERT_TRUE(Await([&](Api::Callback cb) { api_->Campaign(cb); }));
  EXPECT_FALSE(clock_->IsBootup());
  Reply badDate{200, server_.CannedBody("get_campaign"), std::string("the day after tomorrow")};
  server_.Enqueue(badDate);
  ASSERT_TRUE(Await([&](Api::Callback cb) { api_->Campaign(cb); }));
  ASSERT_TRUE(clock_->IsBootup());
  // The fixed device time of 03:00 UTC plus nine hours.
  EXPECT_EQ(clock_->BootupDate(), *DateTime::FromParts(2026, 5, 1, 12, 0, 0)) << "the device's time in Tokyo";
  // Nothing is queued here, so the server falls back to its canned reply, whose readable date of
  // 2024 must not move the anchor.
  ASSERT_TRUE(Await([&](Api::Callback cb) { api_->Campaign(cb); }));
  EXPECT_EQ(clock_->BootupDate(), *DateTime::FromParts(2026, 5, 1, 12, 0, 0)) << "only the first date counts";
}

TEST_F(ApiLoopbackTest, ARefusedConnectionIsAnUnknownError) {
  // The address is looked up for each request, so changing it after the components exist is
  // enough.
  engine::Config::Set(Define::kServerUrlKey, test::LoopbackGameServer::RefusingBaseUrl());
  std::optional<ApiResult> r = Await([&](Api::Callback cb) { api_->Login("guid", cb); });
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Status, Status::ErrorUnknown);
  EXPECT_FALSE(r->Json);
}

TEST_F(ApiLoopbackTest, ASlowServerTimesOutAfterTenSecondsOfGameTimeAndItsLateReplyIsIgnored) {
  Reply held{200, R"({"status":"ok","user":{"id":1}})"};
  held.hold = true;
  server_.Enqueue(held);
  std::vector<ApiResult> got;
  api_->Campaign([&](const ApiResult& r) { got.push_back(r); });
  // At 60 frames a second, 590 frames stay just under the limit; the 20 that follow reach 10.17 s
  // and cross it. No real waiting is involved.
  for (int frame = 0; frame < 590; ++frame) world_->Step();  // 9.83 s
  EXPECT_TRUE(got.empty());
  for (int frame = 0; frame < 20 && got.empty(); ++frame) world_->Step();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Status, Status::Timeout);
  // Only now does the server send the held reply, to a request the client has already given up.
  // The 30 frames below give it every chance to be delivered by mistake.
  server_.Release();
  server_.WaitAnswered(1, 2s);
  world_->StepFrames(30);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_FALSE(clock_->IsBootup());
}

}  // namespace
}  // namespace tessel::app::network
