// Rewarded videos end to end through the scripted SDK: the outcomes, the pause each show takes and gives
// back once, the notices, a second request while one is open, the count report and a scene without an
// adapter.

#include "tests/publisher/AdFixture.h"

#include "publisher/ad/AdVideo.h"
#include "publisher/sdk/PelagoNative.h"

namespace {

using tessel::ad::AdVideo;
using tessel::publisher::sdk::PelagoNative;
using tessel::publisher::sdk::ScriptedPublisherSdk;
using tessel::utility::TimeScaler;
using Outcome = ScriptedPublisherSdk::ShowOutcome;

class AdVideoTest : public tessel::test::AdFixture {
 protected:
  struct Counts {
    int complete = 0, failed = 0, notReady = 0;
  };
  void Show(const std::string& place, Counts& counts) {
    AdVideo::Show(place, [&counts] { ++counts.complete; }, false, [&counts] { ++counts.failed; },
                  [&counts] { ++counts.notReady; });
  }
};

TEST_F(AdVideoTest, EachOutcomeAnswersOneCallbackAndGivesThePauseBackOnce) {
  struct Case {
    const char* name;
    bool ready;
    Outcome outcome;
    const char* place;
    int complete, failed;
    const char* popup;  // the notice left on screen
    bool loadAsked;     // a new video requested by the time the show is over
  };
  const Case kCases[] = {
      {"rewarded", true, Outcome::Rewarded, "RewardHintInGame", 1, 0, "", true},
      {"cancelled", true, Outcome::Cancelled, "RewardHintInGame", 0, 1, "not complete", true},
      {"open failed", true, Outcome::OpenFailed, "RewardSavePoint", 0, 1, "not complete", false},
      {"not ready", false, Outcome::Rewarded, "RewardvideoSkip", 0, 1, "not ready", true},
      {"not ready, hearts", false, Outcome::Rewarded, "physical1", 0, 1, "hearts not ready", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    AddSceneObjects();
    StartAds();
    sdk->SetReady("BrinmoorRV", c.ready);
    sdk->ScriptNextShow(c.outcome);
    Counts counts;
    Show(c.place, counts);
    if (c.ready) {
      // Shows answer between frames only: the game waits paused.
      EXPECT_EQ(counts.complete + counts.failed, 0);
      EXPECT_EQ(TimeScaler::Count(), 1);
      EXPECT_EQ(engine::Time::TimeScale(), 0);
    }
    world->StepFrames(3);
    EXPECT_EQ(counts.complete, c.complete);
    EXPECT_EQ(counts.failed, c.failed);
    EXPECT_EQ(counts.notReady, 0);
    EXPECT_EQ(TimeScaler::Count(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(PopupText(), c.popup);
    EXPECT_EQ(CountCalls("loadReward") > 0, c.loadAsked);
    EXPECT_FALSE(AdVideo::IsShowing());
    // Duplicated answers of a finished show neither resume nor call back again.
    sdk->Post(PelagoNative::kRewardClosed, "1");
    world->Step();
    EXPECT_EQ(counts.complete, c.complete);
    EXPECT_EQ(TimeScaler::Count(), 0);
  }
}

TEST_F(AdVideoTest, TheHeartsNoticeRunsTheNotReadyActionOnOk) {
  StartAds();
  Counts counts;
  Show("physical2", counts);
  EXPECT_EQ(counts.failed, 1);  // inside the call, as the not-ready answer is
  EXPECT_EQ(PopupText(), "hearts not ready");
  EXPECT_EQ(counts.notReady, 0);
  PopupView::instance()->OnOK();
  EXPECT_EQ(counts.notReady, 1);
  world->Step();
  EXPECT_EQ(PopupView::instance(), nullptr);
}

TEST_F(AdVideoTest, ASecondRequestWhileOneIsOpenFailsAtOnceAndTakesNoPause) {
  StartAds();
  sdk->SetReady("BrinmoorRV", true);
  Counts first, second;
  Show("RewardHintInGame", first);
  Show("RewardRetryCount", second);
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(TimeScaler::Count(), 1);
  EXPECT_EQ(CountCalls("showReward"), 1);
  world->StepFrames(2);
  EXPECT_EQ(first.complete, 1);
  EXPECT_EQ(second.complete, 0);
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // Once the first is over, the next request plays.
  sdk->SetReady("BrinmoorRV", true);
  Show("RewardRetryCount", second);
  world->StepFrames(2);
  EXPECT_EQ(second.complete, 1);
  EXPECT_EQ(TimeScaler::Count(), 0);
}

TEST_F(AdVideoTest, AShowThatLostItsSceneNoLongerBlocksTheNext) {
  StartAds();
  sdk->SetReady("BrinmoorRV", true);
  sdk->ScriptNextShow(Outcome::NoAnswer);
  Counts counts;
  Show("RewardHintInGame", counts);
  ASSERT_TRUE(AdVideo::IsShowing());
  engine::DestroyImmediate(TimeScaler::Instance()->gameObject());
  EXPECT_FALSE(AdVideo::IsShowing());
}

TEST_F(AdVideoTest, TheSeventhShowSendsTheCountReportOnce) {
  StartAds();
  for (int show = 1; show <= 8; ++show) {
    trace.clear();
    sdk->SetReady("BrinmoorRV", true);
    Counts counts;
    Show("RewardHintInGame", counts);
    world->StepFrames(2);
    ASSERT_EQ(counts.complete, 1);
    EXPECT_EQ(store->GetInt("has_upload_seven_times"), show >= 7 ? 1 : 0) << show;
    EXPECT_EQ(store->GetInt("Pelago_VideoShowCount"), std::min(show, 7)) << show;
  }
}

TEST_F(AdVideoTest, WithoutALiveAdapterNothingHappens) {
  StartAds();
  engine::DestroyImmediate(engine::GameObject::Find("Ads"));
  Counts counts;
  Show("RewardHintInGame", counts);
  world->Step();
  EXPECT_EQ(counts.complete + counts.failed + counts.notReady, 0);
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(CountCalls("isReady"), 0);
  EXPECT_EQ(PopupView::instance(), nullptr);
}

}  // namespace
