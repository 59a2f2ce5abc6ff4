// The challenge rules the home screen asks: the mode switch's text, the all-cleared test, and the
// invitation's once-a-run and per-day rules on the fixed clock (2024-03-14 local).

#include "tests/publisher/PublisherFixture.h"

#include "publisher/ChallengeDataManager.h"

namespace tessel::test {
namespace {

class ChallengeHomeQuestionsTest : public PublisherFixture {};

TEST_F(ChallengeHomeQuestionsTest, OnlyTheSwitchText1OffersTheMode) {
  struct Case {
    const char* text;  // nullptr: never stored
    bool on;
  };
  for (const Case& c :
       {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"x", false}, Case{"", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.text ? c.text : "missing");
    store->DeleteAll();
    if (c.text) store->SetString(ChallengeDataManager::ChallengeServerValueKey, c.text);
    EXPECT_EQ(ChallengeDataManager::GetIsChallengeModeFlg(), c.on);
  }
}

TEST_F(ChallengeHomeQuestionsTest, AllClearedMeansTheStoredIndexIsAbove4) {
  for (int index : {-1, 0, 4, 5, 6}) {
    store->SetInt(ChallengeDataManager::PLChallengeClearedLevelIndexKey, index);
    EXPECT_EQ(ChallengeDataManager::isAllChallengeClear(), index > 4) << index;
  }
}

TEST_F(ChallengeHomeQuestionsTest, TheInvitationIsDueOnceARunAndAtMostTheLimitADay) {
  struct Case {
    const char* name;
    bool modeOn;
    bool judged;   // already asked in this run
    int launches;  // the ad manager's launch count
    int clearedIndex;
    const char* storedDay;  // "" for none
    int storedCount;
    bool due;
    const char* dayAfter;
    int countAfter;
  };
  const Case kCases[] = {
      {"mode off", false, false, 4, -1, "", 0, false, "", 0},
      {"asked before in this run", true, true, 4, -1, "", 0, false, "", 0},
      {"first launch counted only once", true, false, 1, -1, "", 0, false, "", 0},
      {"every level cleared", true, false, 4, 5, "", 0, false, "", 0},
      {"first of the day", true, false, 2, 4, "", 0, true, "20240314", 1},
      {"second of the day", true, false, 4, -1, "20240314", 1, true, "20240314", 2},
      {"the day's limit reached", true, false, 4, -1, "20240314", 2, false, "20240314", 2},
      {"a new day", true, false, 4, -1, "20240313", 2, true, "20240314", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    store->DeleteAll();
    store->SetString(ChallengeDataManager::ChallengeServerValueKey, c.modeOn ? "1" : "0");
    store->SetInt(ChallengeDataManager::LaunchCountKey, c.launches);
    store->SetInt(ChallengeDataManager::PLChallengeClearedLevelIndexKey, c.clearedIndex);
    if (*c.storedDay) store->SetString(ChallengeDataManager::todayFirstEnter_ChallengeActivityVersionKey, c.storedDay);
    store->SetInt(ChallengeDataManager::todayFirstEnter_ChallengeActivityVersionCountValueKey, c.storedCount);
    ChallengeDataManager::isJudgedCurrTime = c.judged;
    const int saves = store->SaveCount();
    EXPECT_EQ(ChallengeDataManager::canShowChallengeActivityView(), c.due);
    EXPECT_EQ(store->GetString(ChallengeDataManager::todayFirstEnter_ChallengeActivityVersionKey), c.dayAfter);
    EXPECT_EQ(store->GetInt(ChallengeDataManager::todayFirstEnter_ChallengeActivityVersionCountValueKey), c.countAfter);
    EXPECT_EQ(store->SaveCount() > saves, c.due);  // a counted invitation is flushed at once
    // Whatever the answer, a later question in the same run is refused.
    if (c.modeOn) {
      EXPECT_FALSE(ChallengeDataManager::canShowChallengeActivityView());
    }
  }
}

}  // namespace
}  // namespace tessel::test
