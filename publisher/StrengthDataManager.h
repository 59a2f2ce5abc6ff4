#pragma once
// StrengthDataManager: the hearts energy: the count, its regeneration over time (also while the app was
// away), spending and granting. It acts only while StrengthGameLogic::isStrengthVersion is on; with it off
// the count stays 0 and nothing is stored, spent or regenerated.
//
// Regeneration runs below AutoRestoreStrengthLimit: one heart per AutoRestorePerStrengthTime seconds of the
// device clock since StartRestoreTime, checked once a real second and credited in bulk at start-up and on
// return from a pause. A device clock set back counts as no time passed and re-anchors the period at now.

#include "platform/DateTime.h"
#include "publisher/PLSingleton.h"

#include <string>
#include <string_view>

class StrengthDataManager : public pelago::gamelogic::PLSingletonComponent<StrengthDataManager> {
  TESSEL_COMPONENT(StrengthDataManager, pelago::gamelogic::PLSingletonComponent<StrengthDataManager>)

 public:
  // Stored-settings keys.
  static constexpr std::string_view kStrengthValueKey = "StrengthValue";
  static constexpr std::string_view kIfFirstStrengthVersionKey = "IfFirstStrengthVersion";
  static constexpr std::string_view kStartRestoreTimeKey = "StartRestoreTimeKey";

  int InitStrengthValue = 20;           // hearts given at the first launch with the switch on
  int AutoRestoreStrengthLimit = 10;    // regeneration runs only below this; also the HUD's maximum
  int AutoRestorePerStrengthTime = 120;  // seconds per regeneration period
  int AutoRestorePerValue = 1;          // hearts per period
  int UseStrengthPerEnter = 1;          // hearts spent per stage start
  bool isNewLevelStart = false;         // the hearts gate is armed
  platform::DateTime StartRestoreTime;  // local time the running period began
  double LastRestoreTime = 120;         // seconds left in the running period, as last computed
  float passTimeUpdate = 0;             // real seconds gathered since the last recomputation
  float PassTimePerSeconds = 1;         // recomputation interval, real seconds
  float lastRealTimeSinceStartUp = 0;   // real time since start-up at the last gathering

  // Start-up, once per launch: the pass-level gift's count; with the switch on, the first-launch hearts,
  // the stored count and period start, and the credit for the time away.
  void Init();
  int StrengthValue() const { return _strengthValue; }
  // Stores the count in memory and in the stored settings.
  void SetStrengthValue(int value);
  // Adds hearts (no upper cap) and, below the limit, restarts the period: at now, or for an offline credit
  // `_passedSeconds` into the period.
  void AddStrength(int _addValue, bool _isOfflineAdd, int _passedSeconds);
  // Spends UseStrengthPerEnter hearts with the heart-spent animation; at the limit the period starts now.
  void DecreaseStrength();
  // Credits the whole periods passed since StartRestoreTime, up to the limit.
  void OfflineRestoreStrength();
  // The countdown to the next heart ("01:59"), or "" at or above the limit.
  std::string GetLastTimeShowText() const;

  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SaveStartRestoreTime();
  // StartRestoreTime = now and a full period left, stored.
  void RestartPeriodNow();

  int _strengthValue = 0;
};
