// The publisher's managers: found or created hidden and kept, the A/B grouping, the retry offer count, the
// coin-hint switch and the anchor presets.

#include "tests/publisher/PublisherFixture.h"

#include "engine/SceneDump.h"
#include "engine/ui/RectTransform.h"
#include "platform/Application.h"
#include "platform/SettingsStore.h"
#include "publisher/ABTestManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/RectTransformExtensions.h"

namespace {

// Checks the publisher's managers against scene loads and stored settings: how a manager is found
// or made, how a device id becomes an A/B group, when the retry offer falls due, whether hints can
// be bought, and what an anchor preset does to a rectangle. The two scenes registered here give a
// manager its possible lifetimes, one holding a placed manager and the other nothing. Groups live
// both in static values and in the settings store, and Relaunch() starts both afresh. Pointers to
// managers and to the SDK are therefore fetched again after each relaunch.
const engine::SceneRegistration kHolder("PLSingletonHolder", 9201, [](engine::Scene&) {
  engine::GameObject::Create("Placed")->AddComponent<MarlowLogicManager>();
});
const engine::SceneRegistration kEmpty("PLSingletonEmpty", 9202, [](engine::Scene&) {});

class PLSingletonTest : public tessel::test::PublisherFixture {};

TEST_F(PLSingletonTest, AMissingManagerIsCreatedOnceHiddenAndKept) {
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(MarlowLogicManager::GetInstance(), logic);
  EXPECT_EQ(logic->gameObject()->Name(), "MarlowLogicManager");
  EXPECT_EQ(logic->gameObject()->GetHideFlags(), engine::HideFlags::HideInHierarchy);
  // Hidden objects are left out of the hierarchy but still appear in the scene dump, marked as
  // hidden.
  EXPECT_NE(engine::SceneDump::Write(*world->KeepAliveScene()).find("MarlowLogicManager (hidden)"),
            std::string::npos);
  engine::SceneManager::LoadScene("PLSingletonEmpty");
  world->StepFrames(2);
  EXPECT_EQ(MarlowLogicManager::Instance(), logic);
  // A count of one shows that Instance() found the kept manager after the load and did not make a
  // second one.
  EXPECT_EQ(engine::FindObjectsOfType<MarlowLogicManager>().size(), 1u);
}

TEST_F(PLSingletonTest, AManagerInASceneIsUsedAndGoesWithItsScene) {
  engine::SceneManager::LoadScene("PLSingletonHolder");
  world->StepFrames(2);
  MarlowLogicManager* placed = MarlowLogicManager::Instance();
  ASSERT_NE(placed, nullptr);
  // A created manager is named after its class, so this name proves that the one in the scene was
  // taken.
  EXPECT_EQ(placed->gameObject()->Name(), "Placed");
  engine::SceneManager::LoadScene("PLSingletonEmpty");
  world->StepFrames(2);
  MarlowLogicManager* created = MarlowLogicManager::Instance();
  ASSERT_NE(created, nullptr);
  // Name and scene tell the new manager from the old one. Comparing the pointers would not, since
  // a freed address can be used again.
  EXPECT_EQ(created->gameObject()->Name(), "MarlowLogicManager");
  EXPECT_EQ(created->gameObject()->GetScene(), world->KeepAliveScene());
}

TEST_F(PLSingletonTest, NewInstallsAreBucketedByTheirDeviceId) {
  // Buckets of these ids worked out by an independent implementation of the hash.
  struct Case {
    const char* deviceId;
    int group;
    const char* upload;
  };
  // The rows take both ends of each half: buckets 0 to 4999 give group 1, buckets 5000 to 9999
  // give group 5. The id may be a list split by commas, of which the first entry that is not empty
  // decides, so ",,id109378" lands where "id109378" does.
  const Case kCases[] = {
      {"id120888", 1, "Client_A"},        // bucket 0
      {"id101033", 1, "Client_A"},        // bucket 4999
      {"id109378", 5, "Client_E"},        // bucket 5000
      {"id124501", 5, "Client_E"},        // bucket 9999
      {",,id109378", 5, "Client_E"},      // the first id that is not empty
      {"id120888,id109378", 1, "Client_A"},
  };
  for (const Case& c : kCases) {
    Relaunch();
    auto& scripted = *sdk;
    // The id must be in place before Check2SaveGroupID, which derives the group from it.
    scripted.SetDeviceId(c.deviceId);
    engine::Config::Set(platform::Application::kVersionKey, "3.1.4");
    ABTestManager* ab = ABTestManager::Instance();
    EXPECT_FALSE(ab->Check2SaveGroupID());
    EXPECT_EQ(ab->CurrGroupID, c.group) << c.deviceId;
    EXPECT_EQ(*ABTestManager::UIABTest_GroupId, c.group);
    EXPECT_TRUE(ab->canEnterGame);
    EXPECT_EQ(ab->GetGroupID(), c.group);
    EXPECT_EQ(platform::SettingsStore::Instance().GetString("PL_APPVersionPrefs"), "3.1.4");
    EXPECT_EQ(scripted.Described().back(), std::string("helper#2 ReceiveGameGroupId(\"") + c.upload + "\")");
  }
}

TEST_F(PLSingletonTest, AnEmptyDeviceIdIsReplacedByARandomOne) {
  // A lone comma splits into empty entries only, so it counts as no id. The replacement is random,
  // and either group may come out.
  for (const char* id : {"", ","}) {
    Relaunch();
    sdk->SetDeviceId(id);
    ABTestManager* ab = ABTestManager::Instance();
    ab->Check2SaveGroupID();
    EXPECT_TRUE(ab->CurrGroupID == 1 || ab->CurrGroupID == 5) << ab->CurrGroupID;
  }
}

TEST_F(PLSingletonTest, StoredGroupsAndReturningUsers) {
  // New installs get 1 or 5, so a 3 can only have come from the store. A stored group is used as
  // it is and is not sent to the SDK again.
  platform::SettingsStore::Instance().SetInt("PL_GroupPrefs", 3);
  ABTestManager* ab = ABTestManager::Instance();
  EXPECT_FALSE(ab->Check2SaveGroupID());
  EXPECT_EQ(ab->CurrGroupID, 3);
  EXPECT_EQ(*ABTestManager::UIABTest_GroupId, 3);
  for (const auto& call : sdk->Described()) EXPECT_EQ(call.find("ReceiveGameGroupId"), std::string::npos) << call;

  Relaunch();
  auto& scripted = *sdk;
  platform::SettingsStore::Instance().SetInt("Pelago_First_RUN_FLAG", 1);
  ab = ABTestManager::Instance();
  // True marks a returning user: the first-run flag is there but no group is stored. Such a user
  // goes to group 1 without bucketing, while new installs and stored groups answer false.
  EXPECT_TRUE(ab->Check2SaveGroupID());
  EXPECT_EQ(ab->CurrGroupID, 1);
  EXPECT_EQ(scripted.Described().back(), "helper#1 ReceiveGameGroupId(\"Client_A\")");

  // Out-of-range groups are stored but take no effect; server groups are not awaited.
  ab->SaveGroupID(9, false, false);
  // GetGroupID reads the stored number, whereas CurrGroupID holds the group in effect, so the two
  // differ from here on.
  EXPECT_EQ(ab->GetGroupID(), 9);
  EXPECT_EQ(ab->CurrGroupID, 1);
  ab->ParseServerGroup("B");
  EXPECT_EQ(ab->CurrGroupID, 1);
}

TEST_F(PLSingletonTest, TheDormantGroupLeavesTheDefaults) {
  EXPECT_TRUE(*ABTestManager::isTestInterstitial);
  EXPECT_EQ(*ABTestManager::UIABTest_GroupId, 5);
  EXPECT_FALSE(*ABTestManager::isShowTutorial);
  EXPECT_TRUE(*ABTestManager::isTestBByRetryCountView);
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  EXPECT_FALSE(logic->isNormalReleaseStage());
  EXPECT_EQ(logic->GetSelectSceneNameByGroup(), "Top_D");
  // Assigning the static value is enough to change the answer, because the manager looks at it on
  // each call: 5 gave false and 2 gives true.
  ABTestManager::UIABTest_GroupId = 2;
  EXPECT_TRUE(logic->isNormalReleaseStage());
  Relaunch();
  EXPECT_EQ(*ABTestManager::UIABTest_GroupId, 5);
}

TEST_F(PLSingletonTest, TheRetryOfferIsDueWhenTheCountEqualsTheLimit) {
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  std::vector<int> due;
  for (int press = 1; press <= 6; ++press) {
    logic->Check2ShowRetryView();
    if (logic->canShowRetryVideoFlg) due.push_back(press);
    // Cleared by hand after each press, so the list holds just the presses that raised the flag.
    // With the limit of 2 the count starts over after each offer, which gives 2, 4 and 6.
    logic->canShowRetryVideoFlg = false;
  }
  EXPECT_EQ(due, (std::vector<int>{2, 4, 6}));

  logic->ClearRetryCountTimes();
  logic->RetryClickCountDefine = 3;
  for (int press = 0; press < 2; ++press) logic->Check2ShowRetryView();
  // The count stands at 2 here, so the next press makes it 3, already beyond the new limit. It
  // climbs on to 12 without ever being equal to 2.
  logic->RetryClickCountDefine = 2;  // lowered past the count: never due until cleared
  for (int press = 0; press < 10; ++press) logic->Check2ShowRetryView();
  EXPECT_FALSE(logic->canShowRetryVideoFlg);
  EXPECT_EQ(logic->RetryCountTotal(), 12);
  logic->ClearRetryCountTimes();
  EXPECT_EQ(logic->RetryCountTotal(), 0);

  // With the offer switched off, presses are not even counted, so switching it on later would
  // start from zero.
  logic->isRetryCountViewOpen = false;
  for (int press = 0; press < 4; ++press) logic->Check2ShowRetryView();
  EXPECT_EQ(logic->RetryCountTotal(), 0);
}

TEST_F(PLSingletonTest, HintsCanBeBoughtUnlessTheSwitchSaysANumberOtherThanOne) {
  struct Case {
    const char* stored;  // null: absent
    bool canBuy;
  };
  const Case kCases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}, {"abc", true}, {" 1", true}};
  // One manager serves all the rows, which works because the setting is read from the store at
  // each call and not remembered.
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  for (const Case& c : kCases) {
    // Removes the value of the row before, so that a null row really means an absent key.
    platform::SettingsStore::Instance().DeleteKey("canCostGold2ShowHintKey");
    if (c.stored) platform::SettingsStore::Instance().SetString("canCostGold2ShowHintKey", c.stored);
    EXPECT_EQ(logic->GetcanCostGold2ShowHint(), c.canBuy) << (c.stored ? c.stored : "absent");
  }
}

TEST_F(PLSingletonTest, AnchorPresets) {
  struct Case {
    AnchorPresets preset;
    engine::Vector2 min, max;
  };
  // Anchors are fractions of the parent with y counted from the bottom, so the top presets have y
  // at 1. Point presets have equal corners, while stretch presets run from 0 to 1 along the axis
  // they fill.
  const Case kCases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},           {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},          {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}}, {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}}, {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},   {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},     {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},  {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
      // These leave the anchors as they were.
      {AnchorPresets::BottomStretch, {0.25f, 0.25f}, {0.75f, 0.75f}},
      {static_cast<AnchorPresets>(42), {0.25f, 0.25f}, {0.75f, 0.75f}},
  };
  for (const Case& c : kCases) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject("Rect");
    // No preset uses 0.25 and 0.75, so anchors left alone can be told from anchors that were set.
    rect->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    RectTransformExtensions::SetAnchor(*rect, c.preset, 12, -7);
    // The position is written for every preset, including the two rows whose anchors stay
    // unchanged.
    EXPECT_EQ(rect->AnchoredPosition().x, 12);
    EXPECT_EQ(rect->AnchoredPosition().y, -7);
    EXPECT_EQ(rect->AnchorMin().x, c.min.x) << static_cast<int>(c.preset);
    EXPECT_EQ(rect->AnchorMin().y, c.min.y) << static_cast<int>(c.preset);
    EXPECT_EQ(rect->AnchorMax().x, c.max.x) << static_cast<int>(c.preset);
    EXPECT_EQ(rect->AnchorMax().y, c.max.y) << static_cast<int>(c.preset);
  }
}

}  // namespace
