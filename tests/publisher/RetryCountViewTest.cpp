// The retry offer: one view and one pause at a time, the countdown on the real clock while the game is
// paused, the video's reward, and the pause given back exactly once however the view goes.

#include "tests/publisher/AdFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/RetryCountView.h"

namespace {

using tessel::utility::TimeScaler;

class RetryCountViewTest : public tessel::test::AdFixture {
 protected:
  static RetryCountView* View() { return LiveView<RetryCountView>(); }
};

const engine::SceneRegistration kNextStage("RetryCountViewNext", -1, [](engine::Scene&) {});

TEST_F(RetryCountViewTest, ClosesItselfOnTheRealClockWhilePausedAndASecondShowDoesNothing) {
  StartAds();
  int rewards = 0;
  RetryCountView::Show([&] { ++rewards; });
  RetryCountView::Show([&] { rewards += 10; });
  EXPECT_EQ(engine::FindObjectsOfType<RetryCountView>().size(), 1u);
  EXPECT_EQ(TimeScaler::Count(), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  world->Step();  // the first frame starts the countdown
  world->StepSeconds(2.5);
  ASSERT_NE(View(), nullptr);
  EXPECT_NEAR(View()->progressImg.Get()->FillAmount(), 0.5f, 0.02f);
  world->StepSeconds(2.6);
  EXPECT_FALSE(RetryCountView::IsOpening());
  EXPECT_EQ(View(), nullptr);
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(rewards, 0);
  // A second close (the hint popup's reward action) gives back nothing more.
  TimeScaler::Pause();
  RetryCountView::Hide();
  EXPECT_EQ(TimeScaler::Count(), 1);
}

TEST_F(RetryCountViewTest, AWatchedVideoRunsTheActionOnceAndThePausesBalance) {
  StartAds();
  sdk->SetReady("BrinmoorRV", true);
  int rewards = 0;
  RetryCountView::Show([&] {
    ++rewards;
    RetryCountView::Hide();
  });
  world->Step();
  View()->rewardBtn.Get()->Press();
  EXPECT_EQ(TimeScaler::Count(), 2);  // the offer's and the video's
  EXPECT_TRUE(RetryCountView::IsOpening());
  world->StepFrames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(RetryCountView::IsOpening());
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(RetryCountViewTest, ASceneLoadDestroyingTheViewGivesItsPauseBackOnce) {
  StartAds();
  engine::DontDestroyOnLoad(TimeScaler::Instance()->gameObject());  // a keeper that outlives the load
  RetryCountView::Show({});
  world->Step();
  engine::SceneManager::LoadScene("RetryCountViewNext");
  world->StepFrames(2);
  EXPECT_FALSE(RetryCountView::IsOpening());
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  RetryCountView::Show({});
  EXPECT_EQ(TimeScaler::Count(), 1);
  View()->closeBtn.Get()->Press();
  EXPECT_EQ(TimeScaler::Count(), 0);
}

TEST_F(RetryCountViewTest, AZeroCloseTimeClosesAtTheFirstFrame) {
  StartAds();
  MarlowLogicManager::Instance()->AutoCloseRetryTime = 0;
  RetryCountView::Show({});
  world->StepFrames(2);
  EXPECT_FALSE(RetryCountView::IsOpening());
  EXPECT_EQ(TimeScaler::Count(), 0);
}

}  // namespace
