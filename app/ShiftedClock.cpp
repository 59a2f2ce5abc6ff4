#include "app/ShiftedClock.h"

namespace app {

platform::DateTime ShiftedClock::UtcNow() const { return SystemClock::UtcNow().AddSeconds(offset_); }

}  // namespace app
