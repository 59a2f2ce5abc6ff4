// The server client's manager setter: the API, connection and clock managers, in that order, each only
// when missing.

#include "core/gacha/ManagerSetter.h"

#include "core/net/ApiManager.h"
#include "core/net/ConnectionManager.h"
#include "core/net/TimeManager.h"
#include "engine/Engine.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::gacha::ManagerSetter;

class GachaManagerSetterTest : public WorldFixture {
 protected:
  using Add = void (*)(engine::GameObject&);
  struct Manager {
    const char* name;
    Add add;
  };
  static constexpr Manager kManagers[] = {
      {"ApiManager", [](engine::GameObject& go) { go.AddComponent<app::network::ApiManager>(); }},
      {"ConnectionManager", [](engine::GameObject& go) { go.AddComponent<app::network::ConnectionManager>(); }},
      {"TimeManager", [](engine::GameObject& go) { go.AddComponent<app::network::TimeManager>(); }},
  };

  GachaManagerSetterTest() {
    LifecycleProbe::journal = &journal;
    for (const Manager& m : kManagers) {
      templates.push_back(std::make_unique<engine::ScopedRegistration<engine::TemplateBuilder>>(
          engine::Resources::Builders(), std::string("Test/") + m.name, [m] {
            engine::GameObject* go = engine::GameObject::Create(m.name);
            m.add(*go);
            go->AddComponent<LifecycleProbe>();
            return go;
          }));
    }
  }
  ~GachaManagerSetterTest() override { LifecycleProbe::journal = nullptr; }

  void MakeSetter() {
    engine::GameObject* go = engine::GameObject::Create("GachaManagerSetter");
    go->SetActive(false);
    auto* setter = go->AddComponent<ManagerSetter>();
    setter->_PrefabApiManager.Reset(engine::Resources::Load("Test/ApiManager"));
    setter->_PrefabConnectionManager.Reset(engine::Resources::Load("Test/ConnectionManager"));
    setter->_PrefabTimeManager.Reset(engine::Resources::Load("Test/TimeManager"));
    go->SetActive(true);
  }

  Journal journal;
  std::vector<std::unique_ptr<engine::ScopedRegistration<engine::TemplateBuilder>>> templates;
};

TEST_F(GachaManagerSetterTest, CreatesTheMissingServerManagersInOrder) {
  struct Case {
    const char* existing;
    std::vector<std::string> created;
  };
  const Case cases[] = {
      {"", {"ApiManager(Clone):Awake", "ConnectionManager(Clone):Awake", "TimeManager(Clone):Awake"}},
      {"ConnectionManager", {"ApiManager(Clone):Awake", "TimeManager(Clone):Awake"}},
      {"ApiManager", {"ConnectionManager(Clone):Awake", "TimeManager(Clone):Awake"}},
  };
  for (const Case& c : cases) {
    world_.reset();
    world_ = std::make_unique<engine::World>();
    for (const Manager& m : kManagers) {
      if (m.name == std::string(c.existing)) m.add(*engine::GameObject::Create(m.name));
    }
    journal.Clear();
    MakeSetter();
    std::vector<std::string> woken;
    for (const std::string& e : journal.entries) {
      if (e.ends_with(":Awake")) woken.push_back(e);
    }
    EXPECT_EQ(woken, c.created) << c.existing;
    EXPECT_EQ(engine::FindObjectsOfType<app::network::ApiManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<app::network::ConnectionManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<app::network::TimeManager>().size(), 1u);
  }
}

// Registered under a name of its own, beside the framework's setter.
TEST(GachaManagerSetterClass, HasItsOwnClassName) {
  EXPECT_EQ(ManagerSetter::StaticClass().Name(), "GachaManagerSetter");
  EXPECT_EQ(ManagerSetter::StaticClass().Namespace(), "tessel::app::gacha");
  EXPECT_EQ(engine::ComponentRegistry::Find("GachaManagerSetter"), &ManagerSetter::StaticClass());
}

}  // namespace
}  // namespace tessel::test
