/*
 * Pins down in which frame delayed, next-frame, end-of-frame and repeating calls run, and how a
 * Timer fires and then removes itself. Each test makes a World, arms calls that count or log,
 * steps the world by hand and compares the counts. Frames last 1/60 s unless the World is given
 * another length, so a delay in seconds can be checked as a frame number. The tests also cover
 * what ends or holds a waiting call: a paused clock, a deactivated or destroyed object, a
 * replacement, and a stop or an exception from inside the callback.
 */
#include "core/ActionBase.h"
#include "core/TimeScaler.h"
#include "core/Timer.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using tessel::utility::ActionBase;
using tessel::utility::TimeScaler;
using tessel::utility::Timer;

namespace tessel::test {

// Opens the protected calls of ActionBase to the tests.
class ActionProbe : public ActionBase {
  TESSEL_COMPONENT(ActionProbe, ActionBase)

 public:
  using ActionBase::CallEndOfFrame;
  using ActionBase::DelayAction;
  using ActionBase::IntervalAction;
  using ActionBase::NextFrameAction;
  using ActionBase::SetNothing;
};

TESSEL_REGISTER(ActionProbe, {})

}  // namespace tessel::test

namespace {

using tessel::test::ActionProbe;

ActionProbe* MakeProbe() { return GameObject::Create("probe")->AddComponent<ActionProbe>(); }

TEST(ActionBase, WaitingCallsRunInTheirFrames) {
  World world;
  ActionProbe* probe = MakeProbe();
  std::vector<std::string> log;
  probe->NextFrameAction([&] { log.push_back("next@" + std::to_string(Time::FrameCount())); });
  probe->CallEndOfFrame([&] { log.push_back("end@" + std::to_string(Time::FrameCount())); });
  probe->DelayAction(0.5f, [&] { log.push_back("delay@" + std::to_string(Time::FrameCount())); });
  probe->CallEndOfFrame(nullptr);  // optional callback
  // One frame more than the delay needs, so a second call of any of the three would show in the
  // log.
  world.StepFrames(31);
  // Made before the first frame: the end of frame 1 and the frame after 0; 0.5 s is 30 frames of 1/60 s.
  EXPECT_EQ(log, (std::vector<std::string>{"next@1", "end@1", "delay@30"}));
}

TEST(ActionBase, PausedClockHoldsDelaysTimersAndRepeatsButNotFrameCalls) {
  World world;
  GameObject::Create("keeper")->AddComponent<TimeScaler>();
  ActionProbe* probe = MakeProbe();
  int delayed = 0, repeated = 0, timed = 0, next = 0, end = 0;
  probe->DelayAction(0.1f, [&] { ++delayed; });
  probe->IntervalAction(0.1f, [&] { ++repeated; }, false);
  Timer::Set(0.1f, [&] { ++timed; });
  // The delay, the repeat and the timer are armed before the pause and the frame calls after it,
  // so the pause has to hold calls that were already waiting.
  TimeScaler::Pause();
  probe->NextFrameAction([&] { ++next; });
  probe->CallEndOfFrame([&] { ++end; });
  // 120 frames are 2 s, twenty times the 0.1 s the held calls wait for.
  world.StepFrames(120);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(repeated, 0);
  EXPECT_EQ(timed, 0);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(end, 1);
  TimeScaler::Resume();
  // 0.1 s is 6 frames. Eight leave room for rounding but stay under the 12 at which the repeat
  // would come due a second time.
  world.StepFrames(8);  // 0.133 s
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(repeated, 1);
  EXPECT_EQ(timed, 1);
}

TEST(ActionBase, DeactivationOrDestructionEndsWaitingCallsSilently) {
  World world;
  ActionProbe* hidden = MakeProbe();
  ActionProbe* gone = MakeProbe();
  int calls = 0;
  for (ActionProbe* p : {hidden, gone}) {
    p->DelayAction(0.05f, [&] { ++calls; });
    p->NextFrameAction([&] { ++calls; });
    p->CallEndOfFrame([&] { ++calls; });
  }
  hidden->gameObject()->SetActive(false);
  DestroyImmediate(gone->gameObject());
  world.StepFrames(10);
  // Waiting calls are dropped, not suspended. Ten more frames are about 0.17 s, so a 0.05 s delay
  // that picked up again on reactivation would be counted.
  hidden->gameObject()->SetActive(true);
  world.StepFrames(10);
  EXPECT_EQ(calls, 0);
}

TEST(ActionBase, RepeatingCallDropsTheExcessAndCanBeReplacedOrStopped) {
  World world(0.25);
  ActionProbe* probe = MakeProbe();
  std::vector<int> frames;
  probe->IntervalAction(0.6f, [&] { frames.push_back(Time::FrameCount()); }, false);
  // Carrying the excess over would give frames 3 and 5 instead: 0.15 s kept plus two frames of
  // 0.25 s is 0.65 s, past 0.6 s again.
  world.StepFrames(7);
  // 0.75 s at frame 3 fires and restarts from 0 (the 0.15 s over is dropped), so the next is frame 6.
  EXPECT_EQ(frames, (std::vector<int>{3, 6}));

  int other = 0;
  probe->IntervalAction(0.25f, [&] { ++other; }, true);
  EXPECT_EQ(other, 1);  // immediate
  world.StepFrames(2);
  EXPECT_EQ(other, 3);
  // The first repeat last fired at frame 6 and would be due again at frame 9, which is the frame
  // just stepped, so an unchanged size shows that it is gone.
  EXPECT_EQ(frames.size(), 2u);  // the first repeating call was replaced

  probe->SetNothing();
  world.StepFrames(4);
  EXPECT_EQ(other, 3);
}

TEST(ActionBase, RepeatingCallOncePerSecondWithImmediateStart) {
  World world;
  ActionProbe* probe = MakeProbe();
  int calls = 0;
  probe->IntervalAction(1.0f, [&] { ++calls; }, true);
  EXPECT_EQ(calls, 1);
  // One call at once and one after each of the three seconds make 4. The extra 0.05 s is about
  // three frames of slack, as adding up 1/60 s may reach a full second one frame late.
  world.StepSeconds(3.05);
  EXPECT_EQ(calls, 4);
}

TEST(ActionBase, RepeatingCallMayStopItselfFromInsideTheCall) {
  World world;
  ActionProbe* probe = MakeProbe();
  int calls = 0;
  // An interval of 0 comes due in every frame, so five frames would give five calls if the stop
  // had no effect.
  probe->IntervalAction(0.0f, [&] {
    ++calls;
    probe->SetNothing();
  }, false);
  world.StepFrames(5);
  EXPECT_EQ(calls, 1);
}

TEST(ActionBase, RepeatingCallThatThrowsRunsAgainNextTime) {
  World world;
  ActionProbe* probe = MakeProbe();
  int calls = 0;
  probe->IntervalAction(0.0f, [&] {
    ++calls;
    throw std::runtime_error("boom");
  }, false);
  LogCapture log;
  // The exception must neither come out of StepFrames, which would end the test, nor disarm the
  // repeat.
  world.StepFrames(3);
  EXPECT_EQ(calls, 3);
}

TEST(Timer, ZeroTimerFiresInItsFirstUpdateThenRemovesItsObject) {
  World world;
  int calls = 0;
  Timer* timer = Timer::Set(0, [&] { ++calls; });
  // A Ref turns false once its object is destroyed, so it can be tested after the step, when the
  // raw pointer must no longer be used.
  Ref<GameObject> object = timer->gameObject();
  EXPECT_EQ(object->Name(), "Timer");
  EXPECT_EQ(calls, 0);
  world.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(object);
  world.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST(Timer, TimerOnAnObjectRemovesOnlyItself) {
  World world;
  GameObject* host = GameObject::Create("host");
  int calls = 0;
  Ref<Timer> timer = Timer::Set(host, 0.5f, [&] { ++calls; });
  // 0.5 s is 30 frames: nothing may fire by frame 29, and the two frames after it allow one for
  // rounding.
  world.StepFrames(29);
  EXPECT_EQ(calls, 0);
  world.StepFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer);
  EXPECT_TRUE(IsAlive(host));
}

TEST(Timer, CallsBackBeforeItAsksForItsDestructionAndGoesEvenWhenTheCallbackThrows) {
  World world;
  struct Case {
    const char* what;
    bool onObject;  // Timer::Set(go, ...): only the component goes
    bool throws;
  };
  for (const Case& c : {Case{"own object", false, false}, Case{"on a host", true, false},
                        Case{"own object, throwing", false, true}, Case{"on a host, throwing", true, true}}) {
    SCOPED_TRACE(c.what);
    GameObject* host = GameObject::Create("host");
    int calls = 0;
    // Both start as true, so they end up false only if the callback ran and found nothing pending.
    bool timerPendingInCallback = true, objectPendingInCallback = true;
    Timer* timer = nullptr;
    // Captures `timer` by reference and reads it only when called. That works because Set does not
    // call back at once, even with a delay of 0, so the pointer is assigned before the first step.
    auto callback = [&] {
      ++calls;
      timerPendingInCallback = timer->IsDestroyPending();
      objectPendingInCallback = timer->gameObject()->IsDestroyPending();
      if (c.throws) throw std::runtime_error("callback failed");
    };
    timer = c.onObject ? Timer::Set(host, 0, callback) : Timer::Set(0, callback);
    Ref<Timer> alive = timer;
    Ref<GameObject> object = timer->gameObject();
    LogCapture log;
    world.StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timerPendingInCallback);
    EXPECT_FALSE(objectPendingInCallback);
    EXPECT_FALSE(alive);
    // With a timer of its own the object goes along; on a host only the component goes and the
    // object stays.
    EXPECT_EQ(static_cast<bool>(object), c.onObject);
    EXPECT_EQ(log.Contains("callback failed", LogLevel::Error), c.throws);
    Destroy(host);
  }
}

TEST(Timer, CallReArmsWithNewValues) {
  World world;
  Ref<GameObject> host = GameObject::Create("host");
  int first = 0, second = 0;
  Timer* timer = Timer::Set(host.Get(), 10, [&] { ++first; });
  // Replaces both the delay and the callback: the 10 s call never comes, and the new one is due
  // after 6 of the 8 frames.
  timer->Call(0.1f, [&] { ++second; }, true);
  world.StepFrames(8);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(host);  // re-armed to take its object with it
}

}  // namespace
