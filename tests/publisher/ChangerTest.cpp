// The scene-change button with the publisher's home hook: where a click goes, the home scene's name for
// "Top" and its analytics, the click throttle, the way back to a scene on the stack, and the end of the
// button's changes once its subscription holder is disposed.

#include "tests/publisher/PublisherFixture.h"

#include "core/Changer.h"
#include "core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "tests/support/core/DecideSound.h"
#include "tests/support/core/StackScene.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;
using tessel::app::scene::Changer;

const Lines kHomeEvents = {
    "ga design(\"event:RewardRoulettestart_BtnShow\")",
    "pelago event(\"Ad\", \"RewardRoulettestart\", \"BtnShow\", \"\")",
    "ga design(\"Ad:RewardRoulettestart:BtnShow\")",
    "pelago event(\"User_Action\", \"Home\", \"click\", \"\")",
    "ga design(\"User_Action:Home:click\")",
};

class ChangerTest : public tessel::test::PublisherFixture {
 protected:
  void SetUp() override {
    PublisherFixture::SetUp();
    for (const char* name : {"A", "Top_D", "Shop"}) scenes.Add(name);
    Start();
  }

  void Start() {
    PelagoAnalyticsManager::Instance()->Init();
    manager = tessel::test::MakeSceneManager();
    tessel::test::MakeDecideSoundManager();
  }

  // A Changer on a new button of the active scene, after its first frame.
  Changer* MakeChanger(const std::string& name, bool isSingle) {
    engine::Canvas* canvas = engine::UIBuilder::MakeCanvas("Canvas");
    button = engine::UIBuilder::MakeButton("ButtonChange", canvas->transform(), {100, 100});
    auto* changer = button->gameObject()->AddComponent<Changer>();
    changer->_Name = name;
    changer->_IsSingle = isSingle;
    world->Step();
    trace.clear();
    return changer;
  }

  void Settle() {
    for (int i = 0; i < 100 && manager->IsChanging(); ++i) world->Step();
    world->Step();
  }

  // The scene changes asked for, queued or not.
  Lines Changes() const {
    Lines out;
    for (const std::string& line : Traced("stack")) {
      if (line.starts_with("change ") || line.starts_with("queued change ")) out.push_back(line);
    }
    return out;
  }
  // The decide sounds, the changes and the analytics, in order.
  Lines Steps() const {
    Lines out;
    for (const std::string& line : trace) {
      if (line.starts_with("sound play clip=se_decide")) out.push_back("decide sound");
      if (line.starts_with("stack change ") || line.starts_with("stack queued change ")) out.push_back(line.substr(6));
      if (line.starts_with("analytics ")) out.push_back(line.substr(10));
    }
    return out;
  }
  int DecideSounds() const { return tessel::test::CountDecideSounds(Traced("sound")); }

  tessel::test::StackScenes scenes;
  tessel::app::manager::SceneManager* manager = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(ChangerTest, AClickChangesToItsTargetAndOnlyTheHomeSceneLogsTheHomeEvents) {
  struct Case {
    const char* name;
    bool isSingle;
    const char* target;  // after the first frame
    Lines change;
    Lines analytics;  // after the change
  };
  const Case kCases[] = {
      {"Top", true, "Top_D", {"change Top_D single"}, kHomeEvents},
      {"Top_D", true, "Top_D", {"change Top_D single"}, kHomeEvents},
      {"Shop", false, "Shop", {"change Shop additive"}, {}},
  };
  for (const Case& c : kCases) {
    Relaunch();
    Start();
    Changer* changer = MakeChanger(c.name, c.isSingle);
    EXPECT_EQ(changer->_Name, c.target) << c.name;
    ASSERT_TRUE(button->Press()) << c.name;
    // The decide sound, the change, then the home events.
    Lines expected = {"decide sound"};
    expected.insert(expected.end(), c.change.begin(), c.change.end());
    expected.insert(expected.end(), c.analytics.begin(), c.analytics.end());
    EXPECT_EQ(Steps(), expected) << c.name;
    Settle();
    EXPECT_EQ(manager->ActiveName(), c.target) << c.name;
  }
}

TEST_F(ChangerTest, PassesOneClickATenthOfASecondEvenWhilePaused) {
  MakeChanger("Shop", false);
  engine::Time::SetTimeScale(0);  // a paused popup's buttons still answer
  EXPECT_TRUE(button->Press());
  world->StepFrames(3);  // 0.05 s
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(DecideSounds(), 1);
  world->StepFrames(4);  // past 0.1 s since the first click
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(Changes().size(), 2u);
  EXPECT_EQ(DecideSounds(), 2);
}

TEST_F(ChangerTest, GoesBackToATargetAlreadyOnTheStack) {
  manager->Change("A", true);
  Settle();
  manager->Change("Shop", false);
  Settle();
  ASSERT_EQ(manager->_SceneList(), (Lines{"A", "Shop"}));
  MakeChanger("A", false);
  button->Press();
  Settle();
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Shop"));
}

TEST_F(ChangerTest, ADisposedHolderEndsItsChangesForGood) {
  Changer* changer = MakeChanger("Top", true);
  changer->_Disposable().Dispose();
  // The button itself still works for whoever takes it over.
  int takenOver = 0;
  button->onClick().AddListener([&] { ++takenOver; });
  for (int i = 0; i < 3; ++i) {
    button->Press();
    world->StepFrames(10);
  }
  EXPECT_EQ(takenOver, 3);
  EXPECT_EQ(Changes(), Lines{});
  EXPECT_EQ(Traced("analytics"), Lines{});
  EXPECT_EQ(DecideSounds(), 0);
}

TEST_F(ChangerTest, DoesNothingWithoutAButtonOrASceneManager) {
  auto* plain = engine::GameObject::Create("NoButton")->AddComponent<Changer>();
  plain->_Name = "Shop";
  world->Step();
  EXPECT_TRUE(plain->_Disposable().Count() == 0);

  engine::Destroy(manager->gameObject());
  world->Step();
  MakeChanger("Shop", true);
  button->Press();  // the sound still plays; the change is skipped
  world->StepFrames(3);
  EXPECT_EQ(Changes(), Lines{});
  EXPECT_EQ(DecideSounds(), 1);
}

}  // namespace
