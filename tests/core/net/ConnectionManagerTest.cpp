// The connection flow through the frame loop: real API requests answered by a scripted transport, the
// connecting, error and message popups of a server scene, and the way back to "Menu".

#include "core/net/ConnectionManager.h"

#include "core/SceneManager.h"
#include "core/UIManager.h"
#include "core/net/Api.h"
#include "core/net/ApiManager.h"
#include "core/net/Connection.h"
#include "core/net/Error.h"
#include "core/net/MessagePopup.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Reachability.h"
#include "platform/ScriptedHttpTransport.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/ServerPopupScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::network::ApiManager;
using app::network::ConnectionManager;
using app::presenter::Connection;
using app::presenter::Error;
using app::presenter::MessagePopup;
using platform::HttpResponse;

constexpr const char* kOk = R"({"status":"ok","user":{"id":7,"status":"active"}})";
constexpr const char* kMaintenance =
    R"({"status":"maintenance","user":{"id":7,"status":"active"},"maintenance_info":{"message":"Back at 15:00"}})";

// A server scene kept across loads (popups, popup manager, connection and API managers, scene stack) and
// a small "Menu" scene to leave for.
class ConnectionManagerTest : public WorldFixture {
 protected:
  ConnectionManagerTest()
      : url_("server_url", "https://example.com/"),
        reachability_(std::string(platform::Reachability::kConfigKey), "wifi"),
        menu_("Menu", [](engine::Scene&) { engine::GameObject::Create("MenuMarker"); }) {
    auto scripted = std::make_unique<platform::ScriptedHttpTransport>();
    transport = scripted.get();
    platform::HttpTransport::SetInstance(std::move(scripted));
    MakeTextTable({{"Common_Ok", "OK"},
                   {"Error2", "No network"},
                   {"Error3", "Timed out"},
                   {"Error4", "Maintenance"},
                   {"Error5", "Error {str}"}});
    engine::GameObject* server = engine::GameObject::Create("Server");
    server->AddComponent<app::network::Api>();
    api = server->AddComponent<ApiManager>();
    connection = server->AddComponent<ConnectionManager>();
    engine::DontDestroyOnLoad(server);
    engine::GameObject* stack = engine::GameObject::Create("SceneManager");
    stack->AddComponent<app::manager::SceneManager>();
    engine::DontDestroyOnLoad(stack);
    engine::DontDestroyOnLoad(engine::GameObject::Find("TextData"));
    MakeServerPopups(world(), true);
    connecting = PlacedPopup<Connection>();
    error = PlacedPopup<Error>();
    message = PlacedPopup<MessagePopup>();
  }

  // Runs one request through Connect; `completed` tells whether Connect has completed.
  void Start(rx::Observable<app::network::ApiResult> request) {
    connection->Connect(std::move(request)).Subscribe([this](const app::network::ApiResult&) { ++values; },
                                                      [this] { completed = true; });
  }
  void Ok() { transport->Enqueue(HttpResponse::Reply(200, kOk)); }
  // Steps past a popup's fade, so its buttons answer.
  void PastFade() { world().StepFrames(30); }
  bool AtMenu() const { return engine::GameObject::Find("MenuMarker") != nullptr; }

  ScopedConfig url_;
  ScopedConfig reachability_;
  engine::ScopedScene menu_;
  platform::ScriptedHttpTransport* transport = nullptr;
  ApiManager* api = nullptr;
  ConnectionManager* connection = nullptr;
  Connection* connecting = nullptr;
  Error* error = nullptr;
  MessagePopup* message = nullptr;
  FlowRecorder flow;
  bool completed = false;
  int values = 0;
};

// A sequence whose requests all succeed shows only the connecting popup, which closes on the frame after
// EndConnect.
TEST_F(ConnectionManagerTest, ASuccessfulSequenceShowsOnlyTheConnectingPopup) {
  connection->BeginConnect();
  EXPECT_TRUE(IsOpen(connecting));
  Ok();
  Start(api->LoginBonusList());
  world().StepFrames(2);
  EXPECT_TRUE(completed);
  Ok();
  completed = false;
  Start(api->Campaign());
  world().StepFrames(2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(values, 0);
  connection->EndConnect();
  EXPECT_TRUE(connecting->IsShow());
  world().Step();
  EXPECT_FALSE(connecting->IsShow());
  PastFade();
  EXPECT_FALSE(IsOpen(connecting));
  EXPECT_EQ(flow.Starting("popup open"), (std::vector<std::string>{"popup open Connection Canvas/Connection"}));
  EXPECT_EQ(transport->Sent().size(), 2u);
}

// Begin and End in one frame: the popup opens and closes at the next frame's check; an End without a
// Begin does nothing.
TEST_F(ConnectionManagerTest, BeginAndEndInOneFrameClosesOnTheNextFrame) {
  connection->EndConnect();
  connection->BeginConnect();
  connection->EndConnect();
  EXPECT_TRUE(connecting->IsShow());
  world().Step();
  EXPECT_FALSE(connecting->IsShow());
}

// A second Begin before End opens the popup again with a new record; End closes it through that one.
TEST_F(ConnectionManagerTest, ASecondBeginIsClosedByTheNextEnd) {
  connection->BeginConnect();
  world().StepFrames(3);
  connection->BeginConnect();
  world().StepFrames(3);
  EXPECT_TRUE(connecting->IsShow());
  connection->EndConnect();
  world().Step();
  EXPECT_FALSE(connecting->IsShow());
}

// Every failure but maintenance opens the error popup with its text over the connecting popup, and
// Connect waits.
TEST_F(ConnectionManagerTest, EachFailureShowsTheErrorPopupWithItsText) {
  struct Case {
    const char* what;
    bool offline;
    HttpResponse reply;
    const char* text;
  };
  const Case cases[] = {
      {"no network", true, {}, "No network"},
      {"time-out", false, HttpResponse::Failure(platform::HttpOutcome::TimedOut, "slow"), "Timed out"},
      {"suspended", false, HttpResponse::Reply(200, R"({"status":"ok","user":{"id":7,"status":"suspended"}})"),
       "Error 5"},
      {"banned", false, HttpResponse::Reply(200, R"({"status":"ok","user":{"id":7,"status":"banned"}})"), "Error 6"},
      {"no user", false, HttpResponse::Reply(200, R"({"status":"ok"})"), "Error 7"},
      {"server error", false,
       HttpResponse::Reply(200, R"({"status":"ng","user":{"id":7},"error_info":{"message":"broken"}})"),
       "Error broken"},
      {"http 500", false, HttpResponse::Reply(500, ""), "Error unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Config::Set(platform::Reachability::kConfigKey, c.offline ? "none" : "wifi");
    if (!c.offline) transport->Enqueue(c.reply);
    completed = false;
    connection->BeginConnect();
    Start(api->LoginBonusList());
    world().StepFrames(2);
    EXPECT_TRUE(IsOpen(error));
    EXPECT_EQ(LabelOf(error, "Message"), c.text);
    EXPECT_TRUE(IsOpen(connecting));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(IsOpen(message));
    error->Close();
    connection->EndConnect();
    PastFade();
  }
}

// Decide sends the same request again exactly one frame later; a success then completes Connect, and
// the connecting popup stays until EndConnect.
TEST_F(ConnectionManagerTest, DecideRetriesOnTheNextFrame) {
  connection->BeginConnect();
  transport->Enqueue(HttpResponse::Failure(platform::HttpOutcome::TimedOut, "slow"));
  Start(api->LoginBonusList());
  world().StepFrames(2);
  ASSERT_TRUE(IsOpen(error));
  PastFade();
  Ok();
  ASSERT_TRUE(ButtonOf(error, "ButtonDecide")->Press());
  EXPECT_EQ(transport->Sent().size(), 1u);
  world().Step();
  EXPECT_EQ(transport->Sent().size(), 2u);
  EXPECT_EQ(transport->Sent()[1].url, transport->Sent()[0].url);
  world().StepFrames(2);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(IsOpen(connecting));
  PastFade();
  EXPECT_FALSE(IsOpen(error));
  EXPECT_FALSE(AtMenu());
}

// A retry that fails at once (no network) reopens the error popup while its close fade runs; it stays
// open with its buttons working.
TEST_F(ConnectionManagerTest, ARetryThatFailsAtOnceLeavesAWorkingErrorPopup) {
  engine::Config::Set(platform::Reachability::kConfigKey, "none");
  connection->BeginConnect();
  Start(api->LoginBonusList());
  world().Step();
  PastFade();
  ASSERT_TRUE(ButtonOf(error, "ButtonDecide")->Press());
  world().StepFrames(60);
  EXPECT_TRUE(IsOpen(error));
  engine::Config::Set(platform::Reachability::kConfigKey, "wifi");
  Ok();
  ASSERT_TRUE(ButtonOf(error, "ButtonDecide")->Press());
  world().StepFrames(3);
  EXPECT_TRUE(completed);
}

// Cancel leaves for "Menu", alone, and closes the connecting popup; Connect never completes.
TEST_F(ConnectionManagerTest, CancelLeavesForTheMenu) {
  connection->BeginConnect();
  transport->Enqueue(HttpResponse::Reply(500, ""));
  Start(api->LoginBonusList());
  world().StepFrames(2);
  PastFade();
  ASSERT_TRUE(ButtonOf(error, "ButtonCancel")->Press());
  world().StepFrames(60);
  EXPECT_TRUE(AtMenu());
  EXPECT_FALSE(IsOpen(connecting));
  EXPECT_FALSE(IsOpen(error));
  EXPECT_FALSE(completed);
  EXPECT_EQ(transport->Sent().size(), 1u);
}

// Maintenance shows the server's message with one OK button; pressing it closes the popup, then "Menu"
// loads, the connecting popup closes and the sequence never resumes.
TEST_F(ConnectionManagerTest, MaintenanceShowsTheMessageThenLeavesForTheMenu) {
  connection->BeginConnect();
  transport->Enqueue(HttpResponse::Reply(200, kMaintenance));
  Start(api->LoginBonusList());
  world().StepFrames(2);
  ASSERT_TRUE(IsOpen(message));
  EXPECT_FALSE(IsOpen(error));
  EXPECT_EQ(LabelOf(message, "Title"), "Maintenance");
  EXPECT_EQ(LabelOf(message, "Message"), "Back at 15:00");
  engine::Button* ok = ButtonOf(message, "ButtonCenter");
  EXPECT_TRUE(ok->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(ok->gameObject()->GetComponentInChildren<engine::Text>()->GetText(), "OK");
  EXPECT_FALSE(ButtonOf(message, "ButtonLeft")->gameObject()->ActiveInHierarchy());
  PastFade();
  ASSERT_TRUE(ok->Press());
  EXPECT_FALSE(AtMenu());
  world().StepFrames(60);
  EXPECT_TRUE(AtMenu());
  EXPECT_FALSE(IsOpen(message));
  EXPECT_FALSE(IsOpen(connecting));
  EXPECT_FALSE(completed);
}

// A manager destroyed while its error popup is up leaves buttons that do nothing.
TEST_F(ConnectionManagerTest, TheErrorPopupOutlivingItsManagerDoesNothing) {
  connection->BeginConnect();
  transport->Enqueue(HttpResponse::Reply(500, ""));
  Start(api->LoginBonusList());
  world().StepFrames(2);
  engine::Destroy(connection);
  PastFade();
  ASSERT_TRUE(ButtonOf(error, "ButtonDecide")->Press());
  world().StepFrames(3);
  EXPECT_EQ(transport->Sent().size(), 1u);
  EXPECT_FALSE(AtMenu());
}

// The request belongs to the manager: disposing the caller's subscription neither cancels it nor its popup.
TEST_F(ConnectionManagerTest, DisposingTheCallersSubscriptionCancelsNothing) {
  connection->BeginConnect();
  transport->Enqueue(HttpResponse::Reply(500, ""));
  connection->Connect(api->LoginBonusList()).Subscribe().Dispose();
  world().StepFrames(2);
  EXPECT_EQ(transport->Sent().size(), 1u);
  EXPECT_TRUE(IsOpen(error));
}

}  // namespace
}  // namespace tessel::test
