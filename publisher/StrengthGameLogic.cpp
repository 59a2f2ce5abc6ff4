/*
 * The armed state lives in StrengthDataManager's isNewLevelStart, not in this class:
 * SetNewLevelStart raises it, and the CheckStrengthValue call that pays lowers it, so later inputs
 * of the same stage are free.
 */
#include "publisher/StrengthGameLogic.h"

#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/NoEnoughStrengthView.h"
#include "publisher/StrengthDataManager.h"

void StrengthGameLogic::SetNewLevelStart(bool isClearRetryTimes, bool clearFailNCount) {
  StrengthDataManager::Instance()->isNewLevelStart = true;
  MarlowUtilsTools::enterByVideoFlg = false;
  if (isClearRetryTimes) MarlowLogicManager::Instance()->ClearRetryCountTimes();
  if (clearFailNCount) MarlowUtilsTools::failCountN = 0;
}

bool StrengthGameLogic::CheckStrengthValue() {
  StrengthDataManager* hearts = StrengthDataManager::Instance();
  if (!isStrengthVersion || !hearts->isNewLevelStart) return true;
  // A balance equal to the price still passes: 5 hearts against a price of 5.
  if (hearts->StrengthValue() < hearts->UseStrengthPerEnter) {
    // Refused inputs may repeat, so the dialog is shown only when none is open.
    if (!NoEnoughStrengthView::IsOpening()) NoEnoughStrengthView::Show(NoEnoughStrengthView::StrengthViewType::NoEnoughStrengthView);
    return false;
  }
  hearts->DecreaseStrength();
  hearts->isNewLevelStart = false;
  return true;
}

TESSEL_REGISTER(StrengthGameLogic)
