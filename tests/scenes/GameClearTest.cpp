// The clear popup in small stage scenes built in code over a fresh save, stepped frame by frame: the
// timeline from the goal to the Next button with its one save, what the result stores and releases, the
// next stage by the table, the gift progress and the gift, the review prompt, the ways out (Next, home,
// retry during play and from the popup) with one reload a tap, the roulette and the shop.

#include "scenes/GameClearPopup.h"

#include "scenes/StageHud.h"

#include "core/Changer.h"
#include "core/DontDestroy.h"
#include "core/IObservableDefault.h"
#include "core/SaveManager.h"
#include "core/Tag.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/FixedClock.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StrengthRewardDataManager.h"
#include "publisher/ad/adstir/AdVideo.h"
#include "publisher/sdk/ScriptedPublisherSdk.h"
#include "stage/Stage.h"
#include "stage/player/Player.h"
#include "stage/presenter/GameClear.h"
#include "stage/presenter/Hub.h"
#include "stage/presenter/SceneReload.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/StageProbes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::player::Player;
using app::action::presenter::GameClear;
using app::action::presenter::Hub;
using app::manager::DataManager;
using app::manager::SaveManager;
using app::scene::Stage;
using Level = Stage::Level;
using publisher::sdk::ScriptedPublisherSdk;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// Stage numbers differ from their rows' places, so a mix-up of number and index shows.
const std::vector<data::DataStage::OrderData> kTable = {
    {.StageNo = 5, .Level = Level::DEBUG, .LevelNo = 1},      {.StageNo = 10, .Level = Level::EASY, .LevelNo = 1},
    {.StageNo = 11, .Level = Level::EASY, .LevelNo = 2},      {.StageNo = 12, .Level = Level::EASY, .LevelNo = 3},
    {.StageNo = 13, .Level = Level::EASY, .LevelNo = 4},      {.StageNo = 14, .Level = Level::EASY, .LevelNo = 5},
    {.StageNo = 20, .Level = Level::NORMAL, .LevelNo = 1},    {.StageNo = 21, .Level = Level::NORMAL, .LevelNo = 2},
    {.StageNo = 30, .Level = Level::NIGHTMARE, .LevelNo = 1}, {.StageNo = 31, .Level = Level::NIGHTMARE, .LevelNo = 2},
};
// The StageNo column of kTable in the same order. SetUp builds one scene for each entry, so a row
// added to the table needs its number here before a test can enter that stage.
const int kStages[] = {5, 10, 11, 12, 13, 14, 20, 21, 30, 31};

// The scene the home button leads to; Enter also passes through it to get a stage built afresh.
constexpr const char* kHome = "Top_D";

// Runs the stage scenes under a fake SDK, a fixed clock and settings held in memory. Tests call
// Enter, then Goal, then RunUntil, and read the result from the popup, the save and the trace.
// Goal restarts the clock, so times after it count from the goal.
class GameClearTest : public SaveFixture {
 protected:
  void SetUp() override {
    // Keeps four kinds of engine trace as lines such as "1.00 save write" and drops the rest. The
    // sink holds this fixture's pointer, so TearDown has to take it out again.
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      const std::string kind(e.kind);
      if (kind == "save" || kind == "popup" || kind == "stack" || kind == "analytics") {
        trace.push_back(Stamp(e.time) + " " + kind + " " + std::string(e.fields));
      }
    });
    Launch();
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    platform::Clock::SetInstance(
        std::make_unique<platform::FixedClock>(*platform::DateTime::FromParts(2024, 3, 14, 4, 5, 9), 9 * 3600));
    // Installed before the analytics and ad managers are initialised below; the pointer is kept so
    // that tests can script the outcome of a video.
    sdk = &ScriptedPublisherSdk::Install();
    MakeSceneManager();
    // Tests switch scenes with single changes, which drop the scene before; DontDestroy keeps the
    // popup manager across them. The ads and text objects are kept for the same reason.
    MakePopupManager()->gameObject()->AddComponent<utility::DontDestroy>();
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    ads->AddComponent<ad::adstir::AdVideo>();
    engine::DontDestroyOnLoad(ads);
    engine::GameObject* texts = engine::GameObject::Create("TextData");
    // Inactive until its JSON is set, so the component does not wake up without its texts.
    texts->SetActive(false);
    texts->AddComponent<utility::TextData>()->_Json = R"({"Text": {"RewardGold": "{0} coins", "RewardGold_jp": "{0}コイン",
      "RewardStrength": "{0} hearts", "RewardStrength_jp": "ハート{0}個", "RewardSkin": "A new skin", "RewardSkin_jp": "新しいスキン"}})";
    engine::DontDestroyOnLoad(texts);
    texts->SetActive(true);
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->_DataStageLittle.Order = kTable;
    // Two skins are enough: the default one, and the one whose sprite "Skin/27" the gift test
    // expects for a Skin reward of value 27.
    data->_DataShop.Order = {{.Type = data::DataShop::Type::Default, .IdleSprite = engine::Sprite::Get("Skin/Default")},
                             {.Type = data::DataShop::Type::TrackcarMan, .IdleSprite = engine::Sprite::Get("Skin/27")}};
    world_->Step();  // the data manager's first frame makes that table the active one
    PelagoAnalyticsManager::Instance()->Init();
    PelagoAdManager::Instance()->Init();
    world_->StepSeconds(4.5);  // the ad manager's boot loads
    for (int stageNo : kStages) AddStage(stageNo);
    // Adds the plain scene only when nothing is registered under that name, so a real home scene
    // takes precedence.
    if (!engine::SceneRegistry::Has(kHome)) homeScene.Add(kHome);
    // Notes the request to show a popup as its own "show" line, apart from the engine's "popup
    // open" line. In a clear the request comes first.
    subscription = app::manager::UIManager::Instance()->StreamPopup.Subscribe(
        [this](const core::PopupSystem::Item& item) { trace.push_back(Stamp(engine::Time::TimeAsDouble()) + " show " + item.Param0()); });
    // Drops what the boot has traced, so that it does not enter a test's counts.
    trace.clear();
  }
  void TearDown() override {
    // The order matters: the subscription goes while the UI manager still exists, then the world,
    // and only then is the log read, so errors logged during the world's destruction also fail the
    // test. The sink is removed last because destruction may still trace.
    subscription.Dispose();
    world_.reset();
    for (const engine::LogLine& line : capture_.Lines()) {
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
    engine::Trace::SetSink(nullptr);
  }

  // Seconds since t0, rounded to two decimals. At 60 frames a second, frame 60 gives "1.00" and
  // frame 61, at 1.0167 s, gives "1.02", so neighbouring frames can be told apart.
  static std::string Stamp(double time) { return fmt::format("{:.2f}", time - t0); }

  // A stage scene "Stage{n}" as the game builds one: controller, HUD (home with a Changer, retry with the
  // reload component) on the stage canvas, the clear popup there, a camera, a pause keeper and a player.
  void AddStage(int stageNo) {
    // The lambda runs when the scene is loaded, so a reload builds new objects. It captures
    // nothing and hands the controller no stage number; only the scene's name differs from stage
    // to stage.
    scenes.push_back(std::make_unique<engine::ScopedScene>(fmt::format("Stage{}", stageNo), [](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("Stage");
      root->SetTag("Stage");
      auto* stage = root->AddComponent<Stage>();
      // One colour entry for each stage level, whichever level the entered stage has.
      for (Level level : app::scene::kStageLevels) stage->_LevelColor.push_back({level, engine::Color::White()});
      engine::GameObject::Create("TimeScaler", root->transform())->AddComponent<utility::TimeScaler>();
      auto* camera = engine::GameObject::Create("Main Camera", root->transform())->AddComponent<engine::Camera>();
      camera->gameObject()->SetTag("MainCamera");
      scenes::StageHud::Parts hud = scenes::StageHud::Add(*root->transform());
      // The popup sits on the HUD's canvas and is given the HUD's home button, which it takes over
      // when it opens.
      scenes::GameClearPopup::Build(hud.canvas->transform(), hud.home);
      // Centred at y -0.5 with height 1, so the top of the ground is at y 0, below the player
      // placed at y 0.5.
      engine::BoxCollider2D* ground = MakeStageBox("Ground", {0, -0.5f}, {200, 1});
      ground->gameObject()->SetTag("Ground");
      engine::Rigidbody2D* body = MakePlayer({0, 0.5f});
      auto* player = body->gameObject()->AddComponent<Player>();
      // Built in code, the player has no scene data to fill its references, so they are set by
      // hand.
      player->_Rigid = body;
      player->_Coll = body->GetComponent<engine::Collider2D>();
      player->_SpriteRenderer = body->gameObject()->AddComponent<engine::SpriteRenderer>();
    }));
  }

  // Loads "Stage{n}" alone and runs until its scene controller has started; the clock starts there.
  void Enter(int stageNo) {
    app::manager::SceneManager* stack = app::manager::SceneManager::Instance();
    const std::string name = fmt::format("Stage{}", stageNo);
    if (stack->ActiveName() == name) {  // a change to the scene shown would only go back to it
      // Leaves for the home scene first and gives that change 60 frames, so the change back below
      // loads the stage again instead of finding it already shown.
      stack->Change(kHome, true);
      world_->StepFrames(60);
    }
    stack->Change(name, true);
    // All three are needed: the change has ended, a live controller exists, and it reports the
    // wanted number, which rules out the controller of the stage being left.
    auto entered = [&] { return !stack->IsChanging() && Find<Stage>() && Find<Stage>()->StageNo() == stageNo; };
    // Bounded at 240 frames, so a change that never finishes fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 240 && !entered(); ++i) world_->Step();
    ASSERT_TRUE(entered());
    ASSERT_NE(Find<GameClear>(), nullptr);
    t0 = engine::Time::TimeAsDouble();
    trace.clear();
  }
  // The goal: the player clears, as touching the goal does.
  void Goal() {
    // Restarts the clock before the clear, so that "1.00" in a later line means one second after
    // the goal.
    t0 = engine::Time::TimeAsDouble();
    Find<Player>()->InitClear();
  }
  // Steps until `seconds` after the clock's start.
  void RunUntil(double seconds) {
    while (engine::Time::TimeAsDouble() - t0 < seconds - 1e-6) world_->Step();
  }
  // Returns the first live object of the type, or null. Objects already marked for destruction are
  // skipped, since around a scene change the old stage's objects can still be listed beside the
  // new ones.
  template <class T>
  static T* Find() {
    for (T* t : engine::FindObjectsOfType<T>()) {
      if (!t->IsDestroyPending()) return t;
    }
    return nullptr;
  }
  // Dereferences without a check, so it needs a loaded stage: call Enter first. The reference goes
  // stale at the next scene change or reload.
  static GameClear& Popup() { return *Find<GameClear>(); }
  static Hub& Hud() { return *Find<Hub>(); }
  // Indexed by stage number, not by the row in kTable: stage 11 is entry 11 although it stands in
  // the third row. A number past the end throws.
  static SaveManager::StageData& Slot(int stageNo) {
    return SaveManager::Instance()->Game().Stage.at(static_cast<size_t>(stageNo));
  }
  // False for null as well, so an expectation of "not active" also passes when the object does not
  // exist.
  static bool Active(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  template <class T>
  static bool Active(const engine::Ref<T>& c) {
    return c && c->gameObject()->ActiveInHierarchy();
  }
  // A tap as the player makes it: nothing when the button or a canvas group above it takes no input.
  static bool Tap(engine::Button* button) { return button->Press(); }
  // The button's listeners run whatever the input state, as two taps within one frame would reach them.
  static void Click(engine::Button* button) { button->onClick().Invoke(); }
  // Matches a plain substring and keeps the order of arrival. The text must be specific enough:
  // "stack change Stage1" would match Stage10 to Stage14, which is why callers add the mode, as in
  // "Stage12 single".
  Lines Traced(const std::string& what) const {
    Lines out;
    for (const std::string& line : trace) {
      if (line.find(what) != std::string::npos) out.push_back(line);
    }
    return out;
  }
  int Count(const std::string& what) const { return static_cast<int>(Traced(what).size()); }
  // The stage's canvas group, which every way out turns off.
  static engine::CanvasGroup* StageCanvas() {
    return engine::GameObject::FindWithTag(app::Tag::Canvas::Root)->GetComponent<engine::CanvasGroup>();
  }

  engine::LogCapture capture_;
  ScriptedPublisherSdk* sdk = nullptr;
  Lines trace;
  // Static because Stamp is static. It keeps its value from one test to the next until Enter or
  // Goal sets it.
  static inline double t0 = 0;
  rx::Disposable subscription;
  // Owns the stage scenes for the length of the test. TearDown resets the world first, so they are
  // released when no loaded stage is left.
  std::vector<std::unique_ptr<engine::ScopedScene>> scenes;
  StackScenes homeScene;  // a plain home scene until the game has its own
};

// ---- the timeline of a clear ----------------------------------------------------------------------------

TEST_F(GameClearTest, AClearOpensAfterOneSecondSavesOnceAndShowsNextOneAndAHalfSecondsLater) {
  Enter(11);
  Popup().OnStream().Subscribe([this](rx::Unit) {
    trace.push_back(Stamp(engine::Time::TimeAsDouble()) + " stream");
  }).AddTo(&Popup());
  Goal();
  bool nextShown = false;
  double nextAt = -1;
  // Steps by hand instead of calling RunUntil, to catch the very frame in which Next first becomes
  // active.
  while (engine::Time::TimeAsDouble() - t0 < 3.0) {
    world_->Step();
    if (!nextShown && Active(Popup()._BtnNext)) {
      nextShown = true;
      nextAt = engine::Time::TimeAsDouble() - t0;
    }
    // With frames 1/60 s apart, a window of 0.01 s around 1.2 s picks just one frame, the 72nd. By
    // then the popup is open but Next must still be hidden.
    if (std::abs(engine::Time::TimeAsDouble() - t0 - 1.2) < 0.01) {
      EXPECT_FALSE(Active(Popup()._BtnNext));
    }
  }
  // 1 s until the popup opens plus 1.5 s until Next, allowing one frame either way.
  EXPECT_NEAR(nextAt, 2.5, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(Active(Popup()._BtnShare));
  // The popup opens at 1 s; everything up to the stream item happens inside that frame, with one save.
  Lines opening;
  for (const std::string& line : trace) {
    // Scene stack lines are left out, so the list below holds only what the clear itself shows,
    // logs and saves.
    if (line.find(" stack ") == std::string::npos) opening.push_back(line);
  }
  // ElementsAre takes these lines in this order and no others, so a second save or a repeated
  // event fails here. The save comes after the analytics and before the stream item, so whoever
  // listens to OnStream finds the result already written. Stage 11 is EASY 2, hence "level_1_2"
  // and "0002".
  EXPECT_THAT(opening, ElementsAre(
      HasSubstr("1.00 show GameClear"), HasSubstr("1.00 popup open GameClear"),
      HasSubstr("1.00 analytics ga design(\"event:RewardRoulette_BtnShow\")"),
      HasSubstr("1.00 analytics pelago event(\"Ad\", \"RewardRoulette\", \"BtnShow\""),
      HasSubstr("1.00 analytics ga design(\"Ad:RewardRoulette:BtnShow\")"),
      HasSubstr("1.00 analytics ga design(\"event:level_1_2_success\")"),
      HasSubstr("1.00 analytics ga design(\"event:level_1_2_finish\")"),
      HasSubstr("1.00 analytics pelago event(\"User_Processes\", \"level_1_2\", \"finish\""),
      HasSubstr("1.00 analytics ga design(\"User_Processes:level_1_2:finish\")"),
      HasSubstr("1.00 analytics pelago event(\"User_Processes\", \"level_1_2\", \"success\""),
      HasSubstr("1.00 analytics ga design(\"User_Processes:level_1_2:success\")"),
      HasSubstr("1.00 analytics pelago event(\"All_Levels_Finish\""),
      HasSubstr("1.00 analytics ga progression(2, \"EASY\", \"0002\", \"Level_Progress\")"),
      HasSubstr("1.00 save write"), HasSubstr("1.00 stream")))
      << testing::PrintToString(trace);
}

TEST_F(GameClearTest, StageScriptsFindThePopupAndItsButtonsByTag) {
  Enter(11);
  GameClear& popup = Popup();
  engine::GameObject* root = engine::GameObject::FindWithTag(app::Tag::GameClear::Root);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<core::IObservableDefault>(), &popup);
  // The Back tag belongs to the HUD's home button, not to a button made for the popup.
  EXPECT_EQ(engine::GameObject::FindWithTag(app::Tag::GameClear::Back), Hud()._BtnHome->gameObject());
  // The tagged object carries the component, while the visuals are its child "Root". Only the
  // child is hidden before the clear, so scripts can find the popup and subscribe in time.
  engine::Transform* visuals = root->transform()->Find("Root");
  ASSERT_NE(visuals, nullptr);
  EXPECT_FALSE(visuals->gameObject()->ActiveSelf()) << "hidden until the clear";
  EXPECT_NE(visuals->Find("Window"), nullptr);
  Goal();
  RunUntil(1.1);
  EXPECT_TRUE(visuals->gameObject()->ActiveSelf());
  // Next turns active at 2.5 s, so its tag is looked up only after that.
  RunUntil(2.6);
  EXPECT_EQ(engine::GameObject::FindWithTag(app::Tag::GameClear::Next), popup._BtnNext->gameObject());
}

// ---- what a clear stores ----------------------------------------------------------------------------------

TEST_F(GameClearTest, TheResultIsSavedWithTheCheckPointResetAndTheNextThreeStagesReleased) {
  Enter(11);
  // Starts with values the clear has to change: a check point to reset and one stored coin, 0, to
  // be joined with coins 1 and 2 collected in this run, giving 0, 1, 2.
  Slot(11).CheckPointNo = 2;
  Slot(11).StarCoin = {0};
  Find<Stage>()->GetStarCoin() = {1, 2};
  MarlowUtilsTools::HasAchiveSavePointNo = 2;
  MarlowUtilsTools::hasGetHintThisLevel = true;
  Goal();
  RunUntil(1.1);
  EXPECT_EQ(Count("save write"), 1);
  EXPECT_EQ(Count("ga progression"), 1) << "the first clear completes the progression";
  // The hint flag set above adds this extra trio of events to the normal success events.
  EXPECT_THAT(Traced("success_hint"), ElementsAre(HasSubstr("ga design(\"event:level_1_2_success_hint\")"),
                                                  HasSubstr("pelago event(\"User_Processes\", \"level_1_2\", \"success_hint\""),
                                                  HasSubstr("ga design(\"User_Processes:level_1_2:success_hint\")")));
  EXPECT_EQ(*MarlowUtilsTools::HasAchiveSavePointNo, 0);
  EXPECT_FALSE(*MarlowUtilsTools::hasGetHintThisLevel);
  EXPECT_EQ(platform::SettingsStore::Instance().GetInt("EasyStageClearNo_2", 0), 1);

  // What the next launch reads back from the files.
  Launch();
  SaveManager::GameData& game = SaveManager::Instance()->Game();
  EXPECT_EQ(game.StartPlayStageNo, 12);
  const SaveManager::StageData& slot = game.Stage.at(11);
  EXPECT_TRUE(slot.IsClear);
  EXPECT_TRUE(slot.IsRelease);
  EXPECT_EQ(slot.CheckPointNo, 0);
  EXPECT_THAT(slot.StarCoin, ElementsAre(0, 1, 2));
  for (int stageNo : {12, 13, 14}) EXPECT_TRUE(game.Stage.at(static_cast<size_t>(stageNo)).IsRelease) << stageNo;
  // Stage 20 is the fourth row after stage 11. Only the next three rows, 12, 13 and 14, are
  // released.
  EXPECT_FALSE(game.Stage.at(20).IsRelease);
}

TEST_F(GameClearTest, TheTableGivesTheNextStageAndTheStagesToRelease) {
  // One cleared stage with what the popup must work out from kTable. The release list holds up to
  // three rows after the stage, and may cross into another level: after 14 come 20, 21 and 30.
  struct Case {
    int stageNo;
    int nextStageNo;
    Level nextLevel;
    int nextLevelNo;
    bool nextInteractable;
    std::vector<int> release;
  };
  const Case kCases[] = {
      {11, 12, Level::EASY, 3, true, {12, 13, 14}},       // within a level
      {14, 20, Level::NORMAL, 1, true, {20, 21, 30}},     // the last of a level: the next level's first
      {21, 0, Level::HARD, 1, true, {30, 31}},            // a level without stages: no Next to go to
      {30, 31, Level::NIGHTMARE, 2, true, {31}},          // near the table's end: only the rows after it
      {31, 10, Level::EASY, 1, false, {}},                // the last NIGHTMARE: EASY 1, but Next is disabled
      {5, 5, Level::DEBUG, 1, true, {}},                  // DEBUG stays DEBUG and releases nothing
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stageNo);
    Enter(c.stageNo);
    GameClear& popup = Popup();
    // Read before the goal: the popup has worked out its target and release list by the time the
    // stage has started.
    EXPECT_EQ(popup.NextStageNo(), c.nextStageNo);
    EXPECT_EQ(popup.NextLevel(), c.nextLevel);
    EXPECT_EQ(popup.NextLevelNo(), c.nextLevelNo);
    EXPECT_EQ(popup._BtnNext->Interactable(), c.nextInteractable);
    EXPECT_EQ(popup.ReleaseList(), c.release);
    Goal();
    RunUntil(2.6);
    // Without a next stage the start stays on the one just cleared: stage 21 has next number 0, so
    // 21 is expected. Stage 31 does store 10, although its Next button is disabled.
    const int expectedStart = c.nextStageNo > 0 ? c.nextStageNo : c.stageNo;
    EXPECT_EQ(SaveManager::Instance()->Game().StartPlayStageNo, expectedStart);
    // A Next that leads nowhere (no stage, or disabled) changes no scene.
    Tap(popup._BtnNext.Get());
    world_->StepFrames(2);
    // Both conditions count: stage 21 has an enabled button but no stage to go to, and stage 31
    // has a stage number but a disabled button.
    const bool goes = c.nextStageNo > 0 && c.nextInteractable;
    EXPECT_EQ(Count(fmt::format("stack change Stage{} single", c.nextStageNo)), goes ? 1 : 0);
  }
}

// ---- the gift progress ----------------------------------------------------------------------------------

TEST_F(GameClearTest, ARepeatClearMovesNoProgressAndCompletesNoProgression) {
  // Marks the stage as cleared and its success as already reported before entering, so this clear
  // counts as a repeat in the save and in the settings.
  Slot(11).IsClear = true;
  platform::SettingsStore::Instance().SetInt("level_1_2_success", 1);
  StrengthRewardDataManager::Instance()->SetPassLevelsValue(3);
  Enter(11);
  Goal();
  RunUntil(2.0);
  GameClear& popup = Popup();
  EXPECT_EQ(StrengthRewardDataManager::Instance()->PassLevelsValue(), 3);
  // Three of five passes, 3 / 5 = 0.6. A first clear would have moved the bar on to 0.8.
  EXPECT_FLOAT_EQ(popup.progressBar->Value(), 0.6f);
  EXPECT_TRUE(Active(popup.rewardBigX));
  EXPECT_TRUE(Active(popup.rewardSmallX));
  EXPECT_FALSE(Active(popup.rewardBig));
  EXPECT_FALSE(Active(popup.bigRewardFx));
  EXPECT_EQ(Count("ga progression"), 0);
  EXPECT_EQ(Count("save write"), 1) << "the result is saved again";
}

TEST_F(GameClearTest, TheFifthFirstClearFillsTheBarInPointSixSecondsThenOffersTheGift) {
  *StaticOnlineParams::strengthRewardContentStr = R"({"rewards": [{"count": 1, "type": "Gold", "value": 200}]})";
  // Four passes are stored, so the bar starts at 4 / 5 = 0.8 and this first clear is the fifth,
  // which fills it.
  StrengthRewardDataManager::Instance()->SetPassLevelsValue(4);
  Enter(11);
  Goal();
  RunUntil(1.0);
  GameClear& popup = Popup();
  EXPECT_FLOAT_EQ(popup.progressBar->Value(), 0.8f);
  // Halfway through the fill, which runs from 1.0 s to 1.6 s, so the value must lie strictly
  // between the two ends and the gift must not show yet.
  RunUntil(1.3);
  EXPECT_GT(popup.progressBar->Value(), 0.8f);
  EXPECT_LT(popup.progressBar->Value(), 1.0f);
  EXPECT_FALSE(Active(popup.bigRewardFx));
  // Just past 1.0 + 0.6 s, when the bar is full and the gift appears.
  RunUntil(1.62);
  EXPECT_FLOAT_EQ(popup.progressBar->Value(), 1.0f);
  ASSERT_TRUE(Active(popup.bigRewardFx));
  EXPECT_TRUE(Active(popup.coinObj));
  EXPECT_FALSE(Active(popup.strengthObj));
  EXPECT_TRUE(Active(popup.rewardBig));
  EXPECT_FALSE(Active(popup.rewardBigX));
  EXPECT_EQ(popup.rewardTipsText->GetText(), "200 coins");

  const int coins = SaveManager::Instance()->Game().Coin;
  // Drops the save made by the clear itself, so the count below covers only the one made for the
  // gift.
  trace.clear();
  Click(popup.getBigRewardBtn.Get());
  EXPECT_FALSE(Active(popup.bigRewardFx));
  EXPECT_EQ(SaveManager::Instance()->Game().Coin, coins + 200);
  EXPECT_EQ(Count("save write"), 1) << "the gift is saved as it is granted";
  EXPECT_THAT(Traced("physical"), ElementsAre(HasSubstr("pelago event(\"User_Action\", \"physical\", \"success_1\""),
                                              HasSubstr("ga design(\"User_Action:physical:success_1\")")));
}

// A heart gift and a skin gift, on different stages so that both are first clears. The coin gift
// is covered by the test of the fifth clear.
TEST_F(GameClearTest, TheGiftPictureFollowsTheGiftsKind) {
  struct Case {
    int stageNo;
    const char* rewards;
    bool coin, heart, skin;
    std::string tips;
    const char* sprite;  // the skin picture's sprite
  };
  const Case kCases[] = {
      {11, R"({"rewards": [{"count": 1, "type": "Physical", "value": 3}]})", false, true, false, "3 hearts", ""},
      {12, R"({"rewards": [{"count": 1, "type": "Skin", "value": 27}]})", false, false, true, "A new skin", "Skin/27"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rewards);
    *StaticOnlineParams::strengthRewardContentStr = c.rewards;
    // The reward manager keeps its parsed gifts across stages. Emptying the dictionary and
    // lowering the flag makes it read this case's JSON instead of offering the previous gift.
    StrengthRewardDataManager::Instance()->rewardDic.clear();
    StrengthRewardDataManager::Instance()->hasParseSucc = false;
    // Set again for each case, so that the coming clear is the fifth one.
    StrengthRewardDataManager::Instance()->SetPassLevelsValue(4);
    Enter(c.stageNo);
    Goal();
    RunUntil(1.7);
    GameClear& popup = Popup();
    ASSERT_TRUE(Active(popup.bigRewardFx));
    EXPECT_EQ(Active(popup.coinObj), c.coin);
    EXPECT_EQ(Active(popup.strengthObj), c.heart);
    EXPECT_EQ(Active(popup.skinObj), c.skin);
    EXPECT_EQ(popup.rewardTipsText->GetText(), c.tips);
    if (c.skin) {
      EXPECT_EQ(popup.skinObj->GetSprite()->Name(), c.sprite);
    }
  }
}

// ---- the review prompt ----------------------------------------------------------------------------------

TEST_F(GameClearTest, OnlyTheFirstClearOfEasyFiveAsksForAReviewOnALaterFrame) {
  // Stage 13 is EASY 4, whose first clear must neither ask nor set the flag.
  Enter(13);
  Goal();
  RunUntil(1.5);
  EXPECT_EQ(Count("show Review"), 0);
  EXPECT_FALSE(SaveManager::Instance()->Config().IsReview);
  // Stage 14, EASY 5, is cleared twice. The first visit asks once; on the second the stage is
  // already cleared and IsReview is set. Enter empties the trace, so the count covers a single
  // visit.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Enter(14);
    Goal();
    RunUntil(1.2);
    EXPECT_EQ(Count("show Review"), visit == 0 ? 1 : 0);
    if (visit == 0) {
      // The popup opens at 1.00, and 1.02 is the next frame, 61 / 60 s after the goal.
      EXPECT_THAT(Traced("show Review"), ElementsAre(HasSubstr("1.02 show Review")));
    }
    EXPECT_TRUE(SaveManager::Instance()->Config().IsReview);
  }
}

// ---- ways out -------------------------------------------------------------------------------------------

TEST_F(GameClearTest, NextGoesToTheNextStageOnceAndStopsTheStagesInput) {
  Enter(11);
  // Set to a value other than 0, so the reset by Next can be seen.
  MarlowUtilsTools::failCountN = 7;
  Goal();
  RunUntil(2.6);
  utility::TimeScaler::Pause();  // as a video over the popup would
  trace.clear();
  // Two clicks in one frame, with listeners called directly. Turning off the canvas group cannot
  // stop the second, so the popup itself has to ignore it.
  Click(Popup()._BtnNext.Get());
  Click(Popup()._BtnNext.Get());
  EXPECT_FALSE(StageCanvas()->Interactable());
  EXPECT_EQ(*MarlowUtilsTools::failCountN, 0);
  // Logged for level_1_3, the stage being entered, and not for level_1_2, the one just cleared.
  EXPECT_THAT(Traced("AllUser"), ElementsAre(HasSubstr("ga design(\"event:AllUser_level_1_3\")"),
                                             HasSubstr("pelago event(\"User_Processes\", \"level_1_3\", \"AllUser\""),
                                             HasSubstr("ga design(\"User_Processes:level_1_3:AllUser\")")));
  world_->StepFrames(60);
  EXPECT_EQ(Count("stack change Stage12 single"), 1);
  EXPECT_EQ(Find<Stage>()->StageNo(), 12);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "no pause outlives the stage";
  // Checks the pause count as well as the time scale: a count left over from the old stage would
  // upset the next pause and resume.
  EXPECT_EQ(utility::TimeScaler::Count(), 0);
}

TEST_F(GameClearTest, HomeLeavesOnceThroughThePopupAndTheHudChangerNoLonger) {
  Enter(11);
  // Before the clear the HUD's own button changes scenes.
  ASSERT_FALSE(Hud()._BtnHome->GetComponent<app::scene::Changer>()->_Disposable().IsDisposed());
  Goal();
  RunUntil(1.1);
  // Opening the popup ends the Changer's subscription. If both listened, one tap on home would ask
  // for two scene changes.
  EXPECT_TRUE(Hud()._BtnHome->GetComponent<app::scene::Changer>()->_Disposable().IsDisposed());
  // The same button object is moved under the popup and lined up with the shop button's height, so
  // references to it and its tag stay good.
  EXPECT_EQ(Hud()._BtnHome->transform()->Parent(), Popup().transform());
  EXPECT_FLOAT_EQ(Hud()._BtnHome->transform()->Position().y, Popup()._BtnShop->transform()->Position().y);
  trace.clear();
  Click(Hud()._BtnHome.Get());
  Click(Hud()._BtnHome.Get());
  EXPECT_FALSE(StageCanvas()->Interactable());
  // Two clicks must log this set once; ElementsAre would fail on a second round.
  EXPECT_THAT(Traced("analytics"),
              ElementsAre(HasSubstr("ga design(\"event:RewardRoulettestart_BtnShow\")"),
                          HasSubstr("pelago event(\"Ad\", \"RewardRoulettestart\", \"BtnShow\""),
                          HasSubstr("ga design(\"Ad:RewardRoulettestart:BtnShow\")"),
                          HasSubstr("pelago event(\"User_Action\", \"Home\", \"click\""),
                          HasSubstr("ga design(\"User_Action:Home:click\")")));
  world_->StepFrames(60);
  EXPECT_EQ(Count("stack change Top_D single"), 1);
}

TEST_F(GameClearTest, ARetryTapReloadsTheStageOnceDuringPlayAndFromThePopup) {
  struct Case {
    const char* name;
    bool fromPopup;
    int retryCountAfter;  // presses toward the retry offer
    int retryClicksLogged;
  };
  const Case kCases[] = {
      {"during play", false, 2, 1},  // counts toward the offer and keeps the count
      {"from the popup", true, 0, 0},  // resets the count
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Enter(11);
    MarlowLogicManager* logic = MarlowLogicManager::Instance();
    // The offer is due at three presses. The count is cleared and one press is counted ahead, so
    // the retry during play brings it to 2, below the offer. Were the second click counted too, it
    // would reach 3.
    logic->RetryClickCountDefine = 3;
    logic->ClearRetryCountTimes();
    logic->Check2ShowRetryView();
    MarlowUtilsTools::failCountN = 3;
    if (c.fromPopup) {
      Goal();
      RunUntil(1.5);
    }
    // Leaves a pause standing, which the retry must lift at once, before the reload has happened.
    utility::TimeScaler::Pause();
    trace.clear();
    Click(Hud()._BtnRetry.Get());
    Click(Hud()._BtnRetry.Get());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(StageCanvas()->Interactable());
    EXPECT_EQ(logic->RetryCountTotal(), c.retryCountAfter);
    EXPECT_EQ(*MarlowUtilsTools::failCountN, 0);
    EXPECT_EQ(Count("\"stage\", \"retry\", \"click\""), c.retryClicksLogged);
    EXPECT_EQ(Count("event:level_1_2_retry"), 1);
    world_->StepFrames(60);
    // Exactly one reload although the listeners ran twice, both during play and from the popup.
    EXPECT_EQ(Count("stack reload Stage11"), 1);
    ASSERT_NE(Find<Stage>(), nullptr);
    // StageCanvas looks the canvas up by tag again, so this is the new stage's group and not the
    // one that was turned off.
    EXPECT_TRUE(StageCanvas()->Interactable()) << "the reloaded stage takes input again";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
  }
}

// ---- roulette and shop ----------------------------------------------------------------------------------

TEST_F(GameClearTest, TheFirstRouletteIsFreeAndLaterOnesTakeAVideo) {
  Enter(11);
  Goal();
  RunUntil(2.6);
  // While the free turn is unused, the button shows this sprite.
  EXPECT_EQ(Popup()._BtnRoulette->GetComponent<engine::Image>()->GetSprite(), Popup()._BtnRouletteSprite);
  trace.clear();
  Click(Popup()._BtnRoulette.Get());
  // The use of the free turn is recorded and saved at the tap itself, before the roulette scene is
  // loaded.
  EXPECT_TRUE(SaveManager::Instance()->Config().IsRoulette);
  EXPECT_EQ(Count("save write"), 1);
  world_->StepFrames(60);
  EXPECT_EQ(Count("stack change Roulette additive"), 1);
  app::manager::SceneManager::Instance()->Change("Stage11", false);  // back from the roulette
  world_->StepFrames(60);

  // Makes a rewarded video available: with IsRoulette set, the next tap has to go through one
  // before the roulette opens.
  sdk->SetReady("BrinmoorRV", true);
  trace.clear();
  Click(Popup()._BtnRoulette.Get());
  world_->StepFrames(60);
  EXPECT_EQ(Count("pelago event(\"Ad\", \"RewardRoulette\", \"click\""), 1) << "the video was asked for";
  EXPECT_EQ(Count("stack change Roulette additive"), 1);
  app::manager::SceneManager::Instance()->Change("Stage11", false);
  world_->StepFrames(60);

  // A video not watched to the end opens no roulette.
  sdk->ScriptNextShow(ScriptedPublisherSdk::ShowOutcome::Cancelled);
  trace.clear();
  Click(Popup()._BtnRoulette.Get());
  world_->StepFrames(60);
  // Searched without the mode, so a roulette opened in either way would be caught.
  EXPECT_EQ(Count("stack change Roulette"), 0);
}

TEST_F(GameClearTest, TheShopIsAddedOnTopOfTheStage) {
  Enter(11);
  Goal();
  RunUntil(2.6);
  trace.clear();
  Click(Popup()._BtnShop.Get());
  // Hidden at the tap itself, before any frame of the scene change has run.
  EXPECT_FALSE(Active(Popup()._nativeBounds));
  world_->StepFrames(60);
  // Additive, unlike Next and home, which use a single change and so replace the stage.
  EXPECT_EQ(Count("stack change Shop additive"), 1);
  EXPECT_NE(Find<Stage>(), nullptr) << "the stage stays below the shop";
}

}  // namespace
}  // namespace tessel::test
