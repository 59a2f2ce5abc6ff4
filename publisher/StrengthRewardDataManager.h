#pragma once
// StrengthRewardDataManager: the pass-level gift, live whatever the hearts switch says. It counts first
// clears of stages; every fifth one earns the next gift of the reward table read from the online reward
// text (StaticOnlineParams::strengthRewardContentStr). Gifts beyond the table are the default skin 27.
// A gift is saved as soon as it is granted.

#include "publisher/PLSingleton.h"
#include "publisher/RewardItem.h"

#include <map>
#include <string_view>

class StrengthRewardDataManager : public pelago::gamelogic::PLSingletonComponent<StrengthRewardDataManager> {
  TESSEL_COMPONENT(StrengthRewardDataManager, pelago::gamelogic::PLSingletonComponent<StrengthRewardDataManager>)

 public:
  static constexpr std::string_view kPassedLevelsKey = "PassedLevels";

  // The reward text was read without error.
  bool hasParseSucc = false;
  // The reward table by gift number.
  std::map<int, RewardItem> rewardDic;
  // The gift when the table has no row for the number.
  RewardItem defaultItem{1, RewardItem::RewardType::Skin, 27};

  // Loads the stored count (0 when absent) and writes it back.
  void init();
  int PassLevelsValue() const { return _passLevelsValue; }
  // Stores the count in memory and in the stored settings.
  void SetPassLevelsValue(int value);
  // The first time for the stage's key ("level_{0}_{1}_success"): records it, counts the clear, true.
  bool CheckBigReward(std::string_view _levelFlg);
  // One more first clear; the tenth sends the attribution event.
  void AddPassedLevelTimes();
  // The count is a multiple of 5.
  bool HasBigReward() const;
  // The row of gift `_index`, or defaultItem; reads the reward text first while it has not been read whole.
  RewardItem GetRewardItemByIndex(int _index);
  // Grants gift PassLevelsValue / 5.
  void GiveReward();
  // Adds coins to the save and saves.
  void AddRewardCoin(int _coinNum);
  // Releases and wears skin type `_skipIndex` in place of the worn one, and saves; a skin without a saved
  // record is logged and grants nothing.
  void AddShopSkinReward(int _skipIndex);

 private:
  void ParseRewardContent();

  int _passLevelsValue = 0;
};
