// The host's frame loop against a bare loop over the same update functions: 2,000 objects with one
// updating component each. Read as a ratio: BM_Frame_Tessel / BM_Frame_Bare should stay under 1.3, and a
// steady-state frame allocates nothing (the allocs_per_frame counter).

#include "engine/Engine.h"

#include "bench/support/SteadyFrames.h"

#include <benchmark/benchmark.h>


namespace {

class Spinner : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Spinner, engine::MonoBehaviour)

 public:
  void Update() override { Spin(); }
  // A small, realistic amount of per-frame work: integrate an angle and a position.
  void Spin() {
    angle_ += speed_ * 0.016f;
    if (angle_ > 360.0f) angle_ -= 360.0f;
    x_ += 0.001f * angle_;
  }
  float x_ = 0, angle_ = 0, speed_ = 90;
};
TESSEL_REGISTER(Spinner)

constexpr int kObjects = 2000;

void BM_Frame_Tessel(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  bench::StepSteadyFrames(world, state);
}
BENCHMARK(BM_Frame_Tessel);

void BM_Frame_Bare(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Component*> components;
  for (int i = 0; i < kObjects; ++i) components.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
  for (auto _ : state) {
    for (engine::Component* c : components) c->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame_Bare);

}  // namespace

BENCHMARK_MAIN();
