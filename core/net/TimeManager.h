#pragma once
// TimeManager: the game's real-time clock. It holds an anchor (a local calendar date-time and the process's
// real-time counter read at the same moment), starts from the device clock when it is created, and moves
// once to the server's date, taken from the "DATE" header of the first server reply that has one. From then
// on the clock runs from the server's date by the real-time counter, so changing the device clock does not
// move it. Seconds are single-precision floats, as the counter is.

#include "core/Singleton.h"
#include "platform/DateTime.h"
#include "platform/HttpTransport.h"

namespace tessel::app::network {

class TimeManager : public core::Singleton<TimeManager> {
  TESSEL_COMPONENT(TimeManager, core::Singleton<TimeManager>)

 public:
  // Reply headers by upper-cased name.
  using Headers = platform::HttpHeaderMap;

  // Local date-time now on this clock: the anchor's date plus the seconds since the anchor.
  platform::DateTime NowDateTime() const;
  // Seconds since the anchor; the scale of TimerUnit::Timer. Callers subtract these to measure intervals.
  float NowTime() const;

  // Applies the server's date from a reply's headers. Only the first reply with a non-empty "DATE" has an
  // effect; a date that cannot be read anchors the clock to the device's time at that moment instead.
  void SetDate(const Headers& header);

  // Creates an object "TimeManager" with a manager when none exists; returns the manager.
  static TimeManager* CreateInstance();

  // The server's date has been applied; the anchor no longer moves.
  bool IsBootup() const { return isBootup_; }
  // The anchor's local date-time; MinValue until the manager has woken.
  platform::DateTime BootupDate() const { return bootupDate_; }
  // The real-time counter at the anchor, seconds.
  float RevBootupDate() const { return revBootupDate_; }

  void Awake() override;

 private:
  bool isBootup_ = false;
  platform::DateTime bootupDate_ = platform::DateTime::MinValue();
  float revBootupDate_ = 0;
};

}  // namespace tessel::app::network
