// The challenge data as the boot starts it: the ticket check with its refill wait, the first-launch mark
// that keeps the invitation away, and the daily invitation limit read from the online parameter's text.

#include "tests/publisher/PublisherFixture.h"

#include "publisher/ChallengeDataManager.h"

namespace {

using CDM = ChallengeDataManager;

class ChallengeDataManagerTest : public tessel::test::PublisherFixture {
 protected:
  // The wait start `secondsAgo` before the fixed clock's now, in the stored form.
  std::string Ago(double secondsAgo) const { return clock->Now().AddSeconds(-secondsAgo).ToIso8601(); }
};

TEST_F(ChallengeDataManagerTest, AFreshInstallGetsATicketAndNoInvitationOnItsFirstLaunch) {
  CDM::init();
  EXPECT_EQ(CDM::GetChallengeTicketNum(), 1);
  EXPECT_EQ(CDM::GetCurrClearLevel(), -1);
  EXPECT_TRUE(CDM::isJudgedCurrTime.Get());
  EXPECT_FALSE(CDM::isNeedShowLastTimeView.Get());
  EXPECT_EQ(store->GetInt("firstEnter_ChallengeActivityVersionKey"), 1);
  EXPECT_EQ(CDM::ShowPopViewAllCount.Get(), 2);
  // Every write is flushed at once.
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(ChallengeDataManagerTest, ALaterLaunchLeavesTheInvitationToBeDecided) {
  store->SetInt("firstEnter_ChallengeActivityVersionKey", 1);
  store->SetInt("ChallengeTicksCountKey", 1);
  store->SetInt("PLChallengeClearedLevelIndexKey", 3);
  CDM::init();
  EXPECT_FALSE(CDM::isJudgedCurrTime.Get());
  // A ticket held keeps the progress and gets no second one.
  EXPECT_EQ(CDM::GetChallengeTicketNum(), 1);
  EXPECT_EQ(CDM::GetCurrClearLevel(), 3);
}

TEST_F(ChallengeDataManagerTest, WithoutATicketTheLadderRestartsAndTheWaitDecides) {
  struct Case {
    const char* name;
    std::string waitStart;  // empty: never stored
    bool answer;
    int tickets;
    bool countdown;
  };
  const Case kCases[] = {
      {"never waited", "", true, 1, false},
      {"5 h 59 min ago", Ago(6 * 3600 - 60), false, 0, true},
      {"6 h ago", Ago(6 * 3600), true, 1, false},
      {"unreadable", "yesterday", true, 1, false},
  };
  for (const Case& c : kCases) {
    Relaunch();
    store->SetInt("PLChallengeClearedLevelIndexKey", 4);
    if (!c.waitStart.empty()) store->SetString("ChallengeLastTimeKey", c.waitStart);
    EXPECT_EQ(CDM::checkIfHasTickets(), c.answer) << c.name;
    EXPECT_EQ(CDM::GetChallengeTicketNum(), c.tickets) << c.name;
    EXPECT_EQ(CDM::isNeedShowLastTimeView.Get(), c.countdown) << c.name;
    EXPECT_EQ(CDM::GetCurrClearLevel(), -1) << c.name;
  }
  Relaunch();
  store->SetString("ChallengeLastTimeKey", Ago(6 * 3600 - 60));
  EXPECT_NEAR(CDM::getLastTimeSeconds(), 60, 1e-3);
}

TEST_F(ChallengeDataManagerTest, ReadsTheDailyInvitationLimitFromItsText) {
  struct Case {
    const char* text;  // null: never stored
    int limit;
  };
  const Case kCases[] = {{nullptr, 2}, {"5", 5}, {"0", 0}, {"x", 2}, {"", 2}, {"1.5", 2}};
  for (const Case& c : kCases) {
    Relaunch();
    CDM::ShowPopViewAllCountDefault = 2;
    if (c.text) store->SetString("challengePopViewShowCountPerDayKey", c.text);
    CDM::init();
    EXPECT_EQ(CDM::ShowPopViewAllCount.Get(), c.limit) << (c.text ? c.text : "(none)");
  }
}

}  // namespace
