#pragma once
// ChallengeHomeRules: what the home screen asks of the challenge mode's stored state: whether the mode is
// offered, whether every challenge level is cleared, and whether today's invitation may show. The
// invitation is asked at most once a run, never on the install's first launch (ChallengeDataManager's
// boot step marks that), only from the second launch counted by the ad manager, never once every level is
// cleared, and at most ShowPopViewAllCount times a local day; a true answer counts today's invitation.
// Every stored write is flushed at once.

#include "engine/PerWorld.h"

namespace tessel::app::scene {

class ChallengeHomeRules {
 public:
  // Stored settings read or written here.
  static constexpr const char* ChallengeServerValueKey = "ChallengeServerValueKey";
  static constexpr const char* todayFirstEnter_ChallengeActivityVersionKey =
      "todayFirstEnter_ChallengeActivityVersionKey";
  static constexpr const char* todayFirstEnter_ChallengeActivityVersionCountValueKey =
      "todayFirstEnter_ChallengeActivityVersionCountValueKey";
  static constexpr const char* LaunchCountKey = "Pelago_LAUNCH_COUNT";

  // The home screen has chosen, in this run, between the invitation and its start-up cross-promotion.
  static inline engine::PerWorld<bool> hasJudgedStartCross;

  // The stored switch (default: ChallengeDataManager's default, 0) reads as the integer 1; text that is no
  // integer counts as off.
  static bool GetIsChallengeModeFlg();
  // The stored cleared level index is above 4: all six levels are cleared.
  static bool isAllChallengeClear();
  // The invitation is due now (see above); counts it when it is.
  static bool canShowChallengeActivityView();
};

}  // namespace tessel::app::scene
