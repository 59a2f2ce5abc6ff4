#include "tests/support/UiScene.h"

#include "engine/input/InputSystem.h"

namespace tessel::test {

void Tap(engine::World& world, engine::Vector2 screen) {
  engine::InputSystem::Get().Tap(screen);
  world.StepFrames(2);
}

}  // namespace tessel::test
