// The scene "Challenge": its controller and the button that leaves it.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "metagame/Challenge.h"
#include "scenes/StandInScene.h"

namespace tessel::scenes {
namespace {

void BuildChallenge(engine::Scene&) {
  StandInScene parts = StandInScene::Build("Challenge", "ButtonBack");
  parts.root->AddComponent<app::scene::Challenge>()->_BtnBack = parts.button;
}

const engine::SceneRegistration kChallenge("Challenge", -1, &BuildChallenge);

}  // namespace
}  // namespace tessel::scenes
