#pragma once
// RewardItem: one row of the pass-level gift table: the gift number, what it grants and how much.

#include <cstdint>

class RewardItem {
 public:
  // A row whose type text is not known keeps 0 and grants nothing.
  enum class RewardType : std::int32_t { Skin = 1, Physical = 2, Coin = 3 };

  RewardItem() = default;
  RewardItem(int index_, RewardType type_, int rewardValue_) : index(index_), type(type_), rewardValue(rewardValue_) {}

  int index = 0;  // the gift number
  RewardType type{};
  int rewardValue = 0;  // the skin type, the hearts or the coins
};
