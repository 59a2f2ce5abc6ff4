/*
 * Follows pooled effects from a template to their return. A small particle effect is registered as
 * a template, and EffectScene hands it to an EffectSystem that makes two inactive copies under its
 * own object. Activate takes a copy out, places it and plays it; once its particles have died the
 * copy goes back, inactive, under the system. The tests read this from active states, parents and
 * child counts in a world that steps 0.1 s at a time. The Pooler test makes the same round trip by
 * hand with Get and Free.
 */
#include "core/EffectSystem.h"

#include "core/EffectParticle.h"
#include "core/Pooler.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::core::effect::EffectParticle;
using tessel::core::effect::EffectSystem;

namespace {

// Exposes the effect kinds' entry point, as the game's subclasses do.
class SparkSystem : public EffectSystem {
  TESSEL_COMPONENT(SparkSystem, EffectSystem)

 public:
  using EffectSystem::Activate;
};
TESSEL_REGISTER(SparkSystem)

// A template: an effect whose one particle system bursts 3 particles living 0.5 s.
const TemplateRegistration kSpark("Effect/Spark", [] {
  GameObject* go = GameObject::Create("Spark");
  auto* particles = GameObject::Create("Particles", go->transform())->AddComponent<ParticleSystem>();
  particles->Main().duration = 0.1f;
  particles->Main().loop = false;
  particles->Main().startLifetime = 0.5f;
  particles->Main().playOnAwake = false;
  particles->Emission().rateOverTime = 0;
  particles->Emission().bursts = {{0, 3}};
  go->AddComponent<EffectParticle>();
  return go;
});

struct EffectScene {
  EffectScene() : world(0.1) {
    GameObject* go = GameObject::Create("Effects");
    // The object stays inactive until `_Prefabs` is filled, so the system finds its templates and
    // their counts when it is switched on.
    go->SetActive(false);
    system = go->AddComponent<SparkSystem>();
    system->_Prefabs = {{Resources::Load("Effect/Spark"), 2}};
    go->SetActive(true);
    world.Step();
  }
  World world;
  // Belongs to the world, so it must not be used after the world is gone.
  SparkSystem* system;
};

TEST(EffectSystem, AnEffectPlaysWhereAskedAndComesBackToItsPoolWhenItsParticlesDie) {
  EffectScene s;
  Transform* pool = s.system->transform();
  EXPECT_EQ(pool->ChildCount(), 2);  // made in advance, inactive
  EXPECT_FALSE(pool->Children()[0]->gameObject()->ActiveSelf());

  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  // The position is in world space: the holder stands at x 10, yet the effect ends up at x 3 and
  // not 13.
  GameObject* effect = s.system->Activate(0, {3, 4, 0}, {0, 0, 90}, holder->transform());
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_EQ(effect->transform()->Parent(), holder->transform());
  EXPECT_FLOAT_EQ(effect->transform()->Position().x, 3);
  EXPECT_FLOAT_EQ(effect->transform()->EulerAngles().z, 90);
  EXPECT_TRUE(effect->GetComponentInChildren<ParticleSystem>()->IsAlive());

  // Longer than the particles' 0.5 s, with a few steps of 0.1 s left for the return.
  s.world.StepSeconds(0.8);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(effect->transform()->Parent(), pool);
  // Two in the pool, the returned one behind the untouched one; the third Activate finds it again.
  GameObject* second = s.system->Activate(0, {}, {});
  GameObject* third = s.system->Activate(0, {}, {});
  EXPECT_NE(second, effect);
  // Copies come out in the order they went in, so the one that never left is handed out before the
  // returned one.
  EXPECT_EQ(third, effect);
  // Both busy: a new instance.
  GameObject* fourth = s.system->Activate(0, {}, {});
  EXPECT_NE(fourth, nullptr);
  // The last three calls name no parent, so their effects stay under the system: the two first
  // copies and the new one.
  EXPECT_EQ(pool->ChildCount(), 3);
}

TEST(EffectSystem, TypesOutsideTheTemplatesGiveNothing) {
  EffectScene s;
  // There is one template, so 0 is the only valid type; these are its neighbours on either side.
  EXPECT_EQ(s.system->Activate(-1, {}, {}), nullptr);
  EXPECT_EQ(s.system->Activate(1, {}, {}), nullptr);
}

TEST(EffectSystem, DestroyingTheSystemDestroysItsInstances) {
  EffectScene s;
  // Parented elsewhere, so this copy does not go as a child of the system. It has to be destroyed
  // when its particles end, which the 1 s below allows for.
  Ref<GameObject> effect(s.system->Activate(0, {}, {}, GameObject::Create("Elsewhere")->transform()));
  Ref<GameObject> waiting(s.system->transform()->Children()[0]->gameObject());
  Destroy(s.system->gameObject());
  s.world.StepSeconds(1);
  EXPECT_FALSE(waiting);
  EXPECT_FALSE(effect);  // a rented one is destroyed as it comes back
}

TEST(Pooler, CopiesWaitInactiveUnderTheParentUntilAskedFor) {
  World world;
  GameObject* original = GameObject::Create("Coin");
  Transform* parent = GameObject::Create("Coins")->transform();
  tessel::utility::Pooler pooler(original, parent, 2);
  EXPECT_EQ(parent->ChildCount(), 2);
  GameObject* a = pooler.Get();
  GameObject* b = pooler.Get();
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->ActiveSelf());
  // Both copies are out by now. With true the pooler gives null instead of making a third; the
  // plain call after it does make one.
  EXPECT_EQ(pooler.Get(true), nullptr);  // empty and told not to make one
  GameObject* c = pooler.Get();
  EXPECT_EQ(parent->ChildCount(), 3);
  // Moved away from the pool's parent so that Free has to put it back there. It is then the only
  // copy waiting, so the next Get must return it.
  a->transform()->SetParent(nullptr);
  pooler.Free(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->transform()->Parent(), parent);
  EXPECT_EQ(pooler.Get(), a);

  // `b` is waiting in the pool when it is destroyed, and `c` is still out. The waiting copy goes
  // with the pool, and the late one is destroyed when freed instead of being kept.
  Ref<GameObject> freed(b);
  pooler.Free(b);
  pooler.Destroy();
  Ref<GameObject> late(c);
  pooler.Free(c);
  world.Step();
  EXPECT_FALSE(freed);
  EXPECT_FALSE(late);
}

}  // namespace
