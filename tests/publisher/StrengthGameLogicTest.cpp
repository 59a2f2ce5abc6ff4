// The hearts gate at stage start: armed by every start, paid by the first input, refusing while hearts are
// short, and a constant pass with the version switch off.

#include "tests/publisher/HeartsFixture.h"

#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"

namespace tessel::test {
namespace {

// The gate works on state kept by the hearts manager. SetNewLevelStart arms isNewLevelStart and
// resets the counters it is asked to; CheckStrengthValue then lets the input through at once if
// the switch is off or nothing is armed. Otherwise it spends one heart and disarms, or, with no
// hearts, refuses, opens the dialog and stays armed so that the next input is checked again.
class StrengthGameLogicTest : public HeartsFixture {};

TEST_F(StrengthGameLogicTest, ChecksAnswerByTheSwitchTheArmedFlagTheHeartsAndTheDialog) {
  struct Case {
    const char* name;
    bool on;
    bool armed;
    int hearts;
    bool dialogOpen;
    bool pass;
    int heartsAfter;
    std::size_t dialogs;
    bool armedAfter;
  };
  const Case cases[] = {
      {"switch off", false, true, 0, false, true, 0, 0, true},
      {"not armed", true, false, 0, false, true, 0, 0, false},
      {"no hearts: refused, the dialog opens", true, true, 0, false, false, 0, 1, true},
      {"no hearts, dialog open: no second one", true, true, 0, true, false, 0, 1, true},
      {"three hearts: one spent", true, true, 3, false, true, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch(c.on);
    // Hearts are set only with the switch on; the row with it off expects the count to be 0
    // without any help.
    if (c.on) Hearts().SetStrengthValue(c.hearts);
    Hearts().isNewLevelStart = c.armed;
    // Opening the dialog beforehand makes the refused check meet one already on screen, and the
    // count must stay at 1.
    if (c.dialogOpen) NoEnoughStrengthView::Show(NoEnoughStrengthView::StrengthViewType::NoEnoughStrengthView);
    EXPECT_EQ(Gate().CheckStrengthValue(), c.pass);
    world_->Step();
    EXPECT_EQ(Hearts().StrengthValue(), c.heartsAfter);
    EXPECT_EQ(DialogCount(), c.dialogs);
    EXPECT_EQ(Hearts().isNewLevelStart, c.armedAfter);
    Close();
  }
}

TEST_F(StrengthGameLogicTest, WithTheSwitchOffNothingIsStoredAndEveryInputPasses) {
  Launch(false);
  Gate().SetNewLevelStart(true, true);
  // The start above armed the gate, yet with the switch off three checks in a row pass and none of
  // them costs a heart.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Gate().CheckStrengthValue());
  Hearts().AddStrength(5, false, 0);
  Hearts().DecreaseStrength();
  Run(200);
  EXPECT_EQ(Hearts().StrengthValue(), 0);
  EXPECT_EQ(StoredHearts(), -1);
  EXPECT_FALSE(platform::SettingsStore::Instance().HasKey("StartRestoreTimeKey"));
  EXPECT_EQ(DialogCount(), 0u);
}

TEST_F(StrengthGameLogicTest, EachStartPathResetsTheCountersItAsksFor) {
  struct Case {
    const char* path;
    bool clearRetry;
    bool clearFails;
  };
  // The four rows cover each combination of the two flags, so neither counter can depend on the
  // other's flag.
  const Case cases[] = {
      {"entry from a menu, first launch, next stage, skip", true, true},
      {"retry from the stage HUD", false, true},
      {"resume from the save point", true, false},
      {"retry from the hint popup", false, false},
  };
  Launch(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MarlowLogicManager* logic = MarlowLogicManager::Instance();
    logic->ClearRetryCountTimes();
    // One call after clearing brings the retry total to 1, which is what the rows that keep the
    // counter expect.
    logic->Check2ShowRetryView();
    MarlowUtilsTools::failCountN = 4;
    MarlowUtilsTools::enterByVideoFlg = true;
    Hearts().isNewLevelStart = false;
    Gate().SetNewLevelStart(c.clearRetry, c.clearFails);
    EXPECT_TRUE(Hearts().isNewLevelStart);
    // Unlike the two counters, this flag is cleared on every path, whatever the arguments.
    EXPECT_FALSE(MarlowUtilsTools::enterByVideoFlg);
    EXPECT_EQ(logic->RetryCountTotal(), c.clearRetry ? 0 : 1);
    EXPECT_EQ(*MarlowUtilsTools::failCountN, c.clearFails ? 0 : 4);
  }
}

// Stages started one after another, hearts spent to zero, then refused until the dialog's reward.
TEST_F(StrengthGameLogicTest, HeartsAreSpentOncePerStartToZeroThenInputsAreRefused) {
  Launch(true);
  Hearts().SetStrengthValue(2);
  // Two hearts pay for two starts: 2 to 1, then 1 to 0. The second check in each round finds the
  // gate disarmed and passes free.
  for (int heartsAfter : {1, 0}) {
    Gate().SetNewLevelStart(true, true);
    EXPECT_TRUE(Gate().CheckStrengthValue());
    EXPECT_TRUE(Gate().CheckStrengthValue());  // later inputs of the same stage are free
    EXPECT_EQ(Hearts().StrengthValue(), heartsAfter);
    EXPECT_EQ(StoredHearts(), heartsAfter);
  }
  world_->Step();
  EXPECT_EQ(engine::FindObjectsOfType<DecreaseHeartAni>().size(), 1u);  // one animation while it is live

  Gate().SetNewLevelStart(true, true);
  EXPECT_FALSE(Gate().CheckStrengthValue());
  EXPECT_FALSE(Gate().CheckStrengthValue());
  world_->Step();
  EXPECT_EQ(DialogCount(), 1u);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // The open dialog holds exactly one pause although two inputs were refused. The video adds a
  // second while it runs and must give back only its own.
  EXPECT_EQ(utility::TimeScaler::Count(), 1);

  sdk->SetReady("BrinmoorRV", true);
  OpenDialog()->rewardBtn->onClick().Invoke();  // a rewarded video, watched to the end
  EXPECT_EQ(utility::TimeScaler::Count(), 2);
  world_->Step();
  EXPECT_EQ(Hearts().StrengthValue(), NoEnoughStrengthView::AdRewardStrengthNum);
  EXPECT_EQ(utility::TimeScaler::Count(), 1);  // the dialog stays open, paused
  OpenDialog()->closeBtn->onClick().Invoke();
  world_->Step();
  EXPECT_EQ(DialogCount(), 0u);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // No new SetNewLevelStart is needed, because the refusals left the gate armed. The reward raised
  // the hearts from 0 to 5, and this check takes one, leaving 4.
  EXPECT_TRUE(Gate().CheckStrengthValue());  // the same start, paid now
  EXPECT_EQ(Hearts().StrengthValue(), 4);
}

}  // namespace
}  // namespace tessel::test
