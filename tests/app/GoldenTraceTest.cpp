// A scripted run of a small scene that touches most of the frame loop (creation hooks, a button clicked by
// path and by a tap, routines and delayed calls, random draws, physics contacts, deferred destruction, an
// additive scene) is pinned by the hash of its whole trace. Any change to what the host does, or in which
// frame, shows here; when such a change is intended, the failure prints the new value and the trace.

#include "app/Runner.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "platform/Random.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// Spawns a crate at a random height when asked, and logs what happens to it.
class Spawner : public MonoBehaviour {
  TESSEL_COMPONENT(Spawner, MonoBehaviour)

 public:
  void Awake() override { Log::Info("spawner awake"); }
  void Start() override {
    Log::Infof("spawner start frame={}", Time::FrameCount());
    StartCoroutine(Waves());
    InvokeRepeating("Tick", 0.25f, 0.5f);
  }
  void Spawn() {
    GameObject* crate = GameObject::Create(fmt::format("Crate{}", count_++));
    crate->transform()->SetPosition({platform::Random::Range(-2.0f, 2.0f), platform::Random::Range(2.0f, 4.0f), 0});
    crate->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    crate->AddComponent<Rigidbody2D>();
  }
  void Tick() { Log::Infof("tick {} roll={}", Time::FrameCount(), platform::Random::Range(0, 100)); }

 private:
  Routine Waves() {
    co_await WaitForSeconds{0.4f};
    Spawn();
    co_await WaitForSeconds{0.3f};
    Spawn();
    SceneManager::LoadScene("GoldenTraceSide", LoadSceneMode::Additive);
    co_await WaitForSeconds{1.0f};
    CancelInvoke("Tick");
    Log::Info("waves done");
  }
  int count_ = 0;
};
TESSEL_REGISTER(Spawner, { c.Method("Tick", &Spawner::Tick); })

// The floor's sensor: logs each crate that lands and removes it after its third landing overall.
class Sensor : public MonoBehaviour {
  TESSEL_COMPONENT(Sensor, MonoBehaviour)

 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    Log::Infof("landed {}", other.gameObject()->Name());
    if (++landings_ == 3) Destroy(other.gameObject());
  }

 private:
  int landings_ = 0;
};
TESSEL_REGISTER(Sensor)

void BuildMain(Scene&) {
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  GameObject* spawnerObject = GameObject::Create("Spawner");
  Spawner* spawner = spawnerObject->AddComponent<Spawner>();
  Button* spawn = UIBuilder::MakeButton("ButtonSpawn", canvas->transform(), {540, 300});
  spawn->onClick().AddListener([spawner] { spawner->Spawn(); });
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -1, 0});
  floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* sensor = GameObject::Create("Sensor", floor->transform());
  sensor->transform()->SetLocalPosition({0, 0.6f, 0});
  auto* zone = sensor->AddComponent<BoxCollider2D>();
  zone->SetSize({20, 0.4f});
  zone->SetIsTrigger(true);
  sensor->AddComponent<Sensor>();
}
const SceneRegistration kMainScene("GoldenTrace", -1, &BuildMain);
const SceneRegistration kSideScene("GoldenTraceSide", -1, [](Scene&) {
  GameObject* side = GameObject::Create("Side");
  Destroy(side, 0.5f);
});

TEST(GoldenTrace, AScriptedRunWithAFixedSeedGivesItsPinnedTrace) {
  tessel::test::TempFolder folder;
  std::ofstream(folder / "script.txt") << "wait 10f\n"
                                          "click Canvas/ButtonSpawn\n"
                                          "wait 0.5s\n"
                                          "tap 540 300\n"
                                          "wait 1.5s\n"
                                          "tap 100 1500   # nothing there\n";
  app::RunOptions options;
  options.scene = "GoldenTrace";
  options.dataDir = (folder / "data").string();
  options.scriptPath = (folder / "script.txt").string();
  options.seed = 20240611;
  options.tracePath = (folder / "trace").string();
  ASSERT_EQ(app::RunPlay(options), 0);
  const std::string trace = tessel::test::ReadText(options.tracePath);

  // The run did what the hash stands for.
  for (const char* fragment : {"ui click Canvas/ButtonSpawn", "log info landed Crate3", "log info waves done",
                               "scene load GoldenTraceSide", "object destroy \"Crate"}) {
    EXPECT_NE(trace.find(fragment), std::string::npos) << fragment << "\n" << trace;
  }
  const std::uint64_t hash = tessel::test::TraceHash(trace);
  EXPECT_EQ(hash, 0xa03c7ffd00bf3700ull) << std::hex << "actual 0x" << hash << "\n" << trace;
}

}  // namespace
