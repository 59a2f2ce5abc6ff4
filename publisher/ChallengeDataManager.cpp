#include "publisher/ChallengeDataManager.h"

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/SettingsStore.h"
#include "publisher/InvariantNumber.h"

#include <algorithm>

namespace {

platform::SettingsStore& Store() { return platform::SettingsStore::Instance(); }

void StoreInt(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

platform::DateTime WaitStart() {
  const platform::DateTime missing = *platform::DateTime::FromParts(1990, 1, 1);
  const std::string stored = Store().GetString(ChallengeDataManager::ChallengeLastTimeKey);
  return stored.empty() ? missing : platform::DateTime::ParseIso8601(stored).value_or(missing);
}

}  // namespace

int ChallengeDataManager::GetCurrClearLevel() { return Store().GetInt(PLChallengeClearedLevelIndexKey, -1); }

void ChallengeDataManager::ClearCurrClearLevel() { StoreInt(PLChallengeClearedLevelIndexKey, -1); }

int ChallengeDataManager::GetChallengeTicketNum() { return Store().GetInt(ChallengeTicksCountKey, 0); }

bool ChallengeDataManager::HasChellengeTicket() { return GetChallengeTicketNum() > 0; }

void ChallengeDataManager::RewardChallengeTicket() { StoreInt(ChallengeTicksCountKey, GetChallengeTicketNum() + 1); }

double ChallengeDataManager::getLastTimeSeconds() {
  const double wait = isTestLastTimeFlg ? challengeLastTimeAllSecondsTest : challengeLastTimeAllSeconds;
  const double elapsed = platform::Clock::Instance().Now().SecondsSince(WaitStart());
  return std::max(0.0, wait - elapsed);
}

bool ChallengeDataManager::checkIfHasTickets() {
  if (HasChellengeTicket()) return true;
  ClearCurrClearLevel();
  if (getLastTimeSeconds() <= 0) {
    RewardChallengeTicket();
    return true;
  }
  isNeedShowLastTimeView = true;
  return false;
}

void ChallengeDataManager::init() {
  checkIfHasTickets();
  if (Store().GetInt(firstEnter_ChallengeActivityVersionKey, 0) == 0) {
    StoreInt(firstEnter_ChallengeActivityVersionKey, 1);
    isJudgedCurrTime = true;
  }
  const std::string limit = Store().GetString(challengePopViewShowCountPerDayKey, "2");
  ShowPopViewAllCount = InvariantNumber::ParseInt32(limit).value_or(ShowPopViewAllCountDefault);
}
