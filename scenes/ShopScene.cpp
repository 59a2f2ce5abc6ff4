// The scene "Shop": its controller and the button that leaves it.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "metagame/Shop.h"
#include "scenes/StandInScene.h"

namespace tessel::scenes {
namespace {

void BuildShop(engine::Scene&) {
  StandInScene parts = StandInScene::Build("Shop", "ButtonBack");
  parts.root->AddComponent<app::scene::Shop>()->_BtnBack = parts.button;
}

const engine::SceneRegistration kShop("Shop", -1, &BuildShop);

}  // namespace
}  // namespace tessel::scenes
