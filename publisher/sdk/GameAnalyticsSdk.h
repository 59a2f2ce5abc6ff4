#pragma once
// GameAnalyticsSdk: the stand-in of the GameAnalytics SDK. It records the design and progression events it
// is sent once initialised (trace kind "analytics": `ga design("id")`, `ga progression(2, "a", "b", "c")`);
// before that the events are dropped, as the SDK drops them. Initialising twice is harmless. Its state
// starts over in each new World.

#include <string>
#include <vector>

namespace tessel::publisher::sdk {

class GameAnalyticsSdk {
 public:
  // The SDK's progression statuses.
  enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

  static void Initialize();
  static bool IsInitialized();
  // Initialize calls so far, the repeated ones included.
  static int InitializeCount();

  static void NewDesignEvent(const std::string& eventId);
  static void NewProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                  const std::string& progression2, const std::string& progression3);

  // The events recorded, in order: `design event:pre_start`, `progression 2 stage_1 a b`.
  static const std::vector<std::string>& Events();
};

}  // namespace tessel::publisher::sdk
