#include "tests/engine/physics/PhysicsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace engine;
using tessel::test::MakeBody;
using tessel::test::MakeBox;

namespace {

void Mix(std::uint64_t& h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xffu;
    h *= 1099511628211ull;  // FNV-1a
  }
}

// A small scene of every kind of piece, stepped 300 times; the hash covers every pose of every step and
// every contact event.
std::uint64_t RunScene() {
  World world{0.02};
  std::vector<tessel::test::ContactEvent> log;
  tessel::test::ContactProbe::log = &log;
  MakeBox("Ground", {0, -1}, {20, 1})->gameObject()->AddComponent<tessel::test::ContactProbe>();
  MakeBox("Zone", {2, 1}, {2, 2})->SetIsTrigger(true);
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 8; ++i) {
    Rigidbody2D* rb = MakeBody(("Box" + std::to_string(i)).c_str(),
                               {-3.0f + 0.7f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i)},
                               {0.6f, 0.6f});
    rb->SetAngularVelocity(30.0f * static_cast<float>(i));
    rb->gameObject()->AddComponent<tessel::test::ContactProbe>()->recordStays = false;
    bodies.push_back(rb);
  }
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({1, 6, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
  bodies.push_back(ball->AddComponent<Rigidbody2D>());
  GameObject* pill = GameObject::Create("Pill");
  pill->transform()->SetPosition({2.5f, 8, 0});
  pill->AddComponent<CapsuleCollider2D>();
  bodies.push_back(pill->AddComponent<Rigidbody2D>());
  bodies.back()->SetVelocity({-2, 0});

  std::uint64_t h = 14695981039346656037ull;
  for (int step = 0; step < 300; ++step) {
    world.Step();
    for (Rigidbody2D* rb : bodies) {
      Mix(h, rb->Position().x);
      Mix(h, rb->Position().y);
      Mix(h, rb->Rotation());
    }
  }
  for (const auto& e : log) {
    for (char ch : e.Short() + std::to_string(e.frame)) Mix(h, static_cast<float>(ch));
  }
  tessel::test::ContactProbe::log = nullptr;
  EXPECT_GT(log.size(), 10u);  // the scene does collide
  return h;
}

TEST(PhysicsDeterminism, TheSameSceneGivesTheSamePosesAndEventsEveryRun) {
  std::uint64_t first = RunScene();
  std::uint64_t second = RunScene();
  EXPECT_EQ(first, second);
}

// A stage in small: ground, a step, a slope, a moving lift and a pit edge, with a frozen-rotation runner
// pushed to the right, crates, a ball and a capsule dropped onto it. Stepped 600 fixed steps; the hash
// covers the position, rotation and both velocities of every body after every step.
std::uint64_t RunStage() {
  World world{0.02};
  MakeBox("Ground", {0, -1}, {30, 1});
  MakeBox("Step", {4, 0}, {2, 1});
  GameObject* slope = GameObject::Create("Slope");
  slope->transform()->SetPosition({-8, -0.5f, 0});
  slope->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {4, 0}, {4, 2}});
  GameObject* edge = GameObject::Create("PitEdge");
  edge->AddComponent<EdgeCollider2D>()->SetPoints({{9, -0.5f}, {12, 1}, {15, -0.5f}});
  Rigidbody2D* lift = MakeBody("Lift", {7, 1}, {2, 0.3f});
  lift->SetBodyType(RigidbodyType2D::Kinematic);
  lift->SetVelocity({0, 0.5f});

  std::vector<Rigidbody2D*> bodies{lift};
  GameObject* runner = GameObject::Create("Runner");
  runner->transform()->SetPosition({-3, 0.2f, 0});
  runner->AddComponent<CapsuleCollider2D>()->SetSize({0.6f, 1.2f});
  Rigidbody2D* runnerBody = runner->AddComponent<Rigidbody2D>();
  runnerBody->SetFreezeRotation(true);
  bodies.push_back(runnerBody);
  for (int i = 0; i < 6; ++i) {
    float f = static_cast<float>(i);
    Rigidbody2D* crate = MakeBody(("Crate" + std::to_string(i)).c_str(), {0.5f + 1.3f * f, 2.0f + 0.8f * f}, {0.8f, 0.8f});
    crate->SetAngularVelocity(45.0f * f - 90.0f);
    crate->SetMass(0.5f + 0.25f * f);
    bodies.push_back(crate);
  }
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({-7, 5, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
  bodies.push_back(ball->AddComponent<Rigidbody2D>());
  bodies.back()->SetVelocity({3, 0});

  std::uint64_t h = 14695981039346656037ull;
  float furthest = runnerBody->Position().x;
  for (int step = 0; step < 600; ++step) {
    if (step == 150) lift->SetVelocity({0, -0.5f});
    runnerBody->AddForce({step < 300 ? 12.0f : -12.0f, 0});
    world.Step();
    furthest = std::max(furthest, runnerBody->Position().x);
    for (Rigidbody2D* rb : bodies) {
      for (float v : {rb->Position().x, rb->Position().y, rb->Rotation(), rb->Velocity().x, rb->Velocity().y,
                      rb->AngularVelocity()}) {
        Mix(h, v);
      }
    }
  }
  EXPECT_GT(furthest, 0.0f);  // the scene does move: the runner ran, the lift went up and down
  EXPECT_NEAR(lift->Position().y, 1 + 0.5f * 3 - 0.5f * 9, 0.01f);
  return h;
}

// Pins the simulation itself: a change to the physics (or to how bodies follow their transforms) that moves
// any body by a single bit shows here. When such a change is intended, the new value is in the failure.
TEST(PhysicsDeterminism, AStageLikeSceneStepsToItsPinnedPosesAndVelocities) {
  std::uint64_t h = RunStage();
  EXPECT_EQ(h, RunStage());
  EXPECT_EQ(h, 0x579e355d5ef02e60ull) << std::hex << "actual 0x" << h;
}

TEST(PhysicsSettings, GravityAndTheFixedStepComeFromTheConfiguration) {
  {
    World world{0.02};
    EXPECT_NEAR(Physics2D::Gravity().y, -9.81, 1e-6);
    EXPECT_EQ(Physics2D::Gravity().x, 0);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.02, 1e-9);
  }
  Config::Set("gravity_y", "-20");
  Config::Set("fixed_delta_time", "0.01");
  {
    World world{0.01};
    Rigidbody2D* rb = MakeBody("Box", {0, 0});
    world.Step();
    EXPECT_NEAR(rb->Velocity().y, -20 * 0.01, 1e-5);  // one step of 0.01 s under the set gravity
    Physics2D::SetGravity({0, 0});
    world.StepFrames(5);
    EXPECT_NEAR(rb->Velocity().y, -0.2, 1e-5);
  }
  Config::Unset("gravity_y");
  Config::Unset("fixed_delta_time");
}

TEST(PhysicsSettings, TimeScaleZeroStopsThePhysics) {
  World world{0.02};
  Rigidbody2D* rb = MakeBody("Box", {0, 0});
  world.Step();
  Time::SetTimeScale(0);
  float y = rb->Position().y;
  world.StepFrames(10);
  EXPECT_EQ(rb->Position().y, y);
  Time::SetTimeScale(1);
  world.Step();
  EXPECT_LT(rb->Position().y, y);
}

}  // namespace
