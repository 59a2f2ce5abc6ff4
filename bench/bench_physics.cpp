// One physics step of a stage-sized scene through the host against the same world in raw Box2D: 200 static
// floor tiles, 30 dynamic boxes that never sleep (walking to and fro over the tiles), 20 triggers, each box
// with a component that hears its collisions and triggers. The host's step pushes moved transforms, steps
// Box2D, writes the poses back and derives and delivers Enter/Stay/Exit to both sides. Read as a ratio:
// BM_StageStep_Tessel / BM_StageStep_RawBox2D should stay under 1.5, and a steady-state step allocates
// nothing (allocs_per_step).

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2DWorld.h"

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

namespace {

constexpr int kTiles = 200, kBodies = 30, kTriggers = 20;
constexpr float kStep = 0.02f;
constexpr int kWarmSteps = 100;  // the boxes have landed

float TileX(int i) { return static_cast<float>(i); }
float BodyX(int i) { return 3.0f + 6.5f * static_cast<float>(i); }
float TriggerX(int i) { return 5.0f + 9.7f * static_cast<float>(i); }
// The boxes walk: each step flips direction every 100 steps, as a walking enemy does.
float WalkSpeed(long long step, int i) { return ((step / 100 + i) % 2 ? 1.5f : -1.5f); }

class Listener : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Listener, engine::MonoBehaviour)

 public:
  void OnCollisionEnter2D(engine::Collision2D& c) override { normalY += c.GetContact(0).normal.y; }
  void OnCollisionStay2D(engine::Collision2D& c) override { normalY += c.GetContact(0).normal.y; }
  void OnCollisionExit2D(engine::Collision2D&) override { ++exits; }
  void OnTriggerEnter2D(engine::Collider2D&) override { ++triggers; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++triggers; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++triggers; }
  float normalY = 0;
  int exits = 0, triggers = 0;
};
TESSEL_REGISTER(Listener)

void BM_StageStep_Tessel(benchmark::State& state) {
  using namespace engine;
  World world{kStep};  // one fixed step a frame
  for (int i = 0; i < kTiles; ++i) {
    GameObject* tile = GameObject::Create("Tile");
    tile->transform()->SetPosition({TileX(i), 0, 0});
    tile->AddComponent<BoxCollider2D>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({TriggerX(i), 1.5f, 0});
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
  }
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({BodyX(i), 1.5f, 0});
    walker->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    auto* rb = walker->AddComponent<Rigidbody2D>();
    rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    rb->SetFreezeRotation(true);
    walker->AddComponent<Listener>();
    bodies.push_back(rb);
  }
  long long step = 0;
  auto walk = [&] {
    for (int i = 0; i < kBodies; ++i) bodies[static_cast<size_t>(i)]->SetVelocity({WalkSpeed(step, i), bodies[static_cast<size_t>(i)]->Velocity().y});
    world.Step();
    ++step;
  };
  for (int i = 0; i < kWarmSteps; ++i) walk();
  long long before = bench::Allocations();
  for (auto _ : state) walk();
  state.counters["allocs_per_step"] = double(bench::Allocations() - before) / double(state.iterations());
  state.counters["contacts"] = static_cast<double>(World::Current().Service<Physics2DWorld>().Contacts().PairCount());
}
BENCHMARK(BM_StageStep_Tessel);

void BM_StageStep_RawBox2D(benchmark::State& state) {
  b2World world({0, -9.81f});
  b2PolygonShape tileShape, zoneShape, walkerShape;
  tileShape.SetAsBox(0.5f, 0.5f);
  zoneShape.SetAsBox(1, 1);
  walkerShape.SetAsBox(0.4f, 0.4f);
  for (int i = 0; i < kTiles; ++i) {
    b2BodyDef def;
    def.position.Set(TileX(i), 0);
    world.CreateBody(&def)->CreateFixture(&tileShape, 0);
  }
  for (int i = 0; i < kTriggers; ++i) {
    b2BodyDef def;
    def.position.Set(TriggerX(i), 1.5f);
    b2FixtureDef fixture;
    fixture.shape = &zoneShape;
    fixture.isSensor = true;
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
  std::vector<b2Body*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(BodyX(i), 1.5f);
    def.allowSleep = false;
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &walkerShape;
    fixture.density = 1 / 0.64f;  // 1 kg, as the host's default mass
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
  long long step = 0;
  auto walk = [&] {
    for (int i = 0; i < kBodies; ++i) {
      b2Body* b = bodies[static_cast<size_t>(i)];
      b->SetLinearVelocity({WalkSpeed(step, i), b->GetLinearVelocity().y});
    }
    world.Step(kStep, 8, 3);
    ++step;
  };
  for (int i = 0; i < kWarmSteps; ++i) walk();
  for (auto _ : state) walk();
  int touching = 0;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
  state.counters["contacts"] = touching;
}
BENCHMARK(BM_StageStep_RawBox2D);

}  // namespace

BENCHMARK_MAIN();
