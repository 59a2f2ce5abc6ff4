#include "engine/Engine.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

// Receives the clip's animation events by name.
class AnimEventProbe : public MonoBehaviour {
  TESSEL_COMPONENT(AnimEventProbe, MonoBehaviour)

 public:
  void OnHit() { gLog->push_back("event OnHit t=" + std::to_string(Time::FrameCount())); }
  void OnStep(int n) { gLog->push_back("event OnStep " + std::to_string(n)); }
};
TESSEL_REGISTER(AnimEventProbe, {
  c.Method("OnHit", &AnimEventProbe::OnHit);
  c.Method("OnStep", &AnimEventProbe::OnStep);
})

class StateProbe : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { gLog->push_back("enter " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { gLog->push_back("exit " + s.name); }
};

std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>("Box");
  c->AddParameter("IsAction", AnimatorControllerParameterType::Trigger);
  c->AddParameter("IsOpen", AnimatorControllerParameterType::Bool);
  c->AddState("Idle", 1.0f, true);
  AnimatorState& action = c->AddState("Action", 0.5f, false);
  action.events.push_back({0.25f, "OnHit", {}});
  action.events.push_back({0.5f, "OnStep", MessageArg{2}});
  action.behaviours.push_back([] { return std::make_unique<StateProbe>(); });
  c->AddState("Open", 1.0f, false);
  c->AddTransition("Idle", "Action").conditions.push_back({"IsAction", AnimatorConditionMode::If});
  AnimatorTransition& back = c->AddTransition("Action", "Idle");
  back.hasExitTime = true;
  back.exitTime = 1;
  c->AddAnyStateTransition("Open").conditions.push_back({"IsOpen", AnimatorConditionMode::If});
  return c;
}

struct AnimatorTest : ::testing::Test {
  void SetUp() override {
    gLog = &log;
    AnimatorController::Register(Controller());
    Trace::SetSink([this](const TraceEvent& e) {
      if (e.kind == "anim") log.push_back(std::string(e.fields));
    });
  }
  void TearDown() override {
    Trace::SetSink(nullptr);
    gLog = nullptr;
  }
  Animator* Make() {
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<AnimEventProbe>();
    auto* a = go->AddComponent<Animator>();
    a->SetController("Box");
    return a;
  }
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggersStatesAndEventsHappenInOrder) {
  World world(0.1);
  Animator* a = Make();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
  world.Step();  // frame 1: enters Idle
  a->SetTrigger("IsAction");
  world.Step();  // frame 2: Idle -> Action, the trigger is consumed
  EXPECT_FALSE(a->IsTriggerSet("IsAction"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Action"));
  world.StepFrames(3);  // frames 3-5: 0.3 s in: OnHit at 0.25 s (frame 5)
  world.StepFrames(2);  // frames 6-7: 0.5 s: OnStep, then the exit time takes it back to Idle
  EXPECT_EQ(log, (std::vector<std::string>{"Box state Idle", "Box trigger IsAction", "Box state Action",
                                           "enter Action", "event OnHit t=5", "event OnStep 2", "exit Action",
                                           "Box state Idle"}));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, NormalizedTimeSpeedUpdateModeAndEnabling) {
  World world(0.1);
  Animator* a = Make();
  a->Play("Open");
  world.Step();
  world.StepFrames(14);
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Open"));
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4);  // keeps growing past the end of a clip that does not loop

  // Time scale 0 stops a Normal animator, not an UnscaledTime one.
  a->Play("Open");
  Time::SetTimeScale(0);
  world.StepFrames(2);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-5);
  a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  a->SetSpeed(2);
  world.StepFrames(2);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4);

  // Disabled, nothing advances; enabled again it starts over from the default state.
  a->SetEnabled(false);
  world.StepFrames(3);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4);
  a->SetEnabled(true);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));

  // Unknown names are logged, not fatal.
  LogCapture capture;
  a->Play("Nope");
  a->SetBool("Nope", true);
  EXPECT_TRUE(capture.Contains("Nope", LogLevel::Warning));
}

TEST_F(AnimatorTest, WithoutAControllerPlayMakesStubStates) {
  World world(0.25);
  auto* a = GameObject::Create("Hint")->AddComponent<Animator>();
  a->SetTrigger("goLeft");
  EXPECT_TRUE(a->IsTriggerSet("goLeft"));
  a->Play("Show");
  world.StepFrames(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Show"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5);
  EXPECT_TRUE(a->HasState("Show"));
}

}  // namespace
