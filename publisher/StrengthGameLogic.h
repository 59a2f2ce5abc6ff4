#pragma once
// StrengthGameLogic: the hearts gate between the hearts energy and stage play. Every path that starts a
// stage arms it (and resets the counters it is asked to); the player asks it before every control input.
// With the hearts version switch on, the first input after a start spends a heart, and while hearts are
// short every input is refused and opens the out-of-hearts dialog. With the switch off, it always passes.

#include "engine/PerWorld.h"
#include "publisher/PLSingleton.h"

class StrengthGameLogic : public pelago::gamelogic::PLSingletonComponent<StrengthGameLogic> {
  TESSEL_COMPONENT(StrengthGameLogic, pelago::gamelogic::PLSingletonComponent<StrengthGameLogic>)

 public:
  // The hearts system's version switch; off unless a build turns it on.
  static inline engine::PerWorld<bool> isStrengthVersion;

  // Arms the gate, clears the stage-unlocked-by-video flag, and as asked clears the retry-offer count and
  // the failures in a row behind the skip offer.
  void SetNewLevelStart(bool isClearRetryTimes, bool clearFailNCount);
  // Whether a control input may go ahead (see above). A refused input leaves the gate armed.
  bool CheckStrengthValue();
};
