// The game-over relay and the hint popup in small stage scenes built with GameOverPopups, over a fresh
// save and the scripted publisher SDK, stepped in virtual time: the relay loop and its failure count, the
// one offer and the online limit, the hint pages and what they cost, the HUD hint buttons and the
// pause-mode popup, and the ways out of the stage (retry, skip, save point).

#include "scenes/GameOverPopups.h"

#include "core/SaveManager.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/FixedClock.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/RetryCountView.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/ad/adstir/AdVideo.h"
#include "publisher/sdk/GameAnalyticsSdk.h"
#include "publisher/sdk/ScriptedPublisherSdk.h"
#include "scenes/StageHud.h"
#include "metagame/Roulette.h"
#include "stage/Stage.h"
#include "stage/player/Player.h"
#include "stage/presenter/GameOver.h"
#include "stage/presenter/Hint.h"
#include "stage/presenter/HintTemplate.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/StageProbes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::presenter::GameOver;
using app::action::presenter::Hint;
using app::action::presenter::HintTemplate;
using app::manager::DataManager;
using app::manager::UIManager;
using app::scene::Stage;
using Level = Stage::Level;
using publisher::sdk::ScriptedPublisherSdk;
using utility::TimeScaler;
using Outcome = ScriptedPublisherSdk::ShowOutcome;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// One frame at 60 steps per second, 1/60 s. Waits add it so that they end just past a deadline
// instead of exactly on it.
constexpr double kFrame = 1.0 / 60;
// Matches the second NORMAL row of the stage table. AddStage compares each stage number with this
// one to decide whether the scene gets a player.
constexpr int kPlayerStage = 4;

// The stage table: stage number, level, number within the level.
const std::vector<data::DataStage::OrderData> kTable = {
    {.StageNo = 1, .Level = Level::EASY, .LevelNo = 1},      {.StageNo = 2, .Level = Level::EASY, .LevelNo = 2},
    {.StageNo = 3, .Level = Level::NORMAL, .LevelNo = 1},    {.StageNo = 4, .Level = Level::NORMAL, .LevelNo = 2},
    {.StageNo = 5, .Level = Level::HARD, .LevelNo = 1},      {.StageNo = 6, .Level = Level::NIGHTMARE, .LevelNo = 1},
    {.StageNo = 7, .Level = Level::NIGHTMARE, .LevelNo = 2},
};

// Builds the boot-time managers by hand and registers seven stage scenes. A test then usually runs
// Enter, Die and CloseHint or Click, and reads the results from the popups, the save and the
// trace. The world belongs to the base class, so without the reset in TearDown it would outlive
// the members below, among them the log and the scene registrations.
class GameOverPopupsTest : public SaveFixture {
 protected:
  void SetUp() override {
    // The sink goes in before the world is made, so boot lines reach the trace too. Each entry is
    // the event's kind, a space and its fields, and the helpers below match on that prefix. The
    // lambda captures this, so TearDown has to remove it.
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      trace.push_back(std::string(e.kind) + " " + std::string(e.fields));
    });
    NewWorld();
    // Settings live in memory and start empty, so a switch written by one test, such as
    // canCostGold2ShowHintKey, does not reach the next.
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    // A fixed date keeps anything that depends on the day the same on every run. FromParts is
    // dereferenced without a check, so the parts must form a real date.
    platform::Clock::SetInstance(
        std::make_unique<platform::FixedClock>(*platform::DateTime::FromParts(2024, 3, 14, 4, 5, 9), 9 * 3600));
    sdk = &ScriptedPublisherSdk::Install();
    // The video is ready before the ad manager is initialised further down. Tests that need
    // another one call Video, which marks it ready again.
    sdk->SetReady("BrinmoorRV", true);
    publisher::sdk::GameAnalyticsSdk::Initialize();
    // The managers passed to Keep have to survive the scene loads that Enter performs; the stage
    // objects do not, and are built again at each load.
    Keep(&AddManager());
    Keep(MakeSceneManager());
    Keep(engine::GameObject::Create("UIManager")->AddComponent<UIManager>());
    engine::GameObject* texts = engine::GameObject::Create("TextData");
    // The object stays inactive until _Json is filled, so the component wakes with its table in
    // place. Activating it before the assignment would have it start without these texts.
    texts->SetActive(false);
    // Both the plain and the _jp keys carry the same words, so the result does not depend on which
    // of the two a lookup picks.
    texts->AddComponent<utility::TextData>()->_Json = R"({"Text": {"videoNotReadyTips": "not ready",
      "videoNotCompleteTips": "not complete", "videoNotReadyTips_jp": "not ready",
      "videoNotCompleteTips_jp": "not complete"}})";
    texts->SetActive(true);
    Keep(texts->GetComponent<utility::TextData>());
    Keep(engine::GameObject::Create("Ads")->AddComponent<ad::adstir::AdVideo>());
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // The table must be in place before the 4.5 s of stepping below, during which the data manager
    // takes it up.
    data->_DataStageLittle.Order = kTable;
    // The range has to match the stage table: a row without a registered scene could not be
    // entered or skipped to.
    for (int stageNo = 1; stageNo <= 7; ++stageNo) AddStage(stageNo);
    PelagoAnalyticsManager::Instance()->Init();
    PelagoAdManager::Instance()->Init();
    world_->StepSeconds(4.5);  // the ad manager's boot loads; the data manager's table
  }
  // The world goes first, while the log and the sink are still alive, so an error logged during
  // its destruction also fails the test.
  void TearDown() override {
    world_.reset();
    for (const engine::LogLine& line : log.Lines()) {
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
    // The sink points into this fixture and must not be called once the fixture is gone.
    engine::Trace::SetSink(nullptr);
  }

  static void Keep(engine::Component* component) { engine::DontDestroyOnLoad(component->gameObject()); }

  // Registers "Stage{n}": the controller, the stage HUD with the popups, and a camera; the popups' builder
  // adds the scene's pause keeper.
  // Stage 4 also holds a player, and its relay offers the revive button.
  void AddStage(int stageNo) {
    // Copied into the builder below by value, because the builder runs at each later load of the
    // scene, long after AddStage has returned.
    const bool withPlayer = stageNo == kPlayerStage;
    scenes.push_back(std::make_unique<engine::ScopedScene>(fmt::format("Stage{}", stageNo), [withPlayer](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("Stage");
      root->SetTag("Stage");
      // The HUD comes first because the popups at the end of the builder are attached to its
      // canvas and hub.
      const scenes::StageHud::Parts parts = scenes::StageHud::Add(*root->transform());
      engine::GameObject* camera = engine::GameObject::Create("Camera", root->transform());
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      auto* stage = root->AddComponent<Stage>();
      // Gives every stage level an entry with a default colour, so a lookup by level finds one
      // whichever row of the table the stage belongs to.
      for (Level level : app::scene::kStageLevels) stage->_LevelColor.push_back({level, {}});
      if (withPlayer) {
        engine::Rigidbody2D* body = MakePlayer({0, 0.5f});
        body->transform()->SetParent(root->transform());
        // The player's body and collider are wired by hand, both taken from the object MakePlayer
        // returned.
        auto* player = body->gameObject()->AddComponent<app::action::player::Player>();
        player->_Rigid = body;
        player->_Coll = body->GetComponent<engine::Collider2D>();
      }
      // The last argument turns the revive button on, so it is offered just on the stage that has
      // a player to revive.
      scenes::GameOverPopups::Add(parts.canvas->transform(), parts.hub->transform(), withPlayer);
    }));
  }
  // "Hint/Stage{n}" with `pictures` page pictures "page1", "page2", ...
  void AddTemplate(int stageNo, int pictures) {
    // The registration lasts as long as its entry in templates, and clearing that vector takes the
    // template away again. With pictures = 3 the pages are page1 to page3; with 0 the template
    // exists but its list is empty.
    templates.push_back(std::make_unique<engine::ScopedRegistration<engine::TemplateBuilder>>(
        engine::Resources::Builders(), fmt::format("Hint/Stage{}", stageNo), [pictures] {
          engine::GameObject* go = engine::GameObject::Create("HintTemplate");
          auto* pages = go->AddComponent<HintTemplate>();
          for (int i = 1; i <= pictures; ++i) pages->Sprite.push_back(engine::Sprite::Get(fmt::format("page{}", i)));
          return go;
        }));
  }

  // Loads the stage alone and runs its first frame.
  void Enter(int stageNo) {
    engine::SceneManager::LoadScene(fmt::format("Stage{}", stageNo));
    world_->Step();
    world_->Step();
    // Drops everything traced up to here, so counts begin with the stage's play. Tests that loop
    // over cases depend on it: each case's expected count of 1 covers that case alone.
    trace.clear();
  }
  // The player's death: "GameOver" opens one second later.
  void Die() {
    UIManager::Instance()->ShowGameOver(Find<Stage>());
    world_->StepSeconds(1.0 + kFrame);
  }
  // Closes the hint popup as a close button would; the relay reopens it when the fade has ended.
  void CloseHint() {
    // The wait is the 0.3 s fade plus two frames, which leaves room for the relay to open and hand
    // over to the hint again.
    Find<Hint>()->Close();
    world_->StepSeconds(0.3 + 2 * kFrame);
  }
  // Press works on hidden buttons too, so the checks make sure a player could really reach this
  // one. A failed ASSERT returns from Click but not from the calling test, which carries on.
  void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->ActiveInHierarchy()) << button->gameObject()->Name();
    button->Press();
    world_->StepSeconds(0.2);  // past the click throttle
  }
  // The next rewarded video is ready and ends with `outcome`.
  void Video(Outcome outcome = Outcome::Rewarded) {
    // Call this before the click that starts the show, since the scripted outcome belongs to the
    // next show.
    sdk->SetReady("BrinmoorRV", true);  // a show uses the loaded video up
    sdk->ScriptNextShow(outcome);
  }

  template <class T>
  static T* Find() {
    // Gives null when no such object exists, which the roulette test uses to see that the scene
    // has gone.
    return engine::FindObjectOfType<T>();
  }
  // Looks at the whole parent chain, so a button under a hidden panel counts as not shown. A null
  // reference counts as not shown as well.
  static bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject()->ActiveInHierarchy();
  }
  // Unlike the button overload, this reads the object's own flag and ignores hidden parents.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
  static bool Shown(engine::GameObject* object) { return object && object->ActiveSelf(); }
  // Which offer the hint popup shows: "save point", "free prize", "skip", or "" for none.
  static std::string Offer(const Hint& hint) {
    // The names are joined instead of returning the first match, so two offers at once give a text
    // such as "save pointskip" that equals no expected value.
    std::string offer;
    if (Shown(hint._BtnSavePoint)) offer += "save point";
    if (Shown(hint._BtnFreePrize)) offer += "free prize";
    if (Shown(hint._BtnSkip)) offer += "skip";
    return offer;
  }
  static std::string Picture(const Hint& hint) {
    // A missing sprite gives an empty name, so a comparison fails cleanly instead of dereferencing
    // null.
    const engine::Sprite* sprite = hint._ImageHint->GetSprite();
    return sprite ? sprite->Name() : "";
  }
  // Design events sent to GameAnalytics, in order (LogEvent and LogEventByPelago both reach it).
  Lines Events(std::string_view contains = "") const {
    Lines out;
    for (const std::string& line : trace) {
      if (line.starts_with("analytics ga design(") && line.find(contains) != std::string::npos) {
        // Strips the prefix and the closing bracket: analytics ga design("event:level_1_1_fail")
        // becomes "event:level_1_1_fail", quotes included. Logged searches with both quotes, so a
        // longer event name that merely begins the same is not counted.
        out.push_back(line.substr(std::string("analytics ga design(").size()));
        out.back().pop_back();
      }
    }
    return out;
  }
  // How many times LogEvent sent `name` to GameAnalytics.
  int Logged(const std::string& name) const { return static_cast<int>(Events("\"event:" + name + "\"").size()); }
  // Counts the writes since the trace was last cleared, by Enter or by the test itself.
  int Saves() const {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(),
                                          [](const std::string& l) { return l.starts_with("save write"); }));
  }
  int RouletteLoads() const {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(),
                                          [](const std::string& l) { return l.starts_with("scene load Roulette"); }));
  }
  // The stage number itself is the index, with no shift by one, and at() throws for a number
  // outside the list. The reference is to the live save, so tests also write through it.
  static app::manager::SaveManager::StageData& Slot(int stageNo) {
    return SaveManager::Instance()->Game().Stage.at(static_cast<size_t>(stageNo));
  }
  static int Coins() { return SaveManager::Instance()->Game().Coin; }
  // Changes the coins in memory without saving, so it adds nothing to Saves.
  static void SetCoins(int coins) { SaveManager::Instance()->Game().Coin = coins; }

  engine::LogCapture log;  // errors a test does not expect fail it
  // Filled by the sink from SetUp and cleared by Enter. Some tests clear it once more to leave out
  // what an opening logged.
  Lines trace;
  // Not owned here; it points at the instance that Install set up.
  ScriptedPublisherSdk* sdk = nullptr;
  std::vector<std::unique_ptr<engine::ScopedScene>> scenes;
  std::vector<std::unique_ptr<engine::ScopedRegistration<engine::TemplateBuilder>>> templates;
};

// ---- the relay loop ----

TEST_F(GameOverPopupsTest, EachGameOverOpeningHandsOverToTheHintAndEachHintCloseCountsAnotherFailure) {
  Enter(1);
  GameOver* relay = Find<GameOver>();
  Lines shown;
  // Subscribed before the death, so the first opening is recorded as well. AddTo ties the
  // subscription to the relay's lifetime.
  relay->OnStream().Subscribe([&shown](bool v) { shown.push_back(v ? "shown" : "hidden"); }).AddTo(relay);
  Die();
  Hint* hint = Find<Hint>();
  EXPECT_EQ(Hint::_Type(), Hint::Type::GameOver);
  EXPECT_TRUE(hint->IsShow());
  EXPECT_FALSE(relay->IsShow());
  EXPECT_TRUE(Shown(hint->failTitle));
  EXPECT_EQ(MarlowUtilsTools::failCountN, 1);
  EXPECT_EQ(GameOver::_ShowCount(), 1);
  // The offer, the locked page and the failure, in order.
  EXPECT_THAT(Events(), ElementsAre("\"event:RewardRoulettefail_BtnShow\"", "\"Ad:RewardRoulettefail:BtnShow\"",
                                    "\"event:RewardHintOnGameOver_BtnShow\"", "\"Ad:RewardHintOnGameOver:BtnShow\"",
                                    "\"event:level_1_1_fail\"", "\"event:level_1_1_finish\"",
                                    "\"User_Processes:level_1_1:finish\"", "\"User_Processes:level_1_1:fail\""));
  // The relay's IsShow is already false at this point, yet the last value on its stream is still
  // "shown": the two do not change together.
  EXPECT_THAT(shown, ElementsAre("hidden", "shown"));
  // The retry button comes 1 s after the interstitial's immediate answer.
  EXPECT_FALSE(Shown(hint->_BtnRetry));
  // 0.9 s is still short of the one second; the 0.15 s that follow bring the total to 1.05 s, just
  // past it.
  world_->StepSeconds(0.9);
  EXPECT_FALSE(Shown(hint->_BtnRetry));
  world_->StepSeconds(0.15);
  EXPECT_TRUE(Shown(hint->_BtnRetry));

  CloseHint();
  EXPECT_TRUE(hint->IsShow());
  EXPECT_FALSE(relay->IsShow());
  EXPECT_FALSE(Shown(hint->_BtnRetry));  // hidden again at the new opening
  EXPECT_EQ(MarlowUtilsTools::failCountN, 2);
  EXPECT_EQ(GameOver::_ShowCount(), 2);
  EXPECT_EQ(Logged("level_1_1_fail"), 2);
  EXPECT_EQ(Logged("All_Levels_Finish"), 0);  // the publisher's own log, not GameAnalytics
  EXPECT_THAT(shown, ElementsAre("hidden", "shown", "hidden", "shown"));
  // A hint opened by a game over holds no pause, unlike one opened from the HUD.
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameOverPopupsTest, TheOfferIsTheSavePointOrTheFreePrizeUntilTheOnlineLimitThenTheSkip) {
  struct Case {
    const char* name;
    int limit;
    int failsBefore;
    int savePoint;
    const char* offer;
    int failsAfter;
    const char* event;
  };
  // The failure is counted before the offer is chosen: with limit 50 and 49 failures before, the
  // count reaches 50, the skip appears and the count returns to 0. That row also has a save point
  // reached, which shows that the skip wins over it. With limit 3, two earlier failures are
  // enough.
  const Case kCases[] = {
      {"first failure", 50, 0, 0, "free prize", 1, "RewardRoulettefail_BtnShow"},
      {"a save point reached", 50, 0, 3, "save point", 1, "RewardSavePoint_BtnShow"},
      {"the 49th failure", 50, 48, 0, "free prize", 49, "RewardRoulettefail_BtnShow"},
      {"the 50th failure", 50, 49, 2, "skip", 0, "RewardvideoSkip_BtnShow"},
      {"a lower online limit", 3, 2, 0, "skip", 0, "RewardvideoSkip_BtnShow"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // These three are static and outlive a scene load, so each row sets all of them and inherits
    // nothing from the row before.
    StaticOnlineParams::FailCountNOnLine = c.limit;
    MarlowUtilsTools::failCountN = c.failsBefore;
    MarlowUtilsTools::HasAchiveSavePointNo = c.savePoint;
    Enter(1);
    Die();
    Hint* hint = Find<Hint>();
    EXPECT_EQ(Offer(*hint), c.offer);
    EXPECT_EQ(MarlowUtilsTools::failCountN, c.failsAfter);
    EXPECT_EQ(Logged(c.event), 1);
  }
}

TEST_F(GameOverPopupsTest, FiftyClosesInARowBringTheSkipAndStartTheCountAgain) {
  Enter(1);
  Die();
  Hint* hint = Find<Hint>();
  // Die was failure 1, so these 48 closes bring the count to 49 and the next close makes it 50.
  // The test does not set the online limit and relies on 50 being in force.
  for (int failure = 2; failure <= 49; ++failure) CloseHint();
  EXPECT_EQ(MarlowUtilsTools::failCountN, 49);
  EXPECT_EQ(Offer(*hint), "free prize");
  CloseHint();
  EXPECT_EQ(Offer(*hint), "skip");
  EXPECT_EQ(MarlowUtilsTools::failCountN, 0);
  CloseHint();
  EXPECT_EQ(Offer(*hint), "free prize");
  EXPECT_EQ(MarlowUtilsTools::failCountN, 1);
  // One death, 48 closes in the loop and two more after it: 1 + 48 + 2 = 51. The count that starts
  // again has no effect on the logging.
  EXPECT_EQ(Logged("level_1_1_fail"), 51);
}

TEST_F(GameOverPopupsTest, TheReviveButtonOfTheFirstOpeningRevivesThePlayerOnTheStage) {
  Enter(kPlayerStage);
  auto* player = Find<app::action::player::Player>();
  GameOver* relay = Find<GameOver>();
  // Dies through the player instead of calling Die, so the path from the player's death to the
  // popup is covered too. The wait is the same as in Die.
  player->SetActionDead();
  world_->StepSeconds(1.0 + kFrame);
  ASSERT_TRUE(Find<Hint>()->IsShow());
  // The relay's root is still fading out, with the revive button on it.
  ASSERT_TRUE(Shown(relay->_BtnRevive));
  // Pressed directly, with a single frame after it, because Click would let a further 0.2 s of the
  // fade pass before the checks.
  relay->_BtnRevive->Press();
  world_->Step();
  EXPECT_FALSE(player->IsDead());
  EXPECT_FALSE(relay->_BtnRevive->gameObject()->ActiveSelf());
  // Later openings do not offer it again.
  CloseHint();
  EXPECT_FALSE(relay->_BtnRevive->gameObject()->ActiveSelf());
  EXPECT_FALSE(relay->_BtnShare->gameObject()->ActiveSelf());
}

// ---- hint pages ----

TEST_F(GameOverPopupsTest, GameOverOpensOnTheFirstLockedPageAndCoinsUnlockItAndSaveAtOnce) {
  AddTemplate(1, 3);
  Enter(1);
  Die();
  Hint* hint = Find<Hint>();
  EXPECT_EQ(hint->_TextPage->GetText(), "1/3");
  EXPECT_EQ(Picture(*hint), "HintLock");
  EXPECT_TRUE(Shown(hint->_BtnRelease));
  EXPECT_TRUE(Shown(hint->_lockedHintFlg));
  EXPECT_EQ(hint->_BtnRelease->GetComponent<engine::Image>()->GetSprite()->Name(), "HintReleaseCoin");
  EXPECT_FALSE(Shown(hint->_BtnPrev));
  EXPECT_TRUE(Shown(hint->_BtnNext));
  EXPECT_EQ(hint->_TextReleaseCoin->GetText(), "-100");
  EXPECT_EQ(Logged("RewardHintOnGameOver_BtnShow"), 1);

  SetCoins(250);
  // Leaves the purchase as the one source of saves counted below. It also drops the event of the
  // opening on page 1, which is why the final count of that event is 2 and not 3.
  trace.clear();
  Click(hint->_BtnRelease.Get());
  EXPECT_EQ(Picture(*hint), "page1");
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(MarlowUtilsTools::hasGetHintThisLevel);
  EXPECT_FALSE(Shown(hint->_BtnRelease));

  // The next failure opens on page 2; with every page open, on page 1.
  CloseHint();
  EXPECT_EQ(hint->_TextPage->GetText(), "2/3");
  EXPECT_FALSE(MarlowUtilsTools::hasGetHintThisLevel);  // cleared at each game-over opening
  // The second purchase takes 150 coins down to 50, below the price of 100, which sets up the
  // switch to a video on the next page.
  Click(hint->_BtnRelease.Get());
  EXPECT_EQ(Picture(*hint), "page2");
  EXPECT_EQ(Coins(), 50);
  // At 50 coins the page costs a video.
  CloseHint();
  EXPECT_EQ(hint->_TextPage->GetText(), "3/3");
  EXPECT_EQ(hint->_BtnRelease->GetComponent<engine::Image>()->GetSprite()->Name(), "HintReleaseVideo");
  EXPECT_FALSE(hint->_TextReleaseCoin->gameObject()->ActiveSelf());
  Video(Outcome::Cancelled);
  Click(hint->_BtnRelease.Get());
  // The video's result arrives some frames after the click, so the picture is checked after a
  // short wait.
  world_->StepFrames(3);
  EXPECT_EQ(Picture(*hint), "HintLock");  // an unfinished video unlocks nothing
  Video(Outcome::Rewarded);
  Click(hint->_BtnRelease.Get());
  world_->StepFrames(3);
  EXPECT_EQ(Picture(*hint), "page3");
  EXPECT_EQ(Coins(), 50);
  CloseHint();
  EXPECT_EQ(hint->_TextPage->GetText(), "1/3");
  EXPECT_EQ(Picture(*hint), "page1");
  EXPECT_EQ(Logged("RewardHintOnGameOver_BtnShow"), 2);  // the openings on pages 2 and 3, still locked
}

TEST_F(GameOverPopupsTest, PagingShowsTheTabsAndButtonsOfEachPage) {
  AddTemplate(2, 3);
  Enter(2);
  Die();
  Hint* hint = Find<Hint>();
  struct Step {
    const char* action;
    const char* text;
    bool prev, next;
    int selectedTab;
  };
  // The first row checks the opening state without any action. A "next" on the last page and a
  // "prev" on the first must leave the page where it is, and so must choosing the tab that is
  // already selected.
  const Step kSteps[] = {
      {"", "1/3", false, true, 0},   {"next", "2/3", true, true, 1}, {"next", "3/3", true, false, 2},
      {"next", "3/3", true, false, 2}, {"tab0", "1/3", false, true, 0}, {"tab0", "1/3", false, true, 0},
      {"prev", "1/3", false, true, 0}, {"tab2", "3/3", true, false, 2},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(std::string(s.action) + " -> " + s.text);
    const std::string action = s.action;
    // Press is used because some steps act on a button that is hidden at that point, which Click
    // would reject. The two "next" steps come one frame apart and both must turn the page, so
    // paging cannot share the click throttle.
    if (action == "next") hint->_BtnNext->Press();
    if (action == "prev") hint->_BtnPrev->Press();
    // The digit after "tab" is the index: "tab2" gives '2' - '0' = 2, the third tab, which shows
    // page 3/3.
    if (action.starts_with("tab")) hint->_TabBtns[static_cast<size_t>(action[3] - '0')]->Press();
    world_->Step();
    EXPECT_EQ(hint->_TextPage->GetText(), s.text);
    EXPECT_EQ(Shown(hint->_BtnPrev), s.prev);
    EXPECT_EQ(Shown(hint->_BtnNext), s.next);
    // Checks all the tabs and not just the chosen one, so a tab left selected from the step before
    // is caught.
    for (int i = 0; i < Hint::MaxPage; ++i) {
      const bool selected = i == s.selectedTab;
      EXPECT_EQ(hint->_TabBtns[static_cast<size_t>(i)]->GetComponent<engine::Image>()->GetSprite()->Name(),
                selected ? "HintTabSelected" : "HintTabNormal");
      EXPECT_EQ(hint->_tabTitle02s[static_cast<size_t>(i)]->ActiveSelf(), selected);
    }
  }
}

TEST_F(GameOverPopupsTest, AStageWithoutHintPicturesHasOneLockedPageAndNoUnlockButton) {
  struct Case {
    const char* name;
    int pictures;  // -1: no template at all
  };
  for (const Case& c : {Case{"no template", -1}, Case{"an empty template", 0}}) {
    SCOPED_TRACE(c.name);
    // Removes the registration left by the previous case, so that "no template" really has none
    // whatever the order of the cases.
    templates.clear();
    if (c.pictures >= 0) AddTemplate(3, c.pictures);
    Enter(3);
    Die();
    Hint* hint = Find<Hint>();
    EXPECT_EQ(Picture(*hint), "HintLock");
    EXPECT_FALSE(Shown(hint->_BtnRelease));
    EXPECT_FALSE(Shown(hint->_lockedHintFlg));
    EXPECT_FALSE(Shown(hint->_BtnPrev));
    EXPECT_FALSE(Shown(hint->_BtnNext));
  }
}

// ---- HUD hint buttons and the pause-mode popup ----

TEST_F(GameOverPopupsTest, TheHudShowsTheCoinButtonFromAHundredCoinsElseTheVideoBulb) {
  struct Case {
    int coins;
    std::string onlineSwitch;
    bool money;
  };
  // The rows cover both sides of the price, 100 and 99, and the switch set to "0", which brings
  // the bulb even with 500 coins.
  const Case kCases[] = {{100, "1", true}, {99, "1", false}, {500, "0", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.coins);
    // Coins and switch are set before the stage loads, because the HUD's choice is read straight
    // after its first frame.
    SetCoins(c.coins);
    platform::SettingsStore::Instance().SetString("canCostGold2ShowHintKey", c.onlineSwitch);
    Enter(1);
    Hint* hint = Find<Hint>();
    EXPECT_EQ(Shown(hint->_BtnMoney), c.money);
    EXPECT_EQ(Shown(hint->_BtnHint), !c.money);
  }
}

TEST_F(GameOverPopupsTest, TheCoinButtonOpensAnUnlockedPausePageForAHundredCoinsSavedAtOnce) {
  AddTemplate(1, 2);
  SetCoins(300);
  Enter(1);
  Hint* hint = Find<Hint>();
  Click(hint->_BtnMoney.Get());
  EXPECT_EQ(Hint::_Type(), Hint::Type::Pause);
  EXPECT_TRUE(hint->IsShow());
  EXPECT_EQ(Picture(*hint), "page1");
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Saves(), 1);
  EXPECT_FALSE(Shown(hint->failTitle));

  // The game runs on for a second, then pauses with the resume button up.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Shown(hint->_BtnResume));
  // Click has already used 0.2 s, so this makes 1.1 s since the opening, past the one second
  // before the pause.
  world_->StepSeconds(0.9);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Shown(hint->_BtnResume));
  EXPECT_EQ(TimeScaler::Count(), 1);
  Click(hint->_BtnResume.Get());
  // Covers the 0.3 s fade. It has to finish while the game is paused, or the popup would stay open
  // and keep its hold on the time scale.
  world_->StepSeconds(0.4);
  EXPECT_FALSE(hint->IsShow());
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);

  // A second purchase opens the next page; a third, with every page open, still takes its price.
  Click(hint->_BtnMoney.Get());
  EXPECT_EQ(Picture(*hint), "page2");
  EXPECT_EQ(Coins(), 100);
  // This close comes about 0.2 s after the opening, before the pause begins, so the next purchase
  // starts with the game still running.
  hint->Close();
  world_->StepSeconds(0.4);
  Click(hint->_BtnMoney.Get());
  EXPECT_EQ(Picture(*hint), "page1");
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Shown(hint->_BtnHint));  // below a hundred coins the bulb takes over
  EXPECT_FALSE(Shown(hint->_BtnMoney));
}

TEST_F(GameOverPopupsTest, APauseHintClosedWithinItsFirstSecondLeavesTheGameRunning) {
  SetCoins(100);
  Enter(1);
  Hint* hint = Find<Hint>();
  Click(hint->_BtnMoney.Get());
  hint->Close();
  // Runs well past the first second, so a delayed pause that the close had failed to cancel would
  // show up here as a stopped game with a resume button.
  world_->StepSeconds(3);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_FALSE(Shown(hint->_BtnResume));
}

TEST_F(GameOverPopupsTest, TheBulbOpensAnUnlockedPausePageOnlyForAWatchedVideo) {
  AddTemplate(1, 3);
  // With no coins the HUD shows the bulb instead of the coin button, which Click needs to find
  // active.
  SetCoins(0);
  Enter(1);
  Hint* hint = Find<Hint>();
  Video(Outcome::Cancelled);
  Click(hint->_BtnHint.Get());
  world_->StepFrames(3);
  EXPECT_FALSE(hint->IsShow());
  Video(Outcome::Rewarded);
  Click(hint->_BtnHint.Get());
  world_->StepFrames(3);
  EXPECT_TRUE(hint->IsShow());
  EXPECT_EQ(Hint::_Type(), Hint::Type::Pause);
  EXPECT_EQ(Picture(*hint), "page1");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);  // the video gave its pause back
  // Waits past the same one-second delay as the coin button's popup: the way the hint was paid for
  // makes no difference to the pause.
  world_->StepSeconds(1.1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Click(hint->_BtnResume.Get());
  world_->StepSeconds(0.4);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(TimeScaler::Count(), 0);
}

// ---- the ways out ----

TEST_F(GameOverPopupsTest, RetryReloadsTheStageOnceWithNoPauseLeftAndKeepsTheFailureCount) {
  // Set so that the check after the presses can see the retry throw the reached save point away.
  MarlowUtilsTools::HasAchiveSavePointNo = 2;
  Enter(1);
  Die();
  Hint* hint = Find<Hint>();
  // The retry button appears one second after the opening, so the test has to wait that long
  // before pressing it.
  world_->StepSeconds(1.1);
  TimeScaler::Pause();  // a pause someone else still holds
  trace.clear();
  hint->_BtnRetry->Press();
  // The second press follows with no frame between, so the guard against a double load must take
  // effect within the first press.
  hint->_BtnRetry->Press();
  // Time runs again and the canvas stops taking input at once, before the scene has been reloaded.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(engine::GameObject::FindWithTag("Canvas/Root")->GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_EQ(MarlowUtilsTools::HasAchiveSavePointNo, 0);
  world_->StepFrames(4);
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("scene load Stage1"); }), 1)
      << testing::PrintToString(trace);
  // The extra Pause above had no matching release, so the retry has to clear the whole count and
  // not merely give back one hold.
  EXPECT_EQ(TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(MarlowUtilsTools::failCountN, 1);
  EXPECT_EQ(Logged("level_1_1_retry"), 1);
  EXPECT_EQ(MarlowLogicManager::Instance()->RetryCountTotal(), 1);
}

TEST_F(GameOverPopupsTest, TheSavePointVideoSavesTheCheckPointAndRestartsFromIt) {
  MarlowUtilsTools::HasAchiveSavePointNo = 2;
  Enter(2);
  Die();
  Hint* hint = Find<Hint>();
  ASSERT_EQ(Offer(*hint), "save point");
  Video(Outcome::Rewarded);
  Click(hint->_BtnSavePoint.Get());
  world_->StepFrames(4);
  EXPECT_EQ(Slot(2).CheckPointNo, 2);
  // A lower bound, because the restarted stage may write the save as well.
  EXPECT_GE(Saves(), 1);
  EXPECT_EQ(MarlowUtilsTools::HasAchiveSavePointNo, 0);
  EXPECT_EQ(MarlowUtilsTools::failCountN, 1);  // a save-point restart keeps the count
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(TimeScaler::Count(), 0);
  // Stage 2 is the second EASY stage, hence 1_2: the level's number, then the number within the
  // level.
  EXPECT_EQ(Logged("AllUser_level_1_2"), 1);
}

TEST_F(GameOverPopupsTest, TheSkipVideoMovesToTheNextStageByTheTableAndLeavesThisOneUncleared) {
  struct Case {
    int stageNo;
    int nextStageNo;
    const char* allUser;  // the next pair's event
    std::vector<int> released;
  };
  // Skipping releases the next stage and the two after it: from stage 1 these are 2, 3 and 4.
  // Releases carry over between rows, so in the second row stages 3 and 4 are open already and
  // stage 5 is the new one. An empty list checks no releases.
  const Case kCases[] = {
      {1, 2, "AllUser_level_1_2", {2, 3, 4}},
      {2, 3, "AllUser_level_2_1", {3, 4, 5}},
      {7, 1, "AllUser_level_1_1", {}},  // after the last NIGHTMARE stage: the first EASY stage
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stageNo);
    // With a limit of 1 the first death already reaches it, so the skip is offered straight away.
    StaticOnlineParams::FailCountNOnLine = 1;
    // A check point other than 0 is planted so that its reset by the skip can be seen.
    Slot(c.stageNo).CheckPointNo = 3;
    Enter(c.stageNo);
    Die();
    Hint* hint = Find<Hint>();
    ASSERT_EQ(Offer(*hint), "skip");
    Video(Outcome::Rewarded);
    Click(hint->_BtnSkip.Get());
    world_->StepFrames(4);
    // The stage is looked up again, because the skip has loaded another scene and the earlier
    // objects went with the old one.
    EXPECT_EQ(Find<Stage>()->StageNo(), c.nextStageNo);
    EXPECT_EQ(SaveManager::Instance()->Game().StartPlayStageNo, c.nextStageNo);
    EXPECT_EQ(Slot(c.stageNo).CheckPointNo, 0);
    EXPECT_FALSE(Slot(c.stageNo).IsClear);
    for (int stageNo : c.released) EXPECT_TRUE(Slot(stageNo).IsRelease) << stageNo;
    EXPECT_EQ(Logged(c.allUser), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
  }
}

TEST_F(GameOverPopupsTest, TheFreePrizeIsFreeOnceThenCostsAVideo) {
  Enter(1);
  Die();
  Hint* hint = Find<Hint>();
  EXPECT_EQ(hint->_BtnFreePrize->GetComponent<engine::Image>()->GetSprite()->Name(), "HintRouletteFree");
  trace.clear();
  Click(hint->_BtnFreePrize.Get());
  // The saved flag records that the free spin is used up, and later clicks on the same button go
  // through a video.
  EXPECT_TRUE(SaveManager::Instance()->Config().IsRoulette);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(*app::scene::Roulette::videoExtraFlg, "RewardRoulettefail");
  EXPECT_EQ(RouletteLoads(), 1);
  EXPECT_FALSE(Shown(hint->_nativeBounds->gameObject()));

  // Back from the roulette, a spin costs a video; one that is not watched opens nothing.
  world_->StepFrames(3);
  auto* roulette = Find<app::scene::Roulette>();
  ASSERT_NE(roulette, nullptr);
  // The hint found before the spin is used again below, so the roulette has to open on top of the
  // stage without replacing it. The second after the click gives its scene time to go.
  Click(roulette->_BtnCancel.Get());
  world_->StepSeconds(1);
  ASSERT_EQ(Find<app::scene::Roulette>(), nullptr);
  Video(Outcome::Cancelled);
  Click(hint->_BtnFreePrize.Get());
  world_->StepFrames(3);
  // The trace was not cleared in between, so a count still at 1 means that the cancelled video
  // loaded nothing; the watched one below makes it 2.
  EXPECT_EQ(RouletteLoads(), 1);
  Video(Outcome::Rewarded);
  Click(hint->_BtnFreePrize.Get());
  world_->StepFrames(3);
  EXPECT_EQ(RouletteLoads(), 2);
}

TEST_F(GameOverPopupsTest, ADueRetryOfferOpensAtTheStageStartAndItsRewardOpensAnUnlockedPage) {
  AddTemplate(1, 1);
  // Set before the stage loads, because the stage start uses the offer up: the flag is false again
  // right after Enter.
  MarlowLogicManager::Instance()->canShowRetryVideoFlg = true;
  Enter(1);
  EXPECT_FALSE(MarlowLogicManager::Instance()->canShowRetryVideoFlg);
  ASSERT_TRUE(RetryCountView::IsOpening());
  RetryCountView* view = engine::FindObjectOfType<RetryCountView>();
  Video(Outcome::Rewarded);
  // Calls the view's handler directly, with no button or click throttle involved. The reward has
  // to close this view and open the hint, with its single page already unlocked.
  view->OnRewardClick();
  world_->StepFrames(3);
  Hint* hint = Find<Hint>();
  EXPECT_FALSE(RetryCountView::IsOpening());
  EXPECT_TRUE(hint->IsShow());
  EXPECT_EQ(Picture(*hint), "page1");
}

}  // namespace
}  // namespace tessel::test
