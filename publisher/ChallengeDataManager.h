#pragma once
// ChallengeDataManager: the challenge mode's run-wide flags and the defaults of its server switches, used
// only through its statics. Reset at every launch.

#include <cstdint>

class ChallengeDataManager {
 public:
  // The views of the Challenge scene.
  enum class ChallengeViewFlag : std::int32_t { MainView = 0, ClearView = 1, OverView = 2, RelifeView = 3 };

  // A challenge run is under way.
  static inline bool isChallengeState = false;
  // The view the Challenge scene shows when it loads.
  static inline ChallengeViewFlag challengeViewFlg = ChallengeViewFlag::MainView;
  // Default of the server's "isChallengeMode"; never changed.
  static inline int isChallengeStageDefault = 0;
  // Default of the server's "tarnby_challengePopViewShowCountPerDay".
  static inline int ShowPopViewAllCountDefault = 2;
};
