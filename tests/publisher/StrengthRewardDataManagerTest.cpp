// The pass-level gift: first clears counted once per stage, every fifth earning the next gift of the
// reward text, each gift saved as soon as it is granted.

#include "tests/publisher/HeartsFixture.h"

#include "publisher/StaticOnlineParams.h"
#include "publisher/StrengthRewardDataManager.h"

#include <fmt/format.h>

namespace tessel::test {
namespace {

using app::manager::SaveManager;

// CheckBigReward records a first clear and answers whether the stage was new; HasBigReward and
// GiveReward then work from the pass count, where every five passes stand for one gift. The gift's
// row comes from the reward text, read into rewardDic on lookup, with a built-in skin for rows
// that are not there. Grants end up in the save data or the hearts manager, so the tests check
// coins, the worn skin and hearts, and relaunch to see what was stored.
class StrengthRewardDataManagerTest : public HeartsFixture {
 protected:
  StrengthRewardDataManager& Gifts() { return *StrengthRewardDataManager::Instance(); }
  // Clears stage n of EASY for the first time (or again).
  bool Clear(int n) { return Gifts().CheckBigReward(fmt::format("level_1_{}_success", n)); }
  // Returns the index of the first record marked as worn, or -1 when none is.
  int Worn() {
    for (const auto& s : SaveManager::Instance()->Game().Shop) {
      if (s.IsSet) return s.Index;
    }
    return -1;
  }
};

TEST_F(StrengthRewardDataManagerTest, EveryFifthFirstClearEarnsTheNextGiftAndTheTenthIsReported) {
  Launch(false);
  EXPECT_TRUE(Clear(1));
  EXPECT_FALSE(Clear(1));  // the same stage again
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(Clear(n));
  EXPECT_FALSE(Gifts().HasBigReward());
  EXPECT_TRUE(Clear(5));
  EXPECT_TRUE(Gifts().HasBigReward());
  Gifts().GiveReward();  // gift 1 of the built-in text: skin 1
  EXPECT_EQ(Worn(), 1);

  Close();
  Launch(false);  // the count and the worn skin were stored
  EXPECT_EQ(Gifts().PassLevelsValue(), 5);
  EXPECT_EQ(Worn(), 1);
  EXPECT_TRUE(SaveManager::Instance()->Game().Shop[1].IsReleased);
  // Stage 3 was cleared before the relaunch, so the set of cleared stages has to be stored along
  // with the count.
  EXPECT_FALSE(Clear(3));
  for (int n = 6; n <= 10; ++n) EXPECT_TRUE(Clear(n));
  EXPECT_EQ(Traced("analytics"), (std::vector<std::string>{"adjust event(\"succ_10_times\")"}));
  for (int n = 11; n <= 20; ++n) EXPECT_TRUE(Clear(n));
  // Ten more clears add no event: the report belongs to the tenth pass alone and doesn't repeat at
  // the twentieth.
  EXPECT_EQ(Traced("analytics").size(), 1u);
}

TEST_F(StrengthRewardDataManagerTest, GiftsFollowTheRewardTextAndTheDefaultFillsTheRest) {
  Launch(false);
  *StaticOnlineParams::strengthRewardContentStr =
      R"({"rewards": [{"count": 1, "type": "Gold", "value": "250"}, {"count": "2", "type": "Skin", "value": 6},
                      {"count": 3, "type": "Physical", "value": 4}, {"count": 4, "type": "Jewel", "value": 9}]})";
  // Expected coins are counted from this balance, so the test doesn't depend on what a new save
  // starts with.
  const int coins = SaveManager::Instance()->Game().Coin;
  struct Case {
    int passes;
    int coins;
    int worn;
  };
  // Passes divided by five give the row: 5 takes row 1 (250 coins), 10 takes row 2 (skin 6), 15
  // the hearts row. At 20 the type "Jewel" is unknown and changes neither coins nor skin; at 25
  // there is no row 5, so the default skin 27 is worn. Counts and values may be quoted or bare.
  for (const Case& c : {Case{5, 250, 0}, Case{10, 250, 6}, Case{15, 250, 6}, Case{20, 250, 6}, Case{25, 250, 27}}) {
    Gifts().SetPassLevelsValue(c.passes);
    Gifts().GiveReward();
    EXPECT_EQ(SaveManager::Instance()->Game().Coin, coins + c.coins) << c.passes;
    EXPECT_EQ(Worn(), c.worn) << c.passes;
  }
  EXPECT_EQ(Hearts().StrengthValue(), 0);  // hearts gifts grant nothing with the switch off
  Close();
  Launch(false);  // coins and skins were saved at once
  EXPECT_EQ(SaveManager::Instance()->Game().Coin, coins + 250);
  EXPECT_EQ(Worn(), 27);
}

TEST_F(StrengthRewardDataManagerTest, AHeartsGiftGrantsWithTheSwitchOn) {
  Launch(true);
  *StaticOnlineParams::strengthRewardContentStr = R"({"rewards": [{"count": 1, "type": "Physical", "value": 4}]})";
  Hearts().SetStrengthValue(3);
  Gifts().SetPassLevelsValue(5);
  Gifts().GiveReward();
  // Five passes select row 1, whose 4 hearts are added to the 3 already there.
  EXPECT_EQ(Hearts().StrengthValue(), 7);
}

TEST_F(StrengthRewardDataManagerTest, AReadingErrorKeepsTheRowsBeforeItAndLaterLookupsFallBack) {
  engine::LogCapture log;
  Launch(false);
  struct Case {
    const char* text;
    std::vector<int> rows;
  };
  // Reading stops at the first error. In the third text the count "x" ends it, so row 3 is lost
  // although it is well formed; a repeated count and a missing value are errors too.
  const Case cases[] = {
      {"not json", {}},
      {R"({"gifts": []})", {}},
      {R"({"rewards": [{"count": 1, "type": "Gold", "value": 5}, {"count": "x", "type": "Gold", "value": 5},
                       {"count": 3, "type": "Gold", "value": 5}]})", {1}},
      {R"({"rewards": [{"count": 1, "type": "Gold", "value": 5}, {"count": 1, "type": "Gold", "value": 7}]})", {1}},
      {R"({"rewards": [{"count": 1, "type": "Gold"}]})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // All cases share one manager, so rows and the parsed flag of the previous text must go before
    // the next is read.
    Gifts().rewardDic.clear();
    Gifts().hasParseSucc = false;
    *StaticOnlineParams::strengthRewardContentStr = c.text;
    RewardItem item = Gifts().GetRewardItemByIndex(3);
    EXPECT_FALSE(Gifts().hasParseSucc);
    EXPECT_EQ(item.type, RewardItem::RewardType::Skin);
    EXPECT_EQ(item.rewardValue, 27);
    std::vector<int> rows;
    for (const auto& [index, row] : Gifts().rewardDic) rows.push_back(index);
    EXPECT_EQ(rows, c.rows);
    // The flag is still false after an error, so this lookup reads the text once more; the rows
    // already held must not grow in number.
    Gifts().GetRewardItemByIndex(3);  // read again, adding nothing
    EXPECT_EQ(Gifts().rewardDic.size(), c.rows.size());
  }
  EXPECT_TRUE(log.Contains("strength reward parse error : "));
}

TEST_F(StrengthRewardDataManagerTest, ASkinWithoutASavedRecordIsLoggedAndGrantsNothing) {
  engine::LogCapture log;
  Launch(false);
  // With the starting skin taken off, Worn() gives -1, and a failed grant that wore anything would
  // show.
  SaveManager::Instance()->Game().Shop[0].IsSet = false;
  Gifts().AddShopSkinReward(99);
  EXPECT_EQ(Worn(), -1);
  EXPECT_TRUE(log.Contains("skin reward 99 has no shop record"));
  Gifts().AddShopSkinReward(7);  // nothing worn: the gift is simply worn
  EXPECT_EQ(Worn(), 7);
}

}  // namespace
}  // namespace tessel::test
