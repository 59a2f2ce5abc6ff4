#pragma once
// Config: three process-wide flags of the game, false at each launch (each World) and never saved. (Not the
// run's configuration, which is engine::Config.)

#include "engine/PerWorld.h"

namespace tessel::app {

struct Config {
  // The home screen's start routine has run once in this process.
  static inline engine::PerWorld<bool> IsOnceRun;
  // A campaign popup is pending: set by the home screen, cleared by the server scenes' start routine.
  static inline engine::PerWorld<bool> IsShowGameCampaign;
  // The version check has been requested in this process (so it runs at most once).
  static inline engine::PerWorld<bool> IsCheckVersion;
};

}  // namespace tessel::app
