// The small components the scenes carry: the video tile that never shows, the tutorial line, the keep-alive
// component and the privacy button.

#include "tests/publisher/PublisherFixture.h"

#include "engine/ui/Button.h"
#include "publisher/ABTestManager.h"
#include "publisher/Analytics.h"
#include "publisher/DontDestroyScript.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PrivacyPolicyButton.h"
#include "publisher/TutorialLineShow.h"
#include "publisher/VideoImage.h"
#include "publisher/sdk/GameAnalyticsSdk.h"

namespace {

using engine::GameObject;
using tessel::publisher::sdk::GameAnalyticsSdk;

// The tests put one component at a time on a bare object and judge it by what can be seen from
// outside: whether the object is active, which scene holds it, which analytics events were sent
// and which addresses the traced application opened. Addresses come from configuration, so they
// are set before the click that uses them.
class SceneBehavioursTest : public tessel::test::PublisherFixture {};

const engine::SceneRegistration kNextScene("SceneBehavioursNext", -1, [](engine::Scene&) {});

TEST_F(SceneBehavioursTest, TheVideoTileHidesAsItIsCreatedAndATapOpensTheSiblingApp) {
  engine::Config::Set(PelagoSdkConfig::kSiblingAppUrlKey, "market://details?id=com.example.skelvane");
  // Built under an inactive holder, so the tile is wired before the component wakes, as in a loaded scene.
  GameObject* holder = GameObject::Create("Holder");
  // The inactive holder delays the component's waking until line's last activation, by which time
  // parent is set; waking inside AddComponent would find the field still empty.
  holder->SetActive(false);
  GameObject* tile = GameObject::Create("VideoTile", holder->transform());
  GameObject* image = GameObject::Create("VideoImage", tile->transform());
  auto* video = image->AddComponent<VideoImage>();
  video->parent.Reset(tile);
  holder->SetActive(true);
  EXPECT_FALSE(tile->ActiveSelf());
  Analytics::GameAnalytics::Init();
  // The handler is called directly, so it runs although the tile is already hidden. Analytics is
  // initialised first because the click must report its event.
  video->OnClick();
  EXPECT_EQ(GameAnalyticsSdk::Events(), std::vector<std::string>{"design AppLink:Skelvane:Click"});
  EXPECT_EQ(Traced("app"), std::vector<std::string>{"open_url market://details?id=com.example.skelvane"});
}

TEST_F(SceneBehavioursTest, TheTutorialLineStaysOnlyWithTheTutorialSwitchOn) {
  for (bool on : {false, true}) {
    *ABTestManager::isShowTutorial = on;
    // A new object is made for each switch value, since the line decides once and the first pass
    // leaves it hidden.
    GameObject* line = GameObject::Create("TutorialLine");
    line->AddComponent<TutorialLineShow>();
    world->Step();
    EXPECT_EQ(line->ActiveSelf(), on);
    engine::Destroy(line);
  }
}

TEST_F(SceneBehavioursTest, TheKeepAliveComponentKeepsItsObjectAcrossALoad) {
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<DontDestroyScript>();
  // The checks after the load go through Ref, which reads null once its object is destroyed; a raw
  // pointer to Other would dangle. Other is the control: it shows that the load really clears
  // ordinary objects.
  engine::Ref<GameObject> other(GameObject::Create("Other"));
  engine::Ref<GameObject> keptRef(kept);
  world->Step();
  engine::SceneManager::LoadScene("SceneBehavioursNext");
  world->StepFrames(2);
  EXPECT_EQ(other.Get(), nullptr);
  ASSERT_NE(keptRef.Get(), nullptr);
  EXPECT_EQ(keptRef.Get()->GetScene(), world->KeepAliveScene());
}

TEST_F(SceneBehavioursTest, ThePrivacyButtonOpensThePrivacyPage) {
  engine::Config::Set(PelagoSdkConfig::kPrivacyUrlKey, "https://privacy.example/");
  GameObject* go = GameObject::Create("PrivacyButton");
  go->AddComponent<PrivacyPolicyButton>();
  // The handler is bound by its name as text, so renaming the method breaks this at run time and
  // not when compiling.
  go->AddComponent<engine::Button>()->onClick().AddPersistentCall(go, "ClickPrivacyPolicy");
  world->Step();
  go->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Traced("app"), std::vector<std::string>{"open_url https://privacy.example/"});
}

}  // namespace
