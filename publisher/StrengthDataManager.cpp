/*
 * Regenerates, spends and stores hearts. Init loads the count and the period start, then
 * OfflineRestoreStrength credits the time away; Update keeps the countdown current and passes a
 * finished period to AddStrength, and a resume runs the offline credit again. All of them work
 * from StartRestoreTime, which is stored as each period starts so that it survives a restart. Init
 * has to run first, since it loads that anchor and the count.
 */
#include "publisher/StrengthDataManager.h"

#include "engine/Engine.h"
#include "platform/Clock.h"
#include "publisher/DecreaseHeartAni.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StrengthGameLogic.h"
#include "publisher/StrengthRewardDataManager.h"

#include <cmath>

namespace {

platform::DateTime Now() { return platform::Clock::Instance().Now(); }

}  // namespace

void StrengthDataManager::Init() {
  // Runs before the switch is checked, so it happens with hearts off too.
  StrengthRewardDataManager::Instance()->init();
  if (!StrengthGameLogic::isStrengthVersion) return;
  lastRealTimeSinceStartUp = engine::Time::RealtimeSinceStartup();
  if (PelagoUtils::IfFirstCheckPlayerPrefs(kIfFirstStrengthVersionKey)) {
    PelagoUtils::SavePlayerPrefsIntByKeyValue(kStrengthValueKey, InitStrengthValue);
    PelagoUtils::SaveCurrTime2PlayerPrefs(kStartRestoreTimeKey);
  }
  SetStrengthValue(PelagoUtils::GetPlayerPrefsIntByKey(kStrengthValueKey, 0));
  // A missing or unreadable date counts as now.
  const std::string stored = PelagoUtils::GetPlayerPrefsStringByKey(kStartRestoreTimeKey, "");
  StartRestoreTime = platform::DateTime::ParseIso8601(stored).value_or(Now());
  OfflineRestoreStrength();
}

void StrengthDataManager::SetStrengthValue(int value) {
  _strengthValue = value;
  PelagoUtils::SavePlayerPrefsIntByKeyValue(kStrengthValueKey, value);
}

void StrengthDataManager::OfflineRestoreStrength() {
  if (!StrengthGameLogic::isStrengthVersion || _strengthValue >= AutoRestoreStrengthLimit) return;
  const double elapsed = Now().SecondsSince(StartRestoreTime);
  if (elapsed < 0) {
    RestartPeriodNow();
    return;
  }
  const auto whole = static_cast<long long>(elapsed);
  // With 120 s periods, 3 hearts and 250 s away: 2 periods and 10 s over, so the count becomes 5
  // and 110 s remain.
  const auto periods = static_cast<int>(whole / AutoRestorePerStrengthTime);
  if (_strengthValue + periods < AutoRestoreStrengthLimit) {
    AddStrength(periods, true, static_cast<int>(whole % AutoRestorePerStrengthTime));
  } else {
    // No new period is stored at the limit; DecreaseStrength starts one when a heart is next spent
    // from there.
    SetStrengthValue(AutoRestoreStrengthLimit);
  }
}

void StrengthDataManager::AddStrength(int _addValue, bool _isOfflineAdd, int _passedSeconds) {
  if (!StrengthGameLogic::isStrengthVersion) return;
  SetStrengthValue(_strengthValue + _addValue);
  if (_strengthValue >= AutoRestoreStrengthLimit) return;
  if (_isOfflineAdd) {
    StartRestoreTime = Now().AddSeconds(-_passedSeconds);
    LastRestoreTime = AutoRestorePerStrengthTime - _passedSeconds;
  } else {
    StartRestoreTime = Now();
    LastRestoreTime = AutoRestorePerStrengthTime;
  }
  SaveStartRestoreTime();
}

void StrengthDataManager::DecreaseStrength() {
  if (!StrengthGameLogic::isStrengthVersion) return;
  // Tested before the subtraction: going from 10 to 9 starts a fresh period, while 9 to 8 leaves
  // the running one alone and 20 to 19 needs none.
  if (_strengthValue == AutoRestoreStrengthLimit) RestartPeriodNow();
  if (_strengthValue < UseStrengthPerEnter) return;
  SetStrengthValue(_strengthValue - UseStrengthPerEnter);
  DecreaseHeartAni::Show();
}

std::string StrengthDataManager::GetLastTimeShowText() const {
  if (LastRestoreTime < 0 || _strengthValue >= AutoRestoreStrengthLimit) return "";
  return MarlowUtilsTools::formatDateTimeSplitDot(std::to_string(static_cast<long long>(LastRestoreTime)));
}

void StrengthDataManager::Update() {
  if (!StrengthGameLogic::isStrengthVersion || _strengthValue >= AutoRestoreStrengthLimit) return;
  if (passTimeUpdate > PassTimePerSeconds) {
    const double elapsed = Now().SecondsSince(StartRestoreTime);
    if (elapsed < 0) {
      RestartPeriodNow();
    } else {
      // Halves go to the even neighbour (the default rounding mode).
      LastRestoreTime = std::nearbyint(AutoRestorePerStrengthTime - elapsed);
      // The rounded value must drop below 0: with a 120 s period, 120.4 s elapsed gives 0 and
      // waits, 120.6 s gives -1 and credits the heart.
      if (LastRestoreTime < 0) AddStrength(AutoRestorePerValue, false, 0);
    }
    passTimeUpdate = 0;
  }
  const float now = engine::Time::RealtimeSinceStartup();
  // Gathering stops at the limit, so the first update below it adds that whole gap; the countdown
  // is not affected, being computed from StartRestoreTime.
  passTimeUpdate += now - lastRealTimeSinceStartUp;
  lastRealTimeSinceStartUp = now;
}

void StrengthDataManager::OnApplicationPause(bool paused) {
  if (!paused) OfflineRestoreStrength();
}

void StrengthDataManager::SaveStartRestoreTime() {
  PelagoUtils::SavePlayerPrefsStringByKeyValue(kStartRestoreTimeKey, StartRestoreTime.ToIso8601());
}

void StrengthDataManager::RestartPeriodNow() {
  StartRestoreTime = Now();
  LastRestoreTime = AutoRestorePerStrengthTime;
  SaveStartRestoreTime();
}

TESSEL_REGISTER(StrengthDataManager)
