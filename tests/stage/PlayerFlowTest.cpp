// The player's ties to the rest of the game, over a fresh save and the real managers: the worn skin's
// pictures kept for the run, the hearts gate before each control, the clear and game-over popups asked
// one second after the goal or the death, the challenge scene 1.5 s after them, and the sounds.

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TimeScaler.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/DataManager.h"
#include "publisher/NoEnoughStrengthView.h"
#include "publisher/StrengthDataManager.h"
#include "publisher/StrengthGameLogic.h"
#include "stage/player/Player.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/StageProbes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test {
namespace {

using app::action::event::PipeDir;
using app::action::player::Player;
using app::manager::DataManager;
using app::manager::SoundManager;
using Flag = ChallengeDataManager::ChallengeViewFlag;
using Lines = std::vector<std::string>;

// Plays the player against a fresh save and real managers, and checks what reaches the rest of the
// game: sprites, hearts, popups, scenes and sounds. SetUp launches the game, fills a two-row skin
// shop and wears the default skin; tests then add the managers they need before making a player
// and letting it land. Timed tests call StartClock, trigger an action and step with Run, which
// turns recorded events into lines such as "1.00 show GameOver" for comparison with a list.
// TearDown fails a test if an error was logged during its run.
const engine::Sprite* Pic(const std::string& name) { return engine::Sprite::Get(name); }

// A skin row whose pictures are named "<prefix>-idle", "-dead", "-jump", "-run0" and "-run1".
data::DataShop::Data SkinRow(data::DataShop::Type type, const std::string& prefix) {
  return {.Type = type,
          .IdleSprite = Pic(prefix + "-idle"),
          .DeadSprite = Pic(prefix + "-dead"),
          .JumpSprite = Pic(prefix + "-jump"),
          .RunSprite = {Pic(prefix + "-run0"), Pic(prefix + "-run1")}};
}

class PlayerFlowTest : public SaveFixture {
 protected:
  void SetUp() override {
    Launch();
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    engine::GameObject* keeper = engine::GameObject::Create("TimeScaler");
    keeper->AddComponent<utility::TimeScaler>();
    engine::DontDestroyOnLoad(keeper);
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->_DataShop.Order = {SkinRow(data::DataShop::Type::Default, "plain"),
                             SkinRow(data::DataShop::Type::Fireball, "fire")};
    Wear(0);
    world_->Step();  // the data manager's first frame
  }
  void TearDown() override {
    // The world goes first, so errors logged during its teardown are in the capture when it is
    // searched.
    world_.reset();
    for (const engine::LogLine& line : capture_.Lines()) {
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
  }

  // Wears the skin of type `index` (a record is added when the save has none).
  static void Wear(int index) {
    auto& shop = SaveManager::Instance()->Game().Shop;
    bool found = false;
    // The flag is rewritten on all records, so the skin worn before is taken off in the same pass.
    // With records 0 and 6, Wear(0) sets the first and clears the second; Wear(27) clears both and
    // then adds a record.
    for (auto& record : shop) {
      record.IsSet = record.Index == index;
      found = found || record.IsSet;
    }
    if (!found) shop.push_back({index, true, true});
  }

  // The player standing on a strip of ground in the active scene, with its picture on its own object.
  static Player* MakeStandingPlayer() {
    MakeStageBox("Ground", {0, -0.5f}, {40, 1})->gameObject()->SetTag("Ground");
    engine::Rigidbody2D* body = MakePlayer({0, 0.5f});
    body->SetMass(2);
    body->SetGravityScale(3);
    auto* player = body->gameObject()->AddComponent<Player>();
    player->_Rigid = body;
    player->_Coll = body->GetComponent<engine::Collider2D>();
    player->_SpriteRenderer = body->gameObject()->AddComponent<engine::SpriteRenderer>();
    return player;
  }

  // Frames until the player stands.
  void Settle(Player* player) {
    for (int i = 0; i < 120 && !player->IsGrounded(); ++i) world_->Step();
    ASSERT_TRUE(player->IsGrounded());
  }

  // A sound manager whose effects and music play clips named by their ids ("se_5", "bgm_3").
  static void MakeSoundManager() {
    engine::GameObject* go = engine::GameObject::Create("SoundManager");
    // The object stays inactive while its tables are filled, so the manager wakes with its curve
    // and clips in place.
    go->SetActive(false);
    auto* sound = go->AddComponent<SoundManager>();
    sound->_BgmCurve = core::AnimationCurve::Linear();
    for (int id = 0; id < 4; ++id) {
      sound->_PoolBgm.push_back({engine::AudioClip::Register("bgm_" + std::to_string(id), 30), 1});
    }
    // Effect ids are used directly as indexes, so the table must be sized before single slots are
    // filled. The six filled ones are those the tests here expect to hear.
    sound->_PoolSe.resize(47);
    for (int id : {3, 5, 8, 10, 11, 13}) {
      sound->_PoolSe[static_cast<std::size_t>(id)] = {engine::AudioClip::Register("se_" + std::to_string(id), 2), 1};
    }
    go->SetActive(true);
  }

  // Steps `seconds` of game time, keeping "<t> <event>" for every popup asked for and every clip started.
  void Run(double seconds) {
    // The end is set a billionth of a second early, so that rounding in the summed frame times
    // cannot cost an extra frame. Collecting after each step gives an event the time of its own
    // frame.
    for (double end = engine::Time::TimeAsDouble() + seconds - 1e-9; engine::Time::TimeAsDouble() < end;) {
      world_->Step();
      Collect();
    }
  }
  void Collect() {
    // `seen_` is the index of the first recorded event not yet noted, so calling this twice in a
    // row adds nothing the second time.
    for (size_t i = seen_; i < flow_.Events().size(); ++i) Note(flow_.Events()[i]);
    seen_ = flow_.Events().size();
  }
  void Note(const std::string& event) {
    timed.push_back(fmt::format("{:.2f} {}", engine::Time::TimeAsDouble() - t0_, event));
  }
  // From now on the times count from this moment.
  void StartClock() {
    // Collecting before clearing moves `seen_` past older events. Without it, sounds from before
    // the start would turn up later with new times.
    Collect();
    timed.clear();
    t0_ = engine::Time::TimeAsDouble();
  }
  // Popups asked for through the popup manager, as "popup <name>".
  void WatchPopups() {
    // Requests go straight to Note when they are made, while sounds wait for Collect, so a popup
    // is listed before the sounds of the same step. The subscription is tied to the manager's
    // lifetime.
    app::manager::UIManager::Instance()
        ->StreamPopup.Subscribe([this](const core::PopupSystem::Item& item) { Note("show " + item.Param0()); })
        .AddTo(app::manager::UIManager::Instance());
  }

  engine::LogCapture capture_;
  FlowRecorder flow_;
  Lines timed;

 private:
  size_t seen_ = 0;
  double t0_ = 0;
};

// ---- the skin ------------------------------------------------------------------------------------------

TEST_F(PlayerFlowTest, TheWornSkinsPicturesAreKeptAcrossScenesAndTakenAgainOnlyWhenTheSkinChanges) {
  engine::ScopedScene play("Play", [](engine::Scene&) { MakeStandingPlayer(); });
  auto enter = [&] {
    engine::SceneManager::LoadScene("Play");
    world_->Step();
    return engine::GameObject::FindWithTag("Player")->GetComponent<engine::SpriteRenderer>()->GetSprite();
  };
  Wear(6);
  EXPECT_EQ(enter(), Pic("fire-idle"));
  // This refers to the shared cache and is not a copy, so the checks after later scene loads see
  // its current contents.
  const Player::SkinCache& skin = Player::Skin();
  EXPECT_EQ(skin._SetIndex, 6);
  EXPECT_EQ(skin._DeadSprite, Pic("fire-dead"));
  EXPECT_EQ(skin._JumpSprite, Pic("fire-jump"));
  EXPECT_EQ(skin._RunSprite, (std::array{Pic("fire-run0"), Pic("fire-run1")}));

  // The same skin in the next scene: the cache is not read again.
  Player::Skin()._IdleSprite = Pic("kept");
  // The swapped-in picture is in no shop row, so seeing it on a newly built player shows that the
  // sprite came from the cache and not from the table.
  EXPECT_EQ(enter(), Pic("kept"));

  Wear(0);
  EXPECT_EQ(enter(), Pic("plain-idle"));
  EXPECT_EQ(skin._SetIndex, 0);
  EXPECT_EQ(skin._RunSprite[1], Pic("plain-run1"));

  // A worn skin missing from the shop table leaves the cache as it was.
  Wear(27);
  EXPECT_EQ(enter(), Pic("plain-idle"));
  EXPECT_EQ(skin._SetIndex, 0);

  Launch();
  EXPECT_EQ(Player::Skin()._SetIndex, -1) << "a new launch starts with an empty cache";
  EXPECT_EQ(Player::Skin()._IdleSprite, nullptr);
}

// ---- the hearts gate -------------------------------------------------------------------------------------

TEST_F(PlayerFlowTest, TheHeartsGatePaysTheFirstControlAndRefusesEveryControlWhileHeartsAreShort) {
  StrengthGameLogic::isStrengthVersion = true;
  StrengthDataManager& hearts = *StrengthDataManager::Instance();
  hearts.Init();
  Player* player = MakeStandingPlayer();
  Settle(player);

  hearts.SetStrengthValue(3);
  // This arms the charge for the next control: the tap to the right takes 3 hearts to 2 and uses
  // it up, so the jump after it costs nothing.
  StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
  player->OnTapRight();
  EXPECT_TRUE(player->IsMoving());
  EXPECT_EQ(hearts.StrengthValue(), 2) << "the first control after the start pays";
  player->OnTapJump();
  EXPECT_TRUE(player->IsJump());
  EXPECT_EQ(hearts.StrengthValue(), 2) << "later controls are free";
  world_->StepFrames(40);

  hearts.SetStrengthValue(0);
  StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
  // With the 40 frames before, this lets the earlier run and jump end, so that movement seen below
  // could come only from the new taps.
  world_->StepFrames(40);
  ASSERT_FALSE(player->IsMoving());
  const float x = player->transform()->Position().x;
  player->OnTapLeft();
  player->OnTapRight();
  player->OnTapJump();
  EXPECT_FALSE(player->IsMoving());
  EXPECT_FALSE(player->IsJump());
  world_->Step();
  EXPECT_FLOAT_EQ(player->transform()->Position().x, x);
  // Three refused taps must leave a single dialog, not one for each.
  EXPECT_EQ(engine::FindObjectsOfType<NoEnoughStrengthView>().size(), 1u) << "the out-of-hearts dialog";
  EXPECT_EQ(hearts.StrengthValue(), 0);
}

// ---- results ---------------------------------------------------------------------------------------------

TEST_F(PlayerFlowTest, TheGoalAndADeathAskForTheirPopupOneSecondLaterWithTheirSounds) {
  struct Case {
    bool clear;
    Lines expected;
  };
  const Case cases[] = {
      {true, {"0.00 se bgm_3", "0.00 se se_5", "1.00 show GameClear"}},
      {false, {"0.00 se se_10", "0.00 se se_3", "1.00 show GameOver"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clear ? "clear" : "death");
    Launch();
    MakePopupManager();
    MakeSoundManager();
    WatchPopups();
    Player* player = MakeStandingPlayer();
    Settle(player);
    StartClock();
    if (c.clear) {
      player->InitClear();
    } else {
      player->SetActionDead();
    }
    // Collecting before the first step stamps the sounds 0.00. Left to Run, they would be noted
    // after one frame and read 0.02. The two seconds that follow would also reveal a second popup
    // request.
    Collect();
    Run(2);
    EXPECT_EQ(timed, c.expected);
  }
}

TEST_F(PlayerFlowTest, InAChallengeRunTheChallengeSceneLoadsAloneAfterOneAndAHalfSecondsWithNoPopup) {
  struct Case {
    bool clear;
    Flag view;
    Lines sounds;
  };
  const Case cases[] = {
      {true, Flag::ClearView, {"0.00 se bgm_3", "0.00 se se_5"}},
      {false, Flag::RelifeView, {"0.00 se se_10", "0.00 se se_3"}},
  };
  engine::ScopedScene stage("Stage1", [](engine::Scene&) { MakeStandingPlayer(); });
  engine::ScopedScene challenge("Challenge", [](engine::Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clear ? "clear" : "death");
    Launch();
    MakeSceneManager();
    // Loading Stage1 replaces the active scene, so the popup manager is kept across loads. The
    // watch subscribed to it would otherwise end with it, and the check for no popups would prove
    // nothing.
    engine::DontDestroyOnLoad(MakePopupManager()->gameObject());
    MakeSoundManager();
    WatchPopups();
    engine::SceneManager::LoadScene("Stage1");
    world_->Step();
    auto* player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
    Settle(player);
    *ChallengeDataManager::isChallengeState = true;
    int deaths = 0;
    player->OnDead().Subscribe([&](rx::Unit) { ++deaths; }).AddTo(player);
    StartClock();
    if (c.clear) {
      player->InitClear();
    } else {
      player->SetActionDead();
    }
    EXPECT_EQ(deaths, c.clear ? 0 : 1) << "a challenge death is reported at once";
    Collect();
    // The two runs close in on the moment of 1.5 s: the flag is unchanged at 1.45 s and set by
    // 1.55 s. The last half second leaves time for the scene to load.
    Run(1.45);
    EXPECT_EQ(*ChallengeDataManager::challengeViewFlg, Flag::MainView);
    Run(0.1);
    EXPECT_EQ(*ChallengeDataManager::challengeViewFlg, c.view);
    Run(0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Challenge");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1) << "alone";
    EXPECT_EQ(timed, c.sounds) << "no popup asked for";
  }
}

TEST_F(PlayerFlowTest, TheJumpTheMushroomAndThePipePlayTheirSoundsAndAPipeRefusedWhileDeadPlaysNone) {
  MakeSoundManager();
  Player* player = MakeStandingPlayer();
  Settle(player);
  engine::GameObject* exit = engine::GameObject::Create("Exit");
  exit->transform()->SetPosition({5, 0.5f, 0});
  StartClock();
  player->OnTapJump();
  Run(1);
  player->InitMushroom();
  Collect();
  Run(1);
  player->SetWarpPipe(exit->transform(), "Default", 0, PipeDir::Downward, PipeDir::Downward, 0, {}, {});
  Collect();
  Run(3);
  // The jump reads 0.02 because nothing is collected between the tap and the first step of Run.
  // The other two are collected at once and so fall on the full second.
  EXPECT_EQ(timed, (Lines{"0.02 se se_8", "1.00 se se_11", "2.00 se se_13"}));
  player->SetActionDead();
  // Starting the clock after the death drops its two sounds, so the empty list below speaks for
  // the pipe alone.
  StartClock();
  player->SetWarpPipe(exit->transform(), "Default", 0, PipeDir::Downward, PipeDir::Downward, 0, {}, {});
  Run(0.5);
  EXPECT_EQ(timed, Lines{}) << "dead: no pipe sound";
}

}  // namespace
}  // namespace tessel::test
