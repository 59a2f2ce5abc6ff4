// The boot scene: what a launch of the built-in content sets up, in the order it must.

#include "core/SaveManager.h"
#include "platform/SettingsStore.h"
#include "publisher/DataManager.h"
#include "publisher/DecreaseHeartAni.h"
#include "publisher/NoEnoughStrengthView.h"
#include "publisher/StrengthGameLogic.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/SaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Each launch's first frame saves twice more: the shop records, then the released stages; the first
  // launch saves its first-launch mark too.
  EXPECT_EQ(trace, (std::vector<std::string>{"write bytes=1024", "load ok", "write bytes=65536", "write bytes=65536",
                                             "write bytes=65536", "write bytes=65536", "load ok",
                                             "write bytes=65536", "write bytes=65536"}));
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

// The boot scene's master data: the full table stands, its first three EASY stages are released and saved,
// and every built-in skin has its record, the first owned and worn.
TEST_F(InitSceneTest, StartsTheMasterDataWithTheFullTable) {
  NewWorld();
  engine::SceneManager::LoadScene("Init");
  world_->StepFrames(2);
  auto* data = app::manager::DataManager::Instance();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->_DataStage, &data->_DataStageAll);
  EXPECT_EQ(data->_DataStageAll.Order.size(), 40u);
  EXPECT_EQ(data->LevelDataStage(app::scene::StageLevel::EASY).front().StageNo, 101);
  EXPECT_EQ(data->_DataRoulette.Order.size(), 8u);

  NewWorld();  // what was released was saved
  engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  std::vector<int> released;
  const auto& stages = SaveManager::Instance()->Game().Stage;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (stages[i].IsRelease) released.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(released, (std::vector<int>{101, 102, 103}));
  const auto& shop = SaveManager::Instance()->Game().Shop;
  ASSERT_EQ(shop.size(), 5u);
  EXPECT_TRUE(shop[0].IsReleased && shop[0].IsSet);
  EXPECT_EQ(std::count_if(shop.begin(), shop.end(), [](const auto& s) { return s.IsReleased || s.IsSet; }), 1);
}

// The boot scene starts the hearts, which stay off: only the pass-level count is loaded, and the hearts
// views' templates are there for a build that turns them on.
TEST_F(InitSceneTest, StartsTheHeartsSwitchedOff) {
  NewWorld();
  engine::SceneManager::LoadScene("Init");
  world_->StepFrames(2);
  EXPECT_TRUE(platform::SettingsStore::Instance().HasKey("PassedLevels"));
  EXPECT_FALSE(platform::SettingsStore::Instance().HasKey("StrengthValue"));
  EXPECT_TRUE(StrengthGameLogic::Instance()->CheckStrengthValue());
  EXPECT_NE(engine::Resources::Load<NoEnoughStrengthView>("Pelago/NoEnoughStrengthView"), nullptr);
  EXPECT_NE(engine::Resources::Load<DecreaseHeartAni>("Pelago/DecreaseHeartAni"), nullptr);
}

// The boot scene's text table holds the texts the publisher's dialogs show, so none of them reads empty.
TEST_F(InitSceneTest, ItsTextTableHoldsTheDialogTexts) {
  world_ = std::make_unique<engine::World>();
  engine::SceneManager::LoadScene("Init");
  world_->StepFrames(2);
  for (const char* key : {"MoreStrength", "NoStrengthTitle", "AutoRestoreTime", "videoNotReadyTips",
                          "videoStrengthNotReadyTips", "videoNotCompleteTips", "Common_Ok"}) {
    EXPECT_FALSE(tessel::utility::TextData::Get(key).empty()) << key;
  }
}

}  // namespace
}  // namespace tessel::test
