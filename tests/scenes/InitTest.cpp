// The boot controller: the fixed order of its set-up steps, the first launch's hand-out of the first EASY
// stage (saved before the stage is asked for), the home scene on every later launch, and a table without
// an EASY row.

#include "core/DontDestroy.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/ABTestManager.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/sdk/AdjustSdk.h"
#include "publisher/sdk/GameAnalyticsSdk.h"
#include "screens/Init.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/StackScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::manager::DataManager;
using app::manager::SaveManager;
using app::scene::StageLevel;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::pair<int, StageLevel>>;

// A store that calls `onSave` at every flush, so a test sees the state between the steps that write.
class FlushWatchingStore : public platform::MemorySettingsStore {
 public:
  std::function<void()> onSave;
  bool Save() override {
    if (onSave) onSave();
    return MemorySettingsStore::Save();
  }
};

class InitTest : public SaveFixture {
 protected:
  InitTest() {
    for (const char* name : {"Stage101", "Stage105", "Top_D"}) scenes.Add(name);
    // A boot scene with the managers Init uses and a stage table of the test's own.
    custom = std::make_unique<engine::ScopedScene>("CustomBoot", [this](engine::Scene&) {
      engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
      engine::GameObject* stack = engine::GameObject::Create("SceneManager");
      stack->AddComponent<app::manager::SceneManager>();
      stack->AddComponent<utility::DontDestroy>();
      auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
      for (auto [stageNo, level] : rows) {
        data::DataStage::OrderData row;
        row.StageNo = stageNo;
        row.Level = level;
        data->_DataStageAll.Order.push_back(row);
      }
      data->_DataStageLittle = data->_DataStageAll;
      engine::GameObject::Create("Init")->AddComponent<app::scene::Init>();
    });
  }
  ~InitTest() override { engine::Trace::SetSink(nullptr); }

  // A launch from `boot`, stepped until its route has settled.
  void Launch(const std::string& boot = "Init") {
    NewWorld();
    auto s = std::make_unique<FlushWatchingStore>();
    store = s.get();
    platform::SettingsStore::SetInstance(std::move(s));
    store->onSave = [this] { Snapshot(); };
    routed = false;
    lines.clear();
    snapshots.clear();
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      std::string line = std::string(e.kind) + " " + std::string(e.fields);
      if (line.starts_with("stack change ")) routed = true;
      if (e.kind == "save" || e.kind == "stack") lines.push_back(line);
      Snapshot();
    });
    log.reset();  // one capture at a time
    log = std::make_unique<engine::LogCapture>();
    MarlowUtilsTools::isCanShowBanner = true;  // so that the step that turns it off shows
    engine::SceneManager::LoadScene(boot);
    world_->StepFrames(40);
    engine::Trace::SetSink(nullptr);
  }

  // The boot's steps in their order, each with a sign that it has run.
  struct Step {
    const char* name;
    std::function<bool()> done;
  };
  std::vector<Step> Steps() {
    return {
        {"analytics", [] { return publisher::sdk::AdjustSdk::IsStarted(); }},
        {"banner off", [] { return !MarlowUtilsTools::isCanShowBanner; }},
        {"ads", [this] { return store->HasKey("Pelago_LAUNCH_COUNT"); }},
        // Analytics starts the SDK too; the step of its own is the second start.
        {"GameAnalytics", [] { return publisher::sdk::GameAnalyticsSdk::InitializeCount() >= 2; }},
        {"hearts", [this] { return store->HasKey("PassedLevels"); }},
        {"challenge", [this] { return store->HasKey("firstEnter_ChallengeActivityVersionKey"); }},
        {"entered", [] {
           auto* ab = engine::FindObjectOfType<ABTestManager>(true);
           return ab && ab->hasEnterGame;
         }},
        {"master data", [] {
           auto* data = DataManager::Instance();
           return data && data->_DataStage == &data->_DataStageAll;
         }},
        {"route", [this] { return routed; }},
    };
  }

  // Which steps have run, latched: a step counts as run from its first sign on.
  void Snapshot() {
    if (latched.size() != Steps().size()) latched.assign(Steps().size(), false);
    std::vector<Step> steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) latched[i] = latched[i] || steps[i].done();
    snapshots.push_back(latched);
  }

  int ErrorCount() const {
    int n = 0;
    for (const auto& line : log->Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }

  StackScenes scenes;
  std::unique_ptr<engine::ScopedScene> custom;
  Rows rows;
  FlushWatchingStore* store = nullptr;
  std::unique_ptr<engine::LogCapture> log;
  bool routed = false;
  Lines lines;
  std::vector<bool> latched;
  std::vector<std::vector<bool>> snapshots;
};

TEST_F(InitTest, RunsItsStepsInTheFixedOrder) {
  Launch();
  ASSERT_FALSE(snapshots.empty());
  const std::vector<Step> steps = Steps();
  std::vector<std::size_t> prefixes;
  for (const std::vector<bool>& done : snapshots) {
    // Whenever anything is traced or flushed, the steps that have run are the first ones of the list.
    std::size_t prefix = 0;
    while (prefix < done.size() && done[prefix]) ++prefix;
    for (std::size_t i = prefix; i < done.size(); ++i) {
      EXPECT_FALSE(done[i]) << steps[i].name << " ran before " << steps[prefix].name;
    }
    if (prefixes.empty() || prefixes.back() != prefix) prefixes.push_back(prefix);
  }
  EXPECT_EQ(prefixes.back(), steps.size());
  // Enough of the steps leave a sign between them for the order to show.
  EXPECT_GE(prefixes.size(), 5u);
}

TEST_F(InitTest, AFirstLaunchSavesTheMarkThenGoesToTheFirstStage) {
  Launch();
  EXPECT_EQ(MarlowUtilsTools::ToTopFlg.Get(), 2);
  EXPECT_EQ(MarlowUtilsTools::firstStageName.Get(), "Stage101");
  // The boot scene is never on the stack and goes with the stage.
  EXPECT_EQ(app::manager::SceneManager::Instance()->_SceneList(), Lines{"Stage101"});
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Init"));
  // The mark and the starting stage were written before the stage was asked for.
  auto change = std::find(lines.begin(), lines.end(), "stack change Stage101 single");
  ASSERT_NE(change, lines.end());
  ASSERT_NE(change, lines.begin());
  EXPECT_TRUE(std::prev(change)->starts_with("save write")) << *std::prev(change);
  EXPECT_EQ(ErrorCount(), 0);

  NewWorld();
  SaveManager& saved = AddManager();
  EXPECT_TRUE(saved.Config().IsOpning);
  EXPECT_EQ(saved.Game().StartPlayStageNo, 101);
}

TEST_F(InitTest, ALaterLaunchGoesHomeAndLeavesTheStartingStage) {
  Launch();
  SaveManager::Instance()->Game().StartPlayStageNo = 107;
  SaveManager::Instance()->Save();
  Launch();
  EXPECT_EQ(MarlowUtilsTools::ToTopFlg.Get(), 1);
  EXPECT_EQ(MarlowUtilsTools::firstStageName.Get(), "Stage101");  // untouched default
  EXPECT_EQ(app::manager::SceneManager::Instance()->_SceneList(), Lines{"Top_D"});
  EXPECT_EQ(SaveManager::Instance()->Game().StartPlayStageNo, 107);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "stack change Top_D single"), 1);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(InitTest, TheFirstStageIsTheFirstEasyRowInTableOrder) {
  struct Case {
    const char* name;
    Rows rows;
    const char* scene;
    int toTopFlg;
    bool isOpning;
    int errors;
  };
  const Case kCases[] = {
      {"EASY first", {{101, StageLevel::EASY}, {105, StageLevel::EASY}}, "Stage101", 2, true, 0},
      {"a NORMAL row ahead", {{201, StageLevel::NORMAL}, {105, StageLevel::EASY}, {101, StageLevel::EASY}},
       "Stage105", 2, true, 0},
      // Nothing to hand out: home, with the mark left unset for a table that has one.
      {"no EASY row", {{201, StageLevel::NORMAL}}, "Top_D", 1, false, 1},
  };
  for (const Case& c : kCases) {
    rows = c.rows;
    Launch("CustomBoot");
    ASSERT_NE(app::manager::SceneManager::Instance(), nullptr) << c.name;
    EXPECT_EQ(app::manager::SceneManager::Instance()->_SceneList(), Lines{c.scene}) << c.name;
    EXPECT_EQ(MarlowUtilsTools::ToTopFlg.Get(), c.toTopFlg) << c.name;
    EXPECT_EQ(SaveManager::Instance()->Config().IsOpning, c.isOpning) << c.name;
    EXPECT_EQ(ErrorCount(), c.errors) << c.name;
    std::filesystem::remove(Data("game.bin"));
    std::filesystem::remove(Data("system.bin"));
  }
}

}  // namespace
}  // namespace tessel::test
