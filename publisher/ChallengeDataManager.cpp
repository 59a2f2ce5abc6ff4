/*
 * Works out from stored settings and the clock whether a challenge ticket is available and whether
 * the invitation may be shown. init has to run before canShowChallengeActivityView is asked: it
 * loads the daily limit and, on the first launch, sets the judged flag that blocks the invitation.
 * Both functions share that flag, and the ticket functions share the stored count and cleared
 * level.
 */
#include "publisher/ChallengeDataManager.h"

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/SettingsStore.h"
#include "publisher/InvariantNumber.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The index of the last of the six challenge levels but one.
constexpr int kLastLevelButOne = 4;

platform::SettingsStore& Store() { return platform::SettingsStore::Instance(); }

void StoreInt(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

platform::DateTime WaitStart() {
  // The dereference relies on 1990-01-01 being a valid date for FromParts.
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
  // With the 21600 s wait, 20000 s elapsed leave 1600; 30000 s elapsed would give -8400, which is
  // raised to 0.
  return std::max(0.0, wait - elapsed);
}

bool ChallengeDataManager::checkIfHasTickets() {
  // A held ticket returns before anything is written, so the cleared level survives; below this
  // line the progress is lost even when a new ticket is granted.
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
    // The stored mark keeps later launches out of this branch; the flag itself lasts for this run
    // and makes canShowChallengeActivityView answer false.
    isJudgedCurrTime = true;
  }
  // Two fallbacks cover different cases: "2" when the key is missing, ShowPopViewAllCountDefault
  // when the stored text is no integer.
  const std::string limit = Store().GetString(challengePopViewShowCountPerDayKey, "2");
  ShowPopViewAllCount = InvariantNumber::ParseInt32(limit).value_or(ShowPopViewAllCountDefault);
}

bool ChallengeDataManager::GetIsChallengeModeFlg() {
  // The switch is stored as text, so the integer default is turned into text too and takes the
  // same parse as a stored value.
  const std::string fallback = std::to_string(isChallengeStageDefault.Get());
  const std::string value = platform::SettingsStore::Instance().GetString(ChallengeServerValueKey, fallback);
  return InvariantNumber::ParseInt32(value).value_or(0) == 1;
}

// Level indexes run from 0 to 5, so 5 passes the test, while 4 (five levels cleared) and -1 (none)
// do not.
bool ChallengeDataManager::isAllChallengeClear() { return GetCurrClearLevel() > kLastLevelButOne; }

bool ChallengeDataManager::canShowChallengeActivityView() {
  if (!GetIsChallengeModeFlg()) return false;
  if (isJudgedCurrTime) return false;
  // Set after the switch test, so a switch that is off leaves the question open for a later call,
  // but before the remaining tests, so a refusal by any of them stands for the whole run.
  isJudgedCurrTime = true;
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  if (store.GetInt(LaunchCountKey, 0) < 2 || isAllChallengeClear()) return false;
  const platform::DateTime now = platform::Clock::Instance().Now();
  // Zero padding gives each day one eight-digit form, 5 March 2024 being "20240305", so comparing
  // the texts compares the days.
  const std::string today = fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
  int count = 1;
  if (store.GetString(todayFirstEnter_ChallengeActivityVersionKey) == today) {
    // With a limit of 2, the day's first showing stores 1, the second reads 1 and stores 2, and a
    // third reads 2 and is refused without a write.
    count = store.GetInt(todayFirstEnter_ChallengeActivityVersionCountValueKey, 0);
    if (count >= ShowPopViewAllCount) return false;
    ++count;
  }
  store.SetString(todayFirstEnter_ChallengeActivityVersionKey, today);
  store.SetInt(todayFirstEnter_ChallengeActivityVersionCountValueKey, count);
  store.Save();
  return true;
}
