#include "rx/Sources.h"

#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

using tessel::test::Events;
using tessel::test::Recorder;

namespace {

// Frames are 1/60 s: 0.1 s is six frames.

TEST(Timers, TimerFiresInTheFirstFrameAtOrAfterItsDueTime) {
  engine::World world;
  Recorder r;
  r.Watch<std::int64_t>(rx::Timer(0.1), "once");
  r.Watch<std::int64_t>(rx::Timer(0.05, 0.05).Take(3), "periodic");
  r.Watch<std::int64_t>(rx::Interval(0.1).Take(2), "interval");
  world.StepFrames(12);
  EXPECT_EQ(r.Take(), (Events{"f3 periodic next 0", "f6 once next 0", "f6 once done", "f6 periodic next 1",
                              "f6 interval next 0", "f9 periodic next 2", "f9 periodic done", "f12 interval next 1",
                              "f12 interval done"}));
}

TEST(Timers, ZeroDelayFiresOnTheNextFrameNeverInsideTheCall) {
  engine::World world;
  Recorder r;
  r.Watch<std::int64_t>(rx::Timer(0), "timer");
  r.Watch<rx::Unit>(rx::NextFrame(), "next");
  rx::Subject<int> s;
  r.Watch<int>(s.Delay(0), "delay");
  s.OnNext(7);
  EXPECT_TRUE(r.events.empty());
  world.StepFrames(2);
  EXPECT_EQ(r.Take(), (Events{"f1 timer next 0", "f1 timer done", "f1 next next ()", "f1 next done", "f1 delay next 7"}));
}

TEST(Timers, TimeScaleZeroFreezesScaledTimersButNotRealTimeOnes) {
  engine::World world;
  Recorder r;
  engine::Time::SetTimeScale(0);
  r.Watch<std::int64_t>(rx::Timer(0.05), "scaled");
  r.Watch<std::int64_t>(rx::Timer(0.05, rx::Clock::Real), "real");
  r.Watch<std::int64_t>(rx::TimerFrame(2), "frames");
  world.StepFrames(6);
  EXPECT_EQ(r.Take(), (Events{"f2 frames next 0", "f2 frames done", "f3 real next 0", "f3 real done"}));
  engine::Time::SetTimeScale(1);
  world.StepFrames(3);
  EXPECT_EQ(r.Take(), (Events{"f9 scaled next 0", "f9 scaled done"}));
}

TEST(Timers, DisposingATimerStopsIt) {
  engine::World world;
  Recorder r;
  rx::Disposable d = r.Watch<std::int64_t>(rx::Interval(1.0 / 60));
  world.StepFrames(2);
  d.Dispose();
  world.StepFrames(2);
  EXPECT_EQ(r.Take(), (Events{"f1 next 0", "f2 next 1"}));
}

TEST(Timers, TimerFrameAndDelayFrameCountFrames) {
  engine::World world;
  Recorder r;
  r.Watch<std::int64_t>(rx::TimerFrame(2, 3).Take(3), "timer");
  rx::Subject<int> s;
  r.Watch<int>(s.DelayFrame(2), "delayed");
  s.OnNext(1);
  world.StepFrames(8);
  EXPECT_EQ(r.Take(), (Events{"f2 timer next 0", "f2 delayed next 1", "f5 timer next 1", "f8 timer next 2", "f8 timer done"}));
}

TEST(FrameStreams, EveryUpdateFixedUpdateAndLateUpdateTickInTheirPhases) {
  engine::World world;
  Recorder r;
  r.Watch<std::int64_t>(rx::EveryUpdate().Take(2), "update");
  r.Watch<std::int64_t>(rx::EveryLateUpdate().Take(2), "late");
  r.Watch<std::int64_t>(rx::EveryFixedUpdate().Take(3), "fixed");
  world.Step(0.04);  // two fixed steps of 0.02 s
  world.Step(0.02);
  world.Step(0.02);
  EXPECT_EQ(r.Take(), (Events{"f1 fixed next 0", "f1 fixed next 1", "f1 update next 0", "f1 late next 0",
                              "f2 fixed next 2", "f2 fixed done", "f2 update next 1", "f2 update done",
                              "f2 late next 1", "f2 late done"}));
}

TEST(FrameStreams, EveryFixedUpdateStopsAtTimeScaleZeroButEveryUpdateGoesOn) {
  engine::World world;
  Recorder r;
  engine::Time::SetTimeScale(0);
  r.Watch<std::int64_t>(rx::EveryFixedUpdate(), "fixed");
  r.Watch<std::int64_t>(rx::EveryUpdate(), "update");
  world.StepFrames(2);
  EXPECT_EQ(r.Take(), (Events{"f1 update next 0", "f2 update next 1"}));
}

TEST(Watchers, ObserveEveryValueChangedReportsAtItsFirstPollThenChangesAndEndsWithItsObject) {
  engine::World world;
  Recorder r;
  engine::GameObject* go = engine::GameObject::Create("watched");
  r.Watch<float>(rx::ObserveEveryValueChanged(go, [](engine::GameObject& o) { return o.transform()->Position().x; }));
  EXPECT_TRUE(r.events.empty());  // first value at the first poll, not at subscription
  world.Step();
  world.Step();
  go->transform()->SetPosition({2, 0, 0});
  world.Step();
  world.Step();
  engine::Destroy(go);
  world.StepFrames(2);
  EXPECT_EQ(r.Take(), (Events{"f1 next 0", "f3 next 2", "f6 done"}));
}

TEST(TimedOperators, DelayKeepsOrderAndDelaysTheCompletion) {
  engine::World world;
  Recorder r;
  rx::Subject<int> s;
  r.Watch<int>(s.Delay(0.05));
  s.OnNext(1);
  world.Step();
  s.OnNext(2);
  s.OnCompleted();
  world.StepFrames(5);
  EXPECT_EQ(r.Take(), (Events{"f3 next 1", "f4 next 2", "f4 done"}));
}

TEST(TimedOperators, ThrottleFirstMeasuresTheRealClockByDefault) {
  engine::World world;
  Recorder r;
  rx::Subject<int> clicks;
  r.Watch<int>(clicks.ThrottleFirst(0.1));
  engine::Time::SetTimeScale(0);  // a paused game: the real clock still opens the gate
  for (int i = 1; i <= 8; ++i) {
    clicks.OnNext(i);
    world.Step();
  }
  EXPECT_EQ(r.Take(), (Events{"f0 next 1", "f6 next 7"}));
}

TEST(TimedOperators, TimeoutRaisesWhenNoValueArrivesInTimeAndCatchMapsIt) {
  engine::World world;
  Recorder r;
  rx::Subject<int> s;
  r.Watch<int>(s.Timeout(0.05), "raw");
  r.Watch<int>(s.Timeout(0.05).Catch<rx::TimeoutException>([](const rx::TimeoutException&) { return rx::Return(-1); }),
               "caught");
  world.Step();
  s.OnNext(1);
  world.StepFrames(4);
  EXPECT_EQ(r.Take(), (Events{"f1 raw next 1", "f1 caught next 1", "f4 raw error The operation has timed out.",
                              "f4 caught next -1", "f4 caught done"}));
}

TEST(TimedOperators, TimeIntervalGivesTheSecondsBetweenValues) {
  engine::World world;
  std::vector<double> gaps;
  rx::Subject<int> s;
  s.TimeInterval().Subscribe([&](const rx::TimeInterval<int>& t) { gaps.push_back(t.interval); });
  world.StepFrames(3);
  s.OnNext(1);
  world.StepFrames(6);
  s.OnNext(2);
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_NEAR(gaps[0], 0.05, 1e-9);
  EXPECT_NEAR(gaps[1], 0.1, 1e-9);
}

}  // namespace

namespace {

struct IVariableLike {
  virtual ~IVariableLike() = default;
  virtual int Get() const = 0;
};

class Variable : public engine::MonoBehaviour, public IVariableLike {
  TESSEL_COMPONENT(Variable, engine::MonoBehaviour)

 public:
  int value = 0;
  int Get() const override { return value; }
};
TESSEL_REGISTER(Variable)

TEST(Watchers, AWatchedInterfaceAndAFreeValueReportOnChange) {
  engine::World world;
  Recorder r;
  auto* variable = engine::GameObject::Create("v")->AddComponent<Variable>();
  IVariableLike* view = variable;
  r.Watch<int>(rx::ObserveEveryValueChanged(view, [](IVariableLike& v) { return v.Get(); }).Skip(1), "changes");
  int free = 5;
  r.Watch<int>(rx::EveryValueChanged([&free] { return free; }), "free");
  world.Step();
  variable->value = 3;
  free = 6;
  world.Step();
  world.Step();
  engine::Destroy(variable->gameObject());
  world.StepFrames(2);
  EXPECT_EQ(r.Take(), (Events{"f1 free next 5", "f2 changes next 3", "f2 free next 6", "f5 changes done"}));
}

}  // namespace
