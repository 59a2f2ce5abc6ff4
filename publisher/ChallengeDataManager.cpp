#include "publisher/ChallengeDataManager.h"

#include "engine/Resets.h"

namespace {

const engine::ResetOnNewWorld kReset([] {
  ChallengeDataManager::isChallengeState = false;
  ChallengeDataManager::challengeViewFlg = ChallengeDataManager::ChallengeViewFlag::MainView;
  ChallengeDataManager::isChallengeStageDefault = 0;
  ChallengeDataManager::ShowPopViewAllCountDefault = 2;
});

}  // namespace
