// The analytics router: which services each bit reaches and in what order, the four-part event, the start
// of the services, attribution, the review report, logs before the start, and secrets kept out of the log
// and the trace.

#include "tests/publisher/PublisherFixture.h"

#include "publisher/Analytics.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StaticStringsEvent.h"
#include "publisher/sdk/AdjustSdk.h"
#include "publisher/sdk/GameAnalytics.h"
#include "publisher/sdk/GameAnalyticsSdk.h"

namespace {

using tessel::publisher::sdk::AdjustSdk;
using tessel::publisher::sdk::GameAnalyticsSdk;

// Adds a started manager to the shared fixture. The tests of the start itself and of logging
// before it skip Started and take the manager straight from Instance.
class PelagoAnalyticsManagerTest : public tessel::test::PublisherFixture {
 protected:
  // Init creates native objects and calls them, so the SDK record and the trace are cleared
  // afterwards and a test sees just what it caused. Object numbers are not reset: Init has already
  // used helper#1, so the next helper made is helper#2.
  PelagoAnalyticsManager* Started() {
    PelagoAnalyticsManager* manager = PelagoAnalyticsManager::Instance();
    manager->Init();
    sdk->ClearCalls();
    trace.clear();
    return manager;
  }
};

// The flags are a bit set: 1 is GameAnalytics, 2 Umeng, 4 Adjust and 32 the publisher's own log.
// Bits 8, 16 and 64 on their own reach nothing here, so 17 (16 + 1) gives one GameAnalytics event
// and 19 (16 + 2 + 1) gives Umeng, then GameAnalytics.
TEST_F(PelagoAnalyticsManagerTest, EachBitReachesItsServiceInOrder) {
  PelagoAnalyticsManager* manager = Started();
  struct Case {
    int flags;
    const char* name;
    const char* label;
    std::vector<std::string> analytics;
  };
  // Each service joins name and label its own way. Umeng takes them as two arguments,
  // GameAnalytics and the publisher log join them with an underscore when the label is not empty,
  // and Adjust appends the label directly, so "abc" and "def" become "abcdef". The order is Umeng,
  // GameAnalytics, Adjust, publisher log, not the order of the bit values. An empty name sends
  // nothing, even with all seven bits set (127).
  const Case kCases[] = {
      {17, "pre_start", "", {"ga design(\"event:pre_start\")"}},
      {19, "getmoregames_click", "red",
       {"umeng event(\"getmoregames_click\", \"red\")", "ga design(\"event:getmoregames_click_red\")"}},
      {2, "share", "", {"umeng event(\"share\", \"\")"}},
      {32, "All_Levels_Finish", "", {"pelago event(\"All_Levels_Finish\", \"\", \"\", \"\")"}},
      {32, "level", "x", {"pelago event(\"level_x\", \"\", \"\", \"\")"}},
      {4, "abc", "", {"adjust event(\"abc\")"}},
      {4, "abc", "def", {"adjust event(\"abcdef\")"}},
      {8, "event_3", "", {}},
      {16, "event_3", "", {}},
      {64, "first_rate", "", {}},
      {1 | 2 | 4 | 32, "all", "x",
       {"umeng event(\"all\", \"x\")", "ga design(\"event:all_x\")", "adjust event(\"allx\")",
        "pelago event(\"all_x\", \"\", \"\", \"\")"}},
      {127, "", "x", {}},
  };
  for (const Case& c : kCases) {
    // Traced returns every matching line since the last clear, so without this a row would also
    // see the events of the rows before it.
    trace.clear();
    manager->LogEvent(c.flags, c.name, c.label);
    EXPECT_EQ(Traced("analytics"), c.analytics) << c.flags << " " << c.name;
  }
  // The log is not cleared between rows, so the line written by the row with flags 19 is still
  // there after the loop.
  EXPECT_TRUE(log->Contains("Pelago LogEventWithLabel: getmoregames_click red"));
}

TEST_F(PelagoAnalyticsManagerTest, FourPartEventsGoToThePublisherLogAndGameAnalytics) {
  PelagoAnalyticsManager* manager = Started();
  manager->LogEventByPelago("Ad", "RewardSavePoint", "click", "");
  manager->LogEventByPelago("stage", "level_1_2", "success", "hint");
  // Both events go through helper#1, the one Init made: the manager keeps its helper instead of
  // making one per event. The publisher log receives all four parts, the empty one included.
  EXPECT_EQ(sdk->Described(), (std::vector<std::string>{
                                  "helper#1 pelagoEventLog(\"Ad\", \"RewardSavePoint\", \"click\", \"\")",
                                  "helper#1 pelagoEventLog(\"stage\", \"level_1_2\", \"success\", \"hint\")",
                              }));
  // GameAnalytics gets the parts joined by colons, and an empty last part is left out together
  // with its colon: "Ad", "RewardSavePoint", "click", "" becomes Ad:RewardSavePoint:click.
  EXPECT_EQ(GameAnalyticsSdk::Events(),
            (std::vector<std::string>{"design Ad:RewardSavePoint:click", "design stage:level_1_2:success:hint"}));
  EXPECT_TRUE(log->Contains("【pelago upload】 event_sort : Ad"));
}

TEST_F(PelagoAnalyticsManagerTest, InitStartsEveryServiceWithItsSettings) {
  PelagoAnalyticsManager* manager = PelagoAnalyticsManager::Instance();
  EXPECT_EQ(manager->gameObject()->Name(), "PelagoAnalyticsManager");
  // The manager's object belongs to the keep-alive scene, so loading another scene does not take
  // it away.
  EXPECT_EQ(manager->gameObject()->GetScene(), world->KeepAliveScene());
  EXPECT_EQ(PelagoAnalyticsManager::Instance(), manager);
  manager->Init();
  // The whole native side of Init, in order: the helper is made first, then the online
  // configuration object, which is told to fetch its values.
  EXPECT_EQ(sdk->Described(), (std::vector<std::string>{"helper#1 <init>()", "onlineConfig#1 <init>()",
                                                         "onlineConfig#1 uMenginitOnlineConfig()"}));
  // The configuration Adjust was started with; a null here means it was not started, and the
  // checks below would have nothing to read.
  const AdjustSdk::Config* config = AdjustSdk::StartedConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->appToken, "q2vtz8bd5rhx");
  EXPECT_EQ(config->appSecret, PelagoSdkConfig::AdjustAppSecret());
  EXPECT_EQ(config->environment, AdjustSdk::Environment::Production);
  EXPECT_EQ(config->logLevel, AdjustSdk::LogLevel::Verbose);
  // Init puts GameAnalytics on a child object of the manager, so it shares the manager's lifetime.
  engine::GameObject* ga = engine::GameObject::Find("PelagoAnalyticsManager/GameAnalytics");
  ASSERT_NE(ga, nullptr);
  EXPECT_NE(ga->GetComponent<gameanalyticssdk::GameAnalytics>(), nullptr);
  // The boot scene starts GameAnalytics a second time; that is harmless.
  Analytics::GameAnalytics::Init();
  // One start came from the manager's Init and one from the line above.
  EXPECT_EQ(GameAnalyticsSdk::InitializeCount(), 2);
  // An SDK log line never carries a secret into the log.
  config->logDelegate("request with app_token=q2vtz8bd5rhx");
  EXPECT_TRUE(log->Contains("request with app_token=***"));
  // Everything joins the trace and the log, so a value that leaked through either of them is
  // found.
  EXPECT_EQ(Everything().find("q2vtz8bd5rhx"), std::string::npos);
  EXPECT_EQ(Everything().find(PelagoSdkConfig::AdjustAppSecret()), std::string::npos);
}

// AdjustSdk::Events holds the raw tokens as the SDK received them, while the trace shows the
// event's name in place of a known token. The empty token is dropped: three calls leave two
// events.
TEST_F(PelagoAnalyticsManagerTest, EventTokensAreTrackedButNeverShown) {
  PelagoAnalyticsManager* manager = Started();
  manager->LogEvent(PelagoLogType::Adjust, StaticStringsEvent::SUCC_10_TIMES());
  manager->LogEventToken(StaticStringsEvent::FIRST_RATE_TOKEN());
  manager->LogEventToken("");
  EXPECT_EQ(AdjustSdk::Events(), (std::vector<std::string>{"b7kcqz", "u8dwqa"}));
  EXPECT_EQ(Traced("analytics"),
            (std::vector<std::string>{"adjust event(\"succ_10_times\")", "adjust event(\"first_rate\")"}));
  // Goes through the whole table of configured tokens, so a token added there later is checked
  // too.
  for (const auto& token : PelagoSdkConfig::EventTokens()) {
    EXPECT_EQ(Everything().find(std::string(token.defaultValue)), std::string::npos) << token.name;
  }
  // Tokens are settings.
  engine::Config::Set("adjust_token_succ_10_times", "zz99zz");
  // The accessor reads the setting on each call, so a change made after the start takes effect at
  // once.
  EXPECT_EQ(StaticStringsEvent::SUCC_10_TIMES(), "zz99zz");
}

// The statuses reach the SDK as numbers: Start 1, Complete 2, Fail 3 and Undefined 0. These calls
// need GameAnalytics started but no analytics manager.
TEST_F(PelagoAnalyticsManagerTest, ProgressionStatusesMapToTheSdks) {
  Analytics::GameAnalytics::Init();
  using Status = Analytics::GameAnalytics::Status;
  Analytics::GameAnalytics::NewProgressionEvent(Status::Start, "a", "b", "c");
  Analytics::GameAnalytics::NewProgressionEvent(Status::Complete, "a", "b", "c");
  Analytics::GameAnalytics::NewProgressionEvent(Status::Fail, "a", "b", "c");
  Analytics::GameAnalytics::NewProgressionEvent(Status::Undefined, "a", "b", "c");
  Analytics::GameAnalytics::NewDesignEvent("AppLink:Click");
  EXPECT_EQ(GameAnalyticsSdk::Events(),
            (std::vector<std::string>{"progression 1 a b c", "progression 2 a b c", "progression 3 a b c",
                                      "progression 0 a b c", "design AppLink:Click"}));
  // Index 1 is the second event, Complete; Init itself adds no analytics line that would shift it.
  EXPECT_EQ(Traced("analytics")[1], "ga progression(2, \"a\", \"b\", \"c\")");
}

TEST_F(PelagoAnalyticsManagerTest, AttributionGoesToTheNativeSdkAsJsonInRecordOrder) {
  Started();
  AdjustSdk::Attribution attribution;
  attribution.trackerToken = "tt";
  attribution.network = "Organic";
  attribution.adid = "42";
  // The listener that Init registered runs inside this call, so the result can be checked without
  // stepping a frame.
  AdjustSdk::AnnounceAttribution(attribution);
  // The attribution is passed on through a new helper, not the manager's own. The keys keep the
  // record's fixed order whatever order the fields were set in, and fields left unset are sent as
  // empty strings.
  EXPECT_EQ(sdk->Described(),
            (std::vector<std::string>{
                "helper#2 <init>()",
                R"(helper#2 ReceiveAdJustData("{\"trackerToken\":\"tt\",\"adgroup\":\"\",\"creative\":\"\",\"adid\":\"42\",)"
                R"(\"clickLabel\":\"\",\"network\":\"Organic\",\"trackerName\":\"\"}"))",
            }));
}

TEST_F(PelagoAnalyticsManagerTest, TheReviewReportGoesOutOncePerInstall) {
  Started();
  PelagoUtils::AddReviewLog();
  EXPECT_EQ(AdjustSdk::Events(), std::vector<std::string>{"u8dwqa"});
  EXPECT_EQ(store->Saved().at("Pelago_REVIEWED"), platform::SettingValue(1));
  // The stored mark stops the second report, so the event count stays at one.
  PelagoUtils::AddReviewLog();
  EXPECT_EQ(AdjustSdk::Events().size(), 1u);
  // Counts the saves since the store was made at launch, so an extra write in either call would
  // change the number.
  EXPECT_EQ(store->SaveCount(), 2);
}

TEST_F(PelagoAnalyticsManagerTest, LogsBeforeInitDropOnlyThePublisherLog) {
  // GameAnalytics is started alone, without the manager's Init, so its half of each event can
  // still arrive.
  Analytics::GameAnalytics::Init();
  PelagoAnalyticsManager* manager = PelagoAnalyticsManager::Instance();
  // Flags 33 ask for the publisher log and GameAnalytics; the first is dropped with a warning and
  // the second goes out.
  manager->LogEvent(32 | 1, "early");
  manager->LogEventByPelago("Basic", "pre_start", "pre_start", "");
  EXPECT_EQ(GameAnalyticsSdk::Events(),
            (std::vector<std::string>{"design event:early", "design Basic:pre_start:pre_start"}));
  // Not even a helper is constructed: an early log leaves the native SDK untouched.
  EXPECT_TRUE(sdk->Calls().empty());
  EXPECT_TRUE(log->Contains("before analytics Init", engine::LogLevel::Warning));
  // The attribution SDK drops events until it is started.
  manager->LogEventToken("abc123");
  EXPECT_TRUE(AdjustSdk::Events().empty());
}

// Instance looks for an existing component before it makes one, so the placed manager is adopted
// and no second one appears.
TEST_F(PelagoAnalyticsManagerTest, AManagerPlacedInASceneIsFoundWithAWarning) {
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<PelagoAnalyticsManager>();
  EXPECT_EQ(PelagoAnalyticsManager::Instance(), placed);
  EXPECT_TRUE(log->Contains("A PelagoAnalyticsManager object already exists in this scene"));
  EXPECT_EQ(engine::FindObjectsOfType<PelagoAnalyticsManager>().size(), 1u);
}

}  // namespace
