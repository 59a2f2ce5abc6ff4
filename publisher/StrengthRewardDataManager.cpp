/*
 * Counts first clears and turns the count into gifts. CheckBigReward raises the count once per
 * stage key, HasBigReward tells whether the count stands on a gift, and GiveReward works out the
 * gift number from that same count, so it has to run before another clear is counted. The reward
 * table is parsed at the first lookup and kept in rewardDic. Coin and skin gifts write the save
 * here, while hearts go through StrengthDataManager.
 */
#include "publisher/StrengthRewardDataManager.h"

#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "publisher/InvariantNumber.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StaticStringsEvent.h"
#include "publisher/StrengthDataManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using SaveManager = tessel::app::manager::SaveManager;

constexpr int kGiftEvery = 5;
constexpr int kAttributionAt = 10;

// A JSON number or a string of a decimal integer.
int IntegerMember(const nlohmann::json& row, const char* name) {
  // at() throws when the member is missing, and the catch in ParseRewardContent turns that into a
  // warning.
  const nlohmann::json& value = row.at(name);
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) {
    if (auto n = InvariantNumber::ParseInt32(value.get<std::string>())) return *n;
  }
  // Reached by a string that does not parse, a fraction such as 2.5, or another JSON type.
  throw std::invalid_argument(std::string("\"") + name + "\" is not an integer");
}

RewardItem::RewardType TypeOf(const std::string& text) {
  if (text == "Skin") return RewardItem::RewardType::Skin;
  if (text == "Physical") return RewardItem::RewardType::Physical;
  if (text == "Gold") return RewardItem::RewardType::Coin;
  // Unknown text gives the enum's zero value instead of an error, so an odd type does not stop the
  // rows after it.
  return RewardItem::RewardType{};
}

}  // namespace

void StrengthRewardDataManager::init() { SetPassLevelsValue(PelagoUtils::GetPlayerPrefsIntByKey(kPassedLevelsKey, 0)); }

// Loading and counting both go through here, which keeps the count in memory and the stored one
// equal.
void StrengthRewardDataManager::SetPassLevelsValue(int value) {
  _passLevelsValue = value;
  PelagoUtils::SavePlayerPrefsIntByKeyValue(kPassedLevelsKey, value);
}

bool StrengthRewardDataManager::CheckBigReward(std::string_view _levelFlg) {
  if (!PelagoUtils::IfFirstCheckPlayerPrefs(_levelFlg)) return false;
  AddPassedLevelTimes();
  return true;
}

void StrengthRewardDataManager::AddPassedLevelTimes() {
  SetPassLevelsValue(_passLevelsValue + 1);
  // Tested for equality, so the step from 9 to 10 sends the event and the clears after it do not.
  if (_passLevelsValue == kAttributionAt) {
    PelagoAnalyticsManager::Instance()->LogEvent(PelagoLogType::Adjust, StaticStringsEvent::SUCC_10_TIMES());
  }
}

// A count of 0 also gives true, so the answer means an earned gift only once a clear has been
// counted.
bool StrengthRewardDataManager::HasBigReward() const { return _passLevelsValue % kGiftEvery == 0; }

RewardItem StrengthRewardDataManager::GetRewardItemByIndex(int _index) {
  if (!hasParseSucc) ParseRewardContent();
  auto it = rewardDic.find(_index);
  return it == rewardDic.end() ? defaultItem : it->second;
}

void StrengthRewardDataManager::ParseRewardContent() {
  try {
    const nlohmann::json root = nlohmann::json::parse(*StaticOnlineParams::strengthRewardContentStr);
    for (const nlohmann::json& row : root.at("rewards")) {
      RewardItem item(IntegerMember(row, "count"), TypeOf(row.at("type").get<std::string>()), IntegerMember(row, "value"));
      // emplace keeps the existing row and reports false, so a repeated count ends the parse
      // rather than being dropped unnoticed.
      if (!rewardDic.emplace(item.index, item).second) {
        throw std::invalid_argument("count " + std::to_string(item.index) + " is repeated");
      }
    }
    hasParseSucc = true;
  } catch (const std::exception& e) {
    engine::Log::Warningf("strength reward parse error : {}", e.what());
  }
}

void StrengthRewardDataManager::GiveReward() {
  // Integer division: a count of 5 gives gift 1 and 10 gives gift 2.
  const RewardItem item = GetRewardItemByIndex(_passLevelsValue / kGiftEvery);
  // There is no default case: a type outside these three grants nothing.
  switch (item.type) {
    case RewardItem::RewardType::Coin:
      AddRewardCoin(item.rewardValue);
      break;
    case RewardItem::RewardType::Physical:
      StrengthDataManager::Instance()->AddStrength(item.rewardValue, false, 0);
      break;
    case RewardItem::RewardType::Skin:
      AddShopSkinReward(item.rewardValue);
      break;
  }
}

void StrengthRewardDataManager::AddRewardCoin(int _coinNum) {
  SaveManager* save = SaveManager::Instance();
  if (!save) return;
  save->Game().Coin += _coinNum;
  save->Save();
}

void StrengthRewardDataManager::AddShopSkinReward(int _skipIndex) {
  SaveManager* save = SaveManager::Instance();
  if (!save) return;
  auto& shop = save->Game().Shop;
  auto target = std::find_if(shop.begin(), shop.end(), [&](const auto& s) { return s.Index == _skipIndex; });
  // Checked before the worn skin is touched, so a missing record leaves the player's current skin
  // on.
  if (target == shop.end()) {
    engine::Log::Warningf("skin reward {} has no shop record", _skipIndex);
    return;
  }
  auto worn = std::find_if(shop.begin(), shop.end(), [](const auto& s) { return s.IsSet; });
  if (worn != shop.end()) {
    const int wornIndex = worn->Index;
    std::find_if(shop.begin(), shop.end(), [&](const auto& s) { return s.Index == wornIndex; })->IsSet = false;
  }
  // Set after the worn skin is cleared: when the gift is the skin already worn, this order puts
  // its IsSet back.
  target->IsReleased = true;
  target->IsSet = true;
  save->Save();
}

TESSEL_REGISTER(StrengthRewardDataManager)
