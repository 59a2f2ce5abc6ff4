// The API manager over the scripted transport: deferred requests, what each reply stores in the save data
// (saved before the caller's callback runs), the login and its new install id, and the cancellation rule.

#include "core/net/ApiManager.h"

#include "core/net/Define.h"
#include "platform/Guid.h"
#include "platform/Reachability.h"
#include "platform/ScriptedHttpTransport.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessel::app::network {
namespace {

using platform::HttpResponse;
using Status = NetworkStatus::Status;

// The inside of a JSON object without its braces, so that `Ok` can append further members.
constexpr const char* kUser = R"("status":"ok","user":{"id":123,"status":"active"})";

// `rest` must be empty or begin with a comma: `,"tickets":[]` gives an object with status, user
// and an empty ticket list.
std::string Ok(const std::string& rest = "") { return "{" + std::string(kUser) + rest + "}"; }

// Puts the manager over a transport that answers from a queue, so replies arrive by frame count
// and no socket is involved. `save_` and `manager_` point into the running World and must not be
// used after `Reload`.
class ApiManagerTest : public test::SaveFixture {
 protected:
  ApiManagerTest() : base_(std::string(Define::kServerUrlKey), "http://127.0.0.1:8080/") {
    save_ = &Launch();
    auto scripted = std::make_unique<platform::ScriptedHttpTransport>();
    // The plain pointer is taken before ownership moves to the transport singleton; the tests use
    // it to queue replies and to inspect what was sent.
    http_ = scripted.get();
    platform::HttpTransport::SetInstance(std::move(scripted));
    engine::GameObject* go = engine::GameObject::Create("ApiManager");
    go->SetActive(false);
    go->AddComponent<Api>();
    manager_ = go->AddComponent<ApiManager>();
    go->SetActive(true);
  }

  // Subscribes, answers with `body` (when given) and steps until the stream ended; returns what it emitted.
  std::vector<ApiResult> Run(const rx::Observable<ApiResult>& stream, std::optional<std::string> body = std::nullopt) {
    // Queued before subscribing, because the subscription sends the request. Without a body,
    // either the caller has queued its own response or the manager is expected to answer without
    // the network.
    if (body) http_->Enqueue(HttpResponse::Reply(200, *body));
    std::vector<ApiResult> got;
    bool completed = false;
    stream.Subscribe([&](const ApiResult& r) { got.push_back(r); }, [&] { completed = true; });
    // Three frames cover the delivery of a reply queued without a delay; a stream that has not
    // completed by then fails the test.
    world_->StepFrames(3);
    EXPECT_TRUE(completed);
    return got;
  }

  // The save data as the file holds it, read back by a new launch (ends the current World).
  SaveManager& Reload() { return Launch(); }
  // The save file's plain text as it is on disk now.
  std::string SavedText() const {
    // Decrypts the file without ending the World, so it can also be called from inside a callback
    // while a request is being handled.
    test::Bytes plain = DecryptedGame();
    return std::string(plain.begin(), plain.end());
  }

  test::ScopedConfig base_;
  SaveManager* save_ = nullptr;
  platform::ScriptedHttpTransport* http_ = nullptr;
  ApiManager* manager_ = nullptr;
};

// The same stream object is subscribed twice. The count of 5 from the second reply shows that the
// second subscription made a request of its own and did not replay the first result.
TEST_F(ApiManagerTest, NothingIsSentBeforeSubscriptionAndEachSubscriptionSendsAgain) {
  rx::Observable<ApiResult> medal = manager_->Medal();
  world_->StepFrames(2);
  EXPECT_TRUE(http_->Sent().empty());
  Run(medal, Ok(R"(,"medals":{"user_id":123,"number":4})"));
  Run(medal, Ok(R"(,"medals":{"user_id":123,"number":5})"));
  EXPECT_EQ(http_->Sent().size(), 2u);
  EXPECT_EQ(save_->Gacha().CorvinMedal(), 5);
}

TEST_F(ApiManagerTest, ALoginWithAStoredUserIdAnswersAtOnceWithoutARequest) {
  save_->Gacha().UserId = "77";
  const std::string guid = save_->Gacha().Guid;
  std::vector<ApiResult> got;
  // Subscribed directly and not through `Run`, so no frame is stepped: the result must already be
  // there when `Subscribe` returns.
  manager_->Login().Subscribe([&](const ApiResult& r) { got.push_back(r); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Status, Status::OK);
  EXPECT_TRUE(http_->Sent().empty());
  // The new install id belongs to failed logins only; this path leaves the old one in place.
  EXPECT_EQ(save_->Gacha().Guid, guid);
}

TEST_F(ApiManagerTest, ASuccessfulLoginStoresTheUserIdAndSavesIt) {
  const std::string guid = save_->Gacha().Guid;
  auto got = Run(manager_->Login(), Ok());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Status, Status::OK);
  ASSERT_EQ(http_->Sent().size(), 1u);
  EXPECT_EQ(http_->Sent()[0].form, (platform::HttpFields{{"mode", "post_login"}, {"uuid", guid}}));
  // The reply carries the id as the number 123 and the save keeps it as text. Reading it after a
  // new launch proves that it reached the file and not just memory.
  EXPECT_EQ(Reload().Gacha().UserId, "123");
}

// Two failures in a row, one without a network and one refused by the server, with each id
// compared to the one before it.
TEST_F(ApiManagerTest, AFailedFirstLoginSavesANewInstallIdThatTheRetrySends) {
  const std::string old = save_->Gacha().Guid;
  std::vector<ApiResult> got;
  {
    // Scoped so that the network is back before the retry, which has to reach the transport.
    test::ScopedConfig offline(std::string(platform::Reachability::kConfigKey), "none");
    got = Run(manager_->Login());
  }
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Status, Status::Error);
  const std::string fresh = save_->Gacha().Guid;
  EXPECT_NE(fresh, old);
  EXPECT_TRUE(platform::Guid::IsWellFormed(fresh));
  // Thirty-two hexadecimal digits and four hyphens, with the letters in lower case as the next
  // line checks.
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_EQ(fresh, [&] { std::string lower = fresh; for (char& c : lower) c = char(std::tolower(c)); return lower; }());
  EXPECT_TRUE(save_->Gacha().UserId.empty());
  world_->StepFrames(1);
  // A server that refuses the login also renews the id, and the retry presents the new one.
  auto again = Run(manager_->Login(), R"({"status":"error","user":{"id":0},"error_info":{"code":"E9"}})");
  EXPECT_EQ(again.at(0).Status, Status::ErrorUnknown);
  // The offline attempt sent nothing, so the only request on record is the retry.
  ASSERT_EQ(http_->Sent().size(), 1u);
  // Field 0 is the mode and field 1 the uuid.
  EXPECT_EQ(http_->Sent()[0].form.at(1).second, fresh);
  EXPECT_NE(Reload().Gacha().Guid, fresh) << "the second failure's id was saved";
}

// The status is OK, so this does not count as a failed login: the install id stays, and the user
// id stays empty so that a later login asks the server again.
TEST_F(ApiManagerTest, ALoginReplyWithoutTheUsersIdStoresNothing) {
  const std::string guid = save_->Gacha().Guid;
  auto got = Run(manager_->Login(), R"({"status":"ok","user":{"status":"active"}})");
  EXPECT_EQ(got.at(0).Status, Status::OK);
  EXPECT_TRUE(save_->Gacha().UserId.empty());
  EXPECT_EQ(save_->Gacha().Guid, guid);
}

TEST_F(ApiManagerTest, TicketCountsAreStoredAndSavedBeforeTheCallbackRuns) {
  save_->Gacha().UserId = "123";
  // Three states: empty when the callback never ran, false when it ran before the file was
  // written, true when the file already held the count.
  std::optional<bool> savedFirst;
  auto got = Run(manager_->Ticket(-2, 1, [&] { savedFirst = SavedText().find(R"("TicketGold":7)") != std::string::npos; }),
                 Ok(R"(,"tickets":[{"id":2,"kind":2,"count":7}])"));
  EXPECT_EQ(got.at(0).Status, Status::OK);
  EXPECT_EQ(savedFirst, true) << "the callback ran before the save";
  SaveManager& reloaded = Reload();
  // The stored counts are those of the reply and not the old ones adjusted by -2 and 1. The list
  // names only kind 2, so the other two kinds become 0.
  EXPECT_EQ(reloaded.Gacha().TicketNormalRaw(), 0);
  EXPECT_EQ(reloaded.Gacha().TicketGold(), 7);
  EXPECT_EQ(reloaded.Gacha().TicketPlatinum(), 0);
  EXPECT_EQ(http_->Sent().at(0).form,
            (platform::HttpFields{{"mode", "post_tickets"}, {"user_id", "123"}, {"updates[normal]", "-2"},
                                  {"updates[gold]", "1"}}));
}

TEST_F(ApiManagerTest, AFailedReplyStoresNothingAndCallsNoCallback) {
  // A starting value that differs from the 9 in the replies, so any store that slips through is
  // visible.
  save_->Gacha().SetTicketGold(3);
  struct Case {
    std::string body;
    Status status;
  };
  // The first two cases fail by status. In the last two the status is OK but the record cannot be
  // read, and the manager emits ErrorUnknown in its place. In the last one the ticket list is well
  // formed, yet the bad `capsules` member rejects the whole record.
  const Case cases[] = {
      {R"({"status":"maintenance","user":{"id":1},"tickets":[{"kind":2,"count":9}]})", Status::Maintenance},
      {R"({"status":"ok","user":{"id":1,"status":"banned"},"tickets":[{"kind":2,"count":9}]})", Status::UserBanned},
      // OK by its status, but the list does not fit the record: nothing is taken from it.
      {Ok(R"(,"tickets":[{"kind":2,"count":"9"}])"), Status::ErrorUnknown},
      {Ok(R"(,"capsules":"none","tickets":[{"kind":2,"count":9}])"), Status::ErrorUnknown},
  };
  for (const Case& c : cases) {
    bool called = false;
    auto got = Run(manager_->Gacha(10, [&](const std::vector<Api::CapsuleItem>&) { called = true; }), c.body);
    EXPECT_EQ(got.at(0).Status, c.status) << c.body;
    EXPECT_FALSE(called) << c.body;
    EXPECT_EQ(save_->Gacha().TicketGold(), 3) << c.body;
  }
}

// The records count 0 tickets both for an empty list and for a missing one, so the manager has to
// test whether the list is there. Without that test a bare OK reply would wipe the 3 stored gold
// tickets.
TEST_F(ApiManagerTest, AReplyWithoutTheListOrObjectItStoresLeavesTheSaveAlone) {
  save_->Gacha().SetTicketGold(3);
  save_->Gacha().SetCorvinMedal(8);
  save_->LoginBonus().Count = 2;
  bool ticketCb = false;
  Run(manager_->Ticket(0, 0, [&] { ticketCb = true; }), Ok());
  // The operation itself succeeded, so its callback runs even though there was nothing to store.
  EXPECT_TRUE(ticketCb);
  EXPECT_EQ(Run(manager_->Medal(), Ok()).at(0).Status, Status::OK);
  EXPECT_EQ(Run(manager_->LoginBonus(), Ok()).at(0).Status, Status::OK);
  EXPECT_EQ(save_->Gacha().TicketGold(), 3);
  EXPECT_EQ(save_->Gacha().CorvinMedal(), 8);
  EXPECT_EQ(save_->LoginBonus().Count, 2);
  // An empty list is a real answer: no tickets of any kind.
  Run(manager_->Ticket(0, 0), Ok(R"(,"tickets":[])"));
  EXPECT_EQ(save_->Gacha().TicketGold(), 0);
}

// Runs the operations one after another on one save; the checks on disk wait until the end because
// a reload ends the World.
TEST_F(ApiManagerTest, EachOperationHandsItsRecordToTheCallback) {
  save_->Gacha().UserId = "123";
  std::vector<Api::CapsuleItem> capsules;
  // This reply feeds two places: the capsules go to the callback, while the ticket counts (kind 1
  // is normal, kind 3 platinum) go to the save.
  Run(manager_->Gacha(2, [&](const std::vector<Api::CapsuleItem>& c) { capsules = c; }),
      Ok(R"(,"capsules":[{"id":10,"code":"blank"},{"id":11,"code":"goods_0005"}],"tickets":[{"kind":1,"count":2},{"kind":3,"count":1}])"));
  ASSERT_EQ(capsules.size(), 2u);
  EXPECT_TRUE(capsules[0].IsMedal());
  EXPECT_EQ(capsules[1].id, 11);
  EXPECT_EQ(save_->Gacha().TicketNormalRaw(), 2);
  EXPECT_EQ(save_->Gacha().TicketPlatinum(), 1);

  std::vector<Api::PresentItem> presents;
  Run(manager_->Collection([&](const std::vector<Api::PresentItem>& p) { presents = p; }),
      Ok(R"(,"presents":[{"id":1,"code":"voiceimage_01","got_it":true}])"));
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_TRUE(presents[0].IsVoice());

  std::vector<Api::LoginBonusItem> days;
  Run(manager_->LoginBonusList([&](const std::vector<Api::LoginBonusItem>& d) { days = d; }),
      Ok(R"(,"present_lists":[{"id":1,"code":"goods_1","number":3}])"));
  EXPECT_EQ(days.at(0).number, 3);

  std::optional<Api::VersionChecksItem> version;
  Run(manager_->VersionChecks([&](const Api::VersionChecksItem& v) { version = v; }),
      Ok(R"(,"results":{"versions":2,"actions":1,"urls":"u","messages":"m"})"));
  EXPECT_EQ(version->actions, 1);

  std::optional<Api::CampaignData> campaign;
  Run(manager_->Campaign([&](const Api::CampaignData& c) { campaign = c; }),
      Ok(R"(,"campaign":{"campaign_id":4},"exchange_console":{"count":2})"));
  EXPECT_EQ(campaign->campaign.campaign_id, 4);
  EXPECT_EQ(campaign->exchange_console.count, 2);

  Run(manager_->Medal(), Ok(R"(,"medals":{"number":6})"));
  Run(manager_->LoginBonus(), Ok(R"(,"login_counts":{"cnt":9})"));
  // One reload covers both counters, although neither operation was given a callback.
  SaveManager& reloaded = Reload();
  EXPECT_EQ(reloaded.Gacha().CorvinMedal(), 6);
  EXPECT_EQ(reloaded.LoginBonus().Count, 9);
}

// A refusal for a suspended, banned or unknown user, or an HTTP error, is emitted as OK, so the
// caller treats the cancellation as finished. Maintenance, a time-out and a missing network keep
// their own status, so the caller can tell that it was not carried out.
TEST_F(ApiManagerTest, CancellingCountsRefusalsAsDoneButNotMissingNetworkTimeOutOrMaintenance) {
  struct Case {
    HttpResponse response;
    Status emitted;
  };
  const Case cases[] = {
      {HttpResponse::Reply(200, Ok()), Status::OK},
      {HttpResponse::Reply(200, R"({"status":"maintenance","user":{"id":1}})"), Status::Maintenance},
      {HttpResponse::Reply(200, R"({"status":"ok","user":{"id":1,"status":"suspended"}})"), Status::OK},
      {HttpResponse::Reply(200, R"({"status":"ok","user":{"id":1,"status":"banned"}})"), Status::OK},
      {HttpResponse::Reply(200, R"({"status":"ok"})"), Status::OK},
      {HttpResponse::Reply(500, ""), Status::OK},
      {HttpResponse::Failure(platform::HttpOutcome::TimedOut, "slow"), Status::Timeout},
  };
  for (const Case& c : cases) {
    http_->Enqueue(c.response);
    auto got = Run(manager_->CancelGoods(11));
    EXPECT_EQ(got.at(0).Status, c.emitted) << c.response.status << c.response.body;
  }
  // Set only after the loop, since with this setting no request would reach the transport and the
  // queued responses would stay unused.
  test::ScopedConfig offline(std::string(platform::Reachability::kConfigKey), "none");
  EXPECT_EQ(Run(manager_->CancelGoods(11)).at(0).Status, Status::Error);
  // The first case's request. No login has happened in this test, hence the empty user id.
  EXPECT_EQ(http_->Sent().at(0).form,
            (platform::HttpFields{{"mode", "post_cancel_present"}, {"user_id", ""}, {"gacha_id", "1"},
                                  {"capsule_id", "11"}}));
}

// Storing the reply is not part of the subscription. If disposing stopped it, the server's count
// and the save would drift apart whenever a screen closed early.
TEST_F(ApiManagerTest, DisposingASubscriptionDoesNotStopTheReplyBeingStored) {
  save_->Gacha().UserId = "123";
  // Delivered two frames late, so the subscription is surely gone before the reply arrives.
  http_->Enqueue(HttpResponse::Reply(200, Ok(R"(,"medals":{"number":12})")), 2);
  std::vector<ApiResult> got;
  rx::Disposable subscription = manager_->Medal().Subscribe([&](const ApiResult& r) { got.push_back(r); });
  subscription.Dispose();
  world_->StepFrames(4);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Reload().Gacha().CorvinMedal(), 12);
}

// The stream still emits one result and completes, as `Run` checks, so a subscriber is not left
// waiting when the reference is missing.
TEST_F(ApiManagerTest, AManagerWithoutItsApiAnswersAnUnknownErrorAndSendsNothing) {
  engine::LogCapture log;
  manager_->_Api.Reset(nullptr);
  auto got = Run(manager_->Campaign([](const Api::CampaignData&) { ADD_FAILURE() << "no callback expected"; }));
  EXPECT_EQ(got.at(0).Status, Status::ErrorUnknown);
  EXPECT_TRUE(http_->Sent().empty());
  EXPECT_TRUE(log.Contains("no Api", engine::LogLevel::Error));
}

// The field is sent empty and not left out, in GET addresses and POST forms alike.
TEST_F(ApiManagerTest, RequestsBeforeAnyLoginSendAnEmptyUserId) {
  Run(manager_->Medal(), Ok());
  Run(manager_->Collection(), Ok());
  Run(manager_->LoginBonus(), Ok());
  ASSERT_EQ(http_->Sent().size(), 3u);
  EXPECT_EQ(http_->Sent()[0].url, "http://127.0.0.1:8080/api/?mode=get_number_of_medals&user_id=");
  EXPECT_EQ(http_->Sent()[1].url, "http://127.0.0.1:8080/api/?mode=get_presents&user_id=&gacha_id=1");
  EXPECT_EQ(http_->Sent()[2].form.at(1), (std::pair<std::string, std::string>{"user_id", ""}));
}

}  // namespace
}  // namespace tessel::app::network
