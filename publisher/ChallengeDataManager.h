#pragma once
// ChallengeDataManager: the challenge mode's rules, its run-wide flags and the defaults of its server
// switches, used only through its statics. The flags are reset at every launch; progress, tickets and the
// refill wait live in stored settings, and every write is flushed at once. This holds what the boot needs
// (init and the ticket check under it) and the home screen asks; the Challenge scene adds the rest.

#include "engine/PerWorld.h"

#include <cstdint>
#include <string>

class ChallengeDataManager {
 public:
  // The views of the Challenge scene.
  enum class ChallengeViewFlag : std::int32_t { MainView = 0, ClearView = 1, OverView = 2, RelifeView = 3 };

  // A challenge run is under way.
  static inline engine::PerWorld<bool> isChallengeState;
  // Default of the server's "isChallengeMode"; never changed.
  static inline engine::PerWorld<int> isChallengeStageDefault;
  // Use the test durations instead of the real ones.
  static inline engine::PerWorld<bool> isTestLastTimeFlg;
  // The refill wait and the test one, in seconds (6 hours; 3 minutes).
  static constexpr double challengeLastTimeAllSeconds = 21600;
  static constexpr double challengeLastTimeAllSecondsTest = 180;
  // The daily limit of the invitation pop-up, loaded by init.
  static inline engine::PerWorld<int> ShowPopViewAllCount{[] { return 2; }};
  // Default of the server's "tarnby_challengePopViewShowCountPerDay".
  static inline engine::PerWorld<int> ShowPopViewAllCountDefault{[] { return 2; }};
  // The view the Challenge scene shows when it loads.
  static inline engine::PerWorld<ChallengeViewFlag> challengeViewFlg{[] { return ChallengeViewFlag::MainView; }};
  // No ticket and the wait is running: the countdown must show.
  static inline engine::PerWorld<bool> isNeedShowLastTimeView;
  // The invitation pop-up has been decided in this run.
  static inline engine::PerWorld<bool> isJudgedCurrTime;

  // Stored-settings keys.
  static constexpr const char* PLChallengeClearedLevelIndexKey = "PLChallengeClearedLevelIndexKey";
  static constexpr const char* ChallengeTicksCountKey = "ChallengeTicksCountKey";
  static constexpr const char* ChallengeLastTimeKey = "ChallengeLastTimeKey";
  static constexpr const char* challengePopViewShowCountPerDayKey = "challengePopViewShowCountPerDayKey";
  static constexpr const char* firstEnter_ChallengeActivityVersionKey = "firstEnter_ChallengeActivityVersionKey";
  static constexpr const char* ChallengeServerValueKey = "ChallengeServerValueKey";
  static constexpr const char* todayFirstEnter_ChallengeActivityVersionKey =
      "todayFirstEnter_ChallengeActivityVersionKey";
  static constexpr const char* todayFirstEnter_ChallengeActivityVersionCountValueKey =
      "todayFirstEnter_ChallengeActivityVersionCountValueKey";
  static constexpr const char* LaunchCountKey = "Pelago_LAUNCH_COUNT";

  // The stored index of the last cleared level; -1 for none.
  static int GetCurrClearLevel();
  // Stores -1 as the cleared index: the ladder starts again.
  static void ClearCurrClearLevel();
  // The stored ticket count.
  static int GetChallengeTicketNum();
  static bool HasChellengeTicket();
  // One more ticket.
  static void RewardChallengeTicket();
  // Seconds left of the refill wait, at least 0. A missing or unreadable wait start counts as
  // 1990-01-01 00:00:00, so the wait has run out.
  static double getLastTimeSeconds();
  // True with a ticket. Without one the cleared index becomes -1, then a ticket is granted when the wait
  // has run out (true), else the countdown flag is set (false).
  static bool checkIfHasTickets();
  // The boot's step, once a launch: the ticket check, the first-launch mark (the very first launch never
  // shows the invitation) and the daily invitation limit (unparsable text: the default).
  static void init();

  // What the home screen asks. The home screen has chosen, in this run, between the invitation and its
  // start-up cross-promotion:
  static inline engine::PerWorld<bool> hasJudgedStartCross;
  // The stored switch (default: isChallengeStageDefault) reads as the integer 1; text that is no integer
  // counts as off.
  static bool GetIsChallengeModeFlg();
  // The stored cleared level index is above 4: all six levels are cleared.
  static bool isAllChallengeClear();
  // The invitation is due now: at most once a run, never on the install's first launch (init marks that),
  // only from the second launch counted by the ad manager, never once every level is cleared, and at most
  // ShowPopViewAllCount times a local day. A true answer counts today's invitation.
  static bool canShowChallengeActivityView();
};
