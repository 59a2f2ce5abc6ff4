#include "core/TimeScaler.h"
#include "engine/Engine.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::utility::TimeScaler;

namespace {

TimeScaler* MakeKeeper() { return GameObject::Create("TimeScaler")->AddComponent<TimeScaler>(); }

TEST(TimeScaler, PausesNestAndResumeNeverGoesBelowZero) {
  World world;
  MakeKeeper();
  struct Step {
    void (*op)();
    float scale;
    int count;
  };
  const Step steps[] = {
      {&TimeScaler::Pause, 0, 1},  {&TimeScaler::Pause, 0, 2},  {&TimeScaler::Resume, 0, 1},
      {&TimeScaler::Resume, 1, 0}, {&TimeScaler::Resume, 1, 0}, {&TimeScaler::Pause, 0, 1},
  };
  int i = 0;
  for (const Step& s : steps) {
    s.op();
    EXPECT_EQ(Time::TimeScale(), s.scale) << "step " << i;
    EXPECT_EQ(TimeScaler::Count(), s.count) << "step " << i;
    ++i;
  }
}

TEST(TimeScaler, ResumeWithNothingPausedSetsScaleOne) {
  World world;
  MakeKeeper();
  Time::SetTimeScale(0.5f);
  TimeScaler::Resume();
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(TimeScaler, WithoutKeeperPauseAndResumeDoNothing) {
  World world;
  TimeScaler::Pause();
  EXPECT_EQ(Time::TimeScale(), 1);
  Time::SetTimeScale(0);
  TimeScaler::Resume();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_EQ(TimeScaler::Count(), 0);
}

TEST(TimeScaler, NewKeeperTakesOverWithItsOwnCountAndRunsTheClock) {
  World world;
  TimeScaler* first = MakeKeeper();
  TimeScaler::Pause();
  TimeScaler::Pause();
  TimeScaler* second = MakeKeeper();
  EXPECT_EQ(TimeScaler::Instance(), second);
  EXPECT_NE(TimeScaler::Instance(), first);
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(Time::TimeScale(), 1);
  // The replaced keeper going takes nothing from the live one.
  Destroy(first->gameObject());
  world.Step();
  EXPECT_EQ(TimeScaler::Instance(), second);
  TimeScaler::Pause();
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST(TimeScaler, DestroyedKeeperLeavesTheScaleAsItWas) {
  World world;
  TimeScaler* keeper = MakeKeeper();
  TimeScaler::Pause();
  Destroy(keeper->gameObject());
  world.Step();
  EXPECT_EQ(TimeScaler::Instance(), nullptr);
  TimeScaler::Resume();
  EXPECT_EQ(Time::TimeScale(), 0);
  // The next keeper wakes the clock again.
  MakeKeeper();
  EXPECT_EQ(Time::TimeScale(), 1);
}

// Scenes that pause hold their own keeper.
const SceneRegistration kPauseStage("PauseStage", -1, [](Scene&) { MakeKeeper(); });
const SceneRegistration kPauseOverlay("PauseOverlay", -1, [](Scene&) { MakeKeeper(); });
const SceneRegistration kQuietScene("QuietScene", -1, [](Scene&) { GameObject::Create("Nothing"); });

TEST(TimeScaler, WhenTheLiveKeeperGoesTheLatestOneAliveKeepsTheRoleWithItsCount) {
  World world;
  TimeScaler* first = MakeKeeper();
  TimeScaler::Pause();
  TimeScaler* second = MakeKeeper();
  TimeScaler* third = MakeKeeper();
  TimeScaler::Pause();
  Destroy(second->gameObject());
  world.Step();
  EXPECT_EQ(TimeScaler::Instance(), third);
  Destroy(third->gameObject());
  world.Step();
  EXPECT_EQ(TimeScaler::Instance(), first);
  EXPECT_EQ(TimeScaler::Count(), 1);
  TimeScaler::Resume();
  EXPECT_EQ(Time::TimeScale(), 1);
  TimeScaler::Pause();
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST(TimeScaler, KeepersAreSceneDataSoAPauseLeftBehindEndsWithItsScene) {
  tessel::test::TempFolder data;
  Config::Set(Config::kDataDir, data.Path().string());
  {
    World world;
    // A scene's keeper goes with its scene.
    SceneManager::LoadScene("PauseStage");
    world.StepFrames(2);
    ASSERT_NE(TimeScaler::Instance(), nullptr);
    SceneManager::LoadScene("QuietScene");
    world.StepFrames(2);
    EXPECT_EQ(TimeScaler::Instance(), nullptr);

    // A stage paused, then left by a path that sets the scale itself: the next stage starts afresh.
    SceneManager::LoadScene("PauseStage");
    world.StepFrames(2);
    TimeScaler::Pause();
    TimeScaler::Pause();
    Time::SetTimeScale(1);
    SceneManager::LoadScene("PauseStage");
    world.StepFrames(2);
    EXPECT_EQ(TimeScaler::Count(), 0);
    TimeScaler::Pause();
    EXPECT_EQ(Time::TimeScale(), 0);
    TimeScaler::Resume();
    EXPECT_EQ(Time::TimeScale(), 1);

    // An additive scene's keeper takes over while it is loaded; unloading it leaves pausing working.
    TimeScaler* stage = TimeScaler::Instance();
    SceneManager::LoadScene("PauseOverlay", LoadSceneMode::Additive);
    world.StepFrames(2);
    EXPECT_NE(TimeScaler::Instance(), stage);
    SceneManager::UnloadSceneAsync("PauseOverlay");
    world.StepFrames(2);
    EXPECT_EQ(TimeScaler::Instance(), stage);
    TimeScaler::Pause();
    EXPECT_EQ(Time::TimeScale(), 0);
  }
  Config::ClearValues();
}

TEST(TimeScaler, EachWorldStartsWithoutKeeper) {
  {
    World world;
    MakeKeeper();
    TimeScaler::Pause();
  }
  World world;
  EXPECT_EQ(TimeScaler::Instance(), nullptr);
  EXPECT_EQ(TimeScaler::Count(), 0);
}

}  // namespace
