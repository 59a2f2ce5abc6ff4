// The framework's manager setter: what a scene started on its own gets, in which order, and what it
// leaves alone.

#include "core/ManagerSetter.h"

#include "core/FadeManager.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/LifecycleProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::ManagerSetter;

// The master-data manager lives in a layer above; the setter knows it by its class name only.
class DataManager : public engine::MonoBehaviour {
  TESSEL_COMPONENT(DataManager, engine::MonoBehaviour)
};
TESSEL_REGISTER(DataManager)

// The seven templates, in the setter's order, each recording its copy's creation step in the journal.
class ManagerSetterTest : public SaveFixture {
 protected:
  using Add = void (*)(engine::GameObject&);
  struct Manager {
    const char* name;
    Add add;
  };
  static constexpr Manager kManagers[] = {
      {"SaveManager", [](engine::GameObject& go) { go.AddComponent<app::manager::SaveManager>(); }},
      {"SoundManager", [](engine::GameObject& go) { go.AddComponent<app::manager::SoundManager>(); }},
      {"UIManager", [](engine::GameObject& go) { go.AddComponent<app::manager::UIManager>(); }},
      {"TextData", [](engine::GameObject& go) { go.AddComponent<utility::TextData>()->_Json = R"({"Text":{}})"; }},
      {"FadeManager", [](engine::GameObject& go) { go.AddComponent<core::FadeManager>(); }},
      {"SceneManager", [](engine::GameObject& go) { go.AddComponent<app::manager::SceneManager>(); }},
      {"DataManager", [](engine::GameObject& go) { go.AddComponent<DataManager>(); }},
  };

  ManagerSetterTest() {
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
    NewWorld();
  }
  ~ManagerSetterTest() override { LifecycleProbe::journal = nullptr; }

  // A setter with every template set except `without`, woken at once (or with its scene, when `inBuilder`).
  ManagerSetter* MakeSetter(const std::string& without = "", bool inBuilder = false) {
    engine::GameObject* go = engine::GameObject::Create("ManagerSetter");
    if (!inBuilder) go->SetActive(false);
    auto* setter = go->AddComponent<ManagerSetter>();
    engine::Ref<engine::GameObject>* fields[] = {
        &setter->_PrefabSaveManager, &setter->_PrefabSoundManager, &setter->_PrefabUIManager,
        &setter->_PrefabTextData,    &setter->_PrefabFadeManager,  &setter->_PrefabSceneManager,
        &setter->_PrefabDataStageManager};
    for (std::size_t i = 0; i < std::size(kManagers); ++i) {
      if (kManagers[i].name != without) fields[i]->Reset(engine::Resources::Load(std::string("Test/") + kManagers[i].name));
    }
    if (!inBuilder) go->SetActive(true);
    return setter;
  }

  // The names of the copies (without the copy mark), in the order their creation steps ran.
  std::vector<std::string> Woken() const {
    std::vector<std::string> names;
    for (const std::string& e : journal.entries) {
      if (!e.ends_with(":Awake")) continue;
      std::string name = e.substr(0, e.find(':'));
      if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
      names.push_back(name);
    }
    return names;
  }

  Journal journal;
  std::vector<std::unique_ptr<engine::ScopedRegistration<engine::TemplateBuilder>>> templates;
};

// Whatever exists beforehand is kept; each missing manager is created, in the setter's order.
TEST_F(ManagerSetterTest, CreatesEachMissingManagerInOrder) {
  engine::LogCapture log;
  struct Case {
    std::vector<std::string> existing;
    std::vector<std::string> created;
  };
  const std::vector<std::string> all = {"SaveManager", "SoundManager", "UIManager",  "TextData",
                                        "FadeManager", "SceneManager", "DataManager"};
  const Case cases[] = {
      {{}, all},
      {{"SaveManager", "UIManager", "DataManager"}, {"SoundManager", "TextData", "FadeManager", "SceneManager"}},
      {{"TextData", "SceneManager"}, {"SaveManager", "SoundManager", "UIManager", "FadeManager", "DataManager"}},
      {all, {}},
  };
  for (const Case& c : cases) {
    NewWorld();
    for (const std::string& name : c.existing) {
      for (const Manager& m : kManagers) {
        if (m.name != name) continue;
        engine::GameObject* placed = engine::GameObject::Create(std::string("Placed") + m.name);
        placed->SetActive(false);
        m.add(*placed);
        placed->SetActive(true);
      }
    }
    journal.Clear();
    MakeSetter();
    EXPECT_EQ(Woken(), c.created) << ::testing::PrintToString(c.existing);
    // Each manager exists once.
    EXPECT_EQ(engine::FindObjectsOfType<app::manager::SaveManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<app::manager::SceneManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<utility::TextData>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
  }
  EXPECT_FALSE(log.Contains("", engine::LogLevel::Error));
}

// The save manager has loaded when the sound manager's creation step reads the sound switches.
TEST_F(ManagerSetterTest, TheSoundManagerStartsWithTheSavedSwitches) {
  AddManager().Config().IsBgm = false;
  SaveManager::Instance()->Save();
  NewWorld();
  MakeSetter();
  ASSERT_NE(app::manager::SoundManager::Instance(), nullptr);
  EXPECT_TRUE(app::manager::SoundManager::Instance()->IsDisableBgm());
  EXPECT_FALSE(app::manager::SoundManager::Instance()->IsDisableSe());
  EXPECT_EQ(engine::GameObject::Find("SoundManager"), app::manager::SoundManager::Instance()->gameObject());
}

// A missing manager without a template is reported; the managers after it are still created.
TEST_F(ManagerSetterTest, AMissingTemplateIsReportedAndTheRestGoOn) {
  engine::LogCapture log;
  MakeSetter("UIManager");
  EXPECT_TRUE(log.Contains("UIManager is missing and no template is set", engine::LogLevel::Error));
  EXPECT_EQ(Woken(), (std::vector<std::string>{"SaveManager", "SoundManager", "TextData", "FadeManager",
                                               "SceneManager", "DataManager"}));
}

// Its creation step runs before those of the other components of its scene, wherever it stands.
TEST_F(ManagerSetterTest, WakesBeforeTheRestOfItsScene) {
  const engine::ScopedScene alone("ManagerSetterAlone", [this](engine::Scene&) {
    engine::GameObject::Create("First")->AddComponent<LifecycleProbe>();
    MakeSetter("", true);
  });
  journal.Clear();
  engine::SceneManager::LoadScene("ManagerSetterAlone");
  world_->Step();
  const std::vector<std::string> woken = Woken();
  ASSERT_FALSE(woken.empty());
  EXPECT_EQ(woken.front(), "SaveManager") << ::testing::PrintToString(woken);
  EXPECT_EQ(woken.back(), "First");
}

}  // namespace
}  // namespace tessel::test
