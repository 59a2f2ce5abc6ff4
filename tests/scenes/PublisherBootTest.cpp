// The boot scene starts the publisher services with the null SDK of a plain run: no ads, no errors, the
// managers on their kept objects.

#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/ABTestManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/sdk/AdjustSdk.h"
#include "publisher/sdk/GameAnalyticsSdk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Points the data folder at a temporary directory, builds a world on an in-memory settings store,
// loads the scene "Init" for three frames and reads the outcome from the SDK flags, a text dump of
// the kept scene and the captured log. The inner block ends the world before the config values are
// cleared and before the folder object goes.
TEST(PublisherBootTest, TheBootSceneStartsThePublisherServices) {
  tessel::test::TempFolder folder;
  engine::Config::Set(engine::Config::kDataDir, folder.Path().string());
  {
    engine::World world;
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    // Capturing starts ahead of the load, so the loop at the end also covers lines logged by the
    // boot itself.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Init");
    world.StepFrames(3);
    EXPECT_TRUE(tessel::publisher::sdk::AdjustSdk::IsStarted());
    EXPECT_TRUE(tessel::publisher::sdk::GameAnalyticsSdk::IsInitialized());
    ABTestManager* ab = ABTestManager::Instance();
    EXPECT_TRUE(ab->hasEnterGame);
    std::string kept = engine::SceneDump::Write(*world.KeepAliveScene());
    EXPECT_NE(kept.find("ABTestManager (hidden)"), std::string::npos) << kept;
    EXPECT_NE(kept.find("PelagoAnalyticsManager tag"), std::string::npos) << kept;
    for (const auto& line : log.Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
      EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
  }
  engine::Config::ClearValues();
}

}  // namespace
