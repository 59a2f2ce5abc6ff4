/*
 * Counts retry presses until the retry offer is due, and answers two rules, one from the A/B group
 * and one from a stored setting.
 */
#include "publisher/MarlowLogicManager.h"

#include "publisher/ABTestManager.h"
#include "publisher/InvariantNumber.h"
#include "publisher/PelagoUtils.h"

void MarlowLogicManager::Check2ShowRetryView() {
  if (!isRetryCountViewOpen) return;
  ++RetryCountTotal_;
  // With a limit of 2 the first press only counts; the second raises the flag and restarts the
  // count at 0.
  if (RetryCountTotal_ == RetryClickCountDefine) {
    RetryCountTotal_ = 0;
    canShowRetryVideoFlg = true;
  }
}

void MarlowLogicManager::ClearRetryCountTimes() {
  RetryCountTotal_ = 0;
  canShowRetryVideoFlg = false;
}

bool MarlowLogicManager::isNormalReleaseStage() const {
  return ABTestManager::UIABTest_GroupId == 1 || ABTestManager::UIABTest_GroupId == 2;
}

bool MarlowLogicManager::GetcanCostGold2ShowHint() const {
  std::string value =
      PelagoUtils::GetPlayerPrefsStringByKey("canCostGold2ShowHintKey", std::to_string(canCostGold2ShowHintDefaultValue));
  std::optional<int> number = InvariantNumber::ParseInt32(value);
  // "0" and "7" answer false, but unreadable text such as "yes" leaves hint purchases on.
  return number ? *number == 1 : true;
}

TESSEL_REGISTER(MarlowLogicManager)
