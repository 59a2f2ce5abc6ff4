// The ad manager and its SDK adapter: the start at boot (launch count, second-day report, the SDK's units,
// the load routine in game time), banners that load and are removed, interstitials that answer FAIL in the
// call, rectangles that answer false, the cross-promotion gate and the SDK's messages.

#include "tests/publisher/AdFixture.h"

#include "platform/Reachability.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdverManager.h"
#include "publisher/PelagoSDKAdapter.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/ad/AdInterstitial.h"
#include "publisher/ad/AdRectangle.h"
#include "publisher/sdk/PelagoNative.h"

namespace {

using tessel::ad::AdInterstitial;
using tessel::ad::AdRectangle;
using tessel::publisher::sdk::PelagoNative;
using tessel::publisher::sdk::ScriptedPublisherSdk;

// Runs the ad manager and its adapter against a scripted SDK that records the calls it gets, and
// judges them by the order and number of those calls. Tests of the boot go through Init(), the
// others begin with StartAds() and look at what comes after it. The SDK's answers are posted
// messages, delivered when the world steps, so a check made before Step() sees only what happened
// inside the call. Stored settings, online parameters and the network state are shared, and a test
// sets them before the call that reads them.
class PelagoAdManagerTest : public tessel::test::AdFixture {
 protected:
  // Analytics start first and their calls are cleared, so that the record begins with the start of
  // the ad manager.
  void Init() {
    PelagoAnalyticsManager::Instance()->Init();
    sdk->ClearCalls();
    PelagoAdManager::Instance()->Init();
  }
};

TEST_F(PelagoAdManagerTest, InitStartsBothHelpersAndTheirUnitsOnce) {
  Init();
  PelagoAdManager::Instance()->Init();  // once per run
  // The order matters: both helpers are made and initialised before any unit, and each unit gets
  // its listener right after its own init. The second helper carries only the second interstitial.
  // The banner is the one unit loaded at once; interstitials and the rewarded video wait for the
  // load routine.
  const std::vector<std::string> expected = {
      "helper#2 <init>()",
      "helper#3 <init>()",
      "helper#2 init(\"61fd09c3e7\", \"0\", \"\")",
      "helper#3 init(\"61fd09c3e7\", \"0\", \"\")",
      "helper#2 initBanner(\"BrinmoorBN\", 0)",
      "helper#2 setBannerListener(\"BrinmoorBN\")",
      "helper#2 initInterstitial(\"BrinmoorIV\")",
      "helper#2 setInterstitialListener(\"BrinmoorIV\")",
      "helper#3 initInterstitial(\"BrinmoorIV2\")",
      "helper#3 setInterstitialListener(\"BrinmoorIV2\")",
      "helper#2 initReward(\"BrinmoorRV\")",
      "helper#2 setRewardListener(\"BrinmoorRV\")",
      "helper#2 initNative(\"BrinmoorNA\")",
      "helper#2 setNativeListener(\"BrinmoorNA\")",
      "helper#2 loadBanner(0, \"BrinmoorBN\", \"0\")",
  };
  auto described = sdk->Described();
  // The publisher's event log of "pre_start" goes through the analytics helper.
  std::erase_if(described, [](const std::string& call) { return call.starts_with("helper#1"); });
  EXPECT_EQ(described, expected);
  EXPECT_EQ(store->GetInt("Pelago_LAUNCH_COUNT"), 1);
  EXPECT_FALSE(store->GetString("Pelago_Fist_Time_Value").empty());
}

TEST_F(PelagoAdManagerTest, TheLoadRoutineWaitsInGameTime) {
  Init();
  sdk->ClearCalls();
  tessel::utility::TimeScaler::Pause();  // a paused game holds the routine
  // Five seconds would cover both waits of the routine if it ran in real time, so a count of zero
  // shows that the pause holds it.
  world->StepSeconds(5);
  EXPECT_EQ(CountCalls("loadInterstitial"), 0);
  tessel::utility::TimeScaler::Resume();
  // The extra 0.05 seconds carry the routine past its two-second wait even if the frames do not
  // add up exactly. The rewarded video follows after a second wait of the same length.
  world->StepSeconds(2.05);
  EXPECT_EQ(CountCalls("loadInterstitial"), 2);  // one per helper
  EXPECT_EQ(CountCalls("loadReward"), 0);
  world->StepSeconds(2.05);
  EXPECT_EQ(CountCalls("loadReward"), 1);
}

TEST_F(PelagoAdManagerTest, WithoutANetworkNothingIsLoaded) {
  // Has to come before Init(), because the banner is already requested inside it.
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Init();
  world->StepSeconds(5);
  EXPECT_EQ(CountCalls("loadBanner") + CountCalls("loadInterstitial") + CountCalls("loadReward"), 0);
}

TEST_F(PelagoAdManagerTest, TheLaunchCountStopsAtFourAndTheSecondDayIsReportedOnce) {
  struct Case {
    int day;             // of March 2024
    int launchCount;     // after the launch
    int loginCount;
    bool report;
  };
  // Day 1 (14th), again day 1, day 2 (15th): the report; later days: nothing more.
  const Case kCases[] = {{14, 1, 1, false}, {14, 2, 1, false}, {15, 3, 2, true}, {16, 4, 2, false}, {17, 4, 2, false}};
  auto kept = std::make_unique<platform::MemorySettingsStore>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.day);
    // Ends the old world before the new one is built; a plain assignment would construct the
    // second while the first was still alive.
    world.reset();
    world = std::make_unique<engine::World>();
    // The same device: its stored settings stay.
    auto s = std::make_unique<platform::MemorySettingsStore>(*store);
    store = s.get();
    platform::SettingsStore::SetInstance(std::move(s));
    // With the nine-hour offset the local time is 13:05:09, so the local and the UTC date agree in
    // every row.
    auto clk = std::make_unique<platform::FixedClock>(*platform::DateTime::FromParts(2024, 3, c.day, 4, 5, 9), 9 * 3600);
    platform::Clock::SetInstance(std::move(clk));
    sdk = &ScriptedPublisherSdk::Install();
    trace.clear();
    Init();
    EXPECT_EQ(store->GetInt("Pelago_LAUNCH_COUNT"), c.launchCount);
    EXPECT_EQ(store->GetInt("Pelago_Login_Count"), c.loginCount);
    auto adjust = tessel::publisher::sdk::AdjustSdk::Events();
    // The report belongs to the launch on the 15th alone; the launches after it must find the
    // event list empty again.
    EXPECT_EQ(!adjust.empty(), c.report);
  }
}

TEST_F(PelagoAdManagerTest, ABannerSwitchLoadsAndRemovesTheBanner) {
  StartAds();
  // Set before the switch, so that the load it triggers is answered with a loaded message at the
  // next step.
  sdk->SetLoadAnswer(ScriptedPublisherSdk::LoadAnswer::Loaded);
  MarlowUtilsTools::ChangeSceneShowBanner();
  EXPECT_TRUE(*MarlowUtilsTools::isCanShowBanner);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"loadBanner", "hideBanner"}));
  world->Step();  // the banner's loaded message "shows" it again: removed
  EXPECT_EQ(Methods(), (std::vector<std::string>{"loadBanner", "hideBanner", "hideBanner"}));
  EXPECT_TRUE(PelagoSDKAdapter::Instance().BannerLoaded());
  MarlowUtilsTools::Change2NoBannerScene();
  EXPECT_FALSE(*MarlowUtilsTools::isCanShowBanner);
  // One removal came inside the first switch, one from the loaded message and one from this
  // switch, which makes three.
  EXPECT_EQ(CountCalls("hideBanner"), 3);
  EXPECT_EQ(CountCalls("showBanner"), 0);
}

TEST_F(PelagoAdManagerTest, InterstitialsAnswerFailInsideTheCall) {
  StartAds();
  struct Case {
    int type, stage, splitN, clearMark;
    const char* placement;
  };
  // Rows two to four each change one value of the first row and get BrinmoorIV: a clear mark of 1,
  // stage 2 against a split of 1, and type 2. The last row moves stage and split to 3 together and
  // is back at BrinmoorIV2.
  const Case kCases[] = {
      {1, 1, 1, 0, "BrinmoorIV2"}, {1, 1, 1, 1, "BrinmoorIV"}, {1, 2, 1, 0, "BrinmoorIV"},
      {2, 1, 1, 0, "BrinmoorIV"},  {1, 3, 3, 0, "BrinmoorIV2"},
  };
  for (const Case& c : kCases) {
    StaticOnlineParams::OnLineinterstitialSplitN = c.splitN;
    // The key of the clear mark ends in the split number, so the last row writes
    // EasyStageClearNo_3 and not the mark of stage 1.
    store->SetInt("EasyStageClearNo_" + std::to_string(c.splitN), c.clearMark);
    EXPECT_EQ(AdInterstitial::Placement(c.type, c.stage), c.placement) << c.type << " " << c.stage;
    std::vector<PelagoIntersitialStatus> answers;
    AdInterstitial::Show(c.type, c.stage, "x", [&](PelagoIntersitialStatus s) { answers.push_back(s); });
    // No step lies between the call and this check, so the answer came inside Show(). Callers must
    // be ready for their callback to run before Show() returns.
    EXPECT_EQ(answers, std::vector<PelagoIntersitialStatus>{PelagoIntersitialStatus::FAIL});
  }
  // A null callback is accepted, and the step after it shows that no SDK call was merely put off.
  AdInterstitial::Show(1, 1, "x", nullptr);
  world->Step();
  EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(PelagoAdManagerTest, RectanglesAnswerFalseAndTheFirstRecordsItsSize) {
  StartAds();
  std::vector<bool> answers;
  auto record = [&](bool shown) { answers.push_back(shown); };
  AdRectangle::Show(record);
  AdRectangle::Show(record, 1, 2, 300, 250);
  // The 300 by 250 of the call before is already recorded, and this larger size must not replace
  // it.
  AdRectangle::Show(record, 1, 2, 600, 500);
  AdRectangle::Hide();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(MarlowLogicManager::Instance()->hasFirstLoadedNative);
  EXPECT_EQ(MarlowLogicManager::Instance()->NativeWidth, 300);
  EXPECT_EQ(MarlowLogicManager::Instance()->NativeHeight, 250);
  EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(PelagoAdManagerTest, CrossPromotionNeedsASecondLaunchTheSwitchAndAParameter) {
  struct Case {
    int launches;
    const char* sw;
    const char* param;
  };
  // Each of the first three rows differs from the last in one value: a single launch, the switch
  // in capitals, or an empty parameter.
  const Case kCases[] = {{1, "on", "p"}, {2, "ON", "p"}, {2, "on", ""}, {2, "on", "p"}};
  StartAds();
  for (const Case& c : kCases) {
    store->SetInt("Pelago_LAUNCH_COUNT", c.launches);
    StaticOnlineParams::PELAGO_CROSS_SWITCH = c.sw;
    StaticOnlineParams::PELAGO_CROSS_PARAM = c.param;
    PelagoAdManager::Instance()->ShowCrossPromotion();  // the SDK shows nothing and keeps no callback
  }
  world->Step();
  EXPECT_TRUE(sdk->Calls().empty());
  EXPECT_TRUE(Traced("analytics").empty());
  PelagoAdManager::Instance()->SendJustUrl("https://example.com/t");
  // The caller passes only the address; the manager adds "select_view" as the second argument.
  EXPECT_EQ(sdk->Described().back(), "crossPromotion#1 SendUrl2Adjust(\"https://example.com/t\", \"select_view\")");
}

TEST_F(PelagoAdManagerTest, MessagesReachTheirCallbacksBetweenFramesOnly) {
  StartAds();
  // A status before any show has no callback to reach.
  sdk->Post(PelagoNative::kRewardOpened, "");
  sdk->Post(PelagoNative::kInterstitialClosed, "");
  world->Step();

  std::vector<PelagoVideoStatus> statuses;
  PelagoSDKAdapter::Instance().ShowVideo([&](PelagoVideoStatus s) { statuses.push_back(s); });
  sdk->Post(PelagoNative::kRewardClosed, "0");
  sdk->Post(PelagoNative::kRewardClosed, "1");
  // Nothing is answered inside ShowVideo or Post, so the caller's code is not entered again in the
  // middle of its own call.
  EXPECT_TRUE(statuses.empty());
  world->Step();
  // The scripted show (rewarded) answers first, then the two posted closes.
  EXPECT_EQ(statuses, (std::vector<PelagoVideoStatus>{PelagoVideoStatus::SHOW, PelagoVideoStatus::CLOSE,
                                                      PelagoVideoStatus::SUCCESS, PelagoVideoStatus::CLOSE,
                                                      PelagoVideoStatus::CANCEL, PelagoVideoStatus::CLOSE,
                                                      PelagoVideoStatus::SUCCESS}));

  // The extra data reaches the online parameters.
  sdk->PostExtraData(R"({"FailNSkip":"20","startCross":"on"})");
  world->Step();
  // The number arrives as the text "20" and is stored as an integer.
  EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 20);
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_SWITCH, "on");
  // A message only logged, and one the receiver does not know.
  sdk->Post("setBannerListener_onClick", "x");
  sdk->Post("setSomethingElse", "y");
  world->Step();
  EXPECT_TRUE(log->Contains("PelagoAdverManager setBannerListener_onClick: x"));
  // The receiver is still there after a message it does not know.
  EXPECT_NE(engine::GameObject::Find("PelagoAdverManager"), nullptr);
}

}  // namespace
