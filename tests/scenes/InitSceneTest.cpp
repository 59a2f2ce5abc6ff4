// The boot scene: what a launch of the built-in content sets up, in the order it must.

#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::manager::SaveManager;
using app::manager::SoundManager;

class InitSceneTest : public SaveFixture {};

// The boot scene carries the save manager, so a first launch writes the pair and the next one reads it.
TEST_F(InitSceneTest, WritesThePairOnAFirstLaunchAndLoadsItOnTheNext) {
  std::vector<std::string> trace;
  engine::Trace::SetSink([&](const engine::TraceEvent& e) {
    if (e.kind == "save") trace.emplace_back(e.fields);
  });
  NewWorld();
  engine::SceneManager::LoadSceneAsync("Init");
  world_->Step();
  ASSERT_NE(SaveManager::Instance(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(Data("game.bin")));
  EXPECT_TRUE(std::filesystem::exists(Data("system.bin")));
  SaveManager::Instance()->Game().Coin = 808;
  SaveManager::Instance()->Save();

  NewWorld();
  engine::SceneManager::LoadSceneAsync("Init");
  world_->Step();
  engine::Trace::SetSink(nullptr);
  EXPECT_EQ(SaveManager::Instance()->Game().Coin, 808);
  EXPECT_EQ(trace, (std::vector<std::string>{"write bytes=1024", "load ok", "write bytes=65536", "load ok"}));
}

// The boot scene wakes the save manager before the sound manager, so the saved switches apply.
TEST_F(InitSceneTest, WakesTheSoundManagerAfterTheSaveHasLoaded) {
  auto launch = [&] {
    world_.reset();
    world_ = std::make_unique<engine::World>(0.25);
    engine::AudioClip::Register("se_decide", 0.5f);
  };
  launch();
  engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  SaveManager::Instance()->Config().IsSe = false;
  SaveManager::Instance()->Save();
  launch();
  engine::SceneManager::LoadScene("Init");
  world_->Step();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsDisableSe());
  EXPECT_EQ(sound->PlaySe(SoundManager::Se::Decide), -1);
  EXPECT_NE(tessel::utility::TimeScaler::Instance(), nullptr);
  EXPECT_TRUE(tessel::utility::TextData::IsInstancing());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

// The boot scene's pause keeper is its own scene data: it goes with the boot scene.
TEST_F(InitSceneTest, ItsPauseKeeperDoesNotOutliveIt) {
  const engine::ScopedScene quiet("AfterBoot", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
  world_ = std::make_unique<engine::World>();
  engine::SceneManager::LoadScene("Init");
  world_->StepFrames(2);
  ASSERT_NE(tessel::utility::TimeScaler::Instance(), nullptr);
  engine::SceneManager::LoadScene("AfterBoot");
  world_->StepFrames(2);
  EXPECT_EQ(tessel::utility::TimeScaler::Instance(), nullptr);
}

}  // namespace
}  // namespace tessel::test
