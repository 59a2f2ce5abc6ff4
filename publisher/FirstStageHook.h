#pragma once
// FirstStageHook: the publisher's step at the start of every scene change. The install's first change
// consumes the first-time mark "first_enter", whatever its target; when that change goes to the first
// stage (MarlowUtilsTools::firstStageName) it also logs the first level's "AllUser" events, lets the banner
// show and arms the hearts gate for that stage, resetting the retry-offer count and the failures in a row.
// Registered with the scene stack's change hooks at startup.

#include <string>

namespace tessel::publisher {

class FirstStageHook {
 public:
  static void OnChange(const std::string& name);
};

}  // namespace tessel::publisher
