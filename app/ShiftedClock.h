#pragma once
// ShiftedClock: the device's clock as a player moves it by hand: the system clock plus an offset that the
// runner's `clock` command changes (forwards or back).

#include "platform/SystemClock.h"

namespace app {

class ShiftedClock : public platform::SystemClock {
 public:
  explicit ShiftedClock(double offsetSeconds = 0) : offset_(offsetSeconds) {}

  platform::DateTime UtcNow() const override;

  // Seconds added to the system clock; negative sets it back.
  double Offset() const { return offset_; }
  void Move(double seconds) { offset_ += seconds; }

 private:
  double offset_;
};

}  // namespace app
