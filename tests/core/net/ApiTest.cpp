// The game-server client over the scripted transport: what each request sends, how every reply is
// classified, the answer without a network, the time-out in game time, and the popup texts.

#include "core/net/Api.h"

#include "core/TextData.h"
#include "core/net/Define.h"
#include "core/net/NetworkStatus.h"
#include "core/net/TimeManager.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Reachability.h"
#include "platform/ScriptedHttpTransport.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessel::app::network {
namespace {

using platform::HttpMethod;
using platform::HttpResponse;
using Status = NetworkStatus::Status;

// Ends with a slash because the client appends "api/" directly to the configured address.
constexpr const char* kBase = "http://127.0.0.1:8080/";

// Drives the client alone, with no manager and no save data, so each result is exactly what the
// client passed to its callback. Replies come from the queue of the scripted transport, and only
// stepping the world delivers them.
class ApiTest : public test::WorldFixture {
 protected:
  ApiTest() : base_(std::string(Define::kServerUrlKey), kBase) {
    auto scripted = std::make_unique<platform::ScriptedHttpTransport>();
    // Kept as a plain pointer because the transport singleton takes ownership on the next line.
    http_ = scripted.get();
    platform::HttpTransport::SetInstance(std::move(scripted));
    api_ = engine::GameObject::Create("Api")->AddComponent<Api>();
  }

  // Sends through `send`, answers with `response`, steps until the callback ran; the callback count is checked.
  ApiResult Answer(HttpResponse response, const std::function<void(Api::Callback)>& send) {
    // Runs one request from queueing to result. Exactly one callback is expected, and it must come
    // from a later frame: code that sends a request may then finish its own work before the answer
    // arrives.
    std::vector<ApiResult> got;
    http_->Enqueue(std::move(response));
    send([&](const ApiResult& r) { got.push_back(r); });
    EXPECT_TRUE(got.empty()) << "answered inside the call";
    world().StepFrames(3);
    EXPECT_EQ(got.size(), 1u);
    // After a failed count a default result is returned, so the test goes on to report its own
    // mismatches and does not read from an empty list.
    return got.empty() ? ApiResult() : got.front();
  }

  // Campaign is used because it takes nothing but a callback, which leaves the reply as the only
  // input of the test.
  ApiResult Reply(std::string body, int status = 200) {
    return Answer(HttpResponse::Reply(status, std::move(body)), [&](Api::Callback cb) { api_->Campaign(cb); });
  }

  test::ScopedConfig base_;
  platform::ScriptedHttpTransport* http_ = nullptr;
  Api* api_ = nullptr;
};

// GET requests carry their fields in the address and leave the form empty; POST requests use the
// bare address and put the fields in the form. The comparison includes the order of the fields.
TEST_F(ApiTest, EachRequestSendsItsMethodAddressAndFieldsInOrder) {
  struct Case {
    std::function<void(Api&)> send;
    HttpMethod method;
    std::string url;
    platform::HttpFields form;
  };
  const std::string api = std::string(kBase) + "api/";
  auto none = [](const ApiResult&) {};
  // In the last case the id `1&gacha_id=2#` must arrive as a single value: `&`, `=` and `#` become
  // %26, %3D and %23. Unescaped, it would add a second parameter and cut off the rest as a
  // fragment.
  const std::vector<Case> cases = {
      {[&](Api& a) { a.Login("guid-1", none); }, HttpMethod::Post, api, {{"mode", "post_login"}, {"uuid", "guid-1"}}},
      {[&](Api& a) { a.Ticket("42", -3, 2, none); }, HttpMethod::Post, api,
       {{"mode", "post_tickets"}, {"user_id", "42"}, {"updates[normal]", "-3"}, {"updates[gold]", "2"}}},
      {[&](Api& a) { a.Present("42", none); }, HttpMethod::Get, api + "?mode=get_presents&user_id=42&gacha_id=1", {}},
      {[&](Api& a) { a.Gacha("42", 10, none); }, HttpMethod::Post, api,
       {{"mode", "post_fetch_capsules"}, {"user_id", "42"}, {"gacha_id", "1"}, {"times", "10"}}},
      {[&](Api& a) { a.CancelPresent("42", 77, none); }, HttpMethod::Post, api,
       {{"mode", "post_cancel_present"}, {"user_id", "42"}, {"gacha_id", "1"}, {"capsule_id", "77"}}},
      {[&](Api& a) { a.Medal("42", none); }, HttpMethod::Get, api + "?mode=get_number_of_medals&user_id=42", {}},
      {[&](Api& a) { a.LoginBonus("", none); }, HttpMethod::Post, api,
       {{"mode", "post_loginbonus_count"}, {"user_id", ""}}},
      {[&](Api& a) { a.LoginBonusList(none); }, HttpMethod::Get, api + "?mode=get_loginbonus_lists", {}},
      {[&](Api& a) { a.VersionChecks(none); }, HttpMethod::Get, api + "?mode=get_version_checks&app_version=1", {}},
      {[&](Api& a) { a.Campaign(none); }, HttpMethod::Get, api + "?mode=get_campaign", {}},
      // A user id from an edited save cannot add or cut query parameters.
      {[&](Api& a) { a.Medal("1&gacha_id=2#", none); }, HttpMethod::Get,
       api + "?mode=get_number_of_medals&user_id=1%26gacha_id%3D2%23", {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].send(*api_);
    // No frame is stepped in this loop, so the request must have gone out inside the call. The
    // earlier ones stay unanswered, which keeps index i in step with the case.
    ASSERT_EQ(http_->Sent().size(), i + 1);
    const platform::HttpRequest& sent = http_->Sent()[i];
    EXPECT_EQ(sent.method, cases[i].method) << i;
    EXPECT_EQ(sent.url, cases[i].url) << i;
    EXPECT_EQ(sent.form, cases[i].form) << i;
    EXPECT_TRUE(sent.headers.empty()) << i;
  }
}

// The user object is looked at before the reply's own status: without one the result is UserNone,
// and a banned user outranks maintenance. The reply's status ignores case, while the user's status
// must match exactly, so "Suspended" with a capital passes as OK.
TEST_F(ApiTest, RepliesAreClassifiedByTheFixedOrderOfRules) {
  struct Case {
    const char* body;
    Status status;
    std::optional<std::string> code;
  };
  // The expected code is the text the server supplied: the maintenance message, or for an error
  // its message, with the code taking over when the message is empty. "full" therefore wins over
  // "E1", and an empty message yields "E1". A missing or empty info object gives no code.
  const Case cases[] = {
      {R"({"status":"ok","user":{"id":1,"status":"active"}})", Status::OK, std::nullopt},
      {R"({"status":"OK","user":{"id":1}})", Status::OK, std::nullopt},  // case ignored
      {R"({"status":"later","user":{"id":1}})", Status::OK, std::nullopt},  // unknown status, no error object
      {R"({"status":"ok"})", Status::UserNone, std::nullopt},
      {R"({"status":"ok","user":null})", Status::UserNone, std::nullopt},
      {R"({"status":"ok","user":{"id":1,"status":"suspended"}})", Status::Bad, std::nullopt},
      {R"({"status":"ok","user":{"id":1,"status":"Suspended"}})", Status::OK, std::nullopt},  // exact match only
      {R"({"status":"maintenance","user":{"id":1,"status":"banned"}})", Status::UserBanned, std::nullopt},
      {R"({"status":"MAINTENANCE","user":{"id":1},"maintenance_info":{"message":"back at 3"}})", Status::Maintenance,
       "back at 3"},
      {R"({"status":"maintenance","user":{"id":1}})", Status::Maintenance, std::nullopt},
      {R"({"status":"error","user":{"id":1},"error_info":{"message":"full","code":"E1"}})", Status::ErrorUnknown,
       "full"},
      {R"({"status":"error","user":{"id":1},"error_info":{"message":"","code":"E1"}})", Status::ErrorUnknown, "E1"},
      {R"({"status":"error","user":{"id":1},"error_info":{}})", Status::ErrorUnknown, std::nullopt},
      // Unreadable replies answer once, with the body and no code.
      {R"({"user":{"id":1}})", Status::ErrorUnknown, std::nullopt},  // no status at all
      {R"(not json)", Status::ErrorUnknown, std::nullopt},
      {R"([1,2])", Status::ErrorUnknown, std::nullopt},
      {R"("ok")", Status::ErrorUnknown, std::nullopt},
      {R"({"status":"ok","user":"123"})", Status::ErrorUnknown, std::nullopt},
      {R"({"status":"ok","user":{"id":"123"}})", Status::ErrorUnknown, std::nullopt},
      {R"({"status":3,"user":{"id":1}})", Status::ErrorUnknown, std::nullopt},
  };
  for (const Case& c : cases) {
    ApiResult r = Reply(c.body);
    EXPECT_EQ(r.Status, c.status) << c.body;
    EXPECT_EQ(r.ErrorCode, c.code) << c.body;
    // The raw body is handed over unchanged for every case here, including text that is not JSON,
    // so a caller must look at the status before parsing it.
    EXPECT_EQ(r.Json, std::optional<std::string>(c.body)) << c.body;
  }
}

TEST_F(ApiTest, AnEmptyBodyIsAnUnknownErrorWithCodeMinusTwo) {
  ApiResult r = Reply("");
  EXPECT_EQ(r.Status, Status::ErrorUnknown);
  EXPECT_EQ(r.ErrorCode, "-2");
  // Present but empty, unlike the transport failures, which leave `Json` unset.
  EXPECT_EQ(r.Json, "");
}

TEST_F(ApiTest, TransportFailuresAnswerWithoutBodyAndLeaveTheClockAlone) {
  TimeManager* clock = TimeManager::CreateInstance();
  // Attached to the two HTTP error replies to show that even a readable date is ignored when the
  // status code is an error.
  platform::HttpFields date = {{"Date", "Tue, 05 Mar 2024 01:02:03 GMT"}};
  struct Case {
    HttpResponse response;
    Status status;
  };
  // The 503 has a body that would classify as OK, so it proves that the status code is checked
  // first. Among the failures only a transport time-out gets a status of its own; a refused and a
  // broken connection both end as ErrorUnknown.
  const Case cases[] = {
      {HttpResponse::Reply(503, R"({"status":"ok","user":{"id":1}})", date), Status::ErrorUnknown},
      {HttpResponse::Reply(404, "", date), Status::ErrorUnknown},
      {HttpResponse::Failure(platform::HttpOutcome::ConnectFailed, "refused"), Status::ErrorUnknown},
      {HttpResponse::Failure(platform::HttpOutcome::Failed, "broken"), Status::ErrorUnknown},
      {HttpResponse::Failure(platform::HttpOutcome::TimedOut, "backstop"), Status::Timeout},
  };
  for (const Case& c : cases) {
    ApiResult r = Answer(c.response, [&](Api::Callback cb) { api_->Campaign(cb); });
    EXPECT_EQ(r.Status, c.status) << c.response.status << " " << c.response.error;
    EXPECT_FALSE(r.Json);
    EXPECT_FALSE(r.ErrorCode);
  }
  // Checked once after the loop, since any single case that moved the clock would leave it set.
  EXPECT_FALSE(clock->IsBootup());
}

TEST_F(ApiTest, AnAddressThePolicyRefusesFailsWithNothingSent) {
  for (const char* base : {"", "api.example.com/", "http://game.example.com/", "https://bad host/"}) {
    test::ScopedConfig url(std::string(Define::kServerUrlKey), base);
    std::optional<ApiResult> got;
    api_->Login("guid-1", [&](const ApiResult& r) { got = r; });
    // The result is checked after two frames, so the test does not depend on whether the refusal
    // comes inside the call or a frame later.
    world().StepFrames(2);
    ASSERT_TRUE(got) << base;
    EXPECT_EQ(got->Status, Status::ErrorUnknown) << base;
  }
  EXPECT_TRUE(http_->Sent().empty());
}

// The component already exists when the setting changes, so the new address can only reach the
// requests if it is read each time one is sent. The path "v2/" is part of the base and has to
// survive.
TEST_F(ApiTest, TheServerAddressIsARunSettingThatEveryRequestFollows) {
  const engine::ConfigKey* key = engine::Config::FindKey(Define::kServerUrlKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->defaultValue, "");
  EXPECT_EQ(engine::Config::SetFrom("--set", Define::kServerUrlKey, "https://game.example.com/v2/"), "");
  // A request may be sent without a callback.
  api_->Campaign(nullptr);
  api_->Login("guid-1", nullptr);
  ASSERT_EQ(http_->Sent().size(), 2u);
  EXPECT_EQ(http_->Sent()[0].url, "https://game.example.com/v2/api/?mode=get_campaign");
  EXPECT_EQ(http_->Sent()[1].url, "https://game.example.com/v2/api/");
}

// The body has no user and ends as UserNone, yet the clock is set. The date therefore has to be
// taken before classification, otherwise an error reply would leave the game without the server's
// time. The header name is in lower case here because HTTP header names ignore case.
TEST_F(ApiTest, EveryReplyMovesTheClockBeforeItsBodyIsRead) {
  TimeManager* clock = TimeManager::CreateInstance();
  // A reply classified as an error still carries the server's date.
  ApiResult r = Answer(HttpResponse::Reply(200, R"({"status":"ok"})", {{"date", "Tue, 05 Mar 2024 01:02:03 GMT"}}),
                       [&](Api::Callback cb) { api_->Campaign(cb); });
  EXPECT_EQ(r.Status, Status::UserNone);
  ASSERT_TRUE(clock->IsBootup());
  // The header is in GMT while the clock keeps local time. This fixture sets no fixed offset, so
  // the expected value goes through the same conversion.
  EXPECT_EQ(clock->BootupDate(), platform::Clock::Instance().ToLocal(*platform::DateTime::FromParts(2024, 3, 5, 1, 2, 3)));
}

// The one case here where the callback is known to run inside the call itself, so callers must
// have their state ready before they send. `Answer` cannot be used, because it insists on the
// opposite.
TEST_F(ApiTest, WithoutANetworkTheCallbackRunsAtOnceAndNothingIsSent) {
  TimeManager* clock = TimeManager::CreateInstance();
  test::ScopedConfig offline(std::string(platform::Reachability::kConfigKey), "none");
  std::vector<ApiResult> got;
  api_->Ticket("42", 1, 0, [&](const ApiResult& r) { got.push_back(r); });
  ASSERT_EQ(got.size(), 1u) << "before the call returns";
  EXPECT_EQ(got[0].Status, Status::Error);
  EXPECT_FALSE(got[0].Json);
  // Shows that no second answer follows from a later frame.
  world().StepFrames(3);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(http_->Sent().empty());
  EXPECT_FALSE(clock->IsBootup());
}

TEST_F(ApiTest, NoReplyWithinTenSecondsOfGameTimeIsATimeoutAndALateReplyIsIgnored) {
  TimeManager* clock = TimeManager::CreateInstance();
  std::vector<ApiResult> got;
  api_->Campaign([&](const ApiResult& r) { got.push_back(r); });
  world().StepSeconds(9.9);
  EXPECT_TRUE(got.empty());
  // Paused, game time stands still and so does the time-out.
  engine::Time::SetTimeScale(0);
  world().StepSeconds(30);
  EXPECT_TRUE(got.empty());
  engine::Time::SetTimeScale(1);
  world().StepSeconds(0.2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Status, Status::Timeout);
  EXPECT_FALSE(got[0].Json);
  EXPECT_EQ(http_->PendingCount(), 0u) << "the transfer is dropped";
  // Queued after the time-out, when no transfer is left to receive it: a second callback or a
  // clock that moves would mean the old request was still alive.
  http_->Enqueue(HttpResponse::Reply(200, R"({"status":"ok","user":{"id":1}})", {{"Date", "Tue, 05 Mar 2024 01:02:03 GMT"}}));
  world().StepFrames(3);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_FALSE(clock->IsBootup());
}

TEST_F(ApiTest, TheTraceNamesEachRequestsModeAndOutcomeButNoFieldValue) {
  std::vector<std::string> lines;
  // Keeps only the kind and the fields of each event, so the expected lines hold no frame or time.
  engine::Trace::SetSink([&](const engine::TraceEvent& e) { lines.push_back(std::string(e.kind) + " " + std::string(e.fields)); });
  // A single reply for two requests: the login, sent first, takes it, and the second request is
  // left to time out.
  http_->Enqueue(HttpResponse::Reply(200, R"({"status":"ok","user":{"id":1}})"));
  api_->Login("3f2b9c1e-0000-4000-8000-00000000abcd", nullptr);
  // An id with query characters and a recognisable word, so that a leak into the trace would break
  // the exact comparison below.
  api_->Medal("1&x=secret-user", nullptr);
  // Long enough to pass the ten-second limit, so the trace holds both a reply and a time-out.
  world().StepSeconds(11);
  // The sink writes to a local vector through a reference and has to be removed before the test
  // returns.
  engine::Trace::SetSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"http send POST mode=post_login", "http send GET mode=get_number_of_medals",
                                             "http reply POST mode=post_login status=200",
                                             "http timeout GET mode=get_number_of_medals"}));
}

// Queued replies are matched to requests in the order of sending, while the second argument sets
// how many frames each one takes. Medal gets the slower reply and Campaign the faster, so the
// answers arrive in reverse order.
TEST_F(ApiTest, RepliesToParallelRequestsReachTheirOwnCallbacks) {
  std::vector<std::string> order;
  http_->Enqueue(HttpResponse::Reply(200, R"({"status":"ok","user":{"id":1}})"), 3);
  http_->Enqueue(HttpResponse::Reply(200, R"({"status":"maintenance","user":{"id":1}})"), 1);
  api_->Medal("1", [&](const ApiResult& r) { order.push_back("medal " + std::to_string(int(r.Status))); });
  api_->Campaign([&](const ApiResult& r) { order.push_back("campaign " + std::to_string(int(r.Status))); });
  world().StepFrames(5);
  // Status 4 is Maintenance and 1 is OK; had the replies been swapped, the numbers would be too.
  EXPECT_EQ(order, (std::vector<std::string>{"campaign 4", "medal 1"}));
}

// ---- records ---------------------------------------------------------------------------------------------

TEST(ApiRecordsTest, TicketCountsTakeTheFirstEntryOfEachKind) {
  struct Case {
    const char* body;
    int normal, gold, game;
  };
  const Case cases[] = {
      {R"({"tickets":[{"kind":2,"count":4}]})", 0, 4, 0},
      {R"({"tickets":[]})", 0, 0, 0},
      {R"({})", 0, 0, 0},
      {R"({"tickets":[{"kind":2,"count":4},{"kind":2,"count":9},{"kind":1,"count":1},{"kind":3,"count":7}]})", 1, 4, 7},
  };
  for (const Case& c : cases) {
    auto tickets = platform::Json::Read<Api::TicketsData>(c.body);
    // The same body is read as both records, because a capsule reply carries a ticket list too and
    // must count it in the same way.
    auto capsules = platform::Json::Read<Api::CapsuleData>(c.body);
    ASSERT_TRUE(tickets && capsules) << c.body;
    EXPECT_EQ(tickets->NormalTicketNum(), c.normal) << c.body;
    EXPECT_EQ(tickets->GoldTicketNum(), c.gold) << c.body;
    EXPECT_EQ(tickets->GameTicketNum(), c.game) << c.body;
    EXPECT_EQ(capsules->GoldTicketNum(), c.gold) << c.body;
  }
}

// Each test looks for its own word anywhere in the code: "blank", "goods", "voiceimage" and
// "game_console". They do not exclude each other, so "blank_goods" is both a medal and goods, and
// code that branches on them depends on the order of its checks.
TEST(ApiRecordsTest, PrizeCodesAreIndependentSubstringTests) {
  struct Case {
    const char* code;
    bool medal, goods, voice, exchange;
  };
  const Case cases[] = {
      {"goods_0005", false, true, false, false},
      {"blank", true, false, false, false},
      {"voiceimage_0001", false, false, true, false},
      {"game_console_01", false, false, false, true},
      {"blank_goods", true, true, false, false},
      {"", false, false, false, false},
  };
  for (const Case& c : cases) {
    Api::CapsuleItem capsule;
    capsule.code = c.code;
    Api::PresentItem present;
    present.code = c.code;
    EXPECT_EQ(capsule.IsMedal(), c.medal) << c.code;
    EXPECT_EQ(capsule.IsGoods(), c.goods) << c.code;
    EXPECT_EQ(capsule.IsVoice(), c.voice) << c.code;
    EXPECT_EQ(capsule.IsExchange(), c.exchange) << c.code;
    EXPECT_EQ(present.IsGoods(), c.goods) << c.code;
    EXPECT_EQ(present.IsVoice(), c.voice) << c.code;
    // No prize object is attached here, so only a medal counts as loaded.
    EXPECT_EQ(capsule.IsLoaded(), c.medal) << c.code;
  }
}

// The code is not a medal, so the answer depends on the object alone. `Item` does not keep the
// prize alive: once the destroyed object is gone, after the next step, the capsule reads as not
// loaded again.
TEST_F(ApiTest, ACapsuleIsLoadedWhileItsPrizeObjectLives) {
  Api::CapsuleItem capsule;
  capsule.code = "goods_0005";
  auto* item = engine::GameObject::Create("Prize")->AddComponent<collection::PrefabCollectionItem>();
  capsule.Item.Reset(item);
  EXPECT_TRUE(capsule.IsLoaded());
  engine::Destroy(item->gameObject());
  world().Step();
  EXPECT_FALSE(capsule.IsLoaded());
}

// The member names of the records are the JSON keys, so renaming one would silently break its
// reading. Keys without a member, such as "extra", are skipped, which lets the server add fields
// without upsetting the client.
TEST(ApiRecordsTest, RecordsReadTheirKeysAndIgnoreOthers) {
  // The two adjacent literals are joined into one body, so neither half is valid JSON by itself.
  auto campaign = platform::Json::Read<Api::CampaignData>(
      R"({"status":"ok","user":{"id":5,"status":"active"},"extra":[1],)"
      R"("campaign":{"campaign_id":3,"console_type":2,"message":"m","console_name":"c"},"exchange_console":{"count":2}})");
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->user->id, 5);
  EXPECT_EQ(campaign->campaign.campaign_id, 3);
  EXPECT_EQ(campaign->campaign.console_type, 2);
  EXPECT_EQ(campaign->campaign.console_name, "c");
  EXPECT_EQ(campaign->exchange_console.count, 2);
  auto presents = platform::Json::Read<Api::PresentData>(
      R"({"presents":[{"id":1,"code":"voiceimage_01","name":"x","sort":4,"got_it":true,"empty":true}]})");
  ASSERT_TRUE(presents);
  ASSERT_EQ(presents->presents.size(), 1u);
  EXPECT_EQ(presents->presents[0].sort, 4);
  EXPECT_TRUE(presents->presents[0].got_it);
  EXPECT_TRUE(presents->presents[0].empty);
  auto list = platform::Json::Read<Api::LoginBonusListData>(
      R"({"present_lists":[{"id":1,"name":"n","code":"goods_1","quantity":2,"number":7}]})");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->present_lists.at(0).number, 7);
  EXPECT_EQ(list->present_lists.at(0).quantity, 2);
  auto version = platform::Json::Read<Api::VersionChecksData>(
      R"({"results":{"versions":2,"actions":1,"urls":"https://x/","messages":"update"}})");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->results.versions, 2);
  EXPECT_EQ(version->results.urls, "https://x/");
}

// ---- popup texts -----------------------------------------------------------------------------------------

TEST_F(ApiTest, PopupTextsNameTheStatusOrTheServersCode) {
  engine::GameObject* go = engine::GameObject::Create("TextData");
  // The text source is filled in while the object is inactive, so the texts are in place when the
  // component starts up.
  go->SetActive(false);
  go->AddComponent<utility::TextData>()->_Json =
      R"({"Text":{"Error2":"no network","Error3":"too slow","Error4":"maintenance","Error5":"error [{str}]"}})";
  go->SetActive(true);
  struct Case {
    ApiResult result;
    const char* text;
  };
  // Error, Timeout and Maintenance have fixed texts, numbered 2 to 4 like the statuses, and ignore
  // any code the server sent. The rest share Error5, where {str} takes the status number for Bad,
  // UserBanned and UserNone, so the "x" given with the ban is not shown. ErrorUnknown shows the
  // server's code, or "unknown" when the code is missing or empty.
  const Case cases[] = {
      {ApiResult(Status::Error), "no network"},
      {ApiResult(Status::Timeout), "too slow"},
      {ApiResult(Status::Maintenance, "{}", "back soon"), "maintenance"},
      {ApiResult(Status::Bad), "error [5]"},
      {ApiResult(Status::UserBanned, std::nullopt, "x"), "error [6]"},
      {ApiResult(Status::UserNone), "error [7]"},
      {ApiResult(Status::ErrorUnknown, "", "-2"), "error [-2]"},
      {ApiResult(Status::ErrorUnknown, std::nullopt, "E1"), "error [E1]"},
      {ApiResult(Status::ErrorUnknown, std::nullopt, ""), "error [unknown]"},
      {ApiResult(Status::ErrorUnknown), "error [unknown]"},
  };
  for (const Case& c : cases) EXPECT_EQ(NetworkStatus::Text(c.result), c.text) << int(c.result.Status);
}

}  // namespace
}  // namespace tessel::app::network
