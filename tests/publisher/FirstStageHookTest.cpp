// The publisher's step at the start of each scene change: the install's first change consumes
// "first_enter", and only a first change to the first stage logs the first level's events.

#include "tests/publisher/PublisherFixture.h"

#include "core/SceneManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StrengthDataManager.h"
#include "tests/support/core/StackScene.h"

namespace {

using Lines = std::vector<std::string>;

// Runs real scene changes through the scene manager and checks what the publisher's hook does on
// an install's first one. ChangeAndSettle() carries a change through to its end, so the next one
// starts from a settled stack. The analytics trace shows whether the first-level events were
// logged, and the hearts gate, failure count and banner flag show the rest of the hook's work.
// SetUp() clears the calls and the trace last, so its own start-up lines don't count.
class FirstStageHookTest : public tessel::test::PublisherFixture {
 protected:
  void SetUp() override {
    PublisherFixture::SetUp();
    PelagoAnalyticsManager::Instance()->Init();
    manager = tessel::test::MakeSceneManager();
    scenes.Add("Stage101");
    scenes.Add("Stage102");
    scenes.Add("Top_D");
    sdk->ClearCalls();
    trace.clear();
  }

  void ChangeAndSettle(const std::string& name) {
    manager->Change(name, true);
    // The limit of 100 frames lets a change that never ends show up as a failed check, not a hang.
    for (int i = 0; i < 100 && manager->IsChanging(); ++i) world->Step();
  }

  tessel::test::StackScenes scenes;
  tessel::app::manager::SceneManager* manager = nullptr;
};

TEST_F(FirstStageHookTest, OnlyTheInstallsFirstChangeToTheFirstStageLogsTheFirstLevel) {
  const Lines kFirstLevel = {"ga design(\"event:AllUser_level_1_1\")",
                             "pelago event(\"User_Processes\", \"level_1_1\", \"AllUser\", \"\")",
                             "ga design(\"User_Processes:level_1_1:AllUser\")"};
  struct Case {
    const char* name;
    const char* firstStage;
    Lines changes;
    Lines analytics;
  };
  // The first case enters Stage101 twice but expects the events once. In the third, Top_D uses up
  // the mark, so the later Stage101 logs nothing.
  const Case kCases[] = {
      {"first change to the first stage", "Stage101", {"Stage101", "Top_D", "Stage101"}, kFirstLevel},
      {"first stage set by the boot scene", "Stage102", {"Stage102"}, kFirstLevel},
      {"first change elsewhere consumes the mark", "Stage101", {"Top_D", "Stage101"}, {}},
  };
  for (const Case& c : kCases) {
    // A relaunch makes the case a new install again; analytics and the scene manager then have to
    // be set up anew before the first change.
    Relaunch();
    PelagoAnalyticsManager::Instance()->Init();
    manager = tessel::test::MakeSceneManager();
    trace.clear();
    MarlowUtilsTools::firstStageName = std::string(c.firstStage);
    // Starts above 0 so that a reset is visible: 0 afterwards if the hook fired, still 3 if not.
    MarlowUtilsTools::failCountN = 3;
    for (const std::string& name : c.changes) ChangeAndSettle(name);
    EXPECT_EQ(Traced("analytics"), c.analytics) << c.name;
    // The hearts gate is armed for the first stage, with the failures in a row reset.
    const bool fired = !c.analytics.empty();
    EXPECT_EQ(StrengthDataManager::Instance()->isNewLevelStart, fired) << c.name;
    EXPECT_EQ(MarlowUtilsTools::failCountN.Get(), fired ? 0 : 3) << c.name;
    EXPECT_EQ(MarlowUtilsTools::isCanShowBanner.Get(), fired) << c.name;
    EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey("first_enter", 0), 1) << c.name;
    EXPECT_EQ(manager->ActiveName(), c.changes.back()) << c.name;
  }
}

TEST_F(FirstStageHookTest, AnInstallThatHasEnteredBeforeLogsNothing) {
  // Sets the mark by hand, as an earlier run would have left it, before any scene change.
  PelagoUtils::SavePlayerPrefsIntByKeyValue("first_enter", 1);
  trace.clear();
  ChangeAndSettle("Stage101");
  EXPECT_EQ(Traced("analytics"), Lines{});
  EXPECT_EQ(manager->_SceneList(), Lines{"Stage101"});
}

}  // namespace
