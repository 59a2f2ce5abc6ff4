/*
 * Turns the online configuration text into the settings the publisher layer runs on.
 * ParseAPPOnlineParam reads the values as text, passes the group to the A/B manager, converts the
 * numbers, and finally saves three values to stored settings. Cross promotion values stay text,
 * while the retry numbers go to MarlowLogicManager.
 */
#include "publisher/StaticOnlineParams.h"

#include "engine/Log.h"
#include "publisher/ABTestManager.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/InvariantNumber.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoUtils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// Throws on text that is not a number instead of falling back to a default; the member name only
// serves the message. "2" gives 2, "abc" throws.
int StrictInt(const char* member, const std::string& text) {
  if (auto value = InvariantNumber::ParseInt32(text)) return *value;
  throw std::invalid_argument(fmt::format("{} is not a whole number: '{}'", member, text));
}

float StrictFloat(const char* member, const std::string& text) {
  if (auto value = InvariantNumber::ParseFloat(text)) return *value;
  throw std::invalid_argument(fmt::format("{} is not a number: '{}'", member, text));
}

}  // namespace

std::string StaticOnlineParams::getIntersitial_CD_DefaultValue() { return hasInterLimitFlag ? "180" : "0"; }
// Without the flag the limit is the largest signed 32-bit value, which still parses as an int.
std::string StaticOnlineParams::getInterPatienceLimit_DefaultValue() {
  return hasInterPatienceLimitFlag ? "180" : "2147483647";
}
std::string StaticOnlineParams::getNativeAdSwitch_DefaultValue() { return nativeAdSwitchOnFlag ? "on" : "off"; }

void StaticOnlineParams::ParseAPPOnlineParam(std::string_view extraData) {
  engine::Log::Infof("[StaticOnlineParams] ParseAPPOnlineParam: {}", extraData);
  // The lookup yields text for every key, so each default is written as text too, and numbers are
  // converted separately further down.
  auto read = [&](std::string_view key, std::string_view defaultValue) {
    return MarlowUtilsTools::ParseJsonParamDataWithNoExtra(extraData, key, defaultValue);
  };
  std::string group = read("cgroup_id", "C");
  std::string retryTimes = read("retryTimes", "2");
  std::string autoCloseRetryTime = read("autoCloseRetryTime", "5");
  std::string levelN = read("levelN", "1");
  std::string failNSkip = read("FailNSkip", "50");
  std::string noadsPopupPerN = read("noadsPopupPerN", "4");
  PELAGO_CROSS_SWITCH = read("startCross", "off");
  PELAGO_SELECT_CROSS_SWITCH = read("selectCross", "off");
  PELAGO_SELECT_CROSS_SWITCH_NEW = read("selectCross_new", "off");
  PELAGO_NATIVE_CROSS_SWITCH = read("nativeCross", "off");
  // These two pass their current value as the default, where the switches above pass "off".
  PELAGO_SELECT_CROSS_PARAM = read("selectCrossParam", *PELAGO_SELECT_CROSS_PARAM);
  PELAGO_CROSS_PARAM = read("cross_param", *PELAGO_CROSS_PARAM);
  engine::Log::Infof("[StaticOnlineParams] cross: {} {} {} {} {} {}", *PELAGO_CROSS_SWITCH,
                     *PELAGO_SELECT_CROSS_SWITCH, *PELAGO_SELECT_CROSS_SWITCH_NEW, *PELAGO_NATIVE_CROSS_SWITCH,
                     *PELAGO_SELECT_CROSS_PARAM, *PELAGO_CROSS_PARAM);

  // Handed over before the conversions, so a malformed number below does not keep the group from
  // being passed on.
  ABTestManager::Instance()->ParseServerGroup(group);

  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  // Each conversion may throw and end the method there. With a bad levelN, for example, the two
  // retry values are already stored, but FailNSkip, noadsPopupPerN and the three saved settings
  // are not reached.
  logic->RetryClickCountDefine = StrictInt("retryTimes", retryTimes);
  // RetryCountView compares this with elapsed real seconds, so fractions count.
  logic->AutoCloseRetryTime = StrictFloat("autoCloseRetryTime", autoCloseRetryTime);
  OnLineinterstitialSplitN = StrictInt("levelN", levelN);
  FailCountNOnLine = StrictInt("FailNSkip", failNSkip);
  OnLine_NOADS_POPUP_PERN = StrictInt("noadsPopupPerN", noadsPopupPerN);
  engine::Log::Infof("[StaticOnlineParams] group: {} retryTimes: {} autoCloseRetryTime: {} levelN: {} FailNSkip: {} "
                     "noadsPopupPerN: {}",
                     group, logic->RetryClickCountDefine, logic->AutoCloseRetryTime, *OnLineinterstitialSplitN,
                     *FailCountNOnLine, *OnLine_NOADS_POPUP_PERN);

  // The last three values are saved as text with no number check here, so whoever reads them has
  // to convert them. The stored key differs from the online key: isChallengeMode is saved as
  // ChallengeServerValueKey.
  PelagoUtils::SavePlayerPrefsStringByKeyValue(
      "ChallengeServerValueKey", read("isChallengeMode", std::to_string(*ChallengeDataManager::isChallengeStageDefault)));
  PelagoUtils::SavePlayerPrefsStringByKeyValue(
      "canCostGold2ShowHintKey",
      read("tarnby_CanCostGold2ShowHint", std::to_string(logic->canCostGold2ShowHintDefaultValue)));
  PelagoUtils::SavePlayerPrefsStringByKeyValue(
      "challengePopViewShowCountPerDayKey",
      read("tarnby_challengePopViewShowCountPerDay", std::to_string(*ChallengeDataManager::ShowPopViewAllCountDefault)));
}
