// The managers' lookup: found, never created, forgotten when destroyed, and the duplicate rule.

#include "core/Singleton.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace tessel::core {
namespace {

class ProbeManager : public Singleton<ProbeManager> {
  TESSEL_COMPONENT(ProbeManager, Singleton<ProbeManager>)

 public:
  void Awake() override {
    if (DestroyIfDuplicate()) return;
    woke = true;
  }
  bool woke = false;
};
TESSEL_REGISTER(ProbeManager)

class DerivedProbeManager : public ProbeManager {
  TESSEL_COMPONENT(DerivedProbeManager, ProbeManager)
};
TESSEL_REGISTER(DerivedProbeManager)

const engine::SceneRegistration kFirst("SingletonFirst", 9101, [](engine::Scene&) {
  engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
});
const engine::SceneRegistration kLater("SingletonLater", 9102, [](engine::Scene&) {
  engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
});

TEST(SingletonTest, NothingIsFoundUntilAManagerExistsAndNothingIsCreated) {
  engine::World world;
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<ProbeManager>(true), nullptr);

  auto* inactive = engine::GameObject::Create("Inactive");
  inactive->SetActive(false);
  inactive->AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), nullptr);  // only active objects count

  auto* manager = engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
  EXPECT_EQ(ProbeManager::Instance(), manager);
}

TEST(SingletonTest, ADestroyedManagerIsForgottenForTheNextLiveOne) {
  engine::World world;
  auto* first = engine::GameObject::Create("First")->AddComponent<DerivedProbeManager>();  // subclasses count
  EXPECT_EQ(ProbeManager::Instance(), first);

  // A later one that skips the duplicate rule, as an inactive object activated later would.
  auto* holder = engine::GameObject::Create("Second");
  holder->SetActive(false);
  auto* second = holder->AddComponent<ProbeManager>();

  engine::Destroy(first->gameObject());
  EXPECT_EQ(ProbeManager::Instance(), nullptr);  // pending destruction counts as gone
  holder->SetActive(true);
  EXPECT_EQ(ProbeManager::Instance(), second);
  world.Step();
  EXPECT_EQ(ProbeManager::Instance(), second);

  second->Destroy();  // forgets the cached one, destroys nothing
  EXPECT_FALSE(second->IsDestroyPending());
  EXPECT_EQ(ProbeManager::Instance(), second);
}

TEST(SingletonTest, AManagerInALaterSceneDestroysItselfAndTheFirstStays) {
  engine::World world;
  engine::SceneManager::LoadSceneAsync("SingletonFirst");
  world.Step();
  ProbeManager* first = ProbeManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->woke);

  engine::SceneManager::LoadSceneAsync("SingletonLater", engine::LoadSceneMode::Additive);
  world.Step();
  world.Step();
  EXPECT_EQ(ProbeManager::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<ProbeManager>().size(), 1u);
}

TEST(SingletonTest, ANewWorldStartsWithoutACachedManager) {
  {
    engine::World world;
    engine::GameObject::Create("Manager")->AddComponent<ProbeManager>();
    ASSERT_NE(ProbeManager::Instance(), nullptr);
  }
  engine::World world;
  EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tessel::core
