// The hearts energy in virtual time: the first launch's hearts, regeneration while playing and while the
// app was closed, the clock moved forward and back, and the cap.

#include "tests/publisher/HeartsFixture.h"

namespace tessel::test {
namespace {

class StrengthDataManagerTest : public HeartsFixture {};

TEST_F(StrengthDataManagerTest, TheFirstLaunchGivesTwentyAndTheClockStartsOnlyBelowTen) {
  Launch(true);
  EXPECT_EQ(Hearts().StrengthValue(), 20);
  EXPECT_EQ(StoredHearts(), 20);
  const std::string started = platform::SettingsStore::Instance().GetString("StartRestoreTimeKey");
  Run(300);
  EXPECT_EQ(Hearts().StrengthValue(), 20);  // above the limit: no regeneration
  EXPECT_EQ(Hearts().GetLastTimeShowText(), "");
  Hearts().DecreaseStrength();
  EXPECT_EQ(platform::SettingsStore::Instance().GetString("StartRestoreTimeKey"), started);  // 20 -> 19: no period
  Hearts().SetStrengthValue(10);
  Hearts().DecreaseStrength();  // spending at exactly the limit starts the period
  EXPECT_EQ(Hearts().StrengthValue(), 9);
  EXPECT_EQ(Hearts().StartRestoreTime, clock->Now());
  EXPECT_EQ(Hearts().GetLastTimeShowText(), "02:00");

  Close();
  Launch(true);  // the first-launch hearts are given once
  EXPECT_EQ(Hearts().StrengthValue(), 9);
}

TEST_F(StrengthDataManagerTest, WhilePlayingAHeartComesAtTheFirstRecomputationAfterHalfPastThePeriod) {
  Launch(true);
  Hearts().SetStrengthValue(10);
  Hearts().DecreaseStrength();
  Run(120.4);
  EXPECT_EQ(Hearts().StrengthValue(), 9);
  Run(1.5);
  EXPECT_EQ(Hearts().StrengthValue(), 10);
  EXPECT_EQ(StoredHearts(), 10);
  Run(300);
  EXPECT_EQ(Hearts().StrengthValue(), 10);
}

TEST_F(StrengthDataManagerTest, TheCountdownRoundsHalvesToTheEvenSecond) {
  Launch(true);
  Hearts().SetStrengthValue(5);
  for (auto [elapsed, text] : {std::pair{119.5, "00:00"}, {118.5, "00:02"}, {60.25, "01:00"}}) {
    Hearts().StartRestoreTime = clock->Now().AddSeconds(-elapsed);
    Hearts().passTimeUpdate = 2;  // the once-a-second recomputation is due
    world_->Step();
    EXPECT_EQ(Hearts().GetLastTimeShowText(), text) << elapsed;
  }
  EXPECT_EQ(Hearts().StrengthValue(), 5);
}

// Four hearts, a period begun 30 s before closing, five minutes away: two periods are credited and the
// running one counts as begun 90 s ago. A clock set back takes nothing; a long absence fills to 10.
TEST_F(StrengthDataManagerTest, TheTimeAwayIsCreditedAcrossARelaunchWithTheClockMovedForwardAndBack) {
  Launch(true);
  Hearts().SetStrengthValue(4);
  Hearts().AddStrength(0, false, 0);  // the period begins now
  MoveClock(30);
  Close();
  MoveClock(300);
  Launch(true);
  EXPECT_EQ(Hearts().StrengthValue(), 6);
  EXPECT_DOUBLE_EQ(Hearts().LastRestoreTime, 30);
  EXPECT_EQ(Hearts().StartRestoreTime, clock->Now().AddSeconds(-90));

  Close();
  MoveClock(-3600);
  Launch(true);
  EXPECT_EQ(Hearts().StrengthValue(), 6);
  EXPECT_EQ(StoredHearts(), 6);
  EXPECT_EQ(Hearts().StartRestoreTime, clock->Now());  // re-anchored at the earlier time
  Run(121.5);
  EXPECT_EQ(Hearts().StrengthValue(), 7);

  Close();
  MoveClock(6 * 3600);
  Launch(true);
  EXPECT_EQ(Hearts().StrengthValue(), 10);
  EXPECT_EQ(Hearts().GetLastTimeShowText(), "");
}

TEST_F(StrengthDataManagerTest, TheClockSetBackWhilePlayingOrPausedTakesNothing) {
  Launch(true);
  Hearts().SetStrengthValue(3);
  Hearts().AddStrength(0, false, 0);
  Run(60);
  MoveClock(-600);
  Run(2);
  EXPECT_EQ(Hearts().StrengthValue(), 3);
  // Re-anchored at the next recomputation.
  EXPECT_LE(Hearts().StartRestoreTime, clock->Now());
  EXPECT_GE(Hearts().StartRestoreTime, clock->Now().AddSeconds(-2));
  MoveClock(-600);
  Hearts().OnApplicationPause(false);
  EXPECT_EQ(Hearts().StrengthValue(), 3);
  MoveClock(250);
  Hearts().OnApplicationPause(true);
  EXPECT_EQ(Hearts().StrengthValue(), 3);  // going into a pause credits nothing
  Hearts().OnApplicationPause(false);
  EXPECT_EQ(Hearts().StrengthValue(), 5);
}

TEST_F(StrengthDataManagerTest, AnUnreadableStoredDateCountsAsNow) {
  Launch(true);
  Hearts().SetStrengthValue(2);
  Close();
  Launch(false);
  platform::SettingsStore::Instance().SetString("StartRestoreTimeKey", "14/03/2024 13:05");
  platform::SettingsStore::Instance().Save();
  Close();
  MoveClock(1000);
  Launch(true);
  EXPECT_EQ(Hearts().StrengthValue(), 2);
  EXPECT_EQ(Hearts().GetLastTimeShowText(), "02:00");
}

}  // namespace
}  // namespace tessel::test
