#pragma once
// MarlowLogicManager: small pieces of run-wide game logic: the retry presses behind the retry offer, the
// home scene's name, the stage release rule, the switch that lets hints be bought with coins, and the size
// of the first rectangle ad.

#include "publisher/PLSingleton.h"

#include <string>

class MarlowLogicManager : public pelago::gamelogic::PLSingletonComponent<MarlowLogicManager> {
  TESSEL_COMPONENT(MarlowLogicManager, pelago::gamelogic::PLSingletonComponent<MarlowLogicManager>)

 public:
  // The retry offer is enabled.
  bool isRetryCountViewOpen = true;
  // Retry presses that make the offer due; the online "retryTimes".
  int RetryClickCountDefine = 2;
  // Seconds after which the retry offer closes itself; the online "autoCloseRetryTime".
  float AutoCloseRetryTime = 5;
  // The retry offer is due; read and cleared by the hint popup.
  bool canShowRetryVideoFlg = false;
  // Default of the hint-purchase switch.
  int canCostGold2ShowHintDefaultValue = 1;
  // The first rectangle ad has reported its size, in pixels.
  bool hasFirstLoadedNative = false;
  float NativeWidth = 0;
  float NativeHeight = 0;

  // Counts a retry press; the offer is due when the count equals the limit exactly (a count already past a
  // lowered limit grows on until cleared).
  void Check2ShowRetryView();
  void ClearRetryCountTimes();
  // "Top_D", whatever the group.
  std::string GetSelectSceneNameByGroup() const { return "Top_D"; }
  // Only for groups 1 and 2.
  bool isNormalReleaseStage() const;
  // The stored "canCostGold2ShowHintKey" (default "1"): a number answers whether it is 1; other text, true.
  bool GetcanCostGold2ShowHint() const;

  int RetryCountTotal() const { return RetryCountTotal_; }

 private:
  int RetryCountTotal_ = 0;
};
