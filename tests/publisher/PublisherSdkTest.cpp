// The native SDK's stand-ins: the null SDK of a plain run, the scripted SDK's record and answers, messages
// only between frames, the signatures of the contract, the setting and script that choose them, and the
// app id kept out of the trace.

#include "tests/publisher/PublisherFixture.h"

#include "platform/NativeMessageQueue.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/sdk/NullPublisherSdk.h"
#include "publisher/sdk/PelagoNative.h"
#include "tests/support/TempFolder.h"

#include <fstream>

namespace {

using tessel::publisher::sdk::NullPublisherSdk;
using tessel::publisher::sdk::PelagoNative;
using tessel::publisher::sdk::PublisherSdk;
using tessel::publisher::sdk::ScriptedPublisherSdk;
using Outcome = ScriptedPublisherSdk::ShowOutcome;

// Collects the messages the scripted SDK posts. The registrations are kept as a member so that the
// listeners stay in place until the test ends.
class PublisherSdkTest : public tessel::test::PublisherFixture {
 protected:
  // Every message the receiver gets, as "name text".
  void Listen(std::string_view message) {
    // The handler keeps its own copy of the message name, since the view passed in need not
    // outlive this call. Each entry is name, space, text, so a message with empty text ends in a
    // space.
    registrations.push_back(platform::NativeMessageQueue::Instance().Register(
        std::string(PelagoNative::kReceiverObject), std::string(message),
        [this, name = std::string(message)](const std::string& text) { received.push_back(name + " " + text); }));
  }
  void ListenToVideos() {
    for (auto m : {PelagoNative::kRewardOpened, PelagoNative::kRewardClosed, PelagoNative::kRewardOpenFailed,
                   PelagoNative::kRewardLoaded, PelagoNative::kRewardFailedToLoad, PelagoNative::kReceiveExtraData}) {
      Listen(m);
    }
  }
  std::vector<platform::NativeMessageQueue::Registration> registrations;
  std::vector<std::string> received;
};

// Runs without the fixture, which would install the scripted SDK, so the world's default choice is
// what gets checked.
TEST(PublisherSdkNullTest, APlainRunHasNoAdsAndNoMessages) {
  engine::World world;
  EXPECT_NE(dynamic_cast<NullPublisherSdk*>(&PublisherSdk::Current()), nullptr);
  platform::JavaObject helper = PelagoNative::NewHelper();
  EXPECT_FALSE(helper.Call<bool>("isReady", "BrinmoorRV"));
  EXPECT_FALSE(helper.Call<bool>("isReadyInterstitial", "BrinmoorIV"));
  EXPECT_EQ(helper.Call<std::string>("GetDeviceID"), "");
  // The null SDK accepts loads and shows without an error and without an answer, so code that
  // waits for a closed message will not get one from it.
  helper.Call("loadReward", "BrinmoorRV");
  helper.Call("showReward", "BrinmoorRV", "");
  EXPECT_EQ(PelagoNative::OnlineConfig().Call<std::string>("uMengGetParamJson", "Advrecovery"), "");
  EXPECT_EQ(platform::NativeMessageQueue::Instance().PendingCount(), 0u);
}

// The contract checks the method name and the number, types and order of the arguments, and
// constructors too. A wrong call throws on the desktop instead of failing first on a device.
TEST_F(PublisherSdkTest, CallsOutsideTheContractThrowAsJavaWould) {
  platform::JavaObject helper = PelagoNative::NewHelper();
  EXPECT_THROW(helper.Call("showRewardedVideo", "BrinmoorRV"), platform::JavaException);
  EXPECT_THROW(helper.Call("loadBanner", "BrinmoorBN", 0, "0"), platform::JavaException);  // argument order
  EXPECT_THROW(helper.Call("isReady"), platform::JavaException);
  EXPECT_THROW(PelagoNative::CrossPromotion().Call("SendUrl2Adjust", "https://x"), platform::JavaException);
  EXPECT_THROW(platform::JavaObject(std::string(PelagoNative::kHelperClass), 1), platform::JavaException);
  // The same banner call with its arguments in the contract's order, number first, is accepted.
  helper.Call("loadBanner", 0, "BrinmoorBN", "0");
  helper.Call("showNative", "BrinmoorNA", 1.0f, 2.0f, 3.0f, 4.0f);
}

// Objects are numbered per class in order of creation, so two helpers can be told apart when their
// calls alternate. The online configuration object appears at its first use, after the helper
// calls, and its constructor is recorded as well.
TEST_F(PublisherSdkTest, EveryCallIsRecordedInOrderWithItsObject) {
  platform::JavaObject first = PelagoNative::NewHelper();
  platform::JavaObject second = PelagoNative::NewHelper();
  first.Call("init", "61fd09c3e7", "0", "");
  second.Call("initInterstitial", "BrinmoorIV2");
  PelagoNative::OnlineConfig().Call("uMengEventWithLabel", "getmoregames_click", "red");
  EXPECT_EQ(sdk->Described(), (std::vector<std::string>{
                                  "helper#1 <init>()",
                                  "helper#2 <init>()",
                                  "helper#1 init(\"61fd09c3e7\", \"0\", \"\")",
                                  "helper#2 initInterstitial(\"BrinmoorIV2\")",
                                  "onlineConfig#1 <init>()",
                                  "onlineConfig#1 uMengEventWithLabel(\"getmoregames_click\", \"red\")",
                              }));
}

TEST_F(PublisherSdkTest, AnswersComeFromTheScript) {
  // Leading commas are part of the text: the SDK returns it exactly as scripted and leaves the
  // splitting to the caller.
  sdk->SetDeviceId(",,abc,def");
  sdk->SetOnlineParam("Advrecovery", "3");
  sdk->SetReady("BrinmoorRV", true);
  platform::JavaObject helper = PelagoNative::NewHelper();
  EXPECT_EQ(helper.Call<std::string>("GetDeviceID"), ",,abc,def");
  EXPECT_TRUE(helper.Call<bool>("isReady", "BrinmoorRV"));
  // A placement the script does not name is not ready, and an online value it does not name is an
  // empty string.
  EXPECT_FALSE(helper.Call<bool>("isReady", "BrinmoorIV"));
  EXPECT_EQ(PelagoNative::OnlineConfig().Call<std::string>("uMengGetParamJson", "Advrecovery"), "3");
  EXPECT_EQ(PelagoNative::OnlineConfig().Call<std::string>("uMengGetParamJson", "levelN"), "");
}

TEST_F(PublisherSdkTest, VideoMessagesArriveBetweenFramesInTheOrderPosted) {
  ListenToVideos();
  struct Case {
    Outcome outcome;
    std::vector<std::string> messages;
  };
  // The closed message carries the result: 1 for a reward, 0 for a cancelled video. A failed
  // opening sends one message and no closed, and NoAnswer sends nothing at all.
  const Case kCases[] = {
      {Outcome::Rewarded,
       {"setRewardListener_onRewardedVideoAdOpened ", "setRewardListener_onRewardedVideoAdClosed 1"}},
      {Outcome::Cancelled,
       {"setRewardListener_onRewardedVideoAdOpened ", "setRewardListener_onRewardedVideoAdClosed 0"}},
      {Outcome::OpenFailed, {"setRewardListener_onRewardedVideoAdOpenFailed "}},
      {Outcome::NoAnswer, {}},
  };
  platform::JavaObject helper = PelagoNative::NewHelper();
  for (const Case& c : kCases) {
    received.clear();
    // Scripts a single show; the entry is used up by the next showReward.
    sdk->ScriptNextShow(c.outcome);
    helper.Call("showReward", "BrinmoorRV", "");
    EXPECT_TRUE(received.empty());  // never inside the call
    // Queued messages are delivered by the step, so a caller has finished its own work before it
    // hears the answer.
    world->Step();
    EXPECT_EQ(received, c.messages);
  }
  // Once the script is used up, a show is rewarded.
  received.clear();
  helper.Call("showReward", "BrinmoorRV", "");
  world->Step();
  EXPECT_EQ(received.back(), "setRewardListener_onRewardedVideoAdClosed 1");
}

TEST_F(PublisherSdkTest, LoadsAnswerAsScriptedAndALoadedVideoIsReadyUntilShown) {
  ListenToVideos();
  platform::JavaObject helper = PelagoNative::NewHelper();
  helper.Call("loadReward", "BrinmoorRV");
  world->Step();
  EXPECT_TRUE(received.empty());  // loads are unanswered by default

  sdk->SetLoadAnswer(ScriptedPublisherSdk::LoadAnswer::Failed);
  helper.Call("loadReward", "BrinmoorRV");
  world->Step();
  // The failure message names the placement, and the placement stays not ready.
  EXPECT_EQ(received, std::vector<std::string>{"setRewardListener_onRewardedVideoAdFailedToLoad BrinmoorRV"});
  EXPECT_FALSE(helper.Call<bool>("isReady", "BrinmoorRV"));

  received.clear();
  sdk->SetLoadAnswer(ScriptedPublisherSdk::LoadAnswer::Loaded);
  helper.Call("loadReward", "BrinmoorRV");
  // Readiness changes inside the load call, while the loaded message waits for the next step. Code
  // that asks isReady can therefore know before the message arrives.
  EXPECT_TRUE(helper.Call<bool>("isReady", "BrinmoorRV"));
  helper.Call("showReward", "BrinmoorRV", "");
  // A show uses up the loaded video at once, before any of its messages is delivered.
  EXPECT_FALSE(helper.Call<bool>("isReady", "BrinmoorRV"));
  world->Step();
  // The loaded message was posted before the show's messages, so it arrives first although all of
  // them come in the same step.
  EXPECT_EQ(received.front(), "setRewardListener_onRewardedVideoAdLoaded BrinmoorRV");
}

TEST_F(PublisherSdkTest, TheAppIdNeverReachesTheTrace) {
  platform::JavaObject helper = PelagoNative::NewHelper();
  helper.Call("init", PelagoSdkConfig::AppId(), "0", "");
  helper.Call("isReady", "BrinmoorRV");
  std::vector<std::string> native = Traced("native");
  // The trace holds one line for each of the two calls; the helper's construction, which Described
  // lists, is not among them.
  ASSERT_EQ(native.size(), 2u);
  // The app id alone is masked, without quotes, while the other arguments stay readable. Calls
  // that return a value show it after an arrow.
  EXPECT_EQ(native[0], "helper#1.init(***, \"0\", \"\")");
  EXPECT_EQ(native[1], "helper#1.isReady(\"BrinmoorRV\") -> false");
  EXPECT_EQ(Everything().find("61fd09c3e7"), std::string::npos);

  // A changed setting is masked just the same.
  engine::Config::Set(PelagoSdkConfig::kAppIdKey, "0a1b2c3d4e");
  helper.Call("init", PelagoSdkConfig::AppId(), "0", "");
  EXPECT_EQ(Traced("native").back(), "helper#1.init(***, \"0\", \"\")");
}

// Runs without the fixture so that the settings alone decide. They are set before the world is
// made, and each world lives in its own block so that the next one chooses again.
TEST(PublisherSdkSettingTest, TheSettingAndItsScriptChooseTheSdk) {
  tessel::test::TempFolder folder;
  std::string path = (folder.Path() / "sdk.json").string();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the SDK reads it.
  std::ofstream(path) << R"({"device_id": "id1,id2", "online": {"Advrecovery": "9"}, "ready": {"BrinmoorRV": true},
                            "shows": ["cancelled"], "extra_data": {"levelN": "3"}})";
  engine::Config::Set(PelagoSdkConfig::kSdkKey, "scripted");
  engine::Config::Set(PelagoSdkConfig::kSdkScriptKey, path);
  {
    engine::World world;
    auto* scripted = dynamic_cast<ScriptedPublisherSdk*>(&PublisherSdk::Current());
    ASSERT_NE(scripted, nullptr);
    platform::JavaObject helper = PelagoNative::NewHelper();
    EXPECT_EQ(helper.Call<std::string>("GetDeviceID"), "id1,id2");
    EXPECT_TRUE(helper.Call<bool>("isReady", "BrinmoorRV"));
    EXPECT_EQ(PelagoNative::OnlineConfig().Call<std::string>("uMengGetParamJson", "Advrecovery"), "9");
    std::vector<std::string> extra;
    // The listener is in place before the first step, which is when the scripted extra data is
    // delivered.
    auto reg = platform::NativeMessageQueue::Instance().Register(
        std::string(PelagoNative::kReceiverObject), std::string(PelagoNative::kReceiveExtraData),
        [&](const std::string& text) { extra.push_back(text); });
    world.Step();
    // The data arrives as compact JSON, without the space that stands after the colon in the
    // script file.
    EXPECT_EQ(extra, std::vector<std::string>{R"({"levelN":"3"})"});
  }
  struct Bad {
    const char* script;
    const char* error;
  };
  // One mistake per row: a root that is not an object, an unknown show outcome, an unknown load
  // answer and a string where a bool belongs.
  const Bad kBad[] = {
      {"[1]", "not a JSON object"},
      {R"({"shows": ["maybe"]})", "unknown show outcome 'maybe'"},
      {R"({"loads": "sometimes"})", "loads must be loaded, failed or none"},
      {R"({"ready": {"BrinmoorRV": "yes"}})", "wrong type"},
  };
  for (const Bad& bad : kBad) {
    // Opening the file again empties it, so each row's script replaces the one before.
    std::ofstream(path) << bad.script;
    engine::World world;
    // Created after the world and still in time for the error, because the script is read when
    // Current is first asked for the SDK.
    engine::LogCapture log;
    auto* scripted = dynamic_cast<ScriptedPublisherSdk*>(&PublisherSdk::Current());
    ASSERT_NE(scripted, nullptr) << bad.script;  // an empty script: the run goes on
    EXPECT_TRUE(log.Contains(bad.error, engine::LogLevel::Error)) << bad.script;
  }
  // An unknown name does not stop the run: it falls back to the null SDK with a warning.
  engine::Config::Set(PelagoSdkConfig::kSdkKey, "sometimes");
  {
    engine::World world;
    engine::LogCapture log;
    EXPECT_NE(dynamic_cast<NullPublisherSdk*>(&PublisherSdk::Current()), nullptr);
    EXPECT_TRUE(log.Contains("unknown publisher SDK", engine::LogLevel::Warning));
  }
  // Settings outlive the worlds, and no fixture clears them here, so they would otherwise carry
  // over into the tests that follow.
  engine::Config::ClearValues();
}

}  // namespace
