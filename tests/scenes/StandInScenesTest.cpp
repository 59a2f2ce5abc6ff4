// The plain meta-game and menu scenes: the roulette opened over a scene by Show and left by its cancel
// button, the shop's way back to the bottom scene, the challenge scene's view flag and its way home, and the
// menu's back button to the home scene.

#include "tests/publisher/PublisherFixture.h"

#include "core/Changer.h"
#include "core/SceneManager.h"
#include "engine/ui/Button.h"
#include "metagame/Challenge.h"
#include "metagame/Roulette.h"
#include "metagame/Shop.h"
#include "tests/support/core/DecideSound.h"
#include "tests/support/core/StackScene.h"

namespace {

using Lines = std::vector<std::string>;
using tessel::app::scene::Challenge;
using tessel::app::scene::Roulette;
using tessel::app::scene::Shop;
using ViewFlag = ChallengeDataManager::ChallengeViewFlag;

// Opens named scenes through a real scene manager, presses one button, and compares the resulting
// scene stack with the expected one. Data runs from the list given to Open, through Change and the
// world steps, into the manager's scene list and the trace. Start has to follow each launch, since
// Open, Settle and the stack checks go through the manager it stores. The trace is cleared just
// before a press, so sound counts cover that press and its scene change alone.
class StandInScenesTest : public tessel::test::PublisherFixture {
 protected:
  void SetUp() override {
    PublisherFixture::SetUp();
    for (const char* name : {"A", "B", "Top_D"}) scenes.Add(name);
    Start();
  }
  void TearDown() override {
    // Read before the base teardown, while the launch is still up. One error-level line fails the
    // test even when its own checks passed.
    for (const auto& line : log->Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    PublisherFixture::TearDown();
  }
  void Start() {
    manager = tessel::test::MakeSceneManager();
    tessel::test::MakeDecideSoundManager();
  }

  // Each change in turn (true: alone), each one settled.
  void Open(const std::vector<std::pair<std::string, bool>>& changes) {
    // Each change ends before the next is asked for, so the stack grows in list order: A alone,
    // then B and Shop on top gives A, B, Shop.
    for (const auto& [name, isSingle] : changes) {
      manager->Change(name, isSingle);
      Settle();
    }
  }
  void Settle() {
    // The cap of 100 steps keeps a change that never ends from hanging the run; the stack checks
    // then fail instead. The step after the loop gives new objects one more frame.
    for (int i = 0; i < 100 && manager->IsChanging(); ++i) world->Step();
    world->Step();
  }
  // Presses the button, then lets the change it asked for settle.
  void PressAndSettle(engine::Button* button) {
    // A failed assertion leaves only this helper, not the calling test, so the caller's checks
    // still run afterwards.
    ASSERT_NE(button, nullptr);
    trace.clear();
    ASSERT_TRUE(button->Press());
    Settle();
  }
  int DecideSounds() const { return tessel::test::CountDecideSounds(Traced("sound")); }

  tessel::test::StackScenes scenes;
  tessel::app::manager::SceneManager* manager = nullptr;
};

TEST_F(StandInScenesTest, RouletteShowAddsItOverTheOpenerAndCancelRunsTheActionAndReturns) {
  Open({{"A", true}});
  int ran = 0;
  trace.clear();
  Roulette::Show("RewardRoulette", [&] { ++ran; });
  // Checked before any world step: the sound comes from the Show call itself, not from the scene
  // it loads.
  EXPECT_EQ(DecideSounds(), 1);
  Settle();
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "Roulette"}));
  EXPECT_EQ(Roulette::videoExtraFlg.Get(), "RewardRoulette");
  EXPECT_EQ(ran, 0);

  // The scene's objects can be looked up only after Settle, because the change loads them over
  // later frames.
  auto* roulette = engine::FindObjectOfType<Roulette>();
  ASSERT_NE(roulette, nullptr);
  PressAndSettle(roulette->_BtnCancel.Get());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(DecideSounds(), 1);
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Roulette"));
  // The opener is back as it was.
  EXPECT_TRUE(tessel::test::FindStackScene("A").content->ActiveSelf());
}

TEST_F(StandInScenesTest, RouletteCancelStaysWhenNothingIsBelowIt) {
  // With Roulette as the only entry, the cancel button has no scene to return to. The action is
  // stored directly, without Show, and must still run once.
  Open({{"Roulette", true}});
  int ran = 0;
  *Roulette::_Action = [&] { ++ran; };
  PressAndSettle(engine::FindObjectOfType<Roulette>()->_BtnCancel.Get());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(manager->_SceneList(), Lines{"Roulette"});
  EXPECT_EQ(DecideSounds(), 1);
}

TEST_F(StandInScenesTest, RouletteShowWithoutManagersOnlyKeepsThePlacementAndAction) {
  Relaunch();  // no scene or sound manager
  bool ran = false;
  Roulette::Show("RewardRoulettefail", [&] { ran = true; });
  // Settle would go through the manager pointer of the launch before, as Start has not run since
  // the relaunch. Plain frames are stepped instead.
  world->StepFrames(3);
  EXPECT_EQ(Roulette::videoExtraFlg.Get(), "RewardRoulettefail");
  ASSERT_TRUE(*Roulette::_Action);
  (*Roulette::_Action)();
  EXPECT_TRUE(ran);
  EXPECT_EQ(Traced("stack"), Lines{});
}

TEST_F(StandInScenesTest, ShopBackGoesToTheBottomSceneOfTheStack) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, bool>> opened;
    Lines after;
  };
  // The middle case tells "bottom" from "one below": from A, B, Shop the button leads to A,
  // dropping B too. Alone, the shop is itself the bottom and stays.
  const Case kCases[] = {
      {"over one scene", {{"A", true}, {"Shop", false}}, {"A"}},
      {"over two scenes", {{"A", true}, {"B", false}, {"Shop", false}}, {"A"}},
      {"alone", {{"Shop", true}}, {"Shop"}},
  };
  for (const Case& c : kCases) {
    Relaunch();
    Start();
    Open(c.opened);
    PressAndSettle(engine::FindObjectOfType<Shop>()->_BtnBack.Get());
    EXPECT_EQ(manager->_SceneList(), c.after) << c.name;
    EXPECT_EQ(DecideSounds(), 1) << c.name;
  }
}

TEST_F(StandInScenesTest, ChallengeTakesItsViewFromTheFlagAndGoesHomeAlone) {
  for (ViewFlag flag : {ViewFlag::MainView, ViewFlag::ClearView, ViewFlag::OverView, ViewFlag::RelifeView}) {
    Relaunch();
    Start();
    Open({{"A", true}});
    // Both values are set before the scene opens, as it takes its view while loading. Starting
    // from true makes the later false show that leaving cleared the state.
    ChallengeDataManager::isChallengeState = true;
    ChallengeDataManager::challengeViewFlg = flag;
    Open({{"Challenge", true}});
    auto* challenge = engine::FindObjectOfType<Challenge>();
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->ShownView(), flag);
    PressAndSettle(challenge->_BtnBack.Get());
    EXPECT_FALSE(ChallengeDataManager::isChallengeState.Get());
    EXPECT_EQ(manager->_SceneList(), Lines{"Top_D"});
    EXPECT_EQ(DecideSounds(), 1);
  }
}

TEST_F(StandInScenesTest, MenuBackGoesToTheHomeScene) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, bool>> opened;
    Lines after;
  };
  // Going back closes the menu only when Top_D is already below it. Otherwise Top_D is added on
  // top and Menu stays in the stack, giving Menu, Top_D.
  const Case kCases[] = {
      {"over the home scene", {{"Top_D", true}, {"Menu", false}}, {"Top_D"}},
      {"alone, as the connection flow loads it", {{"Menu", true}}, {"Menu", "Top_D"}},
  };
  for (const Case& c : kCases) {
    Relaunch();
    Start();
    Open(c.opened);
    auto* back = engine::FindObjectOfType<tessel::app::scene::Changer>();
    ASSERT_NE(back, nullptr) << c.name;
    EXPECT_EQ(back->_Name, "Top_D") << c.name;
    PressAndSettle(back->GetComponent<engine::Button>());
    EXPECT_EQ(manager->_SceneList(), c.after) << c.name;
  }
}

}  // namespace
