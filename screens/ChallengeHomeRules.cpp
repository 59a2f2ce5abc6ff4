/*
 * Answers the home screen's questions about the challenge mode from the settings store and from
 * the run-wide state in ChallengeDataManager. The invitation check uses the other two answers and
 * is the one with side effects: it can use up the run's single chance even when it refuses, and it
 * writes the day and its count only when it answers true.
 */
#include "screens/ChallengeHomeRules.h"

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/InvariantNumber.h"

#include <fmt/format.h>

#include <string>

namespace tessel::app::scene {

namespace {
// The index of the last of the six challenge levels but one.
constexpr int kLastLevelButOne = 4;
}  // namespace

bool ChallengeHomeRules::GetIsChallengeModeFlg() {
  const std::string fallback = std::to_string(ChallengeDataManager::isChallengeStageDefault.Get());
  const std::string value = platform::SettingsStore::Instance().GetString(ChallengeServerValueKey, fallback);
  return InvariantNumber::ParseInt32(value).value_or(0) == 1;
}

bool ChallengeHomeRules::isAllChallengeClear() { return ChallengeDataManager::GetCurrClearLevel() > kLastLevelButOne; }

bool ChallengeHomeRules::canShowChallengeActivityView() {
  if (!GetIsChallengeModeFlg()) return false;
  if (ChallengeDataManager::isJudgedCurrTime) return false;
  // Marked before the remaining checks, so a refusal below also lasts for the run; a switched-off
  // mode returns earlier and leaves the mark unset.
  ChallengeDataManager::isJudgedCurrTime = true;
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  if (store.GetInt(LaunchCountKey, 0) < 2 || isAllChallengeClear()) return false;
  const platform::DateTime now = platform::Clock::Instance().Now();
  const std::string today = fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
  // Another stored day restarts at 1. With a limit of 3, a stored 2 becomes 3 and shows, while a
  // stored 3 refuses.
  int count = 1;
  if (store.GetString(todayFirstEnter_ChallengeActivityVersionKey) == today) {
    count = store.GetInt(todayFirstEnter_ChallengeActivityVersionCountValueKey, 0);
    if (count >= ChallengeDataManager::ShowPopViewAllCount) return false;
    ++count;
  }
  store.SetString(todayFirstEnter_ChallengeActivityVersionKey, today);
  store.SetInt(todayFirstEnter_ChallengeActivityVersionCountValueKey, count);
  store.Save();
  return true;
}

}  // namespace tessel::app::scene
