#pragma once
// ChallengeDataManager: the challenge mode's run-wide flags and the defaults of its server switches, used
// only through its statics. Reset at every launch.

#include "engine/PerWorld.h"
#include <cstdint>

class ChallengeDataManager {
 public:
  // The views of the Challenge scene.
  enum class ChallengeViewFlag : std::int32_t { MainView = 0, ClearView = 1, OverView = 2, RelifeView = 3 };

  // A challenge run is under way.
  static inline engine::PerWorld<bool> isChallengeState;
  // The view the Challenge scene shows when it loads.
  static inline engine::PerWorld<ChallengeViewFlag> challengeViewFlg{[] { return ChallengeViewFlag::MainView; }};
  // Default of the server's "isChallengeMode"; never changed.
  static inline engine::PerWorld<int> isChallengeStageDefault;
  // Default of the server's "tarnby_challengePopViewShowCountPerDay".
  static inline engine::PerWorld<int> ShowPopViewAllCountDefault{[] { return 2; }};
};
