// The shared helpers: random ranges, Unix time, first extremes of a sequence, the process flags, the SDK
// identifiers as settings, and the two small components.

#include "core/Config.h"
#include "core/Define.h"
#include "core/DefineSdk.h"
#include "core/DontDestroy.h"
#include "core/Event.h"
#include "core/IEnumerableExtensions.h"
#include "core/Layer.h"
#include "core/SimpleRotation.h"
#include "core/Sorting.h"
#include "core/Tag.h"
#include "core/Utility.h"

#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/FixedClock.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tessel {
namespace {

using utility::Utility;

TEST(UtilityTest, RandomRangesStayInsideTheirBoundsAndDegenerateOnesGiveTheirStart) {
  engine::World world;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Utility::GetRandom(1), 0);
    EXPECT_EQ(Utility::GetRandom(0), 0);
    EXPECT_EQ(Utility::GetRandom(3, 4), 3);
    EXPECT_EQ(Utility::GetRandom(5, 5), 5);
    const int r = Utility::GetRandom(-2, 3);
    EXPECT_GE(r, -2);
    EXPECT_LT(r, 3);
  }
}

TEST(UtilityTest, PathsLieInThePersistentDataFolder) {
  engine::Config::Set(engine::Config::kDataDir, "/data/app");
  EXPECT_EQ(Utility::GetPath("game.bin"), "/data/app/game.bin");
  EXPECT_EQ(Utility::GetPath("images/share.png"), "/data/app/images/share.png");
  engine::Config::ClearValues();
}

TEST(UtilityTest, UnixMillisecondsConvertsLocalTimeToUtcAndCutsTowardZero) {
  engine::World world;
  platform::Clock::SetInstance(std::make_unique<platform::FixedClock>(*platform::DateTime::FromParts(2020, 1, 1), 9 * 3600));
  const platform::DateTime utc = Utility::UNIX_EPOCH.AddTicks(10'009'000);  // 00:00:01.0009
  EXPECT_EQ(Utility::UnixMillisecondsUtc(utc), 1000);
  EXPECT_EQ(Utility::UnixMilliseconds(utc.AddTicks(9 * 3600 * platform::DateTime::kTicksPerSecond)), 1000);
  EXPECT_EQ(Utility::UnixMillisecondsUtc(Utility::UNIX_EPOCH.AddTicks(-10'009'000)), -1000);
  EXPECT_EQ(Utility::UnixMillisecondsUtc(*platform::DateTime::FromParts(2001, 9, 9, 1, 46, 40)), 1'000'000'000'000);
}

TEST(IEnumerableExtensionsTest, FindMinAndFindMaxReturnTheFirstElementWithTheExtremeKey) {
  const std::vector<std::pair<int, std::string>> items = {{3, "a"}, {1, "b"}, {1, "c"}, {3, "d"}};
  auto key = [](const auto& p) { return p.first; };
  EXPECT_EQ(core::IEnumerableExtensions::FindMin(items, key).second, "b");
  EXPECT_EQ(core::IEnumerableExtensions::FindMax(items, key).second, "a");
  const std::vector<int> one = {7};
  EXPECT_EQ(core::IEnumerableExtensions::FindMax(one, [](int v) { return -v; }), 7);
}

TEST(ConstantsTest, ProcessFlagsStartFalseInEveryNewWorldAndSdkIdentifiersAreSettings) {
  {
    engine::World world;
    app::Config::IsOnceRun = true;
    app::Config::IsShowGameCampaign = true;
    app::Config::IsCheckVersion = true;
  }
  engine::World world;
  EXPECT_FALSE(app::Config::IsOnceRun);
  EXPECT_FALSE(app::Config::IsShowGameCampaign);
  EXPECT_FALSE(app::Config::IsCheckVersion);

  EXPECT_EQ(app::DefineSdk::AdIronSource(), "3e90c41f");
  EXPECT_EQ(app::DefineSdk::TenjinApiKey(), "K7PQ2MDW9TLR4NGE8CYA3FUJ6BHS5XZV");
  engine::Config::Set(app::DefineSdk::kTenjinApiKeyKey, "OTHER");
  EXPECT_EQ(app::DefineSdk::TenjinApiKey(), "OTHER");
  engine::Config::ClearValues();

  EXPECT_TRUE(app::Define::DisableAdInterstitial(1));
  EXPECT_FALSE(app::Define::DisableAdInterstitial(0));
  EXPECT_FALSE(app::Define::DisableAdInterstitial(-1));
}

TEST(ConstantsTest, TheFixedNumbersAndNamesHoldTheirValues) {
  struct Number {
    const char* name;
    int value, expected;
  };
  const Number numbers[] = {
      {"InitialSetCoin", app::Define::InitialSetCoin, 150},
      {"HintSetCoin", app::Define::HintSetCoin, 100},
      {"InitialReleaseStageCount", app::Define::InitialReleaseStageCount, 3},
      {"ClearReleaseStageCount", app::Define::ClearReleaseStageCount, 3},
      {"ReviewClearCount", app::Define::ReviewClearCount, 5},
      {"Ad::InterstitialHubCount", app::Define::Ad::InterstitialHubCount, 2},
      {"Ad::InterstitialGameOverCount", app::Define::Ad::InterstitialGameOverCount, 4},
      {"Ad::InterstitialGameClearCount", app::Define::Ad::InterstitialGameClearCount, 2},
  };
  for (const Number& n : numbers) EXPECT_EQ(n.value, n.expected) << n.name;
  EXPECT_FLOAT_EQ(Utility::ClickInterval, 0.1f);
  EXPECT_EQ(Utility::UNIX_EPOCH, *platform::DateTime::FromParts(1970, 1, 1));

  struct Name {
    std::string_view value, expected;
  };
  const Name names[] = {
      {app::Tag::Unknown, "Untagged"},         {app::Tag::Camera, "MainCamera"},
      {app::Tag::Ground, "Ground"},            {app::Tag::Vehicle, "Vehicle"},
      {app::Tag::Gimmick, "Gimmick"},          {app::Tag::Dead, "Dead"},
      {app::Tag::Goal, "Goal"},                {app::Tag::Hide, "Hide"},
      {app::Tag::Mushroom, "Mushroom"},        {app::Tag::Machine, "Machine"},
      {app::Tag::Stage, "Stage"},              {app::Tag::Player, "Player"},
      {app::Tag::PlayerDummy, "PlayerDummy"},  {app::Tag::Gacha, "Gacha"},
      {app::Tag::Bonus, "Bonus"},              {app::Tag::Collection, "Collection"},
      {app::Tag::Campaign, "Campaign"},        {app::Tag::Share, "Share"},
      {app::Tag::Enemy, "Enemy"},              {app::Tag::Turn, "Turn"},
      {app::Tag::StarCoin, "StarCoin"},        {app::Tag::Top::Prefix, "Top/"},
      {app::Tag::Top::Logo, "Top/Logo"},       {app::Tag::Canvas::Prefix, "Canvas/"},
      {app::Tag::Canvas::Root, "Canvas/Root"}, {app::Tag::Canvas::Hud, "Canvas/Hud"},
      {app::Tag::GameClear::Prefix, "GameClear/"}, {app::Tag::GameClear::Root, "GameClear/Root"},
      {app::Tag::GameClear::Back, "GameClear/Back"}, {app::Tag::GameClear::Next, "GameClear/Next"},
      {app::Tag::GameClear::Twitter, "GameClear/Twitter"}, {app::Tag::GameOver::Prefix, "GameOver/"},
      {app::Tag::GameOver::Root, "GameOver/Root"},
      {app::Layer::Zone, "Zone"},              {app::Layer::Gimmick, "Gimmick"},
      {app::Layer::Default, "Default"},        {app::Layer::Hidden, "Hidden"},
      {app::Layer::vsDefault, "vsDefault"},    {app::Layer::Ignore, "Ignore Raycast"},
      {app::Layer::vsPlayer, "vsPlayer"},
  };
  for (const Name& n : names) EXPECT_EQ(n.value, n.expected);
  const std::string_view order[] = {"Bg", "Default", "Character", "Front", "Effect", "UI"};
  ASSERT_EQ(app::Sorting::Order.size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(app::Sorting::Order[i], order[i]) << i;
}

TEST(EventTest, ListenersRunInOrderAndChangesDuringARunCountFromTheNext) {
  utility::Event<int> event;
  std::vector<std::string> calls;
  int second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);
    event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
  calls.clear();
  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_TRUE(calls.empty());
}

const engine::SceneRegistration kKeepScene("DontDestroyFirst", 9201, [](engine::Scene&) {
  engine::GameObject::Create("Kept")->AddComponent<utility::DontDestroy>();
  engine::GameObject::Create("Dropped");
});
const engine::SceneRegistration kNextScene("DontDestroyNext", 9202, [](engine::Scene&) {});

TEST(DontDestroyTest, ItsObjectOutlivesASingleSceneLoad) {
  engine::World world;
  engine::SceneManager::LoadSceneAsync("DontDestroyFirst");
  world.Step();
  engine::SceneManager::LoadSceneAsync("DontDestroyNext");
  world.Step();
  world.Step();
  EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Dropped"), nullptr);
}

TEST(SimpleRotationTest, TurnsByItsSpeedEachFrameWhileEnabled) {
  engine::World world;
  auto* rotation = engine::GameObject::Create("spinner")->AddComponent<app::presenter::SimpleRotation>();
  rotation->SetSpeed(5);
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(rotation->transform()->LocalEulerAngles().z, 15);
  rotation->SetEnabled(false);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(rotation->transform()->LocalEulerAngles().z, 15);
  rotation->SetEnabled(true);
  world.Step(0.5);  // per frame, not per second
  EXPECT_FLOAT_EQ(rotation->transform()->LocalEulerAngles().z, 20);
}

}  // namespace
}  // namespace tessel
