#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* gHits = nullptr;

class CollisionProbe : public MonoBehaviour, public IParticleCollisionHandler {
  TESSEL_COMPONENT(CollisionProbe, MonoBehaviour)

 public:
  void OnParticleCollision(GameObject& other) override { gHits->push_back(gameObject()->Name() + "<-" + other.Name()); }
};
TESSEL_REGISTER(CollisionProbe)

// On an inactive object, so that the test sets it up before it wakes, as a scene builder does.
ParticleSystem* MakeEffect(const char* name, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  return go->AddComponent<ParticleSystem>();
}

TEST(ParticleSystem, AOneShotEffectEmitsLivesAndStopsByItself) {
  World world(0.1);
  ParticleSystem* ps = MakeEffect("Coin");
  ps->Main().playOnAwake = false;
  ps->Main().loop = false;
  ps->Main().duration = 0.5f;
  ps->Main().startLifetime = 0.3f;
  ps->Main().stopAction = ParticleSystemStopAction::Disable;
  ps->Emission().rateOverTime = 0;
  ps->Emission().bursts.push_back({0, 5});
  ParticleSystem* child = MakeEffect("Sparkle", ps->transform());
  child->Main().playOnAwake = false;
  child->gameObject()->SetActive(true);
  ps->gameObject()->SetActive(true);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();  // the child plays too
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_TRUE(child->IsPlaying());
  world.Step();
  EXPECT_EQ(ps->ParticleCount(), 5);
  child->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  world.StepFrames(3);  // 0.4 s: the burst's particles died
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsAlive(false));  // still inside its 0.5 s
  world.StepFrames(2);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_FALSE(ps->gameObject()->ActiveSelf());  // its stop action
}

TEST(ParticleSystem, ALoopEmitsAtItsRateUntilStoppedAndPauseHoldsIt) {
  World world(0.1);
  ParticleSystem* ps = MakeEffect("Smoke");  // plays on awake, loops, 10 per second, 5 s lifetime
  ps->gameObject()->SetActive(true);
  world.StepFrames(10);
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->Pause();
  world.StepFrames(5);
  EXPECT_EQ(ps->ParticleCount(), 10);
  EXPECT_TRUE(ps->IsPaused());
  ps->Play();
  ps->Main().maxParticles = 12;
  world.StepFrames(10);
  EXPECT_EQ(ps->ParticleCount(), 12);
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive());  // its particles still live
  EXPECT_FALSE(ps->IsEmitting());
  Time::SetTimeScale(0);
  world.StepFrames(100);
  EXPECT_TRUE(ps->IsAlive());  // scaled time stands still
}

TEST(ParticleSystem, CollisionsReachBothObjectsWhenMessagesAreOn) {
  std::vector<std::string> hits;
  gHits = &hits;
  World world;
  ParticleSystem* ps = MakeEffect("DeadRain");
  ps->gameObject()->SetActive(true);
  ps->gameObject()->AddComponent<CollisionProbe>();
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<CollisionProbe>();
  ps->SendCollision(*player);  // the collision module is off
  ps->Collision().enabled = true;
  ps->SendCollision(*player);
  EXPECT_EQ(hits, (std::vector<std::string>{"DeadRain<-Player", "Player<-DeadRain"}));
  gHits = nullptr;
}

}  // namespace
