#include "tests/support/stage/HudStages.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "publisher/DataManager.h"
#include "tests/support/core/StackScene.h"

namespace tessel::test {

HudStages::HudStages(engine::World& world) : world_(world) {
  MakeSceneManager();
  auto* data = engine::GameObject::Create("DataManager")->AddComponent<app::manager::DataManager>();
  for (int n = 1; n <= 30; ++n) {
    data->_DataStageLittle.Order.push_back({.StageNo = n, .Level = app::scene::StageLevel::EASY, .LevelNo = n});
  }
  world_.Step();
}

HudStages::~HudStages() = default;

void HudStages::Add(int stageNo, Wiring wiring) {
  scenes_.push_back(std::make_unique<engine::ScopedScene>(
      "Stage" + std::to_string(stageNo), [wiring](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create("Stage");
        root->SetTag("Stage");
        engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
        engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
        auto* stage = root->AddComponent<app::scene::Stage>();
        stage->_LevelColor = {{app::scene::StageLevel::EASY, engine::Color{0.2f, 0.4f, 0.6f, 1}}};
        if (wiring) wiring(*stage);
      }));
}

app::scene::Stage* HudStages::Enter(int stageNo) {
  engine::SceneManager::LoadScene("Stage" + std::to_string(stageNo));
  world_.Step();
  return Find();
}

app::scene::Stage* HudStages::Find() {
  engine::GameObject* go = engine::GameObject::FindWithTag("Stage");
  return go ? go->GetComponent<app::scene::Stage>() : nullptr;
}

}  // namespace tessel::test
