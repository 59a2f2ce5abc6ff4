#pragma once
// A small stage for the touch recogniser tests: a main camera looking along +z from z -10 (orthographic,
// 5 units to the top edge, so 192 pixels a world unit on the 1080 x 1920 screen, with the screen centre at
// the world origin), boxes to touch, a finger that presses, moves and lifts one frame at a time, and a
// journal of every event a recogniser publishes as "frame kind x,y,z".

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {

class TouchFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;  // seconds a frame: frame n ends at n * 0.01 s

  TouchFixture() { Reset(); }

  // A fresh world with only the camera, and an empty journal: for a table of cases in one test.
  void Reset() {
    events.clear();
    world.reset();
    world = std::make_unique<engine::World>(kFrame);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
  }

  // An object at `position` (world units) with a box collider of `size`.
  engine::GameObject* Box(const char* name, engine::Vector3 position, engine::Vector2 size = {1, 1},
                          engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
  }

  // The screen pixel over a world point.
  engine::Vector2 Screen(engine::Vector2 at) const { return camera->WorldToScreenPoint({at.x, at.y, 0}); }

  // Each call queues one event of finger `finger` and steps the frame it lands in.
  void Press(engine::Vector2 screen, int finger = 0) {
    input().Press(screen, finger);
    world->Step();
  }
  void Move(engine::Vector2 screen, int finger = 0) {
    input().Move(screen, finger);
    world->Step();
  }
  void Release(int finger = 0) {
    input().Release(finger);
    world->Step();
  }
  // Press, then release `frames` frames later (a tap for 1).
  void Tap(engine::Vector2 screen, int frames = 1) {
    Press(screen);
    Wait(frames - 1);
    Release();
  }
  void Wait(int frames) { world->StepFrames(frames); }
  // Steps until the given frame has run.
  void WaitUntilFrame(int frame) {
    while (engine::Time::FrameCount() < frame) world->Step();
  }

  // Records each position the stream publishes under `kind`.
  void Record(const rx::Observable<engine::Vector3>& stream, std::string kind) {
    stream.Subscribe([this, kind](const engine::Vector3& p) {
      events.push_back(fmt::format("{} {} {:.2f},{:.2f},{:.2f}", engine::Time::FrameCount(), kind, p.x, p.y, p.z));
    });
  }
  void Record(const rx::Observable<rx::Unit>& stream, std::string kind) {
    stream.Subscribe([this, kind](rx::Unit) { events.push_back(fmt::format("{} {}", engine::Time::FrameCount(), kind)); });
  }
  // The event as Record writes it.
  static std::string Event(int frame, const char* kind, engine::Vector3 p) {
    return fmt::format("{} {} {:.2f},{:.2f},{:.2f}", frame, kind, p.x, p.y, p.z);
  }
  static std::string Event(int frame, const char* kind) { return fmt::format("{} {}", frame, kind); }

  static engine::InputSystem& input() { return engine::InputSystem::Get(); }

  std::vector<std::string> events;  // declared before the world, so it outlives the subscriptions
  std::unique_ptr<engine::World> world;
  engine::Camera* camera = nullptr;
};

}  // namespace tessel::test
