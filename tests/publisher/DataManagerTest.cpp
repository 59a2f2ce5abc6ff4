// The master data: the shop records seeded at the first frame, the table choice and the stages released by
// init(), and the start order that lets init()'s choice stand.

#include "publisher/DataManager.h"

#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/ABTestManager.h"
#include "tests/core/SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::manager::DataManager;
using app::scene::StageLevel;
using data::DataShop;
using data::DataStage;

// Checks how the master data turns into save data: shop records seeded in the first frame, and
// stages released by init(). Start() launches with tables a test fills in, and Table() and
// FiveSkins() build those tables. Released() and Records() then read the outcome back from the
// save manager, not from the data manager. Saved data carries over from one launch to the next
// within a test, which the relaunch test needs and the table of init() cases has to undo. The last
// tests cover start order within a frame and a second manager arriving with a scene load.
DataStage Table(std::vector<DataStage::OrderData> rows) {
  DataStage table;
  table.Order = std::move(rows);
  return table;
}

DataShop FiveSkins() {
  DataShop shop;
  // Free and paid skins are mixed because a price of 0 decides whether a new record starts
  // released. The records store the type's number, not the row's position: these five become 0, 2,
  // 9, 19 and 27.
  shop.Order = {{.Type = DataShop::Type::Default, .SetCoin = 0},
                {.Type = DataShop::Type::Diver, .SetCoin = 300},
                {.Type = DataShop::Type::Chick, .SetCoin = 0},
                {.Type = DataShop::Type::Ninja1, .SetCoin = 800},
                {.Type = DataShop::Type::TrackcarMan, .SetCoin = 1200}};
  return shop;
}

class DataManagerTest : public SaveFixture {
 protected:
  void SetUp() override {
    // Counts writes through the trace, so a test can tell how often the save was written without
    // looking at the file.
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      if (e.kind == "save" && e.fields.starts_with("write")) ++saves;
    });
  }
  // The sink holds a pointer to this fixture, so it must be removed before the fixture goes away.
  void TearDown() override { engine::Trace::SetSink(nullptr); }

  // A launch: save manager, then the data manager with `tables` applied, then one frame.
  DataManager& Start(const std::function<void(DataManager&)>& tables) {
    Launch();
    // Gives the launch empty settings, so values stored by an earlier launch can't influence it.
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // The tables must be filled before the step, since the first frame seeds the shop records from
    // them.
    tables(*manager);
    world_->Step();
    return *manager;
  }

  std::vector<int> Released() {
    std::vector<int> out;
    const auto& stages = SaveManager::Instance()->Game().Stage;
    for (std::size_t i = 0; i < stages.size(); ++i) {
      // The position in the save's stage list is the stage number itself, so {101, 102} means
      // stages 101 and 102.
      if (stages[i].IsRelease) out.push_back(static_cast<int>(i));
    }
    return out;
  }

  int saves = 0;
};

struct Shop {
  int Index;
  bool IsReleased;
  bool IsSet;
  // Lets whole lists be compared with EXPECT_EQ, the order of the records included.
  bool operator==(const Shop&) const = default;
};

std::vector<Shop> Records() {
  std::vector<Shop> out;
  for (const auto& s : app::manager::SaveManager::Instance()->Game().Shop) out.push_back({s.Index, s.IsReleased, s.IsSet});
  return out;
}

TEST_F(DataManagerTest, TheFirstFrameSetsTheShortTableAndSeedsOneRecordPerSkinAndSaves) {
  DataManager& data = Start([](DataManager& m) {
    m._DataStageLittle = Table({{.StageNo = 1, .Level = StageLevel::EASY, .LevelNo = 1}});
    m._DataShop = FiveSkins();
  });
  // The short table is the choice of the first frame; it holds until init() decides.
  EXPECT_EQ(data._DataStage, &data._DataStageLittle);
  EXPECT_EQ(Records(), (std::vector<Shop>{{0, true, true}, {2, false, false}, {9, true, false}, {19, false, false},
                                          {27, false, false}}));
  EXPECT_EQ(saves, 2);  // the first load's defaults, then the seeding
}

TEST_F(DataManagerTest, ALaterStartKeepsRecordsReleasesAFreedSkinAndAddsANewOne) {
  Start([](DataManager& m) { m._DataShop = FiveSkins(); });
  // These edits differ from what seeding would write: the default skin is no longer set, and the
  // 800-coin skin is owned and set. If a later start seeded again from scratch, both would be
  // lost.
  SaveManager::Instance()->Game().Shop[0].IsSet = false;
  SaveManager::Instance()->Game().Shop[3] = {.Index = 19, .IsReleased = true, .IsSet = true};
  // The next Start() launches again, so the edits have to be written out to be found there.
  SaveManager::Instance()->Save();

  Start([](DataManager& m) {
    m._DataShop = FiveSkins();
    m._DataShop.Order[1].SetCoin = 0;                                // Diver is free now
    m._DataShop.Order.push_back({.Type = DataShop::Type::Niuzai, .SetCoin = 0});  // a skin added later
  });
  // Diver, now at price 0, goes from locked to released. Ninja1 stays released and set although it
  // still costs 800, and the added skin gets its record at the end.
  EXPECT_EQ(Records(), (std::vector<Shop>{{0, true, false}, {2, true, false}, {9, true, false}, {19, true, true},
                                          {27, false, false}, {10002, true, false}}));
}

TEST_F(DataManagerTest, InitChoosesTheTableAndReleasesTheFirstStagesOfTheLevelsTheRuleAllows) {
  // init() looks for level numbers 1 to 3 within a level. Stage 104 is number 4 and stays locked,
  // 150 loses to 102 for number 2, and 499 is released as number 3 although its level has no 1 or
  // 2. The DEBUG row, stage 7, isn't released even for group 1.
  const DataStage all = Table({
      {.StageNo = 7, .Level = StageLevel::DEBUG, .LevelNo = 1},
      {.StageNo = 101, .Level = StageLevel::EASY, .LevelNo = 1},
      {.StageNo = 201, .Level = StageLevel::NORMAL, .LevelNo = 1},
      {.StageNo = 102, .Level = StageLevel::EASY, .LevelNo = 2},
      {.StageNo = 150, .Level = StageLevel::EASY, .LevelNo = 2},  // a repeated number: the first row counts
      {.StageNo = 103, .Level = StageLevel::EASY, .LevelNo = 3},
      {.StageNo = 104, .Level = StageLevel::EASY, .LevelNo = 4},
      {.StageNo = 202, .Level = StageLevel::NORMAL, .LevelNo = 2},
      {.StageNo = 301, .Level = StageLevel::HARD, .LevelNo = 1},
      {.StageNo = 499, .Level = StageLevel::NIGHTMARE, .LevelNo = 3},
  });
  const DataStage little = Table({{.StageNo = 11, .Level = StageLevel::EASY, .LevelNo = 1},
                                  {.StageNo = 12, .Level = StageLevel::EASY, .LevelNo = 2}});
  struct Case {
    const char* name;
    bool tutorial;
    int group;
    bool shortTable;
    std::vector<int> released;
  };
  const Case cases[] = {
      {"default group", false, 5, false, {101, 102, 103}},
      {"group 1 releases every level", false, 1, false, {101, 102, 103, 201, 202, 301, 499}},
      {"tutorial: the short table with two EASY rows", true, 5, true, {11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager& data = Start([&](DataManager& m) {
      m._DataStageAll = all;
      m._DataStageLittle = little;
    });
    for (auto& stage : SaveManager::Instance()->Game().Stage) stage.IsRelease = false;  // the earlier cases' saves
    // Set after the launch and just before init(), so it is init() that has to read them.
    ABTestManager::isShowTutorial = c.tutorial;
    ABTestManager::UIABTest_GroupId = c.group;
    const int before = saves;
    data.init();
    EXPECT_EQ(data._DataStage, c.shortTable ? &data._DataStageLittle : &data._DataStageAll);
    EXPECT_EQ(Released(), c.released);
    // A second call must give the same result. Both calls write the save once, hence before + 2.
    data.init();
    EXPECT_EQ(Released(), c.released);
    EXPECT_EQ(saves, before + 2);
  }
}

TEST_F(DataManagerTest, InitNeverLocksAStageAndSkipsAStageWithoutASaveSlot) {
  engine::LogCapture log;
  DataManager& data = Start([](DataManager& m) {
    m._DataStageAll = Table({{.StageNo = 600, .Level = StageLevel::EASY, .LevelNo = 1},
                             {.StageNo = 102, .Level = StageLevel::EASY, .LevelNo = 2}});
  });
  // Stage 300 is in neither table, so if it is still released afterwards, init() only adds
  // releases and does not clear others.
  SaveManager::Instance()->Game().Stage[300].IsRelease = true;
  data.init();
  // Stage 600 comes first in the table, so 102 being released shows that the skipped row doesn't
  // end the loop.
  EXPECT_EQ(Released(), (std::vector<int>{102, 300}));
  EXPECT_TRUE(log.Contains("stage 600 has no save slot"));
  // The row without a save slot still counts as part of its level; only its release is skipped.
  EXPECT_EQ(data.LevelDataStage(StageLevel::EASY).size(), 2u);
  EXPECT_TRUE(data.LevelDataStage(StageLevel::HARD).empty());
}

// A boot step placed ahead of the data manager in the same scene still gets the last word.
class BootProbe : public engine::MonoBehaviour {
  TESSEL_COMPONENT(BootProbe, engine::MonoBehaviour)
 public:
  void Start() override { DataManager::Instance()->init(); }
};
TESSEL_REGISTER(BootProbe)

TEST_F(DataManagerTest, TheDataManagersFirstFrameRunsBeforeTheBootStepSoInitsChoiceStands) {
  Launch();
  platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
  // Created before the data manager on purpose: if creation order decided, init() would run first
  // and the data manager's own first frame would then put the short table back.
  engine::GameObject::Create("Boot")->AddComponent<BootProbe>();
  auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  data->_DataStageAll = Table({{.StageNo = 101, .Level = StageLevel::EASY, .LevelNo = 1}});
  world_->Step();
  EXPECT_EQ(data->_DataStage, &data->_DataStageAll);
  EXPECT_EQ(Released(), (std::vector<int>{101}));
}

TEST_F(DataManagerTest, ALaterDuplicateDestroysItselfAndTheFirstIsKeptAcrossLoads) {
  // The scene brings its own data manager, as happens when a scene containing one is loaded again.
  const engine::ScopedScene next("DataManagerNext", [](engine::Scene&) {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  });
  DataManager& first = Start([](DataManager&) {});
  engine::SceneManager::LoadScene("DataManagerNext");
  // Gives the load and the duplicate's removal time to take effect before the managers are
  // counted.
  world_->StepFrames(2);
  EXPECT_EQ(DataManager::Instance(), &first);
  EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
}

}  // namespace
}  // namespace tessel::test
