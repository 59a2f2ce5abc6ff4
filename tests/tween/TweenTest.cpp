#include "tween/Tween.h"

#include "tests/rx/Recorder.h"
#include "tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

using tessel::test::Events;
using tessel::test::Recorder;
using tween::DOTween;
using tween::Ease;
using tween::LoopType;

namespace {

// Frames are 1/60 s; a 0.1 s tween spans six frames. Tweens start on the frame after the one that made
// them.

struct Value {
  float v = 0;
  tween::Tween To(float end, float seconds) {
    return DOTween::To([this] { return v; }, [this](float x) { v = x; }, end, seconds).SetEase(Ease::Linear);
  }
};

// A float tween inside a sequence whose per-step handler throws.
tween::Tween DOVirtualFloatThatThrows() {
  return tween::DOVirtual::Float(0, 1, 0.05f, [](float) { throw std::runtime_error("bad onUpdate"); });
}

// Steps `frames` frames and records the value after each.
Events Timetable(engine::World& world, const float& value, int frames) {
  Events out;
  for (int i = 0; i < frames; ++i) {
    world.Step();
    out.push_back(fmt::format("f{} {:g}", engine::Time::FrameCount(), std::round(value * 1000) / 1000));
  }
  return out;
}

TEST(Tween, LinearTweenWritesEachFrameAndEndsExactlyAtItsEnd) {
  engine::World world;
  Value x;
  x.To(6, 0.1f);
  EXPECT_EQ(Timetable(world, x.v, 7), (Events{"f1 1", "f2 2", "f3 3", "f4 4", "f5 5", "f6 6", "f7 6"}));
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST(Tween, CallbacksComeInTheirOrder) {
  engine::World world;
  Recorder r;
  Value x;
  x.To(1, 0.05f)
      .SetLoops(2)
      .OnStart([&] { r.Add("start"); })
      .OnUpdate([&] { r.Add(fmt::format("update {:g}", std::round(x.v * 100) / 100)); })
      .OnStepComplete([&] { r.Add("step"); })
      .OnComplete([&] { r.Add("complete"); })
      .OnKill([&] { r.Add("kill"); });
  world.StepFrames(7);
  EXPECT_EQ(r.Take(), (Events{"f1 start", "f1 update 0.33", "f2 update 0.67", "f3 update 1", "f3 step", "f4 update 0.33",
                              "f5 update 0.67", "f6 update 1", "f6 step", "f6 complete", "f6 kill"}));
}

TEST(Tween, LoopTypesEndWhereTheyShould) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    Events expected;
  };
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, {"f1 1", "f2 2", "f3 1", "f4 2", "f5 2", "f6 2"}},
      {"yoyo even", 2, LoopType::Yoyo, {"f1 1", "f2 2", "f3 1", "f4 0", "f5 0", "f6 0"}},
      {"yoyo odd", 3, LoopType::Yoyo, {"f1 1", "f2 2", "f3 1", "f4 0", "f5 1", "f6 2"}},
      {"incremental", 2, LoopType::Incremental, {"f1 1", "f2 2", "f3 3", "f4 4", "f5 4", "f6 4"}},
      {"forever", -1, LoopType::Restart, {"f1 1", "f2 2", "f3 1", "f4 2", "f5 1", "f6 2"}},
  };
  // Loops of two frames: a loop's last frame shows its end value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    Value x;
    x.To(2, 2.0f / 60).SetLoops(c.loops, c.type);
    EXPECT_EQ(Timetable(world, x.v, 6), c.expected);
  }
}

TEST(Tween, DelayWaitsAndARelativeTweenTakesItsStartAfterIt) {
  engine::World world;
  Value x;
  x.To(10, 2.0f / 60).SetDelay(2.0f / 60).SetRelative();
  world.Step();
  x.v = 100;  // moved during the delay: the tween goes on from here
  EXPECT_EQ(Timetable(world, x.v, 4), (Events{"f2 100", "f3 105", "f4 110", "f5 110"}));
}

TEST(Tween, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
  engine::World world;
  Value scaled, real;
  scaled.To(3, 0.05f);
  real.To(3, 0.05f).SetUpdate(true);
  engine::Time::SetTimeScale(0);
  world.StepFrames(3);
  EXPECT_EQ(scaled.v, 0);
  EXPECT_FLOAT_EQ(real.v, 3);
  engine::Time::SetTimeScale(1);
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(scaled.v, 3);
}

TEST(Tween, KillStopsWhereItStandsOrCompletesFirst) {
  engine::World world;
  Recorder r;
  Value a, b;
  tween::Tween ta = a.To(6, 0.1f).OnComplete([&] { r.Add("a complete"); }).OnKill([&] { r.Add("a kill"); });
  tween::Tween tb = b.To(6, 0.1f).OnComplete([&] { r.Add("b complete"); });
  world.StepFrames(2);
  ta.Kill();
  tb.Kill(true);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(a.v, 2);
  EXPECT_FLOAT_EQ(b.v, 6);
  EXPECT_FALSE(ta.IsActive());
  ta.SetLoops(3).Kill();  // a dead handle does nothing
  EXPECT_EQ(r.Take(), (Events{"f2 a kill", "f2 b complete"}));
}

TEST(Tween, KillByTargetAndById) {
  engine::World world;
  engine::GameObject* go = engine::GameObject::Create("target");
  Value a, b, c;
  a.To(6, 0.1f).SetTarget(go);
  b.To(6, 0.1f).SetId("fade");
  c.To(6, 0.1f).SetId(7);
  EXPECT_TRUE(DOTween::IsTweening(go));
  world.Step();
  EXPECT_EQ(DOTween::Kill(go), 1);
  EXPECT_EQ(DOTween::Kill("fade"), 1);
  EXPECT_EQ(DOTween::Kill("other"), 0);
  world.Step();
  EXPECT_FLOAT_EQ(a.v, 1);
  EXPECT_FLOAT_EQ(b.v, 1);
  EXPECT_FLOAT_EQ(c.v, 2);
  EXPECT_EQ(DOTween::Kill(7, true), 1);
  EXPECT_FLOAT_EQ(c.v, 6);
}

TEST(Tween, ATweenWhoseTargetOrLinkDiesStopsWithoutTouchingItOrCallingBack) {
  engine::World world;
  Recorder r;
  engine::GameObject* target = engine::GameObject::Create("target");
  engine::GameObject* linked = engine::GameObject::Create("linked");
  Value a, b;
  a.To(6, 0.1f).SetTarget(target).OnComplete([&] { r.Add("a"); }).OnKill([&] { r.Add("a kill"); });
  b.To(6, 0.1f).SetLink(linked).OnUpdate([&] { r.Add("b"); });
  world.Step();
  engine::Destroy(target);
  engine::Destroy(linked);
  world.StepFrames(8);
  EXPECT_FLOAT_EQ(a.v, 2);  // the frame of Destroy still runs: destruction comes at its end
  EXPECT_FLOAT_EQ(b.v, 2);
  EXPECT_EQ(r.Take(), (Events{"f1 b", "f2 b"}));
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST(Tween, TwoTweensOnOnePropertyBothWriteAndTheLaterStartedWins) {
  engine::World world;
  Value x;
  x.To(60, 1);
  world.StepFrames(3);
  // Later: it starts from what the first wrote in its frame, wins while it runs, then the first takes over.
  x.To(-6, 0.1f);
  EXPECT_EQ(Timetable(world, x.v, 8), (Events{"f4 2.333", "f5 0.667", "f6 -1", "f7 -2.667", "f8 -4.333", "f9 -6", "f10 10", "f11 11"}));
}

TEST(Tween, AZeroLengthTweenEndsOnTheNextFrame) {
  engine::World world;
  Recorder r;
  Value x;
  x.To(5, 0).OnComplete([&] { r.Add("complete"); });
  EXPECT_EQ(x.v, 0);
  world.Step();
  EXPECT_FLOAT_EQ(x.v, 5);
  EXPECT_EQ(r.Take(), (Events{"f1 complete"}));
}

TEST(Tween, ACallbackThatThrowsIsLoggedAndTheOthersGoOn) {
  engine::World world;
  engine::LogCapture log;
  Value a, b;
  a.To(1, 0.02f).OnUpdate([] { throw std::runtime_error("bad callback"); });
  b.To(1, 0.02f);
  world.StepFrames(2);
  EXPECT_TRUE(log.Contains("bad callback", engine::LogLevel::Error));
  EXPECT_FLOAT_EQ(a.v, 1);
  EXPECT_FLOAT_EQ(b.v, 1);
}

TEST(Tween, AThrowingSetterDropsOnlyItsOwnTweenAndIsLogged) {
  engine::World world;
  engine::LogCapture log;
  Value b, c;
  int writes = 0;
  DOTween::To([] { return 0.0f; }, [&](float) {
    ++writes;
    throw std::runtime_error("bad setter");
  }, 1.0f, 0.05f);
  b.To(1, 0.05f);
  auto seq = DOTween::Sequence();
  seq.Append(DOVirtualFloatThatThrows());
  c.To(1, 0.05f);
  world.StepFrames(4);
  EXPECT_TRUE(log.Contains("bad setter", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("bad onUpdate", engine::LogLevel::Error));
  EXPECT_EQ(writes, 1);  // dropped after its first failure, not retried every frame
  EXPECT_FLOAT_EQ(b.v, 1);
  EXPECT_FLOAT_EQ(c.v, 1);
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST(Tween, ValueTweensOfEveryKind) {
  engine::World world;
  int coins = 0;
  std::vector<int> seen;
  DOTween::To([&] { return coins; }, [&](int v) { coins = v; }, 10, 0.05f).SetEase(Ease::Linear).OnUpdate([&] {
    seen.push_back(coins);
  });
  engine::Vector2 size{1, 1};
  DOTween::To([&] { return size; }, [&](engine::Vector2 v) { size = v; }, engine::Vector2{3, 5}, 0.05f);
  engine::Color color{1, 0, 0, 1};
  DOTween::ToAlpha([&] { return color; }, [&](engine::Color c) { color = c; }, 0.0f, 0.05f);
  float angle = 0;
  tween::DOVirtual::Float(10, 40, 0.05f, [&](float v) { angle = v; }).SetEase(Ease::Linear);
  world.StepFrames(3);
  EXPECT_EQ(seen, (std::vector<int>{3, 7, 10}));  // rounded to the nearest
  EXPECT_EQ(size, (engine::Vector2{3, 5}));
  EXPECT_EQ(color, (engine::Color{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(angle, 40);
}

TEST(DelayedCall, RealTimeByDefaultOrScaledOnRequest) {
  engine::World world;
  Recorder r;
  engine::Time::SetTimeScale(0);
  tween::DOVirtual::DelayedCall(0.05f, [&] { r.Add("real"); });
  tween::DOVirtual::DelayedCall(0.05f, [&] { r.Add("scaled"); }, false);
  tween::DOVirtual::DelayedCall(0, [&] { r.Add("zero"); });
  world.StepFrames(4);
  engine::Time::SetTimeScale(1);
  world.StepFrames(3);
  EXPECT_EQ(r.Take(), (Events{"f1 zero", "f3 real", "f7 scaled"}));
}

}  // namespace

namespace {

class Waiter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Waiter, engine::MonoBehaviour)

 public:
  Recorder* recorder = nullptr;
  engine::Routine Play(tween::Tween t) {
    co_await t.WaitForStart();
    recorder->Add("started");
    co_await t.WaitForCompletion();
    recorder->Add("completed");
  }
};
TESSEL_REGISTER(Waiter)

TEST(Tween, ARoutineWaitsForATweenToStartAndToComplete) {
  engine::World world;
  Recorder r;
  auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  waiter->recorder = &r;
  Value x;
  tween::Tween t = x.To(1, 0.05f).SetDelay(0.05f).OnStart([&] { r.Add("OnStart"); }).OnComplete([&] { r.Add("OnComplete"); });
  waiter->StartCoroutine(waiter->Play(t));
  world.StepFrames(8);
  // Routines run before the tweens in a frame: each wait ends on the frame after the tween's event.
  EXPECT_EQ(r.Take(), (Events{"f3 OnStart", "f4 started", "f6 OnComplete", "f7 completed"}));
}

}  // namespace
