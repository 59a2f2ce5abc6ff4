// The scene "Roulette": its controller and the button that leaves it.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "metagame/Roulette.h"
#include "scenes/StandInScene.h"

namespace tessel::scenes {
namespace {

void BuildRoulette(engine::Scene&) {
  StandInScene parts = StandInScene::Build("Roulette", "ButtonCancel");
  parts.root->AddComponent<app::scene::Roulette>()->_BtnCancel = parts.button;
}

const engine::SceneRegistration kRoulette("Roulette", -1, &BuildRoulette);

}  // namespace
}  // namespace tessel::scenes
