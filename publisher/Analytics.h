#pragma once
// Analytics: the direct way to the GameAnalytics SDK for stage play's progression events, and the stubs of
// a retired service.

#include <string>
#include <string_view>

class Analytics {
 public:
  class GameAnalytics {
   public:
    enum class Status { Start = 0, Complete = 1, Fail = 2, Undefined = 3 };

    static void Init();
    // Start, Complete and Fail go out as the SDK's start, complete and fail; Undefined as its undefined.
    static void NewProgressionEvent(Status status, const std::string& message1, const std::string& message2,
                                    const std::string& message3);
    static void NewDesignEvent(const std::string& message);
  };

  // Does nothing.
  class Adbrix {
   public:
    enum class Type { Select = 0, Hint1, Hint2, Hint3, Hint4, Hint5, Hint6, Hint7, Retry, Clear };

    static void FirstTimeExperience(std::string_view) {}
    static void Retention(std::string_view) {}
  };
};
