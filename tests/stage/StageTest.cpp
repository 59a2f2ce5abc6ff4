// The stage controller in small stage scenes built in code over a fresh save: what the scene name and the
// table give it, the first entry recorded once, the first frame's start events, check points and
// background, the HUD-tap flag, the coin label, the frame rate across scene changes, the star coins kept,
// and scenes that break its expectations.

#include "stage/Stage.h"

#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/ABTestManager.h"
#include "publisher/DataManager.h"
#include "publisher/sdk/GameAnalyticsSdk.h"
#include "rx/Triggers.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/StageProbes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::manager::DataManager;
using app::scene::Stage;
using Level = Stage::Level;
using publisher::sdk::GameAnalyticsSdk;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// The two colours differ in each of red, green and blue, so a background painted for the wrong
// level cannot pass.
constexpr engine::Color kEasyColor{0.1f, 0.2f, 0.3f, 1};
constexpr engine::Color kNormalColor{0.9f, 0.8f, 0.7f, 1};

// Builds the stage's own wiring once the controller and the standard objects exist.
using Wiring = std::function<void(Stage&, engine::Transform& root)>;

class StageTest : public SaveFixture {
 protected:
  void SetUp() override {
    // Counts the save writes by listening to the trace, so tests can tell a changed save in memory
    // from one that was written out. The sink captures this fixture and has to be removed in
    // TearDown.
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      if (e.kind == "save" && e.fields.starts_with("write")) ++saves;
    });
    ReceiverProbe::log = &log;
    Launch();
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    GameAnalyticsSdk::Initialize();
    MakeSceneManager();
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // Stage 7 has two rows that differ in level and number, so a lookup that took the last match
    // would give HARD 9 instead of NORMAL 2.
    data->_DataStageLittle.Order = {{.StageNo = 1, .Level = Level::EASY, .LevelNo = 1},
                                    {.StageNo = 7, .Level = Level::NORMAL, .LevelNo = 2},
                                    {.StageNo = 7, .Level = Level::HARD, .LevelNo = 9},  // only the first row counts
                                    {.StageNo = 12, .Level = Level::EASY, .LevelNo = 12}};
    world_->Step();  // the data manager's first frame makes that table the active one
    // An empty scene to go to when a test has to leave a stage.
    scenes.push_back(std::make_unique<engine::ScopedScene>(kHome, [](engine::Scene&) {}));
    // Writes made during the setup do not count towards a test's number.
    saves = 0;
  }
  void TearDown() override {
    // The world goes first, so that errors logged while its objects are destroyed are still found
    // by the loop below. The log pointer and the sink are reset after that, since both lead into
    // this fixture.
    world_.reset();
    for (const engine::LogLine& line : capture_.Lines()) {
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
    ReceiverProbe::log = nullptr;
    engine::Trace::SetSink(nullptr);
  }

  // Registers the scene `name` with a stage controller, its background, coin label and camera.
  void AddStage(const std::string& name, Wiring wiring = {}) {
    // The wiring is captured by value: the builder runs when the scene is loaded, after AddStage
    // has returned, and runs again on every reload.
    scenes.push_back(std::make_unique<engine::ScopedScene>(name, [wiring](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("Stage");
      root->SetTag("Stage");
      engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform());
      canvas->AddComponent<engine::Canvas>();
      engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
      engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
      auto* stage = root->AddComponent<Stage>();
      stage->_Bg = engine::GameObject::Create("Bg", canvas->transform())->AddComponent<engine::Image>();
      stage->_TextCoin = engine::GameObject::Create("Coin", canvas->transform())->AddComponent<engine::Text>();
      stage->_LevelColor = {{Level::EASY, kEasyColor}, {Level::NORMAL, kNormalColor}};
      // Runs after the default fields are set, so a test's wiring can replace them, and before the
      // first frame, in which the stage fires its start events.
      if (wiring) wiring(*stage, *root->transform());
    }));
  }

  // Loads the scene alone and runs its first frame.
  Stage* Enter(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    world_->Step();
    return Find();
  }
  static Stage* Find() {
    engine::GameObject* go = engine::GameObject::FindWithTag("Stage");
    return go ? go->GetComponent<Stage>() : nullptr;
  }
  // Looks the save up again on each call, so it can be used after another Launch. The result is a
  // reference, which lets a test edit the save in place.
  static app::manager::SaveManager::StageData& Slot(int stageNo) {
    return app::manager::SaveManager::Instance()->Game().Stage.at(static_cast<size_t>(stageNo));
  }
  // Joins the matching error lines into one text. Without a match it is empty, so a check for a
  // substring fails as it should.
  static std::string ErrorsMentioning(const engine::LogCapture& capture, const std::string& fragment) {
    std::string out;
    for (const engine::LogLine& line : capture.Lines()) {
      if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) out += line.text + "\n";
    }
    return out;
  }

  engine::LogCapture capture_;  // errors a test does not capture itself fail it
  Lines log;
  int saves = 0;
  static constexpr const char* kHome = "Home";
  // Keeps the registered scenes alive for the whole test, since a test may load the same one
  // several times.
  std::vector<std::unique_ptr<engine::ScopedScene>> scenes;
};

// A receiver under the stage root; inactive when asked.
engine::GameObject* Receiver(engine::Transform& root, const std::string& name, bool active = true) {
  return MakeReceiver(name, &root, active)->gameObject();
}

TEST_F(StageTest, TheSceneNameAndTheFirstTableRowGiveTheStageNumberAndLevel) {
  struct Case {
    std::string scene;
    int stageNo;
    Level level;
    int levelNo;
  };
  // Stage7 finds two rows and takes the first, NORMAL 2. Level7 ends in a number too but lacks the
  // expected name, so it becomes stage 1; that happens without an error, as TearDown would fail
  // the test on one.
  for (const Case& c : {Case{"Stage7", 7, Level::NORMAL, 2}, Case{"Stage12", 12, Level::EASY, 12},
                        Case{"Level7", 1, Level::EASY, 1}}) {
    SCOPED_TRACE(c.scene);
    AddStage(c.scene);
    Stage* stage = Enter(c.scene);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageNo(), c.stageNo);
    EXPECT_EQ(stage->LevelType(), c.level);
    EXPECT_EQ(stage->LevelNo(), c.levelNo);
    EXPECT_EQ(app::manager::SaveManager::Instance()->Game().StartPlayStageNo, c.stageNo);
  }
}

TEST_F(StageTest, TheFirstEntryIsRecordedAndSavedOnceAndALaterEntryOnlySetsTheStartingStage) {
  AddStage("Stage7");
  Enter("Stage7");
  // The event carries the level and level number of the table row, NORMAL and 2 padded to four
  // digits, not the stage number 7.
  EXPECT_THAT(GameAnalyticsSdk::Events(), ElementsAre("progression 1 NORMAL 0002 Level_Progress"));
  EXPECT_TRUE(Slot(7).IsEnter);
  EXPECT_EQ(saves, 1);

  engine::SceneManager::LoadScene(kHome);
  world_->Step();
  // Moves the starting stage away from 7, so that the check after the second entry proves it was
  // set again and not just left over.
  app::manager::SaveManager::Instance()->Game().StartPlayStageNo = 1;
  saves = 0;
  Enter("Stage7");
  EXPECT_EQ(GameAnalyticsSdk::Events().size(), 1u);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(app::manager::SaveManager::Instance()->Game().StartPlayStageNo, 7);

  // The flag reached the file: a new launch enters as a later entry.
  Launch();
  EXPECT_TRUE(Slot(7).IsEnter);
}

TEST_F(StageTest, StartEventsFireInOrderBeforeEveryCheckPointEntryOfTheSavedNumber) {
  struct Case {
    int saved;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {0, {"StartA:receive", "StartB:receive", "Zero:receive"}},
      {2,
       {"StartA:receive", "StartB:receive", "TwoA:receive", "ShownA:enable", "TwoB:receive", "ShownB:enable"}},
      {5, {"StartA:receive", "StartB:receive"}},
  };
  // The null entries in the lists below must be skipped without stopping the entries after them.
  AddStage("Stage7", [](Stage& stage, engine::Transform& root) {
    stage._StartAct = {Receiver(root, "StartA"), nullptr, Receiver(root, "StartB")};
    engine::GameObject* hidden = Receiver(root, "Hidden");
    // Two entries share number 2, and both run, in list order. Within an entry the actions are
    // sent before the active list is applied, so TwoA:receive comes ahead of ShownA:enable.
    stage._CheckPointList = {
        {._No = 0, ._Action = {Receiver(root, "Zero")}},
        {._No = 1, ._ActiveList = {{._TargetList = {hidden}, ._Value = false}}, ._Action = {Receiver(root, "One")}},
        {._No = 2,
         ._ActiveList = {{._TargetList = {Receiver(root, "ShownA", false), nullptr}, ._Value = true},
                         {._TargetList = {hidden}, ._Value = false}},
         ._Action = {Receiver(root, "TwoA")}},
        {._No = 2,
         ._ActiveList = {{._TargetList = {Receiver(root, "ShownB", false)}, ._Value = true}},
         ._Action = {nullptr, Receiver(root, "TwoB")}},
    };
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // Set before the scene is entered, because the check point is read in the first frame. Number
    // 5 has no entry, which leaves only the start events; number 2 does not replay entries 0 and
    // 1.
    Slot(7).CheckPointNo = c.saved;
    log.clear();
    Stage* stage = Enter("Stage7");
    ASSERT_NE(stage, nullptr);
    Lines fired;
    for (const std::string& line : log) {
      // Receivers built active log an enable line when the scene loads. Those are dropped; only
      // the enable lines of the Shown objects say something about the check points.
      if (line.ends_with(":receive") || line.starts_with("Shown")) fired.push_back(line);
    }
    EXPECT_EQ(fired, c.expected);
    engine::Transform* hidden = stage->transform()->Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    // Hidden starts active and is switched off by entry 1 and by the first entry numbered 2, so it
    // stays on for the saved numbers 0 and 5.
    EXPECT_EQ(hidden->gameObject()->ActiveSelf(), c.saved != 2);  // entry 1 never runs
  }
}

TEST_F(StageTest, TheBackgroundTakesTheColourOfTheStagesLevel) {
  AddStage("Stage7");
  AddStage("Stage12");
  EXPECT_EQ(Enter("Stage7")->_Bg->GetColor(), kNormalColor);
  EXPECT_EQ(Enter("Stage12")->_Bg->GetColor(), kEasyColor);
}

TEST_F(StageTest, TheHudTapFlagLastsUntilTheEndOfItsFrame) {
  AddStage("Stage7");
  Stage* stage = Enter("Stage7");
  std::vector<bool> seen;
  bool tap = false;
  // Reads the flag before and after the tap in each frame. The first frame gives false, then true;
  // by the second the flag has been cleared, so both readings are false.
  rx::UpdateAsObservable(stage).Subscribe([&](rx::Unit) {
    seen.push_back(stage->IsTapHud());
    if (tap) stage->SetIsTapHud(true);
    tap = false;
    seen.push_back(stage->IsTapHud());
  }).AddTo(stage);
  tap = true;
  world_->Step();
  world_->Step();
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(StageTest, TheCoinLabelShowsTheSavedCoinsAndFollowsThem) {
  AddStage("Stage7");
  app::manager::SaveManager::Instance()->Game().Coin = 340;
  Stage* stage = Enter("Stage7");
  world_->Step();
  EXPECT_EQ(stage->_TextCoin->GetText(), "340");
  // Only the saved value changes here and the stage is not told; the label has to pick it up
  // within the next frame.
  app::manager::SaveManager::Instance()->Game().Coin = 240;
  world_->Step();
  EXPECT_EQ(stage->_TextCoin->GetText(), "240");
}

TEST_F(StageTest, TheFrameRateIs60InAStageAnd30AfterItAcrossReloads) {
  AddStage("Stage7");
  Enter("Stage7");
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  Enter("Stage7");  // a reload: the old controller goes before the new one wakes
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  // The home scene sets no frame rate of its own, so the 30 comes from the stage being left.
  engine::SceneManager::LoadScene(kHome);
  world_->Step();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

TEST_F(StageTest, StarCoinsOfTheAttemptAreAppendedToTheSavedListWithoutSaving) {
  AddStage("Stage7");
  Stage* stage = Enter("Stage7");
  // One coin is already saved. An attempt without coins leaves the list at {2}; the attempt {0, 2}
  // then makes it {2, 0, 2}, so a coin collected again is stored twice, and the attempt's own list
  // is not emptied.
  Slot(7).StarCoin = {2};
  saves = 0;
  stage->SaveGetStarCoin();
  EXPECT_EQ(Slot(7).StarCoin, (std::vector<int>{2}));
  stage->GetStarCoin() = {0, 2};
  stage->SaveGetStarCoin();
  EXPECT_EQ(Slot(7).StarCoin, (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(stage->GetStarCoin(), (std::vector<int>{0, 2}));
  EXPECT_EQ(saves, 0);
}

TEST_F(StageTest, TheTutorialHandsAndPanelShowOnlyWithTheSwitchOnTheFirstTwoEasyStages) {
  struct Case {
    bool on;
    std::string scene;
    bool level1, level2, panel;
  };
  for (const char* name : {"Stage1", "Stage2", "Stage12"}) {
    AddStage(name, [](Stage& stage, engine::Transform& root) {
      stage.tutorialRightHand_Level1 = engine::GameObject::Create("Hand1", &root);
      stage.tutorialRightHand_Level2 = engine::GameObject::Create("Hand2", &root);
      stage.tutorialJumpHand = engine::GameObject::Create("Jump", &root);
    });
  }
  // The fixture's table has no row for stage 2, and entering a stage without one logs an error,
  // which would fail the test.
  DataManager::Instance()->_DataStageLittle.Order.push_back({.StageNo = 2, .Level = Level::EASY, .LevelNo = 2});
  // The order of the cases matters. The first, with the switch off, does not use up the panel; the
  // second shows it, and so the third no longer does. Stage2 still opens one after that, while
  // Stage12 is easy as well but shows nothing.
  const std::vector<Case> cases = {
      {false, "Stage1", false, false, false}, {true, "Stage1", true, false, true},
      {true, "Stage1", true, false, false},  // the panel shows once ever
      {true, "Stage2", false, true, true},    {true, "Stage12", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + (c.on ? " on" : " off"));
    ABTestManager::isShowTutorial = c.on;
    Stage* stage = Enter(c.scene);
    EXPECT_EQ(stage->tutorialRightHand_Level1->ActiveSelf(), c.level1);
    EXPECT_EQ(stage->tutorialRightHand_Level2->ActiveSelf(), c.level2);
    EXPECT_EQ(stage->tutorialJumpHand->ActiveSelf(), c.level2);
    EXPECT_EQ(TutorialPanelView::IsOpen(), c.panel);
    // Closes the panel, so that the next case sees only what its own entry opens.
    TutorialPanelView::Hide();
    world_->Step();
  }
}

TEST(StageLevels, AttributionNumbersAndTheLastLevel) {
  // The numbers are spelled out because they do not rise evenly: 0, 3, 5, 7, 8. They cannot be
  // worked out from the position of a level.
  EXPECT_EQ(Stage::AdbrixLevelNum(Level::DEBUG), 0);
  EXPECT_EQ(Stage::AdbrixLevelNum(Level::EASY), 3);
  EXPECT_EQ(Stage::AdbrixLevelNum(Level::NORMAL), 5);
  EXPECT_EQ(Stage::AdbrixLevelNum(Level::HARD), 7);
  EXPECT_EQ(Stage::AdbrixLevelNum(Level::NIGHTMARE), 8);
  EXPECT_EQ(Stage::MaxLevelNum(), 4);
  EXPECT_EQ(Stage::LastLevel(), Level::NIGHTMARE);
}

// Scenes that break the controller's expectations are logged, and the stage still runs.
TEST_F(StageTest, BrokenStageScenesAreLoggedAndSkipped) {
  struct Case {
    std::string scene;
    int stageNo;
    std::string error;
    bool recorded;  // the first entry and the starting stage are recorded
  };
  AddStage("Stage5x");
  AddStage("Stage8");  // not in the table
  AddStage("Stage600");
  AddStage("Stage-3");
  // A name without a usable number falls back to stage 1, and a stage missing from the table keeps
  // its number; both entries are still recorded. Numbers outside the saved slots, 600 and -3, are
  // kept by the controller but leave the save and the events alone.
  for (const Case& c : {Case{"Stage5x", 1, "holds no stage number", true}, Case{"Stage8", 8, "not in the active", true},
                        Case{"Stage600", 600, "past the", false}, Case{"Stage-3", -3, "past the", false}}) {
    SCOPED_TRACE(c.scene);
    // Takes the errors expected here, so that the fixture's own capture does not see them and fail
    // the test.
    engine::LogCapture capture;
    GameAnalyticsSdk::Initialize();
    const size_t events = GameAnalyticsSdk::Events().size();
    // A value that none of the cases would set, so an untouched field can be told from a recorded
    // one.
    app::manager::SaveManager::Instance()->Game().StartPlayStageNo = 99;
    Stage* stage = Enter(c.scene);
    ASSERT_NE(stage, nullptr);
    // Storing coins must also get through when the stage has no slot in the save, as with 600 and
    // -3.
    stage->GetStarCoin() = {1};
    stage->SaveGetStarCoin();
    EXPECT_EQ(stage->StageNo(), c.stageNo);
    EXPECT_THAT(ErrorsMentioning(capture, "Stage:"), HasSubstr(c.error));
    EXPECT_EQ(app::manager::SaveManager::Instance()->Game().StartPlayStageNo, c.recorded ? c.stageNo : 99);
    EXPECT_EQ(GameAnalyticsSdk::Events().size(), events + (c.recorded ? 1u : 0u));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  }
}

}  // namespace
}  // namespace tessel::test
