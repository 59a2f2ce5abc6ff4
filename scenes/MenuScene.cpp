// The scene "Menu": its controller and the back button, a Changer to the home scene added on top.

#include "core/Changer.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "scenes/StandInScene.h"
#include "screens/Menu.h"

namespace tessel::scenes {
namespace {

void BuildMenu(engine::Scene&) {
  StandInScene parts = StandInScene::Build("Menu", "ButtonBack");
  parts.root->AddComponent<app::scene::Menu>();
  auto* back = parts.button->gameObject()->AddComponent<app::scene::Changer>();
  back->_Name = "Top";
  back->_IsSingle = false;
}

const engine::SceneRegistration kMenu("Menu", -1, &BuildMenu);

}  // namespace
}  // namespace tessel::scenes
