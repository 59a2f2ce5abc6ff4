#include "core/UIManager.h"
#include "engine/ui/UIBuilder.h"

#include "core/SoundManager.h"
#include "core/TimeScaler.h"
#include "engine/audio/AudioClip.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::app::manager::SoundManager;
using tessel::app::manager::UIManager;
using tessel::test::FlowRecorder;

namespace {

class GameOver : public tessel::test::ProbePopup {
  TESSEL_COMPONENT(GameOver, tessel::test::ProbePopup)
};
class GameClear : public tessel::test::ProbePopup {
  TESSEL_COMPONENT(GameClear, tessel::test::ProbePopup)
};
class Review : public tessel::test::ProbePopup {
  TESSEL_COMPONENT(Review, tessel::test::ProbePopup)
};
TESSEL_REGISTER(GameOver)
TESSEL_REGISTER(GameClear)
TESSEL_REGISTER(Review)

// A stage with its three result popups and the object that dies or clears, in frames of 0.05 s.
class StagePopups : public ::testing::Test {
 protected:
  explicit StagePopups(bool withSound = true) : world(0.05) {
    platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
    manager = tessel::test::MakePopupManager();
    if (withSound) MakeSoundManager();
    Canvas* canvas = engine::UIBuilder::MakeCanvas("Canvas");
    tessel::test::MakePopup<GameOver>(canvas->transform());
    tessel::test::MakePopup<GameClear>(canvas->transform());
    tessel::test::MakePopup<Review>(canvas->transform());
    player = GameObject::Create("Player")->AddComponent<MonoBehaviour>();
  }

  static void MakeSoundManager() {
    GameObject* go = GameObject::Create("SoundManager");
    go->SetActive(false);
    auto* sound = go->AddComponent<SoundManager>();
    sound->_BgmCurve = tessel::core::AnimationCurve::Linear();
    for (const char* clip : {"bgm_top", "bgm_menu", "bgm_game", "bgm_clear"}) {
      sound->_PoolBgm.push_back({AudioClip::Register(clip, 30), 1});
    }
    sound->_PoolSe.resize(47);
    for (int id : {3, 5, 10}) {
      sound->_PoolSe[static_cast<std::size_t>(id)] = {AudioClip::Register("se_" + std::to_string(id), 2), 1};
    }
    go->SetActive(true);
  }

  // The time of the first event starting with `prefix`, or -1.
  double TimeOf(const std::string& prefix) {
    for (const auto& [t, e] : timed) {
      if (e.starts_with(prefix)) return t;
    }
    return -1;
  }
  // Steps `seconds` of real time, frame by frame.
  void Run(double seconds) {
    for (double end = Time::UnscaledTimeAsDouble() + seconds - 1e-9; Time::UnscaledTimeAsDouble() < end;) {
      world.Step();
      Collect();
    }
  }
  void Collect() {
    for (size_t i = seen; i < flow.Events().size(); ++i) timed.emplace_back(Time::TimeAsDouble(), flow.Events()[i]);
    seen = flow.Events().size();
  }

  FlowRecorder flow;
  World world;
  UIManager* manager;
  MonoBehaviour* player;
  std::vector<std::pair<double, std::string>> timed;
  size_t seen = 0;
};

TEST_F(StagePopups, TheResultsOpenASecondAfterTheirSoundsAndThePromptOnTheNextFrame) {
  manager->ShowGameOver(player);
  Collect();
  EXPECT_EQ(flow.Starting("se "), (std::vector<std::string>{"se se_10", "se se_3"}));
  Run(1.5);
  EXPECT_NEAR(TimeOf("GameOver PreOpen"), 1.0, 0.051);

  flow.Clear();
  timed.clear();
  seen = 0;
  double start = Time::TimeAsDouble();
  manager->ShowGameClear(player);
  Collect();
  EXPECT_EQ(flow.Starting("se "), (std::vector<std::string>{"se bgm_clear", "se se_5"}));  // music, then voice
  EXPECT_EQ(SoundManager::Instance()->PlayingBgm(), static_cast<int>(SoundManager::Bgm::Clear));
  Run(1.5);
  EXPECT_NEAR(TimeOf("GameClear PreOpen") - start, 1.0, 0.051);

  flow.Clear();
  manager->ShowReview(player);
  EXPECT_TRUE(flow.Starting("Review").empty());  // never inside the call
  world.Step();
  EXPECT_EQ(flow.Starting("Review PreOpen").size(), 1u);
}

TEST_F(StagePopups, AStageLeftWithinTheSecondOpensNothingButKeepsItsSounds) {
  manager->ShowGameOver(player);
  manager->ShowGameOver(player);
  Run(0.5);
  Destroy(player->gameObject());
  Run(1.5);
  EXPECT_TRUE(flow.Starting("GameOver PreOpen").empty());
  EXPECT_EQ(flow.Starting("se se_10").size(), 1u);  // its one source was still busy for the second call
  EXPECT_EQ(flow.Starting("se se_3").size(), 1u);
}

TEST_F(StagePopups, TwoDeathsWithinASecondOpenTheRelayTwiceAndAPauseHoldsThem) {
  GameObject::Create("TimeScaler")->AddComponent<tessel::utility::TimeScaler>();
  manager->ShowGameOver(player);
  Run(0.5);
  manager->ShowGameOver(player);
  tessel::utility::TimeScaler::Pause();
  Run(3);
  EXPECT_TRUE(flow.Starting("GameOver PreOpen").empty());
  tessel::utility::TimeScaler::Resume();
  Run(1.5);
  EXPECT_EQ(flow.Starting("GameOver PreOpen").size(), 2u);
}

class StagePopupsWithoutSound : public StagePopups {
 protected:
  StagePopupsWithoutSound() : StagePopups(false) {}
};

TEST_F(StagePopupsWithoutSound, NoSoundManagerStillOpensThePopups) {
  manager->ShowGameClear(player);
  manager->ShowGameOver(player);
  Run(1.5);
  EXPECT_EQ(flow.Starting("GameClear PreOpen").size(), 1u);
  EXPECT_EQ(flow.Starting("GameOver PreOpen").size(), 1u);
}

TEST(UIManager, ALaterManagerDestroysItsOwnObject) {
  World world(0.05);
  UIManager* first = tessel::test::MakePopupManager();
  Ref<UIManager> second(tessel::test::MakePopupManager());
  world.Step();
  EXPECT_EQ(UIManager::Instance(), first);
  EXPECT_FALSE(second);
}

}  // namespace
